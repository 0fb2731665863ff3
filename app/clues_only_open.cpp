#include "clues_only_open.h"

#include "message_box.h"
#include <wx/msgdlg.h>

namespace vek2 {

Vek2Doc* openCluesOnlyPuzzle(wxDocManager&, const wxString& path, const ExchangePuzzle&) {
    // With the solver: solve, then createConvertedDocument (interchange_open.h)
    // with the solution, and say when the clues allow more than one picture.
    showMessage(wxString::Format(_(L"В файле «%s» только числа, без рисунка-ответа. Найти рисунок "
                                   "по числам Vek2 пока не умеет, поэтому файл не открыт."),
                                 path),
                _(L"Открытие файла"), wxOK | wxICON_WARNING);
    return nullptr;
}

} // namespace vek2
