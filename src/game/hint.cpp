// The exact search behind the hint (and the level tool's proofs), the sensible player's
// choice it falls back on, and reading the table in play into the search's terms.
#include "game/hint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>

#include "game/flight.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "progress/profile.h"

namespace hint {
namespace {

std::uint64_t bit(int i) { return std::uint64_t{1} << i; }

bool fits(int a, int b) { return a && b && TMainGame::checkSequence(a, b); }

// Ranks that fit onto rank r (bit per rank 2..14).
std::uint32_t neighbours(int r) {
  std::uint32_t m = 0;
  for (int k = 2; k <= 14; ++k)
    if (fits(r, k)) m |= 1u << k;
  return m;
}

bool isRank(int r) { return r >= 2 && r <= 14; }

// Every move takes a card off the table, draws or spends a sword, so no position comes
// back on its own line: a position met again has already been searched and is cut.
// Positions are kept in an open-addressing table keyed on the whole position (no lossy
// hash), so a verdict is a proof.
//
// Two searches share the moves: `clears` looks for a clearing line and cuts positions
// that cannot clear; `fewest` finds the fewest cards any line can leave, cutting
// positions whose cards that can never leave already reach the best found.
class Search {
 public:
  struct State {
    std::uint64_t removed = 0;
    int deckPos = 0;
    int top = 0;
    std::uint32_t swords = 0;  // bit per rank
  };

  Search(const Table& t, long limit) : t_(t), limit_(limit) {
    all_ = t.n == 64 ? ~std::uint64_t{0} : bit(t.n) - 1;
    for (int r = 0; r < 15; ++r) nb_[r] = r >= 2 ? neighbours(r) : 0;
    for (int i = 0; i < t.n; ++i) {
      if (t.kind[i] == Table::HAMMER) hammer_ = i;
      if (t.ice[i]) iced_ |= bit(i);
      if (t.snow[i]) snow_ |= bit(i);
      if (t.rocks[i]) rocks_ |= bit(i);
      const int r = t.seq[i];
      if (!isRank(r)) continue;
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
      deckRanks_[at] = deckRanks_[at + 1] | (isRank(r) ? 1u << r : 0);
      deckCount_[at] = deckCount_[at + 1];
      if (isRank(r)) ++deckCount_[at][static_cast<std::size_t>(r)];
    }
  }

  State start() const {
    State s;
    if (isRank(t_.spotTop)) s.top = t_.spotTop;
    s.swords = t_.swords & kAllRanks;
    settle(s);
    return s;
  }

  int left(const State& s) const { return t_.n - std::popcount(s.removed & all_); }
  long nodes() const { return nodes_; }
  bool aborted() const { return aborted_; }
  long positions() const { return static_cast<long>(used_); }

  // Forgets every position (the next search asks another question).
  void forget() {
    std::fill(slots_.begin(), slots_.end(), Entry{});
    used_ = 0;
  }

  // The position after a play; the play need not be one the search would make itself.
  State after(const State& s, const Play& p) const {
    State next = s;
    if (p.kind == Play::CARD && p.card >= 0 && p.card < t_.n) {
      next.removed |= bit(p.card);
      next.top = isRank(t_.seq[p.card]) ? t_.seq[p.card] : 0;
      settle(next);
    } else if (p.kind == Play::SWORD) {
      next.swords &= ~(1u << p.swordRank);
      next.top = p.swordRank;
    } else if (p.kind == Play::DRAW && s.deckPos < static_cast<int>(t_.deck.size())) {
      const int k = t_.deck[static_cast<std::size_t>(s.deckPos)];
      next.deckPos = s.deckPos + 1;
      if (k < 0)
        next.swords |= 1u << -k;  // a sword drawn from the deck leaves the top card alone
      else
        next.top = k;
    }
    return next;
  }

