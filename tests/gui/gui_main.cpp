// Starts the editor once, in a home folder of its own so that settings and
// recent files of the tests never touch the user's, and runs the tests.
#include "gui_test.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <filesystem>
#include <string>

wxIMPLEMENT_APP_NO_MAIN(vek2::Vek2App);

// The locale the editor starts in: C (Russian) unless the build says otherwise.
#ifndef VEK2_TEST_LANG
#define VEK2_TEST_LANG "C"
#endif

namespace {

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs neither a display nor the editor.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    char home[] = "/tmp/vek2-gui-home-XXXXXX";
    if (!mkdtemp(home))
        return 1;
    setenv("HOME", home, 1);
    unsetenv("XDG_CONFIG_HOME");
    // The recovery copies, too, go to the home folder of the tests.
    unsetenv("XDG_STATE_HOME");
    // The interface language follows the locale the test program is built
    // for, whatever the developer's is, with the catalogue of the build tree.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        unsetenv(name);
    setenv("LANG", VEK2_TEST_LANG, 1);
    setenv("VEK2_LOCALEDIR", VEK2_BUILD_LOCALEDIR, 1);
    setenv("VEK2_HELPDIR", VEK2_BUILD_HELPDIR, 1);

    wxSetAssertHandler(failOnAssert);
    int status = 1;
    if (wxEntryStart(argc, argv)) {
        // The toolkit's own log messages go to the test output, not to boxes.
        delete wxLog::SetActiveTarget(new wxLogStderr());
        if (wxTheApp->CallOnInit()) {
            status = RUN_ALL_TESTS();
            if (wxWindow* top = wxTheApp->GetTopWindow())
                top->Close(true);
            wxTheApp->ProcessPendingEvents();
        }
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}
