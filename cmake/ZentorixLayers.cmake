# The layers and the check that keeps them: a target links only targets of
# its own layer or of lower ones. Every target of the project names its layer
# here, so a new target is placed on purpose; the check runs at the end of
# the configure step and fails it on any link upwards.
#
#   zx_layer(<layer> <target>...)   declares a layer above the ones declared
#                                   before it, with its targets
#   zx_check_layers([EXEMPT_DIRS <dir>...] [EXEMPT_DIR_NAMES <name>...])
#                                   reads every target's link lists and fails
#                                   on an upward link or an unplaced target
#
# Exempt are targets defined under EXEMPT_DIRS (relative to the top source
# directory) or in a folder of one of EXEMPT_DIR_NAMES (tests, benchmarks,
# fuzz targets: they may link anything), targets without link lists (custom
# commands), imported targets, and the object libraries Qt makes for a
# target's resources (<target>_resources_<n>), which take their owner's layer.

function(zx_layer layer)
  get_property(layers GLOBAL PROPERTY ZX_LAYERS)
  if(layer IN_LIST layers)
    message(FATAL_ERROR "Layer ${layer} is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY ZX_LAYERS ${layer})
  foreach(target ${ARGN})
    get_property(known GLOBAL PROPERTY ZX_LAYER_OF_${target} SET)
    if(known)
      get_property(other GLOBAL PROPERTY ZX_LAYER_OF_${target})
      message(FATAL_ERROR "Target ${target} is in layer ${other} and in layer ${layer}")
    endif()
    set_property(GLOBAL PROPERTY ZX_LAYER_OF_${target} ${layer})
  endforeach()
endfunction()

# The layer of Target in Out (empty when it has none), and its rank, lowest 0.
function(zx_layer_of target out rank)
  if(target MATCHES "^(.+)_resources_[0-9]+$")
    set(target ${CMAKE_MATCH_1})
  endif()
  get_property(layer GLOBAL PROPERTY ZX_LAYER_OF_${target})
  get_property(layers GLOBAL PROPERTY ZX_LAYERS)
  list(FIND layers "${layer}" index)
  set(${out} "${layer}" PARENT_SCOPE)
  set(${rank} ${index} PARENT_SCOPE)
endfunction()

# Every target defined in Dir and below it.
function(zx_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zx_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's targets named in a link list: a static library's private
# links appear as $<LINK_ONLY:name>; names inside other generator
# expressions count too.
function(zx_linked_targets out)
  set(found)
  foreach(item ${ARGN})
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${item}")
    foreach(name ${names})
      if(TARGET ${name})
        get_target_property(imported ${name} IMPORTED)
        if(NOT imported)
          list(APPEND found ${name})
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zx_check_layers)
  cmake_parse_arguments(ARG "" "" "EXEMPT_DIRS;EXEMPT_DIR_NAMES" ${ARGN})
  zx_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(errors)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${dir})
    set(exempt FALSE)
    foreach(exempt_dir ${ARG_EXEMPT_DIRS})
      if(where STREQUAL exempt_dir OR where MATCHES "^${exempt_dir}/")
        set(exempt TRUE)
      endif()
    endforeach()
    string(REPLACE "/" ";" parts "${where}")
    foreach(name ${ARG_EXEMPT_DIR_NAMES})
      if(name IN_LIST parts)
        set(exempt TRUE)
      endif()
    endforeach()
    if(exempt)
      continue()
    endif()

    zx_layer_of(${target} layer rank)
    if(rank LESS 0)
      list(APPEND errors "  ${target} (defined in ${where}/) has no layer: add it to a zx_layer() list")
      continue()
    endif()
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(usage ${target} INTERFACE_LINK_LIBRARIES)
    if(usage)
      list(APPEND links ${usage})
    endif()
    zx_linked_targets(linked ${links})
    foreach(dep ${linked})
      zx_layer_of(${dep} dep_layer dep_rank)
      if(dep_rank LESS 0)
        continue() # reported as unplaced on its own
      endif()
      if(dep_rank GREATER rank)
        list(APPEND errors "  ${target} (layer ${layer}) links ${dep} (layer ${dep_layer}), a higher layer")
      endif()
    endforeach()
  endforeach()
  if(errors)
    get_property(layers GLOBAL PROPERTY ZX_LAYERS)
    string(REPLACE ";" " < " order "${layers}")
    list(JOIN errors "\n" text)
    message(FATAL_ERROR "The layers do not hold (lowest first: ${order}):\n${text}")
  endif()
endfunction()

# The project's layers, lowest first: each links only itself and what is
# listed before it. Build-time tools sit with the code they serve.
macro(zx_project_layers)
  zx_layer(platform zxplatform regsvr)
  zx_layer(cards qkcards_headers qkcards_core qkcards)
  zx_layer(expr zxexpr exprcalc_session exprcalc)
  zx_layer(solver vorlatex_core vorlatex_table vorlatex_tablegen vorlatex_client vorlatex vtxsolve solution_traits)
  zx_layer(scores zxscores)
  zx_layer(deals zxdeals)
  zx_layer(resources zxartkit zxgameresources zxartgen_faces zxartgen_backs zxartgen_tiles zxartgen_table
    zxartgen_icons zxartgen_appicon zxartgen_sounds zxmoduleorder)
  zx_layer(settings zxsettings zxsound zxcurrentsettings zxsounds zxaudio zxthemes)
  zx_layer(stats zxstats_api zxstats zxstatsdb)
  zx_layer(ui zxresmodule zxstrings zxdialogseam zxversion zxmkversion zxlanguages zxdialogs zxpreferences_dialog
    zxdialogs_demo)
  zx_layer(control zxcontrol)
  zx_layer(table zxtable_model zxtable_services zxtable_com zxtable zxtable_review_model zxtable_review zxtable_tutorial_model
    zxtable_tutorial zxtable_hints_model zxtable_hints zxtable_deals_model zxtable_deals players_medians
    zxtable_stats_view zxstatsview zxtable_stats zxpreferences zxlanguagesfeature)
  zx_layer(app zentorix)
endmacro()
