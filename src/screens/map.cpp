// The quest map.
#include "screens/map.h"

#include <algorithm>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "effects/background.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "progress/profile.h"
#include "sound/global_snd.h"

namespace {

constexpr const char* kDir = "gfx/gui/screen-map/";
// kStoryX is the centre that TStoryText::draw places every story line about. kStoryTop is the
// first line's top before the shift given to short stories.
constexpr float kStoryX = 512, kStoryTop = 40;
// Objective lines: their 270-pixel boxes start at x 375, so they are centred on the map.
constexpr float kObjectivesCentre = 375 + 135, kObjectivesTop = 600;

// Every asset path below is built on the content root taken from the globals.
std::string root() { return globals().contentRoot; }

}  // namespace

// One map screen, created on first use and never deleted, so references to it stay valid for the
// whole run.
TMapa& mapa() {
  static TMapa* const instance = new TMapa;  // lives as long as the process
  return *instance;
}

// Story lines --------------------------------------------------------------------------------

TStoryText::TStoryText(const std::string& text) : txt(str::toU32(text)), a(txt.size(), 0), da(txt.size(), 0) {}

// Only the first letter gets a target here, and update() passes the reveal on from there. Calling
// this again sets da[0] to 1 once more, which changes nothing after the first time.
void TStoryText::start() {
  if (!da.empty()) da[0] = 1;
}

// Both alphas and targets go to 1, so the next update() finds the last letter at 1 and reports the
// line finished at once.
void TStoryText::showNow() {
  std::fill(a.begin(), a.end(), 1.0f);
  std::fill(da.begin(), da.end(), 1.0f);
}

// An empty line counts as finished, so getNextStoryText moves past it. A finished line returns
// before the loop and costs nothing per frame.
bool TStoryText::update() {
  if (a.empty()) return true;
  if (a.back() >= 1) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    approach(a[i], da[i], speed);
    // A letter brighter than border (0.3) gives the next letter its target, so several letters
    // fade in at the same time instead of strictly one after another.
    if (a[i] > border && i + 1 < da.size()) da[i + 1] = 1;
  }
  // Only the last letter decides, since it is the last to start.
  return a.back() >= 1;
}

void TStoryText::draw(float y) const {
  const std::string whole = str::fromU32(txt);
  // Each letter's offset is the width of the text before it, measured in the font current at draw
  // time. The offsets are measured again only when that font changes or the letter count differs.
  if (offsetsFont_ != getImageFont() || offsets_.size() != txt.size()) {
    offsetsFont_ = getImageFont();
    offsets_.resize(txt.size());
    for (std::size_t i = 0; i < txt.size(); ++i) offsets_[i] = static_cast<float>(textWidth(str::fromU32(txt.substr(0, i))));
  }
  // The caller's alpha scales every letter and is restored at the end. For example, a letter at
  // 0.5 under a screen alpha of 0.8 is drawn at 0.4.
  const float alpha = getAlpha();
  const float left = kStoryX - static_cast<float>(textWidth(whole)) / 2;
  // The whole line is first drawn at a tenth of the alpha, as a ghost that the letters light up
  // over.
  setAlpha(0.1f * alpha);
  drawText(whole, left, y);
  for (std::size_t i = 0; i < txt.size(); ++i) {
    // Letters whose reveal has not started are skipped.
    if (a[i] <= 0) continue;
    setAlpha(a[i] * alpha);
    drawText(str::fromU32(txt.substr(i, 1)), left + offsets_[i], y);
  }
  setAlpha(alpha);
}

// Set-up -------------------------------------------------------------------------------------

TMapa::TMapa() { id = "MAPA"; }

void TMapa::setup() {
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  font = getFont(serif, 16);
  titleFont = getFont(serif, 20);
  const int sizes[4] = {12, 14, 16, 20};
  // storyFont holds the four story sizes, 12 to 20; a stage's fontN picks one of them in
  // _prepareStory.
  for (int i = 0; i < 4; ++i) storyFont[i] = getFont(serif, sizes[i]);
  nakladka = loadImage(root() + kDir + "nakladka.png");
  font2 = getFont(serif, 18);
  font3 = getFont(serif, 20);
  // Only the first line of the map texts is used: the heading drawn above the objectives.
  txtObjectives = str::trim(getText(loadTextFile(root() + "txt/#LANG#/mapa.txt"), 1));
  Gui = loadGui(root() + kDir + "map.gui");
}

