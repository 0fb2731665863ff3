#include "picture_header.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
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
    std::int64_t at() { return static_cast<std::int64_t>(in_.tellg()); }

private:
    std::istream& in_;
};

// Pixels of a side of up to 32 bits by another, and sums of such: far beyond
// any limit, but never beyond what the type holds.
constexpr std::int64_t kLargestSide = std::int64_t{1} << 31;
std::int64_t area(std::int64_t width, std::int64_t height) {
    return std::min(width, kLargestSide) * std::min(height, kLargestSide);
}
std::int64_t sum(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b
               ? std::numeric_limits<std::int64_t>::max()
               : a + b;
}

std::optional<PictureHeader> single(std::int64_t width, std::int64_t height) {
    return PictureHeader{width, height, area(width, height)};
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
            header.pixels = sum(header.pixels, area(width, height));
            if (area(width, height) > area(header.width, header.height)) {
                header.width = width;
                header.height = height;
            }
        } else {
            break; // trailer, or data the decoder will refuse
        }
    }
    header.pixels = std::max(header.pixels, area(header.width, header.height));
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

// Icons and frames looked at, at most: the decoder's own limits are lower.
constexpr std::uint32_t kMostImages = 4096;

std::optional<PictureHeader> pcx(Bytes& b) {
    b.seek(4);
    const std::int64_t xMin = b.u16(false), yMin = b.u16(false);
    const std::int64_t xMax = b.u16(false), yMax = b.u16(false);
    if (!b.ok() || xMax < xMin || yMax < yMin)
        return std::nullopt;
    return single(xMax - xMin + 1, yMax - yMin + 1);
}

