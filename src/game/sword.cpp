// Swords: the catalogue, the owned swords on their arc, hovering, using a sword as a
// wild card and picking up a sword card from the table.
#include "game/sword.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "gui/text.h"
#include "game/card.h"
#include "game/events.h"
#include "game/level.h"
#include "game/main_game.h"
#include "progress/profile.h"
#include "sound/global_snd.h"

namespace {

// Share of the hover lift gained or lost per update.
constexpr float kHoverRate = 0.05f;
constexpr float kTurnRate = 0.1f;       // degrees per frame step on the arc
constexpr float kSlideRate = 10;        // pixels per frame step in and out
constexpr float kAlphaRate = 0.05f;
constexpr int kSwordParticles = 250;
// Upper bound of the random delay each sword particle gets.
constexpr int kParticleDelayMax = 1000;
// Collision layer used both for the sword's card and for the pointer test against it.
constexpr unsigned kSwordLayer = 1;
constexpr int kMaxCatalogueEntries = 1000;


// Only one turn is added or taken, so inputs in -360..720 come out in 0..360.
float wrapAngle(float v) {
  if (v < 0) v += 360;
  if (v > 360) v -= 360;
  return v;
}

// Index 0 sits at 254 degrees; each further sword adds 1.4, so index 12 sits at 270.8.
float angleAt(int index) { return kSwordFirstAngle + kSwordAngleStep * static_cast<float>(index); }

// Null kinds count as rank 0 and so sort ahead of every real rank.
int seqOf(const CardDataPtr& kind) { return kind ? kind->seqN : 0; }

void burst(float x, float y) {
  for (int i = 0; i < kSwordParticles; ++i)
    swordParticle(x, y, rndInt(0, kParticleDelayMax));
}

}  // namespace

// Kinds --------------------------------------------------------------------------------

TSwordPoint TSwordData::getCardPosition(const CardDataPtr&, float angle) const {
  // A point at the resting radii, without hover lift or slide, truncated to whole pixels.
  return {static_cast<float>(truncToInt(kSwordArcX + cosDeg(angle) * kSwordArcRX)),
          static_cast<float>(truncToInt(kSwordArcY + sinDeg(angle) * kSwordArcRY))};
}

SwordDataList& swordCatalogue() {
  static SwordDataList* const list = new SwordDataList;  // lives as long as the process
  return *list;
}

void loadSwordCatalogue() { loadSwordCatalogueFrom(globals().contentRoot + "data/swords.dat"); }

void loadSwordCatalogueFrom(const std::string& path) {
  const TRCMFile file = openRecordFile(path);
  // Emptied first, so a failed read leaves an empty catalogue rather than the old kinds.
  swordCatalogue() = SwordDataList();
  const float raw = file.getFloat("swords::i");
  int n = std::isnan(raw) || raw < 0 ? 0 : truncToInt(raw);
  if (n > kMaxCatalogueEntries) {
    std::fprintf(stderr, "%s: swords::i = %d is too many; %d read\n", path.c_str(), n,
                 kMaxCatalogueEntries);
    n = kMaxCatalogueEntries;
  }
  // A count beyond the entries listed is broken content, not that many empty kinds.
  const TRCMGroup* group = file._grupa.getGroup("swords");
  const int listed = group ? static_cast<int>(group->_listaGrup.size()) : 0;
  if (n > listed) {
    std::fprintf(stderr, "%s: %d swords announced, %d listed\n", path.c_str(), n, listed);
    n = listed;
  }
  for (int i = 1; i <= n; ++i) {
    const int id = truncToInt(file.getFloat("swords::sword" + std::to_string(i) + "::id"));
    // Out-of-range ids are skipped, so the catalogue can hold fewer than n kinds.
    if (id < kFirstSwordId || id > kLastSwordId) {
      std::fprintf(stderr, "%s: sword %d has id %d, not a sword card (%d..%d); skipped\n",
                   path.c_str(), i, id, kFirstSwordId, kLastSwordId);
      continue;
    }
    auto kind = std::make_shared<TSwordData>();
    kind->id = id;
    // The card catalogue must already be loaded, or every sword is skipped here.
    kind->cd = getCardDataById(id);
    // Without its card kind a sword has neither rank nor picture.
    if (!kind->cd) {
      std::fprintf(stderr, "%s: sword %d (id %d) has no card kind; skipped\n", path.c_str(), i, id);
      continue;
    }
    swordCatalogue().push_back(kind);
  }
}

