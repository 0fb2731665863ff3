/*
 * Works out a picture's declared size by walking the file format by hand, without decoding pixels.
 * readPictureHeader() matches the first eight bytes against known signatures and passes the same
 * Bytes reader to one parser, which seeks to its own starting offset. After a failed read the
 * numeric readers work with 0, so a parser can read several fields and test ok() once before using
 * them; gif() instead returns what it has counted so far.
 */
#include "picture_header.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vek2 {

namespace {

// Reads fixed-size fields; any failure leaves the stream failed, which the
// callers treat as "cannot tell".
class Bytes {
public:
    explicit Bytes(std::istream& in) : in_(in) {}

    bool ok() const { return !in_.fail(); }
    std::uint32_t u8() {
        const auto c = in_.get();
        return in_ ? static_cast<std::uint32_t>(c) & 0xff : 0;
    }
    std::uint32_t u16(bool bigEndian) {
        // Separate initializers run in order, so the bytes are taken in file order; two calls
        // inside one expression would not guarantee that.
        const std::uint32_t a = u8(), b = u8();
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    }
    std::uint32_t u32(bool bigEndian) {
        const std::uint32_t a = u16(bigEndian), b = u16(bigEndian);
        return bigEndian ? (a << 16 | b) : (b << 16 | a);
    }
    std::string text(std::size_t n) {
        std::string s(n, '\0');
        in_.read(s.data(), static_cast<std::streamsize>(n));
        return s;
    }
    void skip(std::int64_t n) { in_.seekg(n, std::ios::cur); }
    void seek(std::int64_t at) { in_.seekg(at, std::ios::beg); }

private:
    std::istream& in_;
};

std::optional<PictureHeader> single(std::int64_t width, std::int64_t height) {
    return PictureHeader{width, height, width * height};
}

std::optional<PictureHeader> png(Bytes& b) {
    // Skips the 8-byte signature and the 4-byte chunk length.
    b.seek(12);
    if (b.text(4) != "IHDR")
        return std::nullopt;
    const std::int64_t width = b.u32(true), height = b.u32(true);
    return b.ok() ? single(width, height) : std::nullopt;
}

std::optional<PictureHeader> bmp(Bytes& b) {
    b.seek(14);
    const std::uint32_t infoSize = b.u32(false);
    std::int64_t width, height;
    if (infoSize == 12) { // the old OS/2 header
        width = b.u16(false);
        height = b.u16(false);
    } else {
        // Signed, because a negative height marks rows stored top-down: 0xFFFFFF9C is -100 and
        // counts as 100.
        width = static_cast<std::int32_t>(b.u32(false));
        height = static_cast<std::int32_t>(b.u32(false));
    }
    return b.ok() ? single(std::llabs(width), std::llabs(height)) : std::nullopt;
}

void skipSubBlocks(Bytes& b) {
    // A size of 0 ends the chain; a truncated stream also reads as 0, so the loop cannot run on.
    for (std::uint32_t size = b.u8(); b.ok() && size != 0; size = b.u8())
        b.skip(size);
}

// Every frame is decoded, so every frame counts.
std::optional<PictureHeader> gif(Bytes& b) {
    b.seek(6);
    PictureHeader header;
    header.width = b.u16(false);
    header.height = b.u16(false);
    const std::uint32_t flags = b.u8();
    b.skip(2);
    // The low three bits give the colour table size: 7 means 3 << 8, or 768 bytes.
    if (flags & 0x80)
        b.skip(3LL << ((flags & 7) + 1));
    while (b.ok()) {
        const std::uint32_t block = b.u8();
        if (block == 0x21) { // extension
            b.u8();
            skipSubBlocks(b);
        } else if (block == 0x2c) { // image
            b.skip(4);
            const std::int64_t width = b.u16(false), height = b.u16(false);
            const std::uint32_t imageFlags = b.u8();
            if (imageFlags & 0x80)
                b.skip(3LL << ((imageFlags & 7) + 1));
            b.u8(); // code size
            skipSubBlocks(b);
            header.pixels += width * height;
            if (width * height > header.width * header.height) {
                header.width = width;
                header.height = height;
            }
        } else {
            break; // trailer, or data the decoder will refuse
        }
    }
    // A small frame on a large canvas still counts as the canvas: 10 x 10 on 100 x 100 gives
    // 10000, not 100.
    header.pixels = std::max(header.pixels, header.width * header.height);
    return header;
}

std::optional<PictureHeader> jpeg(Bytes& b) {
    b.seek(2);
    while (b.ok()) {
        if (b.u8() != 0xff)
            return std::nullopt;
        std::uint32_t marker = b.u8();
        while (marker == 0xff && b.ok())
            marker = b.u8();
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // no length
        if (marker == 0xd9 || marker == 0xda)
            return std::nullopt; // image data before any frame header
        const std::uint32_t length = b.u16(true);
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            b.u8(); // precision
            const std::int64_t height = b.u16(true), width = b.u16(true);
            return b.ok() ? single(width, height) : std::nullopt;
        }
        // The length includes its own two bytes; a smaller value would wrap in the unsigned
        // subtraction below.
        if (length < 2)
            return std::nullopt;
        b.skip(length - 2);
    }
    return std::nullopt;
}

// The first directory only: that is the picture the decoder reads.
std::optional<PictureHeader> tiff(Bytes& b, bool bigEndian) {
    b.seek(4);
    // Bytes 4 to 7 hold the offset of the first directory.
    b.seek(b.u32(bigEndian));
    const std::uint32_t entries = b.u16(bigEndian);
    // -1 marks a tag not seen yet, so a directory lacking either one is rejected at the end.
    std::int64_t width = -1, height = -1;
    for (std::uint32_t i = 0; i < entries && b.ok(); ++i) {
        const std::uint32_t tag = b.u16(bigEndian), type = b.u16(bigEndian);
        b.u32(bigEndian); // count
        std::int64_t value;
        // Both branches consume four bytes, which keeps the loop aligned with the 12-byte entries.
        if (type == 3) { // SHORT, left-justified in the four bytes
            value = b.u16(bigEndian);
            b.u16(bigEndian);
        } else {
            value = b.u32(bigEndian);
        }
        if (tag == 256)
            width = value;
        else if (tag == 257)
            height = value;
    }
    if (!b.ok() || width < 0 || height < 0)
        return std::nullopt;
    return single(width, height);
}

} // namespace

std::optional<PictureHeader> readPictureHeader(std::istream& in) {
    Bytes b(in);
    const std::string magic = b.text(8);
    if (!b.ok())
        return std::nullopt;
    if (magic == "\x89PNG\r\n\x1a\n")
        return png(b);
    if (magic.compare(0, 6, "GIF87a") == 0 || magic.compare(0, 6, "GIF89a") == 0)
        return gif(b);
    if (magic.compare(0, 2, "BM") == 0)
        return bmp(b);
    // The third byte already starts the next marker, so jpeg() seeks back to offset 2.
    if (magic.compare(0, 3, "\xff\xd8\xff") == 0)
        return jpeg(b);
    // The length is explicit because the literal contains a zero byte that would otherwise end it.
    if (magic.compare(0, 4, std::string("II*\0", 4)) == 0)
        return tiff(b, false);
    if (magic.compare(0, 4, std::string("MM\0*", 4)) == 0)
        return tiff(b, true);
    return std::nullopt;
}

} // namespace vek2
