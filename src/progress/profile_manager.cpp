#include "progress/profile_manager.h"

#include <algorithm>
#include <filesystem>
#include <vector>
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
#include "progress/stats_screen.h"

namespace {

constexpr const char* kDir = "gfx/gui/profileManager/";

}  // namespace

std::string profileText(int line) {
  static TTxtFile texts;
  // Read once it can be: before the installation folder is known there is nothing to read.
  if (texts.txt.empty()) texts = loadTextFile(globals().contentRoot + "txt/#LANG#/profileManager.txt");
  return str::trim(getText(texts, line));
}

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
  const std::string folder = globals().dataFolder + "/Profiles";
  createFolder(folder);
  bool saved = file.save(listPath());
  if (saved) {
    grantAccess(listPath());
  } else {
    tellSaveFailed(lastSaveError(), folder);
  }
  if (profile && profile->fullyLoaded && !profile->name.empty()) saved = profile->save() && saved;
  return saved;
}

void TProfileManager::loadProfiles() { load(false); }
void TProfileManager::loadProfiles2() { load(true); }

namespace {

// The players' folders, by folder name (the player's id).
std::vector<std::string> playerFolders(const std::string& profilesFolder) {
  std::vector<std::string> ids;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(profilesFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec)) continue;
    ids.push_back(it->path().filename().string());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

void TProfileManager::load(bool light) {
  profiles.clear();
  profile = nullptr;
  const std::string folder = globals().dataFolder + "/Profiles";
  const bool listed = fileType(listPath()) == 1;
  const TRCMFile file = openSavedRecordFile(listPath());
  // A list that cannot be read is kept aside; the players are found in their folders.
  const std::vector<std::string> folders = playerFolders(folder);
  // Every listed player has had a folder: a count above the folders there are is damage.
  const float count = file.getFloat("Profiles::i");
  const bool damaged = listed && fileSize(listPath()) > 0 &&
                       (file._grupa._listaGrup.empty() || file.getString("Profiles::i").empty() || !(count >= 0) ||
                        count > static_cast<float>(folders.size()) ||
                        (count == 0 && !file.getString("Profiles::profile1").empty()));
  if (damaged) {
    const std::string aside = setAsideDamaged(listPath());
    std::fprintf(stderr, "The list of players %s cannot be read; it is kept as %s\n", listPath().c_str(), aside.c_str());
    postNotice(str::replaceAll(profileText(18), "#FILE#", stripDir(aside.empty() ? listPath() : aside)));
  }
  const std::string active = damaged ? "" : str::upper(file.getString("Profiles::ActProfile"));
  const int total = damaged ? 0 : readRecordCount(file, "Profiles::i", static_cast<int>(folders.size()), listPath());
  const auto add = [&](const std::string& name) {
    const std::string id = TProfile::idOf(name);
    if (name.empty() || std::any_of(profiles.begin(), profiles.end(), [&](const ProfilePtr& p) { return p->getMyID() == id; }))
      return ProfilePtr();
    ProfilePtr loaded = TProfile::load(folder + "/" + id + "/profile.dat", light);
    if (!loaded) {
      // The list names a player whose file is gone, or was set aside as damaged by the
      // light load: the player stays on the list and starts afresh.
      loaded = std::make_shared<TProfile>();
      loaded->fullyLoaded = !light;
    }
    loaded->name = name;
    profiles.push_back(loaded);
    return loaded;
  };
  for (int n = 1; n <= total; ++n) {
    const std::string key = "Profiles::profile" + std::to_string(n);
    const ProfilePtr p = add(file.getString(key, 0));
    if (p && file.getString(key, 1) == active) profile = p;
  }
  // Without a whole list, the players come back from their folders under the name their
  // own file keeps. (A player deleted from a whole list keeps a folder and stays off it.)
  for (const std::string& id : listed && !damaged ? std::vector<std::string>{} : folders) {
    if (std::any_of(profiles.begin(), profiles.end(), [&](const ProfilePtr& p) { return p->getMyID() == id; })) continue;
    const TRCMFile own = openSavedRecordFile(folder + "/" + id + "/profile.dat");
    std::string name = own.getString("Profile::name");
    if (TProfile::idOf(name) != id) name = TProfile::nameOfId(id);
    const ProfilePtr p = add(name);
    if (p && !active.empty() && id == active) profile = p;
  }
  if (!profile && !profiles.empty()) profile = profiles.front();
  if (profile && !light) {
    profile->setupAllSwords();
    profile->setupAllMagicCards();
  }
  // A list rebuilt is written at once, so the next start finds it whole.
  if ((damaged || !listed) && !light) save();
}

ProfilePtr TProfileManager::savedProfileOf(const std::string& name) const {
  const std::string path = globals().dataFolder + "/Profiles/" + TProfile::idOf(name) + "/profile.dat";
  if (fileType(path) != 1) return nullptr;
  ProfilePtr saved = TProfile::load(path);
  if (saved) saved->name = name;
  return saved;
}

void TProfileManager::createNewProfile2(const std::string& name) {
  const std::string id = TProfile::idOf(name);
  // The player leaving is written before the other takes over.
  if (profile) save();
  for (const ProfilePtr& p : profiles) {
    if (p->getMyID() == id) {
      profile = p;
      save();
      return;
    }
  }
  // A player of that name who played here before (and dropped off the list) is taken up
  // again: a fresh profile is never written over one on disk.
  ProfilePtr fresh = savedProfileOf(name);
  if (!fresh) {
    fresh = std::make_shared<TProfile>();
    fresh->name = name;
  }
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
  // Another player's progress, listed or not, is never moved over or deleted.
  if (nameTaken(name, p) || std::filesystem::exists(newFolder, ec)) {
    p->name = oldName;
    return false;
  }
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
  // Up and down pick a player from the list; Tab goes over the buttons.
  Gui->keyFocus = 1;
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
  showItem(*Gui, "STATS", clicked != nullptr || _profile != nullptr);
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
  else if (Gui->clickedItem("STATS")) goSTATS();
  else if (Gui->clickedItem("OK")) goOK();
  else if (Gui->clickedItem("CANCEL")) goCANCEL();
  else if (Gui->clickedItem("UP")) UP();
  else if (Gui->clickedItem("DOWN")) DOWN();
}

void TProfileManager::_controlKEYBOARD() {
  if (alpha < 1 || dAlpha == 0) return;
  if (keyHit(key::ESCAPE)) goCANCEL();
  if (const int up = keyHit(key::UP)) pickNext(-up);
  if (const int down = keyHit(key::DOWN)) pickNext(down);
}

void TProfileManager::pickNext(int step) {
  if (_profilesList.empty()) return;
  const ProfilePtr from = clicked ? clicked : _profile;
  int at = -1, i = 0;
  for (const ProfilePtr& p : _profilesList) {
    if (p == from) at = i;
    ++i;
  }
  const int count = static_cast<int>(_profilesList.size());
  at = at < 0 ? 0 : std::clamp(at + step, 0, count - 1);
  clicked = row(at);
  if (at < startN) startN = at;
  if (at >= startN + kRows) startN = at - kRows + 1;
}

void TProfileManager::UP() { startN = std::max(0, startN - 1); }

void TProfileManager::DOWN() {
  if (startN + kRows < static_cast<int>(_profilesList.size())) ++startN;
}

void TProfileManager::goNEW() {
  const std::string name = enterText().mainloop(this, "", "", 0);
  ProfilePtr fresh;
  if (name != TEnterText::kCancelled) {
    // A name whose progress is on disk (a player deleted from the list, or lost with it)
    // takes that progress up again, if the player says so; it is never overwritten.
    fresh = savedProfileOf(name);
    if (fresh && popUpYesNo(str::replaceAll(profileText(19), "#NAME#", name), this) != 1) {
      _prepareDelta();
      return;
    }
  }
  if (name != TEnterText::kCancelled) {
    if (!fresh) {
      fresh = std::make_shared<TProfile>();
      fresh->name = name;
      fresh->save();
    }
    _profilesList.push_back(fresh);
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
    if (!renameProfile(clicked, name)) popUpOk(nameTaken(name, clicked) ? txtAlready : profileText(20), this);
    save();
  }
  _prepareDelta();
}

void TProfileManager::goSTATS() {
  // The selected row's player, else the one picked.
  const ProfilePtr whose = clicked ? clicked : _profile;
  if (!whose) return;
  statsScreen().mainloop(this, *whose);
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
