#pragma once
// The failure of reading or writing a crossword file, carrying the message
// for the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace vek2 {

// A file that cannot be read or written; what() is the message for the user
// in UTF-8.
class CrosswordFileError : public std::runtime_error {
public:
    explicit CrosswordFileError(const std::string& message) : std::runtime_error(message) {}
};

// Text from the file or the file system as a message can carry it: valid
// UTF-8, with every byte that is not part of a character replaced by "�"
// (the toolkit shows nothing at all of a text that is not valid UTF-8).
std::string printable(std::string_view text);

// A path as messages show it, in the language's quotation marks: «path».
std::string quoted(const std::string& shownPath);

} // namespace vek2
