// The board of a player's figures.
#include "progress/stats_screen.h"

#include <algorithm>

#include "core/globals.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "game/level_manager.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "progress/profile.h"

namespace {

constexpr const char* kDir = "gfx/gui/screen-stats/";

// The board's places in screen points; the picture (tools/gfxgen) draws its insets there.
constexpr float kTitleY = 145, kTitleWidth = 600;
constexpr float kHeaderY = 236;  // the middle of the column headings
constexpr float kFiguresLabelX = 108, kFiguresLabelWidth = 184;
constexpr float kQuestX = 348, kFreeX = 450, kValueWidth = 96;  // value columns, centred
constexpr float kFiguresTop = 272, kFiguresStep = 29;
constexpr float kNoteY = 562, kNoteX = 298, kNoteWidth = 384;
constexpr float kStageX = 536, kStageWidth = 184;
constexpr float kBestRight = 816, kBestWidth = 84;
constexpr float kTickX = 877, kTickWidth = 96;
constexpr float kStagesTop = 272, kStagesStep = 27.5f;
constexpr int kMostStageRows = 12;

// The lines of statistics.txt.
enum Line {
  kTitle = 1,
  kQuest,
  kFree,
  kPlayed,
  kWon,
  kShare,
  kPerfect,
  kBestLevel,
  kLongestCombo,
  kMagicCards,
  kHints,
  kTime,
  kBestStage,
  kNote,
  kStage,
  kBest,
  kObjectives,
  kShareFormat,
  kTimeFormat,
  kNone,
  kButton,     // the title's and the players' panel's button, read by their GUI files
  kTimeHours,  // from a hundred hours on the minutes are left out
  kLastLine = kTimeHours
};

constexpr int kInk[3] = {58, 36, 18};
constexpr int kHeading[3] = {96, 56, 22};
constexpr int kFigure[3] = {120, 24, 12};

std::string root() { return globals().contentRoot; }

void colour(const int (&rgb)[3]) { setColor(rgb[0], rgb[1], rgb[2]); }

}  // namespace

// A single instance is created on first call and shared by every caller.
TStatsScreen& statsScreen() {
  static TStatsScreen* const instance = new TStatsScreen;  // lives as long as the process
  return *instance;
}

TStatsScreen::TStatsScreen() { id = "STATISTICS"; }

std::string TStatsScreen::text(int line) const {
  // Lines outside 1..kLastLine give an empty string instead of indexing texts_, and before setup
  // has run every line is empty.
  return line >= 1 && line <= kLastLine ? texts_[line] : std::string();
}

void TStatsScreen::setup() {
  img = loadCentredImage(std::string(kDir) + "panel.png");
  tickOn = loadCentredImage("gfx/gui/screen-endLevel/on.png");
  tickOff = loadCentredImage("gfx/gui/screen-endLevel/off.png");
  Gui = loadGui(root() + kDir + "statistics.gui");
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  fontTitle = getFont(serif, 28);
  fonts[0] = getFont(serif, 20);
  fonts[1] = getFont(serif, 17);
  fonts[2] = getFont(serif, 14);
  fontNote = getFont(serif, 15);
  const TTxtFile file = loadTextFile(root() + "txt/#LANG#/statistics.txt");
  // Lines are trimmed because fitText measures the whole string, so stray spaces in a translation
  // would shift centred and right-aligned text.
  for (int n = 1; n <= kLastLine; ++n) texts_[n] = str::trim(getText(file, n));
}

std::string TStatsScreen::wonShare(int percent) const {
  // Only #VALUE# is replaced: with the format "#VALUE# %" and 60, the result is "60 %".
  return str::replaceAll(text(kShareFormat), "#VALUE#", std::to_string(percent));
}

std::string TStatsScreen::timePlayed(int seconds) const {
  // Negative totals count as zero.
  seconds = std::max(seconds, 0);
  // For example, 11100 seconds gives 3 hours and 185 % 60 = 5 minutes, so the result is "3 h 05
  // min". 360000 seconds is 100 hours, so the hours-only format is used instead.
  const int hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (hours >= 100) return str::replaceAll(text(kTimeHours), "#H#", std::to_string(hours));
  // Minutes are padded to two digits, so 5 shows as "05".
  const std::string mm = (minutes < 10 ? "0" : "") + std::to_string(minutes);
  return str::replaceAll(str::replaceAll(text(kTimeFormat), "#H#", std::to_string(hours)), "#M#", mm);
}

