/*
 * Gives a table card its drawing, per-frame update, hover and overlap tests, and actions. update
 * tests the pointer and steps the glow, red-flash, ice, rock and outline animations, then advances
 * the "SHOW" or "SHOW-FORCE" flip through stepFlip. draw chooses face or back from side and then
 * layers glow, hint, rocks and the red flash on top. Card pictures come from the shared
 * cardImages() set, the hint pulse is shared by all cards, and every collision test resets the
 * layers and then uses layer 1. Actions start flights, spawn particles, swap the kind through the
 * catalogue, or take the hammer off its level.
 */
#include "game/card.h"

#include <algorithm>
#include <cmath>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/main_game.h"
#include "sound/global_snd.h"

namespace {

constexpr float kOverRate = 0.05f;
constexpr float kNegRate = 0.05f;
constexpr float kFlipRate = 0.05f;
constexpr float kIceRate = 0.3f;
// The ice strip's last cell; waterFrame stops rising here.
constexpr float kIceLastCell = 8;
constexpr float kMagicOutlineRate = 0.02f;
constexpr float kHintRate = 0.05f;
constexpr float kRockRate = 0.1f;
constexpr float kRockNextCell = 0.7f;  // a rock cell lets the next start once above this
constexpr int kFullIceCell = 8;
// Every mask test writes into and reads from this collision layer.
constexpr unsigned kCardLayer = 1;



bool isHammer(const CardDataPtr& cd) { return cd && cd->isSpecCard(); }
bool isSwordKind(const CardDataPtr& cd) { return cd && cd->isSword(); }
bool isMagicKind(const CardDataPtr& cd) { return cd && cd->isMagic(); }

// Whether the card's level still keeps its rocks locked (the hammer is not found yet).
bool rocksLocked(const TCard& card) {
  // Rocks stay locked while the level's flag is 0; a card with no level never counts as locked.
  return card.myLevel != nullptr && card.myLevel->utrudnienie1Odblokowane == 0;
}

// The covering pass of the card's level, in play.
void checkCover(const TCard& card) {
  if (card.myLevel) card.myLevel->CHECK_Cover(0);
}

void removeFromLevel(const TCard& card) {
  if (card.myLevel) card.myLevel->removeCard(card);
}

void whiteAlphaBlend(float a) {
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(a);
}

}  // namespace

TCardHintPulse& cardHintPulse() {
  static TCardHintPulse* const pulse = new TCardHintPulse;  // lives as long as the process
  return *pulse;
}

bool cardsOverlap(TCard& a, TCard& b) {
  // Order matters: clear the layers, write a's mask into layer 1, then test b against it.
  resetCollisions();
  a.collide1();
  return b.collide2();
}

// Flip ----------------------------------------------------------------------------------

float TCard::countXSCaleBYRot(float angle, float /*ignored*/) {
  // A NaN or infinite angle counts as 0. Angles from 0 to 360 skip wrapping; -30 becomes 330,
  // which falls in the last quarter, sets side 1 and returns (330-270)/90 = 0.67.
  float a = std::isfinite(angle) ? angle : 0.0f;
  // fmod rather than repeated steps of 360, so a huge angle cannot stall.
  if (a < 0 || a > 360) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
  }
  // Each quarter turn maps the width linearly between 1 and 0. Side is 1 in the first and last
  // quarters and 0 in the middle two.
  if (a <= 90) {
    side = 1;
    return 1 - a / 90;
  }
  if (a <= 180) {
    side = 0;
    return (a - 90) / 90;
  }
  if (a <= 270) {
    side = 0;
    return 1 - (a - 180) / 90;
  }
  side = 1;
  return (a - 270) / 90;
}

// Drawing ---------------------------------------------------------------------------------

void TCard::drawFace(int iceFlag, int iceFrame) const {
  if (cd) cd->draw(x, y, iceFlag, iceFrame);
}

