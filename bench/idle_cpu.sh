#!/usr/bin/env bash
# CPU of the idle windowed game, in per cent of one core, on a virtual display (Xvfb): the game is
# started on a fresh data folder at LEVEL, brought into focus, optionally tapped (PLAY: a tap on the
# home screen's play button), left alone for WARMUP seconds and then measured over SECONDS.
# Usage: bench/idle_cpu.sh [-b BINARY] [-d DRIVER] [-l LEVEL] [-p] [-s SECONDS] [-w WARMUP]
# BINARY is the game (build/bin/lexitro), DRIVER the lexitro-sim that prepares its data folder.
# Needs Xvfb and xdotool (Debian packages xvfb and xdotool).
set -euo pipefail
binary=build/bin/lexitro sim=build/bin/lexitro-sim level=5 play=0 seconds=20 warmup=4
while getopts "b:d:l:ps:w:" opt; do
  case "$opt" in
    b) binary="$OPTARG" ;; d) sim="$OPTARG" ;; l) level="$OPTARG" ;; p) play=1 ;; s) seconds="$OPTARG" ;;
    w) warmup="$OPTARG" ;; *) exit 2 ;;
  esac
done
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing" >&2; exit 2; }; done
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
# A returning player on LEVEL.
printf 'pref set user_current_level int %s\npref set user_is_first_open int 0\n' "$level" |
  "$sim" --data-dir "$work/data" >/dev/null
"$binary" --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
sleep 3
window="$(xdotool search --sync --name Lexitro | head -n1)"
xdotool windowfocus --sync "$window"
if [ "$play" = 1 ]; then xdotool mousemove --window "$window" 270 480 click 1; sleep 0.5; xdotool mousemove 1200 1000; fi
sleep "$warmup"
# The whole process, and its main thread alone: without a GPU, the GL driver's own threads (llvmpipe)
# rasterise every drawn frame and are counted in the first figure.
ticks() { awk '{print $14 + $15}' "$1"; }
t0="$(ticks "/proc/$game/stat")" m0="$(ticks "/proc/$game/task/$game/stat")"
sleep "$seconds"
t1="$(ticks "/proc/$game/stat")" m1="$(ticks "/proc/$game/task/$game/stat")"
hz="$(getconf CLK_TCK)"
awk -v a="$t0" -v b="$t1" -v ma="$m0" -v mb="$m1" -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "idle CPU: %.2f %% of one core over %d s (main thread %.2f %%)\n", 100 * (b - a) / hz / s, s, 100 * (mb - ma) / hz / s }'
