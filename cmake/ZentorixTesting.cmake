# Helpers for tests, benchmarks and fuzz targets. Every test runs with a
# private home under the build tree, so no test touches the user's files:
# HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME point there, and
# Qt runs headless.
set(ZX_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(ZX_TEST_BIN ${CMAKE_BINARY_DIR}/tests-bin)
set(ZX_TEST_ENV
  "HOME=${ZX_TEST_HOME}"
  "XDG_CONFIG_HOME=${ZX_TEST_HOME}/config"
  "XDG_DATA_HOME=${ZX_TEST_HOME}/data"
  "XDG_CACHE_HOME=${ZX_TEST_HOME}/cache"
  "XDG_RUNTIME_DIR=${ZX_TEST_HOME}/runtime"
  "QT_QPA_PLATFORM=offscreen"
  "ZX_STAGE_DIR=${ZX_STAGE_DIR}"
  "ZX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")

# zx_add_gtest(NAME SOURCES... [LIBS libs...] [LABELS labels...])
# A GoogleTest program whose cases ctest lists one by one.
function(zx_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ZX_TEST_BIN}
    BUILD_WITH_INSTALL_RPATH OFF
    BUILD_RPATH "${ZX_STAGE_LIB}")
  file(MAKE_DIRECTORY ${ZX_TEST_HOME}/runtime)
  # gtest_discover_tests flattens a list-valued ENVIRONMENT property, so each
  # test (and the discovery run) goes through "cmake -E env" instead.
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${ZX_TEST_ENV}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# zx_add_benchmark(NAME SOURCES... [LIBS libs...]): a Google Benchmark program,
# built but never run by ctest (figures are taken by hand, see README).
function(zx_add_benchmark name)
  if(NOT ZX_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    BUILD_WITH_INSTALL_RPATH OFF
    BUILD_RPATH "${ZX_STAGE_LIB}")
endfunction()

# zx_add_fuzzer(NAME SOURCES... LIBS libs... CORPUS dir [DICT file])
# A fuzz target lives beside the code it fuzzes (not under tests/), so the fuzz
# preset, which builds no tests, builds it. With ZX_LIBFUZZER (clang) a real
# libFuzzer binary with ASan and UBSan; otherwise the same entry point driven
# by a small replay main that runs every file of the seed corpus once,
# registered as the test fuzz_replay.NAME. The target "fuzzers" builds them all.
if(NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()
function(zx_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS;DICT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests) # fuzz_files.h
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
    BUILD_WITH_INSTALL_RPATH OFF
    BUILD_RPATH "${ZX_STAGE_LIB}")
  add_dependencies(fuzzers ${name})
  if(ZX_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    # Where its seeds and dictionary are, for scripts/fuzz.sh.
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.seeds "CORPUS=\"${ARG_CORPUS}\"\nDICT=\"${ARG_DICT}\"\n")
  else()
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
    if(ZX_BUILD_TESTS)
      add_test(NAME fuzz_replay.${name} COMMAND ${name} ${ARG_CORPUS})
      set_tests_properties(fuzz_replay.${name} PROPERTIES ENVIRONMENT "${ZX_TEST_ENV}" LABELS fuzz)
    endif()
  endif()
endfunction()
