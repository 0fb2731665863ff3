#include "file_drop.h"

namespace vek2 {

bool FileDrop::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    // The drag source waits for the answer: the files open (with their
    // questions and messages) once the drop is over.
    owner_.CallAfter([open = open_, files] { open(files); });
    return !files.empty();
}

} // namespace vek2
