// libFuzzer entry: arbitrary bytes as a .non file, down the road every program
// reads it by (see interchange_exercise.h).
#include "interchange_exercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = vek2::exerciseInterchange(vek2::FileFormat::Non, data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "non reader fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
