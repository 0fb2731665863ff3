// A failed check of the toolkit in the released editor: a line on standard
// error, and the program goes on.
#include "stderr_capture.h"
#include "toolkit_assertions.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace vek2 {

TEST(ToolkitAssertions, AFailedCheckIsLoggedAndTheProgramGoesOn) {
    logToolkitAssertions();
    StderrCapture captured;
    bool reachedAfter = false;
    // The toolkit's own check on a picture it could not hold (the library is
    // built with its checks on, whatever this program is built with).
    EXPECT_FALSE(wxImage().Scale(2, 2).IsOk());
    reachedAfter = true;
    const std::string said = captured.text();
    EXPECT_TRUE(reachedAfter);
    EXPECT_NE(said.find("vek2: the toolkit's check"), std::string::npos) << said;
    EXPECT_NE(said.find("invalid image"), std::string::npos) << said;
    EXPECT_NE(said.find("image.cpp"), std::string::npos) << said;
}

} // namespace vek2
