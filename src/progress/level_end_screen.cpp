// The level end screen: the level's result, its board over the table, and the stage's
// objectives.
#include "progress/level_end_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "gui/text.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/profile.h"
#include "progress/profile_manager.h"
#include "progress/shop.h"
#include "progress/tutorial.h"

namespace {

constexpr const char* kDir = "gfx/gui/screen-endLevel/";
// Distance between level columns in the tab row: level i (from 0) is drawn at tabX plus 43 times
// i.
constexpr float kTabStep = 43;
// Objective lines are centred on x 475 and wrapped at 270 pixels at most.
constexpr float kObjectivesX = 475;
constexpr float kObjectiveWidth = 270;

std::string root() { return globals().contentRoot; }

// Any mode string other than QUEST counts as free play throughout this screen.
bool questMode() { return currentProfile().tryb == "QUEST"; }

// The table's level; the screen only runs with one.
TLevel* playedLevel() { return mainGame().level.get(); }

// Without a level this reads 0, which isPerfect also takes as a perfect level.
int tableCardsLeft() {
  const TLevel* level = playedLevel();
  return level ? static_cast<int>(level->cards.size()) : 0;
}

ImagePtr centred(const std::string& path) {
  ImagePtr image = loadImage(root() + path);
  if (image) midHandleImage(image);
  return image;
}

// Upper-cases only the name, so the prefix must be given in upper case.
bool startsWith(const std::string& name, const std::string& prefix) {
  return str::upper(name).rfind(prefix, 0) == 0;
}

int sumCardsLeft(const TStageData& stage) {
  int sum = 0;
  for (const LevelDataPtr& level : stage.levels) sum += level->cardsLeft;
  return sum;
}

// The stage whose objectives a check reads: the table's stage, else the profile's.
StagePtr objectiveStage() {
  if (mainGame().actStage) return mainGame().actStage;
  return levelManager().getStageById(currentProfile().stageID);
}

}  // namespace

TLevelEndScreen& levelEndScreen() {
  static TLevelEndScreen* const screen = new TLevelEndScreen;  // lives as long as the process
  return *screen;
}

TLevelEndScreen::TLevelEndScreen() { id = "LEVEL-SUMMARY"; }

// Objective lines --------------------------------------------------------------------------

float TObjectiveText::wrapWidth() const {
  // As narrow as the rows allow without another row: the words spread evenly over the
  // rows instead of leaving one alone on the last.
  const std::size_t rows = textBoxRows(txt, kObjectiveWidth).size();
  // Narrows in 10 px steps while the row count holds, never below 135 px; a one-row text keeps
  // 270. Example: a two-row text that still takes two rows at 200 but three at 190 ends at 200.
  float width = kObjectiveWidth;
  while (rows > 1 && width > kObjectiveWidth / 2 && textBoxRows(txt, width - 10).size() == rows) width -= 10;
  return width;
}

std::vector<std::string> TObjectiveText::rows() const { return textBoxRows(txt, wrapWidth()); }

// Returns the box height so callers can stack lines. A met objective shows half-faded text under a
// full-alpha strike-through; an unmet one gets an additive magenta copy at half of glow.
int TObjectiveText::draw(float x, float y, float alpha, float glow) const {
  const float width = wrapWidth();
  const int left = truncToInt(x - width / 2);
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  if (win) {
    setAlpha(0.5f * alpha);
    const int h = drawTextBox(txt, left, truncToInt(y), width, "CENTER");
    setAlpha(alpha);
    drawStruckTextBox(txt, left, truncToInt(y), width, "CENTER");
    return h;
  }
  setAlpha(alpha);
  const int h = drawTextBox(txt, left, truncToInt(y), width, "CENTER");
  if (glow > 0) {
    setBlend(BLEND_LIGHT);
    setColor(255, 0, 255);
    setAlpha(0.5f * glow);
    drawTextBox(txt, left, truncToInt(y), width, "CENTER");
    setBlend(BLEND_ALPHA);
  }
  return h;
}

// Like a met line, but the strike-through stops at progress, which the caller animates; the fourth
// argument is unused.
int TObjectiveText::draw2(float x, float y, float alpha, float, float progress) const {
  const float width = wrapWidth();
  const int left = truncToInt(x - width / 2);
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.5f * alpha);
  const int h = drawTextBox(txt, left, truncToInt(y), width, "CENTER");
  setAlpha(alpha);
  drawStruckTextBoxProgress(txt, left, truncToInt(y), width, progress, "CENTER");
  return h;
}

