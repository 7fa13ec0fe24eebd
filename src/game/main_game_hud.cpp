// The card table's head-up display: its pictures, fonts and texts, the fixed layout on
// the 1024 x 768 screen, the panels, bulbs and lights of the multiplier, the drive bulb
// and counter, the score, the stage name, the deck counter, the screen shake and the
// display-only animations that follow the rules' values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/delta_time.h"
#include "core/frame_times.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "effects/rot_part.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "progress/profile.h"
#include "game/sword.h"
#include "gui/digit_font.h"
#include "gui/gui.h"
#include "gui/text.h"

namespace {

// Screen centres of the four multiplier bulbs. _setupDims copies them into bulbX and bulbY, where
// _drawRunes and getComboDim read them.
constexpr float kBulbX[4] = {725, 781, 907, 964};
constexpr float kBulbY[4] = {59, 76, 76, 59};
// Centres of the twenty small lights around the multiplier. _updateBulbA lights light i while i <
// (multiplier − 1) × 10.
constexpr float kLightX[20] = {703, 716, 732, 745, 751, 752, 753, 759, 772, 786,
                               903, 916, 929, 936, 936, 937, 944, 957, 973, 985};
constexpr float kLightY[20] = {42, 34, 33, 41, 53, 68, 83, 96, 104, 104,
                               103, 103, 96, 83, 68, 53, 41, 33, 34, 42};
// Multiplier a bulb needs above 1 to be full.
constexpr float kBulbThreshold[4] = {0.5f, 1, 1.5f, 2};
// Centre of the drive bulb. Its alpha follows the running drive, reaching full at six cards.
constexpr float kGreenBulbX = 844, kGreenBulbY = 82;
// The drive counter is centred on this x, and its digits' bottom edge sits on this y.
constexpr float kDriveCounterX = 854, kDriveCounterBottom = 98;
// The cash panel and the score both add getAdXForCashPanel, so they shake sideways together.
constexpr float kCashX = 512, kCashY = 67;
constexpr float kScoreX = 522, kScoreY = 60;
constexpr float kStagePanelX = 15;
constexpr float kStageTextX = 190, kStageTextY = 26;
// The counter window in the deck holder picture, from the holder's place: in the panel
// between the fan and the pile, which no card covers.
constexpr float kCounterInHolderX = 293.5f, kCounterInHolderY = 82;
// Where zatrzas throws its white particles.
constexpr float kShakeX = 512, kShakeY = 74;
// How far trzas moves per frame step. At a step of 1 it goes 0, 0.3, 0.6, 0.9 and is then clamped
// to 1.
constexpr float kShakeStep = 0.3f;
// Pixels the cash panel and score move at most to each side during a shake.
constexpr float kShakeWidth = 5;
// Number of rise-and-fall passes of trzas that one zatrzas starts.
constexpr int kShakeHalfSwings = 2;
// The combo marker stands this far right of the fan's top once the deck is empty.
constexpr float kMarkerEmptyShift = 60;

// Left-aligned width the end-hand text is measured in.
constexpr float kEndTextWidth = 60;

// Every picture, font and text path below is built on this content root.
std::string root() { return globals().contentRoot; }

// Puts the handle at the picture's middle only when it loaded. A failed load returns the null
// image, which every draw below checks.
ImagePtr loadCentred(const std::string& path) {
  ImagePtr image = loadImage(root() + path);
  if (image) midHandleImage(image);
  return image;
}

// Same as loadCentred, but with an explicit handle, so the picture is drawn with that pixel at the
// given position.
ImagePtr loadWithHandle(const std::string& path, float hx, float hy) {
  ImagePtr image = loadImage(root() + path);
  if (image) setImageHandle(image, hx, hy);
  return image;
}

// The mode is upper-cased before comparing, so "quest" in any case counts as quest mode.
bool quest() { return str::upper(currentProfile().tryb) == "QUEST"; }


}  // namespace

// Set-up ------------------------------------------------------------------------------------

