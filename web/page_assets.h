#pragma once
// The page's style sheet and script, kept beside this header as page.css and
// page.js and built into the library as they are.

namespace vek2 {

extern const char kPageStyle[];
extern const char kPageScript[];

} // namespace vek2
