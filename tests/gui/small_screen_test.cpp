// The editor on a 1024 x 768 screen, the smallest one it is meant for:
// message boxes stay on the screen, their long texts broken into lines.
#include "gui_test.h"
#include "message_box.h"
#include "temp_dir.h"

#include <wx/display.h>
#include <wx/stattext.h>

#include <algorithm>
#include <fstream>

namespace vek2 {

class SmallScreenTest : public GuiTest {};

// Two pictures fit the clues: the box that says so is the longest the
// window shows when a file opens. Shown for real and measured while open.
TEST_F(SmallScreenTest, TheCluesOnlyAmbiguityMessageWrapsWithinTheScreen) {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    ASSERT_EQ(screen.GetSize(), wxSize(1024, 768));
    TempDir dir;
    const std::string path = dir.file("two pictures from one set of clues.non");
    {
        std::ofstream file(path);
        file << "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
    }
    wxRect box;
    int widestLine = 0;
    wxString message;
    dialogs.answers.push_back([&](wxDialog* shown) {
        shown->CallAfter([&, shown] {
            if (!waitUntil([&] { return shown->IsShownOnScreen(); }))
                ADD_FAILURE() << "the box never showed";
            box = shown->GetScreenRect();
            for (const wxWindow* child : shown->GetChildren())
                if (const auto* text = dynamic_cast<const wxStaticText*>(child)) {
                    widestLine = std::max(widestLine, text->GetSize().x);
                    message += text->GetLabel();
                }
            shown->EndModal(wxID_OK);
        });
        return wxID_NONE; // shown for real
    });
    ASSERT_NE(open(path), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    ASSERT_NE(dialogs.lastMessage().find("допускают несколько картинок"), std::string::npos);
    EXPECT_LE(box.width, messageTextWidth(nullptr) + 200) << "the text's lines are short";
    EXPECT_TRUE(screen.Contains(box))
        << box.x << "," << box.y << " " << box.width << " x " << box.height;
    EXPECT_GT(widestLine, 0);
    EXPECT_LE(widestLine, messageTextWidth(nullptr));
    EXPECT_TRUE(message.Contains("\n")) << "the long text was broken into lines";
}

} // namespace vek2
