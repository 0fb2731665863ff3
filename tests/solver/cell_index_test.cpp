/*
 * Applies the same random changes to two indexes, cell by cell in one and a word at a time in the
 * other, and compares them after each step. The plain cell array tracks what is held, because
 * write must be told the old value while writeWord is given only the new one.
 */
#include "cell_index.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

// A word written at once leaves the index as writing its cells one by one
// does, whatever values they held: unknown, empty, filled in any colour.
TEST(CellIndex, AWordWrittenAtOnceEqualsItsCellsWrittenOneByOne) {
    std::mt19937_64 random(24);
    const SolCell values[] = {kUnknown, kEmpty, 1, 2, 5, CellIndex::kColours};
    for (int round = 0; round < 200; ++round) {
        const int length = 1 + static_cast<int>(random() % 150);
        CellIndex one, word;
        one.reset(length);
        word.reset(length);
        std::vector<SolCell> cells(static_cast<std::size_t>(length), kUnknown);
        for (int step = 0; step < 6; ++step) {
            const std::size_t w = random() % one.words();
            // About a quarter of the bits survive the two draws. The mask keeps them inside the
            // line: with 70 cells, bit 10 of word 1 would otherwise index cell 74.
            const std::uint64_t bits = random() & random() & one.inLine(w);
            const SolCell after = values[random() % std::size(values)];
            for (int i = 0; i < 64; ++i)
                if (bits >> i & 1) {
                    const std::size_t at = w * 64 + static_cast<std::size_t>(i);
                    one.write(static_cast<int>(at), cells[at], after);
                    cells[at] = after;
                }
            word.writeWord(w, bits, after);
            for (std::size_t x = 0; x < one.words(); ++x)
                for (SolCell v : values)
                    ASSERT_EQ(word.value(v, x), one.value(v, x))
                        << "round " << round << ", value " << int(v) << ", word " << x;
            for (std::size_t x = 0; x < one.words(); ++x)
                ASSERT_EQ(word.filled(x), one.filled(x)) << "round " << round;
        }
    }
}

} // namespace vek2
