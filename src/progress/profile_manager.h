#pragma once
// The players' profiles: the list kept in "Profiles/profile.dat" under the data folder and
// the current profile, which everything else plays with.
#include <list>
#include <string>

#include "progress/profile.h"

class TProfileManager {
 public:
  ProfilePtr profile;             // the current profile
  std::list<ProfilePtr> profiles;  // in the order of the list file

  static std::string listPath();
  // Writes the list and then the current profile; false when either could not be written.
  bool save() const;
  // Reads the list, each profile fully (light: only its standard entries, for start-up
  // before the catalogues exist). A listed profile whose file is gone is dropped.
  void loadProfiles();
  void loadProfiles2();
  // A new profile of that name, listed, made current and saved. A listed profile with the
  // same folder is made current instead of a second one being made.
  void createNewProfile2(const std::string& name);

 private:
  void load(bool light);
};

TProfileManager& profileManager();