// Set-up ------------------------------------------------------------------------------------

void TLevelEndScreen::setup() {
  // Image paths are relative to kDir; centred prepends the content root and sets a middle handle.
  const std::string dir = kDir;
  img = centred(dir + "panel.png");
  img2 = centred(dir + "panel2.png");
  tickOn = centred(dir + "on.png");
  tickOff = centred(dir + "off.png");
  const std::string fontPath = root() + "gfx/fonts/serif.ttf";
  font = getFont(fontPath, 16);
  font2 = getFont(fontPath, 14);
  font3 = getFont(fontPath, 22);
  fontObj = getFont(fontPath, 20);
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/levelEndScreen.txt");
  const auto line = [&texts](int n) { return getText(texts, n); };
  txtLevele = str::trim(line(1));
  txtCardsLeft = str::trim(line(2));
  txtScores = str::trim(line(3));
  for (int k = 0; k < 4; ++k) txtObjDesc[k] = str::trim(line(12 + k));
  txtAdditional = line(16);
  txtNotAllObjectives = str::trim(line(17));
  txtLongestDrive = str::trim(line(30));
  for (int k = 0; k < 10; ++k) txtPerfects[k] = line(31 + k);  // they begin with a space
  txtAdd = line(41);
  txtLevelComplete = str::trim(line(24));
  txtHandOver = str::trim(line(42));
  txtCardsOnTable = str::trim(line(43));
  txtHintUsed = str::trim(line(44));
  txtHintsUsed = str::trim(line(45));
  Gui = loadGui(root() + dir + "end-level.gui");
}

// GUI helpers -------------------------------------------------------------------------------

void TLevelEndScreen::setText(const std::string& item, const std::string& text) const {
  // Does nothing without a GUI or when no text item has that name.
  if (!Gui) return;
  if (const auto t = Gui->get<TText>(item)) t->_txt = text;
}

void TLevelEndScreen::show(const std::string& item, bool visible) const {
  if (!Gui) return;
  if (const GuiObjectPtr o = Gui->getItem(item)) o->setState(visible ? 1 : 0, visible ? 1 : 0);
}

// Figures -----------------------------------------------------------------------------------

int TLevelEndScreen::isPerfect() const { return tableCardsLeft() == 0 ? 1 : 0; }

// _prepareStats calls this again after UPDATE_levelAndStage, so the second sum follows that
// update.
int TLevelEndScreen::countScores() const {
  const StageDataPtr stage = currentProfile().getActStage();
  if (!stage) return 0;
  int sum = 0;
  for (const LevelDataPtr& level : stage->levels) sum += level->scores;
  return sum;
}

// Restarts the animation: panel scale 0 heading to 1, texts hidden, no fade, state START. The
// table's target alpha is set to 0, and _updateBack applies it to the table's GUI.
void TLevelEndScreen::_prepareSelf() {
  fade = dFade = 0;
  dPanelS = 1;
  panelS = 0;
  alpha = 0;
  dAlpha = 1;
  tAlpha = dTAlpha = 0;
  state = "START";
  mainGame().dAlpha = 0;
  loadLevelAgain = 0;
  wynik.clear();
  _exit = 0;
}

// With the KASA+5 item the bonus is 5% of the level score plus the cards-left bonus, truncated:
// 1200 + 300 gives 75. Only then does txtAdd replace #ADD# in the total line; otherwise
// _bonusScore stays at the 0 set by the caller.
void TLevelEndScreen::prepareLevelTotal(const std::string& mode) {
  const bool bonus = currentProfile().haveItem("KASA+5");
  if (bonus) _bonusScore = truncToInt(static_cast<float>(_additional + _scores) * 0.05f);
  setText(mode + "_levelTotal", str::replaceAll(txtScores, "#ADD#", bonus ? txtAdd : ""));
}

void TLevelEndScreen::_prepareLevelTotal_QUEST() { prepareLevelTotal("quest"); }

void TLevelEndScreen::_prepareLevelTotal_FREEPLAY() { prepareLevelTotal("free"); }

