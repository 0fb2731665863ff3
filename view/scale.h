#pragma once
// The zoom rule of the canvas: the three zoom commands (fitting itself is
// the view's, which knows the clue areas it keeps).
namespace vek2 {

enum class ZoomStep { In, Out, Fit };

// Applies a zoom command to the remembered zoom setting (0 = fit), starting
// from the cell size on screen when the setting is "fit". Returns the view's
// new scale; 0 asks the caller to fit the drawing once.
int applyZoom(ZoomStep step, int& userscale, int cellSizeOnScreen);

} // namespace vek2
