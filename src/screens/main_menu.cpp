// The title screen.
#include "screens/main_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/startup_figures.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "effects/background.h"
#include "effects/clouds.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/popup.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "progress/album_screens.h"
#include "progress/profile_manager.h"
#include "progress/stats_screen.h"
#include "screens/quest_continue.h"
#include "sound/global_snd.h"

namespace {

constexpr const char* kDir = "gfx/gui/screen-title/";
constexpr float kMenuX = 558, kMenuY = 210;
constexpr float kNameX = 256, kNameY = 98;  // the centre of the name picture
// The welcome ribbon's greeting: the GUI file's size, the smallest it may shrink to for a
// long name, and the ribbon's ends it keeps clear of.
constexpr int kBannerFontSize = 18, kBannerSmallestFont = 11;
constexpr float kBannerMargin = 40;
// Where the owl's pupils sit when it looks straight ahead.
constexpr float kEyes[2][2] = {{735, 109}, {758, 109}};
// The owl's body: a click there startles it.
constexpr float kOwlLeft = 703, kOwlTop = 70, kOwlWidth = 94, kOwlHeight = 136;
// Which owl picture (sowa-1 .. sowa-4) each animation frame shows.
constexpr int kOwlPicture[9] = {3, 4, 3, 3, 3, 1, 1, 2, 3};
// Light layers: top-left corners on the screen.
constexpr float kLightCorners[7][2] = {{0, 482}, {0, 572}, {0, 643}, {709, 636}, {22, 322}, {470, 322}, {800, 322}};
constexpr float kStars[26][2] = {{178, 74},  {212, 130}, {289, 123}, {352, 97},  {347, 135}, {310, 124}, {236, 125},
                                 {172, 178}, {162, 224}, {140, 136}, {141, 182}, {197, 178}, {228, 183}, {226, 153},
                                 {273, 174}, {288, 150}, {310, 180}, {325, 134}, {355, 175}, {337, 155}, {321, 233},
                                 {392, 173}, {230, 213}, {254, 201}, {301, 209}, {341, 197}};

std::string root() { return globals().contentRoot; }
int now() { return static_cast<int>(millisecs()); }
bool passed(int reading) { return static_cast<int>(millisecs() - static_cast<unsigned>(reading)) > 0; }

ImagePtr centred(const std::string& path) { return loadCentredImage(path); }

// A hidden button is neither drawn nor clicked.
void hide(TGui& gui, const char* item) {
  if (const GuiObjectPtr o = gui.getItem(item)) o->setState(0, 0);
}

}  // namespace

TMainMenu& mainMenu() {
  static TMainMenu* const instance = new TMainMenu;  // lives as long as the process
  return *instance;
}

TMainMenu::TMainMenu() { id = "MAIN-MENU"; }

// The owl ----------------------------------------------------------------------------------

void TSowa::setup() {
  for (int f = 0; f < 9; ++f) {
    img[f] = loadImage(root() + kDir + "sowa-" + std::to_string(kOwlPicture[f]) + ".png");
    if (img[f]) setImageHandle(img[f], 51, 116);
  }
  oko = centred(std::string(kDir) + "oko.png");
}

void TSowa::update() {
  if (state == 0) {
    if (passed(time)) {
      time = now() + 3000;
      state = 1;
    }
  } else if (state == 1) {
    frame += 0.1f * frameStep();
    if (frame >= 5) {
      frame = 0;
      time = now() + 3000;
      state = 0;
    }
  } else if (state == 2) {
    frame += 0.1f * frameStep();
    if (frame >= 8) {
      frame = 0;
      time = now() + 1500;
      state = 0;
    }
  }
}

void TSowa::eyes() {
  frame = 6;
  time = now() + 4000;
  state = 2;
}

void TSowa::_drawEyes() const {
  if (!oko) return;
  const TMouse* mouse = gMouse();
  for (const auto& eye : kEyes) {
    float dx = 0, dy = 0;
    if (mouse) {
      const float angle = std::atan2(static_cast<float>(mouse->y) - eye[1], static_cast<float>(mouse->x) - eye[0]);
      dx = 2 * std::cos(angle);
      dy = 2 * std::sin(angle);
    }
    drawImage(oko, eye[0] + dx, eye[1] + dy);
  }
}