void TCard::drawBack() const {
  const TCardImages& im = cardImages();
  const ImagePtr& back =
      isMagicKind(cd) ? im.reversGold : im.revers[(numerRewersu >= 0 && numerRewersu < 6) ? numerRewersu : 0];
  if (back) drawImage(back, x, y, 0);
}

void TCard::drawRewers() {
  drawBack();
  const ImagePtr& ice = cardImages().ice;
  // The ice cell is the truncated waterFrame, so 3.9 draws cell 3.
  const int cell = truncToInt(waterFrame);
  if (utrudnienie2 && ice && cell >= 0 && cell < ice->frameCount()) {
    setBlend(BLEND_ALPHA);
    setAlpha(0.7f);
    drawImage(ice, x, y, cell);
  }
}

bool TCard::hinted() { return mainGame().hintLevel(); }

void TCard::_drawOverNormal() {
  // No hover glow on a hinted card, on an unfound magic card, at zero strength, or on a card whose
  // kind the game calls unplayable.
  if (hint && hinted()) return;
  if (isMagicKind(cd) && cd->notFound) return;
  if (overA == 0) return;
  if (!cd || !mainGame().isPlayable(*cd)) return;
  const ImagePtr& over = cardImages().over;
  whiteAlphaBlend(overA);
  if (over) drawImage(over, x, y, 0);
  setAlpha(1);
  // The face is redrawn opaque over the glow, then a lit copy brightens it: 0.3 of overA for most
  // cards, 0.1 for magic ones.
  drawFace(utrudnienie2, kFullIceCell);
  setBlend(BLEND_LIGHT);
  setAlpha(overA * (cd->isMagic() ? 0.1f : 0.3f));
  drawFace(utrudnienie2, kFullIceCell);
  whiteAlphaBlend(1);
}

void TCard::_drawOver() {
  if (side == 1) _drawOverNormal();
}

void TCard::_drawNeg() {
  const ImagePtr& over = cardImages().over;
  setBlend(BLEND_ALPHA);
  setAlpha(negA * 0.2f);
  setColor(255, 255, 255);
  // A faint face goes under the red outline so the face stays visible when the solid face is drawn
  // again on top.
  if (side == 1 && negA != 0) drawFace(utrudnienie2, kFullIceCell);
  setAlpha(negA);
  setColor(255, 0, 0);
  if (over) drawImage(over, x, y, 0);
  setAlpha(1);
  if (side == 1 && negA != 0) {
    setColor(255, 255, 255);
    drawFace(utrudnienie2, kFullIceCell);
    setColor(255, 0, 0);
    setAlpha(negA * 0.3f);
    drawFace(utrudnienie2, kFullIceCell);
    setColor(255, 255, 255);
    if (utrudnienie1) drawRockStuff();
  }
  setColor(255, 255, 255);
}

void TCard::_drawHint() {
  const bool runes = mainGame().runesOfTarnwick != 0;
  if (!hinted() && !runes) return;
  // The shared pulse sets the strength: at alpha 1 and pulse 0.5, a normal card glows at 0.25 and
  // a magic card at 0.1.
  drawGlow(alpha * cardHintPulse().value * (isMagicKind(cd) ? 0.2f : 0.5f));
}

void TCard::_drawAskedHint() {
  // Warm gold, so the one card stands out among the white glow of the playable ones, and
  // its face stays readable at the pulse's height.
  drawGlow(alpha * mainGame().hintA * 0.6f, {255, 214, 120});
}

// Lights the over picture, redraws the face opaque, then adds a lit copy. It ends at white alpha
// blending with the card's alpha, so the caller keeps drawing at the card's strength.
void TCard::drawGlow(float glow, TRGB light) {
  setAlpha(1);
  setColor(light.r, light.g, light.b);
  setBlend(BLEND_LIGHT);
  setAlpha(glow);
  if (cardImages().over) drawImage(cardImages().over, x, y, 0);
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  drawFace(utrudnienie2, kFullIceCell);
  setColor(light.r, light.g, light.b);
  setBlend(BLEND_LIGHT);
  setAlpha(glow);
  drawFace(utrudnienie2, kFullIceCell);
  whiteAlphaBlend(alpha);
}

