/*
 * Finds a picture for a puzzle that has only clues and opens it as a document. The search runs as
 * a job; its result goes to openSolvedPuzzle, which creates the document and warns the author when
 * other pictures fit or when uniqueness was not settled. If no picture was found, no document is
 * made and noPictureText picks the reason to show.
 */
#include "clues_only_open.h"

#include "analysis_progress.h"
#include "clue_solution.h"
#include "exchange_puzzle.h"
#include "interchange_open.h"
#include "job_window.h"
#include "open_messages.h"
#include "vek2_doc.h"

#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Why no picture came out of the clues.
wxString noPictureText(const wxString& path, const ClueSolution& solution) {
    if (solution.verdict == Verdict::none)
        return wxString::Format(_(L"Ни одна картинка не подходит к числам в файле «%s». "
                                  "Файл не открыт."),
                                path);
    // The check's own message is used only if the search was not stopped; a stopped search gets
    // the text below, whatever message it carries.
    if (!solution.check.message.empty() && !solution.check.stopped)
        return wxString::FromUTF8(solution.check.message) + L" " + _(L"Файл не открыт.");
    return wxString::Format(_(L"Поиск рисунка по числам в файле «%s» прерван. Файл не открыт."),
                            path);
}

// What the search found, once it is done.
void openSolvedPuzzle(wxDocManager& manager, const wxString& path, const ExchangePuzzle& puzzle,
                      const ClueSolution& solution) {
    // An empty picture covers both clues that nothing fits and a search that ended early; only the
    // first is shown as an error.
    if (solution.picture.empty()) {
        tellAboutOpen(noPictureText(path, solution),
                      solution.verdict == Verdict::none ? wxICON_ERROR : wxICON_WARNING);
        return;
    }
    // The clues stay as read from the file; only the picture is filled in, on a copy.
    ExchangePuzzle solved = puzzle;
    solved.picture = solution.picture;
    Vek2Doc* document = createConvertedDocument(manager, path, crosswordOf(solved));
    if (!document)
        return;
    const UniquenessResult& check = solution.check;
    // With a picture present, a verdict other than multiple or unknown opens the document without
    // a message.
    if (solution.verdict == Verdict::multiple) {
        PictureFindings findings;
        // Ties the findings to the state of the crossword they are shown for.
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
}

} // namespace

void openCluesOnlyPuzzle(wxDocManager& manager, const wxString& path, const ExchangePuzzle& puzzle,
                         JobWindow& jobs) {
    // Both functions hold their own copy of the puzzle, so the caller's may go once this returns.
    // manager is held by reference and must outlive the job.
    jobs.run<ClueSolution>(
        JobSettings{_(L"Поиск рисунка по числам")},
        [puzzle](JobContext& context) {
            return solveClues(puzzle.width, puzzle.height, puzzle.columns, puzzle.rows,
                              JobWindow::analysisControl(context, 0, progressText));
        },
        [&manager, path, puzzle](ClueSolution solution) {
            openSolvedPuzzle(manager, path, puzzle, solution);
        });
}

} // namespace vek2
