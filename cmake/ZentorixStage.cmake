# The build tree stages the layout of an installation, so the programs find
# their modules relative to their own executable wherever they run from:
#   stage/bin/             executables
#   stage/lib/zentorix/    shared libraries and COM-style servers
#   stage/share/zentorix/  resource module, language modules, data
set(ZX_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(ZX_STAGE_BIN ${ZX_STAGE_DIR}/bin)
set(ZX_STAGE_LIB ${ZX_STAGE_DIR}/lib/zentorix)
set(ZX_STAGE_SHARE ${ZX_STAGE_DIR}/share/zentorix)
set(ZX_INSTALL_LIBDIR lib/zentorix)
set(ZX_INSTALL_DATADIR share/zentorix)
file(MAKE_DIRECTORY ${ZX_STAGE_BIN} ${ZX_STAGE_LIB} ${ZX_STAGE_SHARE})

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${ZX_STAGE_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${ZX_STAGE_LIB})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/archive)

# Executables in bin/ find the libraries in ../lib/zentorix, in the build
# tree and after installation alike; libraries find their siblings.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_SKIP_BUILD_RPATH OFF)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

# zx_stage_executable(target [GAME]): a program shipped in bin/. The GAME
# goes to the folder named by the environment's ZX_GAME_BINDIR when the
# install runs: bin by default, games in the Debian package (its policy for
# games); both sit beside lib/, so the same RPATH and module paths hold.
function(zx_stage_executable target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ZX_STAGE_BIN}
    INSTALL_RPATH "$ORIGIN/../${ZX_INSTALL_LIBDIR}")
  if("GAME" IN_LIST ARGN)
    install(CODE "set(ZX_GAME_BINDIR \"\$ENV{ZX_GAME_BINDIR}\")\nif(NOT ZX_GAME_BINDIR)\n  set(ZX_GAME_BINDIR ${CMAKE_INSTALL_BINDIR})\nendif()")
    install(TARGETS ${target} RUNTIME DESTINATION \${ZX_GAME_BINDIR})
  else()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()

# zx_stage_library(target): a shared library or server shipped in lib/zentorix/.
function(zx_stage_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ZX_STAGE_LIB}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${ZX_INSTALL_LIBDIR})
endfunction()

# zx_add_loaded_module(target SOURCES... LIBS...): a library the game loads
# with QLibrary on first use. Only its factory (marked visible) is exported;
# the static libraries linked into it stay inside. Staged like the others.
function(zx_add_loaded_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "lib" CXX_VISIBILITY_PRESET hidden)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  zx_stage_library(${target})
endfunction()

# zx_stage_data(FILES...): data staged into and installed under share/zentorix/.
function(zx_stage_data)
  foreach(f ${ARGN})
    install(FILES ${f} DESTINATION ${ZX_INSTALL_DATADIR})
  endforeach()
endfunction()
