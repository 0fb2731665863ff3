#pragma once
// HTML's character references in the texts of interchange files ("&copy;",
// "&#169;", "&#xA9;"), read and written.
#include <optional>
#include <string>

namespace vek2 {

// The text with its references decoded; an "&" that starts no reference
// stays as it is. None when a reference names nothing HTML defines, and
// `undefined` then holds its name (without "&" and ";").
std::optional<std::string> decodedReferences(const std::string& text, std::string& undefined);

// The text with "&" and the double quote written as references, so that a
// reader that decodes them gets the text back and a quote ends no value.
std::string withReferences(const std::string& text);

} // namespace vek2
