/*
 * Checks the sums behind the size of an imported field, from typed text to a verdict. Two strings
 * are read into a pair of 64-bit sides, which can be judged too short or refused with a message.
 * Other cases work out one side, or both, from the size of the picture. The calls take plain
 * values and share no state, so each test stands alone.
 */
#include "import_field_size.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(ImportFieldSize, ReadsLeadingNumbersAndRepeatsTheWidthForAMissingHeight) {
    struct Case {
        const char* width;
        const char* height;
        std::int64_t expectedWidth, expectedHeight;
    };
    // Reading stops at the first character that is not part of a decimal number, so "0x20" gives 0
    // and "1e3" gives 1. A lone "-" holds no number and counts as missing. Only the height is
    // filled in from the other side: an empty width stays 0 beside a height of 12.
    const Case cases[] = {
        {"55", "55", 55, 55},  {"  +40x", "12 ", 40, 12}, {"30", "", 30, 30},
        {"30", "abc", 30, 30}, {"", "12", 0, 12},         {"-5", "20", -5, 20},
        {"0x20", "1e3", 0, 1}, {"\t7", "-", 7, 7},
    };
    for (const Case& c : cases) {
        const FieldSides sides = readFieldSides(c.width, c.height);
        EXPECT_EQ(sides.width, c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(sides.height, c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST(ImportFieldSize, NumbersBeyondAnyFieldAreNeverWrappedIntoSmallOnes) {
    // 65586 would be 50 in sixteen bits, 2^32 + 40 would be 40 in 32.
    EXPECT_EQ(readFieldSides("65586", "").width, 65586);
    EXPECT_EQ(readFieldSides("4294967336", "20").width, 4294967336LL);
    // These 23 digits do not fit in 64 bits, so the exact result is left open; it must stay above
    // 65535 and be refused.
    const FieldSides huge = readFieldSides("99999999999999999999999", "20");
    EXPECT_GT(huge.width, 65535);
    EXPECT_FALSE(importSizeRefusal(huge).empty());
}

TEST(ImportFieldSize, SidesUpToTenAreStillBeingTyped) {
    // One short side is enough, and the limit belongs to the short range: 10 counts as short, 11
    // does not.
    EXPECT_TRUE(fieldSidesTooShort({10, 50}));
    EXPECT_TRUE(fieldSidesTooShort({50, 10}));
    EXPECT_TRUE(fieldSidesTooShort({-5, 50}));
    EXPECT_FALSE(fieldSidesTooShort({11, 11}));
}

TEST(ImportFieldSize, SidesAbove220AreRefusedWithAReason) {
    EXPECT_EQ(importSizeRefusal({11, 11}), "");
    EXPECT_EQ(importSizeRefusal({220, 220}), "");
    // One side over the limit is enough. The message must name both the limit and the sides as
    // typed.
    for (const FieldSides sides :
         {FieldSides{221, 20}, FieldSides{20, 221}, FieldSides{70000, 70000}}) {
        const std::string reason = importSizeRefusal(sides);
        EXPECT_NE(reason.find("220"), std::string::npos) << reason;
        EXPECT_NE(reason.find(std::to_string(sides.width) + " x " + std::to_string(sides.height)),
                  std::string::npos)
            << reason;
    }
}

TEST(ImportFieldSize, TheOtherSideKeepsThePicturesProportions) {
    struct Case {
        std::int64_t typed;
        int along, other;
        std::int64_t expected;
    };
    const Case cases[] = {
        {55, 330, 110, 18}, // 18.33
        {55, 90, 60, 37},   // 36.67
        {30, 100, 100, 30}, // square
        {45, 100, 10, 5},   // 4.5 rounds up
        {3, 1000, 1, 1},    // never 0 for a side typed
        {0, 100, 50, 0},    // no side typed yet
        {-4, 100, 50, 0},
        {40, 0, 50, 0},                                     // no picture
        {99'999'999'999'999LL, 3, 1, 99'999'999'999'999LL}, // beyond any field stays beyond
    };
    for (const Case& c : cases)
        EXPECT_EQ(proportionalSide(c.typed, c.along, c.other), c.expected)
            << c.typed << " along " << c.along << " to " << c.other;
}

TEST(ImportFieldSize, ATallPictureTakesTheLongestSideShown) {
    const FieldSides wide = proportionalSides(55, 330, 110);
    EXPECT_EQ(wide.width, 55);
    EXPECT_EQ(wide.height, 18);
    // 55 cells wide would make a picture of 1 x 10 pixels 550 cells high.
    const FieldSides tall = proportionalSides(55, 10, 100);
    EXPECT_EQ(tall.height, kMaxImportSide);
    // The height is capped first and the width follows from it: 220 * 10 / 100 = 22.
    EXPECT_EQ(tall.width, 22);
    EXPECT_TRUE(importSizeRefusal(tall).empty());
}

} // namespace vek2
