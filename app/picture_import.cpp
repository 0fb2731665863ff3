#include "picture_import.h"

#include "file_format.h"
#include "file_names.h"
#include "import_dialog.h"
#include "job_window.h"
#include "picture_document.h"
#include "settings.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>

#include <functional>

namespace vek2 {

namespace {

// load puts the picture into the dialog; false: nothing to show.
void runImport(const WindowParts& parts, const std::function<bool(Scan2VK&)>& load) {
    Scan2VK dialog(&parts.window, wxID_ANY, _(L"Импортировать картинку"),
                   parts.settings.importSetup());
    dialog.setRunner(&parts.jobs.runner());
    if (load && !load(dialog))
        return;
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
    runImport(parts, {});
}

void importPicture(const WindowParts& parts, const wxImage& picture,
                   const wxString& crosswordName) {
    runImport(parts, [&](Scan2VK& dialog) {
        dialog.usePicture(picture, crosswordName);
        return true;
    });
}

void importPictureFile(const WindowParts& parts, const wxString& path) {
    runImport(parts, [&](Scan2VK& dialog) { return dialog.loadPicture(path); });
}

bool isPictureFile(const wxString& path) {
    // A crossword's file opens as one; .png and the like are pictures
    // whatever the crossword exports also write.
    if (const std::optional<FileFormat> format = fileFormatOf(nativePath(path));
        format && (*format == FileFormat::Vek || isReadableFormat(*format)))
        return false;
    {
        wxLogNull quiet; // handlers registered before only log that they exist
        wxInitAllImageHandlers();
    }
    const wxString extension = wxFileName(path).GetExt().Lower();
    return !extension.empty() && wxImage::FindHandler(extension, wxBITMAP_TYPE_ANY) != nullptr;
}

} // namespace vek2
