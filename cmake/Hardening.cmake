# The hardening flags Debian builds its packages with (dpkg-buildflags), all
# of them: fortified functions, stack protector, position-independent
# programs, read-only relocations bound at start (bindnow), so that nothing
# of the relocation table stays writable. Left out of the sanitized and fuzz
# builds, whose instrumentation they would disturb, and where
# dpkg-buildflags is missing.
option(VEK2_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
# Fortified functions need optimisation: builds without it go without.
if(VEK2_HARDENING AND DPKG_BUILDFLAGS AND NOT VEK2_SANITIZE AND NOT VEK2_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The optimisation and debugging levels stay those of the build type,
        # the file names those of the compiler.
        list(FILTER flags EXCLUDE REGEX "^-(O[0-9s]?|g|ffile-prefix-map=.*)$")
        if(kind STREQUAL LDFLAGS)
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
