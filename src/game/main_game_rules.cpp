// The rules of play: the sequence rule, choosing and playing table cards, the deck, the
// drive and its combo, points and coins, the multiplier, hints and undo.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "effects/captions.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "game/events.h"
#include "game/drive_trail.h"
#include "game/flight.h"
#include "game/hint.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"
#include "progress/tutorial.h"
#include "sound/global_snd.h"

namespace {

constexpr int kAce = 14, kTwo = 2;
constexpr int kDeckClickGap = 500;  // ms between two accepted deck clicks
constexpr int kEndHandArmMs = 1000;  // the seal ignores clicks this long after it comes up
constexpr int kCardPoints = 3, kMagicCardPoints = 6;
constexpr int kCoinAmount = 10;
constexpr float kCoinX = 843, kCoinY = 81;
constexpr float kMultiplierJump = 3;  // above this the multiplier goes straight to its maximum
constexpr float kCentreX = 512, kCentreY = 384;
// The undo tab: its button's centre at rest, how far it slides out at most, and the room it
// leaves before the deck holder's picture (drawn 5 pixels left of deckHolderX).
constexpr float kUndoRestX = 77, kUndoSlide = 105, kUndoHolderGap = 10;

int now() { return static_cast<int>(millisecs()); }

// Milliseconds between two 32-bit clock readings, whichever is later.
int gap(int a, int b) {
  return std::abs(static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)));
}

// Whether clock reading a comes after b (safe across the 32-bit wrap).
bool later(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)) > 0;
}

void forgetClicks() {
  if (TMouse* mouse = gMouse()) mouse->clear();
}

bool isSwordKind(const CardDataPtr& kind) {
  return kind && kind->id >= kFirstSwordId && kind->id <= kLastSwordId;
}

}  // namespace

bool tableClicked() {
  const TMouse* mouse = gMouse();
  return mouse && mouse->leftPressed && !tutorial().mouseOverTip();
}

// Neighbours -------------------------------------------------------------------------------

bool TMainGame::haveItem(const std::string& item) const { return currentProfile().haveItem(item); }

void TMainGame::caption(const std::string& name, float x, float y, int ms) const {
  // The multiplier captions spin in and hold until their deadline; the others zoom in.
  if (name == "5x-multiplier" || name == "7x-multiplier")
    createSpecImgCaption(captionImage(name), x, y, ms);
  else
    createImgCaption(captionImage(name), x, y, ms);
}

bool TMainGame::hintLevel() const { return currentProfile().hintLevel(); }

int& TMainGame::undoCount() { return currentProfile().undos; }

bool TMainGame::swordInUse() const { return swordPlay().clickedSword != nullptr; }

bool TMainGame::mayUndo() const {
  // A token still flying to the cash display would pay for a play that undo takes back.
  return state == "NORMAL" && !swordInUse() && resourcesInPlay().empty();
}

// Sequence and the top card ----------------------------------------------------------------

bool TMainGame::checkSequence(int a, int b) {
  if (a == b + 1 || a + 1 == b) return true;
  return (a == kTwo && b == kAce) || (a == kAce && b == kTwo);
}

bool TMainGame::checkSequence(const CardDataPtr& a, const CardDataPtr& b) const {
  return a && b && checkSequence(a->seqN, b->seqN);
}

CardDataPtr TMainGame::getFirstCard() const {
  // A card on its way to the spot already counts as placed.
  if (!spotFlights().empty()) return spotFlightTopKind();
  if (!level || level->spot.empty()) return nullptr;
  return level->spot.back();
}

bool TMainGame::isPlayable(const TCardData& kind) const {
  const CardDataPtr top = getFirstCard();
  return top && checkSequence(kind.seqN, top->seqN);
}

// Choosing and playing a table card --------------------------------------------------------

void TMainGame::_update_cardOver() {
  over = nullptr;
  showedCards.clear();
  goodCards.clear();
  if (!level) return;
  const bool hints = hintLevel();
  // A copy: a card may leave the table during its own update (the hammer).
  const CardList cards = level->cards;
  for (const CardPtr& card : cards) {
    if (card->update())
      over = card;  // later cards lie on top, so the last hit wins
    else
      card->dOverA = 0;
    if (card->side == 1 && card->odkryta) {
      showedCards.push_back(card);
      if (hints && card->cd && isPlayable(*card->cd)) goodCards.push_back(card);
    }
  }
  if (!over) return;
  // A card below the winner may also have been hit; only the winner may glow.
  for (const CardPtr& card : cards)
    if (card != over) card->dOverA = 0;
  over->dOverA = over->cd && isPlayable(*over->cd) ? 1.0f : 0.0f;
  if (globals().cheats && keyHit('E')) over->changeToSword();
  if (tableClicked()) useCard(over);
}

