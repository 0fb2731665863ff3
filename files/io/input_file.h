#pragma once
// Opening a file for reading, the same way for every format: only a regular
// file is read, and anything else (a folder, a pipe, a device, a link to
// nothing) is named in the refusal at once instead of being waited for or
// reported as missing; the size is known before a byte is read.
#include "byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vek2 {

class InputFile : public ByteSource {
public:
    // fsPath is the name for the system, shownPath the one for messages
    // (UTF-8). Throws FileError.
    InputFile(const std::string& fsPath, const std::string& shownPath);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size when the file was opened.
    std::uint64_t size() const override { return size_; }
    // Reads up to n bytes; fewer only at the end of the file. Throws
    // FileError on a read error.
    std::size_t read(char* into, std::size_t n) override;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string shownPath_;
};

// Refuses a file of `size` bytes when it is larger than `limit`, the most
// the largest field of the file's format could need.
void checkFileSize(std::uint64_t size, std::uint64_t limit, const std::string& shownPath);

// The whole file, refused before reading when it is larger than maxBytes
// (and never read beyond that should it grow meanwhile). Throws FileError.
std::string readWholeFile(const std::string& fsPath, const std::string& shownPath,
                          std::uint64_t maxBytes);

// What a pipe or a file on standard input holds, to its end; refused as
// soon as it holds more than maxBytes, so that an endless stream is never
// kept. Throws FileError naming standard input.
std::string readStandardInput(std::uint64_t maxBytes);

// How messages name standard input: "стандартный ввод".
std::string standardInputName();

} // namespace vek2
