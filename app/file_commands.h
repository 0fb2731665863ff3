#pragma once
// The file commands of the main frame: a new field, Open, the recent files,
// Save As, picture import, the crossword's properties and the files dropped
// onto the window. Every open
// goes through the document manager's one road; the frame then takes the
// document that resulted.
#include "window_parts.h"

#include <wx/arrstr.h>

class wxCommandEvent;

namespace vek2 {

class FileCommands {
public:
    explicit FileCommands(const WindowParts& parts);

    // Opens the files in turn, as Open does for each: the save question for
    // a modified document, the program's message for a file it cannot open.
    void openFiles(const wxArrayString& files);
    // A recent file chosen in the File menu.
    void openRecent(wxCommandEvent& event);

private:
    void newField();
    void open(wxCommandEvent& event);
    void saveAs();
    void importPicture();
    // The properties dialog; a confirmed change is one edit.
    void editProperties();

    WindowParts parts_;
};

} // namespace vek2