void TLevelEndScreen::_prepareStats(int show) {
  TProfile& profile = currentProfile();
  const TLevel* level = playedLevel();
  _additional = TMainGame::cardsLeftBonus(tableCardsLeft());
  _longestDrive = profile.longestDrive;
  _longestMultiplier = level ? level->driveMN : 1;
  _scores = level ? truncToInt(level->score) : 0;
  _foundMagicCards = profile.foundMagicCardsN;
  _allMagicCards = static_cast<int>(profile.magicCards.size());
  _time = formatMinutesSeconds(profile.time);
  if (const StageDataPtr stage = profile.getActStage()) {
    _allStageScores = countScores();
    _allStageMultiplier = stage->highestMultiplier;
    _allStageDrive = stage->longestDrive;
  }
  _bonusScore = 0;
  if (questMode())
    _prepareLevelTotal_QUEST();
  else
    _prepareLevelTotal_FREEPLAY();
  // Example: (1200 + 300 + 75) × 1.5 = 2362.5, stored as 2362, before UPDATE_levelAndStage records
  // it and the stage sum is read again.
  _totalScore = truncToInt(static_cast<float>(_scores + _additional + _bonusScore) * _longestMultiplier);
  profile.UPDATE_levelAndStage(_totalScore);
  _allStageScores = countScores();
  // A quest level left through the in-game menu stays to be resumed: its points are
  // credited when it is finished, not each time it is left.
  const bool resumable = questMode() && profile.questLevel && profile.questLevel.get() == level;
  // A non-zero show credits even a resumable level; prepare always passes 1.
  if (show != 0 || !resumable) {
    profile.score += _totalScore;
    // Counted with the payment: in the quest both are saved in the level's one step.
    profile.countLevelPlayed(_totalScore, tableCardsLeft(), level ? level->longestDrive : 0, _foundMagicCards,
                             mainGame().hintsUsed);
  }
}

// Objectives --------------------------------------------------------------------------------

int TLevelEndScreen::check(const TObjective& o, bool duringPlay) const {
  // duringPlay marks checks made while the table is live: a score objective then adds the
  // unfinished level's score to the stage sum, so 8000 stored plus 2500 in play meets 10000. A
  // drive objective can pass from the level's longest drive once no drive is running. Otherwise,
  // or when the drive test fails, the stored stage records decide through meets.
  const TProfile& profile = currentProfile();
  const StageDataPtr stage = profile.getActStage();
  if (duringPlay && o.typ == TObjective::SCORE) {
    const int scores = countScores();
    // Writes the stage sum onto the table as a side effect of this const check.
    mainGame().allStageScores = scores;
    const float levelScore = playedLevel() ? playedLevel()->score : 0;
    return static_cast<float>(scores) + levelScore >= o.value ? 1 : 0;
  }
  if (duringPlay && o.typ == TObjective::DRIVE) {
    // A drive still running counts once it is over.
    const TLevel* level = playedLevel();
    if (level && static_cast<float>(level->longestDrive) >= o.value && level->driveN == 0) return 1;
  }
  if (stage) return stage->meets(o) ? 1 : 0;
  // Nothing is left over in a stage not played yet, but nothing is met either: only a
  // score or a count of perfect levels of zero.
  const bool nothingAsked = (o.typ == TObjective::SCORE || o.typ == TObjective::PERFECTS) && o.value <= 0;
  return nothingAsked ? 1 : 0;
}

// Refreshes _allStageScores first; otherwise the same as the other finished-level checks. The
// variants ending in 2 take the duringPlay path.
int TLevelEndScreen::_checkScore(const TObjective& o) {
  _allStageScores = countScores();
  return check(o, false);
}
int TLevelEndScreen::_checkPerfects(const TObjective& o) const { return check(o, false); }
int TLevelEndScreen::_checkDrive(const TObjective& o) const { return check(o, false); }
int TLevelEndScreen::_checkCardsLeft(const TObjective& o) const { return check(o, false); }
int TLevelEndScreen::_checkScore2(const TObjective& o) const { return check(o, true); }
int TLevelEndScreen::_checkPerfects2(const TObjective& o) const { return check(o, true); }
int TLevelEndScreen::_checkDrive2(const TObjective& o) const { return check(o, true); }
int TLevelEndScreen::_checkCardsLeft2(const TObjective& o) const { return check(o, true); }

// No stage or an index out of range gives 0, so callers may pass indices past the stage's list.
int TLevelEndScreen::objectiveAchieved(int index) const {
  const StagePtr stage = objectiveStage();
  if (!stage || index < 0 || index >= static_cast<int>(stage->objectives.size())) return 0;
  return check(stage->objectives[static_cast<std::size_t>(index)], true);
}

