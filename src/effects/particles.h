#pragma once
// Particles and emitters: the sparks, splashes, fragments, trails and celebration ribbons.
// A particle is a textured sprite that flies along a quadratic Bezier curve while its
// alpha, scale and rotation change with its age; an emitter is an invisible spawner that
// makes a few particles of its type at a fixed interval between a start and an end time.
// Every time is a reading of the engine's millisecond clock, so effects run at the same
// speed at any frame rate. Effects are raised through the presets below; a list argument
// of null means the live list.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "gui/gui_object.h"

class TEmitter;
struct TParticle;
using EmitterPtr = std::shared_ptr<TEmitter>;
// A list's particles lie side by side in memory: a celebration keeps fifteen thousand of
// them alive, and a walk over them must not wait on memory for each one.
using ParticleList = std::vector<TParticle>;
using EmitterList = std::list<EmitterPtr>;

struct TParticle {
  float startA = 0, startS = 0, startR = 0;
  float a = 0, da = 0;
  float s = 0, ds = 0;
  float r = 0, dr = 0;
  int n = 0;  // index into the particle picture table
  TRGB rgb;
  float x = 0, y = 0;
  int blend = 4;  // light
  int startTime = 0;  // clock reading before which it neither moves nor shows
  int bornTime = 0;   // clock reading of its first update (0 until then)
  int lifeTime = 1;
  float lifePer = 0;  // age as a share of its life
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float per = 0;
  float mx = 0, my = 0;
  bool gone = false;  // destroyed: skipped, and taken out of its list by the next update pass

  // Holds every live particle still when the game goes to the background, and moves their
  // times on by the pause when it comes back.
  static void pauseAll();
  static void resumeAll();
  // Fills the picture table from "data/particles.dat".
  static void setup();

  void _updateTime();
  void _updateAlpha();
  void _updateScale();
  void _updatePosition();
  void _updateMove();
  void update();
  // Leaves its list (at once for the update pass that runs it).
  void destroy();
  // Whether the clock has reached the start time.
  bool started() const;
};

class TEmitter : public std::enable_shared_from_this<TEmitter> {
 public:
  float x = 0, y = 0;
  int startTime = 0, endTime = 0;
  int waitTime = 0;  // clock reading of the next spawn
  int inter = 0;     // milliseconds between spawns
  EmitterList* lista = nullptr;
  int typ = 0;
  int driveN = 0;  // a drive trail's last emitter carries the drive's length
  TRGB rgb;
  float pom = 0;  // size factor of the burst radius
  bool gone = false;  // ended: taken out of its list by the next update pass

  virtual ~TEmitter() = default;

  static void pauseAll();
  static void resumeAll();

  virtual void update();
  // The particles of one spawn, by type.
  virtual void generate();
  // The emitter's end: it leaves its list.
  virtual void destroy();
  // What the end of a drive trail does for the card game; nothing here.
  virtual void destroy1() {}
};

// The particle pictures, by index; an entry whose file failed to load is null.
std::vector<ImagePtr>& particleImages();
// Loads the picture table (TParticle::setup).
void loadParticleImages();
// The live lists: every screen with effects updates and draws these.
ParticleList& liveParticles();
EmitterList& liveEmitters();

// A particle from (x1, y1) to (x2, y2) through the control point (mx, my); null (and
// nothing made) when x1 and y1 are both 0. delay and lifeTime are in milliseconds. The
// answer points into the list: it holds until the list next gains a particle or is updated.
TParticle* createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                           const TRGB& rgb, float startAlpha, float endAlpha, float startScale,
                           float endScale, float startRot, float endRot, int blend, int delay,
                           int lifeTime, ParticleList* list = nullptr);
void updateParticles(ParticleList* list = nullptr);
// Draws the list's particles, then leaves the standard drawing state. With the software
// renderer a list of thousands is drawn by an even share of them, a little brighter.
void drawParticles(ParticleList* list = nullptr);
// An emitter of type typ spawning every interval milliseconds from delay on for duration.
EmitterPtr createEmitter(int typ, float x, float y, int delay, int interval, int duration,
                         const TRGB& rgb = TRGB(), EmitterList* list = nullptr);
// Appends an emitter made elsewhere (a kind of the card game's own) with the same timing.
EmitterPtr addEmitter(const EmitterPtr& emitter, float x, float y, int delay, int interval,
                      int duration, EmitterList* list = nullptr);
void updateEmitters(EmitterList* list = nullptr);
// Empties both live lists (a screen is left).
void clearEffects();

// Presets ---------------------------------------------------------------------------------

// Bursts fly straight out from (x, y) in a random direction.
void burstMagentaLarge(float x, float y, int delay);
void burstRed(float x, float y, int delay, float radius);
void burstGreen(float x, float y, int delay, float radius);
void burstWhiteSmall(float x, float y, int delay);
void burstWhite(float x, float y, int delay, float radius);
void burstBlue(float x, float y, int delay, float radius);
void burstMagenta(float x, float y, int delay, float radius);
void burstCyan(float x, float y, int delay, float radius);
void burstColoured(const TRGB& rgb, float x, float y, int delay, float radius);
void swordParticle(float x, float y, int delay);
void resourceParticle(float x, float y, int delay);
// Splashes and fragments fall to one side (twoSided: either side) while spinning.
void waterParticle(float x, float y, int delay, ParticleList* list = nullptr);
void rockParticle(float x, float y, int delay, bool twoSided, ParticleList* list = nullptr);
void snowParticle(float x, float y, int delay, bool twoSided, ParticleList* list = nullptr);
// A spark flying from (x, y) to the multiplier display.
void comboParticle(float x, float y, int delay, ParticleList* list = nullptr);
void fallingSpark(float x, float y, int delay);
void flashParticle(float x, float y);
// A ring that swells where something hit, with a brighter copy.
void slamParticles(const TRGB& rgb, float x, float y, float size, int delay);

// Where the drive trails and the combo sparks end: the multiplier display.
constexpr float kMultiplierDisplayX = 843, kMultiplierDisplayY = 80;

// Two glittering chains from the multiplier display to (toX, toY).
void multiplierTrails(float toX, float toY);
// A celebration laid across the screen: emitters of type typ along the curve from start
// through control to end, swinging amplitude pixels to each side waves times; each
// emitter starts pushMs later than its place on the curve says.
void ribbon(float startX, float startY, float controlX, float controlY, float endX, float endY,
            float amplitude, float waves, float step, int typ, int pushMs = 0);
// The ribbon sets the card table raises: "MAX-MULTI", "PERFECT-1", "PERFECT-2", "PERFECT-3".
void ribbons(const std::string& set);
