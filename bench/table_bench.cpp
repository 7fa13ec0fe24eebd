// What the card table itself costs per frame: the game's update and draw submission of a
// busy table (60 table cards, a perfect-clear ribbon burst with all its particles, two
// captions, the full head-up display), the hover pass over 60 uncovered cards, and the
// hint on the largest quest table.
// Headless on the software renderer; the renderer's rasterising and present are left out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "bench/bench_setup.h"
#include "core/delta_time.h"
#include "core/frame_times.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "effects/background.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/card_data.h"
#include "game/hint.h"
#include "game/level.h"
#include "game/main_game.h"
#include "progress/profile.h"

namespace {

constexpr int kTableCards = 60;

// The game's content, once: catalogues, particles, captions, the table's pictures.
void loadContentOnce() {
  static const bool loaded = [] {
    openBenchGraphics();
    globals().whiteImage = loadImage("gfx/white.png");
    loadGameContent();
    globals().noTutorial = 1;  // a tip would hold the measured frames still
    return true;
  }();
  (void)loaded;
}

// Sixty cards in six overlapping rows, every second row face up; a deck and a spot.
LevelPtr busyLevel() {
  LevelPtr level = newEmptyLevel();
  level->background = getBackground(1);
  level->cards.clear();
  level->columns.clear();
  level->deck.clear();
  for (int i = 0; i < kTableCards; ++i) {
    auto card = std::make_shared<TCard>();
    card->cd = getCardDataById(1 + i % 52);
    card->x = 90.0f + static_cast<float>(i % 10) * 90.0f + static_cast<float>((i / 10) % 2) * 45.0f;
    card->y = 170.0f + static_cast<float>(i / 10) * 60.0f;
    card->rot = static_cast<float>((i * 7) % 11) - 5.0f;
    card->myLevel = level.get();
    level->cards.push_back(card);
  }
  for (int i = 0; i < 20; ++i) level->deck.push_back(getCardDataById(1 + (i * 5) % 52));
  level->spot.push_back(getCardDataById(7));
  return level;
}

// The table in play with the display at its fullest: a long drive, a high multiplier,
// the perfect-clear burst fully spawned and two captions on screen.
TMainGame& busyTable(bool burst = true) {
  loadContentOnce();
  useFakeClock(true);
  setFrameStep(1);
  TMainGame& game = mainGame();
  game.setLevel(busyLevel());
  game.setState("NORMAL");
  game.alpha = game.dAlpha = 1;
  game.level->driveN = 8;
  game.level->driveMN = 2.5f;
  clearEffects();
  clearCaptions();
  if (burst) ribbons("PERFECT-1");
  // Play the burst frame by frame up to its fullest: the frame after which the live
  // particles would start to thin out.
  std::size_t peak = 0;
  for (int i = 0; i < 400 && !liveEmitters().empty(); ++i) {
    advanceFakeClock(16);
    updateEmitters();
    updateParticles();
    if (liveParticles().size() < peak) break;
    peak = liveParticles().size();
  }
  game.caption("perfect", 512, 384, 60'000);
  game.caption("combo", 512, 300, 60'000);
  // The display's fades and the specks reach their steady state.
  for (int i = 0; i < 120; ++i) {
    game._updateBulbA();
    game._updateGreenBulb();
    game._updateComboAlpha();
  }
  return game;
}

// The clock stands still, so the burst and captions stay as they are from frame to frame
// (every frame is still handed to the renderer: the same frame is not skipped here).
// Measured: the table's update, its draw calls and the hand-over of the frame to the
// renderer at the flip; the renderer's rasterising and present run outside the timing.
// Time inside the renderer's geometry calls is reported on its own, and game_ms is what
// is left.
void tableFrame(benchmark::State& state, bool burst) {
  TMainGame& game = busyTable(burst);
  skipUnchangedFrames(false);
  unsigned calls = 0;
  const std::size_t particles = liveParticles().size();
  double updateMs = 0, rendererMs = 0, totalMs = 0;
  for (auto _ : state) {
    const double start = wallMillis();
    game.updatePlay();
    const double updated = wallMillis();
    cls();
    game.draw();
    calls = drawCallsSinceFlip();
    const double drawnMs = wallMillis() - start;
    flip(0);
    const double handOverMs = handOverMillisOfLastFlip();
    const double frameMs = drawnMs + handOverMs;
    state.SetIterationTime(frameMs / 1000.0);
    totalMs += frameMs;
    updateMs += updated - start;
    rendererMs += handOverMs;
  }
  skipUnchangedFrames(true);
  const double frames = static_cast<double>(state.iterations());
  state.counters["update_ms"] = updateMs / frames;
  // Inside the renderer: the software renderer's making a command of each quad handed over.
  state.counters["renderer_queue_ms"] = rendererMs / frames;
  state.counters["game_ms"] = (totalMs - rendererMs) / frames;
  state.counters["draw_calls"] = calls;
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["captions"] = static_cast<double>(liveCaptions().size());
  clearEffects();
  clearCaptions();
}

void BM_BusyTableFrame(benchmark::State& state) { tableFrame(state, true); }
// Fixed counts: every frame is also rasterised by the software renderer (outside the
// timing), which would otherwise stretch the run to minutes.
BENCHMARK(BM_BusyTableFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// The busy frame as the player gets it: the game's work, the renderer's rasterising and
// the present (the software renderer here), with the frames a second that makes.
void BM_BusyTableFrameShown(benchmark::State& state) {
  TMainGame& game = busyTable(true);
  skipUnchangedFrames(false);
  for (auto _ : state) {
    game.updatePlay();
    cls();
    game.draw();
    flip(0);
  }
  skipUnchangedFrames(true);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["particles"] = static_cast<double>(liveParticles().size());
  clearEffects();
  clearCaptions();
}
BENCHMARK(BM_BusyTableFrameShown)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same table and display without the celebration: an ordinary frame of play.
void BM_TableFrameWithoutBurst(benchmark::State& state) { tableFrame(state, false); }
BENCHMARK(BM_TableFrameWithoutBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(150);

// The hover pass: which of 60 uncovered face-up cards the pointer is over, with the
// playable glow for each.
void BM_HoverPass(benchmark::State& state) {
  TMainGame& game = busyTable(false);
  clearCaptions();
  for (const CardPtr& card : game.level->cards) {
    card->side = 1;
    card->odkryta = 1;
  }
  TMouse mouse;
  injectMouseMove(470, 350);
  mouse.update();
  for (auto _ : state) game._update_cardOver();
  benchmark::DoNotOptimize(game.over);
}
BENCHMARK(BM_HoverPass)->Unit(benchmark::kMicrosecond);

// The hint on the largest quest table (45 cards, its deck and swords) as dealt: reading the
// table, the search within its bound of positions, and the fallback when the bound is met.
// Eight deals in turn (most fall back: the level's start is its hardest position); the
// slowest and the share that fell back are reported too.
void BM_HintOnTheLargestTable(benchmark::State& state) {
  loadContentOnce();
  std::vector<LevelPtr> deals;
  for (int d = 0; d < 8; ++d) {
    seedRnd(1000 + d * 7919);
    TProfile& profile = currentProfile();
    profile.stageID = 12;
    profile.levelID = 8;
    profile.tryb = "FREE-PLAY";
    pomWaterX() = 0;
    if (LevelPtr level = loadLevel("data/levels/stage-12-level-08.lvl", 1, 0, 1)) deals.push_back(level);
  }
  if (deals.empty()) {
    state.SkipWithError("the level did not load");
    return;
  }
  TMainGame& game = mainGame();
  std::size_t next = 0;
  double slowest = 0;
  int fellBack = 0, hints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetFlightLists();
    game.setLevel(deals[next++ % deals.size()]);
    game.setState("NORMAL");
    state.ResumeTiming();
    // Processor time: on the shared machine the wall clock also counts the other programs.
    const std::clock_t started = std::clock();
    const hint::TableHint h = hint::tableHint(game);
    slowest = std::max(slowest, 1000.0 * static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
    fellBack += h.basis == hint::Basis::SENSIBLE;
    ++hints;
    benchmark::DoNotOptimize(h.card);
  }
  game.level.reset();
  state.counters["slowest_cpu_ms"] = slowest;
  state.counters["fell_back"] = hints ? static_cast<double>(fellBack) / hints : 0;
}
BENCHMARK(BM_HintOnTheLargestTable)->Unit(benchmark::kMillisecond)->Iterations(32);

}  // namespace
