#pragma once
// The one document type of the editor: ".vek" crosswords, each shown by a
// view that the main frame hosts.
#include "crossword.h"
#include "document_events.h"

#include <wx/docview.h>

#include <optional>

namespace vek2 {

class ViewHost;

class Vek2DocTemplate : public wxDocTemplate {
public:
    explicit Vek2DocTemplate(wxDocManager* manager);

    // The window new views are shown in; without one no view is made.
    void setHost(ViewHost* host) { host_ = host; }
    // Who hears of the documents made.
    void setEvents(DocumentEvents* events) { events_ = events; }

    // The next document made gets this crossword instead of reading its file
    // again; forget() drops it when no document was made after all, and
    // tells whether a document took it.
    void preload(Crossword crossword) { preloaded_ = std::move(crossword); }
    bool forget() {
        const bool taken = !preloaded_;
        preloaded_.reset();
        return taken;
    }

protected:
    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    ViewHost* host_ = nullptr;
    DocumentEvents* events_ = nullptr;
    std::optional<Crossword> preloaded_;
};

} // namespace vek2
