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

void check(bool good) {
  if (!good) __builtin_trap();
}

bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string bytesOf(const std::string& path) {
  std::vector<unsigned char> bytes;
  readFileBytes(path, bytes);
  return std::string(bytes.begin(), bytes.end());
}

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
  const std::string saved = bytesOf(TOptions::settingsPath());
  TOptions again;
  again.loadOptions();
  check(again.fullScreen == read.fullScreen && again.wideScreen == read.wideScreen &&
        again.customCursor == read.customCursor && again.fourColour == read.fourColour);
  check(same(again.musicVol, read.musicVol) && same(again.soundVol, read.soundVol));
  again.saveOptions();
  check(bytesOf(TOptions::settingsPath()) == saved);
  return 0;
}
