#pragma once
// The document manager of the editor: opens ".vek" crosswords through the
// document template, the puzzle files of other programs (webpbn .xml, .non)
// through their readers, and refuses any other file with the program's own
// message; a file that is refused or cannot be read leaves the open
// document as it was.
#include <wx/docview.h>

#include <functional>

namespace vek2 {

class JobWindow;

class Vek2DocManager : public wxDocManager {
public:
    Vek2DocManager();

    // path empty and no wxDOC_NEW: asks for the file first. New documents
    // are the framework's.
    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    // The recent files name each file once, however its path was written
    // ("..", "." or a relative path on the command line).
    void AddFileToHistory(const wxString& file) override;

    // Where long work of an open (finding a picture from clues) runs: the
    // main frame's jobs; none while there is no frame.
    void setJobs(JobWindow* jobs) { jobs_ = jobs; }

private:
    // A .vek file: read first, so that a broken one keeps the open document.
    wxDocument* openCrossword(const wxString& path, long flags);
    // The open dialog with the crossword formats; empty when cancelled.
    wxString askForFile();

    JobWindow* jobs_ = nullptr;
};

} // namespace vek2
