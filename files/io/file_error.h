#pragma once
// The failure of reading or writing a file of any format, carrying the
// message for the user, and how messages show what comes from a file or the
// file system.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vek2 {

// A file that cannot be read or written; what() is the message for the user
// in UTF-8, naming the file, code() says what went wrong for programs, in
// words that stay: "not-found", "no-permission", "not-a-file",
// "cannot-open", "read-failed", "too-large", "unknown-format",
// "write-only-format", "no-such-puzzle", "out-of-memory", "stopped",
// "no-single-picture", and "malformed" for a file whose
// content its format does not allow.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::string code = "malformed")
        : std::runtime_error(message), code_(std::move(code)) {}
    const std::string& code() const { return code_; }

private:
    std::string code_;
};

// Text from the file or the file system as a message can carry it: valid
// UTF-8, with every byte that is not part of a character replaced by "�"
// (the toolkit shows nothing at all of a text that is not valid UTF-8), or
// by `replacement`.
std::string printable(std::string_view text, std::string_view replacement = "\xef\xbf\xbd");

// The same with every control character (C0, DEL and C1, line ends and tabs
// included) written as \xNN, so that a message printed on a terminal never
// sends it a command and always stays on its line.
std::string harmless(std::string_view text);

// A path as messages show it, in the language's quotation marks: «path».
std::string quoted(const std::string& shownPath);

// The most characters of a value from a file that a message quotes.
constexpr std::size_t kShownValueCharacters = 32;

// A value from a file as a message quotes it: harmless, and cut after
// kShownValueCharacters characters with "…", so that a huge damaged value
// makes a short message.
std::string shownValue(std::string_view value);

} // namespace vek2
