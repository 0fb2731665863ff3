/*
 * Installs a process-wide handler that prints a failed toolkit check and returns, so the caller
 * carries on after it.
 */
#include "toolkit_assertions.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>

namespace vek2 {

namespace {

void logAssertion(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
    // Without a message, the line ends after the file and line number.
    std::fprintf(stderr, "vek2: the toolkit's check \"%s\" failed in %s (%s:%d)%s%s\n",
                 condition.utf8_str().data(), function.utf8_str().data(), file.utf8_str().data(),
                 line, message.empty() ? "" : ": ", message.utf8_str().data());
}

} // namespace

void logToolkitAssertions() {
    wxSetAssertHandler(logAssertion);
}

} // namespace vek2
