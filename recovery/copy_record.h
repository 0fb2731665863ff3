#pragma once
// What a recovery copy says about its crossword besides the crossword
// itself, kept in a small text file beside it: the document it was made
// of, so that the restored document is named and saved as that one was.
#include <cstdint>
#include <string>
#include <string_view>

namespace vek2::recovery {

struct CopyRecord {
    // The document's file as the system names it: the crossword opened or
    // saved there, the picture or the other program's file it was made
    // from; empty for a new field.
    std::string originalPath;
    // The name the window shows for the document (UTF-8).
    std::string title;
    // The document lives in its file (opened from it or saved there), so a
    // plain Save writes it back there.
    bool everSaved = false;
    // The puzzle has no title of its own: the copy's file names it, which
    // the restored crossword must not keep.
    bool untitled = false;

    bool operator==(const CopyRecord& o) const {
        return originalPath == o.originalPath && title == o.title && everSaved == o.everSaved &&
               untitled == o.untitled;
    }
};

// The most a record file may hold: two paths and a few words.
constexpr std::uint64_t kMaxRecordBytes = 64 * 1024;

std::string recordText(const CopyRecord& record);
// Throws FileError naming shownPath when the text is not a record.
CopyRecord parseRecord(std::string_view text, const std::string& shownPath);

} // namespace vek2::recovery
