// The preference store as shipped (WAL, synchronous=NORMAL) beside SQLite's default rollback
// journal with synchronous=FULL, for one integer write and one integer read. SetIntLatency times
// every single write, so that the median and the slowest one (a checkpoint) can be told apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

// A store in a fresh folder under the temp folder, removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(SqlitePrefStore::Options options) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexitro-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : ".";
    store_.emplace(folder_ / "prefs.db", options);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  SqlitePrefStore& operator*() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::optional<SqlitePrefStore> store_;
};

// 0: as shipped; 1: SQLite's default journal; 2: WAL with SQLite's checkpoints on the writing thread.
SqlitePrefStore::Options JournalOf(const benchmark::State& state) {
  switch (state.range(0)) {
    case 1: return {SqlitePrefStore::Journal::RollbackFull, 200};
    case 2: return {SqlitePrefStore::Journal::Wal, 200, 1000, false};
    default: return {};
  }
}

const char* LabelOf(const benchmark::State& state) {
  switch (state.range(0)) {
    case 1: return "rollback+full (sqlite default)";
    case 2: return "wal+normal, checkpoints on this thread";
    default: return "wal+normal, checkpoints on a worker (shipped)";
  }
}

void SetInt(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  BenchStore store(JournalOf(state));
  std::int32_t value = 0;
  for (auto _ : state) (*store).SetInt("user_coin_number", ++value);
  state.SetLabel(LabelOf(state));
}

// Every write stores a new value; each one is timed on its own.
void SetIntLatency(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Log::SetEnabled(false);
  BenchStore store(JournalOf(state));
  std::vector<double> took;
  took.reserve(static_cast<std::size_t>(state.max_iterations));
  std::int32_t value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    (*store).SetInt("user_coin_number", ++value);
    took.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(took.begin(), took.end());
  const auto at = [&](double q) { return took[static_cast<std::size_t>(q * static_cast<double>(took.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = took.back();
  state.SetLabel(LabelOf(state));
}

void GetInt(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  BenchStore store(JournalOf(state));
  for (int i = 0; i < 64; ++i) (*store).SetInt("key" + std::to_string(i), i);
  (*store).SetInt("user_coin_number", 200);
  for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("user_coin_number", 0));
  state.SetLabel(LabelOf(state));
}

BENCHMARK(SetInt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Enough writes on WAL for several checkpoints (one per 1000 pages of WAL).
BENCHMARK(SetIntLatency)->Arg(0)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetIntLatency)->Arg(2)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetIntLatency)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetInt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
