// The main frame: menus, tool bar, status bar, title and the field commands.
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "new_field_dlg.h"
#include "palette.h"
#include "picture.h"
#include "resize_field_dlg.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace vek2 {

namespace {

// Going through UTF-8 lets the Cyrillic texts of the window be compared with the literals here
// whatever the locale. The buffer of utf8_str() is a temporary, so its bytes are copied into the
// string before it goes.
std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// The labels of a window and of all its children, one a line.
std::string allTexts(const wxWindow& window) {
    // The window's own label comes first, then each child's subtree in turn. The newline after
    // every label keeps a searched phrase from matching across the labels of two windows.
    std::string texts = text(window.GetLabel()) + "\n";
    for (const wxWindow* child : window.GetChildren())
        texts += allTexts(*child);
    return texts;
}

} // namespace

// Fixture for the tests below. Answers to modal dialogs are queued in dialogs.answers before the
// command that opens them, since the command does not return until the dialog has closed;
// dialogs.shown then tells which dialogs came up. The helpers fill in the real controls of a
// dialog, so its own reading of the texts is tested too.
class FrameTest : public GuiTest {
protected:
    // Answers the next new-field dialog with the two texts.
    void answerNewField(const std::string& width, const std::string& height) {
        // The texts are captured by value: the answer runs later, when the dialog opens, and by
        // then the parameters of this method are gone.
        dialogs.answers.push_back([width, height](wxDialog* dialog) {
            // ChangeValue sets the text without sending a text event, so no handler for typing
            // runs.
            static_cast<wxTextCtrl*>(dialog->FindWindow(NewFieldDlg::kWidthId))
                ->ChangeValue(wxString::FromUTF8(width));
            static_cast<wxTextCtrl*>(dialog->FindWindow(NewFieldDlg::kHeightId))
                ->ChangeValue(wxString::FromUTF8(height));
            return wxID_OK;
        });
    }
    // Answers the next resize dialog with four margins, clockwise from the top. They are texts
    // rather than numbers, so that negative, empty or malformed entries can be tried.
    void answerResize(const std::string& top, const std::string& right, const std::string& bottom,
                      const std::string& left) {
        // Copies of the four texts, for the answer outlives this call.
        dialogs.answers.push_back([=](wxDialog* dialog) {
            auto* d = static_cast<ResizeFieldDlg*>(dialog);
            d->topField()->ChangeValue(top);
            d->rightField()->ChangeValue(right);
            d->bottomField()->ChangeValue(bottom);
            d->leftField()->ChangeValue(left);
            return wxID_OK;
        });
    }
    // Answers the next file dialog with the path, as if the user chose it.
    void answerFile(const std::string& path) {
        dialogs.answers.push_back([path](wxDialog* dialog) {
            auto* files = static_cast<wxFileDialog*>(dialog);
            files->SetPath(wxString::FromUTF8(path));
            // The toolkit's chooser takes the path in the background.
            if (!waitUntil([&] { return files->GetPath() == wxString::FromUTF8(path); })) {
                // ADD_FAILURE records the failure and goes on, where an ASSERT would not compile
                // in a lambda that returns a value. The cancel then closes the dialog, so the
                // waiting command can finish.
                ADD_FAILURE() << "the file dialog never took " << path;
                return wxID_CANCEL;
            }
            return wxID_OK;
        });
    }
    static std::string statusField(int i) { return text(frameStatusText(i)); }
    // Needs an open document, as document() is null without one. The reference belongs to the
    // document open at the time, so call this again after a command that may replace it. It is
    // const: the tests change the picture through commands and keys.
    const Crossword& cw() { return document()->crossword(); }
};

// At 1024 pixels across every field of the status bar holds its whole text
// (the initial difficulty was cut short beside the grade and the verdict).
TEST_F(FrameTest, TheStatusFieldsHoldTheirTextsInANarrowWindow) {
    frame().SetSize(1024, 768);
    openPicture({"110", "011", "101"});
    wxStatusBar* bar = frame().GetStatusBar();
    // The verdict arrives some time after the picture is opened. Without the wait its field could
    // still be empty, and the loop below would skip the very text that needs the room.
    ASSERT_TRUE(waitUntil([&] { return !statusField(Vek2Frm::kLiveVerdictField).empty(); }));
    repaint();
    for (int i = 0; i < bar->GetFieldsCount(); ++i) {
        const wxString text = bar->GetStatusText(i);
        if (text.empty())
            continue;
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(i, field));
        // Both sides are in pixels. A text exactly as wide as its field still passes.
        EXPECT_LE(bar->GetTextExtent(text).x, field.width) << i << ": " << text.utf8_str();
    }
}

