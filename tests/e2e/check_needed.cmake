# Fails when FILE links (DT_NEEDED) a library matching FORBIDDEN: what the
# game defers to a library loaded later must not come back into its start.
#   cmake -DFILE=... -DFORBIDDEN=regex -P check_needed.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${FILE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${FILE}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(line ${needed})
  if(line MATCHES "${FORBIDDEN}")
    message(FATAL_ERROR "${FILE} links ${line}")
  endif()
endforeach()
message(STATUS "${FILE}: no library matching ${FORBIDDEN}")