void TSowa::draw(float per) {
  update();
  if (per < 1) frame = 1;  // asleep while the landscape zooms in
  const int f = std::clamp(truncToInt(frame), 0, 8);
  const float s2 = TMainMenu::zoomTree(per);
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  setScale(s2, s2);
  if (img[f]) drawImage(img[f], 512 + (x - 512) * s2, 384 + (y - 384) * s2);
  setScale(1, 1);
  if (kOwlPicture[f] == 3) _drawEyes();
}

// Light layers -----------------------------------------------------------------------------

void TLightLayer::update() {
  approach(alpha, dAlpha, 0.005f);
  if (alpha == dAlpha) dAlpha = dAlpha == 0 ? 1.0f : 0.0f;
}

void TLightLayer::draw(float zoom) const {
  if (!img) return;
  setBlend(BLEND_LIGHT);
  setColor(255, 255, 255);
  setAlpha(0.3f + 0.4f * alpha);
  setScale(zoom, zoom);
  drawImage(img, 512 + (x - 512) * zoom, 384 + (y - 384) * zoom);
}

// Set-up -------------------------------------------------------------------------------------

float TMainMenu::zoomBack(float per) { return 1 + 0.2f - 0.2f * sinDeg(90 * per); }
float TMainMenu::zoomTree(float per) { return 1 + 0.4f - 0.4f * sinDeg(90 * per); }

void TMainMenu::_setupTxt() {
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/mainMenu.txt");
  for (int i = 0; i < 3; ++i) txtHello[i] = getText(texts, i + 1);
  txtAreYouSure = str::trim(getText(texts, 9));
  txtAreYouSure2 = str::trim(getText(texts, 10));
  txtPlayer = str::trim(getText(texts, 11));
}

void TMainMenu::_setupGFX() {
  back = centred(std::string(kDir) + "back.jpg");
  menuGfx = loadImage(root() + kDir + "menu.png");
  nameGfx = centred(std::string(kDir) + "name.png");
  tree = centred(std::string(kDir) + "tree-layer.png");
  Gui = loadGui(root() + kDir + "title.gui");
  // The more-games button only leads somewhere when the list names a game.
  const TRCMFile moreList = openRecordFile(root() + "data/MORE_GAMES.dat");
  if (Gui && readRecordCount(moreList, "games::i", 1000, "data/MORE_GAMES.dat") < 1) {
    hide(*Gui, "MORE");
    hide(*Gui, "moreGames");
  }
  TChmura::setup();
}

void TMainMenu::_setupLights() {
  for (int i = 0; i < 7; ++i) {
    TLightLayer& layer = lightLayer[i];
    layer.img = centred(std::string(kDir) + "lights-" + std::to_string(i + 1) + ".png");
    const float w = layer.img ? static_cast<float>(layer.img->width) : 0;
    const float h = layer.img ? static_cast<float>(layer.img->height) : 0;
    layer.x = kLightCorners[i][0] + w / 2;
    layer.y = kLightCorners[i][1] + h / 2;
    layer.alpha = rnd(0, 1);
    layer.dAlpha = rnd(0, 1);
  }
}

void TMainMenu::_setupDims() {
  for (int i = 0; i < 26; ++i) {
    starDim[i][0] = kStars[i][0];
    starDim[i][1] = kStars[i][1];
  }
}

void TMainMenu::setup() {
  _setupTxt();
  _setupGFX();
  sowa.setup();
  _setupLights();
  _setupDims();
}

// Opening ----------------------------------------------------------------------------------

void TMainMenu::_prepareProfileManagerButton() {
  if (!Gui) return;
  const auto button = Gui->get<TButton>("manager");
  if (!button) return;
  const ProfilePtr& profile = profileManager().profile;
  button->_txt = profile && !profile->name.empty() ? txtHello[0] + profile->name + txtHello[1] : txtHello[2];
  // A long name is written smaller, so the greeting stays on its ribbon.
  if (!bannerFont) bannerFont = button->_font;
  button->_font = bannerFont;
  const float room = button->_image ? static_cast<float>(button->_image->width) - kBannerMargin : 0;
  TImageFont* previous = getImageFont();
  for (int size = kBannerFontSize - 1; size >= kBannerSmallestFont && room > 0; --size) {
    setImageFont(button->_font);
    if (static_cast<float>(textWidth(button->_txt)) <= room) break;
    button->_font = getFont(root() + "gfx/fonts/serif.ttf", size);
  }
  setImageFont(previous);
  button->CountDims();
}

