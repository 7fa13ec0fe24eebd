// A card's own covering check: which table cards lie on it, and what turning free
// means for it (flip up, pick up a sword, find the hammer, keep its snow).
#include "engine/numbers.h"
#include "game/card.h"
#include "game/level.h"
#include "game/main_game.h"

namespace {

bool isSword(const TCard& card) { return card.cd && card.cd->isSword(); }
bool isHammer(const TCard& card) { return card.cd && card.cd->isSpecCard(); }

}  // namespace

float centreDistance(const TCard& a, const TCard& b) { return distance(a.x, a.y, b.x, b.y); }

void TCard::CHECK_Cover(CardList& cards, int initial) {
  if (utrudnienie1 && myLevel && myLevel->utrudnienie1Odblokowane == 0) {
    side = 0;
    return;
  }
  const float waterX = pomWaterX();

  bool free = true;
  auto it = cards.begin();
  while (it != cards.end() && it->get() != this) ++it;
  if (it != cards.end()) ++it;
  for (; it != cards.end(); ++it) {
    TCard& later = **it;
    if (centreDistance(*this, later) < kCoverDistance && cardsOverlap(*this, later)) {
      free = false;
      odkryta = 0;
      break;
    }
    if (!initial && ::isSword(later)) odkryta = 0;
  }

  if (!free && side == 1) {
    if (!forceSide) side = 0;
    odkryta = 0;
  }

  if (free && !odkryta) {
    if (initial) {
      side = 1;
      odkryta = 1;
      if (::isHammer(*this)) {
        // flyOut2 takes the card off the table and runs the covering pass in play mode.
        flyOut2();
        return;
      }
      if (x > waterX) {
        if (!forceSide) side = 0;
        odkryta = 0;
      }
    } else {
      if (::isSword(*this)) mainGame().pickSword(*this);
      if (!::isHammer(*this) && x > waterX && utrudnienie3) {
        if (!forceSide) side = 0;
      } else if (::isHammer(*this)) {
        flyOut2();
        return;
      } else if (side == 0) {
        if (::isSword(*this)) {
          side = 1;
          odkryta = 1;
        } else {
          showUp();
        }
      } else {
        odkryta = 1;
      }
    }
  }

  if (::isSword(*this)) side = 1;
}