// Covers the frame with no document open: the history tools are off, the status bar is blank, and
// a command that needs a document has no effect.
TEST_F(FrameTest, StartsWithDisabledHistoryToolsAndAnEmptyStatusBar) {
    repaint();
    EXPECT_EQ(title(), "Vek2 23.04");
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Undo)));
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Redo)));
    wxStatusBar* bar = frame().GetStatusBar();
    // Fatal on a mismatch, because the loops below index seven fields and seven widths.
    ASSERT_EQ(bar->GetFieldsCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(statusField(i), "") << i;
    // Positive widths are pixels, and a negative one is a share of what is left. The fixed fields
    // add up to 120 + 120 + 200 + 160 + 0 + 100 = 700, and the last field, with -1, takes the
    // rest. Field 4 has no width while it has nothing to show.
    const int widths[] = {120, 120, 200, 160, 0, 100, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bar->GetStatusWidth(i), widths[i]) << i;
    // Commands that need a document are off, and do nothing however they
    // arrive.
    for (CommandId id : {CommandId::Solve, CommandId::Mirror, CommandId::Negative,
                         CommandId::SuggestRepair, CommandId::SaveFileAs, CommandId::ResizeField})
        EXPECT_FALSE(menuEnabled(idOf(id))) << idOf(id);
    // Sends the update events at once instead of waiting for idle time, so the tool states read
    // next are current.
    toolBar().UpdateWindowUI();
    for (CommandId id : {CommandId::Solve, CommandId::ReplaceColours})
        EXPECT_FALSE(toolBar().GetToolEnabled(idOf(id))) << idOf(id);
    // Sending the commands straight to the frame goes round the greyed menu items and tools, so
    // the handlers themselves have to cope with a missing document.
    for (int id : {int(idOf(CommandId::Mirror)), int(idOf(CommandId::Negative)),
                   int(idOf(CommandId::Undo)), int(idOf(CommandId::Solve)),
                   int(idOf(CommandId::ZoomIn)), int(idOf(CommandId::ResizeField))})
        command(id);
    EXPECT_EQ(document(), nullptr);
    // A handler that opened its dialog before looking for a document would show up here, as
    // ResizeField has one.
    EXPECT_TRUE(dialogs.shown.empty());
    // The zoom command must not store a zoom when there is no field to apply it to.
    EXPECT_EQ(settings().userscale(), 0);
}

TEST_F(FrameTest, RecentFilesNameAFileOnceHoweverItsPathWasWritten) {
    TempDir dir;
    // The directory has to exist, because the system resolves "sub/.." step by step and would fail
    // on a missing "sub".
    std::filesystem::create_directory(dir.path() / "sub");
    const std::string path = dir.file("a.vek");
    Crossword a = picture({"10", "01"});
    files::save(path, a);
    // The same file under a roundabout name: dir/sub/.././a.vek leads to dir/a.vek. It is opened
    // first, so the plain name that follows has an older entry to coincide with.
    ASSERT_NE(open((dir.path() / "sub" / ".." / "." / "a.vek").string()), nullptr);
    ASSERT_NE(open(path), nullptr);

    wxFileHistory* history = docManager().GetFileHistory();
    ASSERT_GE(history->GetCount(), 1u);
    // Entry 0 is the file opened last, and it must carry the plain path.
    EXPECT_EQ(text(history->GetHistoryFile(0)), path);
    // Entries for other files are allowed, so the loop checks only that this path does not come a
    // second time.
    for (std::size_t i = 1; i < history->GetCount(); ++i)
        EXPECT_NE(text(history->GetHistoryFile(i)), path) << i;
}

// The status bar explains the item under the pointer: no item goes without.
TEST_F(FrameTest, EveryMenuItemHasAHelpLine) {
    openPicture({"10", "01"});
    wxMenuBar* bar = frame().GetMenuBar();
    // A std::function, because the lambda calls itself for submenus and needs a name to do so. It
    // captures that name by reference, so it must not be used after this test body ends.
    std::function<void(wxMenu*)> walk = [&](wxMenu* menu) {
        for (const wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator())
                continue;
            if (item->IsSubMenu()) {
                // The title of a submenu is not asked for a help line, but the items inside it
                // are.
                walk(item->GetSubMenu());
                continue;
            }
            const wxFileHistory* history = docManager().GetFileHistory();
            // The entries of the recent files take up to nine consecutive ids from the base on:
            // with base b, the ids b to b + 8. Their labels are file paths that come and go, so
            // they are left out of the rule.
            const bool recent =
                item->GetId() >= history->GetBaseId() && item->GetId() < history->GetBaseId() + 9;
            if (!recent) {
                EXPECT_FALSE(item->GetHelp().empty()) << text(item->GetItemLabelText());
            }
        }
    };
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        walk(bar->GetMenu(i));
    // Help lines are texts of the program's language, too.
    const std::string solveHelp = "Решить кроссворд по числам, как решает читатель";
    EXPECT_EQ(text(bar->FindItem(idOf(CommandId::Solve))->GetHelp()), solveHelp);
    // The pointer on an item of an open menu puts its line in the status bar.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, idOf(CommandId::Solve));
    highlight.SetEventObject(&frame());
    frame().ProcessWindowEvent(highlight);
    // Field 0 shows the size of the picture at other times, so the help line takes its place while
    // an item is highlighted.
    EXPECT_EQ(text(frame().GetStatusBar()->GetStatusText(0)), solveHelp);
}

