#include "document_manager.h"

#include "crossword_file.h"
#include "exchange_file.h"
#include "file_names.h"
#include "interchange_open.h"
#include "vek2_doc.h"

#include "message_box.h"
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Every crossword, each format, every file.
const wchar_t kOpenWildcard[] = wxTRANSLATE(L"Кроссворды (*.vek; *.xml; *.non)|*.vek;*.xml;*.non|"
                                            "Кроссворды Vek2 (*.vek)|*.vek|"
                                            "Кроссворды webpbn XML (*.xml)|*.xml|"
                                            "Кроссворды .non (*.non)|*.non|"
                                            "Все файлы (*)|*");

} // namespace

Vek2DocManager::Vek2DocManager() : wxDocManager(0, true) {
    // Printing starts on the paper the author most likely has, whatever the
    // toolkit would guess.
    wxPageSetupDialogData& pageSetup = GetPageSetupDialogData();
    pageSetup.GetPrintData().SetPaperId(wxPAPER_A4);
    pageSetup.SetPaperSize(wxPAPER_A4);
}

wxDocument* Vek2DocManager::CreateDocument(const wxString& path, long flags) {
    if (flags & wxDOC_NEW)
        return wxDocManager::CreateDocument(path, flags);
    const wxString file = path.empty() ? askForFile() : path;
    if (file.empty())
        return nullptr;
    if (hasVekExtension(file))
        return wxDocManager::CreateDocument(file, flags | wxDOC_SILENT);
    if (exchangeFormatOf(nativePath(file)))
        return openInterchangeFile(*this, file);
    showMessage(wxString::Format(_(L"Файл «%s» не открыт: Vek2 открывает кроссворды .vek, "
                                   "webpbn .xml и .non."),
                                 file),
                _(L"Открытие файла"), wxOK | wxICON_ERROR);
    return nullptr;
}

wxString Vek2DocManager::askForFile() {
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _(L"Открыть кроссворд"), GetLastDirectory(),
                        wxString(), _(kOpenWildcard), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    const wxString path = dialog.GetPath();
    SetLastDirectory(wxFileName(path).GetPath());
    return path;
}

} // namespace vek2
