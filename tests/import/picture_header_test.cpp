/*
 * Checks that readPictureHeader finds the width, height and pixel count of a picture in many
 * formats, without a real picture of that size having to exist. Small builders write numbers in
 * either byte order, the format functions join them into headers, and the containers nest those:
 * an animated cursor holds icons, which hold PNG or bitmap headers. The results go through
 * headerOf as in-memory streams, so a picture of billions of pixels costs a few dozen bytes. A
 * last test compares the reader with files saved by wxWidgets itself.
 */
#include "picture_header.h"

#include "temp_dir.h"
#include "test_pictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <fstream>
#include <sstream>

namespace vek2 {

namespace {

// Writes the low bytes of v, highest first: 640 in two bytes gives 02 80. Anything above the
// requested bytes is dropped, so a two-byte field holds at most 65535.
std::string bigEndian(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return s;
}
// The same with the lowest byte first: 640 in two bytes gives 80 02.
std::string littleEndian(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return s;
}

std::optional<PictureHeader> headerOf(const std::string& bytes) {
    std::istringstream in(bytes);
    return readPictureHeader(in);
}

// Ends after the IHDR data, without checksum or image data: 29 bytes, with the width at offset 16
// and the height at 20. Literals with zero bytes need their explicit length, or the string would
// end at the first zero.
std::string png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x02\0\0\0", 5);
}

// An image block at position 0, 0 with a minimal run of compressed data, so that a reader can step
// over it to the next frame.
std::string gifFrame(std::uint32_t width, std::uint32_t height) {
    return "," + littleEndian(0, 4) + littleEndian(width, 2) + littleEndian(height, 2) +
           std::string("\0\x02\x02\x44\x01\0", 6);
}

// The size given here is that of the logical screen; each frame carries its own. The flag byte
// 0x80 announces a two-colour table, hence the six bytes after it, and an extension block stands
// before the frames to be skipped.
std::string gif(std::uint32_t width, std::uint32_t height, const std::string& frames) {
    return "GIF89a" + littleEndian(width, 2) + littleEndian(height, 2) +
           std::string("\x80\0\0", 3) + std::string(6, '\xff') +
           std::string("!\xf9\x04\0\0\0\0\0", 8) + frames + ";";
}

// Two segments come before the frame header, so the reader has to follow the segment lengths. A
// length counts its own two bytes: 4 covers itself and "xy". The height is stored before the
// width.
std::string jpeg(std::uint32_t width, std::uint32_t height, char frameMarker = '\xc0') {
    const std::string app0 =
        std::string("\xff\xe0", 2) + bigEndian(16, 2) + "JFIF" + std::string(10, '\0');
    return std::string("\xff\xd8", 2) + app0 + std::string("\xff\xdb", 2) + bigEndian(4, 2) + "xy" +
           std::string("\xff", 1) + frameMarker + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
           bigEndian(width, 2) + std::string("\x01\x01\x11\0", 4);
}

std::string tiff(bool big, std::uint32_t width, std::uint32_t height, bool shortValues) {
    const auto n = [&](std::uint32_t v, int bytes) {
        return big ? bigEndian(v, bytes) : littleEndian(v, bytes);
    };
    // A short value fills the first two bytes of the four-byte field in both byte orders. In a
    // big-endian file, 300 is therefore 01 2c 00 00, which read as a long would be far too large.
    const auto entry = [&](std::uint32_t tag, std::uint32_t value) {
        return n(tag, 2) + n(shortValues ? 3 : 4, 2) + n(1, 4) +
               (shortValues ? n(value, 2) + n(0, 2) : n(value, 4));
    };
    return std::string(big ? "MM\0*" : "II*\0", 4) + n(8, 4) + n(3, 2) + entry(254, 0) +
           entry(256, width) + entry(257, height) + n(0, 4);
}

// The sizes are signed: a negative height marks rows stored from the top down, and the cast keeps
// its two's complement bits.
std::string bmp(std::int32_t width, std::int32_t height) {
    return "BM" + littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(54, 4) +
           littleEndian(40, 4) + littleEndian(static_cast<std::uint32_t>(width), 4) +
           littleEndian(static_cast<std::uint32_t>(height), 4) + littleEndian(1, 2) +
           littleEndian(24, 2) + std::string(24, '\0');
}

// A DIB's header as an icon holds it: the height counts the mask too.
std::string bmpInfo(std::uint32_t width, std::uint32_t height) {
    return littleEndian(40, 4) + littleEndian(width, 4) + littleEndian(2 * height, 4) +
           littleEndian(1, 2) + littleEndian(32, 2);
}

// An icon file whose directory says 16 x 16 for every image.
std::string icon(int type, const std::vector<std::string>& images) {
    std::string directory = littleEndian(0, 2) + littleEndian(static_cast<std::uint32_t>(type), 2) +
                            littleEndian(static_cast<std::uint32_t>(images.size()), 2);
    std::string data;
    // Image offsets count from the start of the file, past the 6-byte header and 16 bytes for each
    // entry. With two images the first lies at 38; if it is 16 bytes long, the second lies at 54.
    const std::size_t start = 6 + 16 * images.size();
    for (const std::string& image : images) {
        directory += std::string("\x10\x10\0\0\x01\0\x20\0", 8) +
                     littleEndian(static_cast<std::uint32_t>(image.size()), 4) +
                     littleEndian(static_cast<std::uint32_t>(start + data.size()), 4);
        data += image;
    }
    return directory + data;
}

// Chunks start at even offsets, but the size leaves out the padding byte. An icon holding one
// png() is 51 bytes: the size says 51 and 52 are written.
std::string riffChunk(const std::string& id, const std::string& data) {
    return id + littleEndian(static_cast<std::uint32_t>(data.size()), 4) + data +
           (data.size() % 2 ? std::string(1, '\0') : std::string());
}

std::string ani(const std::vector<std::string>& frames) {
    std::string list = "fram";
    for (const std::string& frame : frames)
        list += riffChunk("icon", frame);
    const std::string body =
        "ACON" + riffChunk("anih", std::string(36, '\0')) + riffChunk("LIST", list);
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

} // namespace

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachFormat) {
    struct Case {
        const char* format;
        std::string bytes;
        // 64 bits, since 70000 x 70000 is 4900000000, more than 32 bits hold.
        std::int64_t width, height, pixels;
    };
    // PCX stores inclusive corners: 10 to 60009 is 60000 columns. The animated cursor adds up
    // 900000000 and 400000000 pixels, while the icon's total leaves out its second image.
    const Case cases[] = {
        {"png", png(20000, 30000), 20000, 30000, 600000000},
        {"bmp", bmp(100000, 3), 100000, 3, 300000},
        {"bmp top-down", bmp(50000, -50000), 50000, 50000, 2500000000},
        {"bmp os/2",
         "BM" + std::string(12, '\0') + littleEndian(12, 4) + littleEndian(640, 2) +
             littleEndian(480, 2),
         640, 480, 307200},
        {"jpeg", jpeg(65535, 65535), 65535, 65535, 65535LL * 65535},
        {"progressive jpeg", jpeg(1024, 768, '\xc2'), 1024, 768, 786432},
        {"tiff intel", tiff(false, 70000, 70000, false), 70000, 70000, 4900000000},
        {"tiff motorola", tiff(true, 300, 200, true), 300, 200, 60000},
        // Every frame is decoded: they add up.
        {"gif", gif(100, 100, gifFrame(60000, 60000) + gifFrame(10, 10)), 60000, 60000, 3600000100},
        {"gif screen only", gif(65535, 65535, ""), 65535, 65535, 65535LL * 65535},
        // The formats of the toolkit's other handlers.
        {"ppm", "P6\n# made by hand\n50000 50000\n255\n", 50000, 50000, 2500000000},
        {"pbm", "P1 7\t3\n1010101", 7, 3, 21},
        {"pcx",
         std::string("\x0a\x05\x01\x08", 4) + littleEndian(10, 2) + littleEndian(20, 2) +
             littleEndian(60009, 2) + littleEndian(40019, 2),
         60000, 40000, 2400000000},
        {"tga",
         std::string("\0\0\x02", 3) + std::string(9, '\0') + littleEndian(65535, 2) +
             littleEndian(40000, 2) + "\x18\0",
         65535, 40000, 65535LL * 40000},
        {"xpm", "/* XPM */\nstatic char *x[] = {\n\"30000 20000 2 1\",", 30000, 20000, 600000000},
        {"iff",
         "FORM" + bigEndian(100, 4) + "ILBM" + "ANNO" + bigEndian(3, 4) + std::string("abc\0", 4) +
             "BMHD" + bigEndian(20, 4) + bigEndian(60000, 2) + bigEndian(50000, 2),
         60000, 50000, 3000000000},
        // An icon's own header decides, not its directory.
        {"ico", icon(1, {bmpInfo(40000, 40000), png(100, 100)}), 40000, 40000, 1600000000},
        {"cur", icon(2, {png(300, 200)}), 300, 200, 60000},
        // An animated cursor decodes every frame.
        {"ani", ani({icon(1, {png(30000, 30000)}), icon(1, {png(20000, 20000)})}), 30000, 30000,
         1300000000},
    };
    for (const Case& c : cases) {
        const auto header = headerOf(c.bytes);
        // An assertion rather than an expectation, as the lines below dereference the header.
        ASSERT_TRUE(header.has_value()) << c.format;
        EXPECT_EQ(header->width, c.width) << c.format;
        EXPECT_EQ(header->height, c.height) << c.format;
        EXPECT_EQ(header->pixels, c.pixels) << c.format;
    }
}

