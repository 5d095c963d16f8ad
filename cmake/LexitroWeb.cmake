# The browser build (emcc with emscripten's toolchain file): the libraries scripts/web.sh built into
# LEXITRO_WEB_PREFIX stand in for the Debian packages of the desktop build.
set(LEXITRO_WEB_PREFIX "" CACHE PATH "Where tools/web/deps.sh installed the browser libraries")
if(NOT LEXITRO_WEB_PREFIX)
  message(FATAL_ERROR "LEXITRO_WEB_PREFIX is not set: build the page with scripts/web.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${LEXITRO_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${LEXITRO_WEB_PREFIX})
set(GTest_DIR ${LEXITRO_WEB_PREFIX}/lib/cmake/GTest)

# The emulator that runs test programs (gtest discovery and ctest): node without its own fetch.
find_program(LEXITRO_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXITRO_NODE} --no-experimental-fetch)

add_library(Threads::Threads INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${LEXITRO_WEB_PREFIX}/include)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${LEXITRO_WEB_PREFIX}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${LEXITRO_WEB_PREFIX}/include)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${LEXITRO_WEB_PREFIX}/include/SDL2
  INTERFACE_LINK_LIBRARIES "${LEXITRO_WEB_PREFIX}/lib/libSDL2_ttf.a;${LEXITRO_WEB_PREFIX}/lib/libfreetype.a;${LEXITRO_WEB_PREFIX}/lib/libSDL2_image.a;${LEXITRO_WEB_PREFIX}/lib/libSDL2_mixer.a;${LEXITRO_WEB_PREFIX}/lib/libSDL2.a")

# libc++ 13 keeps the coroutines under <experimental/coroutine> (engine/Routine.h picks it); the
# routines' symmetric transfer needs tail calls, which every current browser has.
# The compiler finds the traits under std::experimental (tools/web/compat/coroutine) and says so at
# every routine; that is this toolchain's only way.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)
# What libc++ 13 lacks of C++20 (coroutines under their final names, floating-point charconv).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/compat)
