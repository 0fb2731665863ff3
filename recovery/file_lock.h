#pragma once
// A lock on a file that lasts as long as its holder: the system releases it
// when the process ends, however it ends, so a lock nobody holds tells that
// the process that took it is gone.
#include <optional>
#include <string>

namespace vek2::recovery {

class FileLock {
public:
    // Locks the file (created, for the user alone, when missing); none while
    // another holder has it. On a file system without locks the lock is
    // taken and guards nothing. Throws FileError when the file cannot be
    // made.
    static std::optional<FileLock> take(const std::string& path);

    // Holds nothing.
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // Removes the file while it is still held, and lets it go: whoever
    // opened it meanwhile locks a file no longer there.
    void removeFile();

private:
    FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    void release();

    int fd_ = -1;
    std::string path_;
};

} // namespace vek2::recovery
