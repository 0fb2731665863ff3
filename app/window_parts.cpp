/*
 * Finds the shown document that has a field, and lets that decide whether commands are enabled.
 */
#include "window_parts.h"

#include "crossword.h"
#include "vek2_doc.h"

#include <wx/frame.h>

namespace vek2 {

Vek2Doc* CurrentDocument::documentWithField() const {
    Vek2Doc* doc = currentDocument();
    return doc && doc->crossword().sizex() > 0 && doc->crossword().sizey() > 0 ? doc : nullptr;
}

void enableWithField(const WindowParts& parts, std::initializer_list<int> ids) {
    // The handlers keep this reference, not parts, so the CurrentDocument must outlive them.
    CurrentDocument& current = parts.current;
    for (const int id : ids)
        parts.window.Bind(
            wxEVT_UPDATE_UI,
            [&current](wxUpdateUIEvent& event) { event.Enable(current.documentWithField()); }, id);
}

} // namespace vek2
