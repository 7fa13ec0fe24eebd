// Particles and emitters: the picture table, the live lists, the presets and the ribbons.
#include "effects/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace {

// The highest picture index the file may announce; the presets use 0 .. 28.
constexpr int kMaxParticleImages = 256;
// Life in milliseconds of every burst preset built on burst(), and of the flash.
constexpr int kBurstLife = 200;
// A little under one 60 Hz frame, so a 60 Hz display still spawns every frame.
constexpr int kShortestSpawnGapMs = 15;

// A pass over a list reads the clock once: thousands of particles live at the height of a
// celebration, and every one of them asks the time.
bool g_passClockSet = false;
// The one reading that readClock answers while a pass is open; it means something only while
// g_passClockSet is true.
unsigned g_passClock = 0;

// Scoped guard for one pass: while any PassClock lives, readClock answers the reading taken by the
// outermost guard. Particles that emitters spawn during updateEmitters therefore get the pass's
// own time.
class PassClock {
 public:
  // A nested guard keeps the outer reading instead of taking a new one; outer_ remembers whether
  // this guard is nested.
  PassClock() : outer_(g_passClockSet) {
    if (!outer_) g_passClock = millisecs();
    g_passClockSet = true;
  }
  // Restores the flag as it was, so only the outermost guard's end turns readClock back to the
  // live clock.
  ~PassClock() { g_passClockSet = outer_; }
  PassClock(const PassClock&) = delete;
  PassClock& operator=(const PassClock&) = delete;

 private:
  bool outer_;
};

unsigned readClock() { return g_passClockSet ? g_passClock : millisecs(); }
int clockNow() { return static_cast<int>(readClock()); }
// Clock readings are compared as the engine's millisSince does, right across the 32-bit wrap.
int since(int reading) { return static_cast<int>(readClock() - static_cast<unsigned>(reading)); }
// Adds through unsigned so a sum past the int range wraps instead of overflowing; since() still
// reads the wrapped value as the right gap.
int shifted(int time, int by) { return static_cast<int>(static_cast<unsigned>(time) + static_cast<unsigned>(by)); }

int g_particlesPausedAt = 0;
int g_emittersPausedAt = 0;

int k255() { return rndInt(200, 255); }
int side() { return rndInt(0, 1) == 0 ? -1 : 1; }

// Flies straight out from (x, y) by radius in a random whole-degree direction.
void burst(int image, const TRGB& rgb, float x, float y, int delay, float radius, float startAlpha,
           float startScale, float endScale, int life) {
  const float angle = static_cast<float>(rndInt(0, 360));
  const float ex = x + radius * cosDeg(angle);
  const float ey = y + radius * sinDeg(angle);
  // The control point is the midpoint, so the path is a straight line; alpha ends at 0 and
  // rotation stays 0.
  createParticle(image, x, y, ex, ey, (x + ex) / 2, (y + ey) / 2, rgb, startAlpha, 0, startScale,
                 endScale, 0, 0, BLEND_LIGHT, delay, life);
}

// Water, rock and snow: fall to one side of (x, y) while spinning.
void fallToSide(int image, float x, float y, int delay, int s, float endScale, int life,
                ParticleList* list) {
  // d is the sideways drift and f the drop. The control point sits beside the start at the same
  // height, so the fragment swings out to side s first, then falls while turning a full circle.
  const float d = static_cast<float>(rndInt(50, 100));
  const float f = static_cast<float>(rndInt(150, 250));
  createParticle(image, x, y, x + static_cast<float>(s) * d, y + f, x + static_cast<float>(s) * d, y,
                 TRGB(), 1, 0, 1, endScale, 0, 360, BLEND_ALPHA, delay, life, list);
}

// Offsets v by a random whole number between -m and m, then truncates to a whole pixel.
float jitter(float v, int m) { return static_cast<float>(truncToInt(v + static_cast<float>(rndInt(-m, m)))); }

