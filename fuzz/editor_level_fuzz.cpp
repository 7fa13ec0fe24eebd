// The level editor's files, any bytes: a level loaded as the editor loads it (as laid out,
// nothing dealt), saved, loaded and saved again. What was loaded survives its own save, and
// the second save writes the same bytes as the first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/random.h"
#include "fuzz_support.h"
#include "game/card_data.h"
#include "game/level.h"
#include "game/resource.h"
#include "game/sword.h"

namespace {

LevelPtr laidOut(const std::string& path) {
  auto level = std::make_shared<TLevel>();
  level->_loadAsLaidOut(path);
  for (const CardPtr& card : level->cards) card->myLevel = level.get();
  return level;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  loadCardCatalogue();
  loadSwordCatalogue();
  loadResourceCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::writeInput("editor-input.lvl", data, size);
  const std::string first = fuzz::scratchFolder() + "/editor-first.lvl";
  const std::string second = fuzz::scratchFolder() + "/editor-second.lvl";
  seedRnd(1);
  const LevelPtr read = laidOut(input);
  if (!saveLevel(*read, first)) return 0;
  const LevelPtr again = laidOut(first);
  fuzz::check(again->cards.size() == read->cards.size());
  fuzz::check(again->_text() == read->_text());
  fuzz::check(saveLevel(*again, second));
  fuzz::check(fuzz::bytesOf(second) == fuzz::bytesOf(first));
  return 0;
}
