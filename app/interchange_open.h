#pragma once
// Opening the puzzle files of other nonogram programs (webpbn .xml, .non)
// as documents of this one.
#include "crossword.h"

#include <wx/docview.h>

namespace vek2 {

class JobWindow;
class Vek2Doc;

// Reads the file in full first, so that a file that cannot be read leaves
// the open document as it was (with a message naming the file and line).
// A file with a picture opens as that picture under the file's name with
// the extension ".vek", not yet saved; what the reader noticed (merged
// colours, skipped parts) is said in one message. A file with clues only
// goes to openCluesOnlyPuzzle, whose search runs as a job of jobs (none: the
// file is refused), and opens later. Returns the new document, or null (also
// while the search runs).
Vek2Doc* openInterchangeFile(wxDocManager& manager, const wxString& path, JobWindow* jobs);

// Asks the manager for a new document (closing the open one, which the
// author may refuse) and fills it with the crossword read from path, named
// like path with the extension ".vek". Null when no document resulted.
Vek2Doc* createConvertedDocument(wxDocManager& manager, const wxString& path, Crossword crossword);

} // namespace vek2
