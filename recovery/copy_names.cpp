/*
 * Builds the names a recovery copy's files go by and tells whether a stem has the form stemOf()
 * gives.
 */
#include "copy_names.h"

#include <algorithm>
#include <cctype>

namespace vek2::recovery {

namespace {

bool digits(std::string_view text) {
    // More digits than any process id or attempt has: a name of another kind.
    return !text.empty() && text.size() <= 12 && std::all_of(text.begin(), text.end(), [](char c) {
        // Without the cast a negative char would be outside what isdigit accepts.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

CopyNames::CopyNames(const std::string& inFolder, const std::string& ofStem)
    : folder(inFolder), stem(ofStem), crossword(inFolder + "/" + ofStem + ".vek"),
      record(inFolder + "/" + ofStem + ".about"), lock(inFolder + "/" + ofStem + ".lock") {}

std::string stemOf(long processId, int attempt) {
    std::string stem = std::to_string(processId);
    if (attempt > 0)
        stem += "-" + std::to_string(attempt);
    return stem;
}

bool isCopyStem(std::string_view stem) {
    const std::size_t dash = stem.find('-');
    if (dash == std::string_view::npos)
        return digits(stem);
    // Only the first dash splits, so "4711-2-3" fails on the second part, as do "4711-" and "-2"
    // on an empty one.
    return digits(stem.substr(0, dash)) && digits(stem.substr(dash + 1));
}

} // namespace vek2::recovery
