/*
 * Checks whether a crossword has one solution and words the verdict. reportUniqueness runs the
 * check and stores the width beside the result, since the other solution is a flat list of cells
 * that only the width can cut into rows. The JSON and text functions then need the report alone.
 */
#include "uniqueness_report.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "json_writer.h"

#include <algorithm>
#include <cstdio>

namespace vek2 {

UniquenessReport reportUniqueness(Crossword& crossword, double timeLimit) {
    vek2::AnalysisControl control;
    control.timeLimit = timeLimit;
    UniquenessReport report;
    report.width = crossword.sizex();
    report.result = vek2::checkUniqueness(vek2::puzzleOf(crossword), {}, control);
    return report;
}

void addUniquenessJson(JsonObject& json, const UniquenessReport& report) {
    const vek2::UniquenessResult& r = report.result;
    if (r.verdict == vek2::Verdict::unique || r.verdict == vek2::Verdict::multiple)
        json.add("unique", r.verdict == vek2::Verdict::unique);
    else
        json.addNull("unique");
    if ((r.verdict == vek2::Verdict::unique || r.verdict == vek2::Verdict::multiple) &&
        r.mapComplete)
        json.add("ambiguousCells", r.ambiguousCount);
    else
        json.addNull("ambiguousCells");
    // The width must be positive: with w = 0, y * w would stay 0 and the row loop would never end
    // on a solution that has cells.
    if (r.verdict == vek2::Verdict::multiple && report.width > 0) {
        std::vector<std::string> rows;
        const std::size_t w = static_cast<std::size_t>(report.width);
        for (std::size_t y = 0; y * w < r.otherSolution.size(); ++y) {
            std::string row;
            // Cells lie row by row, so with w = 5 column 2 of row 3 is cell 17. Colour 10 is
            // written as a; the cap at 16 keeps larger values inside the digit string, as g.
            for (std::size_t x = 0; x < w; ++x)
                row.push_back(
                    "0123456789abcdefg"[std::min<std::size_t>(r.otherSolution[x + w * y], 16)]);
            rows.push_back(jsonString(row));
        }
        json.addRaw("otherSolution", jsonArray(rows));
    } else {
        json.addNull("otherSolution");
    }
    json.add("uniqueSeconds", r.seconds, 3);
    if (!r.message.empty())
        json.add("uniqueMessage", r.message);
}

std::string uniquenessTextLines(const UniquenessReport& report) {
    return formatted(tr("Единственность: %s\nВремя проверки единственности: %.3f с\n"),
                     vek2::uniquenessText(report.result).c_str(), report.result.seconds);
}

} // namespace vek2
