#include "sol_line_base.h"

#include "consistency_error.h"

#include <cstdio>

SolLineBase::SolLineBase(const std::vector<SolCell>& author, bool row, int lineNumber)
    : isRow(row), number(lineNumber), cells(author.size(), kUnknown), solution(author),
      length(static_cast<int>(author.size())) {
    changed.reserve(author.size());
    coverage.reserve(author.size() + 1);
}

SolLineBase::SolLineBase(const SolLineBase& other) = default;

SolLineBase::~SolLineBase() = default;

bool SolLineBase::testEdge(const Lines&, const Lines&) {
    return false;
}

void SolLineBase::setSol(int pos, SolCell value, const char* tag) {
    const std::size_t i = static_cast<std::size_t>(pos);
    if (checkSolution && value != kUnknown && solution[i] != value) {
        char text[256];
        std::snprintf(text, sizeof text, "#%d%c - wrong solution in setSol (%d at %d)\n%s", number,
                      isRow ? 'h' : 'v', static_cast<int>(value), pos, tag);
        throw ConsistencyError(text);
    }
    if (cells[i] != value) {
        cells[i] = value;
        noteChange();
    }
}

void SolLineBase::put(int pos, SolCell value, const char* tag) {
    if (pos < 0 || pos >= length || cells[static_cast<std::size_t>(pos)] == value)
        return;
    setSol(pos, value, tag);
    changed.push_back(pos);
}

void SolLineBase::assumePosition(int k) {
    for (SolBlock& b : blocks) {
        if (b.positions.size() > 1 && b.positions.size() > k) {
            b.setTruePos(b.positions.nth(k));
            noteChange();
            return;
        }
    }
}

int SolLineBase::totalPositions() const {
    int total = 0;
    for (const SolBlock& b : blocks)
        total += b.positions.size();
    return total;
}

void SolLineBase::filterAll(bool& removed) {
    struct Shared {
        int minLength;
        bool fixed;
        CellBits allowed;
    };
    // Blocks are grouped by colour only loosely (colours may alternate), so
    // the cells of a colour are recomputed when the colour changes.
    std::uint8_t colour = 0;
    std::unique_ptr<ColourCells> colourCells;
    std::vector<Shared> shared;
    for (SolBlock& block : blocks) {
        if (!colourCells || block.colour != colour) {
            colour = block.colour;
            colourCells = std::make_unique<ColourCells>(cells, colour);
            shared.clear();
        }
        const Shared* found = nullptr;
        for (const Shared& s : shared)
            if (s.minLength == block.minLength && s.fixed == block.fixedLength())
                found = &s;
        if (!found) {
            shared.push_back(
                Shared{block.minLength, block.fixedLength(),
                       allowedStarts(*colourCells, block.minLength, block.fixedLength())});
            found = &shared.back();
        }
        removed = block.filterPositions(cells, found->allowed) || removed;
    }
}
