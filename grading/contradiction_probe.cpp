/*
 * Plays out an assumed cell value round by round without touching the grid. The probe has its own
 * cells; news lists tell each line which of them it has yet to read, and a line answers either
 * from the kept implications or by working on a private copy. What the lines decide is collected
 * during the round and goes into the cells only at its end, where it becomes the news of the
 * crossing lines. Each run first undoes the previous one, while the storage of the line copies is
 * reused.
 */
#include "contradiction_probe.h"

#include "consistency_error.h"
#include "line_techniques.h"
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

ContradictionProbe::ContradictionProbe(const DeductionGrid& grid, LineImplications& implications)
    : grid_(grid), implications_(implications), cells_(grid.cells()), copies_(grid.lineCount()),
      owned_(grid.lineCount(), 0), served_(grid.lineCount(), 0), read_(grid.lineCount(), 0),
      news_(grid.lineCount()), hasNews_(grid.lineCount(), 0) {
    ordered_.reserve(grid.lineCount());
    for (std::size_t id = 0; id < grid.lineCount(); ++id)
        ordered_.push_back(dynamic_cast<const SolLine*>(&grid.line(id)) != nullptr);
}

// Gives the probe's private copy of a line, made on first use in a run. Later calls in that run
// return the same copy with all it has learnt, so rounds build on each other.
SolLineBase& ContradictionProbe::own(std::size_t id) {
    if (!owned_[id]) {
        // A copy kept from an earlier probe takes the grid's line over in
        // its own storage.
        if (copies_[id])
            copies_[id]->copyFrom(grid_.line(id), false);
        else
            copies_[id] = grid_.line(id).trialCopy();
        owned_[id] = 1;
        ownedList_.push_back(id);
        markRead(id);
        // What kept implications decided of it before.
        if (served_[id]) {
            // The copy starts from the grid's line and lacks what the kept implication added, so
            // the gaps are filled from the probe's cells. Cells the copy already knows are left
            // alone; run finds a clash among the news.
            SolLineBase& line = *copies_[id];
            for (int i = 0; i < line.length(); ++i) {
                const SolCell known = cells_[grid_.cellIndex(id, i)];
                if (!isUnknown(known) && isUnknown(line.cells()[static_cast<std::size_t>(i)]))
                    line.setSol(i, known, "probe");
            }
        }
    }
    return *copies_[id];
}

// Queues a position, not a value: the line looks the value up in cells_ when it reads its news.
// The flag keeps a line from entering the round's list twice.
void ContradictionProbe::addNews(std::size_t id, int at) {
    if (!hasNews_[id]) {
        hasNews_[id] = 1;
        withNews_.push_back(id);
        newsKept_.push_back(id);
    }
    news_[id].push_back(at);
}

// Undoes only what the last run noted in its lists, so the cost follows the size of that run and
// not of the grid. The copies stay allocated but are no longer owned, which makes own fill them
// afresh.
void ContradictionProbe::reset() {
    for (std::size_t i : touched_)
        cells_[i] = grid_.cell(i);
    touched_.clear();
    for (std::size_t id : ownedList_)
        owned_[id] = 0;
    ownedList_.clear();
    for (std::size_t id : readList_)
        read_[id] = served_[id] = 0;
    readList_.clear();
    // A run that ended in a contradiction leaves news unread.
    for (std::size_t id : newsKept_) {
        hasNews_[id] = 0;
        news_[id].clear();
    }
    newsKept_.clear();
    withNews_.clear();
}

