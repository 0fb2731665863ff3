// The .g files of the published puzzles as the format's rules read them,
// the rules written out here by hand: a section heading ": rows" or
// ": columns", then one line per row or column, each either empty (a line
// without blocks) or lengths of at least 1, a colour's character after each
// in a colour puzzle, separated by spaces; the blocks of a line fit it with
// a gap between two of one colour. Comment lines start with "#".
#include "exchange_test_support.h"
#include "olsak_format.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

using namespace vek2;

namespace {

struct Block {
    long length;
    char colour;
};

// Why the section's lines break the rules; empty when they keep them.
std::string sectionFault(const std::vector<std::string>& lines, long size, bool colour) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream tokens(lines[i]);
        std::vector<Block> blocks;
        for (std::string token; tokens >> token;) {
            std::size_t digits = 0;
            while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
                ++digits;
            if (digits == 0 || token[0] == '0')
                return "line " + std::to_string(i + 1) + ": no length of 1 or more: " + token;
            const std::string rest = token.substr(digits);
            if (rest.size() != (colour ? 1u : 0u))
                return "line " + std::to_string(i + 1) + ": colour character: " + token;
            blocks.push_back({std::stol(token.substr(0, digits)), rest.empty() ? 'a' : rest[0]});
        }
        long needed = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b)
            needed += blocks[b].length + (b > 0 && blocks[b - 1].colour == blocks[b].colour);
        if (needed > size)
            return "line " + std::to_string(i + 1) + ": blocks longer than the line";
    }
    return {};
}

// The lines of each section of a .g text.
std::vector<std::vector<std::string>> sectionsOf(const std::string& text, bool& colour) {
    std::vector<std::vector<std::string>> sections;
    std::istringstream in(text);
    colour = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#d", 0) == 0)
            colour = true;
        if (line.rfind("#", 0) == 0 || (line.rfind("   ", 0) == 0 && sections.empty()))
            continue;
        if (line.rfind(": ", 0) == 0) {
            sections.emplace_back();
            continue;
        }
        if (!sections.empty())
            sections.back().push_back(line);
    }
    return sections;
}

} // namespace

TEST(OlsakRules, AnEmptyLineIsWrittenEmpty) {
    EXPECT_EQ(olsakText(exchangePuzzleOf(picture({"10", "00", "11"}), "e")), "# e\n"
                                                                             ": rows\n1\n\n2\n"
                                                                             ": columns\n1 1\n1\n");
}

TEST(OlsakRules, ThePublishedPuzzlesAreWrittenByTheRules) {
    int withEmptyLines = 0, puzzles = 0;
    for (const std::string& name : publishedPuzzles()) {
        const Crossword cw = loadVek(name);
        const std::string text = olsakText(exchangePuzzleOf(cw, name));
        bool colour = false;
        const std::vector<std::vector<std::string>> sections = sectionsOf(text, colour);
        ASSERT_EQ(sections.size(), 2u) << name;
        ASSERT_EQ(sections[0].size(), static_cast<std::size_t>(cw.sizey())) << name;
        ASSERT_EQ(sections[1].size(), static_cast<std::size_t>(cw.sizex())) << name;
        EXPECT_EQ(sectionFault(sections[0], cw.sizex(), colour), "") << name << " rows";
        EXPECT_EQ(sectionFault(sections[1], cw.sizey(), colour), "") << name << " columns";
        bool empty = false;
        for (const auto& section : sections)
            for (const std::string& line : section)
                empty = empty || line.empty();
        withEmptyLines += empty;
        ++puzzles;
    }
    EXPECT_EQ(puzzles, 36);
    // Seven of them have a line without blocks, which readers of the format
    // refused while it was written "0".
    EXPECT_EQ(withEmptyLines, 7);
}
