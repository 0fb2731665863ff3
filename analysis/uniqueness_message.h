#pragma once
// The uniqueness check's answer as the editor tells it to the author, in
// Russian (UTF-8): the verdict in the first sentence, then what it means
// for the picture.
#include "picture_findings.h"
#include "uniqueness_check.h"

#include <string>

namespace vek2 {

// lastSolve: how the last solving run of this picture ended, if there was
// one since the last change; it tells whether the solving logic, with the
// author's settings, reaches a unique solution that line logic alone does
// not. showOtherKey names the key of the command that shows the other
// solution.
std::string uniquenessMessage(const UniquenessResult& result, PictureFindings::Solve lastSolve,
                              const std::string& showOtherKey);

// What a box with the message should show: an error (no picture fits), a
// warning (several solutions), or information (unique, or stopped).
enum class MessageKind { information, warning, error };
MessageKind uniquenessMessageKind(const UniquenessResult& result);

} // namespace vek2
