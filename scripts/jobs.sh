#!/usr/bin/env bash
# Prints how many build jobs this machine can take now: one per core, but no more than the available
# memory allows at about 1.5 GB per compiler job (the biggest files need that, and other builds may
# share the machine); at least one.
set -euo pipefail
cores="$(nproc)"
mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)"
jobs=$((mem_kb / 1572864))
if [ "$jobs" -gt "$cores" ]; then jobs="$cores"; fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
echo "jobs: $jobs ($cores cores, $((mem_kb / 1024)) MB available)" >&2
echo "$jobs"
