# Run by CPack on the packages it made (CPACK_POST_BUILD_SCRIPTS): the
# Built-Using field, which CPack's Debian generator does not write, names
# the source packages of the libraries linked into the programs (CaDiCaL,
# and the C++ runtime of vek2-check), whose sources belong to the package's.
# The package is unpacked and packed again with dpkg-deb.
if(NOT CPACK_VEK2_BUILT_USING)
    return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb could not unpack ${deb}")
    endif()
    file(READ "${tree}/DEBIAN/control" control)
    # Before the description, which ends the stanza.
    string(REPLACE "\nDescription:" "\nBuilt-Using: ${CPACK_VEK2_BUILT_USING}\nDescription:"
           control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    file(REMOVE_RECURSE "${tree}")
    if(failed)
        message(FATAL_ERROR "dpkg-deb could not pack ${deb}")
    endif()
endforeach()