void TMainGame::setup() {
  _setupDims();
  _setupFontsAndText();
  _setupGFX();
}

// Copies the constant layout into members: bulbX and bulbY for the bulbs, bx and by for the
// lights.
void TMainGame::_setupDims() {
  std::copy(std::begin(kBulbX), std::end(kBulbX), bulbX);
  std::copy(std::begin(kBulbY), std::end(kBulbY), bulbY);
  std::copy(std::begin(kLightX), std::end(kLightX), bx);
  std::copy(std::begin(kLightY), std::end(kLightY), by);
}

void TMainGame::_setupFontsAndText() {
  const TTxtFile texts = loadTextFile(root() + "txt/#LANG#/mainGame.txt");
  const std::string fontPath = root() + "gfx/fonts/serif.ttf";
  nameFont = getFont(fontPath, 20);
  licznikFont = getFont(fontPath, 18);
  multiFont = getFont(fontPath, 16);
  endFont = getFont(fontPath, 12);
  txtUndo = str::trim(getText(texts, 8));
  const std::string endText = str::trim(getText(texts, 4));
  setImageFont(endFont);
  // The end font must be set while measuring. The height is rows × (line height + 1); for example,
  // 3 rows of a 12-pixel font give 39.
  endH = static_cast<float>(textBoxRows(endText, kEndTextWidth).size()) * static_cast<float>(textHeight() + 1);
  setImageFont(nullptr);
}

void TMainGame::_setupGFX() {
  const std::string dir = "gfx/gui/mainGame/";
  guiMenu = loadWithHandle(dir + "stage-name.png", 0, 0);
  guiCash = loadCentred(dir + "gui-cash.png");
  guiDrive = loadWithHandle(dir + "gui-drive.png", 0, 0);
  bulbSmall2 = loadCentred(dir + "bulb-small-2.png");
  endHand = loadCentred(dir + "end-hand.png");
  endCombo = loadCentred(dir + "end-combo.png");
  // Loads bulb-1.png to bulb-4.png into bulb[0] to bulb[3].
  for (int i = 0; i < 4; ++i) bulb[i] = loadCentred(dir + "bulb-" + std::to_string(i + 1) + ".png");
  bulbGreen = loadCentred(dir + "bulb-green.png");
  bulbSmall = loadCentred(dir + "bulb-small.png");
  guiPanelL = loadWithHandle(dir + "panelLewy.png", 12, 6);
  guiPanelP = loadWithHandle(dir + "panelPrawy.png", 153, 5);
  guiDeckHolder[0] = loadWithHandle(dir + "deck-holder.png", 5, 8);
  guiDeckHolder[1] = loadWithHandle(dir + "deck-holder-1.png", 5, 8);
  // The deck and spot geometry follow the holder's size.
  if (const ImagePtr& holder = guiDeckHolder[0] ? guiDeckHolder[0] : guiDeckHolder[1]) {
    // The size comes from the first holder picture that loaded. If neither did, deckHolderW and
    // deckHolderH keep their earlier values.
    deckHolderW = static_cast<float>(imageWidth(holder));
    deckHolderH = static_cast<float>(imageHeight(holder));
  }
  // The holder drawn at first is the second picture, not the one measured.
  deckHolder = guiDeckHolder[1];
  Gui = loadGui(root() + dir + "mainGame.gui");
  // The arrows move over the cards here; the menu and undo have their own keys.
  Gui->keyFocus = 0;
  // Identifies this screen by name.
  id = "MAIN-GAME";
}

// Layout helpers ------------------------------------------------------------------------------

float TMainGame::getAdXForCashPanel() const {
  // Maps trzas from 0 to 1 onto an offset from −5 to +5 along a quarter sine on each side. For
  // example, trzas 0 gives −5, 0.25 gives −5·sin45 ≈ −3.5, 0.5 gives 0 and 1 gives +5.
  if (trzas <= 0.5f) return -kShakeWidth * sinDeg(90 * (1 - trzas / 0.5f));
  return kShakeWidth * sinDeg(90 * (trzas - 0.5f) / 0.5f);
}

