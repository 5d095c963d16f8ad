#!/usr/bin/env bash
# Frames of the windowed game on a virtual display (Xvfb), moment by moment: for each one its CPU (per
# cent of one core, the whole process), the frames drawn, the SDL calls a frame and the frame-time
# median, p99 and worst (ms). The game runs with bench/preload/sdl_frame_counter preloaded, which
# counts its calls into SDL's renderer and times each frame from the end of its wait to its present.
# Buttons are found by their paths through lexitro-sim on a copy of the same data, and pressed with
# xdotool; words are typed on the keyboard.
# Usage: bench/window_frames.sh [-b BUILD_DIR] [-s SECONDS] [-o FILE.json]
# SECONDS is how long each still moment is measured (default 5). Needs Xvfb, xdotool and python3.
set -euo pipefail
build=build seconds=5 out=""
while getopts "b:s:o:" opt; do
  case "$opt" in
    b) build="$OPTARG" ;; s) seconds="$OPTARG" ;; o) out="$OPTARG" ;; *) exit 2 ;;
  esac
done
binary="$build/bin/lexitro" sim="$build/bin/lexitro-sim"
counter="$(find "$build/bench" -maxdepth 1 -name 'liblexitro_sdl_frame_counter.so' | head -n1)"
[ -n "$counter" ] || { echo "window_frames: build the lexitro_sdl_frame_counter target first" >&2; exit 2; }
counter="$(realpath "$counter")"
for tool in Xvfb xdotool python3; do command -v "$tool" >/dev/null || { echo "window_frames: $tool is missing" >&2; exit 2; }; done
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
phases="$work/phases.txt"
: >"$phases"

now() { date +%s.%N; }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# A moment: NAME measured over SECONDS from now, after running the command that starts it.
measure() {
  local name="$1" length="$2"
  shift 2
  local t0 c0
  t0="$(now)" c0="$(ticks)"
  "$@"
  sleep "$length"
  echo "$name $t0 $(now) $c0 $(ticks)" >>"$phases"
}
nothing() { :; }

# Reference units (1080 x 1920) to window pixels; the window keeps the canvas's shape.
scale=0.5
sim_centre() {  # the centre of PATH in the scene after COMMANDS, from a copy of the data folder
  local path="$1" commands="$2" copy="$work/probe"
  rm -rf "$copy" && cp -r "$work/data" "$copy"
  printf '%b\nfind %s\nquit\n' "$commands" "$path" | "$sim" --data-dir "$copy" 2>/dev/null |
    python3 -c '
import json, sys
for line in sys.stdin:
    try: answer = json.loads(line)
    except ValueError: continue
    if "rect" in answer:
        x, y, w, h = answer["rect"]
        print(x + w / 2, y + h / 2)
'
}
click() {  # reference x, y
  local x y
  x="$(awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s}')"
  y="$(awk -v v="$2" -v s="$scale" 'BEGIN {printf "%d", v * s}')"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  xdotool mousemove 1270 1010
}
sim_answer() {  # the answer of the level the data folder is on, in lower case
  local copy="$work/probe"
  rm -rf "$copy" && cp -r "$work/data" "$copy"
  printf 'start\nadvance 4\nstate\nquit\n' | "$sim" --data-dir "$copy" 2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    try: answer = json.loads(line)
    except ValueError: continue
    if isinstance(answer.get("answer"), str): print(answer["answer"].lower())
'
}
# Six guesses in the dictionary; the answer, should it be among them, is left out.
losing="pious lymph dwarf cheek fight bunch gravy"
type_word() { xdotool type --window "$window" --delay 60 "$1"; xdotool key --window "$window" Return; }

launch() {  # a fresh data folder at LEVEL (first open when FIRST is 1)
  local level="$1" first="$2"
  rm -rf "$work/data"
  printf 'pref set user_current_level int %s\npref set user_is_first_open int %s\n' "$level" "$first" |
    "$sim" --data-dir "$work/data" >/dev/null
  LEXITRO_FRAME_LOG="$work/frames_$level.txt" LD_PRELOAD="$counter" "$binary" --data-dir "$work/data" \
    >/dev/null 2>&1 &
  game=$!
  sleep 3
  window="$(xdotool search --sync --name Lexitro | head -n1)"
  xdotool windowfocus --sync "$window"
  xdotool mousemove 1270 1010
  sleep 1
}
stop_game() { kill "$game"; wait "$game" 2>/dev/null || true; game=""; }

