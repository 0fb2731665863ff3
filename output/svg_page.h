#pragma once
// A page as an SVG document: grid lines as <line>, coloured cells as <rect>
// and every number as a real <text>, so that a layout program can still
// edit the numbers and change their font.
#include "page_layout.h"

#include <string>

namespace vek2 {

enum class SvgUnit {
    Millimetre, // the page's size is given in mm: placed at its printed size
    Pixel,
};

std::string svgDocument(const PageLayout& page, SvgUnit unit = SvgUnit::Millimetre);

// A decimal number as SVG takes it, whatever the locale: at most three
// decimals, no trailing zeros, no "-0".
std::string svgNumber(double value);

} // namespace vek2