// Only drive objectives can pass here; every other kind reads 0.
int TLevelEndScreen::objectiveAchieved1(int index) const {
  const StagePtr stage = objectiveStage();
  if (!stage || index < 0 || index >= static_cast<int>(stage->objectives.size())) return 0;
  const TObjective& o = stage->objectives[static_cast<std::size_t>(index)];
  return o.typ == TObjective::DRIVE ? check(o, true) : 0;
}

// Checks as at the level's end: score objectives through _checkScore, which refreshes the stage
// sum, others from the stored records.
int TLevelEndScreen::objectiveAchieved2(int index) {
  const StagePtr stage = objectiveStage();
  if (!stage || index < 0 || index >= static_cast<int>(stage->objectives.size())) return 0;
  const TObjective& o = stage->objectives[static_cast<std::size_t>(index)];
  return o.typ == TObjective::SCORE ? _checkScore(o) : check(o, false);
}

// Splits the template at #VALUE#, seven characters long. For PERFECTS from 1 to 10 the tail is
// replaced by the matching ending, so value 3 uses txtPerfects[2]; without #VALUE# the number
// follows the whole template.
std::string TLevelEndScreen::objectiveText(int kind, int value) const {
  if (kind < 0 || kind > 3) return "";
  const std::string& desc = txtObjDesc[kind];
  const std::size_t at = desc.find("#VALUE#");
  const std::string head = at == std::string::npos ? desc : desc.substr(0, at);
  const std::string tail = at == std::string::npos ? "" : desc.substr(at + 7);
  if (kind == TObjective::PERFECTS && value >= 1 && value <= 10)
    return head + std::to_string(value) + txtPerfects[value - 1];
  return head + std::to_string(value) + tail;
}

TObjectiveText TLevelEndScreen::createObjText(const TObjective& o, int kind, int value) {
  TObjectiveText t;
  t.txt = objectiveText(kind, value);
  t.value = value;
  t.win = kind == TObjective::SCORE ? _checkScore(o) : check(o, false);
  return t;
}

// win is copied from the table's record of objectives met before the level ended, at the same
// index, and is 0 past that record's end.
TObjectiveText TLevelEndScreen::createObjText2(const TObjective&, int kind, int value, int index) const {
  TObjectiveText t;
  t.txt = objectiveText(kind, value);
  t.value = value;
  const std::vector<int>& achieved = mainGame().objectiveAchieved;
  t.win = index >= 0 && index < static_cast<int>(achieved.size()) ? achieved[static_cast<std::size_t>(index)] : 0;
  return t;
}

// Uses the profile's stage, while objectiveAchieved prefers the table's stage.
std::list<TObjectiveText> TLevelEndScreen::createObjectivesList() const {
  std::list<TObjectiveText> out;
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  if (!stage) return out;
  int index = 0;
  for (const TObjective& o : stage->objectives) out.push_back(createObjText2(o, o.typ, truncToInt(o.value), index++));
  return out;
}

// Empty in free play, which makes checkAllObjectives return 1. cardsObj keeps the value of the
// last CARDS_LEFT objective, 0 when there is none, and gates the cards-left column in
// _drawTabsInfo.
void TLevelEndScreen::_prepareObjectives() {
  cardsObj = 0;
  objectivesList.clear();
  if (!questMode()) return;
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  if (!stage) return;
  for (const TObjective& o : stage->objectives) {
    objectivesList.push_back(createObjText(o, o.typ, truncToInt(o.value)));
    if (o.typ == TObjective::CARDS_LEFT) cardsObj = truncToInt(o.value);
  }
}

// An empty list counts as all met.
int TLevelEndScreen::checkAllObjectives() const {
  return std::all_of(objectivesList.begin(), objectivesList.end(), [](const TObjectiveText& t) { return t.win != 0; })
             ? 1
             : 0;
}

// Rebuilds objectivesList as a side effect; the result holds one 0 or 1 per objective, checked the
// duringPlay way.
std::vector<int> TLevelEndScreen::getObjectivesTab() {
  _prepareObjectives();
  std::vector<int> tab(objectivesList.size(), 0);
  for (std::size_t i = 0; i < tab.size(); ++i) tab[i] = objectiveAchieved(static_cast<int>(i)) ? 1 : 0;
  return tab;
}

// The board's figures -----------------------------------------------------------------------

