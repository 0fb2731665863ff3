#include "picture_document.h"

#include "field_limits.h"
#include "vek2_doc.h"

namespace vek2 {

Vek2Doc* createPictureDocument(wxDocManager& manager, const wxString& fileName,
                               const wxImage& picture) {
    if (!picture.IsOk() || !fieldSizeAllowed(picture.GetWidth(), picture.GetHeight()))
        return nullptr;
    // Without a path: the manager would hand back an open document of the same
    // name instead of a new one, and the import would overwrite it unasked.
    auto* document = dynamic_cast<Vek2Doc*>(manager.CreateDocument(wxEmptyString, wxDOC_NEW));
    if (!document)
        return nullptr;
    document->fromImage(fileName, picture);
    return document;
}

} // namespace vek2
