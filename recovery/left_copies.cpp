/*
 * Finds the copies no running editor holds, reads them back and disposes of them. A copy is
 * claimed by taking its lock file, and the claim travels inside LeftCopy by move, from leftCopies
 * to the caller, who can read it with readCopy and end with moveAside or discard. Those two take
 * the LeftCopy by value, so the claim lasts while they work on the files and is let go when they
 * return or throw.
 */
#include "left_copies.h"

#include "copy_files.h"
#include "crossword_files.h"
#include "file_error.h"
#include "formatted.h"
#include "input_file.h"
#include "translate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace vek2::recovery {

namespace {

// The stems of the folder's entries named STEM.extension.
std::set<std::string> stemsWith(const std::vector<std::string>& entries,
                                const std::string& extension) {
    std::set<std::string> stems;
    for (const std::string& name : entries) {
        if (name.size() <= extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const std::string stem = name.substr(0, name.size() - extension.size());
        if (isCopyStem(stem))
            stems.insert(stem);
    }
    return stems;
}

// A time that cannot be read counts as 0, so the copy sorts behind those with an ordinary date.
std::int64_t modifiedAt(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

// The files of an editor that ended with no copy to leave: its lock, a
// record whose crossword never followed, what a cut write left.
void removeRemains(const std::string& folder, const std::string& stem) {
    const CopyNames names(folder, stem);
    std::optional<FileLock> lock;
    try {
        lock = FileLock::take(names.lock);
    } catch (const FileError&) {
        return;
    }
    // Looked up again under the lock: the editor may have written its crossword after the folder
    // was listed, and then ended.
    if (!lock || present(names.crossword))
        return;
    ::unlink(names.record.c_str());
    removeTemporaries(names);
    lock->removeFile();
}

std::string shown(const std::string& path) {
    return printable(path);
}

} // namespace

std::vector<LeftCopy> leftCopies(const std::string& folder) {
    const std::vector<std::string> entries = entriesOf(folder);
    std::vector<LeftCopy> copies;
    for (const std::string& stem : stemsWith(entries, ".vek")) {
        CopyNames names(folder, stem);
        std::optional<FileLock> lock;
        try {
            // take makes a missing lock file, so a crossword that lost its own is still found and
            // claimed.
            lock = FileLock::take(names.lock);
        } catch (const FileError&) {
            // A folder this editor may not write in: the copies there are
            // not its to take.
            continue;
        }
        // Held: its editor is running.
        if (!lock || !present(names.crossword))
            continue;
        // Read before names is moved from: the braces below evaluate left to right, so the path
        // would be gone by the second member.
        const std::int64_t at = modifiedAt(names.crossword);
        copies.push_back(LeftCopy{std::move(names), at, std::move(*lock)});
    }
    // The crosswords claimed above still exist and are skipped. A stem with both files can come up
    // twice; the second time take makes its lock file anew and removeRemains deletes it again.
    for (const char* extension : {".about", ".lock"})
        for (const std::string& stem : stemsWith(entries, extension))
            if (!present(CopyNames(folder, stem).crossword))
                removeRemains(folder, stem);
    // Times are whole seconds, so ties happen; the stable sort leaves them in the order of the
    // stems, which the set gave.
    std::stable_sort(copies.begin(), copies.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return a.writtenAt > b.writtenAt;
    });
    return copies;
}

Recovered readCopy(const LeftCopy& copy) {
    Recovered recovered;
    try {
        const std::string record = shown(copy.names.record);
        if (!present(copy.names.record))
            throw FileError(
                formatted(tr("Записи о копии %s нет: не известно, какой это кроссворд."),
                          quoted(shown(copy.names.crossword)).c_str()));
        recovered.record =
            parseRecord(readWholeFile(copy.names.record, record, kMaxRecordBytes), record);
        files::Opened opened = files::open(copy.names.crossword);
        recovered.crossword = std::move(opened.crossword);
        recovered.repairs = std::move(opened.repairs);
    } catch (const FileError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw FileError(formatted(tr("Недостаточно памяти для чтения файла %s."),
                                  quoted(shown(copy.names.crossword)).c_str()));
    } catch (const std::exception& e) {
        throw FileError(e.what());
    }
    if (recovered.record.untitled) {
        PuzzleInfo info = recovered.crossword.info();
        info.title.clear();
        recovered.crossword.setInfo(std::move(info));
    }
    return recovered;
}

std::string moveAside(LeftCopy copy) {
    const CopyNames& names = copy.names;
    // With .damaged-1.vek or .damaged-1.about present, n goes on to 2, since rename would silently
    // replace the older file.
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = names.folder + "/" + names.stem + ".damaged-" + std::to_string(n);
        if (present(aside + ".vek") || present(aside + ".about"))
            continue;
        if (::rename(names.crossword.c_str(), (aside + ".vek").c_str()) != 0)
            break;
        if (present(names.record))
            (void)::rename(names.record.c_str(), (aside + ".about").c_str());
        removeTemporaries(names);
        copy.lock.removeFile();
        return aside + ".vek";
    }
    throw FileError(formatted(tr("Копию %s не удалось убрать в сторону."),
                              quoted(shown(names.crossword)).c_str()));
}

void discard(LeftCopy copy) {
    ::unlink(copy.names.crossword.c_str());
    ::unlink(copy.names.record.c_str());
    // The lock file goes last, so no other editor can claim the stem while its files are being
    // removed.
    removeTemporaries(copy.names);
    copy.lock.removeFile();
}

} // namespace vek2::recovery
