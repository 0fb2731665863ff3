#pragma once
// The paper this machine prints on, as Debian's libpaper tells it: the
// PAPERSIZE variable, else the file PAPERCONF names, else /etc/papersize;
// where none of them says anything, the locale's.
#include "paper_sheet.h"

#include <optional>
#include <string>

namespace vek2 {

// (defaultPaper, in paper_sheet.h, is this, else localePaper.)

// The paper libpaper names, when PAPERSIZE is set or its paper file exists
// and the name is one libpaper knows; otherwise none (see paperForSheet for
// names other than ours).
std::optional<Paper> systemPaper();

// Ours by name (without regard to case), or else the one of ours that fits
// within a sheet of width x height mm and leaves the least white beside it,
// so that the page fits the paper in the printer; none when none fits.
std::optional<Paper> paperForSheet(const std::string& name, double width, double height);

} // namespace vek2
