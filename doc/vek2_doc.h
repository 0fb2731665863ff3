#pragma once
// The document of the document/view framework: owns one Crossword for its
// whole life and connects it to the framework's open, save and modified
// handling.
#include "crossword.h"

#include <wx/docview.h>

class Vek2Doc : public wxDocument {
public:
    Vek2Doc() = default;
    ~Vek2Doc() override = default;

    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;

    Crossword& crossword() { return crossword_; }
    const Crossword& crossword() const { return crossword_; }

private:
    Crossword crossword_;

    wxDECLARE_DYNAMIC_CLASS(Vek2Doc);
};

// The name a refused file is renamed to: everything up to and including the
// last "." followed by "vek" ("vek" alone for a path without any ".").
wxString correctedVekName(const wxString& path);
