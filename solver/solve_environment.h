#pragma once
// What a solving run asks of its surroundings, so that the window, the
// checker and the tests each answer in their own way.
#include "clock.h"
#include "key_state.h"

#include <functional>
#include <string>

namespace vek2 {

struct SolveEnvironment {
    // Escape held down when line logic gets stuck stops the run; none: never.
    const KeyState* keys = nullptr;
    // Shows the text of a consistency error that ended the run (the window
    // shows a box captioned "Message"); none: the text is only kept.
    std::function<void(const std::string&)> showMessage;
    // Paces the refreshes between trials; none: a steady clock.
    const Clock* clock = nullptr;
};

} // namespace vek2
