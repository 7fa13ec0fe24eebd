// The oracle's search over a dealt table and the sensible player on the game screen.
#include "players.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "core/delta_time.h"
#include "engine/clock.h"
#include "game/card.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "progress/profile.h"

namespace leveltool {
namespace {

constexpr int kMinLongDrive = TMainGame::MIN_LONG_DRIVE;

std::vector<std::uint64_t> coverGraph(const TLevel& level) {
  std::vector<CardPtr> cards(level.cards.begin(), level.cards.end());
  std::vector<std::uint64_t> by(cards.size(), 0);
  for (std::size_t i = 0; i < cards.size(); ++i)
    for (std::size_t j = i + 1; j < cards.size(); ++j)
      if (centreDistance(*cards[i], *cards[j]) < kCoverDistance && cardsOverlap(*cards[i], *cards[j]))
        by[i] |= std::uint64_t{1} << j;
  return by;
}

std::uint64_t bit(int i) { return std::uint64_t{1} << i; }

bool fits(int a, int b) { return a && b && TMainGame::checkSequence(a, b); }

// Ranks that fit onto rank r (bit per rank 2..14).
std::uint32_t neighbours(int r) {
  std::uint32_t m = 0;
  for (int k = 2; k <= 14; ++k)
    if (fits(r, k)) m |= 1u << k;
  return m;
}

// Exact depth-first search. Every move takes a card off the table, draws or spends a
// sword, so no position comes back on its own line: a position met again has already
// failed and is cut. Positions are kept in an open-addressing table keyed on the whole
// position (no lossy hash), so a CLEARED or STUCK verdict is a proof.
class Search {
 public:
  Search(const Table& t, long limit) : t_(t), limit_(limit) {
    all_ = t.n == 64 ? ~std::uint64_t{0} : bit(t.n) - 1;
    for (int r = 0; r < 15; ++r) nb_[r] = r >= 2 ? neighbours(r) : 0;
    for (int i = 0; i < t.n; ++i) {
      if (t.kind[i] == Table::HAMMER) hammer_ = i;
      if (t.ice[i]) iced_ |= bit(i);
      if (t.snow[i]) snow_ |= bit(i);
      if (t.rocks[i]) rocks_ |= bit(i);
      const int r = t.seq[i];
      if (r < 2 || r > 14) continue;
      if (t.kind[i] == Table::NORMAL) byRank_[r] |= bit(i);
      if (t.kind[i] == Table::SWORD) swordByRank_[r] |= bit(i);
    }
    for (int i = 0; i < t.n; ++i)
      for (int j = 0; j < t.n; ++j)
        if (t.coveredBy[j] & bit(i)) covers_[i] |= bit(j);
    // Ranks still to come from the deck, from each position on.
    deckRanks_.assign(t.deck.size() + 1, 0);
    deckCount_.assign(t.deck.size() + 1, Counts{});
    for (int p = static_cast<int>(t.deck.size()) - 1; p >= 0; --p) {
      const std::size_t at = static_cast<std::size_t>(p);
      const int r = std::abs(t.deck[at]);
      deckRanks_[at] = deckRanks_[at + 1] | (r >= 2 && r <= 14 ? 1u << r : 0);
      deckCount_[at] = deckCount_[at + 1];
      if (r >= 2 && r <= 14) ++deckCount_[at][static_cast<std::size_t>(r)];
    }
    slots_.assign(1u << 16, Entry{});
    mask_ = slots_.size() - 1;
  }

  OracleResult run() {
    State s;
    if (t_.spotTop >= 2 && t_.spotTop <= 14) s.top = t_.spotTop;
    settle(s);
    fewest_ = t_.n;
    OracleResult r;
    const bool won = dfs(s);
    r.nodes = nodes_;
    r.positions = static_cast<long>(used_);
    r.fewestLeft = won ? 0 : fewest_;
    r.outcome = won ? OracleResult::CLEARED : (aborted_ ? OracleResult::UNKNOWN : OracleResult::STUCK);
    return r;
  }