void TCard::_drawMagicOutline() {
  const TCardImages& im = cardImages();
  setBlend(BLEND_LIGHT);
  // The two outlines always sum to full strength, so stepping moa cross-fades between them.
  setAlpha(1 - moa);
  if (im.magicOutline1) drawImage(im.magicOutline1, x, y, 0);
  setAlpha(moa);
  if (im.magicOutline2) drawImage(im.magicOutline2, x, y, 0);
}

void TCard::draw() {
  // A card at the origin or in flight is skipped entirely.
  if ((x == 0 && y == 0) || flyingCard) return;
  whiteAlphaBlend(alpha);
  // sx carries the flip narrowing, so a turning card is drawn squeezed horizontally.
  setTransform(rot, sx * scale, sy * scale);
  if (isHammer(cd)) {
    // Drawn directly: cd->draw would halve the scale a second time.
    followFourColourOption();
    cd->checkSpecScale();
    // A frame outside the picture's cells is not drawn.
    if (cd->img && cd->frame >= 0 && cd->frame < cd->img->frameCount())
      drawImage(cd->img, x, y, cd->frame);
    // Returns early, so the transform is reset here as well.
    setTransform(0, 1, 1);
    return;
  }
  if (side == 1) {
    drawFace(utrudnienie2, truncToInt(waterFrame));
    // A face-up card with rocks gets rocks here and again after the glow; the second pass keeps
    // them on top.
    if (utrudnienie1) drawRockStuff();
    if (hint) _drawHint();
    if (mainGame().hintCard.get() == this) _drawAskedHint();
  } else if (utrudnienie1) {
    drawRewers();
    drawRockStuff();
  } else {
    drawRewers();
    if (utrudnienie3) drawSnowStuff();
  }
  if (isMagicKind(cd) && cd->notFound) _drawMagicOutline();
  _drawOver();
  // Rocks stay on top of the glow.
  if (utrudnienie1) drawRockStuff();
  _drawNeg();
  whiteAlphaBlend(1);
  // Resets the transform so whatever is drawn next is not rotated or flipped.
  setTransform(0, 1, 1);
}

void TCard::drawSnowStuff() {
  setAlpha(1);
  if (cardImages().snow) drawImage(cardImages().snow, x, y, 0);
}

void TCard::drawRockStuff() {
  const ImagePtr& rocks = cardImages().rocks;
  if (!rocks) return;
  // Up to 9 rock cells, each drawn at its own alpha, so rocks appear cell by cell as
  // _updateSpecCard raises them.
  for (int i = 0; i < 9 && i < rocks->frameCount(); ++i) {
    setAlpha(specFrameAlpha[i]);
    drawImage(rocks, x, y, i);
  }
}

void TCard::drawRockStuff_EDITOR() {
  const ImagePtr& rocks = cardImages().rocks;
  setAlpha(1);
  // The editor shows only the last rock cell, at full strength.
  if (rocks && rocks->frameCount() > 8) drawImage(rocks, x, y, 8);
}

// Update --------------------------------------------------------------------------------

bool TCard::_updateOver() {
  // Flying cards and cards that are not uncovered never report the pointer.
  if (flyingCard || !odkryta) return false;
  return maskUnderPointer();
}

