// Every kind of bad, hostile or huge file gets a message naming it, and every
// large legal file an answer (the time and memory each takes are measured by
// bench/files/file_bench, not here).
#include "bad_files.h"
#include "crossword_files.h"
#include "picture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(BadFiles, EachGetsAMessageOrAnAnswer) {
    for (const BadFile& c : badFiles()) {
        TempDir dir;
        const std::string path = dir.file(c.fileName);
        c.make(path);
        try {
            const files::Opened opened = files::open(path);
            EXPECT_TRUE(c.refusal.empty()) << c.name << ": opened";
            EXPECT_EQ(opened.crossword.sizex(), c.width) << c.name;
            EXPECT_EQ(opened.crossword.sizey(), c.height) << c.name;
            EXPECT_TRUE(opened.crossword.linesValid()) << c.name;
        } catch (const FileError& e) {
            const std::string message = e.what();
            EXPECT_FALSE(c.refusal.empty()) << c.name << ": " << message;
            EXPECT_NE(message.find(c.refusal), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find("«" + path + "»"), std::string::npos)
                << c.name << ": " << message;
            // A message that is not valid UTF-8 would show as an empty box;
            // one with control characters could command a terminal; a long
            // one would fill the screen.
            EXPECT_EQ(printable(message), message) << c.name;
            EXPECT_EQ(harmless(message), message) << c.name;
            EXPECT_LT(message.size(), 400u) << c.name << ": " << message;
        }
    }
}

TEST(BadFiles, AFileThatCannotBeReadLeavesTheCrosswordAsItWas) {
    TempDir dir;
    Crossword cw = picture({"12"});
    EXPECT_THROW(files::load(cw, dir.write("x.vek", "<vek sizex=\"1\"")), FileError);
    EXPECT_THROW(files::load(cw, dir.write("x.non", "width 1\n")), FileError);
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"12"}));
}

TEST(BadFiles, EntitiesNeitherExpandNorReadAnything) {
    // Refused at the declaration, so the referenced file is never opened:
    // whatever it holds, the message is the same.
    TempDir dir;
    const std::string secret = dir.write("secret.txt", "1111");
    const std::string path = dir.write("x.vek", "<!DOCTYPE vek [<!ENTITY s SYSTEM \"" + secret +
                                                    "\">]><vek sizex=\"4\" sizey=\"1\">&s;</vek>");
    Crossword cw;
    try {
        files::load(cw, path);
        FAIL() << "an external entity was accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()).find("1111"), std::string::npos);
    }
    EXPECT_EQ(cw.cellCount(), 0u);
}

} // namespace vek2
