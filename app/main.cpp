// The editor's entry: the conventional options are answered here, before the
// toolkit opens a display; everything else starts the application.
#include "command_line.h"
#include "interface_language.h"
#include "toolkit_assertions.h"
#include "vek2_app.h"

#include <wx/init.h>

#include <iostream>

wxIMPLEMENT_APP_NO_MAIN(vek2::Vek2App);

int main(int argc, char** argv) {
    // The options are answered in the user's language; the application
    // chooses again once it can read its settings.
    vek2::speak(vek2::languageOfEnvironment(), vek2::catalogueFolder());
    using vek2::EditorCommandLine;
    const EditorCommandLine commandLine =
        vek2::parseEditorCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
    case EditorCommandLine::Action::Help:
        std::cout << vek2::editorUsage();
        return 0;
    case EditorCommandLine::Action::Version:
        std::cout << vek2::editorVersion();
        return 0;
    case EditorCommandLine::Action::Error:
        std::cerr << "vek2: " << commandLine.error << '\n' << vek2::editorUsage();
        return 2;
    case EditorCommandLine::Action::Run:
        break;
    }
#ifdef NDEBUG
    vek2::logToolkitAssertions();
#endif
    return wxEntry(argc, argv);
}
