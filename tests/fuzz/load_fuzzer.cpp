// libFuzzer entry: arbitrary bytes as a crossword file, down the road the
// editor and the checker take (see load_exercise.h).
#include "load_exercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = vek2::exerciseLoadPath(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "load path fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
