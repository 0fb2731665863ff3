/*
 * Wraps the shared message box so that both functions show one translated caption and an OK
 * button.
 */
#include "open_messages.h"

#include "message_box.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace vek2 {

void tellAboutOpen(const wxString& message, long icon) {
    showMessage(message, _(L"Открытие файла"), wxOK | icon);
}

void refuseOpen(const wxString& message) {
    tellAboutOpen(message, wxICON_ERROR);
}

} // namespace vek2