bool TCard::maskUnderPointer() {
  const ImagePtr& mask = cardImages().mask;
  const ImagePtr& pointer = globals().pointerImage;
  const TMouse* mouse = gMouse();
  if (!mask || !pointer || !mouse) return false;
  // Unlike collide1, the mask uses the flip and scale as drawn, so the hover area matches what is
  // on screen.
  setTransform(rot, sx * scale, sy * scale);
  resetCollisions();
  collideImage(mask, static_cast<float>(truncToInt(x)), static_cast<float>(truncToInt(y)), 0, 0,
               kCardLayer);
  setTransform(0, 1, 1);
  // Any collision returned means the pointer picture touches the card's mask.
  return !collideImage(pointer, static_cast<float>(mouse->x), static_cast<float>(mouse->y), 0,
                       kCardLayer, 0)
              .empty();
}

void TCard::_updateOverAlpha() { approach(overA, dOverA, kOverRate); }

void TCard::_updateNegativeAlpha() {
  // While the red flash lasts, the hover glow is held at 0. At a frame step of 1, a flash starting
  // at 1 lasts 20 frames.
  if (negA > 0) {
    dOverA = 0;
    overA = 0;
    negA = std::max(0.0f, negA - kNegRate * frameStep());
  }
}

void TCard::_updateSideData() {
  // The state check stops the flip from restarting on every frame while it runs.
  if (forceSide && side == 0 && state != "SHOW-FORCE") setState("SHOW-FORCE");
}

namespace {
// One frame of turning over; true on the frame the face has come round.
bool stepFlip(TCard& card) {
  card.p = std::min(1.0f, card.p + kFlipRate * frameStep());
  // Turns 180 to 360 degrees: at p = 0 the back shows at full width, at p = 1/3 the angle is 270
  // and the width 0, and at p = 1 the face shows at full width.
  card.sx = card.countXSCaleBYRot(180 + 180 * sinDeg(90 * card.p));
  if (card.p < 1) return false;
  // Snaps to an exact face-up state so rounding leaves no squeeze.
  card.state = "";
  card.side = 1;
  card.sx = 1;
  return true;
}
}  // namespace

void TCard::_update_STATE_show() {
  if (!stepFlip(*this)) return;
  // The sword is picked and the hammer found only on the frame the flip completes.
  if (isSwordKind(cd)) mainGame().pickSword(*this);
  if (isHammer(cd)) {
    showSand();
    globalSnd().playMySound("rocks-uncover");
  }
}

void TCard::_update_STATE_show_force() {
  if (!stepFlip(*this)) return;
  if (isHammer(cd)) showSand();
}

void TCard::_updateState() {
  if (state == "SHOW")
    _update_STATE_show();
  else if (state == "SHOW-FORCE")
    _update_STATE_show_force();
}

void TCard::_updatehint() {
  TCardHintPulse& pulse = cardHintPulse();
  approach(pulse.value, pulse.target, kHintRate);
  // When the pulse reaches its target, the target swaps between 0 and 1, so it rises and falls
  // forever.
  if (pulse.value == pulse.target) pulse.target = 1 - pulse.target;
}

void TCard::_updateSpecCard() {
  // The cells cascade: every cell grows, but the loop stops after a cell that was not above 0.7
  // before this frame. With cells 0.75 and 0, the first grows and the second starts at 0.1;
  // nothing further moves.
  for (float& cell : specFrameAlpha) {
    const bool ready = cell > kRockNextCell;
    cell = std::min(1.0f, cell + kRockRate * frameStep());
    if (!ready) break;
  }
}

void TCard::_updateWaterFrame() {
  // At a frame step of 1, the ice climbs 0.3 of a cell per frame and reaches the last cell after
  // about 27 frames.
  if (utrudnienie2) waterFrame = std::min(kIceLastCell, waterFrame + kIceRate * frameStep());
}

void TCard::_updateMagicOutline() {
  approach(moa, dMoa, kMagicOutlineRate);
  // Like the hint pulse, the outline's target swaps between 0 and 1 each time it is reached.
  if (moa == dMoa) dMoa = 1 - dMoa;
}

