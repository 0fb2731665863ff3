#include "document_manager.h"

#include "crossword_files.h"
#include "document_template.h"
#include "file_error.h"
#include "file_format.h"
#include "file_names.h"
#include "interchange_open.h"
#include "toolkit_paper.h"
#include "vek2_doc.h"

#include "open_messages.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace vek2 {

namespace {

// Every crossword, each format, every file.
// The dialog tells names apart by case; the program does not (X.VEK is a
// crossword), so the patterns name both.
const wchar_t kOpenWildcard[] = wxTRANSLATE(L"Кроссворды (*.vek; *.xml; *.non; *.cwd)|"
                                            "*.vek;*.VEK;*.xml;*.XML;*.non;*.NON;*.cwd;*.CWD|"
                                            "Кроссворды Vek2 (*.vek)|*.vek;*.VEK|"
                                            "Кроссворды webpbn XML (*.xml)|*.xml;*.XML|"
                                            "Кроссворды .non (*.non)|*.non;*.NON|"
                                            "Кроссворды .cwd (*.cwd)|*.cwd;*.CWD|"
                                            "Все файлы (*)|*");

// One warning box naming what the reader repaired in a damaged file.
void tellAboutRepairs(const wxString& path, const std::vector<std::string>& repairs) {
    // The file is read as it always was; the author learns what was mended,
    // which the next save writes for good.
    wxString text = wxString::Format(_(L"Файл «%s» был повреждён; при чтении исправлено:"),
                                     wxFileName(path).GetFullName());
    for (const std::string& repair : repairs)
        text += "\n" + wxString::FromUTF8(repair);
    tellAboutOpen(text, wxICON_WARNING);
}

} // namespace

Vek2DocManager::Vek2DocManager() : wxDocManager(0, true) {
    // Printing starts on the paper the system is set up for, whatever the
    // toolkit would guess.
    startOnPaper(GetPageSetupDialogData(), defaultPaper());
}

void Vek2DocManager::AddFileToHistory(const wxString& file) {
    wxFileName name(file);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    wxDocManager::AddFileToHistory(name.GetFullPath());
}

wxDocument* Vek2DocManager::CreateDocument(const wxString& path, long flags) {
    if (flags & wxDOC_NEW)
        return wxDocManager::CreateDocument(path, flags);
    const wxString file = path.empty() ? askForFile() : path;
    if (file.empty())
        return nullptr;
    const std::optional<FileFormat> format = fileFormatOf(nativePath(file));
    if (format == FileFormat::Vek)
        return openCrossword(file, flags);
    if (format && isReadableFormat(*format))
        return openInterchangeFile(*this, file, jobs_);
    refuseOpen(wxString::Format(_(L"Файл «%s» не открыт: Vek2 открывает кроссворды .vek, "
                                  "webpbn .xml, .non и .cwd, а картинки импортирует."),
                                file));
    return nullptr;
}

wxDocument* Vek2DocManager::openCrossword(const wxString& path, long flags) {
    Vek2DocTemplate* crosswords = nullptr;
    for (wxObject* each : GetTemplates())
        if (auto* found = dynamic_cast<Vek2DocTemplate*>(each))
            crosswords = found;
    if (!crosswords)
        return wxDocManager::CreateDocument(path, flags | wxDOC_SILENT);
    // Read before the framework closes the open document, so that a broken
    // file leaves it as it was.
    files::Opened opened;
    try {
        opened = files::open(nativePath(path));
    } catch (const FileError& e) {
        refuseOpen(userText(e.what()));
        return nullptr;
    }
    const std::vector<std::string> repairs = std::move(opened.repairs);
    crosswords->preload(std::move(opened.crossword));
    wxDocument* document = wxDocManager::CreateDocument(path, flags | wxDOC_SILENT);
    // Not taken: the save question was cancelled, or the file is open already.
    if (crosswords->forget() && document && !repairs.empty())
        tellAboutRepairs(path, repairs);
    return document;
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