void TLevelEndScreen::prepareLevelFigures(const std::string& mode) {
  // Fills the level rows for mode "quest" or "free", since GUI items are named by mode plus
  // suffix, and recomputes the cards-left bonus as _prepareStats did.
  const TProfile& profile = currentProfile();
  _additional = TMainGame::cardsLeftBonus(tableCardsLeft());
  const int levelDrive = playedLevel() ? playedLevel()->longestDrive : 0;
  setText(mode + "_levelScore_value", std::to_string(_scores));
  setText(mode + "_bonus_value", std::to_string(_additional));
  setText(mode + "_multiplier_value", formatOneDecimal(_longestMultiplier));
  setText(mode + "_levelTotal_value", std::to_string(_totalScore));
  setText(mode + "_multiplierBiggestCombo", str::replaceAll(txtLongestDrive, "#VALUE#", std::to_string(levelDrive)));
  setText(mode + "_Totalscore_value", std::to_string(profile.score));
  setText(mode + "_biggestComboEver_value", std::to_string(profile.longestDrive));
}

void TLevelEndScreen::_prepareGuiStats_QUEST() {
  _allObjectives = checkAllObjectives();
  if (const StageDataPtr stage = currentProfile().getActStage()) {
    // Here the stage total shown is the record's stored scores rather than countScores.
    _allStageScores = stage->scores;
    _allStageMultiplier = stage->highestMultiplier;
    _allStageDrive = stage->longestDrive;
  }
  prepareLevelFigures("quest");
  setText("quest_stageTotal_value", std::to_string(_allStageScores));
  setText("quest_magic_value", std::to_string(_foundMagicCards));
  setText("quest_magic2_value", std::to_string(_allMagicCards));
  // The objectives-done badge and the goals list never show together.
  show("objectivesDone", _allObjectives != 0);
  show("goals", _allObjectives == 0);
}

void TLevelEndScreen::_prepareGuiStats_FREEPLAY() {
  prepareLevelFigures("free");
  show("objectivesDone", false);
  show("goals", false);
}

void TLevelEndScreen::_prepareGuiStats() {
  if (questMode())
    _prepareGuiStats_QUEST();
  else
    _prepareGuiStats_FREEPLAY();
}

// Items whose ids begin with QUEST or FREE, in any case, follow the mode, and the go button moves
// to each layout's place.
void TLevelEndScreen::_prepareButtonsCheck() {
  if (!Gui) return;
  const bool quest = questMode();
  if (const GuiObjectPtr go = Gui->getItem("go")) {
    go->setPosition(quest ? 705 : 682, quest ? 645 : 600);
    go->countDims();
  }
  for (const GuiObjectPtr& o : Gui->_listaObiektow) {
    if (startsWith(o->_id, "QUEST")) o->setState(quest ? 1 : 0, quest ? 1 : 0);
    if (startsWith(o->_id, "FREE")) o->setState(quest ? 0 : 1, quest ? 0 : 1);
  }
  // The rules between the rows are pictures: they show, but take no clicks.
  for (const char* rule : {"line1", "line2"})
    if (const GuiObjectPtr o = Gui->getItem(rule)) o->setState(quest ? 1 : 0, 0);
  show("shop", quest);
  show("cards", quest);
  for (int k = 0; k <= 4; ++k) {
    show("quest_bonustitle" + std::to_string(k), false);
    show("free_bonustitle" + std::to_string(k), false);
  }
  const std::string mode = quest ? "quest" : "free";
  const int n = tableCardsLeft();
  // One bonus title each for 0 to 4 cards left; with more, the count line shows instead, so 7
  // cards fills txtCardsOnTable with 7.
  if (n <= 4) {
    show(mode + "_bonustitle" + std::to_string(n), true);
    _additional = TMainGame::cardsLeftBonus(n);
  }
  setText(mode + "_title", n == 0 ? txtLevelComplete : txtHandOver);
  show("quest_cardsLeft", false);
  show("free_cardsLeft", false);
  if (n > 4) {
    show(mode + "_cardsLeft", true);
    setText(mode + "_cardsLeft", str::replaceAll(txtCardsOnTable, "#VALUE#", std::to_string(n)));
  }
  const int hints = mainGame().hintsUsed;
  show("quest_hints", false);
  show("free_hints", false);
  if (hints > 0) {
    show(mode + "_hints", true);
    // One hint takes the singular text; more take the #VALUE# template.
    setText(mode + "_hints", hints == 1 ? txtHintUsed : str::replaceAll(txtHintsUsed, "#VALUE#", std::to_string(hints)));
  }
  show("quest_newRecord", false);
  show("free_newRecord", false);
  if (playedLevel() && playedLevel()->newRecord) show(quest ? "quest_newRecord" : "free_newRecord", true);
}