SwordDataPtr getSwordDataById(int id) {
  for (const SwordDataPtr& kind : swordCatalogue())
    if (kind->id == id) return kind;
  return nullptr;
}

// Matches the rank of the card kind; the first matching sword kind wins.
SwordDataPtr getSwordDataBySeq(int seq) {
  for (const SwordDataPtr& kind : swordCatalogue())
    if (kind->cd && kind->cd->seqN == seq) return kind;
  return nullptr;
}

// Compares card kind ids, so any card kind object with the right id finds its sword kind.
SwordDataPtr getSwordDataForCard(const CardDataPtr& kind) {
  if (!kind) return nullptr;
  for (const SwordDataPtr& sd : swordCatalogue())
    if (sd->cd && sd->cd->id == kind->id) return sd;
  return nullptr;
}

// The sword keeps its default rot of 180 and dRot 0, so _updatePosition first places it at 180
// degrees until a layout sets its target.
SwordPtr newSword(int id) {
  SwordDataPtr kind = getSwordDataById(id);
  if (!kind) return nullptr;
  auto sword = std::make_shared<TSword>();
  sword->sd = std::move(kind);
  sword->_updatePosition();
  return sword;
}

SwordPtr newSwordForCard(const CardDataPtr& kind) {
  SwordDataPtr sd = getSwordDataForCard(kind);
  if (!sd) {
    std::fprintf(stderr, "no sword kind for card %d\n", kind ? kind->id : 0);
    errorNotice("NO dat!");
    return nullptr;
  }
  auto sword = std::make_shared<TSword>();
  sword->sd = std::move(sd);
  // Only the target angle is set: dRot is where the sword will sit once sorted in, while rot stays
  // at 180 and the sword turns toward dRot as it updates.
  sword->dRot = currentProfile().getSwordRotTemporary(kind);
  sword->_updatePosition();
  return sword;
}

// One sword ----------------------------------------------------------------------------

CardDataPtr TSword::cardKind() const { return sd ? sd->cd : nullptr; }

int TSword::seqN() const { return seqOf(cardKind()); }

void TSword::draw() {
  followFourColourOption();
  const CardDataPtr kind = cardKind();
  if (!kind || !kind->img) return;
  setColor(255, 255, 255);
  setAlpha(a);
  setBlend(BLEND_ALPHA);
  // Drawn at scale s, turned by the arc angle plus the fixed card turn.
  setTransform(rot + kSwordCardTurn, s, s);
  drawImage(kind->img, dim.x, dim.y, kind->frame);
  // The sword an asked-for hint points at glows with the hint's pulse.
  if (mainGame().hintSword.get() == this && mainGame().hintA > 0) {
    setBlend(BLEND_LIGHT);
    setAlpha(a * mainGame().hintA * 0.6f);
    drawImage(kind->img, dim.x, dim.y, kind->frame);
    setBlend(BLEND_ALPHA);
  }
  setTransform(0, 1, 1);
  setAlpha(1);
}

bool TSword::_updateOver() {
  // over is cleared each frame and set again only in _updateAdy, for the sword updateSwords chose.
  over = 0;
  const CardDataPtr kind = cardKind();
  const ImagePtr& pointer = globals().pointerImage;
  const TMouse* mouse = gMouse();
  if (!kind || !kind->img || !pointer || !mouse) return false;
  // The card is registered on kSwordLayer at its truncated position and current turn but at scale
  // 1, not s, and the pointer image is then tested against that layer; a non-empty result means
  // they overlap.
  resetCollisions();
  setTransform(rot + kSwordCardTurn, 1, 1);
  collideImage(kind->img, static_cast<float>(truncToInt(dim.x)), static_cast<float>(truncToInt(dim.y)),
               0, 0, kSwordLayer);
  setTransform(0, 1, 1);
  return !collideImage(pointer, static_cast<float>(mouse->x), static_cast<float>(mouse->y), 0,
                       kSwordLayer, 0)
              .empty();
}