TDim TMainGame::getComboDim() const {
  // numerBulb is clamped to 0–3 before indexing, and the coordinates are truncated. For example,
  // bulb 2 gives (907, 76).
  const int i = std::clamp(numerBulb, 0, 3);
  return TDim(static_cast<float>(truncToInt(bulbX[i])), static_cast<float>(truncToInt(bulbY[i])));
}

TLevelPoint TMainGame::deckCounterDim() const {
  // Without a level the counter position is the default point.
  if (!level) return {};
  // The counter follows the holder wherever the level places it, 293.5 right of and 82 below the
  // holder's position.
  return {level->deckHolderX + kCounterInHolderX, level->deckHolderY + kCounterInHolderY};
}

std::string TMainGame::stageText() const {
  const TProfile& profile = currentProfile();
  // Quest mode names the profile's stageID and levelID. For example, stage 5, level 1 gives "5 - 1
  // " followed by the stage title, or nothing after the spaces if the stage isn't found.
  if (quest()) {
    const StagePtr s = levelManager().getStageById(profile.stageID);
    return std::to_string(profile.stageID) + " - " + std::to_string(profile.levelID) + "   " + (s ? s->title : "");
  }
  // Stage first, as the quest writes it: "5 - 1" reads as stage 5 everywhere.
  const StagePtr s = levelManager().getStageById(profile.freeStageNumber);
  // Outside quest mode the free stage and level numbers are used in the same format.
  return std::to_string(profile.freeStageNumber) + " - " + std::to_string(profile.freeLevelNumber) + "   " +
         (s ? s->title : "");
}

// The shake ------------------------------------------------------------------------------------

void TMainGame::zatrzas() {
  // Starts the shake at the left edge heading right, with two passes to run.
  trzas = 0;
  dTrzas = 1;
  eCount = kShakeHalfSwings;
  slamParticles(TRGB(255, 255, 255), kShakeX, kShakeY, 2, 0);
}

// trzas climbs to dTrzas, then the target drops to 0. Each return to 0 uses up one pass, so two
// passes swing the panel −5 → +5 → −5 twice and then stop. The exact equality tests hold because
// min and max clamp onto the target.
void TMainGame::_updateZatrzas() {
  if (eCount <= 0) return;
  if (trzas < dTrzas) {
    trzas = std::min(dTrzas, trzas + kShakeStep * frameStep());
    if (trzas == dTrzas) dTrzas = 0;
  } else if (trzas > dTrzas) {
    trzas = std::max(dTrzas, trzas - kShakeStep * frameStep());
    if (trzas == 0) {
      --eCount;
      if (eCount > 0) dTrzas = 1;
    }
  }
}

// Display animations ---------------------------------------------------------------------------

void TMainGame::_updateBulbA() {
  // Without a level the multiplier reads as 1, so every bulb and light goes dark.
  const float m = level ? level->driveMN : 1;
  bool later = false;
  numerBulb = 0;
  // Bulbs fill in order; the first one not yet full takes a fraction and stops the rest. For
  // example, a multiplier of 2.2 gives 1.2 above 1: bulbs 0 and 1 are full, bulb 2 is 1.2/1.5 =
  // 0.8 and bulb 3 is 0.
  for (int i = 0; i < 4; ++i) {
    if (later) {
      dBulbA[i] = 0;
    } else if (m - 1 >= kBulbThreshold[i]) {
      dBulbA[i] = 1;
    } else {
      dBulbA[i] = std::min(1.0f, std::max(0.0f, (m - 1) / kBulbThreshold[i]));
      later = true;  // this bulb is filling; the ones after it stay dark
    }
    // The text bulb is the last one more than half full, which is bulb 2 in the 2.2 example. If
    // none is over half, it stays 0.
    if (dBulbA[i] > 0.5f) numerBulb = i;
    // Shown values drift toward their targets by 0.01 per call, so changes fade in over many
    // frames.
    approach(bulbA[i], dBulbA[i], 0.01f);
  }
  // Only the text bulb gets the number; the others fade it out.
  for (int i = 0; i < 4; ++i) {
    dTba[i] = i == numerBulb ? 1.0f : 0.0f;
    approach(tba[i], dTba[i], 0.01f);
  }
  for (int i = 0; i < 20; ++i) {
    // For example, a multiplier of 2.2 gives 12, which lights lights 0–11.
    dba[i] = static_cast<float>(i) < (m - 1) * 10 ? 1.0f : 0.0f;
    approach(ba[i], dba[i], 0.01f);
  }
}

