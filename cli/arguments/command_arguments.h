#pragma once
// The command line as every program of Vek2 reads it, by the rules a Unix
// user expects: "--name=value" and "--name value" alike; an optional value
// only after "=", so that it never takes the next argument (a file name) for
// itself; "-h" and "--help", "--version"; "--" ends the options, after it
// every argument is an operand, even one that starts with "-"; a lone "-" is
// an operand everywhere. Options and operands may come in any order.
//
// The first argument that ends the run decides what happens: "--help" or
// "--version" before a wrong option still shows the help or the version;
// a wrong option before them is the error. Messages are in the program's
// language.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vek2 {

// What an option does with its value: an empty string when the value is
// taken, else the message that refuses it ("--jobs ждёт число от 1 до 1024").
using TakeValue = std::function<std::string(const std::string& value)>;
using TakeOptionalValue = std::function<std::string(const std::optional<std::string>& value)>;

struct ParsedArguments {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    std::vector<std::string> operands; // in the order given; for Run only
    std::string error;                 // for Error
};

class CommandArguments {
public:
    CommandArguments();
    ~CommandArguments();
    CommandArguments(const CommandArguments&) = delete;
    CommandArguments& operator=(const CommandArguments&) = delete;

    // names: "--json", or "-j,--jobs" for a short and a long name.
    void addSwitch(const std::string& names, std::function<void()> seen);
    // A value that must be given; `wanted` refuses an option given without
    // one. Given twice, the last counts.
    void addValue(const std::string& names, TakeValue take, std::string wanted);
    // "--name" alone (none) or "--name=value".
    void addOptionalValue(const std::string& names, TakeOptionalValue take);

    // args: the command line without the program's name. What the options
    // take is called in the order the options were added, once parsing has
    // succeeded; the first refusal is the error.
    ParsedArguments parse(const std::vector<std::string>& args);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

} // namespace vek2