// Two bursts of the kind at +-2 and one white core: most emitter types.
template <typename Burst>
void pairWithCore(const TEmitter& e, Burst burstAt) {
  for (int i = 0; i < 2; ++i) burstAt(jitter(e.x, 2), jitter(e.y, 2));
  // The core's radius is 2 * pom, half the 4 * pom that the coloured presets pass.
  burstWhite(jitter(e.x, 1), jitter(e.y, 1), 0, 2 * e.pom);
}

}  // namespace

std::vector<ImagePtr>& particleImages() {
  static std::vector<ImagePtr>* const images = new std::vector<ImagePtr>;  // lives as long as the process
  return *images;
}

ParticleList& liveParticles() {
  static ParticleList* const list = new ParticleList;  // lives as long as the process
  return *list;
}

EmitterList& liveEmitters() {
  static EmitterList* const list = new EmitterList;  // lives as long as the process
  return *list;
}

// Particles --------------------------------------------------------------------------------

void TParticle::pauseAll() { g_particlesPausedAt = clockNow(); }

// Both times move by the pause length. A bornTime of 0 means no update yet and is left as that
// marker.
void TParticle::resumeAll() {
  const int paused = since(g_particlesPausedAt);
  for (TParticle& p : liveParticles()) {
    p.startTime = shifted(p.startTime, paused);
    if (p.bornTime != 0) p.bornTime = shifted(p.bornTime, paused);
  }
}

void TParticle::setup() {
  std::vector<ImagePtr>& images = particleImages();
  images.clear();
  const std::string root = globals().contentRoot;
  const std::string path = root + "data/particles.dat";
  const TRCMFile file = openRecordFile(path);
  // last is the highest picture index; the loop reads every index from 0 to last inclusive.
  const int last = readRecordCount(file, "particles::i", kMaxParticleImages, path);
  for (int i = 0; i <= last; ++i) {
    const std::string picture = file.getString("particles::p" + std::to_string(i));
    // An empty name skips the load but still gets a null slot and a notice.
    ImagePtr image = picture.empty() ? nullptr : loadImage(root + picture, IMAGE_FILTERED | IMAGE_MIPMAPPED);
    if (image) {
      midHandleImage(image);
    } else {
      notify("NO PARTICLE IMG: " + picture);
    }
    // Null slots are kept so each index still names its record; drawParticles skips particles
    // whose slot is null.
    images.push_back(std::move(image));
  }
}

bool TParticle::started() const { return since(startTime) >= 0; }

void TParticle::_updateTime() {
  const int now = clockNow();
  // 0 is the not-yet-born marker, so a first update at clock reading 0 records 1 instead.
  if (bornTime == 0) bornTime = now == 0 ? 1 : now;
  const int age = since(bornTime);
  // lifeTime is floored at 1 so there is no division by 0. Example: lifeTime 200 and age 50 give
  // lifePer 0.25; any age past 200 gives 1.
  lifePer = std::min(1.0f, static_cast<float>(age) / static_cast<float>(std::max(1, lifeTime)));
  // Strictly greater, so the particle ends on the first update past its life; that update still
  // finishes at lifePer 1, but the pass removes it before it is drawn.
  if (age > lifeTime) destroy();
}

// da is the end alpha, not a step: startA 1, da 0 and lifePer 0.25 give a 0.75. Scale and rotation
// follow the same rule.
void TParticle::_updateAlpha() { a = startA + (da - startA) * lifePer; }

void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }

void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

void TParticle::_updateMove() {
  per = lifePer;
  const float t = per;
  // The quadratic Bezier (1-t)^2*P1 + 2t(1-t)*M + t^2*P2, expanded. When M is the midpoint of P1
  // and P2, the motion is uniform along the line.
  x = x1 + 2 * t * (mx - x1) + t * t * (x1 - 2 * mx + x2);
  y = y1 + 2 * t * (my - y1) + t * t * (y1 - 2 * my + y2);
}

void TParticle::update() {
  // A particle that has not started is not born either, so its life counts from its first update
  // on or after startTime.
  if (!started()) return;
  _updateTime();
  _updateAlpha();
  _updateScale();
  _updateMove();
  _updatePosition();
}

void TParticle::destroy() { gone = true; }