// Covers empty input, a PNG cut off before its height, a wrong first chunk, a JPEG scan without a
// frame header and a TIFF cut inside its first entry. The inputs differ in length, so the length
// printed on failure tells which one it was.
TEST(PictureHeader, OtherOrDamagedFilesAreLeftToTheDecoder) {
    for (const std::string& bytes :
         {std::string(), std::string("P6\n# no size"), png(10, 10).substr(0, 20),
          std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IEND",
          std::string("\xff\xd8\xff\xda", 4), tiff(false, 1, 1, false).substr(0, 14),
          std::string(1000, '\xff')})
        EXPECT_FALSE(headerOf(bytes).has_value()) << bytes.size();
}

TEST(PictureHeader, AgreesWithFilesTheToolkitWrites) {
    registerImageHandlers();
    TempDir dir;
    // Unequal sides, so that a swapped width and height would show.
    wxImage picture(333, 111);
    const std::pair<const char*, wxBitmapType> formats[] = {
        {"a.png", wxBITMAP_TYPE_PNG},  {"a.jpg", wxBITMAP_TYPE_JPEG}, {"a.bmp", wxBITMAP_TYPE_BMP},
        {"a.tif", wxBITMAP_TYPE_TIFF}, {"a.gif", wxBITMAP_TYPE_GIF},  {"a.pcx", wxBITMAP_TYPE_PCX},
        {"a.pnm", wxBITMAP_TYPE_PNM},  {"a.tga", wxBITMAP_TYPE_TGA},  {"a.xpm", wxBITMAP_TYPE_XPM},
        {"a.ico", wxBITMAP_TYPE_ICO},  {"a.cur", wxBITMAP_TYPE_CUR}};
    for (const auto& [name, type] : formats) {
        // Icons are at most 256 pixels a side.
        const bool icon = type == wxBITMAP_TYPE_ICO || type == wxBITMAP_TYPE_CUR;
        // Only the width is cropped, so the height stays 111 for every format.
        const wxImage sized = icon ? picture.GetSubImage(wxRect(0, 0, 222, 111)) : picture;
        const wxImage saved =
            type == wxBITMAP_TYPE_GIF || type == wxBITMAP_TYPE_XPM ? withPalette(sized) : sized;
        ASSERT_TRUE(saved.SaveFile(wxString::FromUTF8(dir.file(name)), type)) << name;
        std::ifstream in(dir.file(name), std::ios::binary);
        const auto header = readPictureHeader(in);
        ASSERT_TRUE(header.has_value()) << name;
        EXPECT_EQ(header->width, saved.GetWidth()) << name;
        EXPECT_EQ(header->height, 111) << name;
        EXPECT_EQ(header->pixels, saved.GetWidth() * 111) << name;
    }
}

} // namespace vek2
