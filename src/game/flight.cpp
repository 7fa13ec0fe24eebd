/*
 * Animates cards moving between places: table cards, deck kinds, sword cards and the hammer fly
 * along quadratic curves whose progress is eased by a quarter sine. A creator builds a
 * TFlyingCard, puts it in flights() (and in spotFlights() when it heads for the spot) and binds a
 * table card to it. updateFlights steps every flight each frame, and chained kinds start their
 * next leg after showing the end point for one frame. destroy hands the result on (spot, deck,
 * cover check), frees the card and takes the flight out of both lists. drawFlights draws the
 * flights in list order.
 */
#include "game/flight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "game/level.h"
#include "game/magic.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "progress/awards.h"
#include "progress/profile.h"
#include "sound/global_snd.h"

namespace {


constexpr float kStandardRate = 0.02f;
constexpr float kStandard1Rate = 0.02f;
constexpr float kStandard2Accel = 0.003f;
constexpr float kStandard2MaxRate = 0.1f;
constexpr float kSpotRate = 0.03f;
constexpr float kDeckOutRate = 0.01f;
constexpr float kSwordRate = 0.02f;
constexpr float kSwellRate = 0.015f;
constexpr float kPickSword2Rate = 0.03f;
constexpr float kSwordToCardRate = 0.03f;
constexpr float kFlyOutRate = 0.03f;
// allSpeed while the cheat key is held, so flights run at a fiftieth of their speed.
constexpr float kSlowMotion = 0.02f;
constexpr float kSwell = 0.1f;
constexpr float kFadeRate = 0.05f;
// checkDzwiek plays the landing sound once the eased progress passes this value.
constexpr float kCardHolderSoundAt = 0.85f;
constexpr float kArcLift = 50;  // the deck and sword curves bow upwards by this much
constexpr float kSwordTurn = 360;  // a sword going back turns once on its way
// Summing a rate like 0.02 in float lands a hair below 1; without this a 50-step
// flight would need a 51st step.
constexpr float kEndSnap = 1e-4f;
// The hammer's fly-out: a small hop that swells, a fall that shrinks, then away.
constexpr float kFlyOutStepOneShare = 0.15f;  // of the whole way
constexpr float kFlyOutStepTwoShare = 0.25f;  // of what is left after step one
// The fly-out scale grows to 1.3 during step one and shrinks back to 1 during step two.
constexpr float kFlyOutSwell = 0.3f;


// The comparison upper-cases only a, so b must already be in capitals.
bool sameKind(const std::string& a, const char* b) { return str::upper(a) == b; }

TLevel* currentLevel() { return mainGame().level.get(); }

// A new flight in the lists; the level comes from the card, else the game screen.
FlightPtr makeFlight(const std::string& kind, float fromX, float fromY, float toX, float toY,
                     int delay, bool toSpot, TLevel* level) {
  auto flight = std::make_shared<TFlyingCard>();
  flight->typ = kind;
  flight->x1 = fromX;
  flight->y1 = fromY;
  flight->x2 = toX;
  flight->y2 = toY;
  // A negative delay counts as zero; started() stays false until the clock reaches startTime.
  flight->startTime = millisecs() + static_cast<unsigned int>(std::max(0, delay));
  flight->level = level ? level : currentLevel();
  flights().push_back(flight);
  // Only spot-bound flights enter spotFlights(), which undoPossible, isFlyingToSpot and
  // spotFlightTopKind read.
  if (toSpot) spotFlights().push_back(flight);
  return flight;
}

// A table card has one flight at a time: a newer flight replaces an older one.
void takeCard(TFlyingCard& flight, const CardPtr& card) {
  // The older flight is only marked landed and removed, not destroyed, so its landing effects
  // (spot push, deck push, cover check) never happen.
  if (card->flyingCard && card->flyingCard.get() != &flight) {
    TFlyingCard* old = card->flyingCard.get();
    old->landed = true;
    flights().remove_if([&](const FlightPtr& f) { return f.get() == old; });
    spotFlights().remove_if([&](const FlightPtr& f) { return f.get() == old; });
  }
  flight.card = card;
  // shared_from_this needs the flight already owned by a shared_ptr, which makeFlight guarantees.
  card->flyingCard = flight.shared_from_this();
}

void archControl(TFlyingCard& flight) {
  // The control point is midway across and kArcLift above the start, so the curve bows upwards.
  // From (100,400) to (300,200) the control is (200,350).
  flight.mx = flight.x1 + (flight.x2 - flight.x1) / 2;
  flight.my = flight.y1 - kArcLift;
}

void straightControl(TFlyingCard& flight) {
  // With the control point on the middle of the line, the quadratic curve is a straight line.
  flight.mx = flight.x1 + (flight.x2 - flight.x1) / 2;
  flight.my = flight.y1 + (flight.y2 - flight.y1) / 2;
}

// The next leg of a chained kind starts where the last one ended.
void nextLeg(TFlyingCard& flight, const char* kind, float toX, float toY) {
  // p and koniec restart the leg from zero. The control point is kept, so a leg that uses
  // countPosition needs a new one set by the caller.
  flight.typ = kind;
  flight.p = 0;
  flight.koniec = 0;
  flight.x1 = flight.x;
  flight.y1 = flight.y;
  flight.x2 = toX;
  flight.y2 = toY;
}

void removeFromLists(const TFlyingCard* flight) {
  flights().remove_if([&](const FlightPtr& f) { return f.get() == flight; });
  spotFlights().remove_if([&](const FlightPtr& f) { return f.get() == flight; });
}

}  // namespace