void TStatsScreen::mainloop(TEkran* screen, const TProfile& player) {
  ekran = screen;
  profile = &player;
  _prepareDialog();
  // Setting dAlpha to 0 starts the fade-out. From then on the callback returns early, so later
  // clicks and keys do nothing.
  runDialogFrames([this] {
    if (dAlpha == 0) return;
    if ((Gui && Gui->clickedItem("go")) || keyHit(key::ESCAPE)) dAlpha = 0;
  });
  // Pending keys are dropped so the Escape that closed the board is not seen again.
  flushKeys();
  // Once this is cleared, title and both row builders return empty results.
  profile = nullptr;
}

void TStatsScreen::update() {
  standardFrameUpdate();
  // The screen beneath keeps updating while the board covers it.
  if (ekran) ekran->updateBehind();
  _updateAlpha();
  if (Gui) {
    // The GUI takes the board's alpha, so the button fades in and out with it.
    Gui->setGuiAlpha(alpha);
    Gui->update();
  }
}

// Drawing -----------------------------------------------------------------------------------

void TStatsScreen::fitText(const std::string& line, float x, float y, float width, Align align) const {
  // Fonts are tried from largest to smallest, stopping at the first in which the text fits. If
  // none fits, the loop ends with the smallest font selected.
  std::string shown = line;
  TImageFont* font = fonts[0];
  for (TImageFont* f : fonts) {
    font = f;
    setImageFont(f);
    if (static_cast<float>(textWidth(shown)) <= width) break;
  }
  if (static_cast<float>(textWidth(shown)) > width) {
    // Even the smallest is too wide: cut at a whole character, with "..." after it.
    std::u32string chars = str::toU32(line);
    while (!chars.empty() && static_cast<float>(textWidth(str::fromU32(chars) + "...")) > width) chars.pop_back();
    // Characters are removed as UTF-32, so a multibyte character is never split. The trim drops a
    // space left at the cut, and if nothing fits at all the result is only "...".
    shown = str::trim(str::fromU32(chars)) + "...";
  }
  setImageFont(font);
  const float w = static_cast<float>(textWidth(shown));
  // For example, with w = 80 and a centred column at x = 348, the left edge is 308.
  const float left = align == Align::Left ? x : align == Align::Right ? x - w : x - w / 2;
  // y is the text's vertical middle, so the top is y minus half the font height.
  drawText(shown, left, y - static_cast<float>(textHeight()) / 2);
}

std::string TStatsScreen::title() const {
  // With no profile the title is empty.
  return profile ? str::replaceAll(text(kTitle), "#NAME#", profile->name) : "";
}

std::vector<TStatsScreen::Row> TStatsScreen::figureRows() const {
  if (!profile) return {};
  const TPlayStats& quest = profile->questStats;
  const TPlayStats& free = profile->freeStats;
  const auto n = [](int value) { return std::to_string(value); };
  // This order sets the drawing order from the top; it differs from the enum's order, since the
  // best stage row comes after the best level row.
  return {
      {text(kPlayed), n(quest.levelsPlayed), n(free.levelsPlayed)},
      {text(kWon), n(quest.levelsWon), n(free.levelsWon)},
      {text(kShare), wonShare(quest.wonPercent()), wonShare(free.wonPercent())},
      {text(kPerfect), n(quest.perfectLevels), n(free.perfectLevels)},
      {text(kBestLevel), n(quest.bestLevelTotal), n(free.bestLevelTotal)},
      {text(kBestStage), n(profile->bestStageScore()), text(kNone)},  // free play has no stages
      {text(kLongestCombo), n(quest.longestDrive), n(free.longestDrive)},
      {text(kMagicCards), n(quest.magicCardsFound), n(free.magicCardsFound)},
      {text(kHints), n(quest.hintsUsed), n(free.hintsUsed)},
      {text(kTime), timePlayed(quest.secondsPlayed), timePlayed(free.secondsPlayed)},
  };
}