 private:
  struct State {
    std::uint64_t removed = 0;
    int deckPos = 0;
    int top = 0;
    std::uint32_t swords = 0;  // bit per rank
  };
  using Counts = std::array<std::uint8_t, 15>;
  static constexpr std::uint32_t kAllRanks = 0x7FFCu;  // bits 2..14
  struct Entry {
    std::uint64_t removed = 0;
    std::uint32_t meta = 0;  // 0: empty
  };

  static std::uint32_t meta(const State& s) {
    return 1u | static_cast<std::uint32_t>(s.top) << 1 | static_cast<std::uint32_t>(s.deckPos) << 5 | s.swords << 13;
  }

  // Inserts the position; false when it was already there.
  bool remember(const State& s) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const std::uint32_t m = meta(s);
    std::size_t h = slotOf(s.removed, m);
    while (slots_[h].meta) {
      if (slots_[h].meta == m && slots_[h].removed == s.removed) return false;
      h = (h + 1) & mask_;
    }
    slots_[h] = Entry{s.removed, m};
    ++used_;
    return true;
  }

  std::size_t slotOf(std::uint64_t removed, std::uint32_t m) const {
    std::uint64_t h = (removed ^ (static_cast<std::uint64_t>(m) << 32 | m)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & mask_;
  }

  void grow() {
    std::vector<Entry> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, Entry{});
    mask_ = slots_.size() - 1;
    for (const Entry& e : old) {
      if (!e.meta) continue;
      std::size_t h = slotOf(e.removed, e.meta);
      while (slots_[h].meta) h = (h + 1) & mask_;
      slots_[h] = e;
    }
  }

  bool isFree(std::uint64_t removed, int i) const { return (t_.coveredBy[i] & ~removed) == 0; }
  bool hammerFound(std::uint64_t removed) const { return hammer_ >= 0 && (removed & bit(hammer_)); }
  bool blocked(std::uint64_t removed, int i) const {
    return t_.rocks[i] && t_.rocksLocked && !hammerFound(removed);
  }

