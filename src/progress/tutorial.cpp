/*
 * Shows explanation panels ("tips") read from data/tutorial.dat and the language's tutorial.txt
 * over the screen they belong to. TTutorial::update either advances the open tip, or, once a pause
 * since the last close has passed, walks the profile's list of unshown lessons in order and opens
 * the first tip whose trigger holds. Opening a tip removes its id from that list (except
 * POMINIETA), and a blocking tip then runs its own frame loop until it closes. TTip fades in and
 * out through alpha and dAlpha; when its fade-out reaches zero it clears tutorial().actTip and
 * stamps lastClosed.
 */
#include "progress/tutorial.h"

#include <algorithm>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/screen.h"
#include "game/card.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/text.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"

namespace {

constexpr const char* kDir = "gfx/gui/tutorial/";
constexpr float kAlphaRate = 0.02f;  // 50 frames to fade in at 60 frames a second
// These are indexed by a tip's nrPanelu: each panel picture has its own close button, and reset
// shows only the one for the tip's panel.
const char* const kCloseButtons[3] = {"ok", "ok1", "ok2"};

std::string root() { return globals().contentRoot; }

// The update hook runs only when the current profile's tryb is "QUEST".
bool questMode() { return currentProfile().tryb == "QUEST"; }

// Normal play with no caption flying: the table is quiet enough for a tip.
bool quietTable(const TEkran& screen) {
  // The state is compared uppercased, so its case in mainGame() does not matter.
  return screen.id == "MAIN-GAME" && str::upper(mainGame().state) == "NORMAL" && liveCaptions().empty();
}

bool levelHasSnow(const TLevel& level) {
  // A card with utrudnienie3 set counts, and null entries are skipped.
  return std::any_of(level.cards.begin(), level.cards.end(), [](const CardPtr& c) { return c && c->utrudnienie3; });
}

void setVisible(const GuiPtr& gui, const char* name, int visible) {
  if (!gui) return;
  // A missing GUI or an unknown name is ignored, so buttons can be hidden without checking that
  // they exist.
  if (GuiObjectPtr item = gui->getItem(name)) item->_v = visible;
}

}  // namespace

TTutorial& tutorial() {
  static TTutorial* const instance = new TTutorial;  // lives as long as the process
  return *instance;
}

void tutorialUpdateHook(TEkran& screen) {
  if (globals().noTutorial || !questMode()) return;
  tutorial().update(screen);
}

void tutorialDrawHook(TEkran& screen) {
  // Unlike the update hook, this does not check the mode; draw only shows a tip that is already
  // open.
  if (globals().noTutorial) return;
  tutorial().draw(screen);
}

// Set-up ---------------------------------------------------------------------------------

std::string TTutorial::readAlign(int code) {
  switch (code) {
    case 0: return "LEFT";
    case 1: return "CENTER";
    case 2: return "RIGHT";
    case 3: return "JUSTIFY";
    // Any unknown code gives an empty alignment.
    default: return "";
  }
}