ContradictionProbe::Result ContradictionProbe::run(std::size_t cell, SolCell value, int maxRounds) {
    reset();
    Result result;
    const auto refuted = [&](std::size_t line, int round) {
        result.refuted = true;
        result.rounds = round;
        result.line = line;
        return result;
    };
    cells_[cell] = value;
    touched_.push_back(cell);
    const unsigned x = static_cast<unsigned>(grid_.columnOf(cell)),
                   y = static_cast<unsigned>(grid_.rowOf(cell));
    // The column knows the cell by its y and the row by its x.
    addNews(grid_.columnId(x), static_cast<int>(y));
    addNews(grid_.rowId(y), static_cast<int>(x));
    std::vector<std::size_t> round;
    for (int r = 1; r <= maxRounds; ++r) {
        // If round 1 decides nothing new, round 2 finds no news and the run ends settled with
        // rounds at 1.
        if (withNews_.empty()) {
            result.rounds = r - 1;
            result.settled = true;
            return result;
        }
        // The order of the lines within a round changes nothing but which
        // of several contradictions is named: the lowest line id.
        round.swap(withNews_);
        withNews_.clear();
        std::sort(round.begin(), round.end());
        writes_.clear();
        for (std::size_t id : round) {
            // A line that learns one cell beyond the grid's: what it decides
            // may be kept from before.
            const bool single = !owned_[id] && !served_[id] && news_[id].size() == 1;
            int at = 0;
            SolCell learnt = kUnknown;
            if (single) {
                at = news_[id].front();
                learnt = cells_[grid_.cellIndex(id, at)];
                const SolLineBase& line = grid_.line(id);
                const SolCell mine = line.cells()[static_cast<std::size_t>(at)];
                if (mine == learnt) {
                    news_[id].clear();
                    hasNews_[id] = 0;
                    continue;
                }
                // The grid's line already holds another value here, so no placement needs to be
                // tried.
                if (!isUnknown(mine))
                    return refuted(id, r);
                LineImplications::Implication kept;
                if (implications_.find(id, at, learnt, line.version(), kept)) {
                    markRead(id);
                    // From now on the probe knows more of this line than the grid's line does.
                    // News in a later round is therefore not single, and own has to catch up
                    // first.
                    served_[id] = 1;
                    news_[id].clear();
                    hasNews_[id] = 0;
                    if (kept.contradiction)
                        return refuted(id, r);
                    // Kept decisions take the same way as fresh ones, so a clash with a crossing
                    // line shows up at the end of the round either way.
                    for (const LineImplications::Decided* d = kept.begin; d != kept.end; ++d)
                        writes_.push_back(Write{id, d->at, d->value});
                    continue;
                }
            }
            const unsigned long version = grid_.line(id).version();
            // Stores the outcome only when the line learnt exactly one cell beyond the grid's
            // line; with more, the result would not follow from that cell alone. It reads the
            // copy, so it may be called only after own. The version is that of the grid's line,
            // which the work on the copy does not change.
            const auto keep = [&](bool contradiction) {
                if (!single)
                    return;
                kept_.clear();
                for (int i : set_)
                    kept_.push_back(LineImplications::Decided{
                        i, copies_[id]->cells()[static_cast<std::size_t>(i)]});
                implications_.keep(id, at, learnt, version, contradiction, kept_);
            };
            set_.clear();
            SolLineBase& line = own(id);
            for (int i : news_[id]) {
                const SolCell known = cells_[grid_.cellIndex(id, i)];
                const SolCell mine = line.cells()[static_cast<std::size_t>(i)];
                if (mine == known)
                    continue;
                if (!isUnknown(mine))
                    return refuted(id, r);
                line.setSol(i, known, "probe");
            }
            news_[id].clear();
            hasNews_[id] = 0;
            const unsigned long overwrites = line.overwrites();
            try {
                // The walk over the placements takes the new cells in at once:
                // in an ordered line whose starts were settled against the
                // rest, the cheap rules first would only repeat part of it.
                if (!ordered_[id])
                    overlapAndEdges(line, set_);
                wholeLine(line, set_);
            } catch (const ConsistencyError&) {
                keep(true);
                return refuted(id, r);
            }
            // A contradiction does not have to throw. It also shows when the count of overwritten
            // cells has risen, or when the line is full and does not fit its clue.
            if (line.overwrites() != overwrites ||
                (!hasUnknownCells(line) && !knownLineFits(grid_.clue(id), line))) {
                keep(true);
                return refuted(id, r);
            }
            keep(false);
            for (int i : set_)
                writes_.push_back(Write{id, i, line.cells()[static_cast<std::size_t>(i)]});
        }
        // Applied only now, so every line of the round worked from the same cells whatever its
        // place in the order.
        for (const Write& w : writes_) {
            const std::size_t at = grid_.cellIndex(w.line, w.at);
            if (cells_[at] == w.value)
                continue;
            if (!isUnknown(cells_[at])) {
                // The crossing line wrote it in this round: what a line read
                // before, it does not write over.
                result.conflict = true;
                result.crossing = grid_.crossingId(w.line, w.at);
                return refuted(w.line, r);
            }
            // The cell is still unknown here, so it is noted once, before its first write, for
            // reset to restore.
            if (cells_[at] == grid_.cell(at))
                touched_.push_back(at);
            cells_[at] = w.value;
            // When column 3 decides its cell 5, row 5 gets news at position 3.
            addNews(grid_.crossingId(w.line, w.at), static_cast<int>(grid_.numberOf(w.line)));
        }
        result.rounds = r;
    }
    // The rounds are used up: news still waiting means that the run was cut short, not settled.
    result.settled = withNews_.empty();
    return result;
}

} // namespace vek2
