#pragma once
// One call from a crossword to the bytes of an exported file: the page
// layouts of the parts asked for, drawn in the chosen format. The converter
// and the editor's export command share it.
#include "page_layout.h"
#include "paper_sheet.h"
#include "pdf_document.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

enum class PageFormat {
    Svg, // vector, sizes in mm, one part per file
    Pdf, // vector, sizes in mm, one page per part
    Png, // raster, sizes in pixels, one part per file
};

// The format named by the path's extension (".svg", ".pdf", ".png", without
// regard to case), or none.
std::optional<PageFormat> pageFormatOf(const std::string& path);

struct ExportOptions {
    // mm for SVG and PDF, pixels for PNG; 0: the format's default. On paper
    // the largest cell: a puzzle is made smaller to fit the paper, down to
    // the smallest readable cell, and split over pages below that.
    double cellSize = 0;
    std::string title;  // UTF-8 headline of every page; empty: none
    std::string credit; // UTF-8 line of the author and copyright; empty: none
    std::string grade;  // UTF-8 line of the difficulty grade; empty: none
    // PDF only: the sheet the pages are laid out on, with this margin on
    // every side (mm). Paper::None makes every page as large as its puzzle.
    Paper paper = Paper::None;
    double paperMargin = kDefaultPaperMargin;
    // PDF only: the document's properties (pdfInfoOf the puzzle's info).
    PdfInfo document;
};

// Defaults: 5 mm, a common size of printed puzzles, and 24 pixels.
double defaultCellSize(PageFormat format);
// The smallest and largest cell size accepted for the format.
double minCellSize(PageFormat format);
double maxCellSize(PageFormat format);

// parts: the pages in order; SVG and PNG take exactly one, and no paper.
// Throws std::invalid_argument for a wrong number of parts, a cell size or
// margin out of range, OutputError when the file cannot be produced or the
// puzzle does not fit the paper even on sheets at the smallest readable
// cell. A PDF's clues are never smaller than 6 pt: a smaller cell asked for
// is made larger (a larger page, or more sheets on paper), and `warnings`
// (when given) says so, and that a puzzle was printed on several sheets.
// The pages of the parts on paper (options.paper is not None), in mm.
std::vector<PageLayout> pagesOnPaper(const PuzzleSheet& sheet, const std::vector<PagePart>& parts,
                                     const ExportOptions& options,
                                     std::vector<std::string>* warnings = nullptr);

std::string exportPages(const PuzzleSheet& sheet, PageFormat format,
                        const std::vector<PagePart>& parts, const ExportOptions& options,
                        std::vector<std::string>* warnings = nullptr);

} // namespace vek2