bool TCard::update() {
  // Finding the hammer removes the card from its level; stay alive until we return.
  const std::shared_ptr<TCard> keep = weak_from_this().lock();
  // Tested before the state step, so the result reflects the card as it was drawn last frame.
  const bool over = _updateOver();
  _updateOverAlpha();
  _updateNegativeAlpha();
  _updateSideData();
  _updateState();
  _updateWaterFrame();
  if (isMagicKind(cd) && cd->notFound) _updateMagicOutline();
  if (utrudnienie1) _updateSpecCard();
  return over;
}

bool TCard::EDITOR_over() {
  // A rocked card on a locked level is forced back up before the hover test.
  if (utrudnienie1 && rocksLocked(*this)) side = 0;
  return maskUnderPointer();
}

void TCard::EDITOR_draw(bool hovered) {
  whiteAlphaBlend(1);
  setTransform(rot, 1, 1);
  // Swords and forced cards show their face in the editor even when lying back up.
  const bool swordOrForced = forceSide || isSwordKind(cd);
  if (side == 1) {
    drawFace(utrudnienie2, kFullIceCell);
  } else if (utrudnienie1) {
    drawBack();
    drawRockStuff_EDITOR();
  } else if (utrudnienie2) {
    if (swordOrForced)
      drawFace(0, 0);
    else
      drawBack();
    const ImagePtr& ice = cardImages().ice;
    if (ice && ice->frameCount() > kFullIceCell) drawImage(ice, x, y, kFullIceCell);
  } else if (swordOrForced || isHammer(cd)) {
    // The hammer is half size on the table; the editor shows it card-sized.
    if (isHammer(cd)) setTransform(rot, 2, 2);
    drawFace(0, 0);
    setTransform(rot, 1, 1);
  } else {
    drawBack();
  }
  if (hovered) {
    setBlend(BLEND_LIGHT);
    setAlpha(0.4f);
    if (side == 1)
      drawFace(utrudnienie2, kFullIceCell);
    else if (!utrudnienie2)
      drawBack();
    whiteAlphaBlend(1);
  }
  setTransform(0, 1, 1);
}

// Actions -------------------------------------------------------------------------------

void TCard::setState(const std::string& name) { state = str::upper(name); }

void TCard::startFlight(const std::string& kind, float fromX, float fromY, float toX, float toY,
                        int delay, bool levelCheck) {
  // Every move goes through the flight system; only moveMeWithCheck asks for the level check.
  startCardFlight(*this, kind, fromX, fromY, toX, toY, delay, levelCheck);
}

void TCard::moveMe(float fromX, float fromY, float toX, float toY, int delay) {
  startFlight("STANDARD", fromX, fromY, toX, toY, delay, false);
}

void TCard::moveMe1(float fromX, float fromY, float toX, float toY, int delay) {
  startFlight("STANDARD1", fromX, fromY, toX, toY, delay, false);
}

void TCard::moveMe2(float fromX, float fromY, float toX, float toY, int delay) {
  startFlight("STANDARD2", fromX, fromY, toX, toY, delay, false);
}

void TCard::moveMeWithCheck(float fromX, float fromY, float toX, float toY, int delay) {
  startFlight("STANDARD", fromX, fromY, toX, toY, delay, true);
}

void TCard::generateWaterParticles() {
  globalSnd().playMySound("plusk");
  const float w = static_cast<float>(cd ? imageWidth(cd->img) : 0);
  const float h = static_cast<float>(cd ? imageHeight(cd->img) : 0);
  for (int k = 0; k < 26; ++k) {
    const float px = rnd(x - w / 2, x + w / 2);
    const float py = rnd(y - h / 2, y + h / 2);
    // 26 splashes scattered over the face's area; the third argument rises by 2 with each one.
    waterParticle(px, py, 2 * k);
  }
}

