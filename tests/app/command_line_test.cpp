/*
 * Checks how an argument list becomes an action, a file list and an error text. One table compares
 * the three fields for each list, and two further tests pin the wording of the error, usage and
 * version texts.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace vek2 {

using Action = EditorCommandLine::Action;

TEST(EditorCommandLineTest, OptionsAndFiles) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::vector<std::string> files;
    };
    // The first deciding option from the left wins: --version before --bogus gives Version,
    // --bogus before --help gives Error. Files gathered before it are dropped, as with a.vek in
    // front of --help.
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{"a.vek", "b.vek"}, Action::Run, {"a.vek", "b.vek"}},
        {{"-"}, Action::Run, {"-"}}, // a name, not an option
        {{"a.vek", "--", "--help", "-x.vek"}, Action::Run, {"a.vek", "--help", "-x.vek"}},
        {{"a.vek", "--help", "b.vek"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version", "--bogus"}, Action::Version, {}},
        {{"--bogus", "--help"}, Action::Error, {}},
        {{"a.vek", "-x"}, Action::Error, {}},
        {{"--help=yes"}, Action::Error, {}},
    };
    for (const Case& c : cases) {
        const EditorCommandLine parsed = parseEditorCommandLine(c.args);
        const std::string shown = testing::PrintToString(c.args);
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.files, c.files) << shown;
        EXPECT_EQ(parsed.error.empty(), c.action != Action::Error) << shown;
    }
}

TEST(EditorCommandLineTest, ErrorNamesTheOption) {
    EXPECT_EQ(parseEditorCommandLine({"--bogus"}).error, "неизвестный параметр --bogus");
}

TEST(EditorCommandLineTest, UsageNamesEveryOption) {
    const std::string usage = editorUsage();
    for (const char* option : {"--help", "-h", "--version", "--"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(usage.rfind("Использование: vek2 ", 0), 0u);
    EXPECT_EQ(editorVersion(), "vek2 23.04\n");
}

} // namespace vek2