void TSword::_updateAdy() {
  if (swordPlay().overSword.get() == this) {
    over = 1;
    dOverP = 1;
  } else {
    // A hinted sword lifts as if hovered, so it shows out of the fan.
    dOverP = mainGame().hintSword.get() == this ? 1.0f : 0.0f;
  }
  // overP moves toward its target by kHoverRate per update, so a full lift takes about 20 updates.
  approach(overP, dOverP, kHoverRate);
}

void TSword::_updateRot() {
  // Both angles are brought into 0..360 before rot approaches dRot.
  rot = wrapAngle(rot);
  dRot = wrapAngle(dRot);
  approach(rot, dRot, kTurnRate);
}

void TSword::_updatePosition() {
  // Both radii grow with hover lift and slide; fully hovered and fully out, rx = 694 + 20 + 130 =
  // 844.
  const float rx = kSwordArcRX + kSwordHoverLift * overP + dodOdl;
  const float ry = kSwordArcRY + kSwordHoverLift * overP + dodOdl;
  dim.x = static_cast<float>(truncToInt(kSwordArcX + cosDeg(rot) * rx));
  dim.y = static_cast<float>(truncToInt(kSwordArcY + sinDeg(rot) * ry));
}

void TSword::_updateAlphaSelf() {
  // The slide is capped at kSwordShowOffset; at 10 pixels per step it takes 13 steps to reach 130.
  dodOdl = std::min(kSwordShowOffset, dodOdl + kSlideRate * frameStep());
}

void TSword::_updateAlpha() {
  // The sword in use only slides out; its alpha is left as it is here.
  if (swordPlay().clickedSword.get() == this) {
    _updateAlphaSelf();
    return;
  }
  // A returning sword is held fully out, and its alpha stays where returnSword set it until
  // swordShown.
  if (returning) {
    dodOdl = kSwordShowOffset;
    return;
  }
  // Every other sword slides back to the arc and fades toward da.
  dodOdl = std::max(0.0f, dodOdl - kSlideRate * frameStep());
  approach(a, da, kAlphaRate);
}

// Hover target, turn, position, then slide: the position uses the previous update's slide offset.
void TSword::update() {
  _updateAdy();
  _updateRot();
  _updatePosition();
  _updateAlpha();
}

// The owned swords ----------------------------------------------------------------------

void TOwnedSwords::sortSwords() {
  // std::list::sort is stable, so equal ranks keep their order.
  swords.sort([](const SwordPtr& x, const SwordPtr& y) { return x->seqN() < y->seqN(); });
}

void TOwnedSwords::countSwordsPosition() {
  int i = 0;
  for (const SwordPtr& sword : swords) sword->dRot = angleAt(i++);
}

void TOwnedSwords::countSwordsPosition2() {
  countSwordsPosition();
  for (const SwordPtr& sword : swords) {
    // Setting rot to the target first makes update place each sword at its final spot at once.
    sword->rot = sword->dRot;
    sword->update();
  }
}

bool TOwnedSwords::haveSwordBySeq(int seq) const { return getMySwordBySeqN(seq) != nullptr; }

SwordPtr TOwnedSwords::getMySwordBySeqN(int seq) const {
  for (const SwordPtr& sword : swords)
    if (sword->seqN() == seq) return sword;
  return nullptr;
}

// Counting lower ranks gives the index it would take: owning ranks 3, 5 and 9, a rank 7 kind gets
// index 2, that is 256.8 degrees.
float TOwnedSwords::getSwordRotTemporary(const CardDataPtr& kind) const {
  if (!kind) return 0;
  // Its place among the owned swords once sorted in: after every lower rank.
  int index = 0;
  for (const SwordPtr& sword : swords)
    if (sword->seqN() < kind->seqN) ++index;
  return angleAt(index);
}

float TOwnedSwords::getSwordRot(const CardDataPtr& kind) const {
  if (!kind) return 0;
  int index = 0;
  for (const SwordPtr& sword : swords) {
    if (sword->seqN() == kind->seqN) return angleAt(index);
    ++index;
  }
  return 0;
}