void TMainMenu::_prepareSelf() {
  fade = 1;
  dFade = 0;
  alpha = dAlpha = 1;
  _exit = 0;
  wynik.clear();
  per = 0;
  dPer = 1;
  menuA = dMenuA = 0;
  sowa.time = now();
  globalSnd().playMyMusic("title");
  if (!firstTime) per = menuA = 1;
  firstTime = 0;
  TChmura::clearAll();
  for (int i = 0; i < 10; ++i) TChmura::createChmura(1)->a = 1;
}

void TMainMenu::prepare() {
  releaseBackgroundsExcept(nullptr);  // the title shows no table
  _prepareProfileManagerButton();
  _prepareSelf();
  for (int i = 0; i < 9; ++i) _prepareDelta();
}

// Per frame ----------------------------------------------------------------------------------

void TMainMenu::_updatePer() {
  // A click, Enter or Space during the opening zoom lands it at once, the white flash it
  // opens with included: a player who knows the title goes straight to the menu.
  if (per < dPer) {
    const TMouse* mouse = gMouse();
    if ((mouse && mouse->leftPressed) || keyHit(key::ENTER) || keyHit(key::SPACE)) per = dPer;
  }
  approach(per, dPer, 0.005f);
}

void TMainMenu::_updateState() {
  if (per == 1) dMenuA = 1;
  if (Gui)
    for (const GuiObjectPtr& o : Gui->_listaObiektow) o->_alpha = o->_dAlpha = menuA;
  approach(menuA, dMenuA, 0.02f);
  for (TLightLayer& layer : lightLayer) layer.update();
  TChmura::updateAll(1);
  TMouse* mouse = gMouse();
  if (mouse && menuA < 0.5f && Gui && !Gui->_over.empty()) mouse->setCursor("normal");
}

void TMainMenu::_updateStarParticles() {
  if (!passed(time)) return;
  time = now() + starInterwal;
  const int i = rndInt(0, 25);
  const float x = starDim[i][0], y = starDim[i][1];
  // A white twinkle that swells and fades while it turns.
  createParticle(2, x, y, x, y, x, y, TRGB(), menuA, 0, 0.2f, 1.2f, 0, 90, BLEND_LIGHT, 0, 1200);
}

void TMainMenu::_updateFromOtherScreen() {
  updateParticles();
  _updateStarParticles();
}

void TMainMenu::_updateOwl() {
  TMouse* mouse = gMouse();
  if (mouse && mouse->leftPressed && mouse->inRect(kOwlLeft, kOwlTop, kOwlWidth, kOwlHeight)) sowa.eyes();
}

void TMainMenu::update() {
  standardFrameUpdate();
  _updateGui();
  _updateAlpha();
  updateParticles();
  _updatePer();
  _updateState();
  _updateStarParticles();
  _updateFade();
  _updateOwl();
}

// Drawing --------------------------------------------------------------------------------------

void TMainMenu::_drawLightLayers() const {
  for (int i = 0; i < 7; ++i) lightLayer[i].draw(i == 2 ? zoomTree(per) : zoomBack(per));
}

void TMainMenu::_drawBack() {
  const float s1 = zoomBack(per), s2 = zoomTree(per);
  setColor(255, 255, 255);
  setRotation(0);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  setScale(s1, s1);
  if (back) drawImage(back, 512, 384);
  TChmura::drawAll(per);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  setScale(s2, s2);
  if (tree) drawImage(tree, 512, 384);
  _drawLightLayers();
  TChmura::drawAll2(per);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  // The name comes out of the night as the view settles, over the sky left of the moon.
  setAlpha(dPer > 0 ? std::clamp(per / dPer, 0.0f, 1.0f) : 1.0f);
  if (nameGfx) drawImage(nameGfx, kNameX, kNameY);
  setAlpha(menuA);
  if (menuGfx) drawImage(menuGfx, kMenuX, kMenuY);
  sowa.draw(per);
}

void TMainMenu::draw() {
  drawStandards();
  _drawBack();
  drawParticles();
  drawStandards();
  _drawGui();
  _drawBlackFade();
  drawStandards();
}

// Commands -----------------------------------------------------------------------------------

void TMainMenu::goOut() { dFade = 1; }