# --- a returning player on level 5: the home screen, the shop, an ad, the settings, play.
launch 5 0
home="start\nadvance 4"
read -r shop_x shop_y <<<"$(sim_centre MainScreen/ShopButton "$home")"
read -r back_x back_y <<<"$(sim_centre Shop/BackButton "$home\nclick MainScreen/ShopButton\nadvance 1")"
read -r claim_x claim_y <<<"$(sim_centre FreeCoins/ClaimButton "$home\nclick MainScreen/ShopButton\nadvance 1\nclick Shop/BackButton\nadvance 2")"
read -r close_x close_y <<<"$(sim_centre AdOverlay/Close "$home\nclick MainScreen/ShopButton\nadvance 1\nclick Shop/BackButton\nadvance 2\nclick FreeCoins/ClaimButton\nadvance 1")"
read -r nocoins_x nocoins_y <<<"$(sim_centre FreeCoins/NoThanksButton "$home\nclick MainScreen/ShopButton\nadvance 1\nclick Shop/BackButton\nadvance 2")"
read -r settings_x settings_y <<<"$(sim_centre MainScreen/SettingsButton "$home")"
read -r sclose_x sclose_y <<<"$(sim_centre Settings/CloseButton "$home\nclick MainScreen/SettingsButton\nadvance 1")"
read -r play_x play_y <<<"$(sim_centre MainScreen/PlayButton "$home")"
answer="$(sim_answer)"
wrong=pious
[ "$answer" = "$wrong" ] && wrong=lymph

measure home "$seconds" nothing
measure shop_slide 0.6 click "$shop_x" "$shop_y"
measure shop "$seconds" nothing
click "$back_x" "$back_y"
sleep 2
measure ad "$seconds" click "$claim_x" "$claim_y"
click "$close_x" "$close_y"
sleep 2
# A rewarded ad closed early leaves the free coins offer open over the home screen.
click "$nocoins_x" "$nocoins_y"
sleep 1
click "$settings_x" "$settings_y"
sleep 1
measure settings "$seconds" nothing
click "$sclose_x" "$sclose_y"
sleep 1
click "$play_x" "$play_y"
sleep 1.5
measure row_reveal 2.5 type_word "$wrong"
measure win 4 type_word "$answer"
stop_game

# --- a returning player on level 7 who loses: the answer panel.
launch 7 0
read -r play_x play_y <<<"$(sim_centre MainScreen/PlayButton "$home")"
answer="$(sim_answer)"
guesses=()
for word in $losing; do [ "$word" != "$answer" ] && [ "${#guesses[@]}" -lt 6 ] && guesses+=("$word"); done
lose=""
for word in "${guesses[@]}"; do lose="$lose\ntype $word\nenter\nadvance 2.5"; done
read -r nothanks_x nothanks_y <<<"$(sim_centre RoundOver/NoThanksButton "$home\nclick MainScreen/PlayButton\nadvance 1$lose\nadvance 6")"
click "$play_x" "$play_y"
sleep 1.5
for word in "${guesses[@]}"; do
  type_word "$word"
  sleep 2.2
done
sleep 5.5
measure answer_panel 0.6 click "$nothanks_x" "$nothanks_y"
measure answer_panel_open "$seconds" nothing
stop_game

# --- a new player on level 1: the typing tutorial's hand.
launch 1 1
measure tutorial_hand "$seconds" nothing
stop_game

python3 - "$phases" "$work" "$out" <<'PY'
import glob, json, statistics, sys
phases_file, work, out = sys.argv[1:4]
frames = []
for path in glob.glob(work + "/frames_*.txt"):
    for line in open(path):
        t, ms, calls, targets = line.split()
        frames.append((float(t), float(ms), int(calls), int(targets)))
hz = 100.0
rows = []
for line in open(phases_file):
    name, t0, t1, c0, c1 = line.split()
    t0, t1 = float(t0), float(t1)
    inside = sorted((f for f in frames if t0 <= f[0] < t1), key=lambda f: f[0])
    ms = sorted(f[1] for f in inside)
    def pct(p):
        return ms[min(len(ms) - 1, int(p * len(ms)))] if ms else 0.0
    rows.append({
        "moment": name, "seconds": round(t1 - t0, 2),
        "cpu_percent": round(100 * (int(c1) - int(c0)) / hz / (t1 - t0), 1),
        "frames": len(inside),
        "calls_per_frame": round(sum(f[2] for f in inside) / len(inside), 1) if inside else 0,
        "median_ms": round(statistics.median(ms), 2) if ms else 0,
        "p99_ms": round(pct(0.99), 2), "worst_ms": round(ms[-1], 2) if ms else 0,
        "over_16_7": sum(1 for m in ms if m > 16.7),
        # The slowest frames: seconds into the moment, work ms, SDL calls, render-target switches.
        "worst_frames": [[round(f[0] - t0, 3), f[1], f[2], f[3]] for f in sorted(inside, key=lambda f: -f[1])[:5]],
    })
print("| moment | s | CPU % | frames | SDL calls/frame | median ms | p99 ms | worst ms | > 16.7 ms |")
print("| --- | --- | --- | --- | --- | --- | --- | --- | --- |")
for r in rows:
    print("| {moment} | {seconds} | {cpu_percent} | {frames} | {calls_per_frame} | {median_ms} | {p99_ms} | {worst_ms} | {over_16_7} |".format(**r))
if out:
    json.dump(rows, open(out, "w"), indent=1)
PY
