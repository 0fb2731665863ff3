#include "crossword.h"

#include "consistency_error.h"

namespace vek2 {

int Crossword::realPos(int x, int y) const {
    const long long index = static_cast<long long>(x) + static_cast<long long>(sizex) * y;
    if (index < 0 || index >= static_cast<long long>(cells.size()))
        throw ConsistencyError("wrong coordinates in realPos!");
    return static_cast<int>(index);
}

std::uint8_t Crossword::visibleValue(int x, int y) const {
    const int i = realPos(x, y);
    if (solvedShown && (static_cast<std::size_t>(i) >= solvedMask.size() ||
                        !solvedMask[static_cast<std::size_t>(i)]))
        return 16;
    return cells[static_cast<std::size_t>(i)];
}

void Crossword::setCell(int x, int y, std::uint8_t value) {
    cells[static_cast<std::size_t>(realPos(x, y))] = value;
    linesValid = false;
}

void Crossword::newField(int width, int height) {
    sizex = width;
    sizey = height;
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    linesValid = false;
}

} // namespace vek2
