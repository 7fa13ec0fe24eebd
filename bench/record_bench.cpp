// Record files with many entries: writing n entries into groups by path, saving and
// reading them back must stay linear in n (a damaged count in a player's file once made a
// save take minutes). Run: build/bench/engine_bench --benchmark_filter=Record
#include <benchmark/benchmark.h>

#include <string>

#include "app/startup.h"
#include "bench/bench_setup.h"
#include "core/globals.h"
#include "data/record_file.h"
#include "engine/files.h"
#include "game/level_manager.h"
#include "progress/profile.h"

namespace {

void fill(TRCMFile& file, int n) {
  file.setFloat("list::i", static_cast<float>(n));
  for (int k = 1; k <= n; ++k) file.setFloat("list::entry" + std::to_string(k), static_cast<float>(k));
}

void BM_RecordWriteAndSave(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = "/tmp/tarnwick-record-bench.dat";
  for (auto _ : state) {
    TRCMFile file;
    fill(file, n);
    benchmark::DoNotOptimize(file.save(path));
  }
  deleteFile(path);
  state.SetComplexityN(n);
}
BENCHMARK(BM_RecordWriteAndSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RecordLoadAndRead(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = "/tmp/tarnwick-record-bench-read.dat";
  {
    TRCMFile file;
    fill(file, n);
    file.save(path);
  }
  for (auto _ : state) {
    const TRCMFile file = openRecordFile(path);
    float sum = 0;
    for (int k = 1; k <= n; ++k) sum += file.getFloat("list::entry" + std::to_string(k));
    benchmark::DoNotOptimize(sum);
  }
  deleteFile(path);
  state.SetComplexityN(n);
}
BENCHMARK(BM_RecordLoadAndRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A player's real save: a quest finished to its last stage (every stage's records), swords,
// magic cards, items, awards, tips and the level in progress, written whole.
void BM_ProfileSave(benchmark::State& state) {
  static const bool loaded = [] {
    openBenchGraphics();
    loadGameContent();
    return true;
  }();
  (void)loaded;
  globals().dataFolder = "/tmp/tarnwick-profile-bench";
  createFolder(globals().dataFolder + "/Profiles");
  TProfile p;
  p.name = "BENCH";
  for (const StagePtr& stage : levelManager().stages) {
    auto data = std::make_shared<TStageData>();
    data->id = stage->id;
    for (int l = 1; l <= stage->levelCount(); ++l) {
      auto level = std::make_shared<TLevelData>();
      level->id = l;
      level->scores = 1000 + l;
      data->levels.push_back(level);
    }
    p.stages.push_back(data);
  }
  p.stageID = static_cast<int>(levelManager().stages.size());
  p.dealMyLevel();
  for (auto _ : state) benchmark::DoNotOptimize(p.save());
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond);

}  // namespace