// The new list replaces the old story, so pointers into it such as actSt must be dropped first, as
// _prepareStory does.
void TMapa::createStoryTexts(const std::vector<std::string>& lines) {
  storyTexts.clear();
  for (const std::string& line : lines) storyTexts.emplace_back(str::trim(line));
}

// The line is found by its address and the one after it is returned. A line not in the list leaves
// the iterator at the end, so the result is null. The stored pointers stay valid because std::list
// elements never move.
TStoryText* TMapa::getNextStoryText(const TStoryText* line) {
  auto it = storyTexts.begin();
  if (line) {
    while (it != storyTexts.end() && &*it != line) ++it;
    if (it != storyTexts.end()) ++it;
  }
  // The result is also kept in actSt and already started.
  actSt = it == storyTexts.end() ? nullptr : &*it;
  if (actSt) actSt->start();
  return actSt;
}

void TMapa::_prepareSelf() {
  // The painted map is read when the map opens and let go when the quest moves on.
  if (!map) map = loadImage(root() + kDir + "mapa.jpg");
  // The panel fades in (alpha 0 to 1) while the black cover lifts (fade 1 to 0).
  alpha = 0;
  dAlpha = 1;
  fade = 1;
  dFade = 0;
  _exit = 0;
  wynik.clear();
  currentProfile().where = "MAPA";
  mainGame().fadeToWhite = 0;
}

void TMapa::_prepareObjectives() {
  objectivesList.clear();
  // These are the objectives of the profile's current stage; an unknown stage id leaves the list
  // empty.
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  if (!stage) return;
  for (const TObjective& o : stage->objectives)
    objectivesList.push_back(levelEndScreen().createObjText(o, o.typ, truncToInt(o.value)));
}

void TMapa::_prepareStory() {
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  // The previous stage's picture and story are dropped first, so an unknown stage id shows neither
  // and keeps the 16-point story font.
  image = nullptr;
  storyTexts.clear();
  actSt = nullptr;
  sFont = storyFont[2];
  if (!stage) return;
  // The stage picture is loaded with magenta as its mask colour, and the mask goes back to black
  // for whatever loads next.
  setMaskColor(255, 0, 255);
  if (!stage->imgUrl.empty()) image = loadImage(root() + stage->imgUrl);
  setMaskColor(0, 0, 0);
  createStoryTexts(stage->texts);
  getNextStoryText(nullptr);
  // fontN is clamped to 0..3, so 7 picks the 20-point font and -1 the 12-point one.
  sFont = storyFont[std::clamp(stage->fontN, 0, 3)];
}

void TMapa::prepare() {
  // No table is shown from here until the next deal, which loads its own background.
  releaseBackgroundsExcept(nullptr);
  _prepareSelf();
  _prepareObjectives();
  _prepareStory();
  _prepareDelta();
}

// Per frame ----------------------------------------------------------------------------------

void TMapa::_updateCastle() {
  // stageP swings between 0 and 1 at 0.02 per step, and its target flips each time it is reached.
  approach(stageP, dStageP, 0.02f);
  if (stageP == dStageP) dStageP = dStageP == 0 ? 1.0f : 0.0f;
}

void TMapa::_updateMig() {
  // migA swings the same way, faster, and each objective line receives it when drawn.
  approach(migA, dMigA, 0.05f);
  if (migA == dMigA) dMigA = dMigA == 0 ? 1.0f : 0.0f;
}

void TMapa::_updateStages() {
  // overStage ends as the last stage whose update() returned true; it is cleared each frame, so it
  // is null when none does.
  overStage = nullptr;
  for (const StagePtr& stage : levelManager().stages)
    if (stage->update()) overStage = stage;
}

void TMapa::_updateStoryTexts() {
  if (actSt) actSt->start();
  for (TStoryText& line : storyTexts) {
    // Only the current line hands the reveal on to the next one. After showTexts clears actSt, no
    // line does.
    if (line.update() && &line == actSt) getNextStoryText(&line);
  }
}

// Every line is shown at once, and clearing actSt stops the chain.
void TMapa::showTexts() {
  for (TStoryText& line : storyTexts) line.showNow();
  actSt = nullptr;
}

void TMapa::update() {
  standardFrameUpdate();
  _updateGui();
  _updateCastle();
  _updateStages();
  _updateStoryTexts();
  _updateFade();
  _updateMig();
  _updateAlpha();
}

// Drawing --------------------------------------------------------------------------------------

