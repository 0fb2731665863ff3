#pragma once
// The toolkit's own checks of its callers, as a released editor meets them:
// a check that fails is written to standard error and the program goes on,
// instead of a box whose Stop button ends the program (a damaged picture
// that a decoder chokes on must cost a message, not the author's work).

namespace vek2 {

// From now on, for the whole process.
void logToolkitAssertions();

} // namespace vek2