TEST_F(FrameTest, MenusCarryTheirLabelsAndAccelerators) {
    wxMenuBar* bar = frame().GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 6u);
    EXPECT_EQ(text(bar->GetMenuLabelText(0)), "Файл");
    EXPECT_EQ(text(bar->GetMenuLabelText(1)), "Правка");
    EXPECT_EQ(text(bar->GetMenuLabelText(2)), "Масштаб");
    EXPECT_EQ(text(bar->GetMenuLabelText(3)), "Вид");
    EXPECT_EQ(text(bar->GetMenuLabelText(4)), "Инструменты");
    EXPECT_EQ(text(bar->GetMenuLabelText(5)), "Справка");
    // One expected menu item. Leaving out the last two members makes them 0, which means that the
    // item must have no accelerator.
    struct Item {
        int id;
        std::string label;
        int flags = 0; // accelerator modifiers
        int key = 0;   // accelerator key, 0: none
    };
    // Compares a menu with the list position by position. An ASSERT that fails in here leaves only
    // this lambda, and the test goes on with the next menu.
    const auto check = [](wxMenu* menu, const std::vector<Item>& items) {
        // At least as many, not exactly: further items after the listed ones are accepted. The
        // check also keeps the positions below within the menu.
        ASSERT_GE(menu->GetMenuItemCount(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const wxMenuItem* item = menu->FindItemByPosition(i);
            // wxID_ANY stands for a submenu, whose id the toolkit gives.
            if (items[i].id == wxID_ANY) {
                EXPECT_TRUE(item->IsSubMenu()) << i;
            } else {
                EXPECT_EQ(item->GetId(), items[i].id) << i;
            }
            // A separator has been compared by its id, wxID_SEPARATOR, and has no label or
            // accelerator to look at.
            if (item->IsSeparator())
                continue;
            // GetItemLabel keeps the part after the tab, so the expected labels spell the
            // accelerator out, as in "Новый\tCtrl-N".
            EXPECT_EQ(text(item->GetItemLabel()), items[i].label) << i;
            // GetAccel returns a new object which the caller has to delete, or null for an item
            // without an accelerator.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (items[i].key == 0) {
                EXPECT_EQ(accel, nullptr) << i;
                continue;
            }
            ASSERT_NE(accel, nullptr) << i;
            // The flags must match exactly. For Ctrl-Shift-S both modifiers are combined with |,
            // and either of them alone would fail.
            EXPECT_EQ(accel->GetFlags(), items[i].flags) << i;
            EXPECT_EQ(accel->GetKeyCode(), items[i].key) << i;
        }
    };
    // The order matters here, separators included, because each entry is compared with the item at
    // the same position.
    check(bar->GetMenu(0), {
                               {idOf(CommandId::NewField), "Новый\tCtrl-N", wxACCEL_CTRL, 'N'},
                               {idOf(CommandId::OpenFile), "Открыть\tCtrl-O", wxACCEL_CTRL, 'O'},
                               {wxID_SAVE, "Сохранить\tCtrl-S", wxACCEL_CTRL, 'S'},
                               {idOf(CommandId::SaveFileAs), "Сохранить как...\tCtrl-Shift-S",
                                wxACCEL_CTRL | wxACCEL_SHIFT, 'S'},
                               {idOf(CommandId::ResizeField), "Изменить размер поля"},
                               {idOf(CommandId::PuzzleProperties), "Свойства кроссворда…"},
                               {wxID_SEPARATOR, ""},
                               {idOf(CommandId::ImportPicture), "Импортировать картинку"},
                               {idOf(CommandId::Export), "Экспорт…"},
                               {idOf(CommandId::BookExport), "Книга кроссвордов…"},
                               {wxID_SEPARATOR, ""},
                               {idOf(CommandId::PageSetup), "Параметры страницы"},
                               {idOf(CommandId::PrintPreview), "Предварительный просмотр"},
                               {idOf(CommandId::Print), "Печать…\tCtrl-P", wxACCEL_CTRL, 'P'},
                               {wxID_SEPARATOR, ""},
                               {idOf(CommandId::ExportSteps), "Экспорт решения по шагам…"},
                               {wxID_SEPARATOR, ""},
                               {wxID_ANY, "Последние файлы"},
                               {wxID_SEPARATOR, ""},
                               {wxID_EXIT, "Выход\tCtrl-Q", wxACCEL_CTRL, 'Q'},
                           });
    // F1 has no modifier, and wxACCEL_NORMAL is 0 like the default flags. That is why an expected
    // accelerator is recognised by its key and not by its flags.
    check(bar->GetMenu(5), {{idOf(CommandId::Manual), "Руководство"},
                            {idOf(CommandId::KeyList), "Сочетания клавиш"},
                            {wxID_SEPARATOR, ""},
                            {wxID_ABOUT, "О программе\tF1", wxACCEL_NORMAL, WXK_F1}});
    // F12 serves three commands that differ only in the modifier: alone it steps forward, with
    // Shift back, with Ctrl it solves step by step. Comparing the flags is what tells them apart.
    check(bar->GetMenu(1),
          {
              {idOf(CommandId::Undo), "Отменить\tCtrl-Z", wxACCEL_CTRL, 'Z'},
              {idOf(CommandId::Redo), "Вернуть\tCtrl-Y", wxACCEL_CTRL, 'Y'},
              {wxID_SEPARATOR, ""},
              {idOf(CommandId::Cut), "Вырезать\tCtrl-X", wxACCEL_CTRL, 'X'},
              {idOf(CommandId::Copy), "Копировать\tCtrl-C", wxACCEL_CTRL, 'C'},
              {idOf(CommandId::Paste), "Вставить\tCtrl-V", wxACCEL_CTRL, 'V'},
              {idOf(CommandId::DeleteArea), "Удалить\tDel", wxACCEL_NORMAL, WXK_DELETE},
              {wxID_SEPARATOR, ""},
              {idOf(CommandId::Solve), "Решить\tEnter", wxACCEL_NORMAL, WXK_RETURN},
              {idOf(CommandId::Hint), "Подсказка\tF9", wxACCEL_NORMAL, WXK_F9},
              {idOf(CommandId::StepForward), "Шаг\tF12", wxACCEL_NORMAL, WXK_F12},
              {idOf(CommandId::StepBack), "Шаг назад\tShift-F12", wxACCEL_SHIFT, WXK_F12},
              {idOf(CommandId::StepByStep), "Решать по шагам\tCtrl-F12", wxACCEL_CTRL, WXK_F12},
          });
    // In "Ctrl--" the first dash joins the parts and the second is the key itself, hence the
    // expected key '-'.
    check(bar->GetMenu(2),
          {
              {idOf(CommandId::ZoomOut), "Уменьшить масштаб\tCtrl--", wxACCEL_CTRL, '-'},
              {idOf(CommandId::ZoomFit), "Оптимальный масштаб\tCtrl-0", wxACCEL_CTRL, '0'},
              {idOf(CommandId::ZoomIn), "Увеличить масштаб\tCtrl-=", wxACCEL_CTRL, '='},
          });
    check(bar->GetMenu(3),
          {
              {idOf(CommandId::LiveCheck), "Проверять единственность при рисовании"},
              {idOf(CommandId::LiveHatch), "Штриховать неоднозначные клетки при рисовании"},
          });
    // The first two items are checked by label and position and the two trial options by id, so
    // options can be added between them. The language submenu is expected to stay last.
    wxMenu* toolsMenu = bar->GetMenu(4);
    EXPECT_EQ(text(toolsMenu->FindItemByPosition(0)->GetItemLabel()), "Зеркало");
    EXPECT_EQ(text(toolsMenu->FindItemByPosition(1)->GetItemLabel()), "Негатив");
    EXPECT_TRUE(toolsMenu->FindItem(idOf(CommandId::SolveWithTrials))->IsCheckable());
    EXPECT_TRUE(toolsMenu->FindItem(idOf(CommandId::SolveWithEdgeTests))->IsCheckable());
    // The languages, each named in itself; the one spoken is checked.
    wxMenuItem* language = toolsMenu->FindItemByPosition(toolsMenu->GetMenuItemCount() - 1);
    EXPECT_EQ(text(language->GetItemLabelText()), "Язык");
    ASSERT_NE(language->GetSubMenu(), nullptr);
    check(language->GetSubMenu(), {{idOf(CommandId::LanguageRussian), "Русский"},
                                   {idOf(CommandId::LanguageEnglish), "English"}});
    // The menu looks an id up in its submenus too, so the languages can be asked for from here.
    EXPECT_TRUE(toolsMenu->IsChecked(idOf(CommandId::LanguageRussian)));
    EXPECT_FALSE(toolsMenu->IsChecked(idOf(CommandId::LanguageEnglish)));
}

