#include "line_queue.h"

#include <algorithm>

namespace vek2 {

LineQueue::LineQueue(std::size_t n)
    : inWork_(n, 1), inPass_(n, 0), keyDirty_(n, 0), settledAt_(n, kNever),
      noVariantsAt_(n, kNever) {
    for (std::size_t id = 0; id < n; ++id)
        work_.push_back(id);
}

LineQueue::LineQueue(const LineQueue& other)
    : keys_(other.keys_), order_(other.order_), pos_(other.pos_), inWork_(other.inWork_),
      work_(other.work_), inPass_(other.inPass_), keyDirty_(other.keyDirty_),
      keyDirtyList_(other.keyDirtyList_), settledAt_(other.settledAt_),
      noVariantsAt_(other.noVariantsAt_) {}

void LineQueue::fill(const LineSet& lines) {
    // Fewest remaining possibilities first; equal keys keep columns before
    // rows and lower numbers first: the order by (key, line id). Between two
    // passes few keys change, so the order is mended rather than rebuilt.
    const std::size_t n = lines.size();
    std::vector<std::size_t>& moved = movedIds_;
    moved.clear();
    const bool fresh = order_.size() != n;
    if (fresh) {
        keys_.assign(n, 0);
        for (std::size_t id = 0; id < n; ++id)
            keys_[id] = lines[id].orderKey();
    } else {
        for (std::size_t id : keyDirtyList_) {
            const int key = lines[id].orderKey();
            if (key != keys_[id])
                moved.push_back(id);
            keys_[id] = key;
        }
    }
    for (std::size_t id : keyDirtyList_)
        keyDirty_[id] = 0;
    keyDirtyList_.clear();
    const auto before = [&](std::size_t a, std::size_t b) {
        const unsigned ka = static_cast<unsigned>(keys_[a]), kb = static_cast<unsigned>(keys_[b]);
        return ka < kb || (ka == kb && a < b);
    };
    if (fresh) {
        order_.resize(n);
        for (std::size_t id = 0; id < n; ++id)
            order_[id] = id;
        std::sort(order_.begin(), order_.end(), before);
    } else if (moved.size() * 8 > n) {
        // Many keys moved, mostly a short way (a trial's passes): the old
        // order is nearly right, and an insertion sort costs in proportion
        // to how far the lines move, up to a limit beyond which a sort
        // costs less. Keys and ids order the lines totally: either way ends
        // in the same order.
        std::size_t steps = 0;
        const std::size_t limit = 4 * n;
        for (std::size_t k = 1; k < n && steps <= limit; ++k) {
            const std::size_t id = order_[k];
            std::size_t j = k;
            for (; j > 0 && before(id, order_[j - 1]); --j)
                order_[j] = order_[j - 1];
            order_[j] = id;
            steps += k - j;
        }
        if (steps > limit)
            std::sort(order_.begin(), order_.end(), before);
    } else if (!moved.empty()) {
        isMoved_.assign(n, 0);
        for (std::size_t id : moved)
            isMoved_[id] = 1;
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [&](std::size_t id) { return isMoved_[id] != 0; }),
                     order_.end());
        std::sort(moved.begin(), moved.end(), before);
        const std::size_t kept = order_.size();
        order_.insert(order_.end(), moved.begin(), moved.end());
        std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(kept),
                           order_.end(), before);
    } else if (pos_.size() == n) {
        return; // the same order as before
    }
    pos_.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        pos_[order_[k]] = k;
}

void LineQueue::beginPass() {
    // Only the lines with news from the grid or work left can change; they
    // are taken in queue order, and a line that gets news from a line before
    // it in the queue is taken later in the same pass.
    while (!pass_.empty())
        pass_.pop();
    for (std::size_t id : work_) {
        if (inWork_[id] && !inPass_[id]) {
            inPass_[id] = 1;
            pass_.push(std::make_pair(pos_[id], id));
        }
        inWork_[id] = 0;
    }
    work_.clear();
}

void LineQueue::endPass() {
    passPosition_ = -1;
    // Lines left for the next pass: those stopped before, those with news
    // from a line after them, those not settled.
    while (!pass_.empty()) {
        const std::size_t id = pass_.top().second;
        pass_.pop();
        inPass_[id] = 0;
        if (!inWork_[id]) {
            inWork_[id] = 1;
            work_.push_back(id);
        }
    }
    // Keep each line once, and only those still with work.
    std::size_t kept = 0;
    for (std::size_t id : work_)
        if (inWork_[id] == 1) {
            inWork_[id] = 2;
            work_[kept++] = id;
        }
    work_.resize(kept);
    for (std::size_t id : work_)
        inWork_[id] = 1;
}

bool LineQueue::sameState(const LineQueue& other, const LineSet& lines,
                          const LineSet& theirs) const {
    if (keys_ != other.keys_ || order_ != other.order_ || inWork_ != other.inWork_ ||
        keyDirty_ != other.keyDirty_ || inPass_ != other.inPass_ ||
        passPosition_ != other.passPosition_ || !pass_.empty() || !other.pass_.empty())
        return false;
    std::vector<std::size_t> work = work_, otherWork = other.work_;
    std::vector<std::size_t> dirty = keyDirtyList_, otherDirty = other.keyDirtyList_;
    std::sort(work.begin(), work.end());
    std::sort(otherWork.begin(), otherWork.end());
    std::sort(dirty.begin(), dirty.end());
    std::sort(otherDirty.begin(), otherDirty.end());
    if (work != otherWork || dirty != otherDirty)
        return false;
    for (std::size_t id = 0; id < lines.size(); ++id) {
        const unsigned long version = lines[id].version(), twin = theirs[id].version();
        if ((settledAt_[id] == version) != (other.settledAt_[id] == twin) ||
            (noVariantsAt_[id] == version) != (other.noVariantsAt_[id] == twin))
            return false;
    }
    return true;
}

} // namespace vek2