void TMainGame::useCard(const CardPtr& card) {
  if (!card || !level || !level->hasCard(*card) || !card->odkryta || card->flyingCard) return;
  if (isSwordKind(card->cd)) {
    pickSword(*card);
    return;
  }
  if (!card->cd || !isPlayable(*card->cd)) {
    card->negA = 1;
    globalSnd().playMySound("bad");
    return;
  }
  const CardPtr keep = card;
  const TLevelPoint spot = level->COUNT_spotDim();
  recordCardTaken(card, spot.x, spot.y);
  if (card->utrudnienie2) {
    card->generateWaterParticles();
    const bool iceLeft = std::any_of(level->cards.begin(), level->cards.end(), [&](const CardPtr& c) {
      return c != card && c->utrudnienie2;
    });
    if (!iceLeft) {
      caption("ice-cleared", kCentreX, kCentreY, 3000);
      globalSnd().playMySound("rocks-uncover");
    }
  }
  if (card->utrudnienie1) card->generateRockParticles();
  const bool column = std::find(level->columns.begin(), level->columns.end(), card) != level->columns.end();
  level->removeCard(*card);
  level->CHECK_Cover(0);
  flyCardToSpot(card, spot.x, spot.y);
  LongDrive_add();
  card->generateFlyToComboParticles();
  if (level->driveN > MIN_LONG_DRIVE)
    addDriveResource();
  else
    addScore(card->cd->isMagic() ? kMagicCardPoints : kCardPoints);
  globalSnd().playMySound("card-fly-" + std::to_string(rndInt(0, 1)));
  if (column || card->res) addColumnResource(*card);
  cardHintPulse() = {0, 1};
}

void TMainGame::pickSword(TCard& card, bool fromDeck) {
  if (!level) return;
  const CardPtr keep = card.shared_from_this();
  const bool column = std::find(level->columns.begin(), level->columns.end(), keep) != level->columns.end();
  level->removeCard(card);
  level->CHECK_Cover(0);
  const int seq = card.cd ? card.cd->seqN : 0;
  if (currentProfile().haveSwordBySeq(seq)) {
    // A drawn one swells at the deck first, so the player sees what came.
    if (fromDeck)
      flyPickOwnedSword(keep);
    else
      card.flyOut();
    return;
  }
  pickUpSword(*this, card, fromDeck);
  if (column || card.res) addColumnResource(card);
}

// Points, tokens and the drive -------------------------------------------------------------

void TMainGame::addScore(float points) {
  if (level) level->score += points;
}

void TMainGame::addColumnResource(TCard& card) {
  collectColumnToken(card);
  forgetClicks();
}

void TMainGame::addDriveResource() {
  flyCoin(kCoinX, kCoinY, kCoinAmount);
}

void TMainGame::LongDrive_add() {
  if (!level) return;
  const int old = level->driveN;
  level->driveN = old + 1;
  if (old == MIN_LONG_DRIVE) caption("combo", kCentreX, 200, 3000);
  if (level->driveN > MIN_LONG_DRIVE) {
    if (dEndCAlpha == 0) globalSnd().playMySound("combo-start");
    dEndCAlpha = 1;
  } else {
    dEndCAlpha = 0;
  }
  TProfile& profile = currentProfile();
  if (level->driveN > profile.longestDrive) {
    profile.longestDrive = level->driveN;
    // Only a combo is worth announcing as a record.
    if (level->driveN > MIN_LONG_DRIVE) level->newRecord = 1;
  }
  // The level keeps its own longest drive too: its record and the stage's drive
  // objective are judged by it.
  level->longestDrive = std::max(level->longestDrive, level->driveN);
}

void TMainGame::LongDrive_end() {
  if (!level) return;
  const int drive = level->driveN;
  if (drive > MIN_LONG_DRIVE) {
    globalSnd().playMySound("end-combo");
    // The multiplier rises when the trail's last emitter ends.
    driveTrail(*this, drive);
  }
  remDriveN = drive;
  TAward::checkCombos(this);
  forgetClicks();
  level->driveN = 0;
}

