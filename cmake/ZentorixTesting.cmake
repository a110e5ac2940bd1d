# Helpers for tests, benchmarks and fuzz targets. Every test runs with a
# private home under the build tree, so no test touches the user's files:
# HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME point there, and
# Qt runs headless. The locale is fixed, so the desktop's language never picks
# the interface's language of a test.
set(ZX_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(ZX_TEST_BIN ${CMAKE_BINARY_DIR}/tests-bin)
set(ZX_TEST_ENV
  "HOME=${ZX_TEST_HOME}"
  "XDG_CONFIG_HOME=${ZX_TEST_HOME}/config"
  "XDG_DATA_HOME=${ZX_TEST_HOME}/data"
  "XDG_CACHE_HOME=${ZX_TEST_HOME}/cache"
  "XDG_RUNTIME_DIR=${ZX_TEST_HOME}/runtime"
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C.UTF-8"
  "LANGUAGE="
  "ZX_STAGE_DIR=${ZX_STAGE_DIR}"
  "ZX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")

# Precompiled headers for the test programs, built once per kind and reused
# by every program of that kind: GoogleTest alone (std), with the Qt core
# headers (core), or with the Qt widget headers (widgets). A program takes the
# kind of the Qt libraries it names; reuse needs the same Qt defines, so it
# links that kind's Qt libraries too. QTest stays out: Qt6::Test defines the
# test's own build folder, which differs from folder to folder.
set(ZX_TEST_PCH_HEADERS_std <gtest/gtest.h> <filesystem> <string> <vector> <memory> <optional>)
set(ZX_TEST_PCH_HEADERS_core ${ZX_TEST_PCH_HEADERS_std}
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QString> <QTemporaryDir> <QTimer>)
set(ZX_TEST_PCH_HEADERS_widgets ${ZX_TEST_PCH_HEADERS_core}
  <QApplication> <QImage> <QPainter> <QPushButton> <QWidget>)
set(ZX_TEST_PCH_LIBS_core Qt6::Core Qt6::Gui)
set(ZX_TEST_PCH_LIBS_widgets Qt6::Core Qt6::Gui Qt6::Widgets)

function(zx_test_pch_kind out)
  set(kind std)
  foreach(lib ${ARGN})
    if(lib MATCHES "^Qt6::(Widgets|Test)$")
      set(${out} widgets PARENT_SCOPE)
      return()
    elseif(lib MATCHES "^Qt6::")
      set(kind core)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(zx_test_pch_target kind out)
  set(donor zx_test_pch_${kind})
  if(NOT TARGET ${donor})
    if(NOT kind STREQUAL "std")
      find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
    endif()
    # An (empty) test program itself, so that it is compiled with the same
    # flags as the programs that reuse its headers (-fPIE, not -fPIC).
    file(WRITE ${CMAKE_BINARY_DIR}/${donor}.cpp "// The precompiled headers' own translation unit.\n")
    add_executable(${donor} EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/${donor}.cpp)
    target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gtest_main ${ZX_TEST_PCH_LIBS_${kind}})
    set_target_properties(${donor} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZX_TEST_BIN})
    target_precompile_headers(${donor} PRIVATE ${ZX_TEST_PCH_HEADERS_${kind}})
    target_compile_options(${donor} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
  set(${out} ${donor} PARENT_SCOPE)
endfunction()

# zx_add_gtest(NAME SOURCES... [LIBS libs...] [LABELS labels...])
# A GoogleTest program whose cases ctest lists one by one.
function(zx_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  zx_test_pch_kind(kind ${ARG_LIBS})
  if(NOT kind STREQUAL "std")
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets) # imported targets are per folder
  endif()
  zx_test_pch_target(${kind} donor)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${ZX_TEST_PCH_LIBS_${kind}} GTest::gtest GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM ${donor})
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  # Shared helpers of every suite (test_env.h, child_process.h).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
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

# zx_window_test(NAME): a test of the real main window (tests/table/gui's
# window_fixture.h) finds the staged card library, solver and pictures, and
# saves its screenshots with the others.
function(zx_window_test name)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/table/gui)
  target_compile_definitions(${name} PRIVATE
    ZX_TEST_STAGE_DIR="${ZX_STAGE_DIR}"
    ZX_TEST_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
  foreach(dep qkcards vorlatex zxresourcemodule)
    if(TARGET ${dep})
      add_dependencies(${name} ${dep})
    endif()
  endforeach()
endfunction()