// The choice is stored for the next start; the window keeps its language
// until then and says so.
TEST_F(FrameTest, ChoosingALanguageStoresItForTheNextStart) {
    // The program's global configuration object, the same one the language command writes to.
    wxConfigBase& config = *wxConfigBase::Get();
    // A real click checks the item before its command is sent. The command is sent directly here,
    // so the check mark has to be set by hand.
    frame().GetMenuBar()->Check(idOf(CommandId::LanguageEnglish), true);
    command(idOf(CommandId::LanguageEnglish));
    // The empty default makes a missing entry fail the comparison.
    EXPECT_EQ(text(config.Read("language", "")), "en");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Язык");
    EXPECT_EQ(dialogs.lastMessage(), "Язык интерфейса сменится при следующем запуске Vek2.");
    // The first menu still has its Russian label, so the choice has not touched the running
    // window.
    EXPECT_EQ(text(frame().GetMenuBar()->GetMenuLabelText(0)), "Файл");

    // Back to the language spoken: nothing to tell.
    frame().GetMenuBar()->Check(idOf(CommandId::LanguageRussian), true);
    command(idOf(CommandId::LanguageRussian));
    EXPECT_EQ(text(config.Read("language", "")), "ru");
    // The count stays at 1: the choice is stored, but no second message appears.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The configuration outlives the test, so the entry is removed to leave no chosen language
    // behind.
    config.DeleteEntry("language");
}

// The About box names the program with its version, what it is for and its
// licence.
TEST_F(FrameTest, TheAboutBoxShowsVersionDescriptionAndLicence) {
    std::string shown;
    dialogs.answers.push_back([&](wxDialog* dialog) {
        // The labels have to be gathered while the dialog exists. Capturing by reference works
        // here because the answer runs inside the command below, while this local string is still
        // alive.
        shown = allTexts(*dialog);
        return wxID_OK;
    });
    command(wxID_ABOUT);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "О программе Vek2");
    for (const char* part : {"Vek2", "23.04", "Программа составления японских кроссвордов.",
                             "Свободная программа под лицензией MIT."})
        EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
}