void TTutorial::setup() {
  // These sizes match TTipText::fontN 0..2.
  const int sizes[3] = {32, 22, 18};
  for (int i = 0; i < 3; ++i) fonts[i] = getFont(root() + "gfx/fonts/serif.ttf", sizes[i]);
  gui = loadGui(root() + kDir + "tutorial.gui");
  const char* const panelFiles[3] = {"panel.png", "panel-2.png", "panel-3.png"};
  for (int i = 0; i < 3; ++i) {
    panels[i] = loadImage(root() + kDir + panelFiles[i]);
    // The handle is centred, so a panel drawn at dim sits around it, which is the rectangle
    // mouseOverTip tests.
    if (panels[i]) midHandleImage(panels[i]);
  }
  // The list is emptied first so a second setup does not duplicate tips, and actTip is dropped
  // because it could point at an old tip.
  tips.clear();
  actTip = nullptr;
  TRCMFile file;
  file.Load(root() + "data/tutorial.dat");
  const TTxtFile lines = loadTextFile(root() + "txt/#LANG#/tutorial.txt");
  // Negative counts become 0. Keys are numbered from 1, as "tutorial::tut1::id".
  const int count = std::max(0, truncToInt(file.getFloat("tutorial::i")));
  for (int k = 1; k <= count; ++k) {
    const std::string key = "tutorial::tut" + std::to_string(k) + "::";
    auto tip = std::make_shared<TTip>();
    tip->id = file.getString(key + "id");
    tip->ekran = file.getString(key + "ekran");
    tip->nrPanelu = std::clamp(truncToInt(file.getFloat(key + "panel")), 0, 2);
    // Both coordinates come from the same "dim" key, as its fields 0 and 1.
    tip->dim = TDim(file.getFloat(key + "dim", 0), file.getFloat(key + "dim", 1));
    tip->nrLevelu = truncToInt(file.getFloat(key + "level"));
    tip->nrStageu = truncToInt(file.getFloat(key + "stage"));
    tip->blocked = truncToInt(file.getFloat(key + "blocked"));
    tip->startAt = file.getString(key + "startAt");
    const int texts = std::max(0, truncToInt(file.getFloat(key + "texts")));
    for (int j = 1; j <= texts; ++j) {
      const std::string t = key + "txt" + std::to_string(j);
      TTipText text;
      text.txt = getText(lines, truncToInt(file.getFloat(t, 0)));
      text.fontN = std::clamp(truncToInt(file.getFloat(t, 1)), 0, 2);
      text.x = static_cast<float>(truncToInt(file.getFloat(t, 2)));
      text.y = static_cast<float>(truncToInt(file.getFloat(t, 3)));
      text.width = static_cast<float>(truncToInt(file.getFloat(t, 4)));
      text.align = readAlign(truncToInt(file.getFloat(t, 5)));
      tip->texts.push_back(std::move(text));
    }
    const int images = std::max(0, truncToInt(file.getFloat(key + "images")));
    for (int j = 1; j <= images; ++j) {
      const std::string i = key + "img" + std::to_string(j);
      TTipImg img;
      img.url = file.getString(i, 0);
      img.picture = TFacePicture(root() + kDir + img.url, TFacePicture::Reading{});
      img.picture.get(options().fourColour != 0);  // the set in use loads now, not at the tip's first frame
      img.x = static_cast<float>(truncToInt(file.getFloat(i, 1)));
      img.y = static_cast<float>(truncToInt(file.getFloat(i, 2)));
      tip->images.push_back(std::move(img));
    }
    tips.push_back(std::move(tip));
  }
}

TipPtr TTutorial::getTip(const std::string& id) const {
  for (const TipPtr& tip : tips)
    if (str::equalsIgnoreCase(tip->id, id)) return tip;
  return nullptr;
}

std::vector<std::string> TTutorial::allTipIds() const {
  std::vector<std::string> ids;
  for (const TipPtr& tip : tips) ids.push_back(tip->id);
  return ids;
}

// Triggers -------------------------------------------------------------------------------

bool TTutorial::checkTip(TEkran& screen, const TTip& tip) const {
  if (screen.id != tip.ekran) return false;
  const TProfile& profile = currentProfile();
  // The stage and level filter applies only when both are non-zero. A tip with stage 2 and level 0
  // ignores the profile's position.
  if (tip.nrStageu != 0 && tip.nrLevelu != 0 && (profile.stageID != tip.nrStageu || profile.levelID != tip.nrLevelu))
    return false;
  const TMainGame& game = mainGame();
  // Every trigger that reads game.level first requires onTable, which guarantees the level is not
  // null.
  const bool onTable = screen.id == "MAIN-GAME" && game.level;
  const std::string& at = tip.startAt;
  if (at == "BEGIN") {
    if (screen.id == "MAIN-GAME") return str::upper(game.state) == "NORMAL";
    // For the shop, alpha of 1 means it has fully faded in.
    if (screen.id == "SHOP") return screen.alpha == 1;
    if (screen.id == "LEVEL-SUMMARY") return levelEndScreen().panelS == 1;
    return false;
  }
  // A combo tip does not wait for a quiet table.
  if (at == "COMBO") return onTable && game.level->driveN > TMainGame::MIN_LONG_DRIVE;
  if (at == "ROCKS") return quietTable(screen) && onTable && game.level->jestRocks;
  if (at == "ICE") return quietTable(screen) && onTable && game.level->jestIce;
  if (at == "WILD-CARDS") return quietTable(screen) && onTable && game.level->jestWildCards;
  if (at == "MAGIC-CARDS") return quietTable(screen) && onTable && game.level->jestMagic;
  // Snow and coin tokens have no flag of their own: the table shows them.
  if (at == "SNOW") return quietTable(screen) && onTable && levelHasSnow(*game.level);
  // Tokens need no level check, only resources in play.
  if (at == "TOKENS") return quietTable(screen) && !resourcesInPlay().empty();
  if (at == "POMIN") return game.kartaPominieta != 0;
  if (at == "MAGIC-PICK-UP") return !profile.magicCards.empty();
  if (at == "WILD-PICK-UP")
    return std::any_of(profile.swords.begin(), profile.swords.end(), [](const SwordPtr& s) { return s && s->a == 1; });
  // A trigger name not listed here never fires.
  return false;
}

