#!/usr/bin/env bash
# Installs what is missing, builds the game as players get it (no test hooks, no tests) in a folder
# of its own, and starts it in a window. test.sh builds in build/, so neither undoes the other.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DLEXITRO_SHIP=ON -DLEXITRO_TESTS=OFF -DLEXITRO_BENCH=OFF -DLEXITRO_UNITY=ON
cmake --build build-play -j"$(bash scripts/jobs.sh)" --target lexitro
exec ./build-play/bin/lexitro "$@"
