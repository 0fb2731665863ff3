#pragma once
// The import dialog as File → Import and a pasted picture run it: it starts
// from the setup the last import left and keeps what the author tuned, and
// a candidate confirmed becomes a new document.
#include "window_parts.h"

class wxImage;
class wxString;

namespace vek2 {

// Asks for a picture file in the dialog.
void importPicture(const WindowParts& parts);
// The dialog opens with this picture already loaded, to be named
// crosswordName.
void importPicture(const WindowParts& parts, const wxImage& picture, const wxString& crosswordName);

} // namespace vek2
