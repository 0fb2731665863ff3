#pragma once
// How many cells a change of the picture took, as the author reads it.
#include <string>

namespace vek2 {

// "Изменено 14 клеток из 1600" in the interface language (UTF-8), with the
// Russian forms of the count.
std::string changedCellsText(long long changed, long long cells);

} // namespace vek2
