/*
 * Ties a lock to a file name by opening the file, locking the descriptor and checking that the
 * name still leads to it. The open descriptor is the lock, so a move hands it over and closing it
 * ends the lock.
 */
#include "file_lock.h"

#include "file_error.h"
#include "formatted.h"
#include "translate.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace vek2::recovery {

namespace {

// The lock is on the file that still has this name: one removed between the
// open and the lock is another's to lose.
bool stillNamed(int fd, const std::string& path) {
    struct stat mine {
    }, named{};
    return ::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

} // namespace

std::optional<FileLock> FileLock::take(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which would
        // hold the lock on after this process ended.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            throw FileError(
                formatted(tr("Не удалось создать файл %s."), quoted(printable(path)).c_str()));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EINVAL) {
            ::close(fd);
            return std::nullopt;
        }
        if (stillNamed(fd, path))
            return FileLock(fd, path);
        ::close(fd);
    }
    return std::nullopt;
}

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

void FileLock::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void FileLock::removeFile() {
    // The name goes while the lock is held; after the close, another process could already have
    // locked the file and would lose its name.
    if (fd_ >= 0)
        ::unlink(path_.c_str());
    release();
}

} // namespace vek2::recovery
