#include "progress/profile_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "progress/enter_text.h"

namespace {

constexpr const char* kDir = "gfx/gui/profileManager/";

}  // namespace

TProfileManager& profileManager() {
  static TProfileManager* const manager = new TProfileManager;  // lives as long as the process
  return *manager;
}

TProfile& currentProfile() {
  TProfileManager& manager = profileManager();
  if (!manager.profile) manager.profile = std::make_shared<TProfile>();
  return *manager.profile;
}

TProfileManager::TProfileManager() { id = "PROFILE-MANAGER"; }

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
    if (!loaded) {
      // The list names a player whose file is gone, or was set aside as damaged by the
      // light load: the player stays on the list and starts afresh.
      loaded = std::make_shared<TProfile>();
      loaded->fullyLoaded = !light;
    }
    loaded->name = name;
    profiles.push_back(loaded);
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

bool TProfileManager::nameTaken(const std::string& name, const ProfilePtr& except) const {
  const std::string id = TProfile::idOf(name);
  const auto taken = [&](const std::list<ProfilePtr>& list) {
    return std::any_of(list.begin(), list.end(), [&](const ProfilePtr& p) { return p != except && p->getMyID() == id; });
  };
  return taken(profiles) || (isOpen() && taken(_profilesList));
}

bool TProfileManager::renameProfile(const ProfilePtr& p, const std::string& name) {
  if (!p) return false;
  const std::string oldFolder = p->folder();
  const std::string oldName = p->name;
  p->name = name;
  const std::string newFolder = p->folder();
  if (newFolder == oldFolder) return true;  // the same name in other letters' case
  std::error_code ec;
  if (nameTaken(name, p)) {
    p->name = oldName;
    return false;
  }
  // A folder no listed player owns is what a deleted player left behind.
  if (std::filesystem::exists(newFolder, ec)) std::filesystem::remove_all(newFolder, ec);
  if (std::filesystem::exists(oldFolder, ec)) {
    std::filesystem::rename(oldFolder, newFolder, ec);
    if (ec) {
      std::fprintf(stderr, "Could not move the player's folder %s: %s\n", oldFolder.c_str(), ec.message().c_str());
      p->name = oldName;
      return false;
    }
  }
  return true;
}

// The panel ----------------------------------------------------------------------------

void TProfileManager::setup() {
  const std::string root = globals().contentRoot;
  img = loadImage(root + kDir + "panel.png");
  Gui = loadGui(root + kDir + "profileManager.gui");
  ProfileFont = getFont(root + "gfx/fonts/serif.ttf", 20);
  const TTxtFile texts = loadTextFile(root + "txt/#LANG#/profileManager.txt");
  txtTitle = str::trim(getText(texts, 1));
  txtAlready = str::trim(getText(texts, 5));
  txtUsuniecieProfilu1 = str::trim(getText(texts, 8));
  txtUsuniecieProfilu2 = str::trim(getText(texts, 9));
}

ProfilePtr TProfileManager::row(int index) const {
  if (index < 0) return nullptr;
  auto it = _profilesList.begin();
  for (int i = 0; i < index && it != _profilesList.end(); ++i) ++it;
  return it == _profilesList.end() ? nullptr : *it;
}

void TProfileManager::getAktProfile() {
  _profile = nullptr;
  if (!profile) return;
  for (const ProfilePtr& p : _profilesList)
    if (p->getMyID() == profile->getMyID()) _profile = p;
}

void TProfileManager::findAktProfile() { _profile = _profilesList.empty() ? nullptr : _profilesList.front(); }

void TProfileManager::_prepareProfiles() {
  _profilesList = profiles;
  getAktProfile();
}

void TProfileManager::_prepareSelf() {
  toExit = 0;
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  startN = 0;
  clicked = _profile;
  over = nullptr;
  wynik.clear();
}

void TProfileManager::prepare(TEkran* title) {
  ekran = title;
  _prepareProfiles();
  _prepareSelf();
  save();
  _updateButtons();
  _prepareDialog();
}

std::string TProfileManager::mainLoop(TEkran* title) {
  prepare(title);
  runDialogFrames([this] {
    _controlGUI();
    _controlKEYBOARD();
  });
  _profilesList.clear();
  _profile = clicked = over = nullptr;
  if (profile) {
    profile->setupAllSwords();
    profile->setupAllMagicCards();
  }
  save();
  return "";
}

void TProfileManager::_updateBack() {
  if (ekran) ekran->updateBehind();
}

void TProfileManager::_updateProfiles() {
  over = nullptr;
  const TMouse* mouse = gMouse();
  if (!mouse || alpha < 1 || dAlpha == 0) return;
  for (int r = 0; r < kRows; ++r) {
    const ProfilePtr p = row(startN + r);
    if (!p) break;
    const float y = kRowTop + kRowHeight * static_cast<float>(r);
    if (mouse->x >= kRowLeft && mouse->x <= kRowRight && mouse->y >= y && mouse->y <= y + kRowHeight) {
      over = p;
      if (mouse->leftPressed) clicked = p;
    }
  }
}

