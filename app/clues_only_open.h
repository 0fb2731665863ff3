#pragma once
// A puzzle file of another program that holds the clues but no picture:
// the complete solver finds the picture from the clues.
#include "long_run.h"

#include <wx/docview.h>

namespace vek2 {

class Vek2Doc;
struct ExchangePuzzle;

// Finds a picture for the clues (with a progress dialog once the search
// lasts; Skip and Escape stop it) and opens it as a new document, not yet
// saved; the search runs over window. When the clues allow more than one picture, the one taken is
// opened with the cells where the pictures differ marked, and a message says
// so. When no picture fits, or the search was stopped, it opens nothing,
// says why, and leaves the open document as it was. Returns the new
// document, or null.
Vek2Doc* openCluesOnlyPuzzle(wxDocManager& manager, const wxString& path,
                             const ExchangePuzzle& puzzle, const RunWindow& window);

} // namespace vek2
