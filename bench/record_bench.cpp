// Record files with many entries: writing n entries into groups by path, saving and
// reading them back must stay linear in n (a damaged count in a player's file once made a
// save take minutes). Run: build/bench/engine_bench --benchmark_filter=Record
#include <benchmark/benchmark.h>

#include <string>

#include "data/record_file.h"
#include "engine/files.h"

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

}  // namespace