  // A sword is only worth spending when a card fits onto it.
  bool swordHelps(const State& s, int rank) const {
    if (rank == s.top) return false;
    for (std::uint64_t p = open(s.removed); p; p &= p - 1)
      if (nb_[rank] >> t_.seq[std::countr_zero(p)] & 1) return true;
    return false;
  }

  // How much a card play promises: the cards it frees, and more when a card fits on it at once.
  int promise(const State& s, int i) const {
    bool follows = false;
    for (std::uint64_t q = open(s.removed | bit(i)); q && !follows; q &= q - 1)
      follows = nb_[t_.seq[i]] >> t_.seq[std::countr_zero(q)] & 1;
    return frees(s.removed, i) + (follows ? 16 : 0);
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

  bool clears(const State& s) {
    if ((s.removed & all_) == all_) return true;
    fewest_ = std::min(fewest_, left(s));
    if (aborted_ || !enter(s)) return false;
    if (hopeless(s)) return false;
    std::array<State, kMaxMoves> next;
    const int count = expand(s, next);
    for (int k = 0; k < count; ++k)
      if (clears(next[static_cast<std::size_t>(k)])) return true;
    return false;
  }

  // The fewest cards left on any line from s, kept in best(); true when s itself improved it.
  bool fewest(const State& s) {
    bool improved = false;
    if (left(s) < best_) {
      best_ = left(s);
      improved = true;
    }
    if (best_ == 0 || aborted_ || !enter(s)) return improved;
    if (neverLeave(s) >= best_) return improved;
    std::array<State, kMaxMoves> next;
    const int count = expand(s, next);
    for (int k = 0; k < count && !aborted_; ++k) improved |= fewest(next[static_cast<std::size_t>(k)]);
    return improved;
  }

  int best() const { return best_; }
  void setBest(int b) { best_ = b; }
  int fewestSeen() const { return fewest_; }
  void resetFewestSeen() { fewest_ = t_.n; }

 private:
  using Counts = std::array<std::uint8_t, 15>;
  static constexpr std::uint32_t kAllRanks = 0x7FFCu;  // bits 2..14
  static constexpr std::size_t kMaxMoves = kMaxCards + 13 + 1;
  struct Entry {
    std::uint64_t removed = 0;
    std::uint32_t meta = 0;  // 0: empty
  };

  static std::uint32_t meta(const State& s) {
    return 1u | static_cast<std::uint32_t>(s.top) << 1 | static_cast<std::uint32_t>(s.deckPos) << 5 | s.swords << 13;
  }

  // Counts the position and remembers it; false when it was searched before or the
  // search has run out of positions.
  bool enter(const State& s) {
    if (!remember(s)) return false;
    if (++nodes_ > limit_) {
      aborted_ = true;
      return false;
    }
    return true;
  }

  // Inserts the position; false when it was already there.
  bool remember(const State& s) {
    if (slots_.empty()) {
      slots_.assign(1u << 16, Entry{});
      mask_ = slots_.size() - 1;
    }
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
        if (t_.kind[i] == Table::SWORD && isRank(t_.seq[i])) s.swords |= 1u << t_.seq[i];
        changed = true;
      }
    }
  }

