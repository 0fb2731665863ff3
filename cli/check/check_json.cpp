/*
 * Helpers for the form of the checker's JSON: lines, seconds and cells.
 */
#include "check_json.h"

#include <algorithm>
#include <cmath>

namespace vek2 {

std::string jsonLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double jsonSeconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

Json jsonCell(std::size_t i, int width) {
    // A width below 1 counts as 1 to avoid dividing by zero. Cell 7 at width 5 is [2, 1].
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    return Json::array({i % w, i / w});
}

} // namespace vek2
