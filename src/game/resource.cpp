// Resource tokens: the catalogue, collecting tokens and their flight to the cash display.
#include "game/resource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "data/record_file.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "game/card.h"
#include "game/level.h"
#include "game/main_game.h"
#include "sound/global_snd.h"

namespace {

// Upper bound on the count read from the file, so a corrupt count cannot make the loader run over
// a huge range of keys.
constexpr int kMaxCatalogueEntries = 1000;
constexpr int kParticleGap = 25;  // ms between two trail bursts
// Particle counts and pixel spreads: a small trail burst during flight and a larger burst where
// the token lands.
constexpr int kTrailParticles = 25, kTrailSpread = 5;
constexpr int kLandingParticles = 50, kLandingSpread = 25;
constexpr float kEndSnap = 0.0001f;  // so 20 steps of 0.05 arrive despite float sums
constexpr int kDriveCoinKind = 1;


// Whether clock reading a comes after b (safe across the 32-bit wrap).
bool later(unsigned a, unsigned b) { return static_cast<int>(a - b) > 0; }

// Each particle lands at a uniform random offset within plus or minus spread on each axis,
// truncated to whole pixels; with spread 5 around x = 100, px falls in 95..105.
void particles(int count, float x, float y, int spread) {
  for (int i = 0; i < count; ++i) {
    const float px = static_cast<float>(truncToInt(x + rnd(static_cast<float>(-spread), static_cast<float>(spread))));
    const float py = static_cast<float>(truncToInt(y + rnd(static_cast<float>(-spread), static_cast<float>(spread))));
    resourceParticle(px, py, 0);
  }
}

}  // namespace

// Catalogue ----------------------------------------------------------------------------

ResourceDataList& resourceCatalogue() {
  static ResourceDataList* const list = new ResourceDataList;  // lives as long as the process
  return *list;
}

void loadResourceCatalogue() {
  const std::string& root = globals().contentRoot;
  loadResourceCatalogueFrom(root + "data/resources.dat", root);
}

void loadResourceCatalogueFrom(const std::string& path, const std::string& imageRoot) {
  const TRCMFile file = openRecordFile(path);
  // The catalogue is emptied before reading, so an empty or broken file leaves no kinds from an
  // earlier load.
  resourceCatalogue() = ResourceDataList();
  const float raw = file.getFloat("resources::i");
  // NaN and negative counts read as zero; truncation drops any fraction, so 3.7 reads as 3.
  int n = std::isnan(raw) || raw < 0 ? 0 : truncToInt(raw);
  if (n > kMaxCatalogueEntries) {
    std::fprintf(stderr, "%s: resources::i = %d is too many; %d read\n", path.c_str(), n,
                 kMaxCatalogueEntries);
    n = kMaxCatalogueEntries;
  }
  // A count beyond the entries listed is broken content, not that many empty kinds.
  const TRCMGroup* group = file._grupa.getGroup("resources");
  // A missing "resources" group counts as zero listed entries, which then limits n to zero.
  const int listed = group ? static_cast<int>(group->_listaGrup.size()) : 0;
  if (n > listed) {
    std::fprintf(stderr, "%s: %d resources announced, %d listed\n", path.c_str(), n, listed);
    n = listed;
  }
  for (int i = 1; i <= n; ++i) {
    const std::string key = "resources::res" + std::to_string(i) + "::";
    auto kind = std::make_shared<TResourceData>();
    kind->id = truncToInt(file.getFloat(key + "id"));
    // A mismatched id is only reported; the kind is still added under the id it read, so lookups
    // by id find it there.
    if (kind->id != i)
      std::fprintf(stderr, "%s: resource %d has id %d; random tokens expect ids 1..%d\n", path.c_str(), i,
                   kind->id, n);
    const std::string picture = readContentPath(file, key + "img", path);
    // A kind without a picture still joins the catalogue with a null img, and TResource::draw then
    // skips its tokens.
    if (picture.empty()) {
      std::fprintf(stderr, "%s: resource %d has no picture\n", path.c_str(), i);
    } else {
      kind->img = loadImage(imageRoot + picture, IMAGE_FILTERED);
      // Centring the handle makes the token draw and turn around its middle.
      if (kind->img) midHandleImage(kind->img);
    }
    resourceCatalogue().push_back(kind);
  }
}

// Linear search in load order; with repeated ids the first wins; null when absent, which
// newResource accepts.
ResourceDataPtr getResourceDataById(int id) {
  for (const ResourceDataPtr& kind : resourceCatalogue())
    if (kind->id == id) return kind;
  return nullptr;
}

ResourcePtr newResource(const ResourceDataPtr& kind, int amount, float x, float y) {
  auto token = std::make_shared<TResource>();
  token->rd = kind;
  token->ammount = amount;
  token->x = x;
  token->y = y;
  return token;
}