void TMainGame::_updateGreenBulb() {
  const int drive = level ? level->driveN : 0;
  // The drive is capped at six, so a drive of 3 gives 0.5 and any drive of 6 or more gives 1.
  dGreenB = static_cast<float>(std::min(drive, 6)) / 6.0f;
  // The bulb brightens slowly (0.01) and dims four times faster (0.04).
  approach(greenB, dGreenB, greenB < dGreenB ? 0.01f : 0.04f);
  TRotPart::updateAll(drive);
}

void TMainGame::_updateMouseLook() {
  TMouse* mouse = gMouse();
  if (!mouse) return;
  // A table card counts only once its glow is full, which happens only when it is playable.
  const bool playable = over && over->dOverA == 1;
  // No other cursor is set here.
  if (playable || deckCardOver || swordPlay().overSword) mouse->setCursor("over");
}

// Drawing -------------------------------------------------------------------------------------

void TMainGame::_drawText(const std::string& text, float x, float y, const TRGB* colour, float a) const {
  // Draws a black drop shadow 2 pixels down-right at 30 %, then a black outline at the four
  // diagonals, then the face in the given colour or white. Every alpha is scaled by the screen's
  // alpha and a.
  setColor(0, 0, 0);
  setAlpha(alpha * 0.3f * a);
  drawText(text, x + 2, y + 2);
  setAlpha(alpha * a);
  drawText(text, x - 1, y - 1);
  drawText(text, x + 1, y - 1);
  drawText(text, x - 1, y + 1);
  drawText(text, x + 1, y + 1);
  if (colour)
    setColor(colour->r, colour->g, colour->b);
  else
    setColor(255, 255, 255);
  drawText(text, x, y);
}

void TMainGame::_drawPanele() {
  drawStandards();
  setAlpha(alpha);
  if (guiMenu) drawImage(guiMenu, kStagePanelX, 0);
  _drawCashPanel();
  // The drive panel is right-aligned to the 1024-pixel screen. For example, a 200-pixel-wide
  // picture goes at x 824.
  if (guiDrive) drawImage(guiDrive, 1024.0f - static_cast<float>(imageWidth(guiDrive)), 0);
}

void TMainGame::_drawCashPanel() {
  if (guiCash) drawImage(guiCash, kCashX + getAdXForCashPanel(), kCashY);
}

void TMainGame::_drawEndDrive() {
  // The combo marker shows only while the drive is longer than MIN_LONG_DRIVE. Its fade comes from
  // endCAlpha, which _updateGUI moves.
  if (!level || level->driveN <= MIN_LONG_DRIVE || !endCombo) return;
  drawStandards();
  setAlpha(endCAlpha);
  TLevelPoint at = level->COUNT_firstDeckCardDim();
  // With the deck empty there is no card to mark, so the marker moves 60 pixels right of the fan's
  // top.
  if (level->deck.empty()) at.x += kMarkerEmptyShift;
  drawImage(endCombo, at.x, at.y);
  // Under the mouse, a second light-blended pass at 30 % brightens the marker.
  if (deckOver) {
    setBlend(BLEND_LIGHT);
    setAlpha(0.3f);
    drawImage(endCombo, at.x, at.y);
  }
  // Restores the standard blend and full alpha for the draws that follow.
  drawStandards();
  setAlpha(1);
}

