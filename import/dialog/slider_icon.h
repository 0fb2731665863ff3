#pragma once
// The 16 x 16 icon of the picture import dialog: three slider tracks with
// their knobs in grey on a transparent ground.
#include <wx/icon.h>
#include <wx/image.h>

namespace vek2 {

wxImage sliderIconImage();
wxIcon sliderIcon();

} // namespace vek2
