/*
 * Runs the uniqueness check on a crossword and renders the outcome as JSON keys or as text. The
 * field's width is kept beside the result because the check returns its cells as flat arrays, row
 * after row, and the JSON needs the width to split them.
 */
#include "uniqueness_report.h"
#include "formatted.h"
#include "translate.h"

#include "check_json.h"
#include "crossword.h"

#include <algorithm>
#include <cstdio>

namespace vek2 {

UniquenessReport reportUniqueness(Crossword& crossword, const std::vector<SolCell>* known, bool map,
                                  const AnalysisControl& control) {
    UniquenessReport report;
    report.width = crossword.sizex();
    UniquenessOptions options;
    options.known = known;
    options.ambiguityMap = map;
    report.result = checkUniqueness(puzzleOf(crossword), options, control);
    return report;
}

void addUniquenessJson(Json& json, const UniquenessReport& report) {
    const UniquenessResult& r = report.result;
    // With another verdict nothing was proved, so unique becomes null rather than false.
    const bool known = r.verdict == Verdict::unique || r.verdict == Verdict::multiple;
    json["unique"] = known ? Json(r.verdict == Verdict::unique) : Json(nullptr);
    json["mapComplete"] = known && r.mapComplete;
    // The clamp keeps a zero or negative width from becoming a zero or huge row length.
    const std::size_t w = static_cast<std::size_t>(std::max(report.width, 1));
    if (known && r.mapComplete) {
        Json cells = Json::array();
        for (std::size_t i = 0; i < r.ambiguous.size(); ++i)
            if (r.ambiguous[i])
                cells.push_back(jsonCell(i, report.width));
        json["ambiguousCells"] = r.ambiguousCount;
        json["ambiguous"] = std::move(cells);
    } else {
        // The ambiguous key is left out here, so a reader should test ambiguousCells for null
        // first.
        json["ambiguousCells"] = nullptr;
    }
    if (r.verdict == Verdict::multiple && report.width > 0) {
        Json rows = Json::array();
        // With a width of 5 and 15 cells y takes 0, 1 and 2; at 3 the product reaches 15 and the
        // loop ends.
        for (std::size_t y = 0; y * w < r.otherSolution.size(); ++y) {
            std::string row;
            // The table has 17 digits: colour 10 prints as a, and a colour above 16 is clamped to
            // the last digit, g.
            for (std::size_t x = 0; x < w; ++x)
                row.push_back(
                    "0123456789abcdefg"[std::min<std::size_t>(r.otherSolution[x + w * y], 16)]);
            rows.push_back(row);
        }
        json["otherSolution"] = std::move(rows);
    } else {
        json["otherSolution"] = nullptr;
    }
    json["uniqueSeconds"] = jsonSeconds(r.seconds);
    json["uniqueCpuSeconds"] = jsonSeconds(r.cpuSeconds);
    json["verdictSeconds"] = jsonSeconds(r.verdictSeconds);
    json["verdictCpuSeconds"] = jsonSeconds(r.verdictCpuSeconds);
    if (!r.message.empty())
        json["uniqueMessage"] = r.message;
}

std::string uniquenessTextLines(const UniquenessReport& report) {
    return formatted(tr("Единственность: %s\nВремя проверки единственности: %.3f с\n"),
                     uniquenessText(report.result).c_str(), report.result.seconds);
}

} // namespace vek2
