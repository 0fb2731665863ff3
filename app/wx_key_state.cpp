/*
 * Asks the toolkit anew on each call, caching nothing; a key outside the three cases counts as up.
 */
#include "wx_key_state.h"

#include <wx/utils.h>

namespace vek2 {

bool WxKeyState::isDown(Key key) const {
    switch (key) {
    case Key::Shift:
        return wxGetKeyState(WXK_SHIFT);
    case Key::Ctrl:
        return wxGetKeyState(WXK_CONTROL);
    case Key::Escape:
        return wxGetKeyState(WXK_ESCAPE);
    }
    return false;
}

} // namespace vek2
