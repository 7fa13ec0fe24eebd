// GUI files: tokens, declarations, nested menu bars, and every kind of object built from
// them (pictures, fonts, themes and text references are read through the scratch folder),
// updated and drawn once.
#include <cstdint>

#include "engine/draw.h"
#include "fuzz_support.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "gui/theme.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  // An offscreen window, so what a file declares is also drawn (fonts rasterise on drawing).
  openGraphics(1024, 768, 0, 60, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.gui", data, size);
  {
    const GuiPtr gui = loadGui(path);
    gui->update();
    gui->draw();
  }
  // Fonts and themes also file themselves in global lists; one input must not leave them
  // growing for the next.
  globalThemes().clear();
  lastTheme().reset();
  globalFonts().clear();
  return 0;
}
