#include "own_copy.h"

#include "copy_files.h"
#include "crossword_files.h"
#include "file_error.h"
#include "file_format.h"
#include "formatted.h"
#include "recovery_folder.h"
#include "translate.h"

#include <cstdio>
#include <unistd.h>

namespace vek2::recovery {

namespace {

// More editors than this under one process id would be a folder gone wrong.
constexpr int kMostAttempts = 1000;

} // namespace

OwnCopy::OwnCopy(const std::string& folder, long processId) {
    makeFolder(folder);
    std::optional<FileError> failure;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        CopyNames names(folder, stemOf(processId, attempt));
        std::optional<FileLock> lock;
        try {
            lock = FileLock::take(names.lock);
        } catch (const FileError& e) {
            // Something else under the lock's name (a folder): the next name;
            // when every one fails, the first failure says why.
            if (!failure)
                failure = e;
            continue;
        }
        if (!lock)
            continue;
        // An editor of the same id that ended before left its copy here,
        // for the next start to offer; it keeps its name.
        if (present(names.crossword) || present(names.record))
            continue;
        names_ = std::move(names);
        lock_ = std::move(*lock);
        return;
    }
    if (failure)
        throw *failure;
    throw FileError(formatted(tr("В папке %s не нашлось места для копии несохранённого "
                                 "кроссворда."),
                              quoted(printable(folder)).c_str()));
}

OwnCopy::~OwnCopy() {
    lock_.removeFile();
}

void OwnCopy::write(const CopyContent& content) const {
    // The record first: a crossword on disk always has one, and what it
    // says (the document's file and name) rarely changes between copies.
    files::saveBytes(names_.record, recordText(content.record));
    files::save(names_.crossword, crosswordOf(content), FileFormat::Vek);
}

void OwnCopy::remove() const {
    ::unlink(names_.crossword.c_str());
    ::unlink(names_.record.c_str());
}

bool OwnCopy::exists() const {
    return present(names_.crossword);
}

void OwnCopy::adopt(LeftCopy copy) {
    const auto failed = [&] {
        return FileError(formatted(tr("Копию %s не удалось взять."),
                                   quoted(printable(copy.names.crossword)).c_str()));
    };
    if (::rename(copy.names.record.c_str(), names_.record.c_str()) != 0)
        throw failed();
    if (::rename(copy.names.crossword.c_str(), names_.crossword.c_str()) != 0) {
        (void)::rename(names_.record.c_str(), copy.names.record.c_str());
        throw failed();
    }
    removeTemporaries(copy.names);
    copy.lock.removeFile();
}

} // namespace vek2::recovery
