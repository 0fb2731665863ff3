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
// The dialog opens with the picture of this file loaded (a picture dropped
// on the window or named on the command line); one that cannot be read is
// told in the dialog's own message and nothing opens.
void importPictureFile(const WindowParts& parts, const wxString& path);

// The file is no crossword but a picture the import reads (by its extension).
bool isPictureFile(const wxString& path);

} // namespace vek2