void loadParticleImages() { TParticle::setup(); }

TParticle* createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                          const TRGB& rgb, float startAlpha, float endAlpha, float startScale,
                          float endScale, float startRot, float endRot, int blend, int delay,
                          int lifeTime, ParticleList* list) {
  // A start point of (0, 0) is taken as no position, so nothing is made.
  if (x1 == 0 && y1 == 0) return nullptr;
  TParticle& p = (list ? *list : liveParticles()).emplace_back();
  p.n = n;
  p.x1 = p.x = x1;
  p.y1 = p.y = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.mx = mx;
  p.my = my;
  p.rgb = rgb;
  p.startA = p.a = startAlpha;
  p.da = endAlpha;
  p.startS = p.s = startScale;
  p.ds = endScale;
  p.startR = p.r = startRot;
  p.dr = endRot;
  p.blend = blend;
  p.startTime = shifted(clockNow(), delay);
  p.lifeTime = lifeTime;
  return &p;
}

// One pass over a list: each particle updates once, and the ended ones leave it while the
// others keep their order.
void updateParticles(ParticleList* list) {
  // Every particle in this pass reads the same clock value, so one clock call serves the whole
  // list.
  const PassClock clock;
  ParticleList& particles = list ? *list : liveParticles();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles.size(); ++i) {
    TParticle& p = particles[i];
    // A particle already gone is not updated again; one that ends during its update leaves in the
    // same pass.
    if (!p.gone) p.update();
    if (p.gone) continue;
    // Survivors are copied down over the gaps, keeping their order, and one resize trims the tail.
    // Removal therefore costs one walk rather than one shift for each ended particle.
    if (kept != i) particles[kept] = p;
    ++kept;
  }
  particles.resize(kept);
}

namespace {
// Sprites are buffered per run up to this many; a full buffer is sent and a new run begins.
constexpr std::size_t kSpriteRun = 256;
// The software renderer fills every spark pixel by pixel: past this many on screen, a
// share of them stands for the rest, a little brighter, so a burst keeps the frame rate.
constexpr std::size_t kSoftwareSparks = 2500;
constexpr float kStandInBrightening = 1.6f;

TSprite spriteOf(const TParticle& p) {
  const auto channel = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  TSprite sprite;
  sprite.x = p.x;
  sprite.y = p.y;
  sprite.degrees = p.r;
  sprite.scale = p.s;
  sprite.r = channel(p.rgb.r);
  sprite.g = channel(p.rgb.g);
  sprite.b = channel(p.rgb.b);
  // Alpha is clamped to 0..1, scaled to 0..255 and rounded to nearest by the + 0.5.
  sprite.a = static_cast<std::uint8_t>(std::clamp(p.a, 0.0f, 1.0f) * 255.0f + 0.5f);
  return sprite;
}
}  // namespace

// Particles in a row with one picture and blend go to the renderer as one run.
void drawParticles(ParticleList* list) {
  const PassClock clock;
  ParticleList& particles = list ? *list : liveParticles();
  const std::vector<ImagePtr>& images = particleImages();
  TSprite run[kSpriteRun];
  std::size_t used = 0;
  int runImage = -1, runBlend = 0;
  // Sends the buffered sprites with the run's picture and blend. runImage is a valid index
  // whenever used > 0, because only particles with a loaded picture enter the buffer.
  const auto drawRun = [&] {
    if (used > 0) drawSprites(images[static_cast<std::size_t>(runImage)], runBlend, run, used);
    used = 0;
  };
  const bool software = rendererName() == "software";
  // This is the ceiling of size / 2500. With 6,000 particles the stride is 3, so every third
  // drawable particle is drawn, about 2,000 in all.
  const std::size_t stride = software && particles.size() > kSoftwareSparks
                                 ? (particles.size() + kSoftwareSparks - 1) / kSoftwareSparks
                                 : 1;
  std::size_t index = 0;
  for (TParticle& p : particles) {
    if (p.gone || !p.started()) continue;
    if (p.n < 0 || p.n >= static_cast<int>(images.size()) || !images[static_cast<std::size_t>(p.n)]) continue;
    p._updateMove();
    // index counts only drawable particles, so the drawn share is spread evenly over those that
    // would show.
    if (index++ % stride != 0) continue;
    // A run breaks on a new picture, a new blend or a full buffer.
    if (p.n != runImage || p.blend != runBlend || used == kSpriteRun) {
      drawRun();
      runImage = p.n;
      runBlend = p.blend;
    }
    TSprite sprite = spriteOf(p);
    if (stride > 1) sprite.a = static_cast<std::uint8_t>(std::min(255.0f, sprite.a * kStandInBrightening));
    run[used++] = sprite;
  }
  drawRun();
  setScale(1, 1);
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  setRotation(0);
}

