#include "clues_only_open.h"

#include "analysis_progress.h"
#include "clue_solution.h"
#include "exchange_puzzle.h"
#include "interchange_open.h"
#include "message_box.h"
#include "vek2_app.h"
#include "vek2_doc.h"

#include <wx/msgdlg.h>

namespace vek2 {

namespace {

const wchar_t kCaption[] = wxTRANSLATE(L"Открытие файла");

// Why no picture came out of the clues.
wxString noPictureText(const wxString& path, const ClueSolution& solution) {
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
                             const ExchangePuzzle& puzzle) {
    ClueSolution solution;
    {
        Vek2App& app = wxGetApp();
        AnalysisProgressDialog progress(app.GetTopWindow(), _(L"Поиск рисунка по числам"),
                                        app.clock(), app.keyState());
        solution = solveClues(puzzle.width, puzzle.height, puzzle.columns, puzzle.rows,
                              progress.control());
    }
    if (solution.picture.empty()) {
        showMessage(noPictureText(path, solution), wxGetTranslation(kCaption),
                    wxOK | (solution.verdict == Verdict::none ? wxICON_ERROR : wxICON_WARNING));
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
        findings.ambiguous = check.ambiguous;
        findings.otherSolution = check.otherSolution;
        document->showFindings(findings);
        showMessage(wxString::Format(_(L"Числа в файле «%s» допускают несколько картинок; открыта "
                                       "одна из них. Клетки, в которых картинки различаются "
                                       "(%lld), отмечены штриховкой; команда «Показать другое "
                                       "решение» (F7) показывает другую."),
                                     path, check.ambiguousCount),
                    wxGetTranslation(kCaption), wxOK | wxICON_WARNING);
    } else if (solution.verdict == Verdict::unknown) {
        showMessage(wxString::Format(_(L"Рисунок по числам в файле «%s» найден, но проверка, "
                                       "единственный ли он, прервана."),
                                     path),
                    wxGetTranslation(kCaption), wxOK | wxICON_INFORMATION);
    }
    return document;
}

} // namespace vek2