  // What the covering pass does by itself: a freed hammer is found, a freed sword card
  // is picked up.
  void settle(State& s) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = 0; i < t_.n; ++i) {
        if (s.removed & bit(i) || t_.kind[i] == Table::NORMAL || !isFree(s.removed, i) || blocked(s.removed, i)) continue;
        s.removed |= bit(i);
        if (t_.kind[i] == Table::SWORD) s.swords |= 1u << t_.seq[i];
        changed = true;
      }
    }
  }

  // Cards that could be played now onto any top: free, not behind rocks or snow.
  std::uint64_t open(std::uint64_t removed) const {
    std::uint64_t out = 0;
    const bool snowed = (iced_ & ~removed) != 0;
    for (std::uint64_t left = all_ & ~removed; left; left &= left - 1) {
      const int i = std::countr_zero(left);
      if (t_.kind[i] != Table::NORMAL || !isFree(removed, i) || blocked(removed, i)) continue;
      if (snowed && (snow_ & bit(i))) continue;
      out |= bit(i);
    }
    return out;
  }

  // A card left on the table whose neighbouring ranks can no longer turn up anywhere
  // (spot, swords, the rest of the deck, the rest of the table) can never be played.
  bool hopeless(const State& s) const {
    const std::uint64_t left = all_ & ~s.removed;
    std::uint32_t sources = (s.top ? 1u << s.top : 0) | s.swords | deckRanks_[static_cast<std::size_t>(s.deckPos)];
    std::uint32_t needed = 0;
    for (int r = 2; r <= 14; ++r) {
      if (byRank_[r] & left) {
        sources |= 1u << r;
        needed |= 1u << r;
      }
      if (swordByRank_[r] & left) sources |= 1u << r;
    }
    for (int r = 2; r <= 14; ++r)
      if ((needed >> r & 1) && !(nb_[r] & sources)) return true;
    return !enoughStarts(s, needed, left);
  }

  // Plays between two draws form a chain of neighbouring ranks, so one chain stays
  // inside one run of consecutive ranks still on the table (the ranks go round: K, A, 2).
  // Each run needs a chain of its own, started by a card that fits onto one of its
  // ranks: the top now, a later deck card or a sword. Hall's condition on the runs and
  // those starts.
  bool enoughStarts(const State& s, std::uint32_t needed, std::uint64_t left) const {
    std::uint32_t runs[7];
    int count = 0;
    if (needed == kAllRanks) {
      runs[count++] = needed;
    } else {
      // Start just after a missing rank, so no run is cut in two where the ranks wrap.
      int first = 2;
      while (needed >> first & 1) ++first;
      std::uint32_t run = 0;
      for (int k = 1; k <= 13; ++k) {
        const int r = (first - 2 + k) % 13 + 2;
        if (needed >> r & 1) {
          run |= 1u << r;
        } else if (run) {
          runs[count++] = run;
          run = 0;
        }
      }
      if (run) runs[count++] = run;
    }
    int starts[15] = {};
    const Counts& deck = deckCount_[static_cast<std::size_t>(s.deckPos)];
    for (int r = 2; r <= 14; ++r) {
      starts[r] = deck[static_cast<std::size_t>(r)] + (s.swords >> r & 1) + std::popcount(swordByRank_[r] & left);
      if (r == s.top) ++starts[r];
    }
    for (std::uint32_t subset = 1; subset < (1u << count); ++subset) {
      std::uint32_t reach = 0;
      for (int k = 0; k < count; ++k)
        if (subset >> k & 1)
          for (int r = 2; r <= 14; ++r)
            if (runs[k] >> r & 1) reach |= nb_[r];
      int supply = 0;
      for (int r = 2; r <= 14; ++r)
        if (reach >> r & 1) supply += starts[r];
      if (supply < std::popcount(subset)) return false;
    }
    return true;
  }

  // Two playable cards of one rank that lie on nothing left on the table and carry the
  // same obstacles lead to the same position up to their names: only the first is tried.
  bool twinOfEarlier(std::uint64_t removed, std::uint64_t candidates, int i) const {
    if (covers_[i] & ~removed) return false;
    for (std::uint64_t p = candidates & (bit(i) - 1); p; p &= p - 1) {
      const int j = std::countr_zero(p);
      if (t_.seq[j] != t_.seq[i] || (covers_[j] & ~removed)) continue;
      if (t_.ice[j] == t_.ice[i] && t_.snow[j] == t_.snow[i] && t_.rocks[j] == t_.rocks[i]) return true;
    }
    return false;
  }

  // Cards freed by taking card i away.
  int frees(std::uint64_t removed, int i) const {
    int n = 0;
    const std::uint64_t after = removed | bit(i);
    for (std::uint64_t left = all_ & ~after; left; left &= left - 1) {
      const int j = std::countr_zero(left);
      if ((t_.coveredBy[j] & bit(i)) && (t_.coveredBy[j] & ~after) == 0) ++n;
    }
    return n;
  }

  bool dfs(const State& s) {
    if ((s.removed & all_) == all_) return true;
    fewest_ = std::min(fewest_, t_.n - std::popcount(s.removed & all_));
    if (aborted_) return false;
    if (!remember(s)) return false;
    if (++nodes_ > limit_) {
      aborted_ = true;
      return false;
    }
    if (hopeless(s)) return false;

    const std::uint64_t playable = open(s.removed);
    // Plays onto the top, the ones that free the most cards first.
    if (s.top) {
      int order[64];
      int freed[64];
      int count = 0;
      std::uint64_t fitting = 0;
      for (std::uint64_t p = playable; p; p &= p - 1) {
        const int i = std::countr_zero(p);
        if (nb_[s.top] >> t_.seq[i] & 1) fitting |= bit(i);
      }
      for (std::uint64_t p = fitting; p; p &= p - 1) {
        const int i = std::countr_zero(p);
        if (twinOfEarlier(s.removed, fitting, i)) continue;
        // A play that can be followed at once keeps the chain going: tried first.
        bool follows = false;
        for (std::uint64_t q = open(s.removed | bit(i)); q && !follows; q &= q - 1)
          follows = nb_[t_.seq[i]] >> t_.seq[std::countr_zero(q)] & 1;
        freed[i] = frees(s.removed, i) + (follows ? 16 : 0);
        order[count++] = i;
      }
      std::sort(order, order + count, [&](int a, int b) { return freed[a] != freed[b] ? freed[a] > freed[b] : a > b; });
      for (int k = 0; k < count; ++k) {
        const int i = order[k];
        State next = s;
        next.removed |= bit(i);
        next.top = t_.seq[i];
        settle(next);
        if (dfs(next)) return true;
      }
    }
    // A sword is only worth spending when a card fits onto it.
    for (int r = 2; r <= 14; ++r) {
      if (!(s.swords >> r & 1) || r == s.top) continue;
      bool helps = false;
      for (std::uint64_t p = playable; p && !helps; p &= p - 1) helps = nb_[r] >> t_.seq[std::countr_zero(p)] & 1;
      if (!helps) continue;
      State next = s;
      next.swords &= ~(1u << r);
      next.top = r;
      if (dfs(next)) return true;
    }
    if (s.deckPos < static_cast<int>(t_.deck.size())) {
      State next = s;
      const int k = t_.deck[static_cast<std::size_t>(s.deckPos)];
      next.deckPos = s.deckPos + 1;
      if (k < 0)
        next.swords |= 1u << -k;  // a sword drawn from the deck leaves the top card alone
      else
        next.top = k;
      if (dfs(next)) return true;
    }
    return false;
  }

  const Table& t_;
  long limit_;
  long nodes_ = 0;
  bool aborted_ = false;
  int fewest_ = 0;
  int hammer_ = -1;
  std::uint64_t all_ = 0, iced_ = 0, snow_ = 0, rocks_ = 0;
  std::uint64_t byRank_[15] = {}, swordByRank_[15] = {};
  std::uint32_t nb_[15] = {};
  std::uint64_t covers_[64] = {};  // cards that card i lies on
  std::vector<std::uint32_t> deckRanks_;
  std::vector<Counts> deckCount_;  // deck cards of each rank from each position on
  std::vector<Entry> slots_;
  std::size_t mask_ = 0, used_ = 0;
};

