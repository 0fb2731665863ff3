// The help menu: the manual page opened in the browser and the list of the
// window's keys, which says what the keys do.
#include "command_ids.h"
#include "gui_test.h"
#include "help_commands.h"
#include "keys_dlg.h"
#include "picture.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "window_keys.h"

#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

} // namespace

class HelpTest : public GuiTest {
protected:
    void TearDown() override {
        // The help commands belong to the frame, which outlives the test, and a browser set by a
        // test may refer to that test's locals; the real launcher must be back before the next
        // test.
        helpCommands().setBrowser([](const wxString& url) { return wxLaunchDefaultBrowser(url); });
        GuiTest::TearDown();
    }
    // The lines of the key list as the command shows it.
    std::vector<std::pair<std::string, std::string>> shownKeyList() {
        std::vector<std::pair<std::string, std::string>> shown;
        // The recorder calls this in the middle of the command, while the dialog exists, so the
        // rows are copied out into shown.
        dialogs.answers.push_back([&shown](wxDialog* dialog) {
            auto* keys = dynamic_cast<KeysDlg*>(dialog);
            if (!keys) {
                // An ASSERT macro returns without a value and would not compile in a lambda that
                // returns int.
                ADD_FAILURE() << "expected the list of keys";
                return static_cast<int>(wxID_CANCEL);
            }
            const wxListCtrl& list = *keys->list();
            for (int row = 0; row < list.GetItemCount(); ++row)
                shown.emplace_back(text(list.GetItemText(row, 0)), text(list.GetItemText(row, 1)));
            return static_cast<int>(wxID_CLOSE);
        });
        command(idOf(CommandId::KeyList));
        return shown;
    }
};

TEST_F(HelpTest, TheHelpMenuOffersTheManualAndTheKeys) {
    wxMenuBar* bar = frame().GetMenuBar();
    ASSERT_EQ(text(bar->GetMenuLabelText(5)), "Справка");
    wxMenu* help = bar->GetMenu(5);
    ASSERT_EQ(help->GetMenuItemCount(), 4u);
    EXPECT_EQ(help->FindItemByPosition(0)->GetId(), idOf(CommandId::Manual));
    // GetItemLabel keeps mnemonic marks and a key after a tab, so equality also shows that the
    // item has neither.
    EXPECT_EQ(text(help->FindItemByPosition(0)->GetItemLabel()), "Руководство");
    EXPECT_EQ(help->FindItemByPosition(1)->GetId(), idOf(CommandId::KeyList));
    EXPECT_EQ(text(help->FindItemByPosition(1)->GetItemLabel()), "Сочетания клавиш");
    EXPECT_TRUE(help->FindItemByPosition(2)->IsSeparator());
    EXPECT_EQ(help->FindItemByPosition(3)->GetId(), wxID_ABOUT);
    // Help needs no document.
    EXPECT_TRUE(menuEnabled(idOf(CommandId::Manual)));
    EXPECT_TRUE(menuEnabled(idOf(CommandId::KeyList)));
}

