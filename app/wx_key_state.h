#pragma once
// The keyboard state as the toolkit reports it.
#include "key_state.h"

namespace vek2 {

class WxKeyState : public KeyState {
public:
    bool isDown(Key key) const override;
};

} // namespace vek2
