#pragma once
// The end of a picture import: the new crossword document made from the
// chosen candidate.
#include <wx/docview.h>
#include <wx/image.h>

namespace vek2 {

class Vek2Doc;

// Asks the manager for a new document (closing the current one first, which
// the author may refuse), fills it from the picture and names it fileName.
// Null when no document resulted or the picture cannot be a field.
Vek2Doc* createPictureDocument(wxDocManager& manager, const wxString& fileName,
                               const wxImage& picture);

} // namespace vek2
