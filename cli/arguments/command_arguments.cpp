/*
 * Records options with their callbacks, then reads a command line against them with CLI11. The add
 * methods store descriptions and nothing more; parse first lets decisive look for help, the
 * version or an unknown option, then builds a CLI::App from the descriptions, feeds it the
 * arguments and runs the callbacks once the whole line has been accepted. The stored options also
 * hold CLI11's results between these steps, so they must all be added before parse.
 */
#include "command_arguments.h"
#include "formatted.h"
#include "translate.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace vek2 {

namespace {

// What CLI11 leaves in an optional value's place when "--name" comes alone:
// no value a person types.
const char kNoValue[] = "\x1e";

// The kinds differ in what follows the name: a Value takes the next argument when there is no "=",
// the other two leave it alone. decisive and parse both rely on this.
enum class Kind { Switch, Value, OptionalValue };

struct Option {
    Kind kind;
    std::vector<std::string> names; // "-j", "--jobs"
    // The add methods fill the one callback that fits the kind and leave the other two empty;
    // parse chooses by kind, because calling an empty std::function throws.
    std::function<void()> seen;
    TakeValue take;
    TakeOptionalValue takeOptional;
    // Filled for Kind::Value; refusal answers with it when CLI11 complains about the option.
    std::string wanted;
    // Points into the CLI::App local to parse, so it is of use only during that call; parse sets
    // it again before reading it.
    CLI::Option* bound = nullptr;
    // CLI11 writes here through a reference bound in parse, so the vector of options must not grow
    // or move while the app is in use.
    std::string value;
};

std::vector<std::string> namesOf(const std::string& names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = names.find(',', start);
        // Without a further comma the count is npos - start, which substr cuts at the end of the
        // text: "-j,--jobs" gives "-j", then "--jobs".
        out.push_back(names.substr(start, comma - start));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

bool isHelp(const std::string& arg) {
    return arg == "-h" || arg == "--help";
}

} // namespace

struct CommandArguments::Parser {
    std::vector<Option> options;

    // The pointer leads into options and is valid until another option is added.
    const Option* named(const std::string& name) const {
        for (const Option& option : options)
            if (std::find(option.names.begin(), option.names.end(), name) != option.names.end())
                return &option;
        return nullptr;
    }

    // The first argument that ends the run before any value is looked at:
    // help, the version or an option nobody knows.
    std::optional<ParsedArguments> decisive(const std::vector<std::string>& args) const {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--")
                return std::nullopt;
            if (arg.size() < 2 || arg[0] != '-')
                continue;
            if (isHelp(arg))
                return ParsedArguments{ParsedArguments::Outcome::Help, {}, {}};
            if (arg == "--version")
                return ParsedArguments{ParsedArguments::Outcome::Version, {}, {}};
            // Without "=" find gives npos and the whole argument is the name: "--jobs=4" and
            // "--jobs" are both looked up as "--jobs".
            const std::string name = arg.substr(0, arg.find('='));
            // The bare forms have returned above, so a match here means that "=" followed the
            // name.
            if (name == "--help" || name == "--version")
                return ParsedArguments{ParsedArguments::Outcome::Error,
                                       {},
                                       formatted(tr("%s не принимает значения"), name.c_str())};
            // Names must match whole: with "-j,--jobs" added, "-j 4" is known, but "-j4" is
            // reported as unknown.
            const Option* option = named(name);
            if (option == nullptr)
                return ParsedArguments{ParsedArguments::Outcome::Error,
                                       {},
                                       formatted(tr("неизвестный параметр %s"), arg.c_str())};
            // The value that follows is no option, whatever it looks like.
            if (option && option->kind == Kind::Value && name == arg)
                ++i;
        }
        return std::nullopt;
    }

    // CLI11's own words name the option first.
    std::string refusal(const CLI::ParseError& error) const {
        const std::string what = error.what();
        for (const Option& option : options)
            for (const std::string& name : option.names) {
                // CLI11 may name an option without its dashes, so "jobs" is tried beside "--jobs".
                // The ":" or space after the name keeps "--job" from matching a message about
                // "--jobs".
                const std::string bare = name.substr(name.find_first_not_of('-'));
                if (what.rfind(name + ":", 0) == 0 || what.rfind(bare + " ", 0) == 0 ||
                    what.rfind(bare + ":", 0) == 0) {
                    if (option.kind == Kind::Value)
                        return option.wanted;
                    // The last name listed is shown, "--jobs" for "-j,--jobs", whichever one CLI11
                    // used.
                    return formatted(tr("%s не принимает значения"), option.names.back().c_str());
                }
            }
        return formatted(tr("неверные параметры: %s"), what.c_str());
    }
};