FlightList& flights() {
  static FlightList* const list = new FlightList;  // lives as long as the process
  return *list;
}

FlightList& spotFlights() {
  static FlightList* const list = new FlightList;  // lives as long as the process
  return *list;
}

void resetFlightLists() {
  for (const FlightPtr& f : flights()) {
    // Landed without destroy, so no flight pushes to the spot or deck. Table cards still bound to
    // a flight are freed.
    f->landed = true;
    if (f->card && f->card->flyingCard == f) f->card->flyingCard.reset();
  }
  // New lists drop the lists' references. A flight held elsewhere stays landed, so update and
  // destroy do nothing for it.
  flights() = FlightList();
  spotFlights() = FlightList();
}

// Flight ---------------------------------------------------------------------------------

bool TFlyingCard::started() const { return millisSince(startTime) >= 0; }

CardDataPtr TFlyingCard::shownKind() const {
  // The table card's kind comes first, then the carried kind, then the sword's card kind. This
  // order decides both the face drawn and the magic test.
  if (card) return card->cd;
  if (kind) return kind;
  if (sword) return sword->cardKind();
  return nullptr;
}

bool TFlyingCard::IamMagicCard() const {
  const CardDataPtr k = shownKind();
  return k && k->isMagic();
}

float TFlyingCard::countXSCaleBYRot(float angle, float ignored) {
  // The card's own flip, so a card looks the same in the air and on the table.
  TCard probe;
  const float scale = probe.countXSCaleBYRot(angle, ignored);
  // side takes what the card's own flip gives for that angle, and drawPicture picks face or back
  // by it.
  side = probe.side;
  return scale;
}

void TFlyingCard::countPosition(float t) {
  // A quadratic Bezier from (x1,y1) via (mx,my) to (x2,y2) at u = sin(90t). t 0 gives the start
  // and t 1 the end; t 0.5 gives u about 0.707, past the middle.
  const float u = sinDeg(90 * t);
  x = x1 + 2 * u * (mx - x1) + u * u * (x1 - 2 * mx + x2);
  y = y1 + 2 * u * (my - y1) + u * u * (y1 - 2 * my + y2);
}

void TFlyingCard::checkDzwiek(float e) {
  if (bylDzwiek || e <= kCardHolderSoundAt) return;
  // bylDzwiek limits the sound to one play per flight.
  bylDzwiek = 1;
  globalSnd().playMySound("card-holder");
}

float TFlyingCard::advance(float rate) {
  p += rate * frameStep() * allSpeed;
  // p snaps to exactly 1 and koniec is set on the step that comes within kEndSnap. The next update
  // then lands or chains, so the exact end point is shown for one frame.
  if (p >= 1 - kEndSnap) {
    p = 1;
    koniec = 1;
  }
  return sinDeg(90 * p);
}