// Order matters: reset, then the figures, which record the level in the profile, then objectives,
// GUI, saving and the newly met check.
void TLevelEndScreen::prepare() {
  _prepareSelf();
  _prepareStats(1);
  _prepareOutcome();
}

void TLevelEndScreen::_prepareOutcome() {
  _prepareObjectives();
  _prepareGuiStats();
  _prepareButtonsCheck();
  TProfile& profile = currentProfile();
  const StagePtr stage = levelManager().getStageById(profile.stageID);
  // True in the quest when the level just played was the stage's last (levelID 10 in a ten-level
  // stage gives 11 > 10) and an objective is still unmet.
  stageLostAhead = questMode() && stage && profile.levelID + 1 > stage->levelCount() && checkAllObjectives() == 0;
  if (questMode()) {
    // Paid, recorded and the quest's next step decided: saved as one step before the
    // board shows, so closing the game from here on counts the level once.
    profile.recordLevelEnd(stageLostAhead);
  }
  // Free play's figures are saved as the board shows too: a game closed there keeps them.
  profileManager().save();
  // The board's GUI starts invisible; _updateGUI raises it with tAlpha.
  if (Gui) Gui->setGuiAlpha(0);
  _prepareCheck();
}

// Compares the table's record of objectives met before the end with the end-of-level check; those
// met only now go by index, as strings, to the objectives-done scroll shown over the table.
void TLevelEndScreen::_prepareCheck() {
  if (!questMode()) return;
  const std::vector<int>& before = mainGame().objectiveAchieved;
  std::vector<std::string> metNow;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] == 0 && objectiveAchieved2(static_cast<int>(i))) metNow.push_back(std::to_string(i));
  if (!metNow.empty()) objectivesDone().mainloop(&mainGame(), metNow);
}

// The loop ----------------------------------------------------------------------------------

std::string TLevelEndScreen::mainLoop() {
  // Runs until the fade has reached 1 with target 1, or the app is closing; afterwards the level's
  // cards, deck and spot are emptied. Returns wynik, which is empty unless goNext set LOSE-STAGE.
  prepare();
  flushKeys();
  if (TMouse* mouse = gMouse()) mouse->clear();
  open_ = true;
  while (!(fade == 1 && dFade == 1) && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
  }
  open_ = false;
  if (TLevel* level = playedLevel()) {
    level->cards.clear();
    level->deck.clear();
    level->spot.clear();
  }
  clearCaptions();
  // The quest's step waits for the controller; without one the lost stage starts again here.
  if (loadLevelAgain && currentProfile().pendingStep.empty()) currentProfile().loadMyLevel();
  return wynik;
}

// Each sub-screen runs its own loop; _prepareDelta afterwards keeps that time out of this screen's
// next step.
void TLevelEndScreen::goMagicCards() {
  magicCardsScreen().ekran = this;
  magicCardsScreen().mainloop();
  _prepareDelta();
}

void TLevelEndScreen::goAwards() {
  awardsScreen().mainloop(this);
  _prepareDelta();
}

void TLevelEndScreen::goShop() {
  sklep().mainloop(this);
  _prepareDelta();
}

// Starts the fade-out. In the quest, ending a stage's last level with an objective unmet shows the
// notice first, then marks the stage for replay.
void TLevelEndScreen::goNext() {
  dFade = 1;
  if (!questMode()) return;
  TProfile& profile = currentProfile();
  const StagePtr stage = levelManager().getStageById(profile.stageID);
  if (stage && profile.levelID + 1 > stage->levelCount() && checkAllObjectives() == 0) {
    // Told before the board fades: the stage must be played again.
    dFade = 0;
    popUpOk(txtNotAllObjectives, this);
    _prepareDelta();
    // Set again after the pop-up so the board fades once the notice is dismissed.
    dFade = 1;
    loadLevelAgain = 1;
    // The waiting step gives back the stage's magic cards; without one they go back here.
    if (profile.pendingStep.empty()) {
      profile.magicCards = profile.stageCards;
      profile.awaitingMagicCards.clear();
    }
    wynik = "LOSE-STAGE";
  }
}

