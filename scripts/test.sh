#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test,
# first in a Release build, then again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# fuzzes the parsers for a short while; last, the browser build: its unit tests under node and the
# page played in headless chromium and firefox-esr.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(bash scripts/jobs.sh)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEXITRO_WERROR=ON -DLEXITRO_UNITY=ON
cmake --build build -j"$jobs"
ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLEXITRO_WERROR=ON -DLEXITRO_SANITIZE=ON -DLEXITRO_BENCH=OFF -DLEXITRO_UNITY=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$jobs"

# The parsers under libFuzzer, about 30 s each.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLEXITRO_FUZZ=ON -DLEXITRO_TESTS=OFF -DLEXITRO_BENCH=OFF -DLEXITRO_WERROR=ON -DLEXITRO_UNITY=ON
cmake --build build-fuzz -j"$jobs" --target fuzzers
ctest --test-dir build-fuzz --no-tests=error -L fuzz --output-on-failure -j"$jobs"

# The browser build: the libraries come from the cache outside the clone once built (scripts/web.sh).
JOBS="$jobs" bash scripts/web.sh --build-only
ctest --test-dir build-web --no-tests=error --output-on-failure -j"$jobs"
bash scripts/web-e2e.sh