void TFlyingCard::update() {
  allSpeed = (globals().cheats && keyDown(kSlowFlightKey)) ? kSlowMotion : 1;
  // A delayed flight does nothing until its start time.
  if (landed || !started()) return;
  const std::string k = str::upper(typ);

  if (koniec) {
    // The end point has been shown for one frame: land or start the next leg.
    if (k == flightKind::kPickSword1) {
      // swordRot is already 0 here, because the swell zeroes it past halfway, so the second leg
      // turns from 0 to docelowyRot.
      swordStartRot = swordRot;
      // PickSword1 held the card at its start, so x,y are still the table place, and this leg
      // flies from there to the arc place at x2,y2.
      nextLeg(*this, flightKind::kPickSword2, x2, y2);
      straightControl(*this);
    } else if (k == flightKind::kPickSwordFly1) {
      // An owned sword card swells, then leaves as a plain spinning kStandard leg towards the
      // off-screen point.
      nextLeg(*this, flightKind::kStandard, kFlyOffX, kFlyOffY);
      randomCorner(*this);
      standardSpeed = kStandardRate;
      swordScale = 1;
      swordRot = 0;
    } else if (k == flightKind::kSwordToCard) {
      nextLeg(*this, flightKind::kSwordToCard2, x2, y2);
    } else if (k == flightKind::kFlyOutStepOne) {
      // Step two covers a quarter of what remains, and kStandard covers the rest. From x 0 towards
      // 100, step one ends at 15 and step two at 15 + 85 * 0.25 = 36.25.
      nextLeg(*this, flightKind::kFlyOutStepTwo, x + (outX - x) * kFlyOutStepTwoShare,
              y + (outY - y) * kFlyOutStepTwoShare);
      randomCorner(*this);
    } else if (k == flightKind::kFlyOutStepTwo) {
      nextLeg(*this, flightKind::kStandard, outX, outY);
      randomCorner(*this);
      standardSpeed = kStandardRate;
      sScale = 1;
    } else if (k == flightKind::kPickSword2) {
      // The kind stays kPickSword2, so each later frame comes back here until the fade ends.
      landPickSword2();
    } else if (k == flightKind::kDeckToSword) {
      // The flight waits at its end until swordShown reports the sword, or at once when there is
      // no sword.
      if (!sword || swordShown(*sword)) destroy();
    } else {
      destroy();
    }
    return;
  }

  if (k == flightKind::kStandard) updateStandard();
  else if (k == flightKind::kStandard1) updateStandard1();
  else if (k == flightKind::kStandard2) updateStandard2();
  else if (k == flightKind::kCardToSpot) updateCardToSpot();
  else if (k == flightKind::kFromDeckToSpot) updateDeckToSpot();
  else if (k == flightKind::kFromDeckToOut) updateDeckToOut();
  else if (k == flightKind::kFromSpotToDeck) updateSpotToDeck();
  else if (k == flightKind::kSwordToDeck) updateSwordToDeck();
  else if (k == flightKind::kDeckToSword) updateDeckToSword();
  else if (k == flightKind::kPickSword1) updatePickSword1();
  else if (k == flightKind::kPickSword2) updatePickSword2();
  else if (k == flightKind::kPickSwordFly1) updatePickSwordFly1();
  else if (k == flightKind::kSwordToCard) updateSwordToCard();
  else if (k == flightKind::kSwordToCard2) updateSwordToCard2();
  else if (k == flightKind::kFlyOutStepOne || k == flightKind::kFlyOutStepTwo) updateFlyOut();
  else destroy();  // an unknown kind would hang in the air for ever
}

void TFlyingCard::updateStandard() {
  const float e = advance(standardSpeed);
  sx = countXSCaleBYRot(360 * e + (docelowySide == 0 ? 180.0f : 0.0f));
  // At e = 1, rot is 360 + docelowyRot: one full turn that settles on the card's table rotation.
  rot = 360 * e + e * docelowyRot;
  countPosition(e);
}

void TFlyingCard::updateStandard1() {
  const float e = advance(kStandard1Rate);
  sx = 1;
  side = docelowySide;
  rot = 0;
  countPosition(e);
}