// Reached only with cheats on and S pressed. It pushes the stage record until every objective type
// passes, adding 10000 per score objective and setting zero cards left and a drive of 200 on every
// level, then redoes the outcome.
void TLevelEndScreen::cheat() {
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  const StageDataPtr data = currentProfile().getActStage();
  if (!stage || !data) return;
  for (const TObjective& o : stage->objectives) {
    if (o.typ == TObjective::SCORE) data->scores += 10000;
    for (const LevelDataPtr& level : data->levels) {
      if (o.typ == TObjective::PERFECTS || o.typ == TObjective::CARDS_LEFT) level->cardsLeft = 0;
      if (o.typ == TObjective::DRIVE) level->longestDrive = 200;
    }
  }
  data->findTheHighest();
  _prepareOutcome();
}

void TLevelEndScreen::_updateSpec() {
  // The panel grows by steps of 0.02 and the texts fade by steps of 0.05 toward their targets.
  approach(panelS, dPanelS, 0.02f);
  approach(tAlpha, dTAlpha, 0.05f);
}

// START waits for the panel to reach full size, then fades the texts in; once they are opaque the
// state becomes WAIT, which nothing here leaves, so the stage-master checks run once.
void TLevelEndScreen::_updateState() {
  if (state == "START") {
    if (panelS == 1) dTAlpha = 1;
    if (tAlpha == 1) {
      state = "WAIT";
      // Before the quest moves on, so the profile still names the level just finished.
      TAward::checkStageMasters(this);
    }
  }
}

void TLevelEndScreen::_updateGUI() {
  if (!Gui) return;
  // Every board item's alpha follows tAlpha directly.
  for (const GuiObjectPtr& o : Gui->_listaObiektow) o->_alpha = o->_dAlpha = tAlpha;
  Gui->update();
}

// Keeps the table behind animating, with its GUI following the table's fading alpha.
void TLevelEndScreen::_updateBack() {
  TMainGame& game = mainGame();
  game._updateAlpha();
  game._updateGreenBulb();
  if (game.Gui)
    for (const GuiObjectPtr& o : game.Gui->_listaObiektow) o->_alpha = o->_dAlpha = game.alpha;
}

void TLevelEndScreen::update() {
  standardFrameUpdate();
  _updateState();
  _updateSpec();
  _updateFade();
  _updateAlpha();
  _updateGUI();
  updateParticles();
  updateEmitters();
  _updateBack();
  updateFlights();
  tutorialUpdateHook(*this);
  // During the fade-out, clicks and keys are ignored.
  if (dFade == 1) return;
  // Buttons respond only once the panel has reached its target size, and only one action runs per
  // frame, in this order.
  const bool ready = panelS == dPanelS;
  if (ready && Gui && Gui->clickedItem("go")) goNext();
  else if (ready && Gui && Gui->clickedItem("shop")) goShop();
  else if (ready && Gui && Gui->clickedItem("cards")) goMagicCards();
  else if (ready && Gui && Gui->clickedItem("quest_viewAwards")) goAwards();
  else if (ready && (keyHit(key::ENTER) || keyHit(key::ESCAPE))) goNext();
  if (globals().cheats && keyHit('S')) cheat();
}

// Drawing ---------------------------------------------------------------------------------

void TLevelEndScreen::_drawBack() {
  TMainGame& game = mainGame();
  game.draw();
  drawStandards();
  setAlpha(alpha);
  // The side panels slide in with alpha: at alpha 0.5, sin 45° ≈ 0.71, so the left panel still
  // stands about 29% of its width off screen.
  const float slide = sinDeg(90 * alpha);
  if (game.guiPanelL) {
    const float w = static_cast<float>(game.guiPanelL->width);
    drawImage(game.guiPanelL, w * slide - w, 0);
  }
  if (game.guiPanelP) {
    const float w = static_cast<float>(game.guiPanelP->width);
    drawImage(game.guiPanelP, 1024 + w - w * slide, 0);
  }
}

// Darkens the whole 1024×768 frame, at half of alpha.
void TLevelEndScreen::_drawCiemn() {
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.5f * alpha);
  drawRect(0, 0, 1024, 768);
}

void TLevelEndScreen::_drawPanel() {
  drawStandards();
  setAlpha(alpha);
  // The scale eases as sin(90° × panelS), so a panelS of 0.5 draws at about 0.71.
  const float s = sinDeg(90 * panelS);
  setScale(s, s);
  drawImage(questMode() ? img : img2, 512, 384);
  setScale(1, 1);
}