void TMainGame::_drawInfo() {
  if (!level) return;
  // Drive bulb and the specks circling it.
  drawStandards();
  // The drive bulb uses the greenB set by _updateGreenBulb.
  setAlpha(greenB * alpha);
  if (bulbGreen) drawImage(bulbGreen, kGreenBulbX, kGreenBulbY);
  TRotPart::drawAll(alpha);
  drawStandards();

  // Drive counter: the running drive, or the one that just ended while it fades.
  const int n = level->driveN != 0 ? level->driveN : remDriveN;
  // remDriveN keeps the drive that ended, so the counter can fade with comboA after driveN returns
  // to 0.
  if (n != 0) {
    setAlpha(comboA * alpha);
    // The counter's bottom edge sits on kDriveCounterBottom whatever the digits' height.
    CyfryFont::drawNumbers(n, kDriveCounterX - static_cast<float>(CyfryFont::numbersWidth(n) / 2),
                           kDriveCounterBottom - static_cast<float>(CyfryFont::numbersHeight()));
  }

  // Score.
  setAlpha(alpha);
  setColor(255, 255, 255);
  const int score = truncToInt(level->score);
  // The score is truncated, centred on x 522, and shaken with the cash panel.
  CyfryFont::drawNumbers(score, kScoreX - static_cast<float>(CyfryFont::numbersWidth(score) / 2) + getAdXForCashPanel(),
                         kScoreY);

  // Draws the multiplier bulbs, their number and the twenty lights.
  _drawRunes();

  // Stage and level.
  setImageFont(nameFont);
  setColor(0, 0, 0);
  setAlpha(alpha);
  const std::string name = stageText();
  // The stage text is centred on x 190 in black.
  drawText(name, kStageTextX - static_cast<float>(textWidth(name) / 2), kStageTextY);

  // Deck counter in the holder's window.
  if (haveItem("LICZNIK")) {
    // The deck counter is drawn only when the profile has the counter item.
    setImageFont(licznikFont);
    const std::string count = std::to_string(level->deck.size());
    const float w = static_cast<float>(textWidth(count) / 2), h = static_cast<float>(textHeight() / 2);
    const TLevelPoint at = deckCounterDim();
    setColor(0, 0, 0);
    setAlpha(0.5f * alpha);
    // Draws a half-alpha black shadow one pixel down-right, then the yellow count centred on the
    // holder's window.
    drawText(count, at.x - w + 1, at.y - h + 1);
    setColor(255, 255, 0);
    setAlpha(alpha);
    drawText(count, at.x - w, at.y - h);
  }
  // Resets font, blend and alpha so later drawing starts clean.
  setImageFont(nullptr);
  drawStandards();
  setAlpha(1);
}

void TMainGame::_drawRunes() {
  drawStandards();
  setImageFont(multiFont);
  // The multiplier is shown to one decimal, and as 1 when there is no level.
  const std::string text = formatOneDecimal(level ? level->driveMN : 1);
  const float w = static_cast<float>(textWidth(text) / 2), h = static_cast<float>(textHeight() / 2);
  for (int i = 0; i < 4; ++i) {
    setBlend(BLEND_ALPHA);
    setColor(255, 255, 255);
    setAlpha(bulbA[i] * alpha);
    if (bulb[i]) drawImage(bulb[i], bulbX[i], bulbY[i]);
    // tba is exactly 0 only once its approach has settled, so a fading number still draws.
    if (tba[i] == 0) continue;  // the text stands on one bulb; the others show none
    setAlpha(tba[i] * alpha);
    setColor(0, 0, 0);
    // The black copy sits two pixels right of and one below the yellow face.
    drawText(text, bulbX[i] - w - 1, bulbY[i] - h + 1);
    setColor(233, 255, 2);
    drawText(text, bulbX[i] - w - 3, bulbY[i] - h);
  }
  drawStandards();
  // Each light is drawn unlit at full alpha, then its lit picture is laid over it at the alpha in
  // ba[i].
  for (int i = 0; i < 20; ++i) {
    setAlpha(alpha);
    if (bulbSmall) drawImage(bulbSmall, bx[i], by[i]);
    setAlpha(ba[i] * alpha);
    if (bulbSmall2) drawImage(bulbSmall2, bx[i], by[i]);
  }
  setImageFont(nullptr);
}

