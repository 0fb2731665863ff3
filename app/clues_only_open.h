#pragma once
// A puzzle file of another program that holds the clues but no picture:
// the complete solver finds the picture from the clues.

#include <wx/docview.h>

namespace vek2 {

class JobWindow;
class Vek2Doc;
struct ExchangePuzzle;

// Starts the search for a picture of the clues as the window's job (with a
// progress window once it lasts; Skip and Escape stop it); when it ends, the
// picture opens as a new document, not yet saved. When the clues allow more
// than one picture, the one taken is opened with the cells where the
// pictures differ marked, and a message says so. When no picture fits, or
// the search was stopped, it opens nothing, says why, and leaves the open
// document as it was.
void openCluesOnlyPuzzle(wxDocManager& manager, const wxString& path, const ExchangePuzzle& puzzle,
                         JobWindow& jobs);

} // namespace vek2