TEST_F(HelpTest, TheManualOpensInTheBrowserInTheInterfaceLanguage) {
    std::vector<wxString> opened;
    helpCommands().setBrowser([&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    command(idOf(CommandId::Manual));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    const std::string url = text(opened[0]);
    EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_NE(url.find("/help/ru/vek2/index.html"), std::string::npos) << url;
    const wxString path = wxFileName::URLToFileName(opened[0]).GetFullPath();
    std::ifstream page(path.fn_str());
    ASSERT_TRUE(page) << text(path);
    std::stringstream read;
    read << page.rdbuf();
    EXPECT_NE(read.str().find("<html lang=\"ru\">"), std::string::npos);
    // The page names the list of keys by the menu's words.
    EXPECT_NE(read.str().find("«Справка» → «Сочетания клавиш»"), std::string::npos);
}

TEST_F(HelpTest, AManualThatCannotBeShownIsToldAndNamesThePage) {
    // A browser that does not start: the author can open the page by hand.
    helpCommands().setBrowser([](const wxString&) { return false; });
    command(idOf(CommandId::Manual));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Руководство");
    EXPECT_NE(dialogs.lastMessage().find("/help/ru/vek2/index.html"), std::string::npos)
        << dialogs.lastMessage();

    // An installation without the page.
    TempDir empty;
    // Copied into a string, because the setenv below may invalidate what getenv points to. The
    // variable is set in main, so it is not null.
    const std::string kept = std::getenv("VEK2_HELPDIR");
    setenv("VEK2_HELPDIR", empty.path().c_str(), 1);
    bool opened = false;
    helpCommands().setBrowser([&](const wxString&) { return opened = true; });
    command(idOf(CommandId::Manual));
    // Put back before the checks, as a failed ASSERT leaves the test and would hand the empty
    // folder to later tests.
    setenv("VEK2_HELPDIR", kept.c_str(), 1);
    EXPECT_FALSE(opened);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.lastMessage().find("не найдено"), std::string::npos) << dialogs.lastMessage();
}

TEST_F(HelpTest, TheKeyListNamesEveryKeyOfTheMenusAndTheWindow) {
    const auto lines = shownKeyList();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Сочетания клавиш");
    const auto has = [&](const std::string& keys, const std::string& action) {
        // Exactly one, so a line listed twice fails as a missing one does. Both the key and the
        // action text must match.
        return std::count(lines.begin(), lines.end(), std::make_pair(keys, action)) == 1;
    };
    // The menus' accelerators, named by their menus.
    EXPECT_TRUE(has("Ctrl+N", "Файл → Новый"));
    EXPECT_TRUE(has("Ctrl+S", "Файл → Сохранить"));
    EXPECT_TRUE(has("Ctrl+Shift+S", "Файл → Сохранить как..."));
    EXPECT_TRUE(has("Ctrl+P", "Файл → Печать…"));
    EXPECT_TRUE(has("Ctrl+Z", "Правка → Отменить"));
    EXPECT_TRUE(has("Ctrl+Y", "Правка → Вернуть"));
    EXPECT_TRUE(has("F6", "Инструменты → Проверить единственность"));
    EXPECT_TRUE(has("F7", "Инструменты → Показать другое решение"));
    EXPECT_TRUE(has("F8", "Инструменты → Подсказать правку"));
    EXPECT_TRUE(has("F1", "Справка → О программе"));
    // The window's own keys; a key both the hook and a menu take once.
    EXPECT_TRUE(has("Esc", "Остановить решение или проверку; без них — закрыть окно"));
    EXPECT_TRUE(has("+", "Увеличить масштаб"));
    EXPECT_TRUE(has("-", "Уменьшить масштаб"));
    EXPECT_TRUE(has("0", "Оптимальный масштаб"));
    EXPECT_TRUE(has("Ctrl+Shift+Z", "Вернуть"));
    EXPECT_TRUE(has("1–8", "Цвет палитры, которым рисует левая кнопка"));
    EXPECT_TRUE(has("D", "Показывать числа у поля"));
    for (const char* key : {"←", "↑", "→", "↓", "P", "L", "R", "F", "S"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const auto& line) { return line.first == key; }),
                  1)
            << key;
    // Only the key is compared here: has() above would still pass if Ctrl+Z stood in a second line
    // with another action.
    for (const char* key : {"Ctrl+Z", "Ctrl+Y"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const auto& line) { return line.first == key; }),
                  1)
            << key;
    // Enter solves, by the menu or the hook: listed once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) {
                                return line.second == "Правка → Решить" || line.second == "Решить";
                            }),
              1);
}