// Emitters ---------------------------------------------------------------------------------

void TEmitter::pauseAll() { g_emittersPausedAt = clockNow(); }

void TEmitter::resumeAll() {
  // waitTime is not moved, so an emitter whose spawn fell due during the pause spawns on its first
  // update after resume.
  const int paused = since(g_emittersPausedAt);
  for (const EmitterPtr& e : liveEmitters()) {
    e->startTime = shifted(e->startTime, paused);
    e->endTime = shifted(e->endTime, paused);
  }
}

void TEmitter::update() {
  if (since(startTime) < 0) return;
  if (since(waitTime) > 0) {
    // Emitters that ask for a spawn every millisecond get one per frame; on a display
    // faster than 60 Hz that would thicken the celebrations (and their cost) with the
    // refresh rate, so spawns are never closer than a 60 Hz frame.
    waitTime = shifted(clockNow(), std::max(inter, kShortestSpawnGapMs));
    generate();
  }
  // The end is checked after the spawn, so the update that passes endTime can still spawn once
  // more before the emitter goes.
  if (since(endTime) > 0) destroy();
}

void TEmitter::generate() {
  // Types not listed here, including the default 0, spawn nothing.
  switch (typ) {
    case 1:
      // Two large magenta bursts and one small white one, each jittered up to 5 pixels; pom plays
      // no part here.
      burstMagentaLarge(jitter(x, 5), jitter(y, 5), 0);
      burstMagentaLarge(jitter(x, 5), jitter(y, 5), 0);
      burstWhiteSmall(jitter(x, 5), jitter(y, 5), 0);
      break;
    // Radius scales with pom: pom 1 gives bursts of 4 pixels and a core of 2, and pom 0 collapses
    // both onto the point.
    case 2: pairWithCore(*this, [this](float px, float py) { burstRed(px, py, 0, 4 * pom); }); break;
    case 3: pairWithCore(*this, [this](float px, float py) { burstGreen(px, py, 0, 4 * pom); }); break;
    case 4: pairWithCore(*this, [this](float px, float py) { burstBlue(px, py, 0, 4 * pom); }); break;
    case 5:
    case 10: pairWithCore(*this, [this](float px, float py) { burstMagenta(px, py, 0, 4 * pom); }); break;
    case 6:
    case 11: pairWithCore(*this, [this](float px, float py) { burstCyan(px, py, 0, 4 * pom); }); break;
    case 7:
      fallingSpark(jitter(x, 5), jitter(y, 5), 0);
      fallingSpark(x, y, 0);
      flashParticle(x, y);
      break;
    case 12: pairWithCore(*this, [this](float px, float py) { burstWhite(px, py, 0, 4 * pom); }); break;
    case 13:
    // The coloured bursts have a fixed radius of 1, and each channel is drawn anew for every
    // burst; only the white core follows pom.
    case 18: pairWithCore(*this, [](float px, float py) { burstColoured(TRGB(0, k255(), k255()), px, py, 0, 1); }); break;
    case 14: pairWithCore(*this, [](float px, float py) { burstColoured(TRGB(k255(), 0, 0), px, py, 0, 1); }); break;
    case 15: pairWithCore(*this, [](float px, float py) { burstColoured(TRGB(0, 0, k255()), px, py, 0, 1); }); break;
    case 16:
    case 19: pairWithCore(*this, [](float px, float py) { burstColoured(TRGB(k255(), k255(), 0), px, py, 0, 1); }); break;
    case 17: pairWithCore(*this, [](float px, float py) { burstColoured(TRGB(0, k255(), 0), px, py, 0, 1); }); break;
    default: break;
  }
}

