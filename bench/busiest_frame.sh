#!/usr/bin/env bash
# Instructions of update in the busiest frame of play (a row's reveal + two coin flights + confetti),
# counted by callgrind: one dump per frame, the largest reported. Usage: bench/busiest_frame.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
bench="$build/bench/busiest_frame_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target busiest_frame_bench)" >&2; exit 2; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=yes --callgrind-out-file="$out/cg.out" "$bench" >/dev/null 2>"$out/log" ||
  { cat "$out/log" >&2; exit 1; }
# Each dump's "desc: Trigger: Client Request: frame N" names the frame, its "summary:" line the count.
best=0
best_frame=""
for f in "$out"/cg.out.*; do
  frame="$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")"
  [ -n "$frame" ] || continue
  count="$(sed -n 's/^summary: //p' "$f")"
  if [ "${count:-0}" -gt "$best" ]; then best="$count"; best_frame="$frame"; fi
done
echo "busiest frame: $best_frame, $best instructions of update"
