#pragma once
// The ladder of techniques a reader climbs, from the easiest to teach to
// search. Every cell a grading run decides is recorded with the lowest rung
// that decided it; the rungs are what the solver's own steps do, taken one
// at a time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace vek2 {

enum class Rung : std::uint8_t {
    given = 0,       // known before the run (a reader's cell), not deduced
    simpleOverlap,   // a block covers the middle of its range in the empty line
    overlapAndEdges, // the known cells push the blocks: overlap, edges, gaps
    wholeLine,       // every placement of the line's blocks agrees
    twoLines,        // the other value breaks a crossing line at once
    longChain,       // the other value leads to a contradiction further on
    search           // only trying decides it
};

constexpr std::size_t kRungCount = 7; // given included
constexpr Rung kFirstRung = Rung::simpleOverlap;
constexpr Rung kLastRung = Rung::search;

constexpr std::size_t rungIndex(Rung rung) {
    return static_cast<std::size_t>(rung);
}

// Cells decided at each rung, indexed by rungIndex.
using RungCounts = std::array<long long, kRungCount>;

// The name of the rung and its explanation in one line, in the interface
// language; a short key for machine-readable output ("whole-line").
const char* rungName(Rung rung);
const char* rungExplanation(Rung rung);
const char* rungKey(Rung rung);

} // namespace vek2
