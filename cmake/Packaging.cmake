# The Debian package (scripts/package.sh): everything the install rules put
# under /usr, stripped, with the packages of the runtime libraries found by
# dpkg-shlibdeps. The menu, file-type and icon caches are brought up to date
# by the triggers of the packages that own them.
set(VEK2_PACKAGE_MAINTAINER "Vek2 developers <vek2@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vek2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vek2 developers")
set(CPACK_PACKAGE_CONTACT ${VEK2_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of Japanese crosswords (nonograms)")
# Lines of at most 80 characters, as dpkg shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vek2 is a desktop tool for composing Japanese crosswords. The author draws\n"
    "a picture in white and eight colours or imports it from an image; Vek2\n"
    "derives the clues, checks the picture before publication and solves it from\n"
    "its clues alone, reporting whether logic determines the picture and how hard\n"
    "it is. The package also holds vek2-check, which checks and solves crossword\n"
    "files without a display, and vek2-convert, which converts them to and from\n"
    "the webpbn XML, .non and .cwd formats, draws them as SVG, PDF or PNG (a\n"
    "large puzzle on sheets that fit together) and makes web pages of them to\n"
    "solve in a browser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # vek2_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own buttons and questions in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS wx3.2-i18n)

# The sections that dh_strip takes off a Debian package's programs go too.
set(CPACK_VEK2_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_strip.cmake)

# Built-Using: the source packages, with their versions, of the static
# libraries linked in (found by dpkg, so none outside Debian).
set(static_libraries ${CaDiCaL_LIBRARY})
if(VEK2_CHECK_STATIC_RUNTIME)
    foreach(runtime libstdc++.a libgcc.a)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND static_libraries ${library})
    endforeach()
endif()
set(built_using "")
foreach(library IN LISTS static_libraries)
    get_filename_component(library "${library}" REALPATH)
    execute_process(COMMAND dpkg-query --search "${library}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        continue()
    endif()
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} (= \${source:Version})"
                            "${owner}"
                    OUTPUT_VARIABLE source RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND source)
        list(APPEND built_using "${source}")
    endif()
endforeach()
list(REMOVE_DUPLICATES built_using)
list(JOIN built_using ", " CPACK_VEK2_BUILT_USING)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_built_using.cmake)
include(CPack)
