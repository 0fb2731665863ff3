#pragma once
// Where the crossword reader takes a file's bytes from: an opened file or a
// text in memory.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vek2 {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The number of bytes, known before reading.
    virtual std::uint64_t size() const = 0;
    // Reads up to n bytes; fewer only at the end.
    virtual std::size_t read(char* into, std::size_t n) = 0;
};

class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::uint64_t size() const override { return text_.size(); }
    std::size_t read(char* into, std::size_t n) override {
        const std::size_t count = std::min(n, text_.size() - next_);
        if (count > 0)
            std::memcpy(into, text_.data() + next_, count);
        next_ += count;
        return count;
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

} // namespace vek2
