#pragma once
// A look at the raw bytes ahead of the XML parser, for what the parser would
// pay dearly for before the reader could object: expat files every new
// attribute name of a start tag away (several microseconds each) before it
// reports the tag, so a single tag with millions of attributes would take
// minutes. The scanner counts the attributes of each start tag and refuses
// a tag with more than any file of the format needs.
#include <cstddef>
#include <optional>
#include <string>

namespace vek2 {

class MarkupScanner {
public:
    static constexpr int kMaxAttributes = 64;

    // Looks at the next piece of the file. Returns the reason for refusing
    // the file (without the file's name), or nothing.
    std::optional<std::string> scan(const char* data, std::size_t size);

private:
    enum class State {
        Start,   // before the first byte
        Text,    // character data
        Open,    // after '<'
        Bang,    // after "<!", deciding between comment, CDATA and declaration
        Comment, // until "-->"
        Cdata,   // until "]]>"
        Pi,      // until "?>"
        Decl,    // until '>' outside quotes; an internal subset ends the scan
        EndTag,  // until '>'
        StartTag,
        Done, // the parser refuses the rest on its own
    };
    State state_ = State::Start;
    std::string bang_; // bytes after "<!" while deciding
    char quote_ = 0;   // the open quote inside a tag or declaration
    char previous_[2] = {0, 0};
    int attributes_ = 0; // in the current start tag
};

} // namespace vek2
