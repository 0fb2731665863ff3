#pragma once
// What a crossword's publication says about it besides the grid: the lines
// of its printed page and of the interchange files that hold them. All texts
// are UTF-8 and may be empty.
#include <string>

namespace vek2 {

struct PuzzleInfo {
    std::string title;
    std::string author;
    std::string copyright;
    std::string description;
    std::string source; // where the puzzle was published (a book, a site)
    std::string id;     // its number or name in that source

    bool empty() const {
        return title.empty() && author.empty() && copyright.empty() && description.empty() &&
               source.empty() && id.empty();
    }
    bool operator==(const PuzzleInfo& o) const {
        return title == o.title && author == o.author && copyright == o.copyright &&
               description == o.description && source == o.source && id == o.id;
    }
    bool operator!=(const PuzzleInfo& o) const { return !(*this == o); }
};

// The line printed under a puzzle: "author · © copyright", empty when both
// are.
std::string creditLine(const PuzzleInfo& info);

} // namespace vek2
