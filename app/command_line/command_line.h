#pragma once
// The editor's command line. --help and --version are answered before the
// toolkit starts, so they work without a display; every other argument names
// a file to open.
#include <string>
#include <vector>

namespace vek2 {

struct EditorCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::vector<std::string> files; // in the order given
    std::string error;              // for Error: what was wrong, in the program's language
};

// args: the command line without the program's name. The first option that
// ends the run (help, version or an unknown one) decides; after "--" every
// argument is a file.
EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& args);

std::string editorUsage();
std::string editorVersion();

} // namespace vek2