TEST_F(FrameTest, ToolBarHoldsTheToolsInOrderWithTheirIcons) {
    // One expected tool. For a separator only the kind is compared, so its id and label are mere
    // fillers.
    struct Tool {
        int id;
        const char* label;
        int kind;
    };
    const std::vector<Tool> expected = {
        {idOf(CommandId::NewField), "Создать", wxITEM_NORMAL},
        {idOf(CommandId::OpenFile), "Открыть", wxITEM_NORMAL},
        {idOf(CommandId::ImportPicture), "Импортировать", wxITEM_NORMAL},
        {wxID_SAVE, "Сохранить", wxITEM_NORMAL},
        {-1, "", wxITEM_SEPARATOR},
        {idOf(CommandId::Undo), "Отменить", wxITEM_NORMAL},
        {idOf(CommandId::Redo), "Вернуть", wxITEM_NORMAL},
        {-1, "", wxITEM_SEPARATOR},
        {idOf(CommandId::Solve), "Решить", wxITEM_NORMAL},
        {idOf(CommandId::CheckUniqueness), "Проверить единственность", wxITEM_NORMAL},
        {idOf(CommandId::Hint), "Подсказка", wxITEM_NORMAL},
        {idOf(CommandId::StepForward), "Шаг", wxITEM_NORMAL},
        {idOf(CommandId::ShowDigits), "Отображать цифры", wxITEM_CHECK},
        {-1, "", wxITEM_SEPARATOR},
        {idOf(CommandId::PenTool), "Карандаш", wxITEM_RADIO},
        {idOf(CommandId::LineTool), "Линия", wxITEM_RADIO},
        {idOf(CommandId::RectangleTool), "Прямоугольник", wxITEM_RADIO},
        {idOf(CommandId::FillTool), "Заливка", wxITEM_RADIO},
        {idOf(CommandId::AreaTool), "Выбрать область", wxITEM_RADIO},
        {-1, "", wxITEM_SEPARATOR},
        {idOf(CommandId::ReplaceColours), "Заменить цвет", wxITEM_NORMAL},
    };
    // The 21 tools and separators of the list are followed by one button for each of the eight
    // colours, 29 in all.
    ASSERT_EQ(toolBar().GetToolCount(), expected.size() + 8);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const wxAuiToolBarItem* item = toolBar().FindToolByIndex(static_cast<int>(i));
        EXPECT_EQ(item->GetKind(), expected[i].kind) << i;
        if (expected[i].kind == wxITEM_SEPARATOR)
            continue;
        EXPECT_EQ(item->GetId(), expected[i].id) << i;
        EXPECT_EQ(text(item->GetLabel()), expected[i].label) << i;
        // Every tool has a tip, which names its key where it has one.
        EXPECT_FALSE(item->GetShortHelp().empty()) << i;
        // Gives the bitmap that suits the scale of the tool bar's display, so the sizes expected
        // below are those of an unscaled one.
        const wxBitmap icon = item->GetBitmapFor(&toolBar());
        EXPECT_EQ(icon.GetWidth(), 16) << i;
        EXPECT_EQ(icon.GetHeight(), 16) << i;
        // A mask or an alpha channel lets the background of the bar show through round the icon.
        EXPECT_TRUE(icon.GetMask() || icon.HasAlpha()) << i;
    }
    for (int i = 1; i <= 8; ++i) {
        // Colour 1 stands right behind the list, at index 21 + 1 - 1 = 21, and colour 8 at index
        // 28.
        const wxAuiToolBarItem* item =
            toolBar().FindToolByIndex(static_cast<int>(expected.size()) + i - 1);
        EXPECT_EQ(item->GetId(), colourId(i));
        EXPECT_EQ(item->GetKind(), wxITEM_RADIO);
        EXPECT_EQ(text(item->GetLabel()), std::to_string(i));
        // The tip names the digit key of the colour in brackets, "(3)" for colour 3; that key
        // chooses the colour as the button does.
        EXPECT_NE(text(item->GetShortHelp()).find("(" + std::to_string(i) + ")"),
                  std::string::npos);
        const wxImage square = item->GetBitmapFor(&toolBar()).ConvertToImage();
        ASSERT_EQ(square.GetWidth(), 12);
        const Rgb rgb = paletteColour(i);
        // Each channel is read at another place: red in the middle, green in the bottom left
        // corner, blue in the top right one. So the colour has to reach the edges, with no frame
        // round it.
        EXPECT_EQ(square.GetRed(6, 6), rgb.r) << i;
        EXPECT_EQ(square.GetGreen(0, 11), rgb.g) << i;
        EXPECT_EQ(square.GetBlue(11, 0), rgb.b) << i;
    }
    ASSERT_EQ(frame().GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(frame().GetIcons().GetIconByIndex(0).GetWidth(), 16);
}

TEST_F(FrameTest, NewFieldCreatesAWhiteModifiedDocumentWithAnEmptyHistory) {
    answerNewField("15", "10");
    command(idOf(CommandId::NewField));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Новый рисунок");
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(cw().sizex(), 15);
    EXPECT_EQ(cw().sizey(), 10);
    // White is colour 0, and 15 x 10 gives 150 cells, so every cell is white.
    EXPECT_EQ(std::count(cw().cells().begin(), cw().cells().end(), 0), 150);
    EXPECT_TRUE(document()->IsModified());
    // Apart from being modified, the document has no file of its own yet, so its first save has to
    // ask for a name.
    EXPECT_FALSE(document()->GetDocumentSaved());
    EXPECT_TRUE(cw().history().undoCount() == 0u);
    // A star marks a document holding changes not saved.
    const std::string expectedTitle =
        "*" + text(wxFileName(document()->GetFilename()).GetFullName()) + " -- Vek2 23.04";
    // Compares the whole title, built from the name the document was given, while the checks below
    // look only at how it begins.
    EXPECT_EQ(title(), expectedTitle);
    // The toolkit's default name for a new document, in the program's language.
    EXPECT_EQ(title().rfind("*" + text(wxGetTranslation("unnamed")), 0), 0u) << title();
    // wxGetTranslation returns its argument when it finds no translation, so the line above would
    // pass with "*unnamed" as well. The literal makes sure that the Russian name is really used.
    // Searching back from position 0 tests the beginning only, so whatever follows the name is
    // left open.
    EXPECT_EQ(title().rfind("*без_имени", 0), 0u) << title();
    repaint();
    EXPECT_EQ(statusField(0), "Размер: 15 x 10");
    // A white picture has no filled cells and so no clues in either direction.
    EXPECT_EQ(statusField(1), "Цифры: 0 x 0");
    EXPECT_EQ(statusField(2), "Сложность решения: —"); // no solve yet
    EXPECT_EQ(statusField(3), "Начальная сложность: 1");
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Undo)));
}