void TEmitter::destroy() { gone = true; }

EmitterPtr addEmitter(const EmitterPtr& emitter, float x, float y, int delay, int interval,
                      int duration, EmitterList* list) {
  // Both times come from one clock reading, so the emitter lives exactly duration ms, starting
  // delay ms from now.
  const int now = clockNow();
  emitter->x = x;
  emitter->y = y;
  emitter->startTime = shifted(now, delay);
  emitter->endTime = shifted(now, delay + duration);
  emitter->inter = interval;
  emitter->lista = list ? list : &liveEmitters();
  emitter->lista->push_back(emitter);
  return emitter;
}

EmitterPtr createEmitter(int typ, float x, float y, int delay, int interval, int duration,
                         const TRGB& rgb, EmitterList* list) {
  auto emitter = std::make_shared<TEmitter>();
  emitter->typ = typ;
  emitter->rgb = rgb;
  return addEmitter(emitter, x, y, delay, interval, duration, list);
}

// Members added during the pass (at the end) wait for the next one.
void updateEmitters(EmitterList* list) {
  const PassClock clock;
  EmitterList& emitters = list ? *list : liveEmitters();
  std::size_t count = emitters.size();
  // erase hands back the next member, so removing the current one neither skips a member nor
  // breaks the walk.
  for (auto it = emitters.begin(); count > 0 && it != emitters.end(); --count) {
    if (!(*it)->gone) (*it)->update();
    if ((*it)->gone)
      it = emitters.erase(it);
    else
      ++it;
  }
}

void clearEffects() {
  liveParticles().clear();
  liveEmitters().clear();
}

// Presets ----------------------------------------------------------------------------------

void burstMagentaLarge(float x, float y, int delay) {
  const int k = k255();
  // Radius 5 to 10 pixels, alpha 1 to 0 and scale 0.5 to 2 over 200 ms.
  burst(4, TRGB(k, 0, k), x, y, delay, static_cast<float>(rndInt(5, 10)), 1, 0.5f, 2, kBurstLife);
}
void burstRed(float x, float y, int delay, float radius) {
  burst(4, TRGB(k255(), 0, 0), x, y, delay, radius, 0.5f, 0.5f, 2, kBurstLife);
}
void burstGreen(float x, float y, int delay, float radius) {
  burst(4, TRGB(0, k255(), 0), x, y, delay, radius, 0.5f, 0.5f, 2, kBurstLife);
}
void burstWhiteSmall(float x, float y, int delay) {
  const int k = k255();
  burst(3, TRGB(k, k, k), x, y, delay, static_cast<float>(rndInt(3, 6)), 1, 0.5f, 2, kBurstLife);
}
void burstWhite(float x, float y, int delay, float radius) {
  const int k = k255();
  burst(3, TRGB(k, k, k), x, y, delay, radius, 1, 0.5f, 2, kBurstLife);
}
void burstBlue(float x, float y, int delay, float radius) {
  burst(3, TRGB(0, 0, k255()), x, y, delay, radius, 1, 0.5f, 2, kBurstLife);
}
void burstMagenta(float x, float y, int delay, float radius) {
  const int k = k255();
  burst(3, TRGB(k, 0, k), x, y, delay, radius, 1, 0.5f, 2, kBurstLife);
}
void burstCyan(float x, float y, int delay, float radius) {
  const int k = k255();
  burst(3, TRGB(0, k, k), x, y, delay, radius, 1, 0.5f, 2, kBurstLife);
}
void burstColoured(const TRGB& rgb, float x, float y, int delay, float radius) {
  burst(3, rgb, x, y, delay, radius, 1, 0.5f, 2, kBurstLife);
}
void swordParticle(float x, float y, int delay) {
  const TRGB rgb = rndInt(0, 1) == 0 ? TRGB(0, 255, 255) : TRGB();
  // Longer than the bursts: 15 to 30 pixels over 500 ms, growing from 0.5 to 1.
  burst(2, rgb, x, y, delay, static_cast<float>(rndInt(15, 30)), 1, 0.5f, 1, 500);
}
void resourceParticle(float x, float y, int delay) {
  const int k = k255();
  const TRGB rgb = rndInt(0, 1) == 0 ? TRGB(k, k, 0) : TRGB();
  burst(0, rgb, x, y, delay, static_cast<float>(rndInt(15, 30)), 1, 0.5f, 1, 500);
}

