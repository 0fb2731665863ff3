# One interface target that every project target links, so warning flags and
# the sanitizer switch live in one place.
add_library(vek2_warnings INTERFACE)
target_compile_options(vek2_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                       -Woverloaded-virtual)
if(VEK2_WERROR)
    target_compile_options(vek2_warnings INTERFACE -Werror)
endif()
if(VEK2_SANITIZE)
    # -O1 keeps the checks and makes the solver's long searches a few times
    # faster than an unoptimised build, whose window tests would otherwise run
    # into the searches' time limits.
    target_compile_options(vek2_warnings INTERFACE -fsanitize=address,undefined -O1
                           -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vek2_warnings INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing: every project target is instrumented for libFuzzer's coverage and
# checked by the sanitizers; only the fuzz targets link the fuzzer's main.
if(VEK2_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VEK2_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++-14")
    endif()
    target_compile_options(vek2_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                           -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vek2_warnings INTERFACE -fsanitize=address,undefined)
endif()
