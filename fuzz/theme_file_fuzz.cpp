// Theme files: the record file of window, bar and menu-box pieces, read beside the game's
// own theme pictures, and the windows, bars and boxes measured from what was read.
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "fuzz_support.h"
#include "gui/theme.h"

namespace fs = std::filesystem;

namespace {

// The theme's folder: links to the pictures beside the game's own theme file.
std::string themeFolder() {
  const fs::path folder = fs::path(fuzz::scratchFolder()) / "window";
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(fuzz::gameFolder()) / "gfx/gui/window", ec))
    fs::create_symlink(entry.path(), folder / entry.path().filename(), ec);
  return folder.string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  themeFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("window/input-theme.txt", data, size);
  const ThemePtr theme = loadTheme("fuzz", path);
  theme->windowScales(300, 200);
  globalThemes().clear();
  lastTheme().reset();
  return 0;
}