// The list and the key hook read one table: every key the list names for
// the window does what its line says, pressed as the author presses it.
TEST_F(HelpTest, EveryWindowKeyDoesWhatTheListSays) {
    // A mirror image differs from this picture, left to right as well as top to bottom: both turn
    // 1100, 0110, 0011 into 0011, 0110, 1100. Mirror therefore has something to change.
    openPicture({"1100", "0110", "0011"});
    const auto shownCellSize = [] {
        repaint();
        return view()->geometry().cell;
    };
    const int fitted = shownCellSize();
    for (const WindowKey& key : windowKeys()) {
        // The key table has modifiers of its own; pressKey takes the toolkit's flags. For example,
        // ctrlShift becomes wxMOD_CONTROL | wxMOD_SHIFT, and a value not named here becomes 0, a
        // plain key.
        const int modifiers = key.modifiers == KeyModifiers::ctrl ? wxMOD_CONTROL
                              : key.modifiers == KeyModifiers::ctrlShift
                                  ? wxMOD_CONTROL | wxMOD_SHIFT
                              : key.modifiers == KeyModifiers::shift ? wxMOD_SHIFT
                                                                     : 0;
        for (int code : key.codes) {
            // Failures inside the loop share the same source lines; the trace tells which key and
            // code was pressed.
            SCOPED_TRACE(text(shownKeyName(key)) + " (" + std::to_string(code) + ")");
            const WindowTools before = tools();
            const std::size_t undo = document()->crossword().history().undoCount();
            switch (key.action) {
            case WindowKeyAction::penTool:
            case WindowKeyAction::lineTool:
            case WindowKeyAction::rectangleTool:
            case WindowKeyAction::fillTool:
            case WindowKeyAction::areaTool: {
                // Starts from a different tool, so the key has to change something: fill before
                // the pen key, pen before the other four.
                chooseTool(key.action == WindowKeyAction::penTool ? EditTool::fill : EditTool::pen);
                pressKey(code, modifiers);
                const EditTool expected =
                    key.action == WindowKeyAction::penTool         ? EditTool::pen
                    : key.action == WindowKeyAction::lineTool      ? EditTool::line
                    : key.action == WindowKeyAction::rectangleTool ? EditTool::rectangle
                    : key.action == WindowKeyAction::fillTool      ? EditTool::fill
                                                                   : EditTool::area;
                EXPECT_EQ(tools().tool, expected);
                break;
            }
            case WindowKeyAction::colour:
                pressKey(code, modifiers);
                // The codes are digit characters: '3' is 51 and '0' is 48, which gives colour 3.
                EXPECT_EQ(tools().colour, code - '0');
                break;
            case WindowKeyAction::clueNumbers:
                pressKey(code, modifiers);
                EXPECT_EQ(tools().showDigits, !before.showDigits);
                break;
            case WindowKeyAction::zoomIn:
            case WindowKeyAction::zoomOut: {
                // Measured here and not taken from fitted, since earlier zoom keys may have moved
                // the size already.
                const int cell = shownCellSize();
                pressKey(code, modifiers);
                if (key.action == WindowKeyAction::zoomIn)
                    EXPECT_GT(shownCellSize(), cell);
                else
                    EXPECT_LT(shownCellSize(), cell);
                break;
            }
            case WindowKeyAction::zoomFit:
                command(idOf(CommandId::ZoomIn));
                // If zooming in changed nothing, the check after the key would pass without the
                // key doing anything, so the test stops.
                ASSERT_NE(shownCellSize(), fitted);
                pressKey(code, modifiers);
                EXPECT_EQ(shownCellSize(), fitted);
                break;
            case WindowKeyAction::undo:
                // Mirror adds one undo step and the key takes it back: from a count of 2 it goes
                // to 3 and back to 2.
                command(idOf(CommandId::Mirror));
                pressKey(code, modifiers);
                EXPECT_EQ(document()->crossword().history().undoCount(), undo);
                break;
            case WindowKeyAction::redo:
                // Undo must come before the key, as redo needs an undone step: a count of 2 goes
                // to 3 by Mirror, to 2 by Undo and to 3 again by the key.
                command(idOf(CommandId::Mirror));
                command(idOf(CommandId::Undo));
                pressKey(code, modifiers);
                EXPECT_EQ(document()->crossword().history().undoCount(), undo + 1);
                break;
            case WindowKeyAction::paintCursorCell:
            case WindowKeyAction::clearCursorCell: {
                chooseTool(EditTool::pen);
                const bool paint = key.action == WindowKeyAction::paintCursorCell;
                view()->showCursor(wxPoint(3, 0));
                view()->paintCursorCell(paint); // the other way round first
                pressKey(code, modifiers);
                // A painted cell holds the number of the chosen colour, a cleared one 0. The
                // colour is asked for now, because the colour keys may have changed it.
                EXPECT_EQ(document()->crossword().cell(3, 0), paint ? tools().colour : 0);
                break;
            }
            // A new action in the table needs a case above; here its keys are passed over without
            // a press.
            default:
                break; // solving, Escape and the arrows have tests of their own
            }
        }
    }
}

// Opened from the menu and closed by a real Escape, as the author does.
TEST_F(HelpTest, TheKeyListClosesWithEscape) {
    bool shown = false;
    dialogs.answers.push_back([&shown](wxDialog* dialog) {
        // The answer runs before the dialog is on the screen, so the key press is queued; the
        // modal loop that starts after wxID_NONE runs it.
        dialog->CallAfter([dialog, &shown] {
            if (!waitUntil([dialog] { return dialog->IsShownOnScreen(); })) {
                ADD_FAILURE() << "the list never showed";
                // Ends the modal loop by hand, or the command, and with it the whole test program,
                // would go on waiting.
                dialog->EndModal(wxID_ABORT);
                return;
            }
            shown = true;
            // A real key press through the window system, unlike pressKey: it goes to the window
            // with the focus, so the list must be on the screen first.
            wxUIActionSimulator().Char(WXK_ESCAPE);
            // The dialog can still be asked, as ShowModal cannot return before this queued
            // function does.
            if (!waitUntil([dialog] { return !dialog->IsModal(); })) {
                ADD_FAILURE() << "Escape left the list open";
                dialog->EndModal(wxID_ABORT);
            }
        });
        return static_cast<int>(wxID_NONE);
    });
    command(idOf(CommandId::KeyList));
    // The command returns after the list has closed, so the queued function has had its turn while
    // the local it refers to was alive.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialogs.shown.empty());
    EXPECT_NE(app().frame(), nullptr); // the Escape was the list's, not the window's
}

} // namespace vek2
