// Particles and emitters on the fake clock: ageing by time, not frames; delays; pauses;
// emitters spawning at their interval; the picture table from the shipped content.

#include "effects/particles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/clock.h"
#include "support/harness.h"

namespace {

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    useFakeClock(true);
    setFakeClock(1'000'000);
    clearEffects();
  }
  void TearDown() override { clearEffects(); }

  // A straight flight from (100, 100) to (300, 100), fading 1 -> 0 over its life: the one
  // particle of the live list.
  static void straight(int delay, int life) {
    ASSERT_NE(createParticle(3, 100, 100, 300, 100, 200, 100, TRGB(), 1, 0, 1, 3, 0, 90, 4, delay, life),
              nullptr);
  }
  static bool alive() { return !liveParticles().empty(); }
  static const TParticle& theParticle() { return liveParticles().front(); }

  // Updates every frameMs until the particle has gone; answers how long it lived.
  static unsigned lifeAtFrameRate(unsigned frameMs, float* alphaAt264) {
    clearEffects();
    straight(0, 500);
    updateParticles();  // the frame that made it updates it too: it is born now
    unsigned elapsed = 0;
    while (alive() && elapsed < 5000) {
      advanceFakeClock(frameMs);
      elapsed += frameMs;
      updateParticles();
      if (elapsed == 264) *alphaAt264 = theParticle().a;
    }
    return elapsed;
  }
};

TEST_F(Particles, AgeByTheClockAtAnyFrameRate) {
  float alpha30 = -1, alpha120 = -1;
  const unsigned life30 = lifeAtFrameRate(33, &alpha30);
  const unsigned life120 = lifeAtFrameRate(8, &alpha120);
  // Gone in the first frame past their 500 ms, however many frames that took.
  EXPECT_GT(life30, 500u);
  EXPECT_LE(life30, 533u);
  EXPECT_GT(life120, 500u);
  EXPECT_LE(life120, 508u);
  // 264 ms into the life both look the same.
  EXPECT_FLOAT_EQ(alpha30, alpha120);
  EXPECT_NEAR(alpha30, 1 - 264.0f / 500, 1e-4f);
}

TEST_F(Particles, FollowTheirCurveWhileAlphaScaleAndTurnChange) {
  straight(0, 400);
  updateParticles();  // born now
  advanceFakeClock(100);
  updateParticles();
  const TParticle& p = theParticle();
  EXPECT_FLOAT_EQ(p.lifePer, 0.25f);
  EXPECT_FLOAT_EQ(p.x, 150);  // a control point half-way: constant speed
  EXPECT_FLOAT_EQ(p.y, 100);
  EXPECT_FLOAT_EQ(p.a, 0.75f);
  EXPECT_FLOAT_EQ(p.s, 1.5f);
  EXPECT_FLOAT_EQ(p.r, 22.5f);
}

TEST_F(Particles, ADelayedParticleWaitsThenLivesItsWholeLife) {
  straight(1000, 500);
  const TParticle& p = theParticle();
  for (unsigned t = 100; t <= 1000; t += 100) {
    advanceFakeClock(100);
    updateParticles();
    if (t < 1000) {
      EXPECT_FALSE(p.started()) << t;
    }
  }
  EXPECT_EQ(p.lifePer, 0) << "born at the end of its delay";
  advanceFakeClock(500);
  updateParticles();
  EXPECT_TRUE(alive()) << "not older than its life yet";
  advanceFakeClock(10);
  updateParticles();
  EXPECT_FALSE(alive());
}

TEST_F(Particles, ThereIsNoParticleAtTheOrigin) {
  EXPECT_EQ(createParticle(0, 0, 0, 10, 10, 5, 5, TRGB(), 1, 0, 1, 1, 0, 0, 4, 0, 100), nullptr);
  EXPECT_TRUE(liveParticles().empty());
}

