#pragma once
// The hint: an exact search over the table as it lies (face-down cards and the deck
// included) that finds a play keeping the table clearable, or else the play after which
// the fewest cards can be left. The level tool proves its levels with the same search.
//
// The search works on a Table, a level reduced to what decides play. It only ever chooses
// among the plays the real table allows right now, so a rule it does not model can make
// a hint weaker, never illegal.
#include <cstdint>
#include <vector>

#include "game/card.h"
#include "game/level.h"

class TMainGame;
class TSword;
using SwordPtr = std::shared_ptr<TSword>;

namespace hint {

// Who lies on whom, ranks, obstacles, the deck, the top card and the swords in hand.
struct Table {
  enum Kind { NORMAL, HAMMER, SWORD };
  int n = 0;
  std::vector<int> seq;  // rank 2..14 (swords: their rank)
  std::vector<Kind> kind;
  std::vector<std::uint64_t> coveredBy;  // later cards lying on card i
  std::vector<bool> rocks, ice, snow;
  bool rocksLocked = false;
  std::vector<int> deck;  // rank, or -rank for a sword card
  int spotTop = 0;        // rank of the top card, 0 when the spot is empty
  std::uint32_t swords = 0;  // swords in hand, a bit per rank
  // The deck refuses a draw while a table card fits (the level that teaches playing first).
  bool drawOnlyWhenStuck = false;
};

// The most cards a Table can hold.
constexpr int kMaxCards = 64;

// Who lies on whom among the level's table cards, by the game's own covering test.
std::vector<std::uint64_t> coverGraph(const TLevel& level);

// The level's cards, deck and spot as a Table with that covering; false when the level has
// more cards than a Table holds. No swords in hand.
bool buildTable(const TLevel& level, const std::vector<std::uint64_t>& coveredBy, Table& out);

struct OracleResult {
  enum Outcome { CLEARED, STUCK, UNKNOWN } outcome = STUCK;
  int fewestLeft = 0;  // the fewest table cards left on any line it tried
  long nodes = 0;      // positions searched
  long positions = 0;  // positions remembered
};

// Exact search from the top card over (table, deck position, top card, swords held):
// CLEARED or STUCK is a proof. UNKNOWN only when nodeLimit positions were searched.
OracleResult solveOracle(const Table& table, long nodeLimit);

// One play: a table card (its index in the Table), a sword of a rank, or a draw.
struct Play {
  enum Kind { NONE, CARD, SWORD, DRAW } kind = NONE;
  int card = -1;
  int swordRank = 0;
  bool operator==(const Play&) const = default;
};

// Why a play was chosen.
enum class Basis {
  CLEARS,    // the table can still be cleared after it
  FEWEST,    // it cannot be cleared; this play leaves the fewest cards
  SENSIBLE,  // the search ran out of positions: the sensible player's choice
  NONE,      // nothing can be played
};

struct Advice {
  Play play;
  Basis basis = Basis::NONE;
  int left = 0;  // CLEARS: 0; FEWEST: the fewest cards left that it still reaches
  long nodes = 0;
};

// The best of the plays allowed now (`allowed`), searching at most nodeLimit positions.
Advice bestPlay(const Table& table, const std::vector<Play>& allowed, long nodeLimit);

// What a sensible player does: the card that frees the most cards, else a sword that
// makes an uncovered card fit, else a draw.
Play sensiblePlay(const Table& table, const std::vector<Play>& allowed);

// The positions the table's hint may search: it answers within 50 ms on the largest table.
constexpr long kTableNodeLimit = 100'000;

// A hint at the table, for one of its objects.
struct TableHint {
  CardPtr card;
  SwordPtr sword;
  bool draw = false;
  Basis basis = Basis::NONE;
  bool any() const { return card || sword || draw; }
};

// Whether the table lies still enough to be read: nothing on its way anywhere.
bool tableSettled(const TMainGame& game);

// The plays the table allows now, and the table they act on.
struct TableNow {
  Table table;
  std::vector<Play> allowed;
  std::vector<CardPtr> cards;  // the Table's card i
};
bool readTable(const TMainGame& game, TableNow& out);

// The best play at the table now; SENSIBLE when the search ran out of positions.
TableHint tableHint(const TMainGame& game, long nodeLimit = kTableNodeLimit);

// The sensible player's play at the table now.
TableHint sensibleHint(const TMainGame& game);

}  // namespace hint
