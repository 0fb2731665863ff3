/*
 * Connects the crossword file functions to the framework's save and open steps. Exceptions from
 * writing or reading become message boxes and a false result; on success the document takes the
 * path as its name, counts as saved and has its views refreshed.
 */
#include "vek2_doc.h"

#include "consistency_error.h"
#include "crossword_file.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(Vek2Doc, wxDocument);

wxString correctedVekName(const wxString& path) {
    const int dot = path.Find('.', true);
    if (dot == wxNOT_FOUND)
        return "vek";
    // The search ran from the end, so "a.b.txt" becomes "a.b.vek"; the + 1 keeps the dot itself.
    return path.Left(static_cast<size_t>(dot) + 1) + "vek";
}

bool Vek2Doc::OnSaveDocument(const wxString& path) {
    if (path.empty())
        return false;
    try {
        ::Save(crossword_, path);
    } catch (const std::exception& e) {
        // Nothing was replaced on disk; the document stays modified.
        wxMessageBox(wxString::FromUTF8(e.what()), L"Сохранение", wxOK | wxICON_ERROR);
        return false;
    }
    Modify(false);
    SetFilename(path, true);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

bool Vek2Doc::OnOpenDocument(const wxString& path) {
    if (!hasVekExtension(path)) {
        wxMessageBox(L"Неизвестное расширение файла!", "Message", wxOK);
        SetFilename(correctedVekName(path), true);
        UpdateAllViews();
        return true;
    }
    try {
        ::Load(crossword_, path);
    } catch (const CrosswordFileError& e) {
        // Load assigns the crossword only after the whole file has been read, so the previous
        // content is still intact here.
        wxMessageBox(wxString::FromUTF8(e.what()), L"Открытие файла", wxOK | wxICON_ERROR);
        return false;
    }
    SetFilename(path, true);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}
