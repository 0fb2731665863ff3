#include "interchange_open.h"

#include "clues_only_open.h"
#include "crossword_files.h"
#include "file_error.h"
#include "file_names.h"
#include "puzzle_file.h"
#include "vek2_doc.h"

#include "open_messages.h"

#include <wx/msgdlg.h>

#include <new>

namespace vek2 {

Vek2Doc* createConvertedDocument(wxDocManager& manager, const wxString& path, Crossword crossword) {
    // Without a path: the manager would hand back an open document of the
    // same name instead of a new one.
    auto* document = dynamic_cast<Vek2Doc*>(manager.CreateDocument(wxEmptyString, wxDOC_NEW));
    if (!document)
        return nullptr;
    document->fromConverted(correctedVekName(path), std::move(crossword));
    return document;
}

Vek2Doc* openInterchangeFile(wxDocManager& manager, const wxString& path, JobWindow* jobs) {
    files::Opened opened;
    try {
        LoadedPuzzle loaded = readPuzzle(nativePath(path));
        if (!loaded.puzzle.hasPicture()) {
            if (jobs)
                openCluesOnlyPuzzle(manager, path, loaded.puzzle, *jobs);
            return nullptr;
        }
        opened = files::open(std::move(loaded), nativePath(path));
    } catch (const FileError& e) {
        refuseOpen(userText(e.what()));
        return nullptr;
    } catch (const std::bad_alloc&) {
        refuseOpen(wxString::Format(_(L"Недостаточно памяти для чтения файла «%s»."), path));
        return nullptr;
    } catch (const std::invalid_argument&) {
        // The readers hand over a picture of the field's size; should one
        // not, the file is refused rather than half-read.
        refuseOpen(
            wxString::Format(_(L"Рисунок в файле «%s» не совпадает с размером поля."), path));
        return nullptr;
    }
    Vek2Doc* document = createConvertedDocument(manager, path, std::move(opened.crossword));
    if (document && !opened.notes.empty()) {
        wxString notes;
        for (const std::string& note : opened.notes)
            notes += (notes.empty() ? wxString() : wxString("\n\n")) + userText(note);
        tellAboutOpen(notes, wxICON_INFORMATION);
    }
    return document;
}

} // namespace vek2
