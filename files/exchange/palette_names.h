#pragma once
// How the interchange writers name the palette colours and which character
// stands for each in a picture, and how a reader turns a file's colour into
// a palette index, telling when several file colours become one.
#include "clue_puzzle.h"
#include "palette.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vek2 {

// Name of palette colour 0..8 in files ("white", "black", ...).
const char* paletteName(int index);
// Name of palette colour 0..8 for the user, in the interface language.
std::string paletteDisplayName(int index);
// Character of palette colour 0..8 in pictures: "." for the background,
// "X" for black, "a" to "g" for colours 2 to 8.
char paletteChar(int index);

// "rrggbb" of palette colour 0..8, lower-case hexadecimal without "#".
std::string paletteHex(int index);

// The palette colours a written file declares: those of the picture and of
// every clue; the background always.
std::array<bool, kPaletteColours> coloursUsed(const Puzzle& puzzle);

// Palette index of a colour that is not the background: the nearest palette
// colour, but never the background itself, which would hide the blocks.
std::uint8_t paletteIndexForBlocks(Rgb colour);

// Collects the file's colours as they are used and remembers which ones
// share a palette index.
class ColourMapper {
public:
    // Palette index of the named colour (not the background).
    std::uint8_t map(const std::string& name, Rgb colour);
    // One note per file colour that is not exactly its palette colour, and
    // one per palette colour that took several file colours, in the
    // interface language.
    std::vector<std::string> notes() const;
    // Some palette colour took several file colours: blocks the file told
    // apart by colour may now need a gap they do not have.
    bool merged() const;

private:
    std::map<std::string, std::uint8_t> byName_;
    std::vector<std::string> approximated_;
    std::map<std::uint8_t, std::vector<std::string>> namesOf_;
};

// Parses "rgb" or "rrggbb" hexadecimal digits, with or without a leading
// "#"; false for anything else.
bool parseHexColour(const std::string& text, Rgb& colour);

} // namespace vek2