// Level numbers 1 to levelCount are centred on their columns; the two row labels end 25 px left of
// tabX.
void TLevelEndScreen::_drawTabs() {
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  const int levels = stage ? stage->levelCount() : 0;
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(tAlpha);
  setImageFont(font);
  for (int i = 0; i < levels; ++i) {
    const std::string n = std::to_string(i + 1);
    drawText(n, tabX + kTabStep * static_cast<float>(i) - static_cast<float>(textWidth(n)) / 2,
             tabY - static_cast<float>(textHeight()) / 2);
  }
  setImageFont(fontObj);
  drawText(txtLevele, tabX - 25 - static_cast<float>(textWidth(txtLevele)), tabY - 10 - static_cast<float>(textHeight()) / 2 + 10);
  drawText(txtCardsLeft, tabX - 25 - static_cast<float>(textWidth(txtCardsLeft)), tabY + 27 - static_cast<float>(textHeight()) / 2 + 10);
}

// Each tick goes under its level's number by the level's id, id 1 at tabX; tickOn marks a level
// finished with no cards left.
void TLevelEndScreen::_drawTabsInfo() {
  const StageDataPtr data = currentProfile().getActStage();
  setColor(255, 255, 255);
  setAlpha(tAlpha);
  if (data) {
    // Under its own level's number (records come in play order, which is level order).
    for (const LevelDataPtr& level : data->levels)
      drawImage(level->cardsLeft == 0 ? tickOn : tickOff, tabX + kTabStep * static_cast<float>(level->id - 1), tabY + 40);
  }
  if (cardsObj == 0) return;
  const StagePtr stage = levelManager().getStageById(currentProfile().stageID);
  // The cards-left column stands one step past the last level: the objective on the top row, the
  // stage sum under it.
  const float x = tabX + kTabStep * static_cast<float>(stage ? stage->levelCount() : 0);
  const int sum = data ? sumCardsLeft(*data) : 0;
  setImageFont(font);
  const auto centredAt = [x](const std::string& t, float y, int r, int g, int b, float a) {
    setColor(0, 0, 0);
    setAlpha(0.5f * a);
    const float tx = x - static_cast<float>(textWidth(t)) / 2;
    const float ty = y - static_cast<float>(textHeight()) / 2;
    // A black copy offset by 2 px at half alpha serves as a shadow.
    drawText(t, tx + 2, ty + 2);
    setColor(r, g, b);
    setAlpha(a);
    drawText(t, tx, ty);
  };
  // Under the objective gives green, equal gives yellow, over gives red: an objective of 10 with a
  // sum of 10 draws in (255, 255, 0).
  const int r = sum < cardsObj ? 0 : 255;
  const int g = sum <= cardsObj ? 255 : 0;
  centredAt(std::to_string(sum), tabY + 40, r, g, 0, tAlpha);
  centredAt(std::to_string(cardsObj), tabY, 255, 255, 255, tAlpha);
}

void TLevelEndScreen::_drawInfo() {
  _drawTabs();
  _drawTabsInfo();
}

void TLevelEndScreen::_drawObjectives() {
  setImageFont(fontObj);
  const std::size_t count = objectivesList.size();
  // Shorter lists start lower: one line at 471, two at 459, three at 445, more at 430.
  float y = count == 1 ? 471 : count == 2 ? 459 : count == 3 ? 445 : 430;
  // Each line moves y down by the height it drew.
  for (const TObjectiveText& line : objectivesList) y += static_cast<float>(line.draw(kObjectivesX, y, tAlpha, 0));
  // The unmet-stage notice sits 8 px under the last objective.
  if (stageLostAhead) {
    setColor(150, 34, 28);
    setAlpha(tAlpha);
    drawTextBox(txtNotAllObjectives, truncToInt(kObjectivesX - kObjectiveWidth / 2), truncToInt(y + 8),
                kObjectiveWidth, "CENTER");
  }
}

// Order: table and side panels, darkening, board, then in the quest the tabs and, while some
// objective is unmet, the objective list; then the GUI, the tutorial hook and the fade on top.
void TLevelEndScreen::draw() {
  _drawBack();
  _drawCiemn();
  _drawPanel();
  if (questMode()) {
    _drawInfo();
    if (!_allObjectives) _drawObjectives();
  }
  drawStandards();
  setAlpha(tAlpha);
  _drawGui();
  setImageFont(nullptr);
  tutorialDrawHook(*this);
  _drawFade();
}
