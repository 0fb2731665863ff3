#pragma once
// Files a crossword reader meets in the wild: damaged, hostile, huge or not
// files at all, plus the large legal ones. Each case makes its file at a path
// when asked, so that nothing large is stored. The table test expects a
// message or an answer for each; the file benchmark measures them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vek2 {

struct BadFile {
    std::string name;
    std::function<void(const std::string& path)> make;
    // A piece of the refusal, or empty for a legal file that must load.
    std::string refusal;
    // For a legal file: the field it holds.
    int width = 0, height = 0;
};

namespace badfiles {

inline const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

inline std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

inline std::function<void(const std::string&)> text(std::function<std::string()> content) {
    return
        [content](const std::string& path) { std::ofstream(path, std::ios::binary) << content(); };
}

inline std::string sized(const std::string& x, const std::string& y, const std::string& content) {
    return kHead + "<vek sizex=\"" + x + "\" sizey=\"" + y + "\">" + content + "</vek>\n";
}

// A w x h picture: every cell coloured 1, or a checkerboard of 0 and 1.
inline std::string picture(int w, int h, bool solid) {
    std::string pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), '1');
    if (!solid)
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = ((i % static_cast<std::size_t>(w)) + i / static_cast<std::size_t>(w)) % 2
                            ? '1'
                            : '0';
    return sized(std::to_string(w), std::to_string(h), pixels);
}

// Declares the largest field, so that only the nesting is wrong.
inline std::string nested(std::size_t depth) {
    return sized("4096", "4096",
                 "<lines>" + repeated("<a>", depth) + repeated("</a>", depth) + "</lines>");
}

} // namespace badfiles

