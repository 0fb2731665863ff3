/*
 * Runs the clue solver behind a progress window and turns its result into a document or an
 * explanation. An empty picture ends the matter with a message; otherwise the picture is put into
 * a copy of the puzzle, which is opened, and the verdict decides whether the user is also told of
 * several solutions or an unfinished check.
 */
#include "clues_only_open.h"

#include "analysis_progress.h"
#include "clue_solution.h"
#include "exchange_puzzle.h"
#include "interchange_open.h"
#include "long_run.h"
#include "open_messages.h"
#include "vek2_doc.h"

#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Why no picture came out of the clues.
wxString noPictureText(const wxString& path, const ClueSolution& solution) {
    // The order matters: a verdict of no solution comes first, then the solver's own message, but
    // only if the search was not stopped. What remains is reported as interrupted.
    if (solution.verdict == Verdict::none)
        return wxString::Format(_(L"Ни одна картинка не подходит к числам в файле «%s». "
                                  "Файл не открыт."),
                                path);
    if (!solution.check.message.empty() && !solution.check.stopped)
        return wxString::FromUTF8(solution.check.message) + L" " + _(L"Файл не открыт.");
    return wxString::Format(_(L"Поиск рисунка по числам в файле «%s» прерван. Файл не открыт."),
                            path);
}

} // namespace

Vek2Doc* openCluesOnlyPuzzle(wxDocManager& manager, const wxString& path,
                             const ExchangePuzzle& puzzle, const RunWindow& window) {
    ClueSolution solution;
    {
        // The block ends the run and its progress display before any message box is shown.
        LongRun run(window, LongRunSettings{_(L"Поиск рисунка по числам")});
        solution = solveClues(puzzle.width, puzzle.height, puzzle.columns, puzzle.rows,
                              run.analysisControl(progressText));
        run.close();
    }
    // Tests the picture, not the verdict: an interrupted check may still have found one worth
    // opening.
    if (solution.picture.empty()) {
        tellAboutOpen(noPictureText(path, solution),
                      solution.verdict == Verdict::none ? wxICON_ERROR : wxICON_WARNING);
        return nullptr;
    }
    ExchangePuzzle solved = puzzle;
    solved.picture = solution.picture;
    Vek2Doc* document = createConvertedDocument(manager, path, crosswordOf(solved));
    if (!document)
        return nullptr;
    const UniquenessResult& check = solution.check;
    if (solution.verdict == Verdict::multiple) {
        PictureFindings findings;
        // Taken from the new document, so that the findings belong to the crossword state just
        // opened.
        findings.revision = document->crossword().revision();
        findings.ambiguous = check.ambiguous;
        findings.otherSolution = check.otherSolution;
        document->showFindings(findings);
        tellAboutOpen(wxString::Format(_(L"Числа в файле «%s» допускают несколько картинок; "
                                         "открыта одна из них. Клетки, в которых картинки "
                                         "различаются (%lld), отмечены штриховкой; команда "
                                         "«Показать другое решение» (F7) показывает другую."),
                                       path, check.ambiguousCount),
                      wxICON_WARNING);
    } else if (solution.verdict == Verdict::unknown) {
        tellAboutOpen(wxString::Format(_(L"Рисунок по числам в файле «%s» найден, но проверка, "
                                         "единственный ли он, прервана."),
                                       path),
                      wxICON_INFORMATION);
    }
    return document;
}

} // namespace vek2