void waterParticle(float x, float y, int delay, ParticleList* list) {
  // One of pictures 20 to 23, falling to a random side over 800 ms.
  fallToSide(rndInt(20, 23), x, y, delay, side(), 1, 800, list);
}
void rockParticle(float x, float y, int delay, bool twoSided, ParticleList* list) {
  fallToSide(rndInt(24, 25), x, y, delay, twoSided ? side() : 1, 1.5f, 500, list);
}
void snowParticle(float x, float y, int delay, bool twoSided, ParticleList* list) {
  fallToSide(rndInt(26, 28), x, y, delay, twoSided ? side() : 1, 1.5f, 500, list);
}

void comboParticle(float x, float y, int delay, ParticleList* list) {
  // The control point has the display's x and the start's y, so the spark first heads sideways
  // toward the display's column, then turns onto it.
  createParticle(rndInt(0, 4), x, y, kMultiplierDisplayX, kMultiplierDisplayY, kMultiplierDisplayX, y,
                 TRGB(), 1, 0, 1, 1, 0, 360, BLEND_LIGHT, delay, 500, list);
}

void fallingSpark(float x, float y, int delay) {
  // 85 to 95 degrees points nearly along +y. The control point equals the start, so the position
  // is start + t^2 * (end - start). At half its 2,000 ms life the spark has covered a quarter of
  // the way, then it speeds up.
  const float angle = static_cast<float>(rndInt(85, 95));
  const float d = static_cast<float>(rndInt(150, 200));
  const int e = rndInt(200, 250);
  createParticle(2, x, y, x + d * cosDeg(angle), y + d * sinDeg(angle), x, y, TRGB(e, e, 0), 1, 0, 1,
                 2, 0, 360, BLEND_LIGHT, delay, 2000);
}

void flashParticle(float x, float y) {
  // Stays where it appears, fading from 1 to 0 while turning a full circle over 200 ms.
  createParticle(2, x, y, x, y, x, y, TRGB(), 1, 0, 1, 1, 0, 360, BLEND_LIGHT, 0, kBurstLife);
}

void slamParticles(const TRGB& rgb, float x, float y, float size, int delay) {
  // Both rings grow from 0.1 to 1.5 * size over 1000 ms; the second is light-blended at 0.3 alpha
  // on top of the alpha-blended first.
  createParticle(8, x, y, x, y, x, y, rgb, 1, 0, 0.1f, 1.5f * size, 0, 0, BLEND_ALPHA, delay, 1000);
  createParticle(8, x, y, x, y, x, y, rgb, 0.3f, 0, 0.1f, 1.5f * size, 0, 0, BLEND_LIGHT, delay, 1000);
}

// Trails and ribbons -----------------------------------------------------------------------

void multiplierTrails(float toX, float toY) {
  // Two chains, type 2 and type 3, swinging 30 pixels to opposite sides.
  for (const auto& [typ, amplitude] : {std::pair{2, 30.0f}, std::pair{3, -30.0f}}) {
    createEmitter(2, kMultiplierDisplayX, kMultiplierDisplayY, 0, 50, 0)->pom = 1;
    for (int step = 1; step <= 40; ++step) {
      const float k = std::min(1.0f, 0.025f * static_cast<float>(step));
      const float x = kMultiplierDisplayX + k * (toX - kMultiplierDisplayX);
      // At k = 1 the point is exactly (toX, toY). At k = 0.5 the sine term is 0, and y is toY plus
      // half of |toY - 80|.
      const float y = toY + amplitude * sinDeg(360 * k) + std::fabs(toY - kMultiplierDisplayY) * (1 - k);
      // Later links start later (400k ms) and last longer (400 sin(90k) ms), while pom = 1 - k
      // shrinks their bursts; the last link has pom 0.
      createEmitter(typ, x, y, truncToInt(400 * k), 50, truncToInt(400 * sinDeg(90 * k)))->pom = 1 - k;
    }
  }
}

