#include "picture_import.h"

#include "import_dialog.h"
#include "job_window.h"
#include "picture_document.h"
#include "settings.h"

#include <wx/frame.h>

namespace vek2 {

namespace {

void runImport(const WindowParts& parts, const wxImage* picture, const wxString& crosswordName) {
    Scan2VK dialog(&parts.window, wxID_ANY, _(L"Импортировать картинку"),
                   parts.settings.importSetup());
    dialog.setRunner(&parts.jobs.runner());
    if (picture)
        dialog.usePicture(*picture, crosswordName);
    const int answer = dialog.ShowModal();
    // What the author tuned on a picture is kept for the next one, also
    // when this one was not imported.
    if (!dialog.fileName().empty())
        parts.settings.setImportSetup(dialog.setup());
    if (answer != wxID_OK || dialog.chosenVariant() == Scan2VK::kNotChosen)
        return;
    // Nothing results when the author keeps a modified document open.
    createPictureDocument(parts.documents, dialog.fileName(), dialog.chosenImage());
}

} // namespace

void importPicture(const WindowParts& parts) {
    runImport(parts, nullptr, wxString());
}

void importPicture(const WindowParts& parts, const wxImage& picture,
                   const wxString& crosswordName) {
    runImport(parts, &picture, crosswordName);
}

} // namespace vek2
