// The one reading of the command line that every program shares.
#include "command_arguments.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

using Outcome = ParsedArguments::Outcome;

// What a line of the checker's kind of options gives: every option taken,
// as the program would keep it, in the order the options were added.
struct Read {
    ParsedArguments parsed;
    std::vector<std::string> taken;
};

Read readLine(const std::vector<std::string>& args) {
    Read read;
    CommandArguments arguments;
    arguments.addSwitch("--json", [&] { read.taken.push_back("json"); });
    arguments.addValue(
        "--jobs",
        [&](const std::string& value) {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
                return std::string("--jobs wants a number");
            read.taken.push_back("jobs=" + value);
            return std::string();
        },
        "--jobs wants a number");
    arguments.addValue(
        "--hint",
        [&](const std::string& value) {
            read.taken.push_back("hint=" + value);
            return std::string();
        },
        "--hint wants a file");
    arguments.addOptionalValue("--suggest", [&](const std::optional<std::string>& value) {
        read.taken.push_back("suggest" + (value ? "=" + *value : std::string()));
        return std::string();
    });
    read.parsed = arguments.parse(args);
    return read;
}

} // namespace

TEST(CommandArguments, ValuesOperandsAndTheEndOfOptions) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> taken;
        std::vector<std::string> operands;
    };
    const Case cases[] = {
        {{"--jobs=2", "a"}, {"jobs=2"}, {"a"}},
        {{"--jobs", "2", "a"}, {"jobs=2"}, {"a"}},
        {{"a", "--jobs", "2", "b"}, {"jobs=2"}, {"a", "b"}},
        // Given twice, the last counts.
        {{"--jobs", "2", "--jobs=3"}, {"jobs=3"}, {}},
        // An optional value never takes the next argument: that is a file.
        {{"--suggest", "5", "a"}, {"suggest"}, {"5", "a"}},
        {{"--suggest=5", "a"}, {"suggest=5"}, {"a"}},
        {{"a", "--suggest"}, {"suggest"}, {"a"}},
        // The option's value is no option, whatever it looks like.
        {{"--hint", "--json"}, {"hint=--json"}, {}},
        {{"--hint", "-"}, {"hint=-"}, {}},
        {{"-", "--json"}, {"json"}, {"-"}},
        {{"--json", "--", "-x", "--jobs", "--"}, {"json"}, {"-x", "--jobs", "--"}},
        {{"--", "--help"}, {}, {"--help"}},
    };
    for (const Case& c : cases) {
        const Read read = readLine(c.args);
        const std::string shown = testing::PrintToString(c.args);
        ASSERT_EQ(read.parsed.outcome, Outcome::Run) << shown << ": " << read.parsed.error;
        EXPECT_EQ(read.taken, c.taken) << shown;
        EXPECT_EQ(read.parsed.operands, c.operands) << shown;
    }
}

TEST(CommandArguments, TheFirstArgumentThatEndsTheRunDecides) {
    struct Case {
        std::vector<std::string> args;
        Outcome outcome;
        std::string error;
    };
    const Case cases[] = {
        {{"a", "--help", "--bogus"}, Outcome::Help, ""},
        {{"-h"}, Outcome::Help, ""},
        {{"--version", "--jobs"}, Outcome::Version, ""},
        {{"--bogus", "--help"}, Outcome::Error, "неизвестный параметр --bogus"},
        {{"a", "-x"}, Outcome::Error, "неизвестный параметр -x"},
        {{"--js"}, Outcome::Error, "неизвестный параметр --js"}, // no abbreviations
        {{"--help=yes"}, Outcome::Error, "--help не принимает значения"},
        {{"--json=1", "a"}, Outcome::Error, "--json не принимает значения"},
        {{"a", "--jobs"}, Outcome::Error, "--jobs wants a number"},
        {{"--jobs=", "a"}, Outcome::Error, "--jobs wants a number"},
        {{"--jobs=x", "a"}, Outcome::Error, "--jobs wants a number"},
        // A value that follows its option is never taken for help.
        {{"--jobs", "--help"}, Outcome::Error, "--jobs wants a number"},
    };
    for (const Case& c : cases) {
        const Read read = readLine(c.args);
        const std::string shown = testing::PrintToString(c.args);
        EXPECT_EQ(read.parsed.outcome, c.outcome) << shown;
        EXPECT_EQ(read.parsed.error, c.error) << shown;
        EXPECT_TRUE(read.parsed.operands.empty()) << shown;
        // Nothing is taken from a line that does not run.
        EXPECT_TRUE(read.taken.empty()) << shown;
    }
}

} // namespace vek2
