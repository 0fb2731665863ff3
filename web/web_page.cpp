/*
 * Builds complete HTML pages by joining strings. webPage and webBook use the same parts: pageStart
 * opens the body, help and the puzzle sections follow, and pageEnd adds the interface texts and
 * the script. The script comes last so that the elements before it are already parsed when it
 * runs. Both functions check their puzzles before building anything.
 */
#include "web_page.h"

#include "formatted.h"
#include "html_text.h"
#include "page_assets.h"
#include "page_data.h"
#include "page_texts.h"
#include "translate.h"

#include "vek2_version.h"

namespace vek2 {

namespace {

// Only the size is tested here; clue lines that do not match it raise std::invalid_argument later,
// from puzzleData.
void checkPlayable(const Puzzle& puzzle) {
    if (puzzle.width <= 0 || puzzle.height <= 0)
        throw WebPageError(formatted(tr("поле %d × %d без клеток: играть на странице нечего"),
                                     puzzle.width, puzzle.height));
}

// The title is escaped, but the style sheet goes in as it is, because a style element does not
// decode character references; it must therefore not contain "</style".
std::string pageStart(const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"" + htmlText(pageLanguage()) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"Vek2 " VEK2_VERSION "\">\n<title>" +
           htmlText(title) + "</title>\n<style>\n" + kPageStyle + "</style>\n</head>\n<body>\n";
}

// The script is inserted unescaped too and must not contain "</script". The texts are JSON data,
// which the browser does not run, and they stand before the script that reads them.
std::string pageEnd() {
    return "<script type=\"application/json\" id=\"vek2-texts\">" + scriptTexts() +
           "</script>\n<script>\n" + kPageScript + "</script>\n</body>\n</html>\n";
}

std::string help() {
    return "<p class=\"help\">" +
           htmlText(tr("Левая кнопка мыши или касание закрашивает клетки, правая кнопка ставит "
                       "крестик; протяните, чтобы пройти ряд клеток. Ход, начатый с клетки, "
                       "где уже стоит тот же цвет или крестик, стирает.")) +
           "</p>\n<noscript><p class=\"help\">" +
           htmlText(tr("Чтобы разгадывать кроссворд, включите в браузере JavaScript.")) +
           "</p></noscript>\n";
}

// One puzzle: its heading, the place the script fills with the board, and
// the clues for the script.
std::string puzzleSection(const Puzzle& puzzle, const PuzzleInfo& info, int number,
                          const char* heading) {
    // The heading is a bare tag name ("h1" or "h2") and is not escaped. The number becomes the id
    // that the contents of a book link to.
    std::string out = "<section class=\"puzzle\" id=\"puzzle-" + std::to_string(number) + "\">\n<" +
                      heading + ">" + htmlText(info.title) + "</" + heading + ">\n";
    // An empty credit or description leaves out its whole paragraph.
    if (const std::string credit = creditLine(info); !credit.empty())
        out += "<p class=\"credit\">" + htmlText(credit) + "</p>\n";
    if (!info.description.empty())
        out += "<p class=\"description\">" + htmlText(info.description) + "</p>\n";
    // The JSON is not passed through htmlText: a script element would keep &quot; literally and
    // the data could not be parsed. jsonString has already escaped "<" in the texts.
    out += "<div class=\"play\"></div>\n<script type=\"application/json\" class=\"puzzle-data\">" +
           puzzleData(puzzle, info) + "</script>\n</section>\n";
    return out;
}

} // namespace

std::string webPage(const Puzzle& puzzle, const PuzzleInfo& info) {
    checkPlayable(puzzle);
    return pageStart(info.title) + help() + puzzleSection(puzzle, info, 1, "h1") + pageEnd();
}

// WebPuzzle holds references, so the puzzles and infos must stay alive until the call returns.
std::string webBook(const std::vector<WebPuzzle>& puzzles, const std::string& title) {
    if (puzzles.empty())
        throw WebPageError(tr("в книге нет ни одного кроссворда"));
    // Every puzzle is checked first, so one without cells refuses the whole book.
    for (const WebPuzzle& p : puzzles)
        checkPlayable(p.puzzle);
    const std::string bookTitle = title.empty() ? std::string(tr("Кроссворды")) : title;
    std::string out = pageStart(bookTitle) + "<h1>" + htmlText(bookTitle) + "</h1>\n" + help();
    out += "<nav class=\"contents\">\n<h2>" + htmlText(tr("Содержание")) + "</h2>\n<ol>\n";
    // Links count from 1 and must agree with the numbers given to puzzleSection below: the second
    // puzzle is #puzzle-2 in both places.
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Puzzle& puzzle = puzzles[i].puzzle;
        out += "<li><a href=\"#puzzle-" + std::to_string(i + 1) + "\">" +
               htmlText(puzzles[i].info.title) + "</a> <span class=\"size\">" +
               std::to_string(puzzle.width) + " × " + std::to_string(puzzle.height) +
               "</span></li>\n";
    }
    out += "</ol>\n</nav>\n";
    // Same order and numbering as the contents; the headings are h2 because the book's title holds
    // the h1.
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        out += puzzleSection(puzzles[i].puzzle, puzzles[i].info, static_cast<int>(i + 1), "h2");
    return out + pageEnd();
}

} // namespace vek2
