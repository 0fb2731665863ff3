// libFuzzer entry: arbitrary bytes as a picture and import settings (see
// picture_exercise.h).
#include "picture_exercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = vek2::exercisePictureConversion(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "picture conversion fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
