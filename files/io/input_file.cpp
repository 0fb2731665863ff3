/*
 * Hands a regular file's bytes to the readers, or refuses with a FileError whose code names the
 * cause. The InputFile constructor asks about the path, opens it, and asks again about the open
 * descriptor; when one of the first two steps fails, refuseMissing turns the errno into a message.
 * readWholeFile compares the recorded size with the caller's limit before it allocates, then reads
 * through InputFile::read. Standard input is not asked for a size, so readStandardInput counts
 * while it reads.
 */
#include "input_file.h"

#include "formatted.h"
#include "translate.h"

#include "file_error.h"
#include "file_kind.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek2 {

namespace {

// Why a file of this kind is not read, or empty for a regular file.
std::string notAFile(mode_t mode, const std::string& shown) {
    const char* kind = fileKindName(mode);
    if (!kind)
        return {};
    return formatted(tr("%s — это %s, а не файл кроссворда."), quoted(shown).c_str(), kind);
}

// The path stored in a link, as it stands there, so a relative one stays relative. readlink writes
// no terminating zero and returns the length, hence the resize; a failure gives an empty string,
// and a target beyond 4096 bytes is cut.
std::string linkTarget(const std::string& fsPath) {
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(fsPath.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return target;
}

// Takes errno as a parameter because the lstat below can overwrite it.
[[noreturn]] void refuseMissing(const std::string& fsPath, const std::string& shown, int error) {
    struct stat link {};
    // stat and open follow links while lstat does not: when they report ENOENT and lstat still
    // finds a link, the name exists and what it points to does not.
    if (error == ENOENT && ::lstat(fsPath.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        throw FileError(formatted(tr("%s — символическая ссылка на несуществующий файл %s."),
                                  quoted(shown).c_str(), quoted(linkTarget(fsPath)).c_str()),
                        "not-found");
    // ENOTDIR means that a part of the path used as a folder is something else, as in
    // "a.vek/b.vek"; to the user that file is simply not there.
    if (error == ENOENT || error == ENOTDIR)
        throw FileError(formatted(tr("Файл %s не найден."), quoted(shown).c_str()), "not-found");
    if (error == ELOOP)
        throw FileError(formatted(tr("%s — символические ссылки на этом пути замкнуты в кольцо."),
                                  quoted(shown).c_str()),
                        "cannot-open");
    if (error == EACCES)
        throw FileError(formatted(tr("Нет прав на чтение файла %s."), quoted(shown).c_str()),
                        "no-permission");
    throw FileError(formatted(tr("Не удалось открыть файл %s."), quoted(shown).c_str()),
                    "cannot-open");
}

} // namespace

InputFile::InputFile(const std::string& fsPath, const std::string& shownPath)
    : shownPath_(shownPath) {
    // The kind is checked before opening, so that opening a device has no
    // effect; the open itself never waits for a pipe's writer, and the kind is
    // checked again on what was opened.
    struct stat info {};
    if (::stat(fsPath.c_str(), &info) != 0)
        refuseMissing(fsPath, shownPath, errno);
    if (const std::string refusal = notAFile(info.st_mode, shownPath); !refusal.empty())
        throw FileError(refusal, "not-a-file");
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // that took the file's place after the check from becoming the controlling one.
    fd_ = ::open(fsPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        refuseMissing(fsPath, shownPath, errno);
    if (::fstat(fd_, &info) != 0) {
        ::close(fd_);
        throw FileError(formatted(tr("Не удалось открыть файл %s."), quoted(shownPath).c_str()),
                        "cannot-open");
    }
    if (const std::string refusal = notAFile(info.st_mode, shownPath); !refusal.empty()) {
        ::close(fd_);
        throw FileError(refusal, "not-a-file");
    }
    // Recorded once; size() keeps giving this value even if the file changes later.
    size_ = static_cast<std::uint64_t>(info.st_size);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::size_t InputFile::read(char* into, std::size_t n) {
    std::size_t done = 0;
    // One system call may deliver less than asked, so the loop goes on until n bytes or the end.
    // With n = 10 and a first read of 4, the next one asks for 6 at into + 4.
    while (done < n) {
        const ssize_t got = ::read(fd_, into + done, n - done);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal arrived before any byte was read; nothing is lost by asking again.
            if (errno == EINTR)
                continue;
            throw FileError(
                formatted(tr("Не удалось прочитать файл %s."), quoted(shownPath_).c_str()),
                "read-failed");
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void checkFileSize(std::uint64_t size, std::uint64_t limit, const std::string& shownPath) {
    // A file of exactly limit bytes passes.
    if (size > limit)
        throw FileError(formatted(tr("Файл %s слишком велик для кроссворда: %s байт, а "
                                     "самому большому полю нужно не более %s."),
                                  quoted(shownPath).c_str(), std::to_string(size).c_str(),
                                  std::to_string(limit).c_str()),
                        "too-large");
}

std::string readWholeFile(const std::string& fsPath, const std::string& shownPath,
                          std::uint64_t maxBytes) {
    InputFile file(fsPath, shownPath);
    checkFileSize(file.size(), maxBytes, shownPath);
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    // Shortens the string when the file shrank after it was opened; otherwise zero bytes would be
    // left at its end.
    bytes.resize(file.read(bytes.data(), bytes.size()));
    // A file that grew since it was opened is read as far as it was then.
    return bytes;
}

std::string standardInputName() {
    return tr("стандартный ввод");
}

std::string readStandardInput(std::uint64_t maxBytes) {
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(formatted(tr("Не удалось прочитать %s."), standardInputName().c_str()),
                            "read-failed");
        }
        // Tested before appending, so bytes never holds more than maxBytes. With a limit of
        // 100000, a first chunk of 65536 is kept and a second full one, making 131072, is refused.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            throw FileError(formatted(tr("На стандартном вводе больше %s байт: это не кроссворд."),
                                      std::to_string(maxBytes).c_str()),
                            "too-large");
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace vek2
