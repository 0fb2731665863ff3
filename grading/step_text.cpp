/*
 * Words the deductions of a run as sentences in the interface language. For a step within a line,
 * the decided cells are joined into runs, each run becomes a clause, with a block as its reason
 * where the block ranges bear that out, and the clauses fill a sentence chosen by rung. Tried
 * values, search and contradictions have sentences of their own. Positions come in counted from 0
 * and are printed from 1.
 */
#include "step_text.h"

#include "formatted.h"
#include "translate.h"

namespace vek2 {

namespace {

// A run of decided cells of one value, from..to along the line.
struct Run {
    int from, to;
    SolCell value;
};

// Only a position right after the last one extends a run, so positions should come in ascending
// order, with a value for each. Positions 3, 4, 5, 8 with values 1, 1, 2, 2 give the runs 3–4, 5
// and 8.
std::vector<Run> runsOf(const std::vector<int>& positions, const std::vector<SolCell>& values) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!runs.empty() && runs.back().to + 1 == positions[i] && runs.back().value == values[i])
            runs.back().to = positions[i];
        else
            runs.push_back(Run{positions[i], positions[i], values[i]});
    }
    return runs;
}

// The block (its number) that covers the whole run wherever it lies, or -1.
int coveringBlock(const SolLineBase& line, const Run& run) {
    for (const SolBlock& block : line.blocks()) {
        // A block of variable length is passed over, since the clause names a block by one fixed
        // number.
        if (block.colour != static_cast<std::uint8_t>(run.value) || block.positions.empty() ||
            block.minLength != block.maxLength)
            continue;
        // The cells covered from every start run from the last start to the end of the block at
        // its first start. A block of 7 with starts 0 to 3 covers 3 to 6 in this way: 3 <= 3 and 6
        // <= 0 + 7 - 1. Gaps among the starts do not matter.
        if (block.positions.last() <= run.from &&
            run.to <= block.positions.first() + block.minLength - 1)
            return block.minLength;
    }
    return -1;
}

// Takes each block from its first start to its last start at full length, whatever its colour, and
// looks for a shared cell. A block of 2 with starts 0 to 4 reaches 0 to 5, so a run 6–7 is out of
// reach, while a run 5–7 is not.
bool reachedByNoBlock(const SolLineBase& line, const Run& run) {
    for (const SolBlock& block : line.blocks()) {
        if (block.positions.empty())
            continue;
        const int from = block.positions.first(), to = block.positions.last() + block.maxLength - 1;
        if (from <= run.to && run.from <= to)
            return false;
    }
    return true;
}

// States the result without a reason. Emptiness is tested first, because an empty cell is worded
// the same with or without colours.
std::string plainClause(const Run& run, bool colourPuzzle) {
    const int a = run.from + 1, b = run.to + 1;
    if (run.value == kEmpty)
        return a == b ? formatted(tr("клетка %d пуста"), a)
                      : formatted(tr("клетки %d–%d пусты"), a, b);
    if (colourPuzzle)
        return a == b ? formatted(tr("клетка %d цвета %d"), a, run.value)
                      : formatted(tr("клетки %d–%d цвета %d"), a, b, run.value);
    return a == b ? formatted(tr("клетка %d закрашена"), a)
                  : formatted(tr("клетки %d–%d закрашены"), a, b);
}

// Gives a reason only when the block ranges in the line prove it for the whole run, and otherwise
// falls back to the plain clause. An empty cell between two blocks, for example, may lie within
// the reach of one of them and still be empty.
std::string reasonedClause(const SolLineBase& line, const Run& run, bool colourPuzzle) {
    const int a = run.from + 1, b = run.to + 1;
    if (run.value == kEmpty) {
        if (reachedByNoBlock(line, run))
            return a == b ? formatted(tr("ни один блок не достаёт до клетки %d"), a)
                          : formatted(tr("ни один блок не достаёт до клеток %d–%d"), a, b);
        return plainClause(run, colourPuzzle);
    }
    const int block = coveringBlock(line, run);
    if (block < 0)
        return plainClause(run, colourPuzzle);
    return a == b
               ? formatted(tr("блок %d при любом положении закрывает клетку %d"), block, a)
               : formatted(tr("блок %d при любом положении закрывает клетки %d–%d"), block, a, b);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

// The value as a predicate that fits after the word for a cell in the sentences below; they all
// take it as their %s.
std::string valueWord(SolCell value, bool colourPuzzle) {
    if (value == kEmpty)
        return tr("пуста");
    if (colourPuzzle)
        return formatted(tr("цвета %d"), value);
    return tr("закрашена");
}

} // namespace

std::string clueNumbers(const ClueLine& clue) {
    if (clue.blocks.empty())
        return "0";
    std::string text;
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        // No part is ever empty, so an empty text means the first number; blocks of 3, an asterisk
        // and 2 give "3 * 2".
        if (!text.empty())
            text += ' ';
        text += clue.isAsterisk(static_cast<int>(i)) ? std::string("*")
                                                     : std::to_string(clue.blocks[i].length);
    }
    return text;
}

