#!/usr/bin/env bash
# The page built by scripts/web.sh --build-only, played in headless chromium and firefox-esr
# (tests/web/). Each run serves build-web/site on a free port of 127.0.0.1 and stops its server; any
# server still up when this script ends, however it ends, is stopped here too. Screenshots are left
# in build-web/e2e/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/site/index.html ] || { echo "web-e2e.sh: no page in build-web/site: run scripts/web.sh --build-only" >&2; exit 1; }
rm -rf build-web/e2e
mkdir -p build-web/e2e
export SERVERS_FILE=build-web/e2e/servers.pid
: > "$SERVERS_FILE"
stop_servers() {
  while read -r pid; do
    # Only a server of this run: an id may have been reused since that server ended.
    if grep -qs serve.py "/proc/$pid/cmdline"; then kill "$pid" 2>/dev/null || true; fi
  done < "$SERVERS_FILE"
}
trap stop_servers EXIT
# playthrough.test.js compares the page with lexitro-sim: LEXITRO_SIM, else build/bin/lexitro-sim.
node --test --test-concurrency=1 tests/web/chromium.test.js tests/web/chromium-share-save.test.js \
  tests/web/firefox.test.js tests/web/daily.test.js tests/web/playthrough.test.js