// One token ----------------------------------------------------------------------------

void TResource::generateParticles() { particles(kTrailParticles, x, y, kTrailSpread); }

void TResource::draw() {
  if (!rd || !rd->img) return;
  setColor(255, 255, 255);
  setAlpha(1);
  setBlend(BLEND_ALPHA);
  // The turn follows flight progress: per 0.5 draws it at 180 degrees, and landing completes one
  // full turn.
  setTransform(360 * per, 1, 1);
  drawImage(rd->img, x, y, 0);
  setTransform(0, 1, 1);
}

void TResource::_update_fly() {
  // With frameStep() at 1, per reaches 1 after 20 steps; the snap makes per exactly 1 even when
  // the float sum falls just short.
  per += kResourceFlightRate * frameStep();
  if (per >= 1 - kEndSnap) per = 1;
  // Eased progress: u = sin(90 * per) moves fast at first and slows near the cash; per 0.5 gives u
  // of about 0.707.
  const float u = sinDeg(90 * per);
  // The expanded quadratic Bezier from (x1, y1) through control point (mx, my) to (x2, y2): u = 0
  // gives x1 and u = 1 gives x2.
  x = x1 + 2 * u * (mx - x1) + u * u * (x1 - 2 * mx + x2);
  y = y1 + 2 * u * (my - y1) + u * u * (y1 - 2 * my + y2);
  const unsigned now = millisecs();
  // Trail bursts come at most once per kParticleGap milliseconds; later() compares the two
  // readings across the clock's wrap.
  if (later(now, static_cast<unsigned>(time))) {
    time = static_cast<int>(now + kParticleGap);
    generateParticles();
  }
  // Landing runs once, because addToProfile clears state and update stops calling _update_fly.
  if (per == 1) {
    addToProfile();
    globalSnd().playMySound("coin-" + std::to_string(rndInt(1, 2)));
    mainGame().zatrzas();
  }
}

void TResource::update() {
  // The state test ignores letter case.
  if (str::upper(state) == "FLY") _update_fly();
}

void TResource::flyToCash() {
  state = "FLY";
  x1 = x;
  y1 = y;
  x2 = kCashX;
  y2 = kCashY;
  // The control point is a random one of the two corners of the rectangle spanned by start and
  // cash, so the path bends either way.
  if (rndInt(0, 1) == 1) {
    mx = x2;
    my = y1;
  } else {
    mx = x1;
    my = y2;
  }
  // Restarting progress lets a token fly again from where it lies.
  per = 0;
}

void TResource::addToProfile() {
  // Without a level nothing is scored, yet the token is still removed below.
  if (const LevelPtr& level = mainGame().level) level->score += static_cast<float>(ammount);
  state = "";
  // Removal is by identity; the snapshot in updateResources still owns the token, so x and y
  // remain readable for the burst below.
  resourcesInPlay().remove_if([this](const ResourcePtr& r) { return r.get() == this; });
  particles(kLandingParticles, x, y, kLandingSpread);
}

// Tokens in play -----------------------------------------------------------------------

ResourceList& resourcesInPlay() {
  static ResourceList* const list = new ResourceList;  // lives as long as the process
  return *list;
}

void addResource(const ResourcePtr& token) {
  if (!token) return;
  ResourceList& inPlay = resourcesInPlay();
  ResourcePtr flying = token;
  // A token already in the list gets a twin with the same kind, amount and place, so each pointer
  // in the list flies once.
  if (std::find(inPlay.begin(), inPlay.end(), token) != inPlay.end())
    flying = newResource(token->rd, token->ammount, token->x, token->y);
  inPlay.push_back(flying);
  flying->flyToCash();
}

void collectColumnToken(TCard& card) {
  if (!card.res) return;
  // The token starts its flight from the card's position.
  card.res->x = card.x;
  card.res->y = card.y;
  addResource(card.res);
}

ResourcePtr newResourceOfKind(int kindId, int amount) {
  ResourceDataPtr kind = getResourceDataById(kindId);
  // Still worth its points; it just has no picture in flight.
  if (!kind) std::fprintf(stderr, "resource kind %d is not in the catalogue\n", kindId);
  // The token starts at (0, 0); its kind may be null.
  return newResource(kind, amount, 0, 0);
}

void flyCoin(float x, float y, int amount) {
  // Without kind 1 in the catalogue the coin has a null kind: it pays but is not drawn.
  addResource(newResource(getResourceDataById(kDriveCoinKind), amount, x, y));
}

void updateResources() {
  // A landing token leaves the list during its own update.
  const std::vector<ResourcePtr> all(resourcesInPlay().begin(), resourcesInPlay().end());
  for (const ResourcePtr& token : all) token->update();
}

void drawResources() {
  // List order is drawing order, so later tokens are drawn over earlier ones.
  for (const ResourcePtr& token : resourcesInPlay()) token->draw();
}