// The reasons are read from the block ranges as they stand in the line at the time of the call, so
// a line changed since the step may yield other clauses.
std::string lineStepText(Rung rung, const SolLineBase& line, const ClueLine& clue,
                         const std::vector<int>& positions, const std::vector<SolCell>& values,
                         bool colourPuzzle) {
    const int number = line.number() + 1;
    const bool row = line.isRow();
    // A line without blocks gets this sentence whatever the rung, and positions and values are not
    // looked at. Row and column have separate full sentences here and below because the Russian
    // words around them change with the gender.
    if (clue.blocks.empty())
        return row ? formatted(tr("В строке %d нет блоков: все её клетки пусты."), number)
                   : formatted(tr("В столбце %d нет блоков: все его клетки пусты."), number);
    std::vector<std::string> clauses;
    // Whole-line steps get plain clauses, since their sentence already gives the agreement of all
    // placements as the reason.
    for (const Run& run : runsOf(positions, values))
        clauses.push_back(rung == Rung::wholeLine ? plainClause(run, colourPuzzle)
                                                  : reasonedClause(line, run, colourPuzzle));
    const std::string what = joined(clauses);
    switch (rung) {
    case Rung::simpleOverlap:
        return row ? formatted(tr("В строке %d %s."), number, what.c_str())
                   : formatted(tr("В столбце %d %s."), number, what.c_str());
    case Rung::overlapAndEdges:
        return row ? formatted(tr("В строке %d с учётом известных клеток %s."), number,
                               what.c_str())
                   : formatted(tr("В столбце %d с учётом известных клеток %s."), number,
                               what.c_str());
    default:
        return row ? formatted(tr("В строке %d все расстановки блоков, совместимые с известными "
                                  "клетками, сходятся: %s."),
                               number, what.c_str())
                   : formatted(tr("В столбце %d все расстановки блоков, совместимые с "
                                  "известными клетками, сходятся: %s."),
                               number, what.c_str());
    }
}

// Here value is what the cell was found to be, not the one tried, and line is the line that became
// impossible. Only the two-lines rung has the "at once" wording, which leaves rounds out; any
// other rung gets the chain sentence with its length.
std::string probeStepText(Rung rung, int x, int y, SolCell value, bool row, int line, int rounds,
                          bool colourPuzzle) {
    const std::string state = valueWord(value, colourPuzzle);
    if (rung == Rung::twoLines)
        return row ? formatted(tr("Клетка (%d, %d) %s: при другом её значении строка %d сразу "
                                  "становится невозможной."),
                               x + 1, y + 1, state.c_str(), line + 1)
                   : formatted(tr("Клетка (%d, %d) %s: при другом её значении столбец %d сразу "
                                  "становится невозможным."),
                               x + 1, y + 1, state.c_str(), line + 1);
    return row ? formatted(tr("Клетка (%d, %d) %s: другое её значение ведёт через цепочку "
                              "выводов длиной %d к противоречию в строке %d."),
                           x + 1, y + 1, state.c_str(), rounds, line + 1)
               : formatted(tr("Клетка (%d, %d) %s: другое её значение ведёт через цепочку "
                              "выводов длиной %d к противоречию в столбце %d."),
                           x + 1, y + 1, state.c_str(), rounds, line + 1);
}

// For a trial that ends with a row and a column wanting different values in the cell where they
// cross. The lines are named row first, but the crossing cell is written as (column, row), to
// match the (x, y) of the decided cell; hence the order of the last four arguments.
std::string conflictStepText(Rung rung, int x, int y, SolCell value, int column, int row,
                             int rounds, bool colourPuzzle) {
    const std::string state = valueWord(value, colourPuzzle);
    if (rung == Rung::twoLines)
        return formatted(tr("Клетка (%d, %d) %s: при другом её значении строка %d и столбец %d "
                            "сразу требуют разного в клетке (%d, %d)."),
                         x + 1, y + 1, state.c_str(), row + 1, column + 1, column + 1, row + 1);
    return formatted(tr("Клетка (%d, %d) %s: другое её значение ведёт через цепочку выводов "
                        "длиной %d к тому, что строка %d и столбец %d требуют разного в клетке "
                        "(%d, %d)."),
                     x + 1, y + 1, state.c_str(), rounds, row + 1, column + 1, column + 1, row + 1);
}

std::string searchStepText(int x, int y, SolCell value, bool colourPuzzle) {
    // The temporary string from valueWord lives until the end of the full expression, so its
    // c_str() stays valid during the call.
    return formatted(tr("Клетка (%d, %d) %s: это показывает только перебор."), x + 1, y + 1,
                     valueWord(value, colourPuzzle).c_str());
}

// Names the line by its whole clue, so that a reader can find it and see which numbers do not fit;
// an empty clue shows as 0.
std::string lineContradictionText(bool row, int line, const ClueLine& clue) {
    const std::string numbers = clueNumbers(clue);
    return row ? formatted(tr("В строке %d противоречие: числа %s не укладываются в известные "
                              "клетки."),
                           line + 1, numbers.c_str())
               : formatted(tr("В столбце %d противоречие: числа %s не укладываются в известные "
                              "клетки."),
                           line + 1, numbers.c_str());
}

// The cell is named by its row alone: y gives the row and x the place along it.
std::string wrongCellText(int x, int y) {
    return formatted(tr("В строке %d противоречие: клетка %d не сходится с решением."), y + 1,
                     x + 1);
}

} // namespace vek2
