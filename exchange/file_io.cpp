/*
 * Reads a file whole up to a limit, and replaces a file by way of a temporary one. The writer
 * creates a TempFile, checks ok(), then calls write() and commit() in that order; a failure at any
 * step leaves the clearing up to the destructor.
 */
#include "file_io.h"

#include "exchange_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

namespace vek2 {

namespace {

std::string quoted(const std::string& path) {
    return "«" + path + "»";
}

// Closes the descriptor and removes the temporary file unless committed.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) {
        // The temporary file sits beside the target, because rename cannot cross file systems.
        const std::filesystem::path folder =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        std::random_device random;
        for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
            path_ = folder /
                    ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
            // O_EXCL fails on an existing name instead of opening it; only that failure is worth
            // another random name.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        opened_ = fd_ >= 0;
    }
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_ && opened_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool ok() const { return opened_; }

    bool write(const std::string& bytes) {
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            // One call may take fewer bytes than asked, so the loop goes on from where it stopped;
            // EINTR just means trying again.
            const ssize_t n = ::write(fd_, data, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // The new file keeps the permissions of the one it replaces.
    bool commit(const std::filesystem::path& target) {
        struct stat existing {};
        // Done before the rename, so the target does not appear with other permissions first. The
        // mask drops the file type bits.
        if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::fchmod(fd_, existing.st_mode & 07777);
        // The data goes to disk before the rename, so that a crash does not leave the target's
        // name on unwritten contents.
        const bool synced = ::fsync(fd_) == 0;
        const bool closed = ::close(fd_) == 0;
        // Cleared even if close failed, so the destructor does not close the number again.
        fd_ = -1;
        if (!synced || !closed || ::rename(path_.c_str(), target.c_str()) != 0)
            return false;
        committed_ = true;
        return true;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    // Outlives fd_, which commit() clears, so a failed commit still gets its temporary file
    // removed.
    bool opened_ = false;
    bool committed_ = false;
};

} // namespace

std::string readWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw ExchangeError("Файл " + quoted(path) + " не найден.");
    if (std::filesystem::is_directory(path, error))
        throw ExchangeError("Не удалось открыть файл " + quoted(path) + ": это папка.");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ExchangeError("Не удалось открыть файл " + quoted(path) + ".");
    std::string bytes;
    char buffer[65536];
    // The last, short read fails but still delivers bytes: 70000 bytes come as 65536 and then
    // 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each piece, so an oversized file is not loaded to its end.
        if (bytes.size() > maxBytes)
            throw ExchangeError("Файл " + quoted(path) + " слишком велик для кроссворда.");
    }
    if (in.bad())
        throw ExchangeError("Не удалось прочитать файл " + quoted(path) + ".");
    return bytes;
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    TempFile file(target);
    if (target.filename().empty() || !file.ok() || !file.write(bytes) || !file.commit(target))
        throw ExchangeError("Не удалось записать файл " + quoted(path) + ".");
}

} // namespace vek2