  // The positions one play away, the likeliest first: card plays that free the most
  // (and can be followed at once), then swords worth spending, then a draw.
  int expand(const State& s, std::array<State, kMaxMoves>& out) const {
    int count = 0;
    const std::uint64_t playable = open(s.removed);
    std::uint64_t fitting = 0;
    if (s.top)
      for (std::uint64_t p = playable; p; p &= p - 1) {
        const int i = std::countr_zero(p);
        if (nb_[s.top] >> t_.seq[i] & 1) fitting |= bit(i);
      }
    int order[kMaxCards];
    int score[kMaxCards];
    int cards = 0;
    for (std::uint64_t p = fitting; p; p &= p - 1) {
      const int i = std::countr_zero(p);
      if (twinOfEarlier(s.removed, fitting, i)) continue;
      score[i] = promise(s, i);
      order[cards++] = i;
    }
    std::sort(order, order + cards, [&](int a, int b) { return score[a] != score[b] ? score[a] > score[b] : a > b; });
    for (int k = 0; k < cards; ++k) out[static_cast<std::size_t>(count++)] = after(s, Play{Play::CARD, order[k], 0});
    for (int r = 2; r <= 14; ++r)
      if ((s.swords >> r & 1) && swordHelps(s, r)) out[static_cast<std::size_t>(count++)] = after(s, Play{Play::SWORD, -1, r});
    const bool drawRefused = t_.drawOnlyWhenStuck && fitting != 0;
    if (s.deckPos < static_cast<int>(t_.deck.size()) && !drawRefused)
      out[static_cast<std::size_t>(count++)] = after(s, Play{Play::DRAW, -1, 0});
    return count;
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

  // How many cards can never leave the table from s: cards no rank left anywhere fits,
  // and what they hold down (cards beneath them, rocks behind a stuck hammer, snow
  // behind stuck ice).
  int neverLeave(const State& s) const {
    const std::uint64_t left = all_ & ~s.removed;
    const std::uint32_t fixed = (s.top ? 1u << s.top : 0) | s.swords | deckRanks_[static_cast<std::size_t>(s.deckPos)];
    std::uint64_t stuck = 0;
    for (bool changed = true; changed;) {
      changed = false;
      const std::uint64_t alive = left & ~stuck;
      std::uint32_t sources = fixed;
      for (int r = 2; r <= 14; ++r)
        if ((byRank_[r] | swordByRank_[r]) & alive) sources |= 1u << r;
      const bool hammerStuck = t_.rocksLocked && hammer_ >= 0 && (stuck & bit(hammer_));
      const bool iceStuck = (stuck & iced_) != 0;
      for (std::uint64_t p = alive; p; p &= p - 1) {
        const int i = std::countr_zero(p);
        bool never = (t_.coveredBy[i] & stuck) != 0;
        if (t_.kind[i] == Table::NORMAL) never |= !isRank(t_.seq[i]) || !(nb_[t_.seq[i]] & sources);
        never |= hammerStuck && t_.rocks[i];
        never |= iceStuck && t_.snow[i];
        if (never) {
          stuck |= bit(i);
          changed = true;
        }
      }
    }
    return std::popcount(stuck);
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

  const Table& t_;
  long limit_;
  long nodes_ = 0;
  bool aborted_ = false;
  int fewest_ = 0;
  int best_ = INT_MAX;
  int hammer_ = -1;
  std::uint64_t all_ = 0, iced_ = 0, snow_ = 0, rocks_ = 0;
  std::uint64_t byRank_[15] = {}, swordByRank_[15] = {};
  std::uint32_t nb_[15] = {};
  std::uint64_t covers_[kMaxCards] = {};  // cards that card i lies on
  std::vector<std::uint32_t> deckRanks_;
  std::vector<Counts> deckCount_;  // deck cards of each rank from each position on
  std::vector<Entry> slots_;
  std::size_t mask_ = 0, used_ = 0;
};

bool isSwordKind(const CardDataPtr& kind) { return kind && kind->id >= kFirstSwordId && kind->id <= kLastSwordId; }

// The allowed plays in the order the search would try them, swords that help nothing left out.
std::vector<Play> ordered(const Search& search, const Search::State& s, const std::vector<Play>& allowed) {
  std::vector<std::pair<int, Play>> cards;
  std::vector<Play> out;
  for (const Play& p : allowed)
    if (p.kind == Play::CARD) cards.emplace_back(search.promise(s, p.card), p);
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.card > b.second.card;
  });
  for (const auto& c : cards) out.push_back(c.second);
  std::vector<Play> swords;
  for (const Play& p : allowed)
    if (p.kind == Play::SWORD && search.swordHelps(s, p.swordRank)) swords.push_back(p);
  std::sort(swords.begin(), swords.end(), [](const Play& a, const Play& b) { return a.swordRank < b.swordRank; });
  out.insert(out.end(), swords.begin(), swords.end());
  for (const Play& p : allowed)
    if (p.kind == Play::DRAW) out.push_back(p);
  return out;
}

}  // namespace

