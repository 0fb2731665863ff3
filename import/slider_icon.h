#pragma once
// The 16 x 16 icon of the picture import dialog: three slider tracks with
// their knobs in grey on a transparent ground.
#include <wx/icon.h>
#include <wx/image.h>

wxImage sliderIconImage();
wxIcon sliderIcon();
