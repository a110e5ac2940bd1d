# The game's command line as a user meets it: one case a call.
#   cmake -DGAME=path/zentorix -DVERSION=x.y.z -P command_line.cmake
# Help and version are answered without a display (DISPLAY unset, xcb asked
# for); the others start Qt headless and must refuse before any window.
function(expect name want_rc out_regex err_regex)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL "${want_rc}")
    message(SEND_ERROR "${name}: exit status ${rc}, expected ${want_rc}\nstdout: ${out}\nstderr: ${err}")
  elseif(NOT out MATCHES "${out_regex}")
    message(SEND_ERROR "${name}: stdout does not match '${out_regex}':\n${out}")
  elseif(NOT err MATCHES "${err_regex}")
    message(SEND_ERROR "${name}: stderr does not match '${err_regex}':\n${err}")
  else()
    message(STATUS "${name}: ok")
  endif()
endfunction()

set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
set(headless ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
expect(version 0 "^zentorix ${VERSION}\n$" "^$" ${no_display} ${GAME} --version)
expect(version-short 0 "^zentorix ${VERSION}\n$" "^$" ${no_display} ${GAME} -v)
expect(help 0 "Usage: zentorix \\[options\\] \\[file\\].*--version.*A saved game" "^$" ${no_display} ${GAME} --help)
expect(two-files 2 "^$" "only one saved game can be opened.*a.vtx.*b.vtx.*--help" ${headless} ${GAME} a.vtx b.vtx)
expect(unknown-option 2 "^$" "zentorix: Unknown option 'no-such-option'.*--help" ${headless} ${GAME} --no-such-option)
expect(qt-option-kept 0 "^zentorix ${VERSION}\n$" "" ${headless} ${GAME} -style fusion --version)
