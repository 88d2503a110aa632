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
