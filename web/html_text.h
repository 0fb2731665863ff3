#pragma once
// Texts put into a web page: as the contents of an element or attribute, and
// as a JSON string that a script reads. Input is UTF-8 from a file, so it may
// be broken; what comes out is always valid UTF-8.
#include <string>

namespace vek2 {

// &, <, >, " and ' as character references; broken UTF-8 as U+FFFD.
std::string htmlText(const std::string& text);

// A JSON string literal, quotes included, safe inside a <script> element:
// "<" is written as \u003c, so that no "</script" or "<!--" can appear;
// the line separators U+2028 and U+2029 are escaped as well.
std::string jsonString(const std::string& text);

// The text with every broken UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text);

} // namespace vek2
