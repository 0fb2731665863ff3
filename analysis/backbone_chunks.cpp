#include "backbone_chunks.h"

#include "sat_session.h"
#include "watch.h"

#include <algorithm>
#include <vector>

namespace vek2 {

namespace {

constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

// The first chunk's cells and the largest chunk. Measured on random
// pictures of 60 x 60: a call that refutes a few neighbours at once costs
// about as much as one for a single cell, while the disjunction of every
// open cell is much slower to refute than its parts (3.5 s against 0.3 s).
constexpr std::size_t kFirstChunk = 8;
constexpr std::size_t kLargestChunk = 64;

} // namespace

bool decideInChunks(std::shared_ptr<SatSession>& session, Watch& watch, OpenCells& open,
                    const BackboneQuestions& questions, long long conflicts, ChunkCounts& counts) {
    // A chunk refuted whole is followed by one twice as large, one left
    // undecided is asked again in halves: cells that fall easily go many at
    // a time, a hard one ends up alone and does not hold up its neighbours.
    std::size_t size = kFirstChunk;
    std::vector<std::size_t> chunk;
    const std::vector<std::size_t>& list = open.list();
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t from = at;
        chunk.clear();
        for (; at < list.size() && chunk.size() < size; ++at) {
            const std::size_t i = list[at];
            if (!open.isOpen(i))
                continue;
            if (session->solver().fixed(questions.keeps(i)) > 0)
                open.close(i);
            else
                chunk.push_back(i);
        }
        if (chunk.empty())
            continue;
        for (std::size_t i : chunk)
            session->solver().constrain(-questions.keeps(i));
        session->solver().constrain(0);
        ++counts.chunks;
        const int answer = solveWatched(session, watch, conflicts);
        if (answer == kSatisfiable) {
            // The chunk's cells that kept their values are asked again.
            ++counts.models;
            questions.takeModel();
            at = from;
        } else if (answer == kUnsatisfiable) {
            ++counts.refuted;
            counts.largestRefuted = std::max(counts.largestRefuted, static_cast<int>(chunk.size()));
            for (std::size_t i : chunk) {
                session->solver().add(questions.keeps(i));
                session->solver().add(0);
                open.close(i);
            }
            if (chunk.size() == size)
                size = std::min(size * 2, kLargestChunk);
        } else if (watch.poll()) {
            return false;
        } else if (size > 1) {
            ++counts.halved;
            size /= 2;
            at = from;
        }
        if (questions.asked)
            questions.asked();
    }
    return true;
}

} // namespace vek2
