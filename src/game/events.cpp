#include "game/events.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/text.h"
#include "game/level.h"
#include "game/magic.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "progress/profile.h"

namespace {

// A drive longer than this is a combo; the combo marker follows it.
constexpr int kMinLongDrive = 5;

TLevel* currentLevel() { return mainGame().level.get(); }

EventPtr newEvent(const char* kind, TLevel& level) {
  auto event = std::make_shared<TZdarzenie>();
  event->typ = kind;
  event->copyGameData(level);
  return event;
}

void dropSpotTop(TLevel& level) {
  if (!level.spot.empty()) level.spot.pop_back();
}

// Puts a returning card back on top of the table. The cards under its table place are
// no longer free: they stop being playable now, and its landing turns them face down.
void returnToTable(TLevel& level, const CardPtr& card, float tableX, float tableY) {
  if (!level.hasCard(*card)) {
    card->myLevel = &level;
    level.cards.push_back(card);
  }
  const float flyingX = card->x, flyingY = card->y;
  card->x = tableX;
  card->y = tableY;
  for (const CardPtr& other : level.cards) {
    if (other == card) break;
    if (centreDistance(*other, *card) < kCoverDistance && cardsOverlap(*other, *card)) {
      other->odkryta = 0;
      other->hint = 0;
      other->dOverA = 0;
      // A card still turning face up would finish face up under the returned card.
      if (other->state == "SHOW") {
        other->state.clear();
        other->p = 0;
        other->sx = 1;
      }
    }
  }
  card->x = flyingX;
  card->y = flyingY;
}

}  // namespace

EventList& undoEvents() {
  static EventList* const list = new EventList;  // lives as long as the process
  return *list;
}

void clearUndoEvents() { undoEvents() = EventList(); }

// Event ---------------------------------------------------------------------------------

void TZdarzenie::copyGameData(const TLevel& level) {
  score = truncToInt(level.score);
  driveN = level.driveN;
  driveMN = level.driveMN;
}

void TZdarzenie::sendGameData(TLevel& level) const {
  level.score = static_cast<float>(score);
  level.driveN = driveN;
  level.driveMN = driveMN;
  mainGame().dEndCAlpha = driveN > kMinLongDrive ? 1.0f : 0.0f;
}

void TZdarzenie::wykonaj(TLevel& level) {
  const std::string kind = str::upper(typ);
  if (kind == eventKind::kKartaZdjeta)
    wykonaj_kartaZdjeta(level);
  else if (kind == eventKind::kKartaDodana)
    wykonaj_kartaDodana(level);
  else if (kind == eventKind::kUzytoSword)
    wykonaj_uzytoSword(level);
  else if (kind == eventKind::kPickUpSword)
    wykonaj_pickUpSword(level);
  sendGameData(level);
}

void TZdarzenie::wykonaj_kartaZdjeta(TLevel& level) {
  if (!c) return;
  if (c->cd && c->cd->isMagic() && c->cd->newMagicCard && currentProfile().haveMagic(c->cd->id)) {
    // A magic card found by this play is lost again.
    currentProfile().removeMagicCard(c->cd);
    c->cd->notFound = 1;
  }
  c->moveMeWithCheck(xStart, yStart, xEnd, yEnd, 0);
  returnToTable(level, c, xEnd, yEnd);
  dropSpotTop(level);
  mainGame().endCAlpha = mainGame().dEndCAlpha = 0;
}

void TZdarzenie::wykonaj_kartaDodana(TLevel& level) {
  if (!cd) return;
  flySpotKindToDeck(cd, xStart, yStart, xEnd, yEnd);
  dropSpotTop(level);
}

void TZdarzenie::wykonaj_uzytoSword(TLevel& level) {
  if (sw) flySwordBack(sw, xStart, yStart);
  dropSpotTop(level);
}

void TZdarzenie::wykonaj_pickUpSword(TLevel& level) {
  if (!c) return;
  if (fromDeck) {
    // It never lay on the table: it goes back into the deck, as an undone draw does.
    if (c->cd) {
      flySpotKindToDeck(c->cd, xStart, yStart, xEnd, yEnd);
      currentProfile().removeByCardId(c->cd->id);
    }
    return;
  }
  flySwordToCard(c, sd, xStart, yStart, xEnd, yEnd, 0);
  returnToTable(level, c, xEnd, yEnd);
  if (c->cd) currentProfile().removeByCardId(c->cd->id);
}

// Recording -------------------------------------------------------------------------------

EventPtr recordCardTaken(const CardPtr& card, float spotX, float spotY) {
  TLevel* level = currentLevel();
  if (!level || !card) return nullptr;
  EventPtr event = newEvent(eventKind::kKartaZdjeta, *level);
  event->c = card;
  event->xStart = spotX;
  event->yStart = spotY;
  event->xEnd = card->x;
  event->yEnd = card->y;
  undoEvents().push_back(event);
  return event;
}

EventPtr recordDeckDraw(const CardDataPtr& kind, float spotX, float spotY, float deckX,
                        float deckY) {
  TLevel* level = currentLevel();
  if (!level || !kind) return nullptr;
  EventPtr event = newEvent(eventKind::kKartaDodana, *level);
  event->cd = kind;
  event->xStart = spotX;
  event->yStart = spotY;
  event->xEnd = deckX;
  event->yEnd = deckY;
  undoEvents().push_back(event);
  return event;
}

EventPtr recordSwordUsed(const SwordPtr& sword, const SwordDataPtr& swordKind, float spotX,
                         float spotY, float showX, float showY) {
  TLevel* level = currentLevel();
  if (!level || !sword) return nullptr;
  EventPtr event = newEvent(eventKind::kUzytoSword, *level);
  event->sw = sword;
  event->sd = swordKind;
  event->xStart = spotX;
  event->yStart = spotY;
  event->xEnd = showX;
  event->yEnd = showY;
  undoEvents().push_back(event);
  return event;
}

EventPtr recordSwordPicked(const CardPtr& card, const SwordDataPtr& swordKind, float placeX,
                           float placeY) {
  TLevel* level = currentLevel();
  if (!level || !card) return nullptr;
  EventPtr event = newEvent(eventKind::kPickUpSword, *level);
  event->c = card;
  event->sd = swordKind;
  event->xStart = placeX;
  event->yStart = placeY;
  event->xEnd = card->x;
  event->yEnd = card->y;
  undoEvents().push_back(event);
  return event;
}

// Undo ------------------------------------------------------------------------------------

bool undoPossible() {
  if (undoEvents().empty() || !currentLevel()) return false;
  // A card still on its way to the spot would land on the spot undo changes, and a sword
  // card still on its way to the arc would join the swords after undo took it away.
  if (!spotFlights().empty()) return false;
  for (const FlightPtr& flight : flights()) {
    const std::string kind = str::upper(flight->typ);
    if (kind == flightKind::kPickSword1 || kind == flightKind::kPickSword2) return false;
  }
  return mainGame().mayUndo();
}

bool undoLastEvent() {
  if (!undoPossible()) return false;
  const EventPtr event = undoEvents().back();
  undoEvents().pop_back();
  event->wykonaj(*currentLevel());
  return true;
}

bool useUndo(int& undos) {
  if (undos <= 0) return false;
  if (!undoLastEvent()) return false;
  --undos;
  return true;
}
