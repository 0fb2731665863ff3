#pragma once
// The view commands of the main frame: zoom in, out and to fit, and the
// digits shown in the field's cells.
#include "window_parts.h"

namespace vek2 {

enum class ZoomStep;

class ViewCommands {
public:
    explicit ViewCommands(const WindowParts& parts);

    void zoom(ZoomStep step);
    // The clue numbers on or off.
    void showDigits();

private:
    WindowParts parts_;
};

} // namespace vek2
