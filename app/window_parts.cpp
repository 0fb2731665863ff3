#include "window_parts.h"

#include "crossword.h"
#include "vek2_doc.h"

namespace vek2 {

Vek2Doc* CurrentDocument::documentWithField() const {
    Vek2Doc* doc = currentDocument();
    return doc && doc->crossword().sizex() > 0 && doc->crossword().sizey() > 0 ? doc : nullptr;
}

} // namespace vek2
