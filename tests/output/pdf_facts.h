#pragma once
// What poppler's tools read from a PDF for the tests: pages, paper, the
// document's properties, the text of pages and the size of its letters.
#include "run_command.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace vek2 {

inline bool havePoppler() {
    return haveCommand("pdfinfo") && haveCommand("pdftotext");
}

struct PdfFacts {
    int pages = 0;
    std::string size; // "595.276 x 841.89 pts (A4)"
    std::string title, author, subject;
};

inline PdfFacts pdfFacts(const std::string& path) {
    PdfFacts facts;
    std::istringstream info(run("pdfinfo '" + path + "'").value_or(""));
    for (std::string line; std::getline(info, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (key == "Pages")
            facts.pages = std::stoi(value);
        else if (key == "Page size")
            facts.size = value;
        else if (key == "Title")
            facts.title = value;
        else if (key == "Author")
            facts.author = value;
        else if (key == "Subject")
            facts.subject = value;
    }
    return facts;
}

inline std::string pdfText(const std::string& path, int first, int last) {
    return run("pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) +
               " '" + path + "' -")
        .value_or("");
}

// The height pdftotext gives a word of DejaVu Sans, the font of every page:
// its ascent and descent, in em.
constexpr double kDejaVuWordHeight = 1.164;

// The font size of the smallest word on any page, in points; 0 for a file
// without text.
inline double smallestFontPoints(const std::string& path) {
    const std::string boxes = run("pdftotext -bbox '" + path + "' -").value_or("");
    double smallest = 0;
    for (std::size_t at = boxes.find("<word "); at != std::string::npos;
         at = boxes.find("<word ", at + 1)) {
        const auto number = [&](const char* name) {
            const std::size_t from = boxes.find(name, at) + std::string(name).size() + 2;
            return std::stod(boxes.substr(from, boxes.find('"', from) - from));
        };
        const double size = (number("yMax") - number("yMin")) / kDejaVuWordHeight;
        smallest = smallest == 0 ? size : std::min(smallest, size);
    }
    return smallest;
}

} // namespace vek2
