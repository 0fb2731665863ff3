#include "suggestion_report.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "json_writer.h"

#include <cstdio>

namespace vek2 {

RepairResult reportSuggestions(Crossword& crossword, int wanted, bool trials, bool edges,
                               const AnalysisControl& control) {
    RepairOptions options;
    options.wanted = wanted;
    options.allowTrials = trials;
    options.allowEdgeTests = edges;
    return suggestRepairs(puzzleOf(crossword), options, control);
}

void addSuggestionsJson(JsonObject& json, const RepairResult& result) {
    std::vector<std::string> items;
    for (const RepairSuggestion& s : result.suggestions) {
        std::vector<std::string> cells;
        for (const CellChange& c : s.changes)
            cells.push_back("[" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
                            std::to_string(c.colour) + "]");
        items.push_back(JsonObject().addRaw("cells", jsonArray(cells)).str());
    }
    json.addRaw("suggestions", jsonArray(items))
        .add("suggestSeconds", result.seconds, 3)
        .add("suggestCpuSeconds", result.cpuSeconds, 3);
    if (!result.message.empty())
        json.add("suggestMessage", result.message);
}

std::string suggestionTextLines(const RepairResult& result) {
    std::string text;
    if (result.alreadyFine)
        text = tr("Правка не нужна: решение единственное и находится логикой\n");
    else if (!result.message.empty())
        text = formatted(tr("Правка: %s\n"), result.message.c_str());
    else if (result.suggestions.empty())
        text =
            result.stopped ? tr("Правка не найдена (поиск прерван)\n") : tr("Правка не найдена\n");
    for (const RepairSuggestion& s : result.suggestions)
        text += formatted(tr("Правка: %s\n"), suggestionText(s).c_str());
    return text + formatted(tr("Время поиска правки: %.3f с\n"), result.seconds);
}

} // namespace vek2
