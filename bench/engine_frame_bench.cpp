// One frame of the engine's motion work: time advance, routine pass, tween tick, end-of-frame pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"

namespace {

engine::Routine WaitForever() {
  // Each wait outlasts 216000 frames of 1/60 s, and the loop starts another, so a routine never
  // finishes and the load on the runner stays constant.
  for (;;) co_await engine::Wait(3600.0f);
}

void BM_EngineFrame(benchmark::State& state) {
  const int tweenCount = static_cast<int>(state.range(0));
  const int routineCount = static_cast<int>(state.range(1));
  engine::Time time;
  engine::RoutineRunner routines(&time);
  engine::TweenManager tweens;
  // Tweens::To is given no manager, so this one must be current before the first tween is made.
  engine::TweenManager::SetCurrent(&tweens);

  std::vector<float> values(static_cast<std::size_t>(tweenCount), 0.0f);
  // The lambdas keep references to the elements, so the vector must not grow or shrink while
  // tweens run.
  for (float& value : values) {
    engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
        ->SetEase(engine::Ease::InOutQuad)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (int i = 0; i < routineCount; ++i) routines.Start(&values, WaitForever());

  for (auto _ : state) {
    time.Advance(1.0 / 60);
    routines.Tick(time);
    tweens.Tick(time);
    routines.TickEndOfFrame();
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
  state.counters["routines"] = static_cast<double>(routines.ActiveCount());
  // Withdrawn before the local manager is destroyed, so the static pointer is not left dangling.
  engine::TweenManager::SetCurrent(nullptr);
}

BENCHMARK(BM_EngineFrame)->Args({500, 100});

}  // namespace

BENCHMARK_MAIN();