void TFlyingCard::updateStandard2() {
  // The rate grows by 0.003 per step up to 0.1, and the position follows raw p instead of the
  // eased value, so the card speeds up all the way instead of slowing at the end.
  mySpeed = std::min(kStandard2MaxRate, mySpeed + kStandard2Accel * frameStep());
  advance(mySpeed);
  sx = 1;
  side = docelowySide;
  rot = 0;
  countPosition(p);
}

void TFlyingCard::updateCardToSpot() {
  const float e = advance(kSpotRate);
  sx = countXSCaleBYRot(360 * e);
  rot = 360 * e + e * docelowyRot;
  checkDzwiek(e);
  countPosition(e);
}

void TFlyingCard::updateDeckToSpot() {
  const float e = advance(kSpotRate);
  // With docelowySide 1, the flip angle runs from -180 to 0, half a turn over the flight.
  sx = countXSCaleBYRot(180 * e - 180.0f * static_cast<float>(docelowySide));
  rot = 0;
  countPosition(e);
}

void TFlyingCard::updateDeckToOut() {
  // At 0.01 this flight takes 100 steps, twice a spot flight's 50.
  const float e = advance(kDeckOutRate);
  sx = countXSCaleBYRot(180 * e - 180.0f * static_cast<float>(docelowySide));
  rot = 360 * e + e * docelowyRot;
  countPosition(e);
}

void TFlyingCard::updateSpotToDeck() {
  const float e = advance(kSpotRate);
  // The flip runs from 0 to 180, half a turn, since docelowySide is 0 for this kind.
  sx = countXSCaleBYRot(180 * e);
  rot = 0;
  countPosition(e);
}

void TFlyingCard::updateSwordToDeck() {
  const float e = advance(kSwordRate);
  sx = countXSCaleBYRot(360 * e);
  // The rotation blends from swordStartRot at e = 0 to exactly 360 at e = 1.
  rot = 360 * e + swordStartRot * (1 - e);
  countPosition(e);
}

void TFlyingCard::updateDeckToSword() {
  const float e = advance(kSwordRate);
  sx = countXSCaleBYRot(360 * e);
  // docelowyRot is the arc place's rotation plus kSwordTurn, so the sword turns once more and
  // lands at its place's angle.
  rot = e * docelowyRot;
  countPosition(e);
}

void TFlyingCard::updatePickSword1() {
  const float e = advance(kSwellRate);
  x = x1;
  y = y1;
  side = 1;
  // The scale swells to 1.1 at the end of the leg; the rotation snaps to 0 once p passes 0.5.
  swordScale = 1 + kSwell * sinDeg(90 * e);
  if (p > 0.5f) swordRot = 0;
}

void TFlyingCard::updatePickSword2() {
  const float e = advance(kPickSword2Rate);
  side = 1;
  // The rotation moves linearly from swordStartRot to docelowyRot while the swell shrinks from 1.1
  // back to 1.
  swordRot = swordStartRot + (docelowyRot - swordStartRot) * e;
  swordScale = 1 + kSwell * (1 - e);
  countPosition(e);
}

// Same swell as PickSword1; only the leg update chains to afterwards differs.
void TFlyingCard::updatePickSwordFly1() { updatePickSword1(); }

void TFlyingCard::updateSwordToCard() {
  // standardSpeed here is kSwordToCardRate, set by flySwordToCard.
  const float e = advance(standardSpeed);
  sx = 1;
  side = 1;
  rot = swordStartRot;
  countPosition(e);
}

void TFlyingCard::updateSwordToCard2() {
  const float e = advance(kSwordToCardRate);
  sx = 1;
  side = 1;
  // The card stays on its table place while its rotation settles from swordStartRot onto the
  // card's own; destroy then asks for the cover check.
  x = x2;
  y = y2;
  const float own = card ? card->rot : 0;
  rot = swordStartRot + (own - swordStartRot) * e;
}

void TFlyingCard::updateFlyOut() {
  const float e = advance(kFlyOutRate);
  const bool one = sameKind(typ, flightKind::kFlyOutStepOne);
  sScale = one ? 1 + kFlyOutSwell * e : 1 + kFlyOutSwell * (1 - e);
  sx = 1;
  side = 1;
  rot = 0;
  countPosition(e);
}

