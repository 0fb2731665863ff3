# The project's version as a header, for every program that reports it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/vek2_version.h.in
               ${CMAKE_BINARY_DIR}/generated/vek2_version.h @ONLY)
add_library(vek2_version INTERFACE)
target_include_directories(vek2_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
