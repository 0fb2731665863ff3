#pragma once
// The undo and redo history of a crossword's picture and line marks. A step
// keeps what an edit changed, compressed, never a plain copy of the field:
// for an edit that keeps the size, the exclusive or of the cells before and
// after (the same data undoes and redoes it; a negative, a fill or a move
// compresses to almost nothing); for one that changes the size, the whole
// other field; and the marks of the lines that carry any.
//
// Its memory is bounded twice: at most kStepLimit steps, and at most
// kByteBudget bytes of its own (bytes()): the oldest steps are forgotten
// first. A single step is never much larger than one field (16 MiB at the
// largest), so the newest step always fits, and it is always kept.
#include "clue_lines.h"
#include "field_edit.h"
#include "picture.h"
#include "puzzle_info.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace vek2 {

// One state of what the history keeps: the field, the marks of its lines
// and the puzzle's info.
struct FieldState {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    std::vector<PlacedMarks> marks;
    PuzzleInfo info;
};

class History {
public:
    static constexpr std::size_t kStepLimit = 100;
    static constexpr std::size_t kByteBudget = std::size_t{128} << 20;

    explicit History(std::size_t byteBudget = kByteBudget) : byteBudget_(byteBudget) {}

    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // What the steps take in memory, their bookkeeping included.
    std::size_t bytes() const;

    // What the step undo or redo would cross was; only while there is one.
    EditName undoName() const { return undo_.back().name; }
    EditName redoName() const { return redo_.front().name; }

    // Records the step `name` from before to the picture after as the
    // newest; what was undone can no longer be redone.
    void record(EditName name, const FieldState& before, const Picture& after);
    // The state before the newest step, given the state now (the step moves
    // to the redo list). Nothing to undo: current unchanged.
    FieldState undo(FieldState current);
    // The state after the step undone last, given the state now.
    FieldState redo(FieldState current);
    void clear();

    // Names the state the field is in: every recorded step makes a new one,
    // undo and redo come back to the one on the step's other side, so that
    // a document can tell whether it is back at the picture it saved.
    std::uint64_t state() const { return state_; }

private:
    struct Step {
        int width = 0; // of the field on the other side of the step
        int height = 0;
        bool wholeField = false; // packed: the other field, else the cells' exclusive or
        std::size_t rawSize = 0; // bytes of the unpacked cells
        std::vector<unsigned char> packed;
        // A step of few cells of the same field: those cells and their
        // exclusive or instead of packed (a stroke on a large field would
        // otherwise pack megabytes of zeros).
        std::vector<std::pair<std::size_t, std::uint8_t>> changedCells;
        std::vector<PlacedMarks> marks; // on the other side of the step
        PuzzleInfo info;                // on the other side of the step
        EditName name = EditName::drawing;
        std::uint64_t otherState = 0; // state() on the other side of the step
        std::size_t bytes() const;
    };
    // Crosses the step from the state on one side of it: returns that other
    // state and leaves in the step what crosses back.
    static FieldState cross(Step& step, FieldState current);
    void trim();

    std::size_t byteBudget_;
    std::uint64_t state_ = 0;
    std::uint64_t lastState_ = 0; // the newest state handed out
    std::deque<Step> undo_;       // newest at the back
    std::deque<Step> redo_;       // newest at the front
};

} // namespace vek2
