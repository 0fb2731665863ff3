#pragma once
// This editor's recovery copy: a name of its own in the folder, held by a
// lock for as long as the editor lives, so that editors running side by
// side never write over each other's copy and a copy whose lock nobody
// holds is known to be left behind.
#include "copy_content.h"
#include "copy_names.h"
#include "file_lock.h"
#include "left_copies.h"

#include <string>

namespace vek2::recovery {

class OwnCopy {
public:
    // Makes the folder when missing and takes the first stem of the process
    // id that is neither held nor holds a copy left behind. Throws FileError.
    OwnCopy(const std::string& folder, long processId);
    // The lock goes with its file; a copy still there stays to be offered.
    ~OwnCopy();
    OwnCopy(const OwnCopy&) = delete;
    OwnCopy& operator=(const OwnCopy&) = delete;

    const CopyNames& names() const { return names_; }

    // Replaces the copy: the record, then the crossword, each atomically
    // (the crossword through the one writer of .vek files). Throws
    // FileError; then the copy is whole, as it was before or as it is now.
    // Safe to call from a worker while the window's thread does nothing else
    // with this copy.
    void write(const CopyContent& content) const;
    // Removes the copy's files; the name stays this editor's.
    void remove() const;
    // The copy's crossword is there.
    bool exists() const;
    // Takes a copy left behind as this editor's own, by renaming its files
    // (nothing is written). Throws FileError; then the left copy is as it was.
    void adopt(LeftCopy copy);

private:
    CopyNames names_;
    FileLock lock_;
};

} // namespace vek2::recovery