std::vector<std::uint64_t> coverGraph(const TLevel& level) {
  std::vector<CardPtr> cards(level.cards.begin(), level.cards.end());
  std::vector<std::uint64_t> by(cards.size(), 0);
  const std::size_t n = std::min<std::size_t>(cards.size(), kMaxCards);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (centreDistance(*cards[i], *cards[j]) < kCoverDistance && cardsOverlap(*cards[i], *cards[j]))
        by[i] |= std::uint64_t{1} << j;
  return by;
}

bool buildTable(const TLevel& level, const std::vector<std::uint64_t>& coveredBy, Table& out) {
  const int n = static_cast<int>(level.cards.size());
  if (n > kMaxCards || static_cast<int>(coveredBy.size()) != n) return false;
  out = Table{};
  out.n = n;
  out.coveredBy = coveredBy;
  for (const CardPtr& c : level.cards) {
    const int id = c->cd ? c->cd->id : 0;
    Table::Kind kind = Table::NORMAL;
    if (id == kHammerCardId) kind = Table::HAMMER;
    if (id >= kFirstSwordId && id <= kLastSwordId) kind = Table::SWORD;
    out.kind.push_back(kind);
    out.seq.push_back(c->cd ? c->cd->seqN : 0);
    out.rocks.push_back(c->utrudnienie1 != 0);
    out.ice.push_back(c->utrudnienie2 != 0);
    // Snow holds a card down only beyond the water line, as the covering pass has it.
    out.snow.push_back(c->utrudnienie3 != 0 && c->x > pomWaterX());
  }
  out.rocksLocked = level.utrudnienie1Odblokowane == 0;
  if (!level.spot.empty() && level.spot.back()) out.spotTop = level.spot.back()->seqN;
  for (const CardDataPtr& k : level.deck) out.deck.push_back(k ? (isSwordKind(k) ? -k->seqN : k->seqN) : 0);
  return true;
}

OracleResult solveOracle(const Table& table, long nodeLimit) {
  Search search(table, nodeLimit);
  search.resetFewestSeen();
  const bool won = search.clears(search.start());
  OracleResult r;
  r.nodes = search.nodes();
  r.positions = search.positions();
  r.fewestLeft = won ? 0 : search.fewestSeen();
  r.outcome = won ? OracleResult::CLEARED : (search.aborted() ? OracleResult::UNKNOWN : OracleResult::STUCK);
  return r;
}

Advice bestPlay(const Table& table, const std::vector<Play>& allowed, long nodeLimit) {
  Search search(table, nodeLimit);
  const Search::State start = search.start();
  const std::vector<Play> plays = ordered(search, start, allowed);
  Advice advice;
  if (plays.empty()) {
    // Only swords that help nothing: spending one changes nothing.
    advice.play = sensiblePlay(table, allowed);
    advice.basis = advice.play.kind == Play::NONE ? Basis::NONE : Basis::SENSIBLE;
    return advice;
  }
  // A play after which the table can still be cleared.
  for (const Play& p : plays) {
    if (search.clears(search.after(start, p))) {
      advice.play = p;
      advice.basis = Basis::CLEARS;
      advice.nodes = search.nodes();
      return advice;
    }
    if (search.aborted()) break;
  }
  // None: the play after which the fewest cards can be left.
  if (!search.aborted()) {
    search.forget();
    for (const Play& p : plays) {
      if (search.fewest(search.after(start, p))) advice.play = p;
      if (search.aborted()) break;
    }
    advice.basis = Basis::FEWEST;
    advice.left = search.best();
  }
  advice.nodes = search.nodes();
  if (search.aborted()) {
    advice.play = sensiblePlay(table, allowed);
    advice.basis = Basis::SENSIBLE;
    advice.left = 0;
  }
  return advice;
}

