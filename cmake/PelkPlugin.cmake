# pelk_add_plugin_module(NAME SOURCES...)
# A plug-in library as the host loads it: NAME.so without a "lib" prefix,
# everything hidden but the exports, all symbols bound inside the module so
# that two plug-ins whose classes share names can live in one process.
function(pelk_module_link_options target)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PELK_PLUGIN_DIR})
  target_link_options(${target} PRIVATE
    -Wl,-Bsymbolic -Wl,--exclude-libs,ALL -Wl,-z,defs)
endfunction()

function(pelk_add_plugin_module name)
  add_library(${name} MODULE ${ARGN})
  pelk_module_link_options(${name})
endfunction()

# pelk_add_satellite(NAME LANG SOURCES... [OUTPUT_DIRECTORY dir])
# A resource-only library for one language: NAME.LANG.so (target NAME_LANG)
# beside the plug-in, holding only the exported resource table. Built from
# the platform's headers alone; it links no library.
function(pelk_add_satellite name lang)
  cmake_parse_arguments(ARG "" "OUTPUT_DIRECTORY" "" ${ARGN})
  set(target ${name}_${lang})
  add_library(${target} MODULE ${ARG_UNPARSED_ARGUMENTS})
  pelk_module_link_options(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name}.${lang})
  if(ARG_OUTPUT_DIRECTORY)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  endif()
  target_include_directories(${target} PRIVATE
    $<TARGET_PROPERTY:pelk_platform,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()
