#pragma once
// What a document's update notification is about, handed to the views as
// the hint of UpdateAllViews: a change of the picture or the marks (a new
// revision: whatever was computed from the picture is out of date), or a
// change of how it is shown only.
#include <wx/object.h>

namespace vek2 {

enum class DocumentChange {
    Picture, // the picture, the marks or the whole content
    Display, // findings shown, the other solution, the digits, a solving run
};

class DocumentChangeHint : public wxObject {
public:
    explicit DocumentChangeHint(DocumentChange change) : change_(change) {}
    DocumentChange change() const { return change_; }

private:
    DocumentChange change_;
};

// The change a hint names; a notification without one (the framework's
// own) may be about anything.
inline DocumentChange changeOf(const wxObject* hint) {
    const auto* named = dynamic_cast<const DocumentChangeHint*>(hint);
    return named ? named->change() : DocumentChange::Picture;
}

} // namespace vek2