Play sensiblePlay(const Table& table, const std::vector<Play>& allowed) {
  const Search search(table, 0);
  const Search::State s = search.start();
  Play best;
  int bestFreed = -1;
  for (const Play& p : allowed) {
    if (p.kind != Play::CARD) continue;
    const int f = search.frees(s.removed, p.card);
    if (f > bestFreed) {
      bestFreed = f;
      best = p;
    }
  }
  if (best.kind != Play::NONE) return best;
  Play sword;
  for (const Play& p : allowed)
    if (p.kind == Play::SWORD && search.swordHelps(s, p.swordRank) &&
        (sword.kind == Play::NONE || p.swordRank < sword.swordRank))
      sword = p;
  if (sword.kind != Play::NONE) return sword;
  for (const Play& p : allowed)
    if (p.kind == Play::DRAW) return p;
  return Play{};
}

// The table in play -------------------------------------------------------------------------

bool tableSettled(const TMainGame& game) {
  return game.level && game.state == "NORMAL" && flights().empty() && !game.swordInUse() &&
         game.endCAlpha == game.dEndCAlpha;
}

bool readTable(const TMainGame& game, TableNow& out) {
  out = TableNow{};
  if (!game.level) return false;
  const TLevel& level = *game.level;
  if (!buildTable(level, coverGraph(level), out.table)) return false;
  out.cards.assign(level.cards.begin(), level.cards.end());
  const CardDataPtr top = game.getFirstCard();
  out.table.spotTop = top ? top->seqN : 0;
  const TProfile& profile = currentProfile();
  for (const SwordPtr& sword : profile.swords)
    if (const CardDataPtr kind = sword->cardKind(); kind && isRank(kind->seqN)) out.table.swords |= 1u << kind->seqN;
  // The level that teaches playing first refuses a draw while a card fits (goodCards).
  out.table.drawOnlyWhenStuck = profile.stageID == 1 && profile.levelID == 2 && game.hintLevel();

  bool cardFits = false;
  for (std::size_t i = 0; i < out.cards.size(); ++i) {
    const CardPtr& c = out.cards[i];
    if (!c->odkryta || c->flyingCard || !c->cd || isSwordKind(c->cd) || !game.isPlayable(*c->cd)) continue;
    out.allowed.push_back(Play{Play::CARD, static_cast<int>(i), 0});
    cardFits = true;
  }
  if (!game.swordInUse())
    for (int r = 2; r <= 14; ++r)
      if (out.table.swords >> r & 1) out.allowed.push_back(Play{Play::SWORD, -1, r});
  if (!level.deck.empty() && !(out.table.drawOnlyWhenStuck && cardFits)) out.allowed.push_back(Play{Play::DRAW, -1, 0});
  return true;
}

namespace {

TableHint toTableHint(const TableNow& now, const Play& play, Basis basis) {
  TableHint h;
  h.basis = basis;
  if (play.kind == Play::CARD) h.card = now.cards[static_cast<std::size_t>(play.card)];
  if (play.kind == Play::DRAW) h.draw = true;
  if (play.kind == Play::SWORD) h.sword = currentProfile().getMySwordBySeqN(play.swordRank);
  return h;
}

}  // namespace

TableHint tableHint(const TMainGame& game, long nodeLimit) {
  TableNow now;
  if (!readTable(game, now)) return {};
  const Advice advice = bestPlay(now.table, now.allowed, nodeLimit);
  return toTableHint(now, advice.play, advice.basis);
}

TableHint sensibleHint(const TMainGame& game) {
  TableNow now;
  if (!readTable(game, now)) return {};
  const Play play = sensiblePlay(now.table, now.allowed);
  return toTableHint(now, play, play.kind == Play::NONE ? Basis::NONE : Basis::SENSIBLE);
}

}  // namespace hint
