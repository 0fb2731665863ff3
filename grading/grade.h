#pragma once
// The grade a person reads: a level from 1 to 5 named in words, worked out
// from the highest rung of the ladder a puzzle needs, with how much of the
// picture needs that rung beside it.
//
// The rule: every cell decided by overlap and edges (rungs 1 and 2):
// "Лёгкий"; some cell needs the whole line's logic: "Средний"; two lines
// together: "Трудный"; a longer chain: "Очень трудный"; search:
// "Только перебором". Within a level, the share of the cells that need the
// highest rung orders puzzles (books sorted by grade).
#include "rung.h"

#include <string>

namespace vek2 {

struct Grade {
    int level = 0; // 1..5; 0: no grade (the puzzle was not solved to the end)
    Rung highest = Rung::given;
    long long highestCells = 0; // cells decided at the highest rung
    long long cells = 0;        // cells of the field

    // The share of the field that needs the highest rung, 0..1.
    double share() const {
        return cells > 0 ? static_cast<double>(highestCells) / static_cast<double>(cells) : 0;
    }
};

constexpr int kGradeLevels = 5;

// The grade of a field whose cells were all decided, counted per rung.
Grade gradeOf(const RungCounts& counts);
int levelOf(Rung highest);

// "Лёгкий" .. "Только перебором" in the interface language, and a key for
// machine-readable output ("easy" .. "search-only"); empty outside 1..5.
const char* gradeName(int level);
const char* gradeKey(int level);

// Orders by level, then by the share needing the highest rung.
bool easierThan(const Grade& a, const Grade& b);

// "Оценка сложности: Трудный (3 из 5)", in the interface language: the line
// a report or a printed page gives a graded puzzle.
std::string gradeLine(const Grade& grade);

} // namespace vek2