TEST_F(FrameTest, NewFieldWithAZeroOrOversizedSideChangesNothing) {
    TempDir dir;
    Crossword sample = picture({"01", "10"});
    const std::string path = dir.file("keep.vek");
    files::save(path, sample);
    // Kept as a pointer, so the checks below prove that the same document stays open and not
    // merely an equal one.
    Vek2Doc* kept = open(path);
    for (const auto& [width, height] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"", "20"}, {"0", "7"}, {"65536", "3"}}) {
        // Cleared in each round, so the expected count of 2 stands for the size dialog and the
        // refusal of this round alone.
        dialogs.shown.clear();
        answerNewField(width, height);
        command(idOf(CommandId::NewField));
        EXPECT_EQ(document(), kept) << width << " x " << height;
        // Not silently: the size is refused with its reason.
        ASSERT_EQ(dialogs.shown.size(), 2u) << width << " x " << height;
        EXPECT_NE(dialogs.lastMessage().find("ширину и высоту"), std::string::npos)
            << dialogs.lastMessage();
    }

    dialogs.shown.clear();
    answerNewField("-1", "");
    command(idOf(CommandId::NewField)); // 65535 x 65535: far beyond the cell limit
    // 65535 x 65535 makes 4,294,836,225 cells, more than a signed 32-bit number can hold, so the
    // refusal must not depend on such a product. The message names the size that was refused.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.lastMessage().find("65535 x 65535"), std::string::npos)
        << dialogs.lastMessage();
    EXPECT_EQ(document(), kept);
    EXPECT_EQ(cw().sizex(), 2);
}

// A click of the real mouse on the digits tool. A fitted field that the
// clue areas would push out of the window fits again with them; once they
// go, the cells keep their size. The stored zoom stays.
TEST_F(FrameTest, TurningTheClueNumbersOnRefitsAFieldThatWouldRunOffTheWindow) {
    const int userscale = settings().userscale();
    openPicture({"1100110011", "0110011001", "0011001100", "1001100110", "1100110011"});
    // A scale of 0 stands for the fitted zoom, where the cell size follows from the window; the
    // cell size read next is the result of that fit.
    ASSERT_EQ(tools().scale, 0);
    const int cell = view()->cellSize();
    ASSERT_GT(cell, 0);
    const int digitsTool = idOf(CommandId::ShowDigits);
    const wxRect tool = toolBar().GetToolRect(digitsTool);
    // The rectangle of a tool is relative to the tool bar, while the simulated mouse moves in
    // screen coordinates.
    const wxPoint middle = toolBar().ClientToScreen(tool.GetPosition() + tool.GetSize() / 2);
    wxUIActionSimulator mouse;
    int withDigits = 0;
    // The same button is clicked twice, first to show the clue numbers and then to hide them, so
    // the test starts from hidden numbers.
    for (const bool shown : {true, false}) {
        processEvents();
        mouse.MouseMove(middle);
        mouse.MouseClick();
        // The click travels through the window system and is handled later, so the state has to be
        // awaited.
        ASSERT_TRUE(waitUntil([&] { return tools().showDigits == shown; })) << shown;
        repaint();
        const wxSize drawing = view()->geometry().virtualSize();
        const wxSize area = canvas().fitArea();
        EXPECT_LE(drawing.x, area.x) << shown;
        EXPECT_LE(drawing.y, area.y) << shown;
        if (shown) {
            withDigits = view()->cellSize();
            // With the clue areas added the drawing needs more room, so a fit can only succeed
            // with smaller cells.
            EXPECT_LT(withDigits, cell);
        } else {
            // The smaller drawing still fits without the clue areas, so the cells are not enlarged
            // again.
            EXPECT_EQ(view()->cellSize(), withDigits);
        }
        EXPECT_EQ(settings().userscale(), userscale) << "the stored zoom stays";
    }
}

TEST_F(FrameTest, NewFieldKeepsAModifiedDocumentWhoseSaveQuestionIsCancelled) {
    Vek2Doc* kept = openPicture({"10", "01"});
    // Makes the document modified, which is what brings up the save question later.
    command(idOf(CommandId::Mirror));
    answerNewField("5", "5");
    // Answers are used in the order they are queued: the size dialog takes the first, the save
    // question this one. Both must be waiting before the command runs.
    dialogs.answer(wxID_CANCEL); // the save question
    command(idOf(CommandId::NewField));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(document(), kept);
    // The picture as mirrored, so the cancel has neither replaced nor reverted it.
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"01", "10"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(kept->IsModified());
}

