// The preference store as shipped (WAL, synchronous=NORMAL) beside SQLite's default rollback
// journal with synchronous=FULL, for one integer write and one integer read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

// A store in a fresh folder under the temp folder, removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(SqlitePrefStore::Journal journal) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexitro-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : ".";
    store_.emplace(folder_ / "prefs.db", SqlitePrefStore::Options{journal, 200});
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

SqlitePrefStore::Journal JournalOf(const benchmark::State& state) {
  return state.range(0) == 0 ? SqlitePrefStore::Journal::Wal : SqlitePrefStore::Journal::RollbackFull;
}

void SetInt(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  BenchStore store(JournalOf(state));
  std::int32_t value = 0;
  for (auto _ : state) (*store).SetInt("user_coin_number", ++value);
  state.SetLabel(state.range(0) == 0 ? "wal+normal (shipped)" : "rollback+full");
}

void GetInt(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  BenchStore store(JournalOf(state));
  for (int i = 0; i < 64; ++i) (*store).SetInt("key" + std::to_string(i), i);
  (*store).SetInt("user_coin_number", 200);
  for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("user_coin_number", 0));
  state.SetLabel(state.range(0) == 0 ? "wal+normal (shipped)" : "rollback+full");
}

BENCHMARK(SetInt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetInt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