void TTutorial::update(TEkran& screen) {
  if (actTip) {
    // A tip belongs to its screen: one left open when its screen ended goes with it.
    if (actTip->ekran != screen.id) {
      // The method returns without scanning, so a new tip can open at the earliest on the next
      // frame.
      actTip = nullptr;
      return;
    }
    actTip->update(screen);
    return;
  }
  const long long sinceClosed = millis64() - lastClosed;
  // lastClosed of -1 means no tip has closed yet, and a negative difference skips the wait. For
  // example, a tip closed at 10000 ms holds the next one until 13000.
  if (lastClosed >= 0 && sinceClosed >= 0 && sinceClosed < kPauseMs) return;
  // Copied: showing a tip takes it off the list.
  const std::list<std::string> lessons = currentProfile().lekcjeTutoriala;
  // The profile's lesson order, not the file order, decides which waiting tip comes first.
  for (const std::string& id : lessons) {
    const TipPtr tip = getTip(id);
    if (!tip || !checkTip(screen, *tip)) continue;
    setTip(tip, screen);
    return;
  }
}

void TTutorial::setTip(const TipPtr& tip, TEkran& screen) {
  std::list<std::string>& lessons = currentProfile().lekcjeTutoriala;
  const auto it = std::find_if(lessons.begin(), lessons.end(),
                               [&](const std::string& id) { return str::equalsIgnoreCase(id, tip->id); });
  // If the id is no longer among the lessons, nothing opens.
  if (it == lessons.end()) return;
  actTip = tip;
  tip->reset();
  // Keys pressed before it came do not close it.
  keyHit(key::ESCAPE);
  keyHit(key::ENTER);
  // The card glow switch is hidden here; _updateGui shows it only for the CARDS tip.
  setVisible(gui, "on", 0);
  setVisible(gui, "off", 0);
  // The tip about playing a table card before drawing is shown every time it applies.
  if (str::upper(tip->id) != "POMINIETA") lessons.erase(it);
  // For a blocking tip, setTip returns only after the tip has closed or the application is ending.
  if (tip->blocked) mainLoop(screen);
}

void TTutorial::mainLoop(TEkran& screen) {
  while (actTip && !appTerminatePending()) {
    cls();
    standardFrameUpdate();
    updateParticles();
    updateEmitters();
    updateCaptions();
    updateFlights();
    // The tip may close in this step: held so it finishes its frame.
    const TipPtr tip = actTip;
    tip->update(screen);
    // The screen draws the tip through its draw hook, so it is not drawn twice.
    screen.draw();
    flipFrame();
  }
  // On termination the open tip is dropped so nothing is left showing.
  if (appTerminatePending()) actTip = nullptr;
  // The click that closed the tip is not left for the screen beneath.
  flushMouse();
}

bool TTutorial::mouseOverTip() const {
  // Blocking tips run their own loop, and a tip at zero alpha is not visible, so neither takes the
  // mouse.
  if (!actTip || actTip->blocked || actTip->alpha <= 0) return false;
  const ImagePtr& panel = panels[actTip->nrPanelu];
  const TMouse* mouse = gMouse();
  if (!panel || !mouse) return false;
  const float w = static_cast<float>(panel->width), h = static_cast<float>(panel->height);
  // The rectangle is the panel's size centred on dim. A 400 × 300 panel at (512, 384) covers (312,
  // 234) to (712, 534).
  return mouse->inRect(actTip->dim.x - w / 2, actTip->dim.y - h / 2, w, h);
}

