#pragma once
// The open crossword written for others: a printed page (SVG, PDF, PNG), a
// web page to play it on, or an interchange file (webpbn XML, .non), the
// format chosen by the path's extension. The crossword itself is not changed.
#include "crossword_printout.h"
#include "paper_sheet.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vek2 {

class Crossword;

// A file that could not be exported; what() is the message for the user in
// UTF-8, naming the file.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const std::string& message) : std::runtime_error(message) {}
};

struct PageRequest {
    PrintChoice parts = PrintChoice::Puzzle; // SVG and PNG: one part
    double cellSize = 0;                     // mm for SVG and PDF, pixels for PNG; 0: default
    std::string title;                       // UTF-8 line above the grid; empty: none
    std::string credit;                      // UTF-8 author and copyright line; empty: none
    std::string grade;                       // UTF-8 difficulty grade line; empty: none
    Paper paper = Paper::None;               // PDF only
};

// True for the extensions exportCrossword writes (without regard to case).
bool isExportPath(const std::string& path);

// Writes the file through a temporary one, so a failure leaves a file of that
// name as it was. name: the crossword's name for an interchange file. Returns
// what the author should know about the file written (what its format could
// not hold, a PDF's cells made larger or its puzzle put on several sheets);
// throws ExportError.
std::vector<std::string> exportCrossword(const Crossword& crossword, const std::string& path,
                                         const std::string& name, const PageRequest& page);

} // namespace vek2
