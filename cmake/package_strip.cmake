# Run by CPack on the package's files before it packs them (CPACK_PRE_BUILD_SCRIPTS):
# the programs lose the sections that only the build needed, as dh_strip
# takes them off Debian's packages: the compilers' notes (.comment) and
# .note. CPack's own stripping (CPACK_STRIP_FILES) keeps both.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_VEK2_STRIP}" --remove-section=.comment
                            --remove-section=.note "${program}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
