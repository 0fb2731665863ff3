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
    "the webpbn XML and .non formats and draws them as SVG, PDF or PNG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # vek2_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own buttons and questions in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS wx3.2-i18n)
include(CPack)
