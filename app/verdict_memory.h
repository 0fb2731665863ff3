#pragma once
// What the check while drawing knows and does, as the uniqueness command
// asks for it: the check itself (which tests replace), the complete answer
// it has for a revision, and the answer of a check the author asked for,
// which it takes as its own.
#include "live_check.h"

#include <cstdint>

namespace vek2 {

class VerdictMemory {
public:
    virtual ~VerdictMemory() = default;
    virtual const LiveCheck::Check& check() const = 0;
    // Null when it has none (yet).
    virtual const UniquenessResult* finalResult(std::uint64_t revision) const = 0;
    virtual void answered(std::uint64_t revision, const UniquenessResult& result) = 0;
};

} // namespace vek2
