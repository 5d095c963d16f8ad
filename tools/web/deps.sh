#!/usr/bin/env bash
# Builds the browser build's libraries with emcc into PREFIX: SDL2, FreeType, SDL2_ttf, SDL2_image
# (its own PNG reader and miniz writer), SDL2_mixer (WAV only), SQLite's amalgamation and GoogleTest,
# from Debian's source packages. scripts/web.sh keys its cache on this file, so any change here
# rebuilds them.
#   tools/web/deps.sh PREFIX WORKDIR JOBS
set -euo pipefail
prefix=$1 work=$2 jobs=$3
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1

# A source list of our own: the machine's apt sources stay as they are.
apt_dir=$work/apt
mkdir -p "$prefix/lib" "$prefix/include" "$apt_dir"/{lists/partial,cache/archives/partial,parts} "$work/src"
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
cat > "$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
CONF
export APT_CONFIG=$apt_dir/apt.conf
apt-get update -qq
(cd "$work/src" && apt-get source -qq --download-only \
  libsdl2=2.26.5+dfsg-1 libsdl2-ttf=2.20.1+dfsg-2 libsdl2-image=2.6.3+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 \
  freetype sqlite3 2>&1 | grep -v "couldn't be accessed by user '_apt'" || true)
unset APT_CONFIG

unpack() {  # unpack PATTERN: the upstream tarball, as the folder it names
  local tarball
  tarball=$(ls "$work"/src/$1 | head -n 1)
  tar xf "$tarball" -C "$work/src"
}
unpack 'libsdl2_*.orig.tar.*'
unpack 'freetype_*+dfsg.orig.tar.*'
unpack 'libsdl2-ttf_*.orig.tar.*'
unpack 'libsdl2-image_*.orig.tar.*'
unpack 'libsdl2-mixer_*.orig.tar.*'
unpack 'sqlite3_*.orig.tar.*'

cm() {  # cm SOURCE BUILD ARGS...: configure, build and install one CMake project
  local src=$1 build=$2
  shift 2
  cmake -S "$src" -B "$build" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE=$toolchain -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$build.log" 2>&1
  cmake --build "$build" -j "$jobs" >> "$build.log" 2>&1
  cmake --install "$build" >> "$build.log" 2>&1
}

# Each configure check links a probe program: the independent projects configure side by side.
sqlite() {
  # SQLite: the amalgamation made with the host's tools, compiled without threads.
  sqlite_src=$(ls -d "$work"/src/sqlite3-3.*/)
  mkdir -p "$work/b-sqlite"
  (cd "$work/b-sqlite" && "$sqlite_src/configure" --disable-tcl > configure.log 2>&1 && make sqlite3.c > make.log 2>&1)
  emcc -Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$work/b-sqlite/sqlite3.c" -o "$work/b-sqlite/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/b-sqlite/sqlite3.o"
  cp "$work/b-sqlite/sqlite3.h" "$prefix/include/"
}
sqlite &
sqlite_job=$!
cm /usr/src/googletest "$work/b-gtest" -DCMAKE_CXX_FLAGS="-fexceptions" -Dgtest_disable_pthreads=ON &
gtest_job=$!
cm "$work"/src/freetype-2.*/ "$work/b-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype_job=$!
cm "$work"/src/SDL2-2.*/ "$work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_THREADS=OFF
wait $freetype_job
cm "$work"/src/SDL2_ttf-2.*/ "$work/b-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
ttf_job=$!
cm "$work"/src/SDL2_image-2.*/ "$work/b-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &
image_job=$!
cm "$work"/src/SDL2_mixer-2.*/ "$work/b-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
wait $ttf_job
wait $image_job
wait $gtest_job
wait $sqlite_job
cp -r /usr/include/nlohmann "$prefix/include/"
