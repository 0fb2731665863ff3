#pragma once
// The main frame's commands that take the crossword off the screen: export
// to page and interchange files, page setup, print preview and printing.
#include "book_export_dlg.h"
#include "publish_options_dlg.h"
#include "window_parts.h"

class wxCommandEvent;
class wxMenu;

namespace vek2 {

class Vek2Doc;

class PublishingCommands {
public:
    explicit PublishingCommands(const WindowParts& parts);

    void appendItems(wxMenu& menu);

private:
    void onExport(wxCommandEvent& event);
    void onPageSetup(wxCommandEvent& event);
    void onPrintPreview(wxCommandEvent& event);
    void onPrint(wxCommandEvent& event);
    // The document when it has a field to print or export.
    Vek2Doc* publishableDocument() const;
    // The open crossword as the book dialog offers it.
    OpenPuzzle openPuzzle();

    WindowParts parts_;
    PublishMemory publishing_;
    BookChoice book_; // the book command's last choice
};

} // namespace vek2
