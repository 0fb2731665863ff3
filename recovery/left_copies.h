#pragma once
// The copies that editors which ended without closing their crossword (a
// crash, a kill, a power cut) left in the folder: found at start-up, read
// back, and taken over, thrown away or moved out of the way.
#include "copy_names.h"
#include "copy_record.h"
#include "crossword.h"
#include "file_lock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2::recovery {

struct LeftCopy {
    CopyNames names;
    std::int64_t writtenAt = 0; // when the crossword was written, in seconds of the calendar
    // Held while this editor deals with the copy: two editors starting at
    // once never both offer it.
    FileLock lock;
};

// The copies whose editor is gone (no one holds their lock), the newest
// first, each locked for this editor until it is dropped. Records and locks
// left without a copy are removed on the way. A missing folder has none.
std::vector<LeftCopy> leftCopies(const std::string& folder);

struct Recovered {
    Crossword crossword; // without history
    CopyRecord record;
    std::vector<std::string> repairs; // what the reader mended, as for any file
};

// Reads the copy back. Throws FileError with the reader's message for a
// copy that is damaged or not one at all.
Recovered readCopy(const LeftCopy& copy);

// Renames the copy's files so that they are no copy any more but stay for
// the author (STEM.damaged-N.vek beside them); returns the crossword's new
// path. Throws FileError when they cannot be renamed.
std::string moveAside(LeftCopy copy);

// Removes the copy's files.
void discard(LeftCopy copy);

} // namespace vek2::recovery
