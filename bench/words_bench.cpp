// The guess dictionary: loading "word5Dict" at scene start, and the check made for every full row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "words/WordGameDict.h"

namespace {

void BM_LoadWord5Dict(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  std::size_t words = 0;
  for (auto _ : state) {
    lexitro::WordGameDict dict("word5Dict");
    words = dict.GetWord().size();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_LoadWord5Dict)->Unit(benchmark::kMillisecond);

void BM_CheckWord(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  const lexitro::WordGameDict dict("word5Dict");
  // Rows as typed: upper case from the keyboard, a miss, and text with space around it.
  const std::vector<std::string> rows = {"HEART", "CRANE", "QXZVW", " Words ", "ZESTY", "AAAAA", "plant", "LIGHT"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dict.CheckWord(rows[i++ % rows.size()], 5));
  }
}
BENCHMARK(BM_CheckWord);

}  // namespace

BENCHMARK_MAIN();