TEST_F(FrameTest, MirrorAndNegativeAreEditsThatUndoAndRedo) {
    openPicture({"1205", "0010"});
    command(idOf(CommandId::Mirror));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5021", "0100"}));
    EXPECT_TRUE(document()->IsModified());
    command(idOf(CommandId::Negative));
    // The negative swaps colours 0 and 1 and leaves the others: "5021" becomes "5120", "0100"
    // becomes "1011".
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5120", "1011"}));
    EXPECT_EQ(cw().history().undoCount(), 2u);
    repaint();
    EXPECT_TRUE(toolBar().GetToolEnabled(idOf(CommandId::Undo)));
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Redo)));

    // As after a save: undoing past it leaves a picture nowhere on disk,
    // redoing back to it leaves nothing to save.
    document()->Modify(false);
    command(idOf(CommandId::Undo));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5021", "0100"}));
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(text(frame().GetTitle()).front(), '*');
    // Undo by key has to take the same path through the history as undo by command, so both are
    // mixed here.
    pressKey('Z', wxMOD_CONTROL);
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"1205", "0010"}));
    EXPECT_TRUE(document()->IsModified());
    pressKey('Z', wxMOD_CONTROL); // nothing left to undo
    // Both edits are still there to redo; the surplus undo has changed neither the picture nor the
    // counts.
    EXPECT_EQ(cw().history().redoCount(), 2u);
    repaint();
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Undo)));
    EXPECT_TRUE(toolBar().GetToolEnabled(idOf(CommandId::Redo)));

    // Ctrl-Shift-Z and Ctrl-Y both redo, one step each.
    pressKey('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5021", "0100"}));
    pressKey('Y', wxMOD_CONTROL);
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5120", "1011"}));
    // The picture is again the one marked as saved above, two edits deep, so the mark of a change
    // goes away and the star with it.
    EXPECT_FALSE(document()->IsModified());
    EXPECT_NE(text(frame().GetTitle()).front(), '*');
    command(idOf(CommandId::Redo)); // nothing left to redo
    EXPECT_EQ(cw().history().undoCount(), 2u);
    EXPECT_TRUE(cw().history().redoCount() == 0u);

    // The negative twice restores the picture and leaves two snapshots.
    command(idOf(CommandId::Negative));
    command(idOf(CommandId::Negative));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"5120", "1011"}));
    EXPECT_EQ(cw().history().undoCount(), 4u);
    // A plain Z or Y is no history key.
    pressKey('Z');
    pressKey('Y');
    EXPECT_EQ(cw().history().undoCount(), 4u);
}

TEST_F(FrameTest, ResizeAddsAndRemovesMarginsAndUndoRestoresTheField) {
    openPicture({"123", "456"});
    // Positive margins add white cells: one row on top and two columns on the left turn 3 x 2 into
    // 5 x 3.
    answerResize("1", "0", "0", "2");
    command(idOf(CommandId::ResizeField));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Изменить размер поля");
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"00000", "00123", "00456"}));
    EXPECT_TRUE(document()->IsModified());

    // Negative margins cut cells off, and the "x" that is no number counts as no change. From five
    // columns one goes on the right and three on the left, which leaves the fourth: '0', '2' and
    // '5'.
    answerResize("0", "-1", "x", "-3");
    command(idOf(CommandId::ResizeField));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"0", "2", "5"}));
    command(idOf(CommandId::Undo));
    command(idOf(CommandId::Undo));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"123", "456"}));
    repaint();
    EXPECT_EQ(statusField(0), "Размер: 3 x 2");
}

TEST_F(FrameTest, ResizeRefusesMarginsThatLeaveNothingOrTooMuch) {
    openPicture({"123", "456"});
    // Cleared so that the last check can tell whether a refused resize marks the document as
    // modified.
    document()->Modify(false);
    // The first set leaves 3 - 3 = 0 columns, the second 2 - 1 - 1 = 0 rows. The third adds up to
    // 3 - 2147483648 - 5 = -2147483650, below the range of a 32-bit int; wrapped round, it would
    // look like a large positive width.
    for (const auto& margins : std::vector<std::vector<std::string>>{
             {"0", "-3", "0", "0"}, {"-1", "0", "-1", "0"}, {"0", "-2147483648", "0", "-5"}}) {
        dialogs.shown.clear();
        answerResize(margins[0], margins[1], margins[2], margins[3]);
        command(idOf(CommandId::ResizeField));
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_NE(dialogs.lastMessage().find("ни одной строки"), std::string::npos);
    }
    dialogs.shown.clear();
    // 5000 more rows and columns give a width of 3 + 5000 = 5003 and a height of 2 + 5000 = 5002,
    // over 25 million cells. The message puts the width first.
    answerResize("5000", "5000", "0", "0");
    command(idOf(CommandId::ResizeField));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.lastMessage().find("5003 x 5002"), std::string::npos)
        << dialogs.lastMessage();
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"123", "456"}));
    EXPECT_TRUE(cw().history().undoCount() == 0u);
    EXPECT_FALSE(document()->IsModified());
}

// The tools set the window's editing state, and the tool bar shows that
// state back, whoever changed it: the two never disagree.
TEST_F(FrameTest, ToolsSetTheWindowsEditingStateWhichTheToolBarShows) {
    openPicture({"10", "01"});
    // Sets a known start, since the command below switches the numbers to the opposite of what
    // they are.
    showDigits(false);
    command(idOf(CommandId::ShowDigits));
    EXPECT_TRUE(tools().showDigits);
    EXPECT_FALSE(document()->IsModified()); // not an edit
    EXPECT_TRUE(cw().history().undoCount() == 0u);

    command(idOf(CommandId::AreaTool));
    EXPECT_EQ(tools().tool, EditTool::area);
    command(idOf(CommandId::FillTool));
    EXPECT_EQ(tools().tool, EditTool::fill);
    command(colourId(5));
    EXPECT_EQ(tools().colour, 5);
    // The drawing tools form one radio group, so choosing the fill releases the area tool.
    EXPECT_FALSE(toolToggled(idOf(CommandId::AreaTool)));
    EXPECT_TRUE(toolToggled(idOf(CommandId::FillTool)));
    EXPECT_TRUE(toolToggled(colourId(5)));

    // The keys choose them too.
    pressKey('L');
    pressKey('3');
    EXPECT_EQ(tools().tool, EditTool::line);
    EXPECT_EQ(tools().colour, 3);
    EXPECT_TRUE(toolToggled(idOf(CommandId::LineTool)));
    EXPECT_TRUE(toolToggled(colourId(3)));

    // A new document keeps the clue numbers as they were.
    openPicture({"1"});
    EXPECT_TRUE(toolToggled(idOf(CommandId::ShowDigits)));
    EXPECT_TRUE(tools().showDigits);
    // Whether the numbers are shown belongs to the window and outlasts a document, so it is put
    // back to where the test began.
    showDigits(false);
}

