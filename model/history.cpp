/*
 * Keeps undo and redo as two deques of steps, each holding what is needed to reach the state on
 * its other side. Recording compares the old state with the new picture and picks the smallest
 * suitable form: a short list of cells, a packed exclusive or, or the whole old field. Undo and
 * redo both take a step from one deque, cross it, which turns it round, and put it on the other.
 * Each of these ends by trimming to the limits.
 */
#include "history.h"

#include "consistency_error.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace vek2 {

namespace {

// The fastest level: the data is mostly runs (of zeros in an exclusive or),
// which every level packs alike, and an edit of the largest field must not
// wait for the history.
constexpr int kPackLevel = 1;

std::vector<unsigned char> pack(const std::vector<std::uint8_t>& raw) {
    // The bound covers data that does not shrink at all, so the buffer has room for every input;
    // compress2 then lowers size to the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), kPackLevel) !=
        Z_OK)
        throw ConsistencyError("history step not packed");
    packed.resize(size);
    // The budget counts capacity, so the unused tail of the worst-case buffer would be charged to
    // the step.
    packed.shrink_to_fit();
    return packed;
}

std::vector<std::uint8_t> unpack(const std::vector<unsigned char>& packed, std::size_t rawSize) {
    std::vector<std::uint8_t> raw(rawSize);
    uLongf size = static_cast<uLongf>(rawSize);
    // The packed data is stored without its raw length, so the caller passes it, and a result that
    // is shorter counts as damage too.
    if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        size != rawSize)
        throw ConsistencyError("history step not unpacked");
    return raw;
}

std::size_t marksBytes(const std::vector<PlacedMarks>& marks) {
    std::size_t sum = marks.capacity() * sizeof(PlacedMarks);
    for (const PlacedMarks& m : marks)
        sum += m.marks.asterisk.capacity() * sizeof(int);
    return sum;
}

} // namespace

std::size_t History::Step::bytes() const {
    // The sizeof does not evaluate front(), so an empty list is fine here.
    return sizeof(Step) + packed.capacity() +
           changedCells.capacity() * sizeof(changedCells.front()) + marksBytes(marks) +
           info.title.capacity() + info.author.capacity() + info.copyright.capacity() +
           info.description.capacity() + info.source.capacity() + info.id.capacity();
}

std::size_t History::bytes() const {
    std::size_t sum = 0;
    for (const Step& s : undo_)
        sum += s.bytes();
    for (const Step& s : redo_)
        sum += s.bytes();
    return sum;
}

void History::record(EditName name, const FieldState& before, const Picture& after) {
    redo_.clear();
    Step step;
    step.name = name;
    step.width = before.width;
    step.height = before.height;
    step.marks = before.marks;
    step.info = before.info;
    // Once this is false both cell arrays have the same length, which the loops below rely on when
    // they index them together.
    step.wholeField = before.width != after.width() || before.height != after.height() ||
                      before.cells.size() != after.cells().size();
    if (step.wholeField) {
        step.packed = pack(before.cells);
        step.rawSize = before.cells.size();
    } else {
        const std::vector<std::uint8_t>& now = after.cells();
        // The list costs far more per cell than a byte, so it is kept for small edits: up to 3906
        // cells on a 1000 x 1000 field. The scan stops one past the limit, which is how the next
        // test tells that there were too many.
        const std::size_t few = std::max<std::size_t>(64, now.size() / 256);
        for (std::size_t i = 0; i < now.size() && step.changedCells.size() <= few; ++i)
            if (before.cells[i] != now[i])
                step.changedCells.emplace_back(i,
                                               static_cast<std::uint8_t>(before.cells[i] ^ now[i]));
        if (step.changedCells.size() > few) {
            // Crossing applies the packed difference and the list both, so entries left here would
            // flip their cells back.
            step.changedCells = {};
            std::vector<std::uint8_t> difference(before.cells.size());
            for (std::size_t i = 0; i < difference.size(); ++i)
                difference[i] = static_cast<std::uint8_t>(before.cells[i] ^ now[i]);
            step.packed = pack(difference);
        }
        step.changedCells.shrink_to_fit();
        step.rawSize = now.size();
    }
    // The step takes the old number and the field a fresh one: the first record leaves 0 in the
    // step and 1 in state_. Numbers come from lastState_, so an edit made after an undo gets 2,
    // not the abandoned 1 again.
    step.otherState = std::exchange(state_, ++lastState_);
    undo_.push_back(std::move(step));
    trim();
}

FieldState History::cross(Step& step, FieldState current) {
    FieldState other;
    other.width = step.width;
    other.height = step.height;
    // Marks and info are swapped whole in every step, whichever form the cells have.
    other.marks = std::exchange(step.marks, std::move(current.marks));
    other.info = std::exchange(step.info, std::move(current.info));
    if (step.wholeField) {
        other.cells = unpack(step.packed, step.rawSize);
        step.width = current.width;
        step.height = current.height;
        // The old field has been unpacked by now, so its place can take the current one for the
        // way back.
        step.packed = pack(current.cells);
        step.rawSize = current.cells.size();
    } else {
        other.cells = std::move(current.cells);
        // An exclusive or only fits the field it was made from; the length check also keeps the
        // indices below in range.
        if (step.rawSize != other.cells.size())
            throw ConsistencyError("history step of another field");
        if (!step.packed.empty()) {
            const std::vector<std::uint8_t> difference = unpack(step.packed, step.rawSize);
            for (std::size_t i = 0; i < difference.size(); ++i)
                other.cells[i] ^= difference[i];
        }
        for (const auto& [at, change] : step.changedCells)
            other.cells[at] ^= change;
    }
    return other;
}

FieldState History::undo(FieldState current) {
    if (undo_.empty())
        return current;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    FieldState before = cross(step, std::move(current));
    // Swaps the two numbers, so crossing the same step again restores the present one.
    state_ = std::exchange(step.otherState, state_);
    redo_.push_front(std::move(step));
    // A whole-field step was packed anew from other cells and may have grown, so the budget is
    // checked again.
    trim();
    return before;
}

FieldState History::redo(FieldState current) {
    if (redo_.empty())
        return current;
    Step step = std::move(redo_.front());
    redo_.pop_front();
    FieldState after = cross(step, std::move(current));
    state_ = std::exchange(step.otherState, state_);
    undo_.push_back(std::move(step));
    trim();
    return after;
}

void History::clear() {
    undo_.clear();
    redo_.clear();
    // A new number rather than 0, so that a state remembered from before the clearing is not taken
    // for this one.
    state_ = ++lastState_;
}

void History::trim() {
    // Counting undo steps is enough: recording empties the redo list, and undo and redo only move
    // steps between the two.
    while (undo_.size() > kStepLimit)
        undo_.pop_front();
    std::size_t total = bytes();
    // The oldest undo steps go first, then the redo steps farthest away; the
    // step just made is kept.
    while (total > byteBudget_ && undo_.size() > 1) {
        // The size is taken off before the pop destroys the step, which saves summing all steps
        // again on each round.
        total -= undo_.front().bytes();
        undo_.pop_front();
    }
    while (total > byteBudget_ && redo_.size() > 1) {
        total -= redo_.back().bytes();
        redo_.pop_back();
    }
}

} // namespace vek2
