/*
 * Holds the award catalogue, the condition behind each award and the pop-up that announces one.
 * loadAwards fills a process-wide list from the record file and the localized award texts, and
 * getAwardById looks awards up in it. Each check_ method tests one condition against the current
 * profile, the played level or the level end screen; through check it first hands the family's
 * lower awards out quietly with giveAward2, then runs the TGiveAward pop-up, which stores the
 * award only after the pop-up closes. The grouped checks decide the order in which each family is
 * tried.
 */
#include "progress/awards.h"

#include <algorithm>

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
#include "frame/frame.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"

namespace {

// Upper bound handed to readRecordCount when reading the catalogue's record count.
constexpr int kMaxAwards = 100;

std::string root() { return globals().contentRoot; }

// The played level's driveN, or 0 with no level loaded, so the combo checks never pass outside a
// game; they compare it with 6, 14, 22 and 30.
int driveOfTheTable() {
  const TMainGame& game = mainGame();
  return game.level ? game.level->driveN : 0;
}

// The usual shape of a check: nothing when held; otherwise, when the condition holds, the
// lower awards quietly, then this one with its pop-up over the screen.
int check(TEkran* screen, int id, bool earned, std::initializer_list<int> lower = {}) {
  // A held award returns at once, so neither the lower awards nor the pop-up repeat; the result is
  // 0 on every path.
  if (TAward::haveAward(id) || !earned) return 0;
  // Lower awards go first and silently; giveAward2 skips any that are already held or missing from
  // the catalogue.
  for (const int quiet : lower) TAward::giveAward2(quiet);
  // An award missing from the catalogue has nothing to show and is not stored.
  if (const AwardPtr award = getAwardById(id)) giveAward().mainLoop(award, screen);
  return 0;
}

// All objectives met at the last level of a stage, seen on the level end screen.
bool stageMastered(TEkran* screen, int stageID) {
  // Needs the profile to be on the given stage at level 10, the check to come from the level end
  // screen itself, and that screen's objective list to be fully won; an empty objective list
  // counts as won.
  const TProfile& profile = currentProfile();
  return profile.stageID == stageID && profile.levelID == 10 && screen == &levelEndScreen() &&
         levelEndScreen().checkAllObjectives() != 0;
}

}  // namespace

// Catalogue ----------------------------------------------------------------------------------

std::vector<AwardPtr>& awardList() {
  static std::vector<AwardPtr>* const list = new std::vector<AwardPtr>;  // lives as long as the process
  return *list;
}

void loadAwards(const std::string& path) {
  const TRCMFile file = openRecordFile(root() + path);
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/awards.txt");
  std::vector<AwardPtr> list;
  const int count = readRecordCount(file, "awards::i", kMaxAwards, path);
  for (int n = 1; n <= count; ++n) {
    const std::string key = "awards::aw" + std::to_string(n);
    auto award = std::make_shared<TAward>();
    award->id = truncToInt(file.getFloat(key + "::id"));
    award->title = getText(texts, truncToInt(file.getFloat(key + "::title")));
    award->descr = getText(texts, truncToInt(file.getFloat(key + "::description")));
    list.push_back(award);
  }
  awardList() = std::move(list);
}

// Linear scan in file order; before loadAwards has run it returns null, and every check then skips
// its pop-up.
AwardPtr getAwardById(int id) {
  for (const AwardPtr& award : awardList())
    if (award->id == id) return award;
  return nullptr;
}

// Checks -------------------------------------------------------------------------------------

bool TAward::haveAward(int id) { return currentProfile().haveAward(id); }

// Appends the id to the profile's list with no pop-up; the held check keeps that list free of
// duplicates.
void TAward::giveAward2(int id) {
  if (haveAward(id) || !getAwardById(id)) return;
  currentProfile().awards.push_back(id);
}

int TAward::check_apprentice(TEkran* screen) { return check(screen, 1, stageMastered(screen, 1)); }
int TAward::check_journeyman(TEkran* screen) { return check(screen, 2, stageMastered(screen, 7)); }
int TAward::check_master(TEkran* screen) {
  // The last stage is taken to be the one whose id equals the number of stages; with no stages
  // loaded the award never fires.
  const int lastStage = static_cast<int>(levelManager().stages.size());
  return check(screen, 3, lastStage > 0 && stageMastered(screen, lastStage));
}
int TAward::check_easyCombo(TEkran* screen) { return check(screen, 4, driveOfTheTable() >= 6); }
// Reaching 14 hands out award 4 quietly when it is missing, then announces award 5.
int TAward::check_superCombo(TEkran* screen) { return check(screen, 5, driveOfTheTable() >= 14, {4}); }
int TAward::check_MegaCombo(TEkran* screen) { return check(screen, 6, driveOfTheTable() >= 22, {4, 5}); }
int TAward::check_outstandingCombo(TEkran* screen) {
  return check(screen, 7, driveOfTheTable() >= 30, {4, 5, 6});
}
// The perfect checks pass no lower awards, so each one announces itself.
int TAward::check_perfect1(TEkran* screen) { return check(screen, 8, currentProfile().countPerfects() >= 1); }
int TAward::check_perfect2(TEkran* screen) { return check(screen, 9, currentProfile().countPerfects() >= 10); }
int TAward::check_perfect3(TEkran* screen) { return check(screen, 10, currentProfile().countPerfects() >= 30); }
// Card counts come from the profile's count(); reaching 52 quietly hands out awards 11 and 12
// first.
int TAward::check_magicCards1(TEkran* screen) { return check(screen, 11, currentProfile().count() >= 5); }
int TAward::check_magicCards2(TEkran* screen) { return check(screen, 12, currentProfile().count() >= 26, {11}); }
int TAward::check_magicCards3(TEkran* screen) {
  return check(screen, 13, currentProfile().count() >= 52, {11, 12});
}