// A number of a text header (PNM, XPM): white space and "#" comments before
// it; at most ten digits, more is a size far beyond any limit anyway.
std::optional<std::int64_t> textNumber(Bytes& b, bool comments) {
    std::uint32_t c = b.u8();
    for (int skipped = 0; b.ok() && skipped < 4096; ++skipped) {
        if (comments && c == '#') {
            while (b.ok() && c != '\n' && c != '\r')
                c = b.u8();
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            break;
        }
        c = b.u8();
    }
    std::int64_t value = 0;
    int digits = 0;
    while (b.ok() && c >= '0' && c <= '9' && digits < 10) {
        value = value * 10 + (c - '0');
        ++digits;
        c = b.u8();
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

std::optional<PictureHeader> pnm(Bytes& b) {
    b.seek(2);
    const std::optional<std::int64_t> width = textNumber(b, true);
    const std::optional<std::int64_t> height = width ? textNumber(b, true) : std::nullopt;
    if (!height)
        return std::nullopt;
    return single(*width, *height);
}

// The values string of the XPM's C array: "width height colours chars".
std::optional<PictureHeader> xpm(Bytes& b) {
    b.seek(0);
    for (int i = 0; i < 4096 && b.ok(); ++i)
        if (b.u8() == '"') {
            const std::optional<std::int64_t> width = textNumber(b, false);
            const std::optional<std::int64_t> height = width ? textNumber(b, false) : std::nullopt;
            if (!height)
                return std::nullopt;
            return single(*width, *height);
        }
    return std::nullopt;
}

// There is no magic: the toolkit takes a file whose fields could be those of
// a TGA picture for one, before it looks for the formats after it.
bool looksLikeTga(Bytes& b) {
    b.seek(1);
    const std::uint32_t mapType = b.u8(), imageType = b.u8();
    b.seek(16);
    const std::uint32_t depth = b.u8();
    return b.ok() && mapType <= 1 && imageType != 0 && imageType != 32 && imageType != 33 &&
           (depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32);
}

std::optional<PictureHeader> tga(Bytes& b) {
    b.seek(12);
    const std::int64_t width = b.u16(false), height = b.u16(false);
    return b.ok() ? single(width, height) : std::nullopt;
}

// The ILBM's bitmap header chunk, among the first chunks of the form.
std::optional<PictureHeader> iff(Bytes& b) {
    b.seek(12);
    for (int chunk = 0; chunk < 64 && b.ok(); ++chunk) {
        const std::string id = b.text(4);
        const std::int64_t size = b.u32(true);
        if (!b.ok())
            break;
        if (id == "BMHD") {
            const std::int64_t width = b.u16(true), height = b.u16(true);
            return b.ok() ? single(width, height) : std::nullopt;
        }
        b.skip(size + (size & 1));
    }
    return std::nullopt;
}

// An icon file (ICO, CUR) at `base`: each image's own header decides what
// the decoder allocates, not the directory, and a PNG inside counts as one.
std::optional<PictureHeader> icons(Bytes& b, std::int64_t base) {
    b.seek(base + 4);
    // More images than any icon holds are not looked at.
    const std::uint32_t count = std::min<std::uint32_t>(b.u16(false), kMostImages);
    if (!b.ok() || count == 0)
        return std::nullopt;
    PictureHeader header;
    for (std::uint32_t i = 0; i < count && b.ok(); ++i) {
        b.seek(base + 6 + 16 * static_cast<std::int64_t>(i) + 12);
        const std::int64_t offset = b.u32(false);
        if (!b.ok())
            return std::nullopt;
        b.seek(base + offset);
        std::int64_t width = 0, height = 0;
        if (b.text(8) == "\x89PNG\r\n\x1a\n") {
            b.skip(8);
            width = b.u32(true);
            height = b.u32(true);
        } else {
            b.seek(base + offset + 4);
            width = std::llabs(static_cast<std::int32_t>(b.u32(false)));
            height = std::llabs(static_cast<std::int32_t>(b.u32(false))) / 2;
        }
        if (!b.ok())
            return std::nullopt;
        if (area(width, height) > area(header.width, header.height)) {
            header.width = width;
            header.height = height;
        }
    }
    header.pixels = area(header.width, header.height);
    return header;
}

// An animated cursor: every frame (an icon file of its own) is decoded.
std::optional<PictureHeader> ani(Bytes& b) {
    b.seek(12);
    PictureHeader header;
    bool any = false;
    std::int64_t end = -1; // of the frames list, while inside it
    std::uint32_t frames = 0;
    for (std::uint32_t chunk = 0; chunk < 4 * kMostImages && frames < kMostImages && b.ok();
         ++chunk) {
        const std::int64_t start = b.at();
        if (end >= 0 && start >= end)
            end = -1;
        const std::string id = b.text(4);
        const std::int64_t size = b.u32(false);
        if (!b.ok())
            break;
        if (id == "LIST") {
            if (b.text(4) == "fram") {
                end = start + 8 + size;
                continue;
            }
            b.seek(start + 8 + size + (size & 1));
            continue;
        }
        if (id == "icon") {
            const std::optional<PictureHeader> frame = icons(b, start + 8);
            if (!frame)
                return std::nullopt;
            any = true;
            ++frames;
            header.pixels = sum(header.pixels, frame->pixels);
            if (frame->pixels > area(header.width, header.height)) {
                header.width = frame->width;
                header.height = frame->height;
            }
        }
        b.seek(start + 8 + size + (size & 1));
    }
    if (!any)
        return std::nullopt;
    return header;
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
    if (magic.compare(0, 3, "\xff\xd8\xff") == 0)
        return jpeg(b);
    if (magic.compare(0, 4, std::string("II*\0", 4)) == 0)
        return tiff(b, false);
    if (magic.compare(0, 4, std::string("MM\0*", 4)) == 0)
        return tiff(b, true);
    // In the order the toolkit tries its decoders.
    if (magic[0] == '\x0a')
        return pcx(b);
    if (magic[0] == 'P' && magic[1] >= '1' && magic[1] <= '6')
        return pnm(b);
    if (looksLikeTga(b))
        return tga(b);
    if (magic.compare(0, 4, "FORM") == 0)
        return iff(b);
    if (magic.compare(0, 3, "/* ") == 0 || magic.compare(0, 6, "! XPM2") == 0) {
        b.seek(0);
        if (b.text(9).find("XPM") != std::string::npos)
            return xpm(b);
    }
    if (magic.compare(0, 4, std::string("\0\0\x01\0", 4)) == 0 ||
        magic.compare(0, 4, std::string("\0\0\x02\0", 4)) == 0)
        return icons(b, 0);
    if (magic.compare(0, 4, "RIFF") == 0) {
        b.seek(8);
        return b.text(4) == "ACON" ? ani(b) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace vek2
