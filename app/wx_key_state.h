#pragma once
// The keyboard state as the toolkit reports it.
#include "key_state.h"

class WxKeyState : public KeyState {
public:
    bool isDown(Key key) const override;
};
