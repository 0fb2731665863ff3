/*
 * Brute-force line reasoning that stands apart from the solver, so that the tests can hold the
 * solver's steps against it. The Fillings constructor lists the fitting fillings of every line
 * once, and lineLogic then sifts that list against a field. The other two functions build on
 * lineLogic: one asks it about each line in turn, the other repeats it in rounds after trying a
 * value. Fillings keeps a reference to the puzzle, which must outlive it.
 */
#include "ladder_reference.h"

#include <algorithm>
#include <set>

namespace vek2 {

namespace reference {

Fillings::Fillings(const Puzzle& p) : puzzle(p) {
    const std::size_t count = static_cast<std::size_t>(p.width + p.height);
    byLine.resize(count);
    for (std::size_t id = 0; id < count; ++id) {
        const ClueLine& clue =
            isRow(id) ? p.rows[id - static_cast<std::size_t>(p.width)] : p.columns[id];
        // Empty is a candidate even when the clue has no blocks; the set also drops repeated
        // colours.
        std::set<std::uint8_t> colours{0};
        for (const ClueBlock& b : clue.blocks)
            colours.insert(b.colour);
        const std::vector<std::uint8_t> values(colours.begin(), colours.end());
        const int n = length(id);
        std::vector<std::size_t> digit(static_cast<std::size_t>(n), 0);
        Cells line(static_cast<std::size_t>(n));
        // Counts like an odometer, cell 0 turning fastest: three cells with one colour give 2 * 2
        // * 2 = 8 candidates. The cost is exponential in the length, so lines must stay short.
        for (;;) {
            for (int i = 0; i < n; ++i)
                line[static_cast<std::size_t>(i)] = values[digit[static_cast<std::size_t>(i)]];
            if (fitsLine(clue, line))
                byLine[id].push_back(line);
            int i = 0;
            while (i < n && ++digit[static_cast<std::size_t>(i)] == values.size())
                digit[static_cast<std::size_t>(i++)] = 0;
            if (i == n)
                break;
        }
    }
}

// With width 3, id 4 is row 1, so i = 2 gives 2 + 3 * 1 = 5; id 1 is a column, and i = 2 gives 1 +
// 3 * 2 = 7.
std::size_t Fillings::cellIndex(std::size_t id, int i) const {
    const std::size_t w = static_cast<std::size_t>(puzzle.width);
    return isRow(id) ? static_cast<std::size_t>(i) + w * (id - w)
                     : id + w * static_cast<std::size_t>(i);
}

bool lineLogic(const Fillings& fillings, std::size_t id, const Field& field,
               std::vector<SolCell>& common) {
    const int n = fillings.length(id);
    bool any = false;
    common.assign(static_cast<std::size_t>(n), kUnknown);
    std::vector<bool> differs(static_cast<std::size_t>(n), false);
    for (const Cells& line : fillings.byLine[id]) {
        bool consistent = true;
        for (int i = 0; i < n && consistent; ++i) {
            const SolCell known = field[fillings.cellIndex(id, i)];
            consistent = isUnknown(known) ||
                         known == static_cast<SolCell>(line[static_cast<std::size_t>(i)]);
        }
        if (!consistent)
            continue;
        // The first consistent filling sets the values, later ones only mark differences: 110 and
        // 011 leave just the middle cell known.
        for (std::size_t i = 0; i < line.size(); ++i) {
            const SolCell v = static_cast<SolCell>(line[i]);
            if (!any)
                common[i] = v;
            else if (common[i] != v)
                differs[i] = true;
        }
        any = true;
    }
    for (std::size_t i = 0; i < common.size(); ++i)
        if (differs[i])
            common[i] = kUnknown;
    return any;
}

bool lineDecidesSomething(const Fillings& fillings, const Field& field) {
    std::vector<SolCell> common;
    for (std::size_t id = 0; id < fillings.lineCount(); ++id) {
        // A line that no filling fits counts as deciding something.
        if (!lineLogic(fillings, id, field, common))
            return true;
        for (int i = 0; i < fillings.length(id); ++i)
            if (!isUnknown(common[static_cast<std::size_t>(i)]) &&
                isUnknown(field[fillings.cellIndex(id, i)]))
                return true;
    }
    return false;
}

bool refutes(const Fillings& fillings, const Field& start, std::size_t cell, SolCell value,
             int maxRounds) {
    Field field = start;
    field[cell] = value;
    const std::size_t w = static_cast<std::size_t>(fillings.puzzle.width);
    std::set<std::size_t> news{cell % w, w + cell / w};
    std::vector<SolCell> common;
    for (int round = 1; round <= maxRounds && !news.empty(); ++round) {
        // Writes wait until every line of the round has been read, so no line profits from
        // another's finding before the next round.
        std::vector<std::pair<std::size_t, SolCell>> writes;
        for (std::size_t id : news) {
            if (!lineLogic(fillings, id, field, common))
                return true;
            for (int i = 0; i < fillings.length(id); ++i)
                if (!isUnknown(common[static_cast<std::size_t>(i)]))
                    writes.emplace_back(fillings.cellIndex(id, i),
                                        common[static_cast<std::size_t>(i)]);
        }
        news.clear();
        for (const auto& write : writes) {
            if (field[write.first] == write.second)
                continue;
            // A row and a column of the same round demanded different values here.
            if (!isUnknown(field[write.first]))
                return true;
            field[write.first] = write.second;
            news.insert(write.first % w);
            news.insert(w + write.first / w);
        }
    }
    return false;
}

} // namespace reference

} // namespace vek2
