#include "check_codes.h"

namespace vek2 {

namespace {

bool covered(const ClueLine& line) {
    long long sum = 0;
    for (const ClueBlock& b : line.blocks)
        sum += b.length;
    return sum == line.length;
}

// The check names one line when it is empty, solid or holds a block too
// long to print; otherwise the field is empty or two close colours meet.
std::string problemCode(const Crossword& crossword, const PublicationProblem& problem) {
    if (!problem.namesLine())
        return crossword.sizex() <= 0 || crossword.sizey() <= 0 ? "empty-field" : "close-colours";
    const std::vector<ClueLine>& lines = problem.isRow ? crossword.rows() : crossword.columns();
    const std::string kind = problem.isRow ? "row" : "column";
    const std::size_t at = static_cast<std::size_t>(problem.line);
    if (at < lines.size() && lines[at].blocks.empty())
        return "empty-" + kind;
    if (at < lines.size() && covered(lines[at]))
        return "solid-" + kind;
    return "long-block-" + kind;
}

} // namespace

Json checkJson(const Crossword& crossword, const PublicationProblem& problem) {
    if (!problem)
        return nullptr;
    return Json{{"code", problemCode(crossword, problem)},
                {"line", problem.namesLine() ? Json(problem.line + 1) : Json(nullptr)},
                {"text", problemText(problem)}};
}

Json errorJson(const std::string& code, const std::string& text) {
    return Json{{"code", code}, {"text", text}};
}

Json warningJson(const ReadingWarning& warning) {
    return Json{{"code", warning.code}, {"text", warning.text}};
}

} // namespace vek2
