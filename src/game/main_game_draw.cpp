// Drawing the table, bottom to top: background, table cards, deck, spot, swords, flights,
// combo marker, captions, panels, buttons, head-up figures, particles, tokens, a tutorial tip, the
// fade.
#include <algorithm>

#include "core/globals.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "progress/tutorial.h"

namespace {

// The fan's top card in the three layers of a deck glow: the glow, the back again, and the
// back lit faintly.
void drawDeckGlow(const ImagePtr& back, float x, float y, float a) {
  const ImagePtr& glow = cardImages().over;
  setColor(255, 255, 255);
  setScale(1, 1);
  setRotation(0);
  setBlend(BLEND_LIGHT);
  setAlpha(a);
  if (glow) drawImage(glow, x, y);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  drawImage(back, x, y, 0);
  setBlend(BLEND_LIGHT);
  setAlpha(0.2f * a);
  drawImage(back, x, y, 0);
  setBlend(BLEND_ALPHA);
}

}  // namespace

void TMainGame::draw() {
  drawStandards();
  _drawBack();
  _drawCards();
  _drawDeck();
  _drawSpot();
  _drawSwords();
  drawFlights();
  _drawKeyFocus();
  drawStandards();
  _drawEndDrive();
  drawCaptions();
  drawStandards();
  _drawPanele();
  drawStandards();
  _drawGui();
  drawStandards();
  _drawInfo();
  drawParticles();
  drawResources();
  drawStandards();
  tutorialDrawHook(*this);
  drawStandards();
  if (fadeToWhite)
    _drawFade();
  else
    _drawBlackFade();
  drawStandards();
  _drawDEBUG();
  if (showFrameTimes) _drawFrameTimes();
}

void TMainGame::_drawBack() {
  if (level) level->drawBackGround();
  drawStandards();
}

void TMainGame::_drawCards() {
  if (!level) return;
  for (const CardPtr& card : level->cards) card->draw();
  drawStandards();
}

void TMainGame::_drawDeck() {
  if (!level) return;
  const float x0 = level->deckHolderX, y0 = level->deckY;
  drawStandards();
  if (deckHolder) drawImage(deckHolder, level->deckHolderX, level->deckHolderY);

  // The end-hand button over an empty deck while no combo waits to be cashed in.
  const float ex = static_cast<float>(truncToInt(x0 + 110)) + 35;
  const float ey = static_cast<float>(truncToInt(y0 - endH / 2)) + 10;
  const bool endHandShown = endHandOffered();
  if (endHandShown && endHand) {
    setBlend(BLEND_ALPHA);
    setColor(255, 255, 255);
    setAlpha(endHandA);
    drawImage(endHand, ex, ey);
    if (deckOver && state == "NORMAL") {
      setBlend(BLEND_LIGHT);
      setAlpha(0.3f);
      drawImage(endHand, ex, ey);
    }
  }

  const ImagePtr& back = cardImages().revers[std::clamp(level->numerRewersu, 0, 5)];
  if (!back) {
    drawStandards();
    return;
  }
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  float step = 13;
  float x = x0 + 85;
  for (std::size_t i = 0; i < level->deck.size(); ++i) {
    x += step;
    step = std::max(0.0f, step - 0.8f);
    drawImage(back, x, y0, 0);
  }
  const TLevelPoint top = level->COUNT_firstDeckCardDim();
  if ((hintLevel() || runesOfTarnwick) && deckHelpA != 0 && !level->deck.empty())
    drawDeckGlow(back, top.x, top.y, deckHelpA);
  if (!level->deck.empty() && deckOverA != 0) drawDeckGlow(back, top.x, top.y, deckOverA);
  if (hintDeck && hintA != 0 && !level->deck.empty()) drawDeckGlow(back, top.x, top.y, hintA);

  // The "SHOW-CARD" peek: the next card's face over the top of the fan.
  if (deckAlpha != 0 && !level->deck.empty() && level->deck.front()) {
    setAlpha(deckAlpha);
    level->deck.front()->draw(top.x, top.y, 0, 0);
    setAlpha(1);
  }

  // Nothing left to play: the end-hand button pulses.
  if (endHandShown && goodCards.empty() && endHand) {
    setBlend(BLEND_ALPHA);
    setAlpha(endHandA);
    drawImage(endHand, ex, ey);
    setBlend(BLEND_LIGHT);
    setAlpha(0.4f * endA);
    drawImage(endHand, ex, ey);
  }
  setAlpha(1);
  drawStandards();
}

void TMainGame::_drawSpot() {
  if (!level || level->spot.empty()) return;
  drawStandards();
  const TLevelPoint spot = level->COUNT_spotDim();
  level->spot.back()->draw(spot.x, spot.y, 0, 0);
  drawStandards();
}

void TMainGame::_drawSwords() {
  drawSwords();
  drawStandards();
}