TSwordPlace TOwnedSwords::getSwordDim(const TSword& sword) const {
  int index = 0;
  for (const SwordPtr& owned : swords) {
    if (owned.get() == &sword) {
      // The coordinates stay unrounded here, while the angle is truncated before the card turn is
      // added.
      const float angle = angleAt(index);
      // The card flying there should land turned as the sword is drawn.
      return {kSwordArcX + cosDeg(angle) * (kSwordArcRX + kSwordShowOffset),
              kSwordArcY + sinDeg(angle) * (kSwordArcRY + kSwordShowOffset),
              static_cast<float>(truncToInt(angle)) + kSwordCardTurn};
    }
    ++index;
  }
  return {};
}

void TOwnedSwords::add(const SwordPtr& sword) {
  if (!sword) return;
  // Duplicates are caught by pointer only, so another sword of an owned rank is still appended.
  if (std::find(swords.begin(), swords.end(), sword) == swords.end()) swords.push_back(sword);
  sortSwords();
  countSwordsPosition();
}

void TOwnedSwords::remove(const SwordPtr& sword) {
  // Removes every entry holding this pointer, then lays the rest out again.
  swords.remove(sword);
  countSwordsPosition();
}

void TOwnedSwords::removeByCardId(int cardId) {
  auto it = std::find_if(swords.begin(), swords.end(), [&](const SwordPtr& s) {
    const CardDataPtr kind = s->cardKind();
    return kind && kind->id == cardId;
  });
  if (it == swords.end()) return;
  swords.erase(it);
  countSwordsPosition();
}

SwordDataList TOwnedSwords::getPotencialWildCards() const {
  SwordDataList out;
  // Ranks 2..14 are the thirteen ranks a player can own; ranks with no sword kind are left out.
  for (int seq = 2; seq <= 14; ++seq)
    if (!haveSwordBySeq(seq))
      if (SwordDataPtr kind = getSwordDataBySeq(seq)) out.push_back(kind);
  return out;
}

// Play ---------------------------------------------------------------------------------

TSwordPlay& swordPlay() {
  static TSwordPlay* const play = new TSwordPlay;  // lives as long as the process
  return *play;
}

void resetSwordPlay(const TLevel* level) {
  // A sword caught mid-use or mid-return shows fully again, no longer held out.
  for (const SwordPtr& sword : currentProfile().swords) {
    sword->returning = false;
    sword->a = sword->da = 1;
  }
  // Dropping clickedSword lets a sword caught sliding out slide back in on later updates.
  swordPlay() = TSwordPlay{};
  swordPlay().level = level;
}

void add3WildCards() {
  TOwnedSwords& owned = currentProfile();
  // The missing ranks are recomputed each round, so no rank is given twice; each pick is uniform
  // over them.
  for (int i = 0; i < 3; ++i) {
    const SwordDataList missing = owned.getPotencialWildCards();
    if (missing.empty()) break;
    auto it = missing.begin();
    std::advance(it, rndInt(1, static_cast<int>(missing.size())) - 1);
    // Pushed straight into the list; sorting and the immediate layout follow after the loop.
    if (SwordPtr sword = newSword((*it)->id)) owned.swords.push_back(sword);
  }
  owned.sortSwords();
  owned.countSwordsPosition2();
}

void updateSwords(TMainGame& game) {
  // The play state belongs to a level pointer; a different level resets it before anything else.
  if (swordPlay().level != game.level.get()) resetSwordPlay(game.level.get());
  TSwordPlay& play = swordPlay();
  const SwordList swords = currentProfile().swords;  // using a sword takes it out of the list
  // Nothing to do only when no sword is owned and none is in use.
  if (swords.empty() && !play.clickedSword) return;
  play.overSword = nullptr;
  for (const SwordPtr& sword : swords)
    if (sword->_updateOver()) play.overSword = sword;
  for (const SwordPtr& sword : swords) sword->update();
  // While a sword is in use, hover is cleared, so no second sword can be used.
  if (play.clickedSword) play.overSword = nullptr;
  if (play.overSword && tableClicked()) useSword(game, play.overSword);
  _update_clickedSword(game);
}

