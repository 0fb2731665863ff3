#pragma once
// Repair suggestions: the smallest changes of the picture (one to three
// cells) after which the crossword is unique and solved by the chosen line
// logic alone, and still passes the pre-publication check if it did before.
//
// Single changes come first, from the cells line logic leaves unknown (the
// ambiguous cells among them first) and their neighbours; the changes that
// leave the fewest unknown cells are then extended to two and three cells.
// Every suggestion is verified before it is offered: line logic with the
// chosen options solves the changed crossword, the complete solver (the SAT
// search alone, without line logic) finds no other picture, and the
// pre-publication check passes if it passed before.
//
// Runs on the calling thread with a pool of worker threads; the result does
// not depend on their number or on timing, unless stopped. Stop it with the
// control's stop flag or time limit, or by answering true from its progress
// callback (called on the calling thread only); it then returns within
// 0.2 s with the suggestions verified so far.
#include "analysis_control.h"
#include "field_edit.h"
#include "puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

// A cell and its new colour (a palette index 0..8), as the edit that applies
// a suggestion takes it.
using CellChange = CellPaint;

struct RepairSuggestion {
    std::vector<CellChange> changes; // by row, then column
    // How much the clues change: over the changed rows and columns, the
    // numbers replaced, added or removed.
    int clueChanges = 0;
    // Changed cells that do not extend or shorten a run of their new value
    // (a new block or a split one), and changed cells with no neighbour that
    // line logic solved in the original.
    int offBorder = 0;
    int insideUnsolved = 0;
    double foundSeconds = 0; // when it was verified (not part of the order)
};

struct RepairOptions {
    int wanted = 3;           // number of suggestions
    int maxCells = 3;         // changed cells per suggestion, 1..3
    bool allowTrials = false; // the line logic that has to solve the result
    bool allowEdgeTests = false;
    int threads = 2;
    // Partial repairs extended to one more cell, and the further cells tried
    // for each, in the first round; while suggestions are missing, up to two
    // more rounds take four times as many partial repairs and twice as many
    // cells for each.
    int beamWidth = 6;
    int extensionsPerPartial = 400;
    // Share of the time limit the ambiguity map of the original may take
    // (it only orders the candidates).
    double mapShare = 0.2;
};

struct RepairResult {
    // Ordered by fewest changed cells, then fewest clue changes, then fewest
    // off-border changes, then fewest changes inside the unsolved region,
    // then by position.
    std::vector<RepairSuggestion> suggestions;
    // The crossword is already unique and solved by the chosen logic.
    bool alreadyFine = false;
    bool stopped = false;
    bool timedOut = false;
    long long tried = 0;   // changed pictures run through line logic
    double seconds = 0;    // wall clock
    double cpuSeconds = 0; // processor time of every thread of the search
    // Empty, or why the search could not run (Russian, UTF-8).
    std::string message;
};

RepairResult suggestRepairs(const Puzzle& puzzle, const RepairOptions& options = {},
                            const AnalysisControl& control = {});

// The crossword with the changes applied: the picture, and the lines through
// changed cells rebuilt as the editor rebuilds them (mixed kept, hidden
// numbers kept only where the numbers stayed).
Puzzle applyChanges(const Puzzle& puzzle, const std::vector<CellChange>& changes);

// One line per suggestion for reports, e.g. "2 клетки: (12, 7) → белый,
// (13, 7) → цвет 1", coordinates from 1 as the editor counts them.
std::string suggestionText(const RepairSuggestion& suggestion);

} // namespace vek2
