#pragma once
// When the recovery copy of a modified crossword is written: once the
// author pauses after a change, or after a minute of changes without a
// pause (a long edit), and never sooner than a minute after the copy
// before; a copy still being written holds the next back. Times are
// seconds of one monotonic clock.
#include <cstdint>
#include <optional>

namespace vek2::recovery {

class CopySchedule {
public:
    // The least time between the starts of two copies, and the longest a
    // change waits while the author goes on changing.
    static constexpr double kInterval = 60;
    // A pause this long ends an edit.
    static constexpr double kPause = 3;

    // The crossword changed.
    void changed(double now);
    // A copy of every change so far starts being written.
    void started(double now);
    // The copy that started is written (or failed, and its changes wait
    // for the next one).
    void finished(bool written);
    // Nothing is left to copy: the crossword was saved, closed, or is what
    // the copy holds.
    void forget();

    // Changes that no written copy holds.
    bool pending() const { return changes_ != copied_; }
    bool inFlight() const { return flight_.has_value(); }
    // A copy should start now.
    bool due(double now) const;

private:
    std::uint64_t changes_ = 0;
    std::uint64_t copied_ = 0;
    // The changes the copy in flight holds, and when the first of them came.
    std::optional<std::uint64_t> flight_;
    double flightFirst_ = 0;
    // The first change that no copy (written or in flight) holds.
    std::optional<double> firstUncopied_;
    double lastChange_ = 0;
    std::optional<double> lastStart_;
};

} // namespace vek2::recovery