void TMainGame::_drawDEBUG() {
  // This overlay appears only with cheats on, D held and a level loaded.
  if (!globals().cheats || !keyDown('D') || !level) return;
  drawStandards();
  setAlpha(1);
  std::string deck = "DECK : ";
  for (const CardDataPtr& kind : level->deck)
    if (kind) deck += kind->nazwa + "-";
  // Lists the deck's card names in order, each followed by "-".
  drawText(deck, 10, 100);
  setColor(255, 0, 0);
  // Marks each column card's position with a red 10 × 10 square.
  for (const CardPtr& column : level->columns) drawRect(column->x, column->y, 10, 10);
  drawStandards();
}

// Developer overlay -----------------------------------------------------------------------------

void TMainGame::_drawFrameTimes() {
  constexpr float kLeft = 20, kTop = 120, kWidth = 260, kHeight = 150;
  // The bars grow up from y 262.
  constexpr float kGraphBottom = kTop + kHeight - 8;
  constexpr float kPixelsPerMs = 2;  // 33 ms fill the graph
  const TFrameTimes& times = frameTimes();
  drawStandards();
  setColor(0, 0, 0);
  setAlpha(0.7f);
  drawRect(kLeft, kTop, kWidth, kHeight);
  // Newest frame at the right; update, draw and present stacked.
  for (std::size_t i = 0; i < times.count(); ++i) {
    const TFrameTimes::Frame& f = times.recent(i);
    // The newest frame's bar is at x 270, and each older frame is 2 pixels further left.
    const float x = kLeft + kWidth - 10 - static_cast<float>(i) * 2;
    float y = kGraphBottom;
    const auto bar = [&](float ms, int r, int g, int b) {
      // y is shared by reference, so update, draw and present stack. Each bar is cut so the stack
      // never rises above y 180, keeping clear of the three text rows.
      const float h = std::min(ms * kPixelsPerMs, y - (kTop + 60));
      setColor(r, g, b);
      drawRect(x, y - h, 2, h);
      y -= h;
    };
    setAlpha(0.9f);
    bar(f.update, 110, 220, 120);
    bar(f.draw, 240, 210, 90);
    bar(f.present, 110, 160, 240);
  }
  setColor(255, 255, 255);
  setAlpha(0.5f);
  // A 60 Hz frame of 16.7 ms sits 33.4 pixels above the graph's bottom.
  drawRect(kLeft + 4, kGraphBottom - 16.7f * kPixelsPerMs, kWidth - 8, 1);  // one 60 Hz frame
  setAlpha(1);
  setImageFont(getFont(root() + "gfx/fonts/serif.ttf", 14));
  const TFrameTimes::Frame avg = times.average(), top = times.highest();
  const auto line = [](const char* name, float a, float m) {
    char text[64];
    // Fixed-width columns keep the three rows aligned, and snprintf cuts any longer line to fit 64
    // bytes.
    std::snprintf(text, sizeof text, "%-8s %6.2f avg %6.2f max ms", name, static_cast<double>(a),
                  static_cast<double>(m));
    return std::string(text);
  };
  const struct {
    std::string text;
    int r, g, b;
  } rows[] = {{line("update", avg.update, top.update), 110, 220, 120},
              {line("draw", avg.draw, top.draw), 240, 210, 90},
              {line("present", avg.present, top.present), 110, 160, 240}};
  // The rows start at y 126 and are spaced 17 pixels apart.
  float y = kTop + 6;
  for (const auto& row : rows) {
    setColor(row.r, row.g, row.b);
    drawText(row.text, kLeft + 8, y);
    y += 17;
  }
  setImageFont(nullptr);
  drawStandards();
}