void TMainMenu::goQuest() {
  std::string result = "NEW-QUEST";
  if (currentProfile().canResumeQuest()) {
    const std::string answer = questContinue().mainLoop(this);
    if (answer == "CONTINUE") {
      result = "RESUME-QUEST";
    } else if (answer == "NEW" && popUpYesNo(txtAreYouSure2, this) == 1) {
      result = "NEW-QUEST";
    } else {
      _prepareDelta();
      return;
    }
  }
  currentProfile().tryb = "QUEST";
  wynik = result;
  dFade = 1;
  // A new quest's story brings its own music; the title's plays on into it.
  if (result == "RESUME-QUEST") globalSnd().hideMusic();
}

void TMainMenu::goFreePlay() {
  TProfile& profile = currentProfile();
  profile.tryb = "FREE-PLAY";
  // A free-play level gives its undos like a quest level.
  profile.undos = profile.undosPerLevel();
  mainGame().setLevel(levelManager().getRandomLevel());
  if (!mainGame().level) {
    std::fprintf(stderr, "No level to play\n");
    return;
  }
  wynik = "FREE-PLAY";
  dFade = 1;
  globalSnd().hideMusic();
}

void TMainMenu::goEditor() {
  wynik = "EDITOR";
  dFade = 1;
}

void TMainMenu::goMore() {
  wynik = "MORE";
  dFade = 1;
}

void TMainMenu::goExit() {
  const int answer = popUpYesNo(txtAreYouSure, this);
  _prepareDelta();
  if (answer != 1) return;
  goOut();
  profileManager().save();
  wynik = "END";
}

void TMainMenu::goProfileManager() {
  profileManager().mainLoop(this);
  _prepareProfileManagerButton();
  _prepareDelta();
}
void TMainMenu::goSettings() {
  // The awards board opens between two showings of the panel.
  while (options().mainLoop(this, false) == "AWARDS" && !appTerminatePending()) awardsScreen().mainloop(this);
  _prepareDelta();
}

void TMainMenu::goStats() {
  statsScreen().mainloop(this, currentProfile());
  _prepareDelta();
}

void TMainMenu::goCredits() {
  credits().mainLoop(this);
  _prepareDelta();
}

void TMainMenu::_controlGUI() {
  // Nothing counts until the screen has faded in: the second click of a double click on
  // the screen before must not land on the board.
  if (!Gui || menuA <= 0.5f || fade > 0 || dFade == 1) return;
  noteStartupMoment("menu clickable");
  if (Gui->clickedItem("PLAY")) goQuest();
  else if (Gui->clickedItem("freeplay")) goFreePlay();
  else if (Gui->clickedItem("SETTINGS")) goSettings();
  else if (Gui->clickedItem("CREDITS")) goCredits();
  else if (Gui->clickedItem("STATS")) goStats();
  else if (Gui->clickedItem("MORE") || Gui->clickedItem("moreGames")) goMore();
  else if (Gui->clickedItem("manager")) goProfileManager();
  else if (Gui->clickedItem("EXIT")) goExit();
}

void TMainMenu::_controlKEYBOARD() {
  if (dFade == 1) return;
  if (keyHit(key::ESCAPE)) {
    goExit();
  } else if (globals().cheats && keyHit(key::SPACE)) {
    firstTime = 1;
    prepare();
  } else if (globals().cheats && keyHit('V')) {
    // The developers' level viewer.
    wynik = "VIEW-LEVELS";
    dFade = 1;
  } else if (globals().cheats && keyHit('E')) {
    goEditor();
  }
}

std::string TMainMenu::mainLoop() {
  prepare();
  while (!((fade == 1 && dFade == 1) || (alpha == 0 && dAlpha == 0)) && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    const ProfilePtr& profile = profileManager().profile;
    if ((!profile || profile->name.empty()) && per == 1 && fade == 0) {
      profileManager().createNewProfile2(txtPlayer.empty() ? "PLAYER" : txtPlayer);
      _prepareProfileManagerButton();
    } else if (noticesWaiting() && menuA == 1 && fade == 0 && dFade == 0) {
      // What went wrong away from the screens (a save, a damaged file) is told here.
      showNotices(this);
      _prepareDelta();
    } else {
      _controlGUI();
      _controlKEYBOARD();
    }
  }
  // The window was closed: the game ends.
  if (appTerminatePending()) wynik = "END";
  return wynik;
}
