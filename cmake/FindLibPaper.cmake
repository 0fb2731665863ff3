# Debian's libpaper (libpaper-dev): the paper a system prints on, from
# PAPERSIZE or /etc/papersize. No pkg-config or CMake files of its own.
# Gives LibPaper::paper.
find_path(LibPaper_INCLUDE_DIR NAMES paper.h)
find_library(LibPaper_LIBRARY NAMES paper)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LibPaper REQUIRED_VARS LibPaper_LIBRARY LibPaper_INCLUDE_DIR)

if(LibPaper_FOUND AND NOT TARGET LibPaper::paper)
    add_library(LibPaper::paper UNKNOWN IMPORTED)
    set_target_properties(LibPaper::paper PROPERTIES
        IMPORTED_LOCATION "${LibPaper_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${LibPaper_INCLUDE_DIR}")
endif()
mark_as_advanced(LibPaper_INCLUDE_DIR LibPaper_LIBRARY)
