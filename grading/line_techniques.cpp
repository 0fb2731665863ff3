#include "line_techniques.h"

#include "puzzle.h"
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {

// Moves the line's list of changes to set; true when it held any.
bool takeSet(SolLineBase& line, std::vector<int>& set) {
    const std::vector<int>& changed = line.changed();
    if (changed.empty())
        return false;
    set.insert(set.end(), changed.begin(), changed.end());
    line.clearChanged();
    return true;
}

} // namespace

bool simpleOverlap(SolLineBase& line, std::vector<int>& set) {
    // The ordered line's fast rules read the starts alone, which the clue
    // alone gives in a fresh line; the unordered line's rules know no order
    // and find only what every arrangement shares.
    line.clearChanged();
    if (auto* ordered = dynamic_cast<SolLine*>(&line))
        ordered->updateLineFast();
    else
        line.updateLine();
    return takeSet(line, set);
}

bool overlapAndEdges(SolLineBase& line, std::vector<int>& set) {
    // The rules read an empty list of changes as "nothing set yet" (the
    // slower rules run only after the quicker ones set nothing).
    line.clearChanged();
    bool setAny = false;
    for (;;) {
        const unsigned long before = line.version();
        bool updated = false;
        do {
            line.updateLine();
            updated = takeSet(line, set);
            setAny = setAny || updated;
        } while (line.prunePositions());
        if (!updated && line.version() == before)
            return setAny;
    }
}

bool wholeLine(SolLineBase& line, std::vector<int>& set) {
    line.clearChanged();
    if (!line.checkVariants())
        return false;
    takeSet(line, set);
    overlapAndEdges(line, set);
    return true;
}

bool hasUnknownCells(const SolLineBase& line) {
    return std::any_of(line.cells().begin(), line.cells().end(),
                       [](SolCell v) { return isUnknown(v); });
}

bool knownLineFits(const ClueLine& clue, const SolLineBase& line) {
    if (hasUnknownCells(line))
        return false;
    const std::vector<SolCell>& cells = line.cells();
    const ClueLine runs = clueLineFrom(line.length(), [&](int i) {
        return static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i)]);
    });
    return lineFits(clue, runs);
}

} // namespace vek2
