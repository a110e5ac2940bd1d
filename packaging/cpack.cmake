# The Debian package: cpack -G DEB in the build tree gives
# zentorix_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentorix)
set(CPACK_PACKAGE_VENDOR ${ZX_COMPANY})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zentorix developers <${ZX_MAINTAINER_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card puzzle: make 24 from the values of four cards")
# The long description (the summary is put before it; CPack wraps it).
# The long description (the summary is put before it), in lines that fit.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zentorix is the card puzzle 24. Four cards are dealt; on a board of
operator and parenthesis boxes the player builds an expression that uses
each card value once and makes exactly 24, then answers OK, No Solution
or Give up.

Around the puzzle: timed challenges, scores and hi-score tables, saved
games, a review of every solution of every hand played, a tutorial,
themes with three card decks, sounds and languages. The package also
holds the card library, the solver and the tools regsvr, vtxsolve and
exprcalc.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The game's package holds what the game runs with; the client headers
# (component Development) stay with "cmake --install".
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Libraries from dpkg-shlibdeps (the X11 platform plug-in comes with
# libqt6gui6). Recommended: Tahoma for the table's texts, Qt's SVG icon
# engine for the theme's scalable icon, Qt's own translations and a CJK font
# for the Chinese interface; suggested: the desktop's own file
# dialogs and the Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${ZX_INSTALL_LIBDIR})
# Qt loads the SQLite driver of the statistics as a plug-in, which
# dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, libqt6svg6, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme, qt6-wayland")
# Debian keeps games in /usr/games (read by the install rules at packing).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project.cmake)
include(CPack)
