#pragma once
// The checker's JSON, written with nlohmann-json: keys in the order they
// are added, one object a line.
#include <nlohmann/json.hpp>

#include <string>

namespace vek2 {

using Json = nlohmann::ordered_json;

// The object on one line. A text that is not UTF-8 (a file's name is the
// system's bytes) has each byte that is no part of a character replaced by
// U+FFFD, so that the line stays valid JSON.
std::string jsonLine(const Json& json);

// Seconds as the reports give them: to the millisecond.
double jsonSeconds(double seconds);

// [column, row] of cell i of a field of this width.
Json jsonCell(std::size_t i, int width);

} // namespace vek2
