// The settings file, any bytes, as the player's data folder holds it: read, saved and read
// again. What was read survives its own save, and saving what was read back writes the
// same bytes again.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "engine/files.h"
#include "fuzz_support.h"
#include "frame/options.h"

namespace {

bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  fuzz::usePlayerFolders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile(TOptions::settingsPath(), data, size);
  TOptions read;
  read.loadOptions();
  read.saveOptions();
  const std::string saved = fuzz::bytesOf(TOptions::settingsPath());
  TOptions again;
  again.loadOptions();
  fuzz::check(again.fullScreen == read.fullScreen && again.wideScreen == read.wideScreen &&
        again.customCursor == read.customCursor && again.fourColour == read.fourColour);
  fuzz::check(same(again.musicVol, read.musicVol) && same(again.soundVol, read.soundVol));
  again.saveOptions();
  fuzz::check(fuzz::bytesOf(TOptions::settingsPath()) == saved);
  return 0;
}