// While the game is in the background nothing ages.
TEST_F(Particles, APauseKeepsWhatIsLeftOfEveryLife) {
  straight(0, 500);
  const EmitterPtr e = createEmitter(12, 400, 400, 0, 50, 300);
  updateParticles();
  advanceFakeClock(200);
  updateParticles();
  TParticle::pauseAll();
  TEmitter::pauseAll();
  advanceFakeClock(10'000);
  TParticle::resumeAll();
  TEmitter::resumeAll();
  updateParticles();
  updateEmitters();
  ASSERT_TRUE(alive());
  EXPECT_FLOAT_EQ(theParticle().lifePer, 0.4f);
  EXPECT_EQ(liveEmitters().size(), 1u) << "the emitter has 100 ms left";
  advanceFakeClock(320);
  updateParticles();
  updateEmitters();
  for (const TParticle& q : liveParticles()) EXPECT_NEAR(q.x1, 400, 2) << "only the emitter's sparks are left";
  EXPECT_TRUE(liveEmitters().empty());
}

TEST_F(Particles, AnEmitterSpawnsAtItsIntervalUntilItsEnd) {
  // Starts after 100 ms, spawns every 50 ms, ends 200 ms later: frames every 10 ms spawn
  // at 100, 160, 220 and 280, three particles each (two bursts and a core).
  createEmitter(12, 400, 400, 100, 50, 200);
  std::vector<std::size_t> counts;
  for (int t = 10; t <= 400; t += 10) {
    advanceFakeClock(10);
    updateEmitters();
    counts.push_back(liveParticles().size());
  }
  EXPECT_EQ(counts[8], 0u) << "nothing before the start";
  EXPECT_EQ(counts[9], 3u);
  EXPECT_EQ(counts[15], 6u);
  EXPECT_EQ(liveParticles().size(), 12u);
  EXPECT_TRUE(liveEmitters().empty());
}

// A ribbon's emitters ask for a spawn every millisecond: the effect is as thick on a fast
// display as at 60 Hz, not two or three times thicker.
TEST_F(Particles, FastDisplaysDoNotThickenAnEmitter) {
  const auto spawnedIn300ms = [](int frameMs) {
    clearEffects();
    createEmitter(12, 400, 400, 0, 1, 300);
    std::size_t spawned = 0;
    for (int t = 0; t < 300; t += frameMs) {
      advanceFakeClock(static_cast<unsigned>(frameMs));
      const std::size_t before = liveParticles().size();
      updateEmitters();
      spawned += liveParticles().size() - before;
    }
    clearEffects();
    return static_cast<double>(spawned);
  };
  const double at60 = spawnedIn300ms(16);
  EXPECT_NEAR(at60, 3.0 * 300 / 16, 3.0) << "one spawn (three particles) per 60 Hz frame";
  for (const int frameMs : {8, 7, 4}) {
    SCOPED_TRACE(frameMs);
    const double fast = spawnedIn300ms(frameMs);
    EXPECT_LE(fast, at60 * 1.15);
    EXPECT_GE(fast, at60 * 0.75);
  }
}

TEST_F(Particles, ThePictureTableComesFromTheContent) {
  const std::string saved = globals().contentRoot;
  globals().contentRoot = harness::gameFolder() + "/";
  loadParticleImages();
  globals().contentRoot = saved;
  ASSERT_GE(particleImages().size(), 29u) << "the presets use pictures 0 .. 28";
  for (std::size_t i = 0; i < particleImages().size(); ++i) EXPECT_NE(particleImages()[i], nullptr) << i;

  const std::string folder = harness::makeTempFolder("particles") + "/";
  harness::writeFile(folder + "data/particles.dat",
                     "particles {\n\ti = 1\n\tp0 = \"gfx/none.png\"\n\tp1 = \"gfx/none.png\"\n}\n");
  globals().contentRoot = folder;
  testing::internal::CaptureStderr();
  loadParticleImages();
  const std::string notices = testing::internal::GetCapturedStderr();
  globals().contentRoot = saved;
  ASSERT_EQ(particleImages().size(), 2u);
  EXPECT_EQ(particleImages()[0], nullptr);
  EXPECT_NE(notices.find("NO PARTICLE IMG: gfx/none.png"), std::string::npos) << notices;
  // A particle without a picture is simply not drawn.
  straight(0, 100);
  drawParticles();
  particleImages().clear();
}

}  // namespace
