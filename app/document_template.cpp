#include "document_template.h"

#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/intl.h>

namespace vek2 {

Vek2DocTemplate::Vek2DocTemplate(wxDocManager* manager)
    // The file type's name as the file dialogs show it, in the user's
    // language.
    : wxDocTemplate(manager, _(L"Кроссворд Vek2"), "*.vek", "", "vek", "Vek Doc", "Vek View",
                    wxCLASSINFO(Vek2Doc), wxCLASSINFO(Vek2View), wxTEMPLATE_VISIBLE) {}

wxDocument* Vek2DocTemplate::DoCreateDocument() {
    wxDocument* document = wxDocTemplate::DoCreateDocument();
    if (auto* crossword = dynamic_cast<Vek2Doc*>(document)) {
        crossword->setEvents(events_);
        if (preloaded_) {
            crossword->preload(std::move(*preloaded_));
            preloaded_.reset();
        }
    }
    return document;
}

wxView* Vek2DocTemplate::DoCreateView() {
    // The framework owns the view from here on and deletes it with its
    // document.
    return host_ ? new Vek2View(*host_) : nullptr;
}

} // namespace vek2