float TMainGame::getMaxDriveMultiplier() const { return currentProfile().getMaxDriveMultiplier(); }

void TMainGame::raiseMultiplier(int driveLength) {
  if (!level || driveLength <= MIN_LONG_DRIVE) return;
  const float maxMN = getMaxDriveMultiplier();
  const bool wasMax = level->driveMN >= maxMN;
  level->driveMN += static_cast<float>(driveLength - MIN_LONG_DRIVE) / 10.0f;
  if (level->driveMN > kMultiplierJump) level->driveMN = maxMN;
  // The profile keeps its best multiplier; a level starting from 1 again must not lower it.
  if (level->driveMN > currentProfile().multiplier) currentProfile().multiplier = level->driveMN;
  if (!wasMax && level->driveMN >= maxMN) {
    waitForCaption1();
    caption(maxMN == 7 ? "7x-multiplier" : "5x-multiplier", kCentreX, kCentreY, 4000);
  }
}

// The deck -----------------------------------------------------------------------------------

void TMainGame::_update_deckCardOver() {
  if (!deckCardOver) {
    deckCardOver = 1;
    deckWaitTime = now() + CONST_WAIT_TIME;
  }
  dDeckAlpha = later(now(), deckWaitTime) ? 1.0f : 0.0f;
}

void TMainGame::_update_deckOver() {
  if (!level) return;
  const TMouse* mouse = gMouse();
  const float ax = static_cast<float>(static_cast<int>(level->deckHolderX + 50));
  const float ay = static_cast<float>(static_cast<int>(level->deckHolderY + 25));
  deckOver = mouse && mouse->inRect(ax, ay, deckHolderW - 240, deckHolderH - 45);
  if (deckOver && haveItem("SHOW-CARD")) {
    _update_deckCardOver();
  } else if (!deckOver) {
    deckCardOver = 0;
    dDeckAlpha = 0;
  }
  if (deckOver && tableClicked()) drawFromDeck();
  approach(deckAlpha, dDeckAlpha, 0.02f);
  dDeckOverA = 0;
  if (deckOver) {
    const bool anyPlayable = std::any_of(showedCards.begin(), showedCards.end(), [&](const CardPtr& c) {
      return c->cd && isPlayable(*c->cd);
    });
    if (!(haveItem("HINT") && anyPlayable)) dDeckOverA = 1;
  }
  approach(deckOverA, dDeckOverA, 0.1f);
}

void TMainGame::drawFromDeck() {
  if (!level || gap(clickTime, now()) <= kDeckClickGap) return;
  clickTime = now();
  const TProfile& profile = currentProfile();
  const bool stage1Level2 = profile.stageID == 1 && profile.levelID == 2;
  if (stage1Level2 && !goodCards.empty()) {
    kartaPominieta = 1;
  } else if (level->deck.empty() && level->driveN > MIN_LONG_DRIVE) {
    LongDrive_end();
  } else if (dEndCAlpha != 0) {
    dEndCAlpha = 0;  // the card comes once the combo marker has faded (_updateGUI)
  } else {
    addDeckCard();
  }
}

void TMainGame::addDeckCard() {
  cardHintPulse() = {0, 0};
  if (!level) return;
  if (level->deck.empty() && !endHandArmed()) return;
  _prepareDeckCard();
  forgetClicks();
  globalSnd().playMySound("deck-card");
  cardHintPulse() = {0, 0};
}

void TMainGame::_prepareDeckCard() {
  if (!level) return;
  if (level->deck.empty()) {
    dAlpha = 0;
    END_LEVEL();
    return;
  }
  const TLevelPoint s = level->COUNT_firstDeckCardDim();
  const TLevelPoint spot = level->COUNT_spotDim();
  const CardDataPtr kind = level->deck.front();
  level->deck.pop_front();
  deckAlpha = dDeckAlpha = 0;
  deckCardOver = 0;
  if (isSwordKind(kind)) {
    // A sword drawn from the deck lands on the table face up and is picked up at once.
    auto card = std::make_shared<TCard>();
    card->cd = kind;
    card->x = s.x;
    card->y = s.y;
    card->side = 1;
    card->odkryta = 1;
    card->numerRewersu = level->numerRewersu;
    card->myLevel = level.get();
    level->cards.push_back(card);
    pickSword(*card, true);
    return;
  }
  recordDeckDraw(kind, spot.x, spot.y, s.x, s.y);
  flyDeckKindToSpot(kind, s.x, s.y, spot.x, spot.y);
  if (level->driveN != 0) LongDrive_end();
}

