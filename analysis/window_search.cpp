/*
 * Slides a square over the field and, at each position, asks a SAT solver for a filling that
 * differs from the picture in an open cell. The constructor works out how many positions there
 * are; next() walks them through nextWindow_, so a later call goes on where the last one stopped,
 * and search() handles one position. The puzzle and the known cells are held by reference and must
 * outlive the object.
 */
#include "window_search.h"

#include "puzzle_encoding.h"
#include "sat_session.h"
#include "watch.h"

#include <algorithm>

namespace vek2 {

WindowSearch::WindowSearch(const Puzzle& puzzle, const std::vector<SolCell>& known, int side)
    : puzzle_(puzzle), known_(known), side_(std::max(side, 2)), stride_(std::max(side / 2, 1)) {
    // Positions along one axis, rounded up so that the end is covered. With side_ 10, stride_ 5
    // and length 23 this is (23 - 10 + 4) / 5 + 1 = 4: offsets 0, 5, 10, and 15 pulled back to 13.
    const auto count = [&](int length) {
        return length <= side_ ? 1 : (length - side_ + stride_ - 1) / stride_ + 1;
    };
    across_ = count(puzzle.width);
    down_ = count(puzzle.height);
}

bool WindowSearch::next(const std::vector<std::uint8_t>& open, Watch& watch, bool exhaust,
                        long long conflicts, long long windows,
                        const std::function<void(const OtherSolution&)>& found) {
    for (long long searched = 0; searched < windows && !finished();) {
        if (watch.poll())
            return false;
        const int col = static_cast<int>(nextWindow_ % across_);
        const int row = static_cast<int>(nextWindow_ / across_);
        // Advanced before the search, so a window is not visited again, whatever its outcome.
        ++nextWindow_;
        // The last window of a row or column ends at the field's edge.
        const int x0 = std::max(0, std::min(col * stride_, puzzle_.width - side_));
        const int y0 = std::max(0, std::min(row * stride_, puzzle_.height - side_));
        const int outcome = search(x0, y0, open, watch, exhaust, conflicts, found);
        if (outcome > 0)
            return true;
        // Windows without an open cell (-1) cost nothing against the limit.
        searched += outcome == 0 ? 1 : 0;
    }
    return false;
}

int WindowSearch::search(int x0, int y0, const std::vector<std::uint8_t>& open, Watch& watch,
                         bool exhaust, long long conflicts,
                         const std::function<void(const OtherSolution&)>& found) {
    const FieldRect rect{x0, y0, std::min(x0 + side_, puzzle_.width),
                         std::min(y0 + side_, puzzle_.height)};
    const std::size_t w = static_cast<std::size_t>(puzzle_.width);
    std::vector<std::size_t> cells; // open cells of the window, field indices
    for (int y = rect.y0; y < rect.y1; ++y)
        for (int x = rect.x0; x < rect.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y);
            if (open[i] && isUnknown(known_[i]))
                cells.push_back(i);
        }
    if (cells.empty())
        return -1;
    auto session = std::make_shared<SatSession>();
    PuzzleEncoding::Settings settings;
    settings.rect = rect;
    settings.skipKnownLines = true;
    session->encode(puzzle_, known_, watch, settings);
    if (session->encoding().outcome() != PuzzleEncoding::Outcome::ready)
        return 0;
    bool any = false;
    std::vector<std::uint8_t> taken(cells.size(), 0);
    std::vector<int> differs;
    for (;;) {
        PuzzleEncoding& encoding = session->encoding();
        // "Some open cell not found before differs from the picture".
        differs.clear();
        bool always = false;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::size_t i = cells[k];
            const int same =
                encoding.literal(encoding.cellOf(static_cast<int>(i % w), static_cast<int>(i / w)),
                                 puzzle_.picture[i]);
            // A cell whose literal is fixed to the picture's value cannot differ, so it stays out
            // of the clause.
            if (taken[k] || same == kTrueLit)
                continue;
            always = always || same == kFalseLit;
            differs.push_back(-same);
        }
        if (differs.empty())
            break;
        // A cell already fixed to the other value makes the clause true by itself, so none is
        // added.
        if (!always) {
            // One clause, closed by 0. Earlier clauses stay in the solver, which is harmless:
            // taken only grows, so each new clause is stricter. If "a, b or c differs" gave b, the
            // next says "a or c".
            for (int literal : differs)
                session->solver().constrain(literal);
            session->solver().constrain(0);
        }
        if (solveWatched(session, watch, conflicts) != 10)
            break;
        OtherSolution other;
        // Scanning row by row keeps other.cells ascending, as the binary search below needs.
        for (int y = rect.y0; y < rect.y1; ++y)
            for (int x = rect.x0; x < rect.x1; ++x) {
                const std::size_t i = static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y);
                const std::uint8_t value = encoding.modelValue(encoding.cellOf(x, y));
                if (value != puzzle_.picture[i]) {
                    other.cells.push_back(i);
                    other.values.push_back(value);
                }
            }
        // Each round marks at least one new cell, so the loop ends after at most cells.size()
        // solutions.
        for (std::size_t k = 0; k < cells.size(); ++k)
            taken[k] =
                taken[k] || std::binary_search(other.cells.begin(), other.cells.end(), cells[k]);
        any = true;
        found(other);
        if (!exhaust)
            break;
    }
    return any ? 1 : 0;
}

} // namespace vek2
