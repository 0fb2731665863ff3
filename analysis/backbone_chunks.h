#pragma once
// The cells that keep their picture value in every solution (the backbone of
// the solution set) decided on the solver that holds the whole field: the
// open cells are asked in chunks of neighbours whether any of them can
// differ, one call with the disjunction of the chunk's differences. A
// refuted chunk keeps its values as units in the solver, which settles
// others by propagation; a solution found takes every open cell it changes.
#include "open_cells.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace vek2 {

class SatSession;
class Watch;

struct BackboneQuestions {
    // The literal "the cell keeps its picture value" of an open cell.
    std::function<int(std::size_t)> keeps;
    // After a satisfiable call: closes every open cell the model changes.
    std::function<void()> takeModel;
    // After each call.
    std::function<void()> asked;
};

// How the chunks ended, for tests and benchmarks: calls, chunks refuted
// whole (and the largest of them), chunks of which a solution changed some
// cells, undecided chunks asked again in halves.
struct ChunkCounts {
    int chunks = 0;
    int refuted = 0;
    int largestRefuted = 0;
    int models = 0;
    int halved = 0;
};

// One pass over the open cells in their list's order, at most `conflicts`
// each call. Returns false when the watch said stop.
bool decideInChunks(std::shared_ptr<SatSession>& session, Watch& watch, OpenCells& open,
                    const BackboneQuestions& questions, long long conflicts, ChunkCounts& counts);

} // namespace vek2
