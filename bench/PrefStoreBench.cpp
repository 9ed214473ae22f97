// Profile store: a cached read, and a write committed to the database file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"

namespace {
namespace fs = std::filesystem;

fs::path BenchProfile() {
  // The process id keeps two runs at once apart, and clearing the folder drops what an earlier run
  // with the same id left.
  fs::path dir = fs::temp_directory_path() / ("longshot-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  return dir / "profile.db";
}

void FillLikeAProfile() {
  // Writes 41 keys: two for each of 20 guns, and the cash.
  for (int n = 0; n < 20; ++n) {
    ls::PrefStore::SetInt("Gun" + std::to_string(n), 1);
    ls::PrefStore::SetInt("Gun" + std::to_string(n) + "DamageLevel", n % 5);
  }
  ls::PrefStore::SetInt("Cash", 1999);
}

void CachedRead(benchmark::State& state) {
  ls::PrefStore::OpenInMemory();
  FillLikeAProfile();
  for (auto _ : state) benchmark::DoNotOptimize(ls::PrefStore::GetInt("Cash"));
  ls::PrefStore::Close();
}
BENCHMARK(CachedRead);

void CommittedWrite(benchmark::State& state) {
  fs::path path = BenchProfile();
  ls::PrefStore::Open(ls::SqlitePrefStorage::Open(path).storage);
  FillLikeAProfile();
  std::vector<double> micros;
  int cash = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // The value changes on each pass, so no write repeats what is already stored.
    ls::PrefStore::SetInt("Cash", ++cash);
    auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // Reads the sorted times by index: of 1000 samples, 500 is the median and 990 the 99th
  // percentile.
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  // The store closes before its folder is deleted.
  ls::PrefStore::Close();
  fs::remove_all(path.parent_path());
}
BENCHMARK(CommittedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to the main function that runs the registered benchmarks.
BENCHMARK_MAIN();
