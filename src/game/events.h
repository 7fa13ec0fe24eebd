#pragma once
// Undo. Every move the player can take back is recorded as a game event, TZdarzenie:
// a table card played onto the spot, a deck card drawn onto the spot, a sword used as a
// wild card and a sword card picked up from the table. Events are held newest last;
// undo takes the newest off, plays the move backwards with a flight and puts the
// level's score, drive and multiplier back to what they were before the move.
//
// Undo moves cards, it does not rewind the table: rocks and snow broken by a play stay
// broken. A returning card lies on top of the table again the moment its flight starts
// and the cards under its place stop being playable at once; when it lands, the covering
// pass turns them face down.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/card_data.h"
#include "game/flight.h"

class TLevel;

// Event kinds (compared upper-cased).
namespace eventKind {
inline constexpr const char* kKartaZdjeta = "KARTA-ZDJETA";    // table card played
inline constexpr const char* kKartaDodana = "KARTA-DODANA";    // deck card drawn
inline constexpr const char* kUzytoSword = "UZYTO-SWORD";      // sword used
inline constexpr const char* kPickUpSword = "PICK-UP-SWORD";  // sword card picked up
}  // namespace eventKind

class TZdarzenie {
 public:
  std::string typ;
  CardPtr c;        // the table card of the move
  CardDataPtr cd;   // the card kind of the move (deck draws)
  SwordDataPtr sd;  // the sword kind of the move
  SwordPtr sw;      // the sword of the move
  float xStart = 0, yStart = 0;  // where the backward flight starts
  float xEnd = 0, yEnd = 0;      // where it ends
  int score = 0;    // the level's score before the move, truncated
  int driveN = 0;
  float driveMN = 0;
  // A picked-up sword card that came from the deck: undo puts it back into the deck.
  bool fromDeck = false;

  virtual ~TZdarzenie() = default;

  // Takes score, drive and multiplier from the level.
  virtual void copyGameData(const TLevel& level);
  // Puts them back, and the combo marker with them.
  virtual void sendGameData(TLevel& level) const;
  // Plays the move backwards by its kind, then sendGameData.
  virtual void wykonaj(TLevel& level);
  virtual void wykonaj_kartaZdjeta(TLevel& level);
  virtual void wykonaj_kartaDodana(TLevel& level);
  virtual void wykonaj_uzytoSword(TLevel& level);
  virtual void wykonaj_pickUpSword(TLevel& level);
};

using EventPtr = std::shared_ptr<TZdarzenie>;
using EventList = std::list<EventPtr>;

// The undo event list, newest last.
EventList& undoEvents();
// Makes the list new (a level starts, the hammer is found).
void clearUndoEvents();

// Recording, one per kind; each copies the level's results and appends the event.
// Null when there is no level. Call before the move changes the level.
// "KARTA-ZDJETA": back from the spot to the card's table position.
EventPtr recordCardTaken(const CardPtr& card, float spotX, float spotY);
// "KARTA-DODANA": back from the spot to the top of the deck fan.
EventPtr recordDeckDraw(const CardDataPtr& kind, float spotX, float spotY, float deckX,
                        float deckY);
// "UZYTO-SWORD": the sword comes back from the spot (the flight finds its own place).
EventPtr recordSwordUsed(const SwordPtr& sword, const SwordDataPtr& swordKind, float spotX,
                         float spotY, float showX, float showY);
// "PICK-UP-SWORD": back from the sword's place on the arc to the card's table position
// (for a card drawn from the deck: to the top of the deck, into the deck).
EventPtr recordSwordPicked(const CardPtr& card, const SwordDataPtr& swordKind, float placeX,
                           float placeY);

// Whether an undo may run now: a level, an event, no move still landing (a card on its
// way to the spot, a sword card on its way to the arc) and the game screen agrees
// (TMainGame::mayUndo).
bool undoPossible();
// Takes the newest event off and executes it when undoPossible(); true when it did.
// The developer key Z uses it directly.
bool undoLastEvent();
// The undo button: with undos left, undoes the newest event and spends one undo only
// when something was undone. True when something was undone.
bool useUndo(int& undos);