// Per-frame rules ----------------------------------------------------------------------------

void TMainGame::_update_time() {
  if (later(now(), secondTime)) {
    secondTime = now() + 1000;
    ++currentProfile().time;
    ++currentProfile().playStats().secondsPlayed;
  }
}

void TMainGame::_update_hint() {
  if (!level) return;
  const bool lightUp = currentProfile().cardsLightUp != 0;
  for (const CardPtr& card : level->cards)
    card->hint = lightUp && card->odkryta && card->cd && isPlayable(*card->cd) ? 1 : 0;
  TCard::_updatehint();
}

void TMainGame::_update_objectives() {
  if (currentProfile().tryb != "QUEST" || !liveCaptions().empty() || !later(now(), checkTime)) return;
  // A drive objective can be met in the middle of a level. It is announced at once and
  // marked, so the level end does not announce it again.
  std::vector<std::string> metNow;
  for (std::size_t i = 0; i < objectiveAchieved.size(); ++i) {
    if (objectiveAchieved[i] == 0 && levelEndScreen().objectiveAchieved1(static_cast<int>(i))) {
      objectiveAchieved[i] = 1;
      metNow.push_back(std::to_string(i));
    }
  }
  checkTime = now() + 500;
  if (metNow.empty()) return;
  objectivesDone().mainloop(this, metNow);
  // The scroll ran its own frames; the next frame step must not jump.
  _prepareDelta();
}

namespace {
// While a level is being played (its end has not begun).
bool playing(const std::string& state) {
  return state == "NORMAL" || state == "WAIT-FOR-CAPTION" || state == "WAIT-FOR-CAPTION1";
}
}  // namespace

bool TMainGame::endHandOffered() const {
  // After a cleared table the deck flies out too; there is no hand left to end.
  return level && playing(state) && level->deck.empty() && !level->cards.empty() &&
         level->driveN <= MIN_LONG_DRIVE;
}

bool TMainGame::endHandArmed() const {
  return endHandOffered() && endHandA >= 1 && !later(endHandTime + kEndHandArmMs, now());
}

void TMainGame::_updateUndo() {
  int& left = undoCount();
  dUndoA = left > 0 && !undoEvents().empty() ? 1.0f : 0.0f;
  approach(undoA, dUndoA, 0.05f);
  // An undo asked for while the last move was still landing runs as soon as it can.
  if (undoPending) {
    if (!playing(state) || left <= 0 || undoEvents().empty()) {
      undoPending = false;
    } else if (undoPossible()) {
      undoPending = false;
      useUndo(left);
    }
  }
  // The undo tab slides in from the left while there is something to undo, stopping short
  // of the deck's holder wherever the level puts it.
  if (Gui) {
    const auto button = Gui->get<TButton>("undo");
    float slide = kUndoSlide;
    if (button && level) {
      const float restRight = kUndoRestX + (button->dim->x2 - button->dim->x1) / 2;
      slide = std::clamp(level->deckHolderX - kUndoHolderGap - restRight, 0.0f, kUndoSlide);
    }
    if (const GuiObjectPtr back = Gui->getItem("undoBack")) {
      back->dim->x = slide * undoA;
      back->countDims();
    }
    if (button) {
      button->_txt = txtUndo + " x" + std::to_string(left);
      button->dim->x = kUndoRestX + slide * undoA;
      button->setState(1, undoA > 0 && playing(state) ? 1 : 0);
      button->CountDims();
    }
  }
  if (endHandOffered()) {
    if (dEndHandA == 0) endHandTime = now();
    dEndHandA = 1;
  } else {
    endHandA = dEndHandA = 0;
  }
  approach(endHandA, dEndHandA, 0.05f);
}

void TMainGame::_updateGUI() {
  const float before = endCAlpha;
  approach(endCAlpha, dEndCAlpha, 0.1f);
  // The marker was faded out by a deck click: now the card is drawn.
  if (before > endCAlpha && endCAlpha == dEndCAlpha && dEndCAlpha == 0) addDeckCard();
}