void TProfileManager::_updateButtons() {
  if (!Gui) return;
  showItem(*Gui, "RENAME", clicked != nullptr);
  showItem(*Gui, "DELETE", clicked != nullptr && _profilesList.size() > 1);
  showItem(*Gui, "UP", startN > 0);
  showItem(*Gui, "DOWN", startN + kRows < static_cast<int>(_profilesList.size()));
}

void TProfileManager::update() {
  standardFrameUpdate();
  _updateBack();
  _updateProfiles();
  _updateButtons();
  if (Gui) Gui->setGuiAlpha(alpha);
  _updateGui();
  _updateAlpha();
}

void TProfileManager::_drawBack() {
  if (ekran) ekran->draw();
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, kPanelX, kPanelY);
}

void TProfileManager::_drawProfiles() {
  setImageFont(ProfileFont);
  for (int r = 0; r < kRows; ++r) {
    const ProfilePtr p = row(startN + r);
    if (!p) break;
    const bool picked = p == _profile, selected = p == clicked, hovered = p == over;
    TRGB colour(247, 222, 113);
    if (picked) colour = selected ? TRGB(200, 200, 0) : TRGB(255, 255, 0);
    else if (hovered) colour = selected ? TRGB(255, 0, 0) : TRGB(200, 200, 200);
    else if (selected) colour = TRGB(0, 255, 0);
    setAlpha(alpha);
    drawOutlinedText(p->name, kRowX, kRowTop + kRowHeight * static_cast<float>(r), nullptr, &colour, "CENTER");
  }
  setImageFont(nullptr);
}

void TProfileManager::draw() {
  _drawBack();
  drawStandards();
  setAlpha(alpha);
  _drawGui();
  _drawProfiles();
  drawStandards();
}

// Commands ---------------------------------------------------------------------------------

void TProfileManager::_controlGUI() {
  if (!Gui || alpha < 1 || dAlpha == 0) return;
  if (Gui->clickedItem("NEW")) goNEW();
  else if (Gui->clickedItem("RENAME")) goRENAME();
  else if (Gui->clickedItem("DELETE")) goDELETE();
  else if (Gui->clickedItem("OK")) goOK();
  else if (Gui->clickedItem("CANCEL")) goCANCEL();
  else if (Gui->clickedItem("UP")) UP();
  else if (Gui->clickedItem("DOWN")) DOWN();
}

void TProfileManager::_controlKEYBOARD() {
  if (alpha < 1 || dAlpha == 0) return;
  if (keyHit(key::ESCAPE)) goCANCEL();
}

void TProfileManager::UP() { startN = std::max(0, startN - 1); }

void TProfileManager::DOWN() {
  if (startN + kRows < static_cast<int>(_profilesList.size())) ++startN;
}

void TProfileManager::goNEW() {
  const std::string name = enterText().mainloop(this, "", "", 0);
  if (name != TEnterText::kCancelled) {
    auto fresh = std::make_shared<TProfile>();
    fresh->name = name;
    _profilesList.push_back(fresh);
    fresh->save();
    getAktProfile();
    clicked = fresh;
    // The new row shows: the list scrolls to its end when it is longer than the panel.
    startN = std::max(0, static_cast<int>(_profilesList.size()) - kRows);
  }
  save();
  _prepareDelta();
}

void TProfileManager::goRENAME() {
  if (!clicked) return;
  const std::string name = enterText().mainloop(this, clicked->name, "", 1);
  if (name != TEnterText::kCancelled && name != clicked->name) {
    if (!renameProfile(clicked, name)) popUpOk(txtAlready, this);
    save();
  }
  _prepareDelta();
}

void TProfileManager::goDELETE() {
  if (!clicked || _profilesList.size() < 2) return;
  const std::string question = txtUsuniecieProfilu1 + " '" + clicked->name + "'" + txtUsuniecieProfilu2;
  if (popUpYesNo(question, this)) {
    _profilesList.remove(clicked);
    if (clicked == _profile) findAktProfile();
    clicked = nullptr;
    startN = std::clamp(startN, 0, std::max(0, static_cast<int>(_profilesList.size()) - kRows));
  }
  _prepareDelta();
}

void TProfileManager::goOK() {
  profiles = _profilesList;
  if (clicked) _profile = clicked;
  if (!_profile) findAktProfile();
  if (profile != _profile) {
    // The player leaving is written before the other takes over.
    save();
    profile = _profile;
  }
  save();
  dAlpha = 0;
}

void TProfileManager::goCANCEL() { dAlpha = 0; }
