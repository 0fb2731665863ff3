/*
 * Searches for small changes that repair a crossword and words the outcome. reportSuggestions
 * turns the crossword into a puzzle and hands it with the chosen options to suggestRepairs. The
 * result it returns is all that addSuggestionsJson and suggestionTextLines read, so either can
 * follow without the crossword.
 */
#include "suggestion_report.h"

#include "crossword.h"
#include "json_writer.h"

#include <cstdio>

namespace vek2 {

vek2::RepairResult reportSuggestions(Crossword& crossword, int wanted, bool trials, bool edges,
                                     double timeLimit) {
    vek2::RepairOptions options;
    options.wanted = wanted;
    options.allowTrials = trials;
    options.allowEdgeTests = edges;
    vek2::AnalysisControl control;
    control.timeLimit = timeLimit;
    return vek2::suggestRepairs(vek2::puzzleOf(crossword), options, control);
}

void addSuggestionsJson(JsonObject& json, const vek2::RepairResult& result) {
    std::vector<std::string> items;
    for (const vek2::RepairSuggestion& s : result.suggestions) {
        std::vector<std::string> cells;
        // Built as JSON text already, so it goes in through addRaw, not as a string: colour 3 at
        // column 4, row 2 gives [4, 2, 3].
        for (const vek2::CellChange& c : s.changes)
            cells.push_back("[" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
                            std::to_string(c.colour) + "]");
        items.push_back(JsonObject().addRaw("cells", jsonArray(cells)).str());
    }
    json.addRaw("suggestions", jsonArray(items)).add("suggestSeconds", result.seconds, 3);
}

std::string suggestionTextLines(const vek2::RepairResult& result) {
    std::string text;
    if (result.alreadyFine)
        text = "Правка не нужна: решение единственное и находится логикой\n";
    else if (!result.message.empty())
        text = "Правка: " + result.message + "\n";
    else if (result.suggestions.empty())
        text = result.stopped ? "Правка не найдена (поиск прерван)\n" : "Правка не найдена\n";
    // Runs whichever heading was chosen above, so suggestions that come with a message are listed
    // too.
    for (const vek2::RepairSuggestion& s : result.suggestions)
        text += "Правка: " + vek2::suggestionText(s) + "\n";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", result.seconds);
    return text + "Время поиска правки: " + seconds + " с\n";
}

} // namespace vek2
