#include "atomic_save.h"

#include "formatted.h"
#include "translate.h"

#include "file_error.h"
#include "file_kind.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
        throw CrosswordFileError(
            formatted(tr("Не удалось записать файл %s: нет прав на запись в папку %s."),
                      file.c_str(), place.c_str()));
    case EROFS:
        throw CrosswordFileError(formatted(
            tr("Не удалось записать файл %s: диск доступен только для чтения."), file.c_str()));
    case ENOSPC:
    case EDQUOT:
        throw CrosswordFileError(
            formatted(tr("Не удалось записать файл %s: на диске нет места."), file.c_str()));
    case ENOENT:
    case ENOTDIR:
        throw CrosswordFileError(formatted(tr("Не удалось записать файл %s: папка %s не найдена."),
                                           file.c_str(), place.c_str()));
    case ELOOP:
        throw CrosswordFileError(formatted(tr("Не удалось записать файл %s: символические ссылки "
                                              "на этом пути замкнуты в кольцо."),
                                           file.c_str()));
    default:
        throw CrosswordFileError(formatted(tr("Не удалось записать файл %s."), file.c_str()));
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

// A new file beside the target, removed again unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile(const std::string& folder, const std::string& name, const std::string& shown) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder + "/." + name + "." + std::to_string(random()) + ".tmp";
            // 0666 lets the umask and the folder's default permissions decide,
            // as for any new file.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                return;
            if (errno != EEXIST)
                break;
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
    int fd_ = -1;
    std::string path_;
};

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

void saveAtomically(const std::string& fsPath, const std::string& shownPath,
                    std::string_view bytes) {
    const Target target = resolve(fsPath, shownPath);
    const std::string folder = folderOf(target.path);
    if (target.exists) {
        if (const char* kind = fileKindName(target.info.st_mode))
            throw CrosswordFileError(formatted(tr("%s — это %s, а не файл: кроссворд не записан."),
                                               quoted(shownPath).c_str(), kind));
        // Even the administrator, who may write anywhere, respects a file
        // that nobody may write.
        if ((target.info.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0)
            throw CrosswordFileError(formatted(
                tr("Файл %s защищён от записи: кроссворд не записан."), quoted(shownPath).c_str()));
    }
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
