#pragma once
// A growable array of 64-bit words that keeps the first few in place, so
// that copying a short one (trials copy every block of every line) does not
// go to the heap.
#include <algorithm>
#include <cstdint>
#include <memory>

namespace vek2 {

class WordStore {
public:
    static constexpr std::uint32_t kInPlace = 1;

    WordStore() = default;
    WordStore(const WordStore& other) { assign(other); }
    WordStore& operator=(const WordStore& other) {
        if (this != &other)
            assign(other);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint64_t* begin() { return data(); }
    std::uint64_t* end() { return data() + size_; }
    const std::uint64_t* begin() const { return data(); }
    const std::uint64_t* end() const { return data() + size_; }
    std::uint64_t& operator[](std::size_t i) { return data()[i]; }
    std::uint64_t operator[](std::size_t i) const { return data()[i]; }

    // Grows (new words set to fill) or shrinks, keeping the words below n.
    void resize(std::size_t n, std::uint64_t fill) {
        if (n > capacity_) {
            const std::size_t capacity = std::max<std::size_t>(n, capacity_ * 2);
            std::unique_ptr<std::uint64_t[]> grown(new std::uint64_t[capacity]);
            std::copy(begin(), end(), grown.get());
            heap_ = std::move(grown);
            capacity_ = static_cast<std::uint32_t>(capacity);
        }
        if (n > size_)
            std::fill(data() + size_, data() + n, fill);
        size_ = static_cast<std::uint32_t>(n);
    }
    void clear() { size_ = 0; }

private:
    std::uint64_t* data() { return heap_ ? heap_.get() : inPlace_; }
    const std::uint64_t* data() const { return heap_ ? heap_.get() : inPlace_; }
    void assign(const WordStore& other) {
        if (other.size_ > capacity_) {
            heap_.reset(new std::uint64_t[other.size_]);
            capacity_ = other.size_;
        }
        std::copy(other.begin(), other.end(), data());
        size_ = other.size_;
    }

    std::uint64_t inPlace_[kInPlace] = {};
    std::unique_ptr<std::uint64_t[]> heap_;
    std::uint32_t capacity_ = kInPlace;
    std::uint32_t size_ = 0;
};

} // namespace vek2