void TFlyingCard::landPickSword2() {
  // byloPart makes landPickedSword run once, though this method runs on every frame of the fade.
  if (!byloPart) {
    byloPart = 1;
    if (card) landPickedSword(*card, docelowyRot);
  }
  // From alpha 1, the fade takes about 20 steps at normal speed.
  alpha -= kFadeRate * frameStep() * allSpeed;
  if (alpha <= 0) {
    alpha = 0;
    destroy();
  }
}

void TFlyingCard::destroy() {
  // This guard makes a second call do nothing, whether it comes from takeCard, resetFlightLists or
  // a repeated end.
  if (landed) return;
  landed = true;
  const FlightPtr keep = shared_from_this();  // the lists may hold the last reference
  const std::string k = str::upper(typ);
  const CardDataPtr carried = shownKind();

  if (k == flightKind::kFromDeckToSpot && level && kind) {
    level->spot.push_back(kind);
  } else if (k == flightKind::kCardToSpot && carried) {
    // Skipped when the spot's top is already this kind, so a kind already pushed is not added
    // again.
    if (level && (level->spot.empty() || level->spot.back() != carried))
      level->spot.push_back(carried);
    // A magic card marked notFound becomes found on its first landing on the spot: it is added to
    // the profile, shown in a caption, checked for awards and given a sound.
    if (carried->isMagic() && carried->notFound) {
      carried->notFound = 0;
      currentProfile().addMagicCard(carried);
      mainGame().caption("new-magic-card", 512, 384, 3000);
      TAward::checkMagicCards(&mainGame());
      globalSnd().playMySound("rocks-uncover");
    }
  } else if (k == flightKind::kSwordToDeck && level && kind) {
    level->spot.push_back(kind);
  } else if (k == flightKind::kSwordToCard2) {
    // This turns on the cover check below.
    levelCheck = 1;
  }

  // A table card comes to rest where the flight ends (the spot keeps its kind only).
  if (card && card->flyingCard.get() == this) {
    // These two kinds do not put the table card at x2,y2; every other kind leaves it resting at
    // the flight's end.
    if (k != flightKind::kCardToSpot && k != flightKind::kPickSword2) {
      card->x = x2;
      card->y = y2;
    }
    card->flyingCard.reset();
  }
  // The cover check runs after the card is placed, so it sees the card's final position.
  if (levelCheck && level) level->CHECK_Cover(1);
  // Set by flySpotKindToDeck: the kind goes back to the front of the deck list.
  if (moveToDeck && level && kind) level->deck.push_front(kind);
  removeFromLists(this);
}

// Drawing ---------------------------------------------------------------------------------

void TFlyingCard::drawPicture(float scaleX, float scaleY, float angle) {
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(alpha);
  setTransform(angle, scaleX, scaleY);
  const CardDataPtr k = shownKind();
  if (side == 1) {
    if (k) k->draw(x, y, 0, 0);  // the hammer halves its own scale
  } else {
    const TCardImages& im = cardImages();
    // The back number comes from the card, else the level, else 0, and is clamped to 0..5 to index
    // revers[6].
    int back = card ? card->numerRewersu : (level ? level->numerRewersu : 0);
    if (back < 0 || back > 5) back = 0;
    // A magic kind always shows the gold back.
    const ImagePtr& picture = (k && k->isMagic()) ? im.reversGold : im.revers[back];
    if (picture) drawImage(picture, x, y, 0);
    // The snow layer goes over the back of a card that has utrudnienie3 set.
    if (card && card->utrudnienie3 && im.snow) drawImage(im.snow, x, y, 0);
  }
  setAlpha(1);
  setTransform(0, 1, 1);
}

