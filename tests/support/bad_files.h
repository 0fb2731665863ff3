#pragma once
// Files the readers meet in the wild, in every format the programs read:
// damaged, hostile, huge or not files at all, plus the large legal ones. Each
// case makes its file at a path when asked, so that nothing large is stored.
// The table test expects a message or an answer for each, down the road every
// program opens a file by (files::open); the file benchmark measures them.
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
    // The name the file gets: its extension chooses the reader.
    std::string fileName = "x.vek";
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

// A webpbn set of `count` puzzles, each a picture of one row.
inline std::string webpbnSet(std::size_t count, const std::string& image) {
    return "<?xml version=\"1.0\"?>\n<puzzleset>\n" +
           repeated("<puzzle><solution><image>" + image + "</image></solution></puzzle>\n", count) +
           "</puzzleset>\n";
}

// A .non file of a width x height field with the given clue lines.
inline std::string non(const std::string& width, const std::string& height, const std::string& rows,
                       const std::string& columns) {
    return "width " + width + "\nheight " + height + "\nrows\n" + rows + "columns\n" + columns;
}

// Terminal commands a file may carry: set the window's title, clear the screen.
inline const std::string kTerminalCommands = "\x1b]0;owned\x07\x1b[2J";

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

    // The same discipline in every other format.
    const auto refusedAs = [&](std::string name, std::string fileName,
                               std::function<void(const std::string&)> make, std::string refusal) {
        cases.push_back(BadFile{std::move(name), std::move(make), std::move(refusal), 0, 0,
                                std::move(fileName)});
    };
    const auto legalAs = [&](std::string name, std::string fileName,
                             std::function<void(const std::string&)> make, int w, int h) {
        cases.push_back(BadFile{std::move(name), std::move(make), "", w, h, std::move(fileName)});
    };
    for (const char* file : {"x.xml", "x.non", "x.cwd", "X.NON"}) {
        const std::string in = std::string(" (") + file + ")";
        refusedAs(
            "FIFO" + in, file, [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
            "это именованный канал");
        refusedAs(
            "folder" + in, file,
            [](const std::string& path) { std::filesystem::create_directory(path); }, "это папка");
        refusedAs(
            "/dev/zero" + in, file,
            [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
            "это устройство");
        refusedAs(
            "dangling link" + in, file,
            [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); },
            "ссылка на несуществующий файл");
        refusedAs(
            "250 MB file" + in, file,
            [](const std::string& path) {
                std::ofstream(path, std::ios::binary) << "width 1\n";
                std::filesystem::resize_file(path, 250ull << 20);
            },
            "слишком велик для кроссворда");
    }
    // A huge damaged value is quoted in a few dozen characters.
    refusedAs("60 MB line of garbage", "x.cwd", text([] { return std::string(60 << 20, 'z'); }),
              "ожидалась высота поля, а не «zzzzzzzz");
    refusedAs("1 MB line of garbage", "x.cwd", text([] { return std::string(1 << 20, '7'); }),
              "ожидалась высота поля");
    refusedAs("50 MB after width", "x.non",
              text([] { return "width " + std::string(50 << 20, '9') + "\n"; }),
              "ожидалось число, а не «99999999");
    refusedAs("10 MB count", "x.xml", text([] {
                  return "<puzzleset><puzzle><clues type=\"columns\"><line><count>" +
                         std::string(10 << 20, 'q') +
                         "</count></line></clues></puzzle></puzzleset>";
              }),
              "ожидалось число, а не «qqqq");
    refusedAs("10 MB colour name", "x.xml", text([] {
                  return "<puzzleset><puzzle><color name=\"" + std::string(10 << 20, 'c') +
                         "\">12</color></puzzle></puzzleset>";
              }),
              "не шестнадцатеричными");
    // Terminal commands in a value are written out, not sent.
    refusedAs("terminal commands as the width", "x.non",
              text([] { return "width " + kTerminalCommands + "\nheight 2\n"; }),
              "ожидалось число, а не «\\x1b]0;owned\\x07\\x1b[2J»");
    refusedAs("terminal commands as a count", "x.cwd",
              text([] { return "1\n1\n" + kTerminalCommands + "\n\n1\n"; }), "\\x1b[2J");
    // XML cannot carry them at all.
    refusedAs("terminal commands as a puzzle's type", "x.xml", text([] {
                  return "<puzzleset><puzzle type=\"" + kTerminalCommands +
                         "\"></puzzle></puzzleset>";
              }),
              "ошибка XML");
    // Line ends of every kind.
    legalAs("CR line ends", "x.non",
            text([] { return std::string("width 2\rheight 2\rrows\r1\r2\rcolumns\r2\r1\r"); }), 2,
            2);
    legalAs("CR line ends", "x.cwd", text([] { return std::string("2\r2\r1\r2\r\r2\r1\r"); }), 2,
            2);
    legalAs("CR LF line ends", "x.cwd",
            text([] { return std::string("2\r\n2\r\n1\r\n2\r\n\r\n2\r\n1\r\n"); }), 2, 2);
    refusedAs("CR line ends, one line too many", "x.cwd",
              text([] { return std::string("1\r1\r1\r\r1\r1\r"); }), "строка 6: лишние строки");
    // Sizes beyond the field's limits, told by the limit that is passed.
    refusedAs("70000 x 1", "x.non", text([] { return non("70000", "1", "", ""); }),
              "сторона поля — не более 65535 клеток");
    refusedAs("5000 x 5000", "x.non", text([] { return non("5000", "5000", "", ""); }),
              "не более 16777216 клеток");
    // Clues alone, the largest lines: line logic decides at once.
    refusedAs("65535 x 1, one row of 32,767 ones and no picture", "x.non", text([] {
                  std::string columns;
                  for (int x = 0; x < 65535; ++x)
                      columns += x % 2 == 0 ? "1\n" : "0\n";
                  return non("65535", "1", repeated("1,", 32766) + "1\n", columns);
              }),
              "ни одна картинка не подходит");
    legalAs("65535 x 1 alternating, one answer", "x.non", text([] {
                std::string columns;
                for (int x = 0; x < 65535; ++x)
                    columns += x % 2 == 0 ? "1\n" : "0\n";
                return non("65535", "1", repeated("1,", 32767) + "1\n", columns);
            }),
            65535, 1);
    // More colours than the palette, merged so that no picture fits.
    refusedAs("20 colours merged", "x.xml", text([] {
                  std::string colours, row, columns;
                  for (int i = 0; i < 20; ++i) {
                      const std::string name = "c" + std::to_string(i);
                      colours += "<color name=\"" + name + "\">" + (i % 2 ? "ff0000" : "fe0000") +
                                 "</color>";
                      row += "<count color=\"" + name + "\">1</count>";
                      columns += "<line><count color=\"" + name + "\">1</count></line>";
                  }
                  return "<puzzleset><puzzle>" + colours + "<clues type=\"columns\">" + columns +
                         "</clues><clues type=\"rows\"><line>" + row +
                         "</line></clues></puzzle></puzzleset>";
              }),
              "стали одним цветом палитры");
    // Not a crossword, whatever its attributes say.
    refused("a web page with sizes",
            text([] { return kHead + "<html sizex=\"2\" sizey=\"1\">11</html>"; }),
            "корневой элемент <html>");
    // A set of many tiny puzzles is read once.
    legalAs("20,000 puzzles in a set", "x.xml", text([] { return webpbnSet(20'000, "|X.|"); }), 2,
            1);
    return cases;
}

} // namespace vek2
