/*
 * Turns the cells counted per rung into a level from 1 to 5 and the words for it. gradeOf finds
 * the hardest rung in use and levelOf folds the rungs into levels; the sort order and the printed
 * line then read only the resulting Grade.
 */
#include "grade.h"

#include "formatted.h"
#include "translate.h"

namespace vek2 {

int levelOf(Rung highest) {
    switch (highest) {
    case Rung::given:
    case Rung::simpleOverlap:
    case Rung::overlapAndEdges:
        return 1;
    case Rung::wholeLine:
        return 2;
    case Rung::twoLines:
        return 3;
    case Rung::longChain:
        return 4;
    case Rung::search:
        return 5;
    }
    return 0;
}

Grade gradeOf(const RungCounts& counts) {
    Grade grade;
    for (std::size_t r = 0; r < kRungCount; ++r) {
        grade.cells += counts[r];
        // The rungs run from easy to hard, so the last one with cells wins: 60 cells at
        // overlapAndEdges and 40 at wholeLine give level 2 and a share of 0.4.
        if (counts[r] > 0) {
            grade.highest = static_cast<Rung>(r);
            grade.highestCells = counts[r];
        }
    }
    grade.level = levelOf(grade.highest);
    return grade;
}

const char* gradeName(int level) {
    switch (level) {
    case 1:
        return tr("Лёгкий");
    case 2:
        return tr("Средний");
    case 3:
        return tr("Трудный");
    case 4:
        return tr("Очень трудный");
    case 5:
        return tr("Только перебором");
    }
    return "";
}

const char* gradeKey(int level) {
    switch (level) {
    case 1:
        return "easy";
    case 2:
        return "medium";
    case 3:
        return "hard";
    case 4:
        return "very-hard";
    case 5:
        return "search-only";
    }
    return "";
}

bool easierThan(const Grade& a, const Grade& b) {
    if (a.level != b.level)
        return a.level < b.level;
    // Two equal grades compare false both ways, as a sort needs.
    return a.share() < b.share();
}

std::string gradeLine(const Grade& grade) {
    return formatted(tr("Оценка сложности: %s (%d из %d)"), gradeName(grade.level), grade.level,
                     kGradeLevels);
}

} // namespace vek2