void TFlyingCard::draw() {
  const std::string k = str::upper(typ);
  if (!started()) {
    if (k != flightKind::kFromDeckToOut) return;
    // Waiting at the deck: its back where it lies.
    const float keepX = x, keepY = y;
    const int keepSide = side;
    x = x1;
    y = y1;
    side = 0;
    drawPicture(1, 1, 0);
    x = keepX;
    y = keepY;
    side = keepSide;
    return;
  }
  // A position of (0,0) is taken as not yet placed and is not drawn.
  if (x == 0 && y == 0) return;
  // Kinds whose name begins with PICK-SWORD draw with the swell scale and swordRot, not with sx
  // and rot.
  if (k.rfind("PICK-SWORD", 0) == 0) {
    drawPicture(swordScale, swordScale, swordRot);
  } else if (k == flightKind::kFlyOutStepOne || k == flightKind::kFlyOutStepTwo) {
    drawPicture(sScale, sScale, rot);
  } else {
    // Other kinds are squeezed only horizontally, by the flip scale sx.
    drawPicture(sx, 1, rot);
  }
}

// Creators ---------------------------------------------------------------------------------

void randomCorner(TFlyingCard& flight) {
  // The control point sits at one of the two other corners of the box spanned by the ends, so the
  // path bows one way or the other at random.
  if (rndInt(0, 1) == 0) {
    flight.mx = flight.x1;
    flight.my = flight.y2;
  } else {
    flight.mx = flight.x2;
    flight.my = flight.y1;
  }
}

FlightPtr startCardFlight(TCard& card, const std::string& kind, float fromX, float fromY,
                          float toX, float toY, int delay, bool levelCheck) {
  const std::string k = str::upper(kind);
  const bool flyOut = k == flightKind::kFlyOutStepOne;
  float legX = toX, legY = toY;
  if (flyOut) {
    // Step one covers only the first share of the way; the rest follows leg by leg.
    legX = fromX + (toX - fromX) * kFlyOutStepOneShare;
    legY = fromY + (toY - fromY) * kFlyOutStepOneShare;
  }
  FlightPtr flight = makeFlight(k, fromX, fromY, legX, legY, delay, false, card.myLevel);
  // outX,outY keep the final goal, which the later fly-out legs in update read.
  flight->outX = toX;
  flight->outY = toY;
  takeCard(*flight, card.shared_from_this());
  randomCorner(*flight);
  flight->standardSpeed = kStandardRate;
  // The flight keeps the card's side and rotation as its targets, so it lands looking as the card
  // lay.
  flight->docelowySide = card.side;
  flight->side = card.side;
  flight->docelowyRot = card.rot;
  flight->levelCheck = levelCheck ? 1 : 0;
  return flight;
}

FlightPtr flyCardToSpot(const CardPtr& card, float toX, float toY) {
  if (!card) return nullptr;
  // Off the table the moment it leaves, so it can be neither clicked nor drawn twice.
  if (card->myLevel) card->myLevel->removeCard(*card);
  FlightPtr flight =
      makeFlight(flightKind::kCardToSpot, card->x, card->y, toX, toY, 0, true, card->myLevel);
  takeCard(*flight, card);
  randomCorner(*flight);
  // A played card lands face up.
  flight->docelowySide = 1;
  flight->side = 1;
  return flight;
}

FlightPtr flyDeckKindToSpot(const CardDataPtr& kind, float fromX, float fromY, float toX,
                            float toY) {
  // With no level given, makeFlight takes the game screen's current level, which destroy pushes
  // the kind onto.
  FlightPtr flight = makeFlight(flightKind::kFromDeckToSpot, fromX, fromY, toX, toY, 0, true, nullptr);
  flight->kind = kind;
  archControl(*flight);
  flight->docelowySide = 1;
  return flight;
}

FlightPtr flyDeckKindOut(const CardDataPtr& kind, float fromX, float fromY, float toX, float toY,
                         int delay) {
  FlightPtr flight =
      makeFlight(flightKind::kFromDeckToOut, fromX, fromY, toX, toY, delay, false, nullptr);
  flight->kind = kind;
  archControl(*flight);
  flight->docelowySide = 1;
  return flight;
}

FlightPtr flySpotKindToDeck(const CardDataPtr& kind, float fromX, float fromY, float toX,
                            float toY) {
  FlightPtr flight =
      makeFlight(flightKind::kFromSpotToDeck, fromX, fromY, toX, toY, 0, false, nullptr);
  flight->kind = kind;
  archControl(*flight);
  flight->side = 1;
  flight->docelowySide = 0;
  // moveToDeck makes destroy put the kind back into the deck.
  flight->moveToDeck = 1;
  return flight;
}

