#pragma once
// Making a crossword publishable: the fewest and least visible changes of
// the picture after which line logic alone solves it from its clues (and
// so no other picture has them), verified by the complete solver.
//
// The search changes one cell at a time, always among the cells line logic
// leaves open and their neighbours, taking the change that leaves the
// least open (the open cells, and the freedom of the lines where as many
// stay open) for its cost (how near the image held the cell to the other
// value, and what the change does to the shape of its lines). Changes a
// solved picture does not need are taken back. Its budget grows round by
// round: each round looks at four times the candidates per step, while the
// last found nothing or needed more than 3 % of the field (the next must
// then need fewer), until the budget of pictures tried is spent (counted
// in pictures, not seconds, so that a result does not hang on the speed of
// the machine). In a colour
// picture a cell only takes the colour of one of its four neighbours, or
// background, so that areas keep their shapes. A stop (flag, time limit,
// progress callback) ends it within about 0.2 s with the best picture found
// so far, which is only called publishable once verified.
#include "analysis_control.h"
#include "change_cost.h"
#include "image_costs.h"
#include "puzzle.h"
#include "repair_search.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

struct PublishableOptions {
    // Changed cells at most; 0: up to a twentieth of the field.
    int maxChanges = 0;
    // How near the image held each cell to each value (from the import);
    // none: every cell weighs the same and only the shapes count.
    const ImageCosts* imageCosts = nullptr;
    ShapeCosts shapes;
    // Worker threads that run line logic on the candidates.
    int threads = 1;
    // 1..5: the result's grade (grading/: "Лёгкий" .. "Только перебором")
    // at most this, checked with the verification; 0: any.
    int maxGrade = 0;
    // Changed pictures run through line logic after which no further step
    // starts (the best so far stands); 0: 36,000, and for a colour picture,
    // whose line logic grows faster with the field, 24,000 at 30 x 30 and
    // fewer in proportion on larger fields (measured: some 10 s of
    // processor time at 30 x 30 and 25 s at 50 x 50 either way).
    long long tryBudget = 0;
};

struct PublishableResult {
    // The best picture found: verified publishable, or else the one line
    // logic leaves the fewest cells open in.
    std::vector<std::uint8_t> picture;
    std::vector<CellChange> changes; // from the original to it, by row, then column
    bool publishable = false;        // verified: solved by line logic, unique by the SAT search
    bool alreadyPublishable = false; // the original was
    long long openCells = 0;         // line logic leaves in `picture`
    long long openAtStart = 0;       // and in the original
    bool stopped = false;
    bool timedOut = false;
    bool budgetSpent = false; // tryBudget ended the search
    int grade = 0;            // of `picture` when publishable and maxGrade was asked
    bool aboveGrade = false;  // a picture logic solves was found, but none at maxGrade
    long long tried = 0;      // changed pictures run through line logic
    int rounds = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    // Empty, or why there is no result (Russian, UTF-8).
    std::string message;
};

PublishableResult makePublishable(const Puzzle& puzzle, const PublishableOptions& options = {},
                                  const AnalysisControl& control = {});

// The crossword of a picture: its clues derived as the editor derives them.
Puzzle puzzleOfPicture(int width, int height, std::vector<std::uint8_t> picture);

} // namespace vek2
