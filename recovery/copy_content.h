#pragma once
// What a recovery copy holds, taken from the document on the window's thread
// as plain values (the field, the marks of its lines, the puzzle's info;
// never the history), so that the copy is written on a worker thread while
// the author goes on drawing.
#include "clue_lines.h"
#include "copy_record.h"
#include "crossword.h"
#include "puzzle_info.h"

#include <cstdint>
#include <vector>

namespace vek2::recovery {

struct CopyContent {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    std::vector<PlacedMarks> marks;
    PuzzleInfo info;
    CopyRecord record;
};

// The crossword's content with the document's record; the record learns
// whether the puzzle has a title of its own.
CopyContent contentOf(const Crossword& crossword, CopyRecord record);
// The crossword the copy's file is written from (its lines current).
Crossword crosswordOf(const CopyContent& content);

} // namespace vek2::recovery