std::vector<TStatsScreen::Row> TStatsScreen::stageRows() const {
  std::vector<Row> rows;
  if (!profile) return rows;
  for (const StagePtr& stage : levelManager().stages) {
    // Null stages are skipped. Once twelve rows exist, every later stage is passed over rather
    // than ending the loop.
    if (!stage || static_cast<int>(rows.size()) >= kMostStageRows) continue;
    const TStageBest best = profile->stageBest(stage->id);
    // A stage counts as played if it has a score, a mastered mark or any saved stage data, so a
    // stage tried for a score of 0 still shows numbers.
    const bool played = best.bestScore > 0 || best.mastered != 0 || profile->getStageData(stage->id);
    // A row reads, for example, "3. " plus the stage title, its best score, and its mastered
    // count.
    rows.push_back({std::to_string(stage->id) + ". " + stage->title, played ? std::to_string(best.bestScore) : text(kNone),
                    played ? std::to_string(best.mastered) : text(kNone)});
  }
  return rows;
}

void TStatsScreen::drawFigures() {
  setAlpha(alpha);
  colour(kHeading);
  fitText(text(kQuest), kQuestX, kHeaderY, kValueWidth, Align::Centre);
  fitText(text(kFree), kFreeX, kHeaderY, kValueWidth, Align::Centre);
  float y = kFiguresTop;
  for (const Row& row : figureRows()) {
    colour(kInk);
    fitText(row.label, kFiguresLabelX, y, kFiguresLabelWidth, Align::Left);
    colour(kFigure);
    fitText(row.quest, kQuestX, y, kValueWidth, Align::Centre);
    fitText(row.free, kFreeX, y, kValueWidth, Align::Centre);
    // Ten rows 29 points apart put the last row at 272 + 9 × 29 = 533, above the note at 562.
    y += kFiguresStep;
  }
  setImageFont(fontNote);
  colour(kInk);
  // The note is drawn at 80% of the board's alpha, and the full alpha is restored afterwards.
  setAlpha(0.8f * alpha);
  // The box's left edge is 298 − 384 / 2 = 106.
  drawTextBox(text(kNote), static_cast<int>(kNoteX - kNoteWidth / 2), static_cast<int>(kNoteY),
              kNoteWidth, "CENTER");
  setAlpha(alpha);
}

void TStatsScreen::drawStages() {
  colour(kHeading);
  setAlpha(alpha);
  fitText(text(kStage), kStageX, kHeaderY, kStageWidth, Align::Left);
  fitText(text(kBest), kBestRight, kHeaderY, kBestWidth, Align::Right);
  fitText(text(kObjectives), kTickX, kHeaderY, kTickWidth, Align::Centre);
  float y = kStagesTop;
  for (const Row& row : stageRows()) {
    colour(kInk);
    fitText(row.label, kStageX, y, kStageWidth, Align::Left);
    colour(kFigure);
    fitText(row.quest, kBestRight, y, kBestWidth, Align::Right);
    // A mastered value of 0 or 1 is shown as a picture. Any other value, including the kNone text
    // of an unplayed stage, is shown as text.
    if (row.free == "0" || row.free == "1") {
      // White keeps the tick picture from being tinted by kFigure. The scale is reset so later
      // text is drawn at full size.
      setColor(255, 255, 255);
      setScale(0.8f, 0.8f);
      if (const ImagePtr& tick = row.free == "1" ? tickOn : tickOff) drawImage(tick, kTickX, y);
      setScale(1, 1);
    } else {
      fitText(row.free, kTickX, y, kTickWidth, Align::Centre);
    }
    y += kStagesStep;
  }
}

void TStatsScreen::draw() {
  // The screens beneath are drawn darkened by half.
  drawBehindDarkened(0.5f);
  setAlpha(alpha);
  // The board picture is loaded centred, so it is drawn around this point.
  if (img) drawImage(img, 512, 384);
  if (profile) {
    const std::string title = this->title();
    setImageFont(fontTitle);
    const float w = static_cast<float>(textWidth(title));
    // A title that fits in the title font gets a black shadow one point right and down at 30%
    // alpha. A wider title goes through fitText in the smaller fonts, which takes y as the text's
    // middle rather than its top, hence the offset.
    if (w <= kTitleWidth) {
      setColor(0, 0, 0);
      setAlpha(0.3f * alpha);
      drawText(title, 513 - w / 2, kTitleY + 1);
      setAlpha(alpha);
      drawText(title, 512 - w / 2, kTitleY);
    } else {
      colour(kInk);
      fitText(title, 512, kTitleY + 17, kTitleWidth, Align::Centre);
    }
    drawFigures();
    drawStages();
  }
  // The font is reset before drawStandards draws.
  setImageFont(nullptr);
  drawStandards();
  setAlpha(alpha);
  // The GUI is drawn last, over the board.
  _drawGui();
}
