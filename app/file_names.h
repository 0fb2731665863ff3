#pragma once
// File names between the toolkit's strings and the plain C++ libraries,
// which take paths as the system's bytes and report in UTF-8.
#include <wx/string.h>

#include <string>

namespace vek2 {

// The path as the system's file functions take it.
std::string nativePath(const wxString& path);

// A UTF-8 message from a library for a message box. A file name in it that
// is not UTF-8 must not blank the whole text: such bytes show as Latin-1.
wxString userText(const std::string& utf8);

} // namespace vek2
