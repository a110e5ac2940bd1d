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

# The statistics: Qt SQL's SQLite driver (a plug-in Qt loads at run time,
# not linked, so nothing else would notice it missing) and Qt Charts for the
# dialog; the sqlite3 shell reads the database in the end-to-end tests.
find_package(Qt6 QUIET COMPONENTS Sql Charts)
if(NOT Qt6Charts_FOUND)
  message(FATAL_ERROR "Missing Qt Charts (Debian packages qt6-charts-dev and libqt6opengl6-dev).\n${ZX_INSTALL_HINT}")
endif()
if(NOT Qt6Sql_FOUND)
  message(FATAL_ERROR "Missing Qt SQL (Debian package qt6-base-dev).\n${ZX_INSTALL_HINT}")
endif()
zx_require_files(libqt6sql6-sqlite ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/sqldrivers/libqsqlite.so)
zx_require_program(ZX_SQLITE3 sqlite3 sqlite3)
# The screen reader's view in the end-to-end tests: the AT-SPI registry and
# its Python client, on a private session bus.
zx_require_program(ZX_DBUS_RUN_SESSION dbus-run-session dbus)
zx_require_files(at-spi2-core /usr/libexec/at-spi-bus-launcher)
zx_require_files(python3-pyatspi /usr/lib/python3/dist-packages/pyatspi/__init__.py)
