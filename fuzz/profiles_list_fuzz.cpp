// The players' list ("Profiles/profile.dat"), any bytes, beside the folders of two players:
// read as a start reads it, saved, read and saved again. The players and the current one
// survive their own save, and the second save writes the same list as the first.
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
#include "progress/profile_manager.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> names(const TProfileManager& m) {
  std::vector<std::string> out;
  for (const ProfilePtr& p : m.profiles) out.push_back(p->name);
  return out;
}

std::string current(const TProfileManager& m) { return m.profile ? m.profile->name : "(none)"; }

void writePlayer(const std::string& name, int stage) {
  const std::string text = "profile {\n\tname = \"" + name + "\"\n\tstageID = " + std::to_string(stage) +
                           "\n\tlevelId = 2\n\ttryb = \"QUEST\"\n}\n";
  fuzz::writeFile(globals().dataFolder + "/Profiles/" + TProfile::idOf(name) + "/profile.dat",
                  reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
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
  std::error_code ec;
  fs::remove_all(globals().dataFolder + "/Profiles", ec);
  writePlayer("Anna", 2);
  writePlayer("Bran", 5);
  fuzz::writeFile(TProfileManager::listPath(), data, size);

  seedRnd(1);
  TProfileManager read;
  read.loadProfiles();
  if (!read.save()) return 0;
  const std::string saved = fuzz::bytesOf(TProfileManager::listPath());

  seedRnd(1);
  TProfileManager again;
  again.loadProfiles();
  fuzz::check(names(again) == names(read));
  fuzz::check(current(again) == current(read));
  fuzz::check(again.save());
  fuzz::check(fuzz::bytesOf(TProfileManager::listPath()) == saved);
  return 0;
}
