# Read by cpack for each generator before it runs the install rules, which
# see the environment (not these variables).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{ZX_GAME_BINDIR} games)
else()
  unset(ENV{ZX_GAME_BINDIR})
endif()
