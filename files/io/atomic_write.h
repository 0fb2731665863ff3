#pragma once
// Replacing a file's content so that a crash or a power loss at any moment
// leaves either the whole old text or the whole new one under its name.
#include <string>
#include <string_view>

namespace vek2 {

// Writes bytes to a new file beside the target, flushes it to the disk and
// renames it over the target (the rename replaces atomically; the target is
// never deleted first), then flushes the folder.
//
// A symbolic link stays a link: its final target receives the text (a link
// to nothing gets its target created). An existing target keeps its
// permissions and, where allowed, its owner and group. A target that is
// read-only (no write permission for anybody, or none for this user) or that
// is not a regular file is refused. A target with several hard links gets a
// new file under this name: the other names keep the previous text, which is
// the price of never leaving a half-written file behind.
//
// fsPath is the name for the system, shownPath the one for messages (UTF-8).
// Every format is written this way, page files included.
//
// Files of this naming beside the target that a save killed midway left
// behind (".NAME.digits.tmp", held by no living save) are removed first.
//
// Throws FileError; then the target is unchanged.
void writeAtomically(const std::string& fsPath, const std::string& shownPath,
                     std::string_view bytes);

} // namespace vek2
