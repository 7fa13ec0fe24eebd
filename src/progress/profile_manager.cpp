#include "progress/profile_manager.h"

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/files.h"
#include "engine/text.h"

TProfileManager& profileManager() {
  static TProfileManager* const manager = new TProfileManager;  // lives as long as the process
  return *manager;
}

TProfile& currentProfile() {
  TProfileManager& manager = profileManager();
  if (!manager.profile) manager.profile = std::make_shared<TProfile>();
  return *manager.profile;
}

std::string TProfileManager::listPath() { return globals().dataFolder + "/Profiles/profile.dat"; }

bool TProfileManager::save() const {
  // Start-up makes the data folder; without it there is nowhere to write.
  if (globals().dataFolder.empty() || fileType(globals().dataFolder) != 2) return false;
  TRCMFile file;
  file.setFloat("Profiles::i", static_cast<float>(profiles.size()));
  file.setString("Profiles::ActProfile", profile && !profile->name.empty() ? profile->getMyID() : "NULL");
  int n = 0;
  for (const ProfilePtr& p : profiles) {
    const std::string key = "Profiles::Profile" + std::to_string(++n);
    file.setString(key, p->name, 0);
    file.setString(key, p->getMyID(), 1);
  }
  createFolder(globals().dataFolder + "/Profiles");
  bool saved = file.save(listPath());
  if (saved) grantAccess(listPath());
  if (profile && profile->fullyLoaded && !profile->name.empty()) saved = profile->save() && saved;
  return saved;
}

void TProfileManager::loadProfiles() { load(false); }
void TProfileManager::loadProfiles2() { load(true); }

void TProfileManager::load(bool light) {
  profiles.clear();
  profile = nullptr;
  if (fileType(listPath()) != 1) save();
  const TRCMFile file = openRecordFile(listPath());
  const std::string active = str::upper(file.getString("Profiles::ActProfile"));
  const int total = readRecordCount(file, "Profiles::i", 100000, listPath());
  for (int n = 1; n <= total; ++n) {
    const std::string key = "Profiles::profile" + std::to_string(n);
    const std::string name = file.getString(key, 0);
    const std::string storedId = file.getString(key, 1);
    const std::string path = globals().dataFolder + "/Profiles/" + TProfile::idOf(name) + "/profile.dat";
    ProfilePtr loaded = TProfile::load(path, light);
    if (loaded) {
      loaded->name = name;
      profiles.push_back(loaded);
    }
    if (storedId == active) profile = loaded;
  }
  if (profile && !light) {
    profile->setupAllSwords();
    profile->setupAllMagicCards();
  }
}

void TProfileManager::createNewProfile2(const std::string& name) {
  const std::string id = TProfile::idOf(name);
  for (const ProfilePtr& p : profiles) {
    if (p->getMyID() == id) {
      profile = p;
      save();
      return;
    }
  }
  auto fresh = std::make_shared<TProfile>();
  fresh->name = name;
  profiles.push_back(fresh);
  profile = fresh;
  save();
}
