#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the browser libraries once into a cache
# outside the clone (rebuilt when their recipe, tools/web/deps.sh, or emcc changes), builds the page
# into build-web/ and serves it at http://127.0.0.1:8080/ until stopped.
#   scripts/web.sh [--port N] [--server URL] [--build-only]
#   JOBS=N sets the build's parallel jobs (default: the number of cores);
#   LEXITRO_WEB_CACHE the cache folder (default: ~/.cache/lexitro-web).
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
server=""
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --server) server=${2:?--server needs an address}; shift 2 ;;
    --build-only) build_only=1; shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option: $1" >&2; exit 2 ;;
  esac
done
jobs=${JOBS:-$(nproc)}

bash scripts/setup.sh
web_packages=(emscripten dpkg-dev nodejs chromium firefox-esr zopfli brotli)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node from another source than Debian's does as well.
if command -v node >/dev/null 2>&1; then
  missing=("${missing[@]/nodejs}")
fi
if [ -n "${missing[*]// /}" ]; then
  echo "web.sh: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}
  else
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}
  fi
fi
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1

cache_root=${LEXITRO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lexitro-web}
key=$({ cat tools/web/deps.sh; emcc --version | sed -n 1p; } | sha256sum | cut -c1-16)
prefix=$cache_root/$key
if [ ! -f "$prefix/done" ]; then
  echo "web.sh: building the browser libraries into $prefix (once for this recipe)"
  rm -rf "$prefix" "$prefix.work"
  mkdir -p "$prefix"
  if ! bash tools/web/deps.sh "$prefix" "$prefix.work" "$jobs"; then
    echo "web.sh: the libraries did not build; the logs are in $prefix.work" >&2
    exit 1
  fi
  rm -rf "$prefix.work"
  touch "$prefix/done"
else
  echo "web.sh: the browser libraries of this recipe are in $prefix"
fi

# The end-to-end tools: playwright-core drives Debian's chromium, puppeteer-core its firefox-esr
# (neither downloads a browser of its own).
tools_dir=$cache_root/npm
if [ ! -d "$tools_dir/node_modules/playwright-core" ] || [ ! -d "$tools_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$tools_dir"
  (cd "$tools_dir" && npm install --silent --no-audit --no-fund playwright-core@1 puppeteer-core@26 >/dev/null) ||
    echo "web.sh: the browser drivers could not be installed (the page builds all the same)" >&2
fi

mkdir -p build-web
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" \
  -DLEXITRO_WEB_PREFIX="$prefix" -DLEXITRO_WEB_SERVER="$server" -DLEXITRO_SHIP=ON -DLEXITRO_BENCH=OFF -DLEXITRO_UNITY=ON \
  > build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; exit 1; }
cmake --build build-web -j"$jobs"
echo "web.sh: the page is in build-web/site"
[ "$build_only" -eq 1 ] && exit 0
exec python3 tools/web/serve.py build-web/site --port "$port"