// Lets every card flight, sword flight and token land.
void settleFlights() {
  for (int i = 0; i < 4000; ++i) {
    if (flights().empty() && spotFlights().empty() && resourcesInPlay().empty()) return;
    advanceFakeClock(16);
    updateFlights();
    updateResources();
  }
}

}  // namespace

bool buildTable(const TLevel& level, const std::string& key, CoverCache& cache, Table& out) {
  const int n = static_cast<int>(level.cards.size());
  if (n > 64) return false;
  auto it = cache.find(key);
  if (it == cache.end() || static_cast<int>(it->second.size()) != n)
    it = cache.insert_or_assign(key, coverGraph(level)).first;
  out = Table{};
  out.n = n;
  out.coveredBy = it->second;
  for (const CardPtr& c : level.cards) {
    const int id = c->cd ? c->cd->id : 0;
    Table::Kind kind = Table::NORMAL;
    if (id == kHammerCardId) kind = Table::HAMMER;
    if (id >= kFirstSwordId && id <= kLastSwordId) kind = Table::SWORD;
    out.kind.push_back(kind);
    out.seq.push_back(c->cd ? c->cd->seqN : 0);
    out.rocks.push_back(c->utrudnienie1 != 0);
    out.ice.push_back(c->utrudnienie2 != 0);
    out.snow.push_back(c->utrudnienie3 != 0);
  }
  out.rocksLocked = level.utrudnienie1Odblokowane == 0;
  if (!level.spot.empty() && level.spot.back()) out.spotTop = level.spot.back()->seqN;
  for (const CardDataPtr& k : level.deck) {
    const bool sword = k && k->id >= kFirstSwordId && k->id <= kLastSwordId;
    out.deck.push_back(k ? (sword ? -k->seqN : k->seqN) : 0);
  }
  return true;
}

