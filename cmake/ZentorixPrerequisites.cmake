# Files and tools the build and the tests take from the system, checked when
# configuring: a missing package stops the configuration with its name
# instead of failing halfway through the build or leaving a test out.

set(ZX_INSTALL_HINT "scripts/install-deps.sh installs every package the build and the tests need.")

# zx_require_files(PACKAGE files...): every file must exist.
function(zx_require_files package)
  set(missing)
  foreach(file ${ARGN})
    if(NOT EXISTS ${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " lines)
    message(FATAL_ERROR "Missing files of the Debian package ${package}:\n  ${lines}\n${ZX_INSTALL_HINT}")
  endif()
endfunction()

# zx_require_program(VAR NAME PACKAGE): finds the program NAME into VAR.
function(zx_require_program var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "Missing program ${name} (Debian package ${package}).\n${ZX_INSTALL_HINT}")
  endif()
endfunction()

# A font with Simplified Chinese glyphs, for the Chinese translation.
zx_require_files(fonts-wqy-microhei /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)

# The screen reader's view in the end-to-end tests: the AT-SPI registry and
# its Python client, on a private session bus.
zx_require_program(ZX_DBUS_RUN_SESSION dbus-run-session dbus)
zx_require_files(at-spi2-core /usr/libexec/at-spi-bus-launcher)
zx_require_files(python3-pyatspi /usr/lib/python3/dist-packages/pyatspi/__init__.py)
