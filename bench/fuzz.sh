#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for SECONDS (default 600),
# growing a corpus per target in build-fuzz/corpus-long; prints the executions of each.
# usage: bench/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target there is: one per source file of tests/fuzz.
  for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLEXITRO_FUZZ=ON -DLEXITRO_TESTS=OFF -DLEXITRO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${JOBS:-4}" --target "${targets[@]}"
status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus-long/$t"
  mkdir -p "$corpus"
  log="build-fuzz/$t.log"
  if "build-fuzz/tests/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    echo "$t: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') executions in ${seconds} s"
  else
    echo "$t: FAILED, see $log" >&2
    status=1
  fi
done
exit $status
