#include "solve_memory.h"

#include "colour_step.h"

#include "formatted.h"
#include "translate.h"

#include <algorithm>

namespace vek2 {

namespace {
// Measured on the largest fields: per cell of a line its cells, the
// author's cells, the cell index, the cover counts and the changed list;
// per block the block itself and its shapes for the rules.
constexpr std::size_t kBytesPerLineCell = 12;
constexpr std::size_t kBytesPerBlock = 100;
constexpr std::size_t kBytesPerLine = 700;

std::size_t lineNeed(const ClueLine& line) {
    std::size_t need = lineMemoryNeed(line.length, 0);
    long used = 0;
    for (std::size_t b = 0; b < line.blocks.size(); ++b)
        used += line.blocks[b].length + (b > 0 ? 1 : 0);
    // The starts of a block span the line's slack: past one word, bits.
    const long slack = std::max<long>(line.length - used, 0);
    const std::size_t words = static_cast<std::size_t>((slack + 64) / 64);
    need += line.blocks.size() * (kBytesPerBlock + (words > 1 ? words * 8 : 0));
    return need;
}

} // namespace

std::size_t lineMemoryNeed(int length, std::size_t blocks) {
    return kBytesPerLine + kBytesPerLineCell * static_cast<std::size_t>(std::max(length, 0)) +
           kBytesPerBlock * blocks;
}

std::size_t solveMemoryNeed(const std::vector<ClueLine>& columns,
                            const std::vector<ClueLine>& rows) {
    std::size_t need = columns.size() * rows.size(); // the grid's cells
    std::size_t colours = 1, blocks = 0;
    for (const auto* lines : {&columns, &rows})
        for (const ClueLine& line : *lines) {
            need += lineNeed(line);
            blocks += line.blocks.size();
            for (const ClueBlock& block : line.blocks)
                colours = std::max<std::size_t>(colours, block.colour);
        }
    // Blocks of several colours: the colour step keeps every line's colour
    // possibilities.
    if (colours > 1)
        need += ColourStep::memoryNeed(columns.size(), rows.size(), colours, blocks);
    return need;
}

std::string solveMemoryRefusal(std::size_t need) {
    const auto megabytes = [](std::size_t bytes) {
        return std::to_string((bytes + (std::size_t{1} << 20) - 1) >> 20);
    };
    return formatted(
        tr("Поле слишком велико для решения: нужно около %s МБ памяти, а предел %s МБ"),
        megabytes(need).c_str(), megabytes(kSolveMemoryBudget).c_str());
}

} // namespace vek2
