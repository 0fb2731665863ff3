/*
 * Turns the repair settings into one search call and renders its result either as JSON keys or as
 * lines of text. The two renderers share nothing but the RepairResult and keep no state, so either
 * can run once the search has returned.
 */
#include "suggestion_report.h"
#include "formatted.h"
#include "translate.h"

#include "check_json.h"
#include "crossword.h"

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

void addSuggestionsJson(Json& json, const RepairResult& result) {
    Json items = Json::array();
    for (const RepairSuggestion& s : result.suggestions) {
        Json cells = Json::array();
        for (const CellChange& c : s.changes)
            cells.push_back(Json::array({c.x, c.y, c.colour}));
        items.push_back(Json{{"cells", std::move(cells)}});
    }
    // Written even when no suggestion was found, so a reader can count on an array here; only
    // suggestMessage may be absent.
    json["suggestions"] = std::move(items);
    json["suggestSeconds"] = jsonSeconds(result.seconds);
    json["suggestCpuSeconds"] = jsonSeconds(result.cpuSeconds);
    if (!result.message.empty())
        json["suggestMessage"] = result.message;
}

std::string suggestionTextLines(const RepairResult& result) {
    std::string text;
    // The first matching case wins: nothing to repair, then a message, then an empty list, where
    // stopped separates an interrupted search from a finished one. Otherwise text stays empty and
    // the loop below fills it.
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
