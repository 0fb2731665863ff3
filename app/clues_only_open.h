#pragma once
// A puzzle file of another program that holds the clues but no picture.
// The picture must be found from the clues by the complete solver; this is
// the one place where that solver is to be connected.
#include <wx/docview.h>

namespace vek2 {

class Vek2Doc;
struct ExchangePuzzle;

// Meant to open the puzzle as its picture: the unique solution, or one
// solution with a message that it is ambiguous. Until the complete solver
// is here it opens nothing, says so, and leaves the open document as it
// was. Returns the new document, or null.
Vek2Doc* openCluesOnlyPuzzle(wxDocManager& manager, const wxString& path,
                             const ExchangePuzzle& puzzle);

} // namespace vek2
