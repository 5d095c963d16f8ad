#!/usr/bin/env bash
# The exhaustive kill sweep: every scenario of a paying action (tests/app/ActionKill_test.cpp and
# RoundEndKill_test.cpp) is run once killed at each of its store writes in turn (the store's
# LEXITRO_KILL_AFTER_WRITES hook), and a relaunch after each kill is compared with the state of before
# and after the action. Prints one line a scenario: kills, clean-before, clean-after, lost (a part of the
# state that is neither), half-paid (parts of before beside parts of after) and doubled (paid or
# counted past the after state). The ctest cases only sample a few kill points.
# Usage: bench/kill_sweep.sh [-b BUILD] [-s SIM] [-j JOBS] [-f FILTER]
# BUILD is the build folder (build), SIM another lexitro-sim to sweep (an older build's, to compare),
# JOBS the scenarios run at once (2), FILTER a GoogleTest filter of the scenarios (every one).
# Needs a default build (a LEXITRO_SHIP=ON build has no hook). Exits 1 when any kill left a state between.
set -euo pipefail
build=build sim="" jobs=2 filter="Payers/ActionKillTest.*:RoundEnds/RoundEndKillTest.*"
while getopts "b:s:j:f:" opt; do
  case "$opt" in
    b) build="$OPTARG" ;; s) sim="$OPTARG" ;; j) jobs="$OPTARG" ;; f) filter="$OPTARG" ;; *) exit 2 ;;
  esac
done
tests="$build/tests/app/app_tests"
[ -x "$tests" ] || { echo "kill_sweep: $tests is missing: build with LEXITRO_TESTS=ON" >&2; exit 2; }
[ -z "$sim" ] || [ -x "$sim" ] || { echo "kill_sweep: $sim is not a program" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$tests" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$work/names"
[ -s "$work/names" ] || { echo "kill_sweep: no scenario matches $filter" >&2; exit 2; }
export LEXITRO_KILL_SWEEP=all LEXITRO_SIM_BINARY="$sim" tests work
# One process a scenario; its lines of the table are marked "kill-sweep|".
xargs -P "$jobs" -I{} sh -c '"$tests" --gtest_filter="{}" >"$work/$(echo "{}" | tr / _).log" 2>&1 || true' <"$work/names"
cat "$work"/*.log | grep -h '^kill-sweep|' | cut -d'|' -f2- | sort >"$work/table" || true
printf '%-36s %6s %13s %12s %5s %10s %8s\n' scenario kills clean-before clean-after lost half-paid doubled
awk -F'|' '{ printf "%-36s %6d %13d %12d %5d %10d %8d\n", $1, $2, $3, $4, $5, $6, $7; bad += $5 + $6 + $7 }
           END { exit bad > 0 }' "$work/table" && status=0 || status=1
[ "$(wc -l <"$work/table")" -eq "$(wc -l <"$work/names")" ] ||
  { echo "kill_sweep: some scenarios printed no line (see their failures with the same filter)" >&2; status=1; }
exit "$status"
