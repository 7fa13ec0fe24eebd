// Level files: loading a level as a stage deals it (shuffle, columns, covering of the
// table cards).
#include <cstdint>

#include "engine/random.h"
#include "fuzz_support.h"
#include "game/card_data.h"
#include "game/level.h"
#include "game/resource.h"
#include "game/sword.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  loadCardCatalogue();
  loadSwordCatalogue();
  loadResourceCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.lvl", data, size);
  seedRnd(1);
  loadLevel(path, 1, 0, 0);
  return 0;
}
