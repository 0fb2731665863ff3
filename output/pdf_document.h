#pragma once
// Pages in millimetres as one PDF document, one page per layout, each page
// as large as its layout. Lines, cells and text stay vector; the numbers
// are real text that can be searched and copied.
#include "page_layout.h"
#include "puzzle_info.h"

#include <string>
#include <vector>

namespace vek2 {

// The document's properties, UTF-8; empty ones are left out.
struct PdfInfo {
    std::string title;
    std::string author;
    std::string subject;
};

// A puzzle's: its title and author, its description as the subject (or,
// without one, where it was published).
PdfInfo pdfInfoOf(const PuzzleInfo& info);

// Throws OutputError when the drawing library fails.
std::string pdfDocument(const std::vector<PageLayout>& pages, const PdfInfo& info);

} // namespace vek2
