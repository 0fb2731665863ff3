#pragma once
// Which lines line logic looks at next, and in what order: the lines that
// may have work, taken in passes in queue order (fewest remaining
// possibilities first), and for each line the versions at which it was last
// found settled and without variants, so that a step whose result cannot
// have changed is passed over.
#include "line_set.h"

#include <cstddef>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

namespace vek2 {

class LineQueue {
public:
    static constexpr unsigned long kNever = ~0UL;

    LineQueue() = default;
    // Every line has work; no order yet.
    explicit LineQueue(std::size_t lines);
    // Between two passes: the copy has no pass under way.
    LineQueue(const LineQueue& other);
    LineQueue& operator=(const LineQueue&) = delete;

    // Takes the keys that may have changed and mends the order.
    void fill(const LineSet& lines);
    // The line ids in queue order.
    const std::vector<std::size_t>& order() const { return order_; }
    // The line's key as the next fill takes it.
    int nextKey(std::size_t id, const LineSet& lines) const {
        return keyDirty_[id] ? lines[id].orderKey() : keys_[id];
    }

    // The line may have work: it is taken in the next pass, or later in the
    // pass under way when it stands after the line being run.
    void addWork(std::size_t id) {
        if (!inWork_[id]) {
            inWork_[id] = 1;
            work_.push_back(id);
        }
        if (passPosition_ >= 0 && pos_[id] > static_cast<std::size_t>(passPosition_) &&
            !inPass_[id]) {
            inPass_[id] = 1;
            pass_.push(std::make_pair(pos_[id], id));
        }
    }
    // The line may have changed: addWork, and its key is taken again.
    void touch(std::size_t id) {
        addWork(id);
        if (!keyDirty_[id]) {
            keyDirty_[id] = 1;
            keyDirtyList_.push_back(id);
        }
    }
    bool hasWork() const { return !work_.empty(); }
    bool inWork(std::size_t id) const { return inWork_[id] != 0; }

    // A pass over the lines with work in queue order: begin, next while
    // some are left, end (which keeps the lines left for the next pass).
    void beginPass();
    bool passLeft() const { return !pass_.empty(); }
    std::size_t next() {
        const std::size_t id = pass_.top().second;
        passPosition_ = static_cast<long>(pass_.top().first);
        pass_.pop();
        inPass_[id] = 0;
        return id;
    }
    void endPass();
    // The line was found settled at this version (kNever: not settled).
    void setSettled(std::size_t id, unsigned long version) { settledAt_[id] = version; }
    // The line has no work after all.
    void dropWork(std::size_t id) { inWork_[id] = 0; }

    bool settledAt(std::size_t id, unsigned long version) const {
        return settledAt_[id] == version;
    }
    unsigned long settledVersion(std::size_t id) const { return settledAt_[id]; }
    bool noVariantsAt(std::size_t id, unsigned long version) const {
        return noVariantsAt_[id] == version;
    }
    unsigned long noVariantsVersion(std::size_t id) const { return noVariantsAt_[id]; }
    void markNoVariants(std::size_t id, unsigned long version) { noVariantsAt_[id] = version; }

    // Everything the further solving depends on is the same as in other,
    // whose lines are theirs; the version counters only grow, so what counts
    // for them is whether each line is where it was last found settled or
    // without variants.
    bool sameState(const LineQueue& other, const LineSet& lines, const LineSet& theirs) const;

private:
    // Queue keys by line id.
    std::vector<int> keys_;
    std::vector<std::size_t> order_; // line ids in queue order
    std::vector<std::size_t> pos_;   // place of each line id in the queue
    // Lines that may have work, and the pass under way in queue order.
    std::vector<std::uint8_t> inWork_;
    std::vector<std::size_t> work_;
    std::vector<std::uint8_t> inPass_;
    std::priority_queue<std::pair<std::size_t, std::size_t>,
                        std::vector<std::pair<std::size_t, std::size_t>>, std::greater<>>
        pass_;
    long passPosition_ = -1;
    // Lines whose key may have changed since the queue was last filled.
    std::vector<std::uint8_t> keyDirty_;
    std::vector<std::size_t> keyDirtyList_;
    std::vector<std::size_t> movedIds_;
    std::vector<std::uint8_t> isMoved_;
    std::vector<unsigned long> settledAt_;
    std::vector<unsigned long> noVariantsAt_;
};

} // namespace vek2
