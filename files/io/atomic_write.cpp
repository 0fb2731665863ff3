#include "atomic_write.h"

#include "formatted.h"
#include "translate.h"

#include "file_error.h"
#include "file_kind.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace vek2 {

namespace {

constexpr int kMaxLinkHops = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void refuse(const std::string& shown, const std::string& folder, int error) {
    const std::string file = quoted(shown);
    const std::string place = quoted(folder);
    switch (error) {
    case EACCES:
    case EPERM:
        throw FileError(formatted(tr("Не удалось записать файл %s: нет прав на запись в папку %s."),
                                  file.c_str(), place.c_str()));
    case EROFS:
        throw FileError(formatted(
            tr("Не удалось записать файл %s: диск доступен только для чтения."), file.c_str()));
    case ENOSPC:
    case EDQUOT:
        throw FileError(
            formatted(tr("Не удалось записать файл %s: на диске нет места."), file.c_str()));
    case ENOENT:
    case ENOTDIR:
        throw FileError(formatted(tr("Не удалось записать файл %s: папка %s не найдена."),
                                  file.c_str(), place.c_str()));
    case ELOOP:
        throw FileError(formatted(tr("Не удалось записать файл %s: символические ссылки "
                                     "на этом пути замкнуты в кольцо."),
                                  file.c_str()));
    default:
        throw FileError(formatted(tr("Не удалось записать файл %s."), file.c_str()));
    }
}

// The file that receives the text: the path itself, or the end of the chain
// of symbolic links starting there.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

Target resolve(const std::string& fsPath, const std::string& shown) {
    Target target;
    target.path = fsPath;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno != ENOENT)
                refuse(shown, folderOf(target.path), errno);
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            refuse(shown, folderOf(target.path), errno);
        link.resize(static_cast<std::size_t>(n));
        target.path = link[0] == '/' ? link : folderOf(target.path) + "/" + link;
    }
    refuse(shown, folderOf(fsPath), ELOOP);
}

// The temporary file of a save of `name`: "." + name + "." + digits + ".tmp".
std::string temporaryName(const std::string& name, unsigned long number) {
    return "." + name + "." + std::to_string(number) + ".tmp";
}

bool isTemporaryOf(const std::string& candidate, const std::string& name) {
    const std::string prefix = "." + name + ".";
    const std::string suffix = ".tmp";
    if (candidate.size() <= prefix.size() + suffix.size() || candidate.rfind(prefix, 0) != 0 ||
        candidate.compare(candidate.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits =
        candidate.substr(prefix.size(), candidate.size() - prefix.size() - suffix.size());
    return digits.size() <= 20 && digits.find_first_not_of("0123456789") == std::string::npos;
}

// A new file beside the target, removed again unless it was renamed. It is
// locked while it lives, so that a later save tells a file left by a save
// that was killed (no lock) from one at work (locked).
class TemporaryFile {
public:
    TemporaryFile(const std::string& folder, const std::string& name, const std::string& shown) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder + "/" + temporaryName(name, random());
            // 0666 lets the umask and the folder's default permissions decide,
            // as for any new file.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0) {
                if (errno != EEXIST)
                    break;
                continue;
            }
            if (lockedUnderItsName())
                return;
            // Another save took it for a stale one between the creation and
            // the lock: a new name.
            ::close(fd_);
            fd_ = -1;
        }
        const int error = errno;
        path_.clear();
        refuse(shown, folder, error);
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the file; false with errno set when the system reports a failure.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file now has its final name.
    void keep() { path_.clear(); }

private:
    bool lockedUnderItsName() const {
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
            return errno == ENOLCK || errno == EINVAL; // a file system without locks
        struct stat mine {
        }, named{};
        return ::fstat(fd_, &mine) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
               mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
    }

    int fd_ = -1;
    std::string path_;
};

// Removes what saves of this name killed midway left beside it: files of our
// own naming that no living save holds locked.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryOf(entry->d_name, name))
            stale.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& each : stale) {
        const std::string path = folder + "/" + each;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Takes over owner, group and permissions of the file being replaced. The
// owner can only be given away by the administrator; the group of the file
// is kept when this user belongs to it.
bool copyAccess(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The text is already in place under its name; a folder that cannot be
    // flushed (some file systems refuse) leaves only the timing of that to
    // the system.
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

void writeAtomically(const std::string& fsPath, const std::string& shownPath,
                     std::string_view bytes) {
    const Target target = resolve(fsPath, shownPath);
    const std::string folder = folderOf(target.path);
    if (target.exists) {
        if (const char* kind = fileKindName(target.info.st_mode))
            throw FileError(formatted(tr("%s — это %s, а не файл: кроссворд не записан."),
                                      quoted(shownPath).c_str(), kind));
        // Even the administrator, who may write anywhere, respects a file
        // that nobody may write.
        if ((target.info.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0)
            throw FileError(formatted(tr("Файл %s защищён от записи: кроссворд не записан."),
                                      quoted(shownPath).c_str()));
    }
    removeStaleTemporaries(folder, nameOf(target.path));
    TemporaryFile temporary(folder, nameOf(target.path), shownPath);
    if (!writeAll(temporary.fd(), bytes) ||
        (target.exists && !copyAccess(temporary.fd(), target.info)) ||
        ::fsync(temporary.fd()) != 0 || !temporary.close())
        refuse(shownPath, folder, errno);
    if (::rename(temporary.path().c_str(), target.path.c_str()) != 0)
        refuse(shownPath, folder, errno);
    temporary.keep();
    flushFolder(folder);
}

} // namespace vek2
