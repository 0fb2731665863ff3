#pragma once
// The boxes of opening a file, all under one caption in the interface
// language: a refusal (the open document stays as it was) and what the
// reader or the search from clues has to say about a file that opened.
#include <wx/string.h>

namespace vek2 {

void refuseOpen(const wxString& message);
// icon: wxICON_INFORMATION or wxICON_WARNING.
void tellAboutOpen(const wxString& message, long icon);

} // namespace vek2
