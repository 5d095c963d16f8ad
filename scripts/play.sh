#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEXITRO_TESTS=OFF -DLEXITRO_BENCH=OFF
cmake --build build -j"$(nproc)" --target lexitro
exec ./build/bin/lexitro "$@"
