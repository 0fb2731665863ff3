#pragma once
// What the cairo file writers share: collecting the bytes they write, and
// turning a failed cairo status into the user's message.
#include <cairo.h>

#include <string>

namespace vek2 {

// A cairo write function that appends to the std::string behind closure.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length);

// Throws OutputError when status is not success.
void checkCairo(cairo_status_t status);

} // namespace vek2
