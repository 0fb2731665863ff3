#include "uniqueness_report.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "json_writer.h"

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

void addUniquenessJson(JsonObject& json, const UniquenessReport& report) {
    const UniquenessResult& r = report.result;
    const bool known = r.verdict == Verdict::unique || r.verdict == Verdict::multiple;
    if (known)
        json.add("unique", r.verdict == Verdict::unique);
    else
        json.addNull("unique");
    json.add("mapComplete", known && r.mapComplete);
    const std::size_t w = static_cast<std::size_t>(std::max(report.width, 1));
    if (known && r.mapComplete) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < r.ambiguous.size(); ++i)
            if (r.ambiguous[i])
                cells.push_back("[" + std::to_string(i % w) + ", " + std::to_string(i / w) + "]");
        json.add("ambiguousCells", r.ambiguousCount).addRaw("ambiguous", jsonArray(cells));
    } else {
        json.addNull("ambiguousCells");
    }
    if (r.verdict == Verdict::multiple && report.width > 0) {
        std::vector<std::string> rows;
        for (std::size_t y = 0; y * w < r.otherSolution.size(); ++y) {
            std::string row;
            for (std::size_t x = 0; x < w; ++x)
                row.push_back(
                    "0123456789abcdefg"[std::min<std::size_t>(r.otherSolution[x + w * y], 16)]);
            rows.push_back(jsonString(row));
        }
        json.addRaw("otherSolution", jsonArray(rows));
    } else {
        json.addNull("otherSolution");
    }
    json.add("uniqueSeconds", r.seconds, 3)
        .add("uniqueCpuSeconds", r.cpuSeconds, 3)
        .add("verdictSeconds", r.verdictSeconds, 3)
        .add("verdictCpuSeconds", r.verdictCpuSeconds, 3);
    if (!r.message.empty())
        json.add("uniqueMessage", r.message);
}

std::string uniquenessTextLines(const UniquenessReport& report) {
    return formatted(tr("Единственность: %s\nВремя проверки единственности: %.3f с\n"),
                     uniquenessText(report.result).c_str(), report.result.seconds);
}

} // namespace vek2
