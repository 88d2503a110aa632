# pelk_add_chip_layer(TARGET SOURCES...)
#
# Sources are listed by name, one a line in alphabetical order (the chip's
# folder, then pages/, then resources/), here for the shared ones and in each
# chip's CMakeLists.txt for its own, as everywhere in this project: no
# globbing, so a file added without its line or a line without its file
# fails the configure step (cmake/PelkSourceCheck.cmake).
#
# A chip layer as a static library (also linked into the tests): the chip's
# own sources plus the chip code both libraries share from Plugins/CPU/common.
# The shared sources are compiled anew for each chip, so that the chip
# headers they name ("tz2k_configs.h", ...) are the ones of this chip: the
# include path holds this chip's folder and the common folder, never the
# other chip's folder.
set(PELK_CHIP_COMMON_DIR ${CMAKE_SOURCE_DIR}/Plugins/CPU/common)
set(PELK_CHIP_COMMON_SOURCES
  ${PELK_CHIP_COMMON_DIR}/chip_answers.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_check.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_document.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_generation.cpp
  ${PELK_CHIP_COMMON_DIR}/control_values.cpp
  ${PELK_CHIP_COMMON_DIR}/intc_record.cpp
  ${PELK_CHIP_COMMON_DIR}/kernel_objects.cpp
  ${PELK_CHIP_COMMON_DIR}/number_reading.cpp
  ${PELK_CHIP_COMMON_DIR}/param_answer.cpp
  ${PELK_CHIP_COMMON_DIR}/project_values.cpp
  ${PELK_CHIP_COMMON_DIR}/uart_answers.cpp
  ${PELK_CHIP_COMMON_DIR}/uart_list.cpp
  ${PELK_CHIP_COMMON_DIR}/uart_record.cpp
  ${PELK_CHIP_COMMON_DIR}/uart_settings.cpp
  ${PELK_CHIP_COMMON_DIR}/pages/intc_view.cpp
  ${PELK_CHIP_COMMON_DIR}/pages/page_controls.cpp
  ${PELK_CHIP_COMMON_DIR}/pages/timer_controls.cpp
  ${PELK_CHIP_COMMON_DIR}/pages/uart_view.cpp)

function(pelk_add_chip_layer target)
  add_library(${target} STATIC ${ARGN} ${PELK_CHIP_COMMON_SOURCES})
  target_include_directories(${target} PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/pages
    ${PELK_CHIP_COMMON_DIR} ${PELK_CHIP_COMMON_DIR}/pages)
  target_link_libraries(${target} PUBLIC
    pelk_framework pelk_cpubase pelk_model pelk_kernel pelk_script Boost::headers Boost::regex)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