OracleResult solveOracle(const Table& table, long nodeLimit) { return Search(table, nodeLimit).run(); }

void setQuestPosition(int stage, int level) {
  TProfile& profile = currentProfile();
  profile.stageID = stage;
  profile.levelID = level;
  profile.tryb = "FREE-PLAY";  // no magic cards: they only add points
  profile.items.clear();
}

PlayResult playSensible(const LevelPtr& level, const std::string& key, CoverCache& cache) {
  TMainGame& game = mainGame();
  resetFlightLists();
  clearUndoEvents();
  resourcesInPlay().clear();
  swordPlay() = TSwordPlay{};
  setFrameStep(2);
  game.setLevel(level);
  game.setState("NORMAL");
  level->CHECK_front_Swords();
  settleFlights();

  Table table;
  buildTable(*level, key, cache, table);
  std::map<const TCard*, int> index;
  {
    int i = 0;
    for (const CardPtr& c : level->cards) index[c.get()] = i++;
  }
  // How many cards the play of card i would free, from the covering graph.
  auto freedBy = [&](const CardPtr& card) {
    const int i = index.count(card.get()) ? index[card.get()] : -1;
    if (i < 0) return 0;
    std::uint64_t left = 0;
    for (const CardPtr& c : level->cards)
      if (index.count(c.get())) left |= std::uint64_t{1} << index[c.get()];
    left &= ~(std::uint64_t{1} << i);
    int n = 0;
    for (int j = 0; j < i; ++j)
      if ((left >> j & 1) && (table.coveredBy[j] >> i & 1) && (table.coveredBy[j] & left) == 0) ++n;
    return n;
  };

  for (int guard = 0; guard < 1000 && !level->cards.empty(); ++guard) {
    CardPtr best;
    int bestFreed = -1;
    for (const CardPtr& c : level->cards) {
      // A card still turning face up may already be played, as in the game.
      if (!c->odkryta || !c->cd || !game.isPlayable(*c->cd)) continue;
      if (c->cd->id >= kFirstSwordId) continue;
      const int f = freedBy(c);
      if (f > bestFreed) {
        bestFreed = f;
        best = c;
      }
    }
    if (best) {
      game.useCard(best);
      settleFlights();
      continue;
    }
    // Stuck: a sword that makes an uncovered card fit.
    SwordPtr helpful;
    for (const SwordPtr& sword : currentProfile().swords) {
      const CardDataPtr kind = sword->cardKind();
      if (!kind) continue;
      for (const CardPtr& c : level->cards)
        if (c->odkryta && c->cd && TMainGame::checkSequence(c->cd->seqN, kind->seqN)) {
          helpful = sword;
          break;
        }
      if (helpful) break;
    }
    if (helpful) {
      useSword(game, helpful);
      for (int i = 0; i < 400 && swordPlay().clickedSword; ++i) {
        advanceFakeClock(16);
        updateSwords(game);
      }
      settleFlights();
      continue;
    }
    if (level->deck.empty()) break;
    game.addDeckCard();
    settleFlights();
  }
  if (level->driveN > kMinLongDrive) game.LongDrive_end();
  PlayResult r;
  r.cardsLeft = static_cast<int>(level->cards.size());
  r.total = game.levelTotal();
  r.longestDrive = level->longestDrive;
  r.multiplier = level->driveMN;
  game.level.reset();
  return r;
}

}  // namespace leveltool
