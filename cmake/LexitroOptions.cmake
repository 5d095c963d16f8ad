# Compile flags shared by every target of the project.
add_library(lexitro_options INTERFACE)
target_compile_options(lexitro_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
target_include_directories(lexitro_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(lexitro_options INTERFACE
  LEXITRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LEXITRO_BUILD_ASSET_DIR="${LEXITRO_ASSET_DIR}")
if(LEXITRO_SHIP)
  target_compile_definitions(lexitro_options INTERFACE LEXITRO_SHIP)
endif()
if(LEXITRO_WERROR)
  target_compile_options(lexitro_options INTERFACE -Werror)
endif()
if(LEXITRO_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets add the fuzzer's main. Clang 14 cannot
  # emit the function-type check for coroutines under coverage ("difference across sections").
  target_compile_options(lexitro_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(lexitro_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(LEXITRO_SANITIZE)
  target_compile_options(lexitro_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(lexitro_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# lexitro_test_program(NAME SOURCES... LIBS ...): one GoogleTest program per source folder.
function(lexitro_test_program name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} lexitro_options GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "LEXITRO_ASSETS=${LEXITRO_ASSET_DIR}")
endfunction()

# lexitro_library(NAME LIBS ...): a static library of every .cpp in the current folder.
function(lexitro_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} lexitro_options)
  else()
    # A folder still without code: its dependents link the folders it stands on.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS} lexitro_options)
  endif()
endfunction()

# lexitro_folder_tests(NAME LIBS ...): the test program of one folder, from every .cpp in it.
function(lexitro_folder_tests name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    lexitro_test_program(${name} SOURCES ${sources} LIBS ${ARG_LIBS} TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# lexitro_network_tests(TARGET): the test program talks to the real lexitro-devserver (started as a
# child process) and to peers of its own made with cpp-httplib.
function(lexitro_network_tests target)
  if(TARGET ${target})
    target_link_libraries(${target} PRIVATE PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
    target_compile_definitions(${target} PRIVATE LEXITRO_DEVSERVER="$<TARGET_FILE:lexitro-devserver>")
    add_dependencies(${target} lexitro-devserver)
  endif()
endfunction()
