// libFuzzer entry: arbitrary bytes as a picture file whose size is checked
// before the toolkit decodes it (see interchange_exercise.h).
#include "interchange_exercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = vek2::exercisePictureHeader(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "picture header fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