FlightPtr flySwordKindToSpot(const CardDataPtr& swordCardKind, float fromX, float fromY,
                             float toX, float toY, float startRot) {
  // A spot flight, so the sword's rank is the top card from the moment it leaves.
  FlightPtr flight = makeFlight(flightKind::kSwordToDeck, fromX, fromY, toX, toY, 0, true, nullptr);
  flight->kind = swordCardKind;
  archControl(*flight);
  flight->swordStartRot = startRot;
  flight->rot = startRot;
  flight->side = 1;
  flight->docelowySide = 1;
  // Both the value and the target of the card hint pulse are set to 0.
  cardHintPulse().value = 0;
  cardHintPulse().target = 0;
  return flight;
}

FlightPtr flySwordBack(const SwordPtr& sword, float fromX, float fromY) {
  TSwordPlace place;
  if (sword) place = returnSword(*sword);
  FlightPtr flight =
      makeFlight(flightKind::kDeckToSword, fromX, fromY, place.x, place.y, 0, false, nullptr);
  flight->sword = sword;
  archControl(*flight);
  flight->side = 1;
  flight->docelowySide = 1;
  // kSwordTurn adds one full turn on the way back.
  flight->docelowyRot = place.rot + kSwordTurn;
  return flight;
}

FlightPtr flyPickSword(const CardPtr& card, float toX, float toY, float toRot) {
  if (!card) return nullptr;
  FlightPtr flight =
      makeFlight(flightKind::kPickSword1, card->x, card->y, toX, toY, 0, false, card->myLevel);
  takeCard(*flight, card);
  flight->side = 1;
  flight->docelowySide = 1;
  flight->swordRot = card->rot;
  flight->docelowyRot = toRot;
  // The pick-up sound plays as the flight is created, before any delay or movement.
  globalSnd().playMySound("spec-card-find");
  return flight;
}

FlightPtr flyPickOwnedSword(const CardPtr& card) {
  if (!card) return nullptr;
  FlightPtr flight = makeFlight(flightKind::kPickSwordFly1, card->x, card->y, kFlyOffX, kFlyOffY,
                                0, false, card->myLevel);
  takeCard(*flight, card);
  flight->side = 1;
  flight->docelowySide = 1;
  flight->swordRot = card->rot;
  return flight;
}

FlightPtr flySwordToCard(const CardPtr& card, const SwordDataPtr& swordKind, float fromX,
                         float fromY, float toX, float toY, float startRot) {
  if (!card) return nullptr;
  FlightPtr flight =
      makeFlight(flightKind::kSwordToCard, fromX, fromY, toX, toY, 0, false, card->myLevel);
  takeCard(*flight, card);
  archControl(*flight);
  flight->swordPom = swordKind;
  flight->standardSpeed = kSwordToCardRate;
  flight->swordStartRot = startRot;
  flight->rot = startRot;
  flight->side = 1;
  flight->docelowySide = 1;
  return flight;
}

// Lists ---------------------------------------------------------------------------------

bool isFlyingToSpot(const TCard& card) {
  // Only flights bound to a table card can match; flights that carry a kind alone never do.
  return std::any_of(spotFlights().begin(), spotFlights().end(),
                     [&](const FlightPtr& f) { return f->card.get() == &card; });
}

CardDataPtr spotFlightTopKind() {
  // The newest spot flight's kind, taken from its table card first, else its carried kind.
  if (spotFlights().empty()) return nullptr;
  const TFlyingCard& last = *spotFlights().back();
  if (last.card) return last.card->cd;
  return last.kind;
}

void updateFlights() {
  // A landing flight leaves the list; walk a copy.
  const std::vector<FlightPtr> all(flights().begin(), flights().end());
  for (const FlightPtr& f : all)
    if (!f->landed) f->update();
}

void drawFlights() {
  // Drawn in list order, so newer flights appear above older ones.
  const std::vector<FlightPtr> all(flights().begin(), flights().end());
  for (const FlightPtr& f : all) f->draw();
}