namespace {
// A pulse that flips its target whenever it arrives.
void pulse(float& value, float& target, bool run) {
  if (!run) {
    target = 0;
  } else if (value == target) {
    target = 1 - target;
  }
  approach(value, target, 0.05f);
}
}  // namespace

void TMainGame::_updateEndA() { pulse(endA, dEndA, goodCards.empty() && level && level->deck.empty()); }

void TMainGame::_updateDeckHelpA() { pulse(deckHelpA, dDeckHelpA, goodCards.empty()); }

// Asked-for hints ------------------------------------------------------------------------------

namespace {
// What changes with every play, draw, sword or undo: a hint stands only until it changes.
std::size_t tableMark(const TMainGame& game) {
  if (!game.level) return 0;
  return game.level->cards.size() * 1'000'000 + game.level->deck.size() * 10'000 +
         currentProfile().swords.size() * 1'000 + undoEvents().size();
}
}  // namespace

void TMainGame::askHint() {
  if (!level || !playing(state)) return;
  hintPending = true;
  _updateAskedHint();
}

void TMainGame::dropHint() {
  hintCard = nullptr;
  hintSword = nullptr;
  hintDeck = false;
  hintA = dHintA = 0;
}

void TMainGame::_updateAskedHint() {
  if (hintPending && hint::tableSettled(*this)) {
    hintPending = false;
    dropHint();
    const hint::TableHint found = hint::tableHint(*this);
    if (!found.any()) {
      globalSnd().playMySound("bad");  // nothing left to play: the end-hand seal says the rest
      return;
    }
    level->hintsUsed = ++hintsUsed;
    hintCard = found.card;
    hintSword = found.sword;
    hintDeck = found.draw;
    // The pulse starts lit, so the answer shows the moment it is asked for.
    hintA = dHintA = 1;
    hintMark = tableMark(*this);
    // The focus goes with it, so Enter plays what the hint shows.
    focusCard = hintCard;
    focusSword = hintSword;
    focusDeck = hintDeck;
  }
  if (!hintCard && !hintSword && !hintDeck) return;
  if (tableMark(*this) != hintMark || (hintCard && !level->hasCard(*hintCard))) {
    dropHint();
    return;
  }
  pulse(hintA, dHintA, true);
}

void TMainGame::_updateComboAlpha() {
  dComboA = level && level->driveN != 0 ? 1.0f : 0.0f;
  approach(comboA, dComboA, comboA < dComboA ? 0.05f : 0.04f);
}

// Undo -----------------------------------------------------------------------------------------

bool TMainGame::undo() {
  int& left = undoCount();
  if (left <= 0 || undoEvents().empty()) return false;
  if (undoPossible()) return useUndo(left);
  // The last move is still landing: take it back the moment it has.
  if (playing(state)) undoPending = true;
  return false;
}

bool TMainGame::undoLast() { return undoLastEvent(); }

// Keys -----------------------------------------------------------------------------------------

void TMainGame::_controlKEYBOARD() {
  // Escape opens the in-game menu, like the table's menu button.
  if (keyHit(key::ESCAPE) && wynik.empty()) goMenu();
  // Z (with Ctrl or without) and Backspace do what the undo button does.
  if (keyHit('Z') || keyHit(key::BACKSPACE)) undo();
  if (keyHit('H')) askHint();
  if (!globals().cheats || !level) return;
  if (keyHit(key::F3)) showFrameTimes = !showFrameTimes;
  if (keyHit('T')) zatrzas();
  if (keyHit(key::F2)) prepare();
  if (keyHit(key::F1)) {
    wynik = "RESTART-LEVEL";
    dFade = 1;
    fadeToWhite = 1;
  }
  if (keyHit('W')) END_LEVEL();
  if (keyHit('Q')) level->driveMN += 0.1f;
  if (keyHit('A')) level->driveMN -= 0.1f;
  if (keyHit('I')) LongDrive_add();
  if (keyHit('J')) {
    level->driveN = 50;
    LongDrive_end();
  }
  if (keyHit('G')) {
    level->cards.clear();
    level->columns.clear();
    END_LEVEL();
  }
  for (int n = 0; n < 6; ++n)
    if (keyHit('1' + n)) level->setRewers(n);
}
