// Whatever the reader accepts, the writer writes back so that the reader
// finds every attribute again: random fields, fields without columns or rows
// among them, with random line attributes.
#include "crossword_files.h"
#include "crossword_reader.h"
#include "crossword_writer.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

Crossword randomCrossword(std::mt19937& random) {
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Crossword cw;
    // One field in four has no columns or no rows.
    const int shape = below(8);
    cw.newField(shape == 0 ? 0 : 1 + below(12), shape == 1 ? 0 : 1 + below(12));
    const int colours = 1 + below(8);
    std::vector<std::uint8_t> drawn(cw.cellCount());
    for (std::uint8_t& cell : drawn)
        cell = below(2) ? static_cast<std::uint8_t>(below(colours + 1)) : 0;
    cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
    cw.updateLines();
    for (const bool isRow : {false, true})
        for (std::size_t l = 0; l < (isRow ? cw.rows() : cw.columns()).size(); ++l) {
            const ClueLine& line = (isRow ? cw.rows() : cw.columns())[l];
            LineMarks marks{below(3) == 0, {}};
            // Up to as many hidden positions as the line has cells, repeats
            // and positions beyond its blocks included.
            const int hidden = line.length > 0 && below(3) == 0 ? below(line.length + 1) : 0;
            for (int i = 0; i < hidden; ++i)
                marks.asterisk.push_back(below(4) == 0 ? below(65536) : below(line.length + 1));
            cw.setLineMarks(isRow, l, marks);
        }
    return cw;
}

} // namespace

TEST(RoundTrip, EveryAttributeOfRandomCrosswordsSurvivesSaveAndLoad) {
    TempDir dir;
    const std::string path = dir.file("r.vek");
    std::mt19937 random(20240611);
    for (int sample = 0; sample < 2000; ++sample) {
        Crossword cw = randomCrossword(random);
        Crossword back;
        // The first ones through the disk, the rest through the same writer
        // and reader in memory (a save waits for the disk).
        if (sample < 50) {
            files::save(path, cw);
            files::load(back, path);
        } else {
            back = readCrossword(vekText(cw, "r"), "r.vek");
        }
        ASSERT_EQ(back.sizex(), cw.sizex()) << sample;
        ASSERT_EQ(back.sizey(), cw.sizey()) << sample;
        ASSERT_EQ(back.cells(), cw.cells()) << sample;
        EXPECT_EQ(back.rowDigits(), cw.rowDigits()) << sample;
        EXPECT_EQ(back.columnDigits(), cw.columnDigits()) << sample;
        for (int direction = 0; direction < 2; ++direction) {
            const auto& written = direction ? cw.rows() : cw.columns();
            const auto& read = direction ? back.rows() : back.columns();
            ASSERT_EQ(read.size(), written.size()) << sample;
            for (std::size_t i = 0; i < read.size(); ++i) {
                EXPECT_EQ(read[i].mixed, written[i].mixed) << sample << " line " << i;
                EXPECT_EQ(read[i].asterisk, written[i].asterisk) << sample << " line " << i;
            }
        }
    }
}

TEST(RoundTrip, AFileTheReaderWouldRefuseIsNotWritten) {
    // Only a model given absurd hidden-number lists from outside could get
    // there; the old file stays.
    TempDir dir;
    const std::string path = dir.write("big.vek", "old");
    Crossword cw;
    cw.newField(2, 2);
    cw.updateLines();
    cw.setLineMarks(true, 0, LineMarks{false, std::vector<int>(20'000, 65535)});
    EXPECT_THROW(files::save(path, cw), FileError);
    EXPECT_EQ(TempDir::read(path), "old");
}

} // namespace vek2