void TCard::burst(const std::string& sound, void (*fragment)(float, float, int, bool, ParticleList*)) {
  globalSnd().playMySound(sound);
  for (int i = 0; i < 11; ++i) {
    // The first eleven fragments start 25 to 45 pixels right of the centre; the second eleven
    // start 25 to 70 below it.
    const float px = x + static_cast<float>(rndInt(25, 45));
    const float py = y + static_cast<float>(rndInt(-70, 70));
    fragment(px, py, -100, false, nullptr);
  }
  for (int i = 0; i < 11; ++i) {
    const float px = x + static_cast<float>(rndInt(-45, 45));
    const float py = y + static_cast<float>(rndInt(25, 70));
    fragment(px, py, -100, true, nullptr);
  }
}

void TCard::generateSnowParticles() { burst("snow", snowParticle); }

void TCard::generateRockParticles() { burst("stone", rockParticle); }

void TCard::generateFlyToComboParticles() {
  // One more than rndInt(5, 10) sparks, spread over the card's area.
  const int n = rndInt(5, 10) + 1;
  for (int i = 0; i < n; ++i) {
    const float px = x + static_cast<float>(rndInt(-40, 40));
    const float py = y + static_cast<float>(rndInt(-70, 70));
    comboParticle(px, py, 0);
  }
}

void TCard::flyOut() {
  startFlight("STANDARD", x, y, 1200, 500, 0, false);
  // Covering is checked again, so cards under the leaving card can turn free.
  checkCover(*this);
}

void TCard::flyOut2() {
  // Falls straight down from where it lies. The level drops it and recomputes covering before the
  // sound and caption.
  startFlight("FLY-OUT-STEP-ONE", x, y, x, 900, 0, false);
  removeFromLevel(*this);
  checkCover(*this);
  globalSnd().playMySound("rocks-uncover");
  mainGame().caption("hammer-found", 512, 384, 3000);
  // Nothing before the hammer can be undone.
  clearUndoEvents();
}

void TCard::changeToSword() {
  if (!cd) return;
  // A missing sword kind leaves the card as it is; changeToNormal undoes this by the same offset.
  if (CardDataPtr sword = getCardDataById(cd->seqN + kSwordIdOffset)) cd = sword;
}

void TCard::changeToNormal() {
  if (!cd) return;
  if (CardDataPtr normal = getCardDataById(cd->seqN - kSwordIdOffset)) cd = normal;
}

void TCard::showUp() {
  setState("SHOW");
  // Breaking an obstacle spawns its fragments and clears it, so the flip shows a clean card.
  if (utrudnienie1) {
    generateRockParticles();
    utrudnienie1 = 0;
  }
  if (utrudnienie3) {
    generateSnowParticles();
    utrudnienie3 = 0;
  }
  odkryta = 1;
  // Flip progress restarts from 0 for stepFlip.
  p = 0;
}

void TCard::showSand() {
  // flyOut2 and removeFromLevel can drop the level's pointer to this card; keep holds it alive
  // until the method returns.
  const std::shared_ptr<TCard> keep = weak_from_this().lock();
  // Finding the hammer unlocks the rocks for the whole level.
  if (myLevel) myLevel->utrudnienie1Odblokowane = 1;
  flyOut2();
  checkCover(*this);
  removeFromLevel(*this);
}

// Collision -----------------------------------------------------------------------------

void TCard::collide1() {
  const ImagePtr& mask = cardImages().mask;
  if (!mask) return;
  // Rotation only, at scale 1: overlaps are tested on the card's resting shape, not its flip or
  // hover scale.
  setTransform(rot, 1, 1);
  collideImage(mask, static_cast<float>(truncToInt(x)), static_cast<float>(truncToInt(y)), 0, 0,
               kCardLayer);
  setTransform(0, 1, 1);
}

bool TCard::collide2() {
  const ImagePtr& mask = cardImages().mask;
  if (!mask) return false;
  setTransform(rot, 1, 1);
  const bool hit = !collideImage(mask, static_cast<float>(truncToInt(x)),
                                 static_cast<float>(truncToInt(y)), 0, kCardLayer, 0)
                        .empty();
  setTransform(0, 1, 1);
  return hit;
}
