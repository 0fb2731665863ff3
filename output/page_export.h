#pragma once
// One call from a crossword to the bytes of an exported file: the page
// layouts of the parts asked for, drawn in the chosen format. The converter
// and the editor's export command share it.
#include "page_layout.h"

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
    double cellSize = 0; // mm for SVG and PDF, pixels for PNG; 0: the format's default
    std::string title;   // UTF-8 headline of every page; empty: none
};

// Defaults: 5 mm, a common size of printed puzzles, and 24 pixels.
double defaultCellSize(PageFormat format);
// The smallest and largest cell size accepted for the format.
double minCellSize(PageFormat format);
double maxCellSize(PageFormat format);

// parts: the pages in order; SVG and PNG take exactly one. Throws
// std::invalid_argument for a wrong number of parts or a cell size out of
// range, OutputError when the file cannot be produced.
std::string exportPages(const PuzzleSheet& sheet, PageFormat format,
                        const std::vector<PagePart>& parts, const ExportOptions& options);

} // namespace vek2