void drawSwords() {
  const SwordList swords = currentProfile().swords;
  for (const SwordPtr& sword : swords) sword->draw();
}

void useSword(TMainGame& game, const SwordPtr& sword) {
  TSwordPlay& play = swordPlay();
  // Ignored while another sword is in use or when there is no level.
  if (!sword || play.clickedSword || !game.level) return;
  burst(sword->dim.x, sword->dim.y);
  // Only the target alpha drops; _updateAlpha leaves a unchanged while this sword is the one in
  // use.
  sword->da = 0;
  // The drive count before the increment is kept so undo can restore it.
  play.driveBeforeUse = game.level->driveN;
  game.level->driveN += 1;
  play.clickedSword = sword;
  play.overSword = nullptr;
  play.level = game.level.get();
  globalSnd().playMySound("use-wildcard");
  if (TMouse* mouse = gMouse()) mouse->clear();  // the click must not reach a table card
}

void _update_clickedSword(TMainGame& game) {
  TSwordPlay& play = swordPlay();
  const SwordPtr sword = play.clickedSword;
  // Waits until the slide reaches kSwordShowOffset, that is, fully out.
  if (!sword || sword->dodOdl < kSwordShowOffset) return;
  play.clickedSword = nullptr;
  if (!game.level) return;
  const TLevelPoint spot = game.level->COUNT_spotDim();
  // The recorded event carries the drive count from before the use, for undo.
  if (EventPtr event = recordSwordUsed(sword, sword->sd, spot.x, spot.y, game.swordShowX,
                                       game.swordShowY))
    event->driveN = play.driveBeforeUse;
  flySwordKindToSpot(sword->cardKind(), sword->dim.x, sword->dim.y, spot.x, spot.y,
                     sword->rot + kSwordCardTurn);
  // The sword leaves the owned list only after its card kind's flight has started; the others are
  // laid out again.
  currentProfile().remove(sword);
}

void pickUpSword(TMainGame&, TCard& card, bool fromDeck) {
  // Requires the card to be owned by a shared_ptr; keep holds it alive through the recorded event
  // and the flight.
  const CardPtr keep = card.shared_from_this();
  const SwordDataPtr kind = getSwordDataForCard(card.cd);
  if (!kind) {
    // No sword to join: the card just leaves the table.
    errorNotice("NO dat!");
    card.flyOut();
    return;
  }
  // The angle it will take among the owned swords once sorted in.
  const float angle = currentProfile().getSwordRotTemporary(card.cd);
  const TSwordPoint place = kind->getCardPosition(card.cd, angle);
  if (EventPtr event = recordSwordPicked(keep, kind, place.x, place.y)) event->fromDeck = fromDeck;
  // The flight ends turned as the sword is drawn; the landing takes the turn off again.
  flyPickSword(keep, place.x, place.y, angle + kSwordCardTurn);
}

// The landing of a pick-up flight: the sword joins the arc.
void landPickedSword(TCard& card, float flightRot) {
  SwordPtr sword = newSwordForCard(card.cd);
  if (!sword) return;
  // The flight ended turned by the card turn, so taking it off gives the arc angle.
  sword->rot = flightRot - kSwordCardTurn;
  sword->_updatePosition();
  burst(card.x, card.y);
  sword->da = 1;
  // When that rank is already owned, the new sword is not added.
  if (!currentProfile().haveSwordBySeq(sword->seqN())) currentProfile().add(sword);
}

// Undo of a use: the sword rejoins the arc pushed out and invisible until it lands.
TSwordPlace returnSword(TSword& sword) {
  // Hidden and fully out; returning makes _updateAlpha hold it there.
  sword.a = sword.da = 0;
  sword.dodOdl = kSwordShowOffset;
  sword.returning = true;
  // Requires the sword to be owned by a shared_ptr; add skips it if the list already holds it.
  currentProfile().add(sword.shared_from_this());
  return currentProfile().getSwordDim(sword);
}

// The given-back sword's flight has landed: it shows again and slides back in.
bool swordShown(TSword& sword) {
  // From now on _updateAlpha slides it back in, and alpha stays at 1 because da is 1.
  sword.returning = false;
  sword.a = sword.da = 1;
  return true;
}
