// The record beside a copy: any path comes back byte for byte, and a file
// that is not a record is refused naming it.
#include "copy_record.h"
#include "file_error.h"

#include <gtest/gtest.h>

namespace vek2::recovery {

TEST(CopyRecord, AnyPathAndTitleComeBackAsTheyWere) {
    const CopyRecord records[] = {
        {"", "", false, true},
        {"/home/a/apples.vek", "apples.vek", true, false},
        {"/tmp/line\nbreak %41 and spaces.vek", "ÿблоко", false, false},
        {std::string("/bad\xff\x01\x7f") + '\0' + "tail", "\t%", true, true},
    };
    for (const CopyRecord& record : records) {
        const std::string text = recordText(record);
        // One value a line, whatever the path holds.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
        EXPECT_EQ(parseRecord(text, "r.about"), record) << text;
    }
}

TEST(CopyRecord, WordsItDoesNotKnowAreSkipped) {
    const CopyRecord record{"/a.vek", "a.vek", true, false};
    EXPECT_EQ(parseRecord(recordText(record) + "colour blue\n", "r.about"), record);
}

TEST(CopyRecord, WhatIsNoRecordIsRefusedNamingTheFile) {
    const std::string good = recordText({"/a.vek", "a.vek", true, false});
    const std::string cases[] = {
        "",
        "<?xml version=\"1.0\"?><vek/>",
        "vek2 recovery copy 2\npath /a\n",
        good.substr(0, good.find("saved")),                                // cut short
        "vek2 recovery copy 1\npath /a%4\ntitle a\nsaved 1\nuntitled 0\n", // a cut escape
        "vek2 recovery copy 1\npath /a%zz\ntitle a\nsaved 1\nuntitled 0\n",
        "vek2 recovery copy 1\npath /a\ntitle a\nsaved yes\nuntitled 0\n",
        "vek2 recovery copy 1\npath\ntitle a\nsaved 1\nuntitled 0\n",
    };
    for (const std::string& text : cases) {
        try {
            parseRecord(text, "/state/17.about");
            ADD_FAILURE() << "taken: " << text;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("«/state/17.about»"), std::string::npos)
                << e.what();
        }
    }
}

} // namespace vek2::recovery
