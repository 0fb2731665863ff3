/*
 * Carries failures across cairo's C interface both ways: running out of memory in the write
 * callback becomes a status, and a failed status becomes an exception.
 */
#include "cairo_stream.h"

#include "output_error.h"

#include <new>

namespace vek2 {

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        // A C++ exception must not unwind through cairo's C frames.
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

void checkCairo(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw OutputError(std::string("Не удалось построить изображение кроссворда: ") +
                          cairo_status_to_string(status) + ".");
}

} // namespace vek2
