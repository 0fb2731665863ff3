/*
 * Copies a crossword into plain values for its recovery copy, and builds a crossword again from
 * such values.
 */
#include "copy_content.h"

namespace vek2::recovery {

CopyContent contentOf(const Crossword& crossword, CopyRecord record) {
    CopyContent content;
    content.width = crossword.sizex();
    content.height = crossword.sizey();
    content.cells = crossword.cells();
    content.marks = crossword.lines().marks();
    content.info = crossword.info();
    // Overwrites what the caller had set; an empty title means untitled.
    record.untitled = crossword.info().title.empty();
    content.record = std::move(record);
    return content;
}

Crossword crosswordOf(const CopyContent& content) {
    Crossword crossword;
    crossword.setPicture(content.width, content.height, content.cells);
    for (const PlacedMarks& placed : content.marks)
        crossword.setLineMarks(placed.isRow, placed.line, placed.marks);
    crossword.setInfo(content.info);
    // Runs last, once picture, marks and info are in place.
    crossword.updateLines();
    return crossword;
}

} // namespace vek2::recovery
