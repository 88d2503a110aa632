# pelk_add_chip_layer(TARGET SOURCES...)
#
# Sources are listed by name, one a line in alphabetical order (the chip's
# folder, then pages/, then resources/), here for the shared ones and in each
# chip's CMakeLists.txt for its own, as everywhere in this project: no
# globbing, so a file added without its line or a line without its file
# fails the configure step (cmake/PelkSourceCheck.cmake).
#
# The chip code both libraries share (Plugins/CPU/common), compiled once as
# one static library that both chip layers link. It reaches a chip only
# through the interface each chip's document implements (chip_interface.h)
# and the chip's traits value: its include path holds no chip folder, so no
# common source can find a chip header by name.
set(PELK_CHIP_COMMON_DIR ${CMAKE_SOURCE_DIR}/Plugins/CPU/common)
add_library(pelk_chip_common STATIC
  ${PELK_CHIP_COMMON_DIR}/chip_answers.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_check.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_generation.cpp
  ${PELK_CHIP_COMMON_DIR}/chip_operations.cpp
  ${PELK_CHIP_COMMON_DIR}/control_values.cpp
  ${PELK_CHIP_COMMON_DIR}/intc_record.cpp
  ${PELK_CHIP_COMMON_DIR}/intc_settings.cpp
  ${PELK_CHIP_COMMON_DIR}/kernel_objects.cpp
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
target_include_directories(pelk_chip_common PUBLIC ${PELK_CHIP_COMMON_DIR} ${PELK_CHIP_COMMON_DIR}/pages)
target_link_libraries(pelk_chip_common PUBLIC
  pelk_framework pelk_cpubase pelk_model pelk_kernel pelk_script Boost::headers Boost::regex)
set_target_properties(pelk_chip_common PROPERTIES
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

# A chip layer as a static library (also linked into the tests): the chip's
# own sources over the shared chip code. Its include path holds this chip's
# folder, never the other chip's.
function(pelk_add_chip_layer target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/pages)
  target_link_libraries(${target} PUBLIC pelk_chip_common)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