// Example: with driveN 22 and nothing held, the outstanding check fails, the Mega check gives 4
// and 5 quietly and announces 6, then the super and easy checks return at once because those
// awards are now held.
void TAward::checkCombos(TEkran* screen) {
  check_outstandingCombo(screen);
  check_MegaCombo(screen);
  check_superCombo(screen);
  check_easyCombo(screen);
}

void TAward::checkMagicCards(TEkran* screen) {
  check_magicCards3(screen);
  check_magicCards2(screen);
  check_magicCards1(screen);
}

// Runs lowest first, unlike the other groups: a profile at 30 perfects holding none of these sees
// three pop-ups in a row, for awards 8, 9 and 10.
void TAward::checkPerfects(TEkran* screen) {
  check_perfect1(screen);
  check_perfect2(screen);
  check_perfect3(screen);
}

// Each compares the profile's stageID with a different stage: 1, 7 and the number of stages.
void TAward::checkStageMasters(TEkran* screen) {
  check_apprentice(screen);
  check_journeyman(screen);
  check_master(screen);
}

// The pop-up ---------------------------------------------------------------------------------

TGiveAward& giveAward() {
  static TGiveAward* const instance = new TGiveAward;  // lives as long as the process
  return *instance;
}

void TGiveAward::setup() {
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  font1 = getFont(serif, 28);
  font2 = getFont(serif, 40);
  font3 = getFont(serif, 24);
  board = loadCentredImage("gfx/gui/screen-awards/announcement.png");
  txtInfo = getText(loadTextFile(root() + "txt/#LANG#/awards.txt"), 27);
}

// Starts fully transparent with a fade-in target of 1, and sets the deadline kShowMs after the
// current clock reading.
void TGiveAward::prepare(const AwardPtr& shown, TEkran* screen) {
  ekran = screen;
  award = shown;
  alpha = 0;
  dAlpha = 1;
  time = static_cast<int>(millisecs() + kShowMs);
}

// Returns without a pop-up for a null award. Inside the dialog frames, a left click or the passing
// of the deadline sets dAlpha to 0, which starts the fade-out.
void TGiveAward::mainLoop(const AwardPtr& shown, TEkran* screen) {
  if (!shown) return;
  prepare(shown, screen);
  runDialogFrames([this] {
    const TMouse* mouse = gMouse();
    if ((mouse && mouse->leftPressed) || millisSince(static_cast<unsigned>(time)) > 0) dAlpha = 0;
  });
  // Stored only here, after the pop-up, so an announced award is held even when the pop-up is
  // clicked away; the held check stops a second entry.
  if (!TAward::haveAward(shown->id)) currentProfile().awards.push_back(shown->id);
  // The screen behind goes on without one long frame step.
  if (ekran) ekran->_prepareDelta();
}

void TGiveAward::update() {
  standardFrameUpdate();
  updateEmitters();
  updateParticles();
  updateCaptions();
  _updateGui();
  _updateAlpha();
}

void TGiveAward::_drawBack() { drawBehindDarkened(0.5f); }

// Draws nothing without an award. Each line is centred on kBoardX; ink is black on the board and
// white without it.
void TGiveAward::_drawAward() {
  if (!award) return;
  drawStandards();
  setAlpha(alpha);
  if (board) drawImage(board, kBoardX, kBoardY);
  // The heading over the divider, the award's name in the awards board's red, then what
  // it was for; without the board (a damaged installation) the lines stand on the dark.
  struct Line {
    const std::string* text;
    TImageFont* font;
    float y;
    int r, g, b;
  };
  const int ink = board ? 0 : 255;
  const Line lines[] = {{&txtInfo, font1, kBoardY - 48, ink, ink, ink},
                        {&award->title, font2, kBoardY + 8, board ? 150 : 255, board ? 5 : 220, board ? 5 : 140},
                        {&award->descr, font3, kBoardY + 62, ink, ink, ink}};
  for (const Line& line : lines) {
    setImageFont(line.font);
    setColor(line.r, line.g, line.b);
    setAlpha(alpha);
    drawText(*line.text, static_cast<float>(kBoardX - textWidth(*line.text) / 2), line.y);
  }
  setImageFont(nullptr);
  drawStandards();
}

void TGiveAward::draw() {
  _drawBack();
  _drawAward();
}
