// Play by keys and pads at the table: a focus on a face-up card, the deck or an owned sword,
// moved by the arrows to the nearest one that way; Enter or Space plays it, D draws.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "gui/focus.h"
#include "progress/profile.h"

namespace {

enum class Kind { Card, Deck, Sword };

struct Target {
  Kind kind;
  CardPtr card;
  SwordPtr sword;
  TFocusBox box;
};

TFocusBox boxAround(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, x + w / 2, y + h / 2}; }

TFocusBox cardBox(const TCard& card) {
  const ImagePtr image = card.cd ? card.cd->img : nullptr;
  const float w = static_cast<float>(image ? image->width : 96) * card.scale;
  const float h = static_cast<float>(image ? image->height : 128) * card.scale;
  return boxAround(card.x, card.y, w, h);
}

}  // namespace

namespace {

std::vector<Target> targetsOf(const TMainGame& game) {
  std::vector<Target> targets;
  if (!game.level) return targets;
  for (const CardPtr& card : game.level->cards)
    if (card->side == 1 && card->odkryta && !card->flyingCard) targets.push_back({Kind::Card, card, nullptr, cardBox(*card)});
  // The deck as the pointer knows it.
  const float dx = game.level->deckHolderX + 50, dy = game.level->deckHolderY + 25;
  targets.push_back({Kind::Deck, nullptr, nullptr, {dx, dy, dx + game.deckHolderW - 240, dy + game.deckHolderH - 45}});
  for (const SwordPtr& sword : currentProfile().swords) {
    const CardDataPtr kind = sword->cardKind();
    if (!kind || !kind->img) continue;
    // Only the part of the fan that shows on the screen.
    TFocusBox box = boxAround(sword->dim.x, sword->dim.y, static_cast<float>(kind->img->width),
                              static_cast<float>(kind->img->height));
    box.y2 = std::min(box.y2, 760.0f);
    if (box.y1 < box.y2) targets.push_back({Kind::Sword, nullptr, sword, box});
  }
  return targets;
}

int indexOfFocus(const TMainGame& game, const std::vector<Target>& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if ((t.kind == Kind::Card && t.card == game.focusCard) || (t.kind == Kind::Deck && game.focusDeck) ||
        (t.kind == Kind::Sword && t.sword == game.focusSword))
      return static_cast<int>(i);
  }
  return -1;
}

// Where the focus goes when it has none, or its card has left: the playable card nearest
// to where it stood, else the deck.
int freshFocus(const TMainGame& game, const std::vector<Target>& targets) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if (t.kind != Kind::Card || !t.card->cd || !game.isPlayable(*t.card->cd)) continue;
    const float d = std::hypot(t.box.centreX() - game.focusX, t.box.centreY() - game.focusY);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  if (best >= 0) return best;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i].kind == Kind::Deck) return static_cast<int>(i);
  return targets.empty() ? -1 : 0;
}

void focusOn(TMainGame& game, const Target& t) {
  game.focusCard = t.kind == Kind::Card ? t.card : nullptr;
  game.focusSword = t.kind == Kind::Sword ? t.sword : nullptr;
  game.focusDeck = t.kind == Kind::Deck;
  game.focusX = t.box.centreX();
  game.focusY = t.box.centreY();
}

}  // namespace

void TMainGame::resetKeyFocus() {
  focusCard = nullptr;
  focusSword = nullptr;
  focusDeck = false;
  focusX = 512;
  focusY = 200;
}

void TMainGame::_update_keys() {
  if (!level) return;
  const std::vector<Target> targets = targetsOf(*this);
  int at = indexOfFocus(*this, targets);
  if (at < 0) {
    focusCard = nullptr;
    focusSword = nullptr;
    focusDeck = false;
    at = freshFocus(*this, targets);
  }
  if (at < 0) return;
  std::vector<TFocusBox> boxes;
  for (const Target& t : targets) boxes.push_back(t.box);
  at = followArrows(boxes, at);
  const Target& focused = targets[static_cast<std::size_t>(at)];
  focusOn(*this, focused);
  if (keyHit('D')) {
    drawFromDeck();
    return;
  }
  if (!(keyHit(key::ENTER) + keyHit(key::SPACE))) return;
  switch (focused.kind) {
    case Kind::Card: useCard(focused.card); break;
    case Kind::Deck: drawFromDeck(); break;
    case Kind::Sword: useSword(*this, focused.sword); break;
  }
  // What was played has left: the focus lets go of it now, and finds the next card from
  // where it stood.
  if (focusCard && !level->hasCard(*focusCard)) focusCard = nullptr;
  if (focusSword && std::find(currentProfile().swords.begin(), currentProfile().swords.end(), focusSword) ==
                        currentProfile().swords.end())
    focusSword = nullptr;
}

void TMainGame::_drawKeyFocus() {
  if (!level || !navigatingByKeys() || state != "NORMAL") return;
  const std::vector<Target> targets = targetsOf(*this);
  const int at = indexOfFocus(*this, targets);
  if (at >= 0) drawFocusRing(targets[static_cast<std::size_t>(at)].box, static_cast<long>(millisecs()), alpha);
}
