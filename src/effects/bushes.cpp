/*
 * Keeps the bush kinds read from the bush catalogue and the swaying bushes made from them.
 * loadBushesFrom replaces the shared kind list; createBush looks a kind up by id, takes its
 * picture through image() and gives the bush a random side and phase. A kind holds only a weak
 * reference to its picture, so the shared pointers in live bushes are what keep it decoded. update
 * moves the phase per and getRot turns it into the angle draw uses.
 */
#include "effects/bushes.h"

#include <cmath>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "data/record_file.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace {

// More kinds than any painter would make: a broken count cannot stall loading.
constexpr int kMaxKinds = 256;

// A broken number in the file must not turn into a bush spinning through NaN.
float finite(float v) { return std::isfinite(v) ? v : 0; }

}  // namespace

ImagePtr TBushData::image() {
  ImagePtr live = img.lock();
  // A kind with an empty picture path never loads one, and its bushes draw nothing.
  if (live || url.empty()) return live;
  live = loadImage(globals().contentRoot + url, IMAGE_FILTERED | IMAGE_MIPMAPPED);
  // The handle is set once at decode, so every bush of the kind turns about its root.
  if (live) setImageHandle(live, handleX, handleY);
  img = live;
  return live;
}

BushDataPtr TBushData::getBushData(int id) {
  for (const BushDataPtr& kind : bushKinds())
    if (kind->id == id) return kind;
  return nullptr;
}

void TBush::draw() {
  if (!img) return;
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  setTransform(getRot(), sx, sy);
  drawImage(img, x, y, 0);
  setTransform(0, 1, 1);
}

void TBush::update() {
  if (!bd) return;
  approach(per, dPer, bd->speed);
  // When per reaches the side it swings to, the side flips, so per runs back and forth between -1
  // and +1.
  if (per == dPer) dPer = -dPer;
}

float TBush::getRot() const {
  if (!bd) return 0;
  // per at 1 or -1 gives the full amplituda to that side; 0 gives no turn.
  return sinDeg(90 * per) * bd->amplituda;
}

void TBush::reset() {
  dPer = rndInt(0, 1) == 0 ? -1.0f : 1.0f;
  per = rnd(-1, 1);
}

std::list<BushDataPtr>& bushKinds() {
  static std::list<BushDataPtr>* const kinds = new std::list<BushDataPtr>;  // lives as long as the process
  return *kinds;
}

void loadBushes() { loadBushesFrom(globals().contentRoot + "data/bushes.dat"); }

void loadBushesFrom(const std::string& path) {
  const TRCMFile file = openRecordFile(path);
  std::list<BushDataPtr>& kinds = bushKinds();
  kinds.clear();
  const TRCMGroup* group = file._grupa.getGroup("bushes");
  const int listed = group ? static_cast<int>(group->_listaGrup.size()) : 0;
  int n = readRecordCount(file, "bushes::i", kMaxKinds, path);
  // readRecordCount has already made NaN and negatives 0 and capped at 256; the count is then cut
  // to the sub-groups present.
  if (n > listed) {
    std::fprintf(stderr, "%s: bushes::i says %d, only %d listed\n", path.c_str(), n, listed);
    n = listed;
  }
  for (int k = 1; k <= n; ++k) {
    const std::string key = "bushes::bush" + std::to_string(k);
    auto kind = std::make_shared<TBushData>();
    kind->id = truncToInt(file.getFloat(key + "::id"));
    kind->handleX = finite(file.getFloat(key + "::handle", 0));
    kind->handleY = finite(file.getFloat(key + "::handle", 1));
    kind->speed = finite(file.getFloat(key + "::speed"));
    kind->amplituda = finite(file.getFloat(key + "::amplituda"));
    kind->url = readContentPath(file, key + "::gfx", path);
    kinds.push_back(kind);
  }
}

BushPtr createBush(int id, float x, float y, float sx, float sy) {
  BushDataPtr kind = TBushData::getBushData(id);
  if (!kind) {
    std::fprintf(stderr, "No bush kind %d in data/bushes.dat\n", id);
    return nullptr;
  }
  auto bush = std::make_shared<TBush>();
  bush->bd = kind;
  // This shared pointer keeps the kind's picture decoded for as long as the bush lives.
  bush->img = kind->image();
  bush->x = x;
  bush->y = y;
  bush->sx = sx;
  bush->sy = sy;
  bush->reset();
  return bush;
}