void TMapa::_drawBack() const {
  setColor(255, 255, 255);
  setAlpha(1);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setRotation(0);
  // The map is placed by its top-left corner, unlike the centred images.
  if (map) drawImage(map, 0, 0);
}

void TMapa::_drawStages() const {
  for (const StagePtr& stage : levelManager().stages) stage->draw();
}

void TMapa::_drawPanel() const {
  setColor(255, 255, 255);
  setAlpha(alpha);
  if (image) drawImage(image, 112, 159);
  if (nakladka) drawImage(nakladka, 72, 133);
  setImageFont(font);
  setColor(0, 0, 0);
  // The heading is centred on x 512 with its middle at y 575, just above the objectives, which
  // start at 600.
  drawText(txtObjectives, 512 - static_cast<float>(textWidth(txtObjectives)) / 2, 575 - static_cast<float>(textHeight()) / 2);
}

void TMapa::_drawStoryTexts() const {
  setImageFont(sFont);
  setColor(0, 0, 0);
  setAlpha(alpha);
  float y = kStoryTop;
  if (storyTexts.size() == 3) y += 15;
  if (storyTexts.size() == 2) y += 25;
  for (const TStoryText& line : storyTexts) {
    line.draw(y);
    // Lines are spaced by the height of the story font set above.
    y += static_cast<float>(textHeight());
  }
}

void TMapa::_drawObjectives() const {
  setImageFont(font3);
  setScale(1, 1);
  float y = kObjectivesTop;
  for (const TObjectiveText& line : objectivesList)
    y += static_cast<float>(line.draw(kObjectivesCentre, y, alpha, migA));
}

void TMapa::draw() {
  _drawBack();
  _drawStages();
  _drawPanel();
  _drawStoryTexts();
  _drawObjectives();
  setImageFont(nullptr);
  drawStandards();
  _drawGui();
  _drawBlackFade();
  drawStandards();
}

// Commands -----------------------------------------------------------------------------------

void TMapa::goPlay() {
  // When the fade reaches 1, the loop ends and returns "MAIN-GAME".
  dFade = 1;
  wynik = "MAIN-GAME";
  currentProfile().loadMyLevel();
  mainGame().fadeToWhite = 0;
}

void TMapa::goMenu() {
  dFade = 1;
  wynik = "MAIN-MENU";
}

void TMapa::saveStages() const {
  // The stages file is read, and the changed copy is written under a separate name.
  TRCMFile file = openRecordFile(root() + "data/stages.dat");
  int n = 0;
  for (const StagePtr& stage : levelManager().stages) {
    // Stages are numbered from 1 in list order; the rune's x goes at index 0 and y at index 1.
    const std::string key = "stages::stage" + std::to_string(++n) + "::rune";
    file.setFloat(key, stage->runeDim.x, 0);
    file.setFloat(key, stage->runeDim.y, 1);
  }
  file.save(root() + "data/_stages.dat");
}

void TMapa::developerKeys() {
  if (!globals().cheats) return;
  TMouse* mouse = gMouse();
  if (mouse) {
    // A left click on a hovered stage picks it and a right click drops it. Holding Control with
    // the left button moves its rune to the mouse.
    if (mouse->leftPressed && overStage) clickedStage = overStage;
    if (mouse->rightPressed) clickedStage = nullptr;
    if (clickedStage && keyDown(key::CONTROL) && mouse->leftHolded) {
      clickedStage->runeDim.x = static_cast<float>(mouse->x);
      clickedStage->runeDim.y = static_cast<float>(mouse->y);
    }
  }
  // W moves the profile on to the next stage id and rebuilds only the story; the objectives stay
  // as they were.
  if (keyHit('W')) {
    ++currentProfile().stageID;
    _prepareStory();
  }
  if (keyHit('S')) saveStages();
}

std::string TMapa::mainloop() {
  prepare();
  while (!(fade == 1 && dFade == 1) && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    // Once fading out, clicks and keys are ignored, so wynik cannot change.
    if (dFade == 1) continue;
    TMouse* mouse = gMouse();
    // Any left click reveals the whole story, including a click on a button.
    if (mouse && mouse->leftPressed) showTexts();
    if (Gui && Gui->clickedItem("play")) goPlay();
    else if (Gui && Gui->clickedItem("menu")) goMenu();
    developerKeys();
  }
  // The painted map is released on leaving; _prepareSelf loads it again the next time the map
  // opens.
  globalSnd().hideMusic();
  map = nullptr;
  if (appTerminatePending()) wynik = "END";  // the window was closed
  return wynik;
}