void ribbon(float startX, float startY, float controlX, float controlY, float endX, float endY,
            float amplitude, float waves, float step, int typ, int pushMs) {
  float prevX = startX, prevY = startY;
  for (int i = 0;; ++i) {
    // Example: step 0.003 gives t = 0, 0.003 .. 0.999, then 1 at i = 334, where the loop stops,
    // making 335 emitters.
    const float t = std::min(1.0f, step * static_cast<float>(i));
    // sin(90t) rises fast and flattens near 1, so emitters lie far apart early on the curve and
    // crowd toward its end.
    const float u = sinDeg(90 * t);
    const float px = startX + 2 * u * (controlX - startX) + u * u * (startX - 2 * controlX + endX);
    const float py = startY + 2 * u * (controlY - startY) + u * u * (startY - 2 * controlY + endY);
    // This is the direction of travel from the previous point, turned 90 degrees, so the swing
    // goes across the curve. At i = 0 both points coincide and atan2(0, 0) gives 0, so theta is
    // -90.
    const float theta = std::atan2(py - prevY, px - prevX) * 180.0f / 3.14159265358979f - 90;
    const float swing = amplitude * sinDeg(waves * 360 * t);
    // Emitters appear along the curve over 2 s (2000t delay), and those further along last longer
    // (1300t); update raises interval 1 to 15 ms.
    const EmitterPtr e = createEmitter(typ, px + swing * cosDeg(theta), py + swing * sinDeg(theta),
                                       truncToInt(2000 * t), 1, truncToInt(1300 * t));
    if (pushMs != 0) {
      e->startTime = shifted(e->startTime, pushMs);
      e->endTime = shifted(e->endTime, pushMs);
    }
    prevX = px;
    prevY = py;
    if (t >= 1) break;
  }
}

void ribbons(const std::string& set) {
  const auto r = [](int a, int b) { return static_cast<float>(rndInt(a, b)); };
  // An unknown set name raises nothing; the r() calls draw fresh random end points each time a set
  // is raised.
  if (set == "MAX-MULTI") {
    ribbon(1024, 0, 0, 400, 600, 800, 100, 6, 0.003f, 4);
    ribbon(0, 768, 0, 0, 1200, r(10, 150), 150, 4, 0.0025f, 5);
    ribbon(1024, r(200, 500), 0, 768, 0, r(10, 150), 50, 10, 0.002f, 6);
  } else if (set == "PERFECT-1") {  // the table cleared
    ribbon(0, 0, 1024, 384, 0, 768, 100, 2, 0.003f, 17, 1000);
    ribbon(512, 0, 0, 1000, 1024, 768, 150, 2, 0.0025f, 18, 1500);
    ribbon(512, 768, 1024, -100, 0, 0, 50, 2, 0.002f, 19, 2000);
  } else if (set == "PERFECT-2") {
    ribbon(512, 0, 0, 1000, 1024, 768, 150, 2, 0.0025f, 15, 1500);
    ribbon(0, 0, 1024, 384, 0, 768, 100, 2, 0.003f, 14, 1000);
    ribbon(512, 768, 1024, -100, 0, 0, 50, 2, 0.002f, 16, 2000);
  } else if (set == "PERFECT-3") {
    ribbon(0, 0, 0, 768, 1024, 540, 100, 6, 0.003f, 10);
    ribbon(1024, 768, 0, 768, r(200, 300), 0, 50, 10, 0.002f, 13);
    ribbon(512, 0, 0, 1000, 1024, 768, 150, 2, 0.0025f, 15, 1500);
  }
}
