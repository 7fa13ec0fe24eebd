// A player's folder, any bytes: the profile file and, after a line "#questlevel.lvl#", the
// quest level beside it. Read as the game reads a player, saved, read and saved again:
// what was read survives its own save, and the second save writes the same bytes as the
// first (profile and level alike).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/globals.h"
#include "engine/files.h"
#include "engine/random.h"
#include "fuzz_support.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/sword.h"
#include "progress/profile.h"

namespace fs = std::filesystem;

namespace {

const std::string kLevelMark = "\n#questlevel.lvl#\n";

// Every file of the player's folder with its bytes.
std::vector<std::pair<std::string, std::string>> filesOf(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.emplace_back(it->path().filename().string(), fuzz::bytesOf(it->path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

bool sameStanding(const TProfile& a, const TProfile& b) {
  return a.name == b.name && a.stageID == b.stageID && a.levelID == b.levelID && a.score == b.score &&
         a.undos == b.undos && a.longestDrive == b.longestDrive && a.cardsLightUp == b.cardsLightUp &&
         a.tryb == b.tryb && a.where == b.where && a.awards == b.awards && a.stages.size() == b.stages.size() &&
         a.getShopItemsString() == b.getShopItemsString() && a.getWildCardsString() == b.getWildCardsString() &&
         a.lekcjeTutoriala == b.lekcjeTutoriala && a.canResumeQuest() == b.canResumeQuest() &&
         !a.questLevel == !b.questLevel && (!a.questLevel || a.questLevel->_text() == b.questLevel->_text());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  fuzz::usePlayerFolders();
  loadCardCatalogue();
  loadSwordCatalogue();
  levelManager().setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = input.find(kLevelMark);
  const std::string profiles = globals().dataFolder + "/Profiles";
  std::error_code ec;
  fs::remove_all(profiles, ec);
  const std::string given = profiles + "/GIVEN";
  const std::string profileText = input.substr(0, mark);
  fuzz::writeFile(given + "/profile.dat", reinterpret_cast<const std::uint8_t*>(profileText.data()), profileText.size());
  if (mark != std::string::npos) {
    const std::string level = input.substr(mark + kLevelMark.size());
    fuzz::writeFile(given + "/questlevel.lvl", reinterpret_cast<const std::uint8_t*>(level.data()), level.size());
  }

  seedRnd(1);
  const ProfilePtr read = TProfile::load(given + "/profile.dat");
  // A profile without a name is never written (and a damaged file was set aside).
  if (!read || read->name.empty() || read->folder() == given) return 0;
  if (!read->save()) return 0;
  const auto saved = filesOf(read->folder());
  fuzz::check(!saved.empty());

  seedRnd(1);
  const ProfilePtr again = TProfile::load(read->folder() + "/profile.dat");
  fuzz::check(again != nullptr);
  fuzz::check(sameStanding(*read, *again));
  fuzz::check(again->save());
  fuzz::check(filesOf(read->folder()) == saved);
  return 0;
}
