#pragma once
// Pages in millimetres as one PDF document, one page per layout, each page
// as large as its layout. Lines, cells and text stay vector; the numbers
// are real text that can be searched and copied.
#include "page_layout.h"

#include <string>
#include <vector>

namespace vek2 {

// title goes into the document's properties (UTF-8, may be empty). Throws
// OutputError when the drawing library fails.
std::string pdfDocument(const std::vector<PageLayout>& pages, const std::string& title);

} // namespace vek2
