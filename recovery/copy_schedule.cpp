/*
 * Numbers the changes and compares that count with the one the last written copy took, so that a
 * change made during a write stays pending afterwards.
 */
#include "copy_schedule.h"

#include <algorithm>

namespace vek2::recovery {

void CopySchedule::changed(double now) {
    ++changes_;
    lastChange_ = now;
    if (!firstUncopied_)
        firstUncopied_ = now;
}

void CopySchedule::started(double now) {
    flight_ = changes_;
    flightFirst_ = firstUncopied_.value_or(now);
    firstUncopied_.reset();
    lastStart_ = now;
}

void CopySchedule::finished(bool written) {
    if (!flight_)
        return;
    if (written)
        copied_ = *flight_;
    else if (changes_ != copied_)
        firstUncopied_ = std::min(firstUncopied_.value_or(flightFirst_), flightFirst_);
    flight_.reset();
}

void CopySchedule::forget() {
    copied_ = changes_;
    flight_.reset();
    firstUncopied_.reset();
}

bool CopySchedule::due(double now) const {
    if (!pending() || inFlight() || !firstUncopied_)
        return false;
    // Changes at 100 and 102 with a copy started at 90 give edited 105 and allowed 150, so the
    // next copy is due at 150.
    const double edited = std::min(lastChange_ + kPause, *firstUncopied_ + kInterval);
    const double allowed = lastStart_ ? *lastStart_ + kInterval : edited;
    return now >= std::max(edited, allowed);
}

} // namespace vek2::recovery
