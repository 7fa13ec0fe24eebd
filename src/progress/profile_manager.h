#pragma once
// The players' profiles: the list kept in "Profiles/profile.dat" under the data folder and
// the current profile, which everything else plays with. The manager is also the panel over
// the title screen where players are added, renamed, deleted and picked: it works on a copy
// of the list and commits it with OK.
#include <list>
#include <string>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"
#include "progress/profile.h"

class TProfileManager : public TEkran {
 public:
  ProfilePtr profile;             // the current profile
  std::list<ProfilePtr> profiles;  // in the order of the list file

  // The panel --------------------------------------------------------------------------
  ImagePtr img;
  ProfilePtr _profile;                // picked while the panel is open
  std::list<ProfilePtr> _profilesList;  // the working list while the panel is open
  int toExit = 0;
  int startN = 0;  // the first row shown
  TImageFont* ProfileFont = nullptr;
  ProfilePtr clicked;  // the selected row
  ProfilePtr over;     // the row under the mouse
  std::string txtEnterNewProfileName;
  std::string txtUsuniecieProfilu1, txtUsuniecieProfilu2;  // the delete question's halves
  std::string txtAlready;                                  // a name in use
  std::string txtTitle;

  static constexpr int kRows = 10;
  static constexpr float kRowX = 490, kRowTop = 245, kRowHeight = 24, kRowLeft = 360, kRowRight = 620;
  static constexpr float kPanelX = 290, kPanelY = 140;

  TProfileManager();

  static std::string listPath();
  // Writes the list and then the current profile; false when either could not be written.
  bool save() const;
  // Reads the list, each profile fully (light: only its standard entries, for start-up
  // before the catalogues exist). A listed player whose file is gone starts afresh; a
  // player folder the list does not name is added (a list lost or damaged is rebuilt from
  // the folders, the damaged one kept aside); without a current player the first is.
  void loadProfiles();
  void loadProfiles2();
  // A new profile of that name, listed, made current and saved. A listed profile with the
  // same folder is made current instead of a second one being made, and a profile saved in
  // that folder is read rather than overwritten.
  void createNewProfile2(const std::string& name);
  // The profile saved under that name's folder, whole, or null when there is none.
  ProfilePtr savedProfileOf(const std::string& name) const;

  // Whether a player other than `except` already has that name (ignoring case): in the
  // list, and in the panel's working list while it is open.
  bool nameTaken(const std::string& name, const ProfilePtr& except = nullptr) const;
  // Gives a profile a new name and moves its folder with it, so its progress is found under
  // the new name at the next start. False (nothing changed) when the name's folder is taken
  // or the folder cannot be moved.
  bool renameProfile(const ProfilePtr& p, const std::string& name);

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawProfiles();
  void _updateBack();
  void _updateProfiles();
  void _prepareProfiles();
  void _prepareSelf();
  void prepare(TEkran* title);
  // The panel over `title` (the screen behind it) until OK or Cancel; returns "".
  std::string mainLoop(TEkran* title);
  void _controlGUI();
  void _controlKEYBOARD();
  void DOWN();
  void UP();
  // The arrows pick the player above or below the one picked, the list scrolling with them.
  void pickNext(int step);
  void goNEW();
  void goRENAME();
  void goDELETE();
  void goOK();
  void goCANCEL();
  // The figures of the selected player (else the picked one) on their board.
  void goSTATS();
  void getAktProfile();
  void findAktProfile();
  // The row at that index of the working list, null past its end.
  ProfilePtr row(int index) const;

 private:
  void load(bool light);
  void _updateButtons();
};

TProfileManager& profileManager();
