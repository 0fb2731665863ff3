#pragma once
// What the picture import dialog starts with and leaves for the next import:
// the field size, whether it keeps the picture's proportions, the six
// sliders and the candidate chosen. The caller keeps it between imports and
// runs (the editor's settings).
#include <array>

namespace vek2 {

// The candidates in the dialog's order.
enum class ImportVariant { twoTone, threeTone, colour };

struct ImportSetup {
    int width = 55;
    int height = 55;
    bool keepProportions = true;
    // The two-tone threshold, the three-tone dark and light thresholds, the
    // red, green and blue shifts (128: none).
    std::array<int, 6> sliders = {128, 85, 170, 128, 128, 128};
    ImportVariant variant = ImportVariant::twoTone;
};

} // namespace vek2