void TTutorial::draw(TEkran& screen) {
  // Screens draw the screens beneath them: a tip shows only over its own.
  if (actTip && actTip->ekran == screen.id) actTip->draw(screen);
}

// One tip --------------------------------------------------------------------------------

void TTip::reset() {
  // Each showing starts fully transparent and fades in.
  alpha = 0;
  dAlpha = 1;
  const GuiPtr& gui = tutorial().gui;
  for (const char* name : kCloseButtons) setVisible(gui, name, 0);
  // All close buttons are hidden first, then only the one for this panel is shown.
  setVisible(gui, kCloseButtons[std::clamp(nrPanelu, 0, 2)], 1);
}

void TTip::_updateAlpha() {
  // Alpha moves toward dAlpha at kAlphaRate per call, and the GUI follows, so the buttons fade
  // with the panel.
  approach(alpha, dAlpha, kAlphaRate);
  if (const GuiPtr& gui = tutorial().gui) gui->setGuiAlpha(alpha);
}

void TTip::switchOnOff() {
  TProfile& profile = currentProfile();
  // This flips the profile's card glow setting between 0 and 1.
  profile.cardsLightUp = profile.cardsLightUp ? 0 : 1;
}

void TTip::_updateGui() {
  const GuiPtr& gui = tutorial().gui;
  if (!gui) return;
  gui->update();
  // Only the CARDS tip offers the on/off switch, and its visible button follows the profile's
  // current setting.
  if (str::upper(id) == "CARDS") {
    const int on = currentProfile().cardsLightUp ? 1 : 0;
    setVisible(gui, "on", on);
    setVisible(gui, "off", 1 - on);
    if (gui->clickedItem("on") || gui->clickedItem("off")) switchOnOff();
  }
  // A closing tip takes no second click.
  if (dAlpha == 0) return;
  // All three names are checked, but only the visible button can be clicked.
  for (const char* name : kCloseButtons)
    if (gui->clickedItem(name)) dAlpha = 0;
  // Taken here, so Escape does not open the table's menu or leave the screen beneath.
  const bool escape = keyHit(key::ESCAPE) != 0;
  // Both keys are read every frame, so neither is left for the screen beneath.
  const bool enter = keyHit(key::ENTER) != 0;
  if (escape || enter) dAlpha = 0;
}

void TTip::update(TEkran&) {
  _updateAlpha();
  _updateGui();
  TTutorial& t = tutorial();
  // Both values at zero mean the fade-out has ended. The check against this keeps a tip that was
  // already replaced from clearing the new one, and lastClosed starts the pause before the next
  // tip.
  if (alpha == 0 && dAlpha == 0 && t.actTip.get() == this) {
    t.actTip = nullptr;
    t.lastClosed = millis64();
  }
}

void TTip::draw(TEkran&) const {
  const TTutorial& t = tutorial();
  setScale(1, 1);
  setRotation(0);
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.5f * alpha);
  // The whole 1024 × 768 screen is darkened at half the tip's alpha.
  drawRect(0, 0, 1024, 768);
  setColor(255, 255, 255);
  setAlpha(alpha);
  if (const ImagePtr& panel = t.panels[std::clamp(nrPanelu, 0, 2)]) drawImage(panel, dim.x, dim.y);
  for (const TTipImg& img : images)
    if (const ImagePtr& picture = img.picture.get(options().fourColour != 0)) drawImage(picture, img.x, img.y);
  setColor(0, 0, 0);
  for (const TTipText& text : texts)
    drawTextBox(text.txt, static_cast<int>(text.x + 1), static_cast<int>(text.y + 1), text.width, text.align,
                t.fonts[std::clamp(text.fontN, 0, 2)]);
  setImageFont(nullptr);
  setColor(255, 255, 255);
  // The GUI is drawn at full draw alpha, because its own fade comes from setGuiAlpha in
  // _updateAlpha.
  setAlpha(1);
  if (t.gui) t.gui->draw();
}
