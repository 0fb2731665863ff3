#pragma once
// Opening a crossword file for reading: only a regular file is read, and
// anything else (a folder, a pipe, a device, a link to nothing) is named in
// the refusal instead of being reported as missing. Opening never blocks.
#include "byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vek2 {

class InputFile : public ByteSource {
public:
    // fsPath is the name for the system, shownPath the one for messages
    // (UTF-8). Throws CrosswordFileError.
    InputFile(const std::string& fsPath, const std::string& shownPath);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size when the file was opened.
    std::uint64_t size() const override { return size_; }
    // Reads up to n bytes; fewer only at the end of the file. Throws
    // CrosswordFileError on a read error.
    std::size_t read(char* into, std::size_t n) override;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string shownPath_;
};

} // namespace vek2
