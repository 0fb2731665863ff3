#pragma once
// The picture of a crossword file is one long text right after the root's
// start tag. The XML library gathers a text in pieces, copying what it has
// at every piece, which takes far longer than the rest of the file for a
// large field; this takes such a text out before the parse.
#include <cstddef>
#include <string>

namespace vek2 {

// Where the root's first text lies in a UTF-8 file, when it is a plain run
// of the characters given that the parse would keep as they are (no entity,
// no white space, no section of its own): right after the root's start tag
// and followed by a tag. The file otherwise (and its prolog) is not checked:
// cutting the run out changes nothing else that the parse sees.
struct TextSpan {
    std::size_t from = 0, to = 0; // empty when there is none
};
TextSpan leadingRootText(const std::string& file, const char* characters);

} // namespace vek2