inline std::vector<BadFile> badFiles() {
    using namespace badfiles;
    std::vector<BadFile> cases;
    const auto refused = [&](std::string name, std::function<void(const std::string&)> make,
                             std::string refusal) {
        cases.push_back(BadFile{std::move(name), std::move(make), std::move(refusal)});
    };
    const auto legal = [&](std::string name, std::function<void(const std::string&)> make, int w,
                           int h) {
        cases.push_back(BadFile{std::move(name), std::move(make), "", w, h});
    };

    // Nesting: a deep tree used to overflow the stack when it was freed.
    for (std::size_t depth : {200'000u, 1'000'000u, 10'000'000u})
        refused("nested " + std::to_string(depth) + " deep",
                text([depth] { return nested(depth); }), "вложены глубже");

    // Sizes are plain decimal numbers in range, or the file is refused.
    for (const char* size : {"-1", "65536", "1.5", "+2", "0x10", "", " 2", "abc"})
        refused(std::string("sizex \"") + size + "\"",
                text([size] { return sized(size, "1", "1"); }), "размер поля sizex");
    refused("no sizex", text([] { return kHead + "<vek sizey=\"1\">1</vek>"; }),
            "не указан размер поля (sizex)");
    refused("no sizes", text([] { return kHead + "<vek>1</vek>"; }), "не указан размер поля");
    refused("too many cells", text([] { return sized("4097", "4096", ""); }), "слишком велико");
    legal("65535 x 1", text([] { return sized("65535", "1", "1"); }), 65535, 1);

    // Large legal pictures and a field without cells that carries lines.
    legal("2048 x 2048 picture", text([] { return picture(2048, 2048, false); }), 2048, 2048);
    legal("4096 x 4096, every cell coloured", text([] { return picture(4096, 4096, true); }), 4096,
          4096);
    legal("0 x 3 with a lines section", text([] {
              return sized("0", "3",
                           "\n  <lines>\n    <line number=\"1\" isrow=\"1\" mixed=\"1\" "
                           "asterisk=\"\"/>\n  </lines>\n");
          }),
          0, 3);

    // Far more than a field could need.
    refused("4 MB attribute on a 2 x 2 field", text([] {
                return kHead + "<vek name=\"" + std::string(4 << 20, 'x') +
                       "\" sizex=\"2\" sizey=\"2\">1001</vek>";
            }),
            "слишком велик для поля 2 x 2");
    refused("10 MB comment on a 2 x 2 field",
            text([] { return sized("2", "2", "1001<!--" + std::string(10 << 20, '-') + "x-->"); }),
            "слишком велик для поля 2 x 2");
    refused(
        "250 MB file",
        [](const std::string& path) {
            std::ofstream(path, std::ios::binary) << sized("4096", "4096", "<!--");
            std::filesystem::resize_file(path, 250ull << 20);
        },
        "слишком велик для кроссворда");
    refused("200 000 line elements on a 2 x 2 field", text([] {
                return sized("2", "2",
                             "1001<lines>" +
                                 repeated("<line number=\"1\" isrow=\"1\" mixed=\"1\" "
                                          "asterisk=\"0\"/>",
                                          200'000) +
                                 "</lines>");
            }),
            "слишком велик для поля 2 x 2");
    refused("a 4 MB hidden-number list on a 2 x 2 field", text([] {
                return sized("2", "2",
                             "1001<lines><line number=\"0\" isrow=\"1\" asterisk=\"" +
                                 repeated("0-", 2 << 20) + "\"/></lines>");
            }),
            "слишком велик для поля 2 x 2");
    legal("a 40 000-number hidden list on a 2 x 2 field", text([] {
              return sized("2", "2",
                           "1001<lines><line number=\"0\" isrow=\"1\" asterisk=\"" +
                               repeated("1-", 20'000) + "\"/></lines>");
          }),
          2, 2);
    legal("5 000 line elements naming one column of a 200 x 200 field", text([] {
              return sized(
                  "200", "200",
                  std::string(40'000, '0') + "<lines>" +
                      repeated("<line number=\"7\" isrow=\"0\" asterisk=\"1-0\"/>", 5'000) +
                      "</lines>");
          }),
          200, 200);

    // Markup that costs the parser dearly before the reader sees it.
    refused("a million attributes in the root", text([] {
                std::string tag = kHead + "<vek sizex=\"4096\" sizey=\"4096\"";
                for (int i = 0; i < 1'000'000; ++i)
                    tag += " a" + std::to_string(i) + "=\"\"";
                return tag + "/>";
            }),
            "атрибутов");
    refused("a thousand distinct element names", text([] {
                std::string lines;
                for (int i = 0; i < 1'001; ++i)
                    lines += "<n" + std::to_string(i) + "/>";
                return sized("4", "4", "<lines>" + lines + "</lines>");
            }),
            "имён элементов");
    refused("UTF-16", text([] {
                std::string utf16 = "\xff\xfe";
                for (char c : sized("1", "1", "1"))
                    utf16 += std::string{c, '\0'};
                return utf16;
            }),
            "UTF-16");

    // Entities never expand and never read anything.
    refused("billion laughs", text([] {
                std::string dtd = "<!DOCTYPE vek [<!ENTITY l0 \"1\">";
                for (int i = 1; i < 10; ++i)
                    dtd += "<!ENTITY l" + std::to_string(i) + " \"" +
                           repeated("&l" + std::to_string(i - 1) + ";", 10) + "\">";
                return kHead + dtd + "]><vek sizex=\"&l9;\" sizey=\"1\">&l9;</vek>";
            }),
            "сущности XML");
    refused("default attributes", text([] {
                return kHead + "<!DOCTYPE vek [<!ATTLIST line mixed CDATA \"1\">]>" +
                       "<vek sizex=\"1\" sizey=\"1\">1<lines><line/></lines></vek>";
            }),
            "объявления DTD");
    refused("external entity", text([] {
                return kHead + "<!DOCTYPE vek [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>"
                               "<vek sizex=\"4\" sizey=\"1\">&secret;</vek>";
            }),
            "сущности XML");

    // Not files at all.
    refused(
        "folder", [](const std::string& path) { std::filesystem::create_directory(path); },
        "это папка");
    refused(
        "FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
        "это именованный канал");
    refused(
        "/dev/zero",
        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
        "это устройство");
    refused(
        "dangling link",
        [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); },
        "ссылка на несуществующий файл");
    refused(
        "missing", [](const std::string&) {}, "не найден");
    return cases;
}

} // namespace vek2