CommandArguments::CommandArguments() : parser_(std::make_unique<Parser>()) {}

// Defined here because unique_ptr needs the complete Parser to delete it, and the header only
// declares it.
CommandArguments::~CommandArguments() = default;

void CommandArguments::addSwitch(const std::string& names, std::function<void()> seen) {
    Option option{Kind::Switch, namesOf(names), std::move(seen), {}, {}, {}, nullptr, {}};
    parser_->options.push_back(std::move(option));
}

void CommandArguments::addValue(const std::string& names, TakeValue take, std::string wanted) {
    Option option{Kind::Value, namesOf(names),    {},      std::move(take),
                  {},          std::move(wanted), nullptr, {}};
    parser_->options.push_back(std::move(option));
}

void CommandArguments::addOptionalValue(const std::string& names, TakeOptionalValue take) {
    Option option{Kind::OptionalValue, namesOf(names), {}, {}, std::move(take), {}, nullptr, {}};
    parser_->options.push_back(std::move(option));
}

ParsedArguments CommandArguments::parse(const std::vector<std::string>& args) {
    using Outcome = ParsedArguments::Outcome;
    // Comes before CLI11, which would otherwise throw for a mistake further along the line and
    // hide a request for help.
    if (std::optional<ParsedArguments> decided = parser_->decisive(args))
        return *decided;
    CLI::App app;
    // Called without a name, this removes CLI11's built-in help flag; decisive has dealt with help
    // already.
    app.set_help_flag();
    app.allow_extras(false);
    std::vector<std::string> operands;
    for (Option& option : parser_->options) {
        std::string names;
        for (const std::string& name : option.names)
            names += (names.empty() ? "" : ",") + name;
        switch (option.kind) {
        case Kind::Switch:
            // Without disable_flag_override CLI11 would accept a value in "--json=false" for a
            // switch.
            option.bound = app.add_flag(names)->disable_flag_override();
            break;
        case Kind::Value:
            option.bound = app.add_option(names, option.value)
                               ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            break;
        case Kind::OptionalValue:
            // The text in braces is what CLI11 stores for the bare name. Being a flag, the option
            // does not reach for the next argument.
            option.bound = app.add_flag(names + "{" + kNoValue + "}", option.value)
                               ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            break;
        }
    }
    app.add_option("operands", operands);
    // CLI11 reads "--name=" as "--name" followed by the next argument: an
    // empty value is given as such.
    std::vector<std::string> given;
    given.reserve(args.size());
    bool onlyOperands = false;
    for (const std::string& arg : args) {
        onlyOperands = onlyOperands || arg == "--";
        const Option* option =
            onlyOperands ? nullptr : parser_->named(arg.substr(0, arg.find('=')));
        // Splits only where the first "=" is also the last character: "--name=" becomes "--name"
        // and an empty argument, while "--name=a=" goes through as it is.
        if (option && option->kind == Kind::Value && arg.back() == '=' &&
            arg.find('=') == arg.size() - 1) {
            given.push_back(arg.substr(0, arg.size() - 1));
            given.emplace_back();
        } else {
            given.push_back(arg);
        }
    }
    // CLI11 takes the arguments last first.
    std::reverse(given.begin(), given.end());
    try {
        app.parse(given);
    } catch (const CLI::ParseError& error) {
        return ParsedArguments{Outcome::Error, {}, parser_->refusal(error)};
    }
    // No callback has run up to here, so a line that CLI11 refuses has no effect. A refusal by a
    // callback ends the loop, but the callbacks before it have already done their work.
    for (Option& option : parser_->options) {
        if (option.bound->count() == 0)
            continue;
        std::string refused;
        switch (option.kind) {
        case Kind::Switch:
            option.seen();
            break;
        case Kind::Value:
            refused = option.take(option.value);
            break;
        case Kind::OptionalValue:
            refused = option.takeOptional(
                option.value == kNoValue ? std::nullopt : std::optional<std::string>(option.value));
            break;
        }
        if (!refused.empty())
            return ParsedArguments{Outcome::Error, {}, refused};
    }
    return ParsedArguments{Outcome::Run, operands, {}};
}

} // namespace vek2
