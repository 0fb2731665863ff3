#pragma once
// The colours of one .non puzzle: those its "color" lines declare, or, where
// it declares none, the palette colours its colour characters take.
#include "palette_names.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vek2 {

class NonColours {
public:
    explicit NonColours(std::string fileName) : fileName_(std::move(fileName)) {}

    // A "color" line's value: a character, an RGB value and an optional
    // name, in any order.
    void declare(const std::string& value, long at);
    // A character of a count or of the goal, as the file gives it (0: a
    // count without one), in the order of the file.
    void use(char ch, long at);

    // The palette index of a block of that character; only after every use.
    std::uint8_t blockColour(char ch, long at);
    // The file's own colour of such a block, which tells whether its
    // neighbours need a gap.
    int blockId(char ch) const;
    // The palette index of a goal cell, 0 for the background.
    std::uint8_t cellColour(char ch, long at);

    // What the reading changed of the file's colours, in the interface
    // language: the declared colours approximated or merged, or the colours
    // chosen for characters no line declares.
    std::vector<std::string> notes() const;
    bool merged() const { return mapper_.merged(); }

private:
    struct Declared {
        Rgb rgb;
        std::string name;
    };
    void chooseDefaults();

    std::string fileName_;
    std::map<char, Declared> declared_;
    std::string order_; // the declared characters in the order of the file
    ColourMapper mapper_;
    std::string used_; // the characters used, in the order they first appear
    std::map<char, long> firstLine_;
    bool plainUsed_ = false; // a count without a character, or "1" in the goal
    std::map<char, std::uint8_t> defaults_;
    bool defaultsChosen_ = false;
};

} // namespace vek2