TEST_F(FrameTest, SaveAsNamesTheTitleAfterTheFileAndSaveWritesIt) {
    TempDir dir;
    openPicture({"10", "01"});
    const std::string path = dir.file("cat.vek");
    answerFile(path);
    command(idOf(CommandId::SaveFileAs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(title(), "cat.vek -- Vek2 23.04");
    EXPECT_FALSE(document()->IsModified());
    Crossword back;
    // Reads the file into a separate crossword, so the check is on what reached the disk and not
    // on the document in memory.
    files::load(back, path);
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"10", "01"}));

    command(idOf(CommandId::Mirror));
    command(wxID_SAVE); // to the same file, without a dialog
    // Still the one dialog from saving under a name; a second would mean that the plain save had
    // asked for the file again.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    files::load(back, path);
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"01", "10"}));
}

TEST_F(FrameTest, TheFirstSaveOfANewDocumentNamesTheTitle) {
    TempDir dir;
    answerNewField("3", "2");
    command(idOf(CommandId::NewField));
    const std::string path = dir.file("fresh.vek");
    answerFile(path);
    command(wxID_SAVE);
    // The size dialog and the file dialog: a document without a file makes the plain save ask for
    // a name.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(title(), "fresh.vek -- Vek2 23.04");
    EXPECT_FALSE(document()->IsModified());
    Crossword back;
    files::load(back, path);
    EXPECT_EQ(back.sizex(), 3);
}

TEST_F(FrameTest, OpenShowsTheFileDialogAndRecentFilesReopen) {
    TempDir dir;
    Crossword a = picture({"10", "01"});
    Crossword b = picture({"111", "000"});
    const std::string pathA = dir.file("a.vek"), pathB = dir.file("b.vek");
    files::save(pathA, a);
    files::save(pathB, b);

    answerFile(pathA);
    command(idOf(CommandId::OpenFile));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "a.vek -- Vek2 23.04");
    open(pathB);
    EXPECT_EQ(title(), "b.vek -- Vek2 23.04");

    wxFileHistory* history = docManager().GetFileHistory();
    ASSERT_GE(history->GetCount(), 2u);
    // The newest file comes first. Opening b.vek has pushed a.vek to index 1, the entry behind
    // wxID_FILE2.
    EXPECT_EQ(text(history->GetHistoryFile(1)), pathA);
    command(idOf(CommandId::Mirror));
    command(wxID_FILE2); // a.vek; b.vek is modified: do not save it
    dialogs.answer(wxID_NO);
    EXPECT_EQ(title(), "a.vek -- Vek2 23.04");
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"10", "01"}));
    // The edit made in b.vek must not turn up in the history of the reopened file.
    EXPECT_TRUE(cw().history().undoCount() == 0u);
}

TEST_F(FrameTest, ACancelledOpenKeepsTheOpenDocumentsHistoryAndZoom) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror));
    // A zoom other than the fitted one, so a reset would show.
    setZoom(17);
    dialogs.answer(wxID_CANCEL);
    command(idOf(CommandId::OpenFile));
    // The open document must not be closed or reset before a file has been chosen, so its one edit
    // and its zoom are still there after the cancel.
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_EQ(tools().scale, 17);
}

// Keys typed for real. (Runs before any test closes the main frame: a
// frame recreated in the same process after a close by Escape no longer
// sees F1 under Xvfb.)
TEST_F(FrameTest, RealKeysReachTheMenusAndTheKeyHook) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror));
    frame().Raise();
    canvas().SetFocus();
    // Simulated keys go to whichever window has the focus, and the window system grants it with a
    // delay. Typing earlier could lose the first key.
    ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    wxUIActionSimulator keys;

    keys.Char('z', wxMOD_CONTROL); // the key hook: undo
    EXPECT_TRUE(waitUntil([this] { return cw().history().undoCount() == 0u; }));
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"10", "01"}));

    // Both answers are queued ahead in the order of the keys below. Each wait on the number of
    // shown dialogs makes sure that one key has been dealt with before the next is typed.
    dialogs.answer(wxID_OK);     // the About box
    dialogs.answer(wxID_CANCEL); // the new field's size
    keys.Char(WXK_F1);
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    EXPECT_EQ(dialogs.shown.back().caption, "О программе Vek2");

    keys.Char('n', wxMOD_CONTROL); // a menu accelerator
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 2; }));
    EXPECT_EQ(dialogs.shown[1].caption, "Новый рисунок");
}

TEST_F(FrameTest, StatusFieldsAreAsWideAsTheirTexts) {
    std::vector<std::string> rows;
    for (int y = 0; y < 120; ++y) {
        // A chequerboard, where a cell is filled if x + y is odd. Each row has 50 separate cells
        // and each column 60, so there are as many clues as this size allows and the texts about
        // size and clues grow long.
        std::string row;
        for (int x = 0; x < 100; ++x)
            row += (x + y) % 2 ? '1' : '0';
        rows.push_back(row);
    }
    openPicture(rows);
    processEvents();
    wxStatusBar* bar = frame().GetStatusBar();
    ASSERT_EQ(statusField(0), "Размер: 100 x 120");
    // The first three fields: the size, the clue counts and the difficulty.
    for (int i = 0; i < 3; ++i) {
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(i, field));
        // Strictly wider than the text, so some room is left over beside it.
        EXPECT_GT(field.width, bar->GetTextExtent(frameStatusText(i)).x) << statusField(i);
    }
}

} // namespace vek2
