// Copy, cut, paste and delete of the selected area, with the real keys
// through the window system and the real clipboard of the display.
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "import_dialog.h"
#include "palette.h"
#include "picture.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

} // namespace

class ClipboardTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        openPicture({"1230", "0000", "0450", "0000"});
        focusField();
    }
    static void focusField() {
        frame().Raise();
        canvas().SetFocus();
        ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    }
    static const Crossword& cw() { return document()->crossword(); }
    // Types the key and waits until the field shows what it should.
    void type(int key, int modifiers, const Rows& expected) {
        keys.Char(key, modifiers);
        EXPECT_TRUE(waitUntil([&] { return rowsOf(cw()) == expected; }))
            << "key " << key << ": " << testing::PrintToString(rowsOf(cw()));
    }
    static std::string undoLabel() { return menuLabel(idOf(CommandId::Undo)); }

    wxUIActionSimulator keys;
};

TEST_F(ClipboardTest, CopiedCellsArePastedWhereTheSelectionIsAndFloatOverTheField) {
    chooseTool(EditTool::area);
    dragCells({0, 0}, {2, 0}); // "123"
    ASSERT_EQ(view()->editing().selection, wxRect(0, 0, 3, 1));
    keys.Char('c', wxMOD_CONTROL);
    ASSERT_TRUE(waitUntil([] {
        wxClipboardLocker locker;
        return wxTheClipboard->IsSupported(wxDataFormat("application/x-vek2-cells"));
    }));
    EXPECT_EQ(cw().history().undoCount(), 0u) << "a copy is no edit";

    view()->select(wxRect(1, 2, 2, 2)); // over "45"
    chooseTool(EditTool::pen);
    type('v', wxMOD_CONTROL, {"1230", "0000", "0123", "0000"});
    EXPECT_EQ(undoLabel(), "Отменить: вставка");
    EXPECT_EQ(view()->editing().selection, wxRect(1, 2, 3, 1));
    EXPECT_EQ(tools().tool, EditTool::area) << "the pasted cells are the area tool's to move";

    // Moved on, they leave the cells they covered as they were.
    type(WXK_DOWN, 0, {"1230", "0000", "0450", "0123"});
    EXPECT_EQ(view()->editing().selection, wxRect(1, 3, 3, 1));
    dragCells({2, 3}, {1, 1}); // with the mouse as well
    EXPECT_EQ(rowsOf(cw()), (Rows{"1230", "1230", "0450", "0000"}));
    EXPECT_EQ(undoLabel(), "Отменить: перемещение области");

    // Another area chosen, they settle: a move now lifts what lies there.
    dragCells({1, 2}, {2, 2});
    dragCells({1, 2}, {1, 3});
    EXPECT_EQ(rowsOf(cw()), (Rows{"1230", "1230", "0000", "0450"}));

    for (const Rows& back :
         {Rows{"1230", "1230", "0450", "0000"}, Rows{"1230", "0000", "0450", "0123"},
          Rows{"1230", "0000", "0123", "0000"}, Rows{"1230", "0000", "0450", "0000"}})
        type('z', wxMOD_CONTROL, back);
    EXPECT_FALSE(cw().history().canUndo());
}

TEST_F(ClipboardTest, WithoutASelectionThePasteGoesToTheFirstCellInSight) {
    view()->select(wxRect(0, 0, 3, 1));
    command(idOf(CommandId::Copy));
    // The cells outlive the document they came from.
    openPicture(Rows(40, std::string(40, '0')));
    focusField();
    setZoom(40);
    canvas().Scroll(10, 6); // 200 x 120 pixels: cells 5 and 3 on
    processEvents();
    type('v', wxMOD_CONTROL, [] {
        Rows rows(40, std::string(40, '0'));
        rows[3].replace(5, 3, "123");
        return rows;
    }());
    EXPECT_EQ(view()->editing().selection, wxRect(5, 3, 3, 1));

    // Near the field's edge they are cut to what fits.
    canvas().Scroll(0, 0);
    view()->select(wxRect(38, 39, 2, 1));
    command(idOf(CommandId::Paste));
    EXPECT_EQ(rowsOf(cw())[39].substr(36), "0012");
    EXPECT_EQ(view()->editing().selection, wxRect(38, 39, 2, 1));
}

TEST_F(ClipboardTest, TheClipboardHoldsAPictureOfTheCellsForOtherPrograms) {
    view()->select(wxRect(0, 0, 3, 1));
    keys.Char('c', wxMOD_CONTROL);
    wxBitmapDataObject picture;
    ASSERT_TRUE(waitUntil([&] {
        wxClipboardLocker locker;
        return wxTheClipboard->IsSupported(wxDataFormat(wxDF_BITMAP)) &&
               wxTheClipboard->GetData(picture);
    }));
    const wxImage image = picture.GetBitmap().ConvertToImage();
    ASSERT_EQ(image.GetWidth(), 3 * 8);
    ASSERT_EQ(image.GetHeight(), 8);
    for (int cell = 0; cell < 3; ++cell) {
        const Rgb want = paletteColour(cell + 1);
        for (const wxPoint p : {wxPoint(cell * 8, 0), wxPoint(cell * 8 + 7, 7)})
            EXPECT_EQ(
                (Rgb{image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y)}),
                want)
                << "cell " << cell;
    }
}

TEST_F(ClipboardTest, CutEmptiesTheAreaAsOneEditThatUndoes) {
    view()->select(wxRect(1, 0, 2, 3));
    type('x', wxMOD_CONTROL, {"1000", "0000", "0000", "0000"});
    // Named before any menu opens: the toolkit sizes a menu before the
    // update on its opening, and a longer name would be cut.
    EXPECT_EQ(text(frame().GetMenuBar()->FindItem(idOf(CommandId::Undo))->GetItemLabelText()),
              "Отменить: вырезание");
    EXPECT_EQ(undoLabel(), "Отменить: вырезание");
    EXPECT_EQ(cw().history().undoCount(), 1u);
    type('z', wxMOD_CONTROL, {"1230", "0000", "0450", "0000"});
    // What was cut is on the clipboard.
    view()->select(wxRect(2, 0, 2, 2));
    type('v', wxMOD_CONTROL, {"1223", "0000", "0445", "0000"});
}

TEST_F(ClipboardTest, DeleteEmptiesTheAreaAndTakesPastedCellsAwayWhole) {
    view()->select(wxRect(0, 0, 2, 1));
    type(WXK_DELETE, 0, {"0030", "0000", "0450", "0000"});
    EXPECT_EQ(undoLabel(), "Отменить: удаление");
    keys.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(waitUntil([] { return !cw().history().canUndo(); }));

    // Pasted cells deleted before they settled show what they covered.
    view()->select(wxRect(0, 0, 2, 1));
    command(idOf(CommandId::Copy));
    view()->select(wxRect(1, 2, 2, 2));
    type('v', wxMOD_CONTROL, {"1230", "0000", "0120", "0000"});
    type(WXK_DELETE, 0, {"1230", "0000", "0450", "0000"});
    EXPECT_EQ(cw().history().undoCount(), 2u);
    EXPECT_EQ(view()->editing().selection, wxRect(0, 0, 0, 0));
}

TEST_F(ClipboardTest, TheCommandsAreOnlyOnWhenTheyCanAct) {
    const int copy = idOf(CommandId::Copy);
    const int cut = idOf(CommandId::Cut);
    const int paste = idOf(CommandId::Paste);
    const int erase = idOf(CommandId::DeleteArea);
    {
        wxClipboardLocker locker;
        wxTheClipboard->Clear();
    }
    ASSERT_TRUE(waitUntil([&] { return !menuEnabled(paste); }));
    for (const int id : {copy, cut, paste, erase})
        EXPECT_FALSE(menuEnabled(id)) << id << ": nothing selected, an empty clipboard";
    view()->select(wxRect(0, 0, 1, 1)); // the start of a selection only
    EXPECT_FALSE(menuEnabled(copy));
    view()->select(wxRect(2, 2, 2, 2));
    for (const int id : {copy, cut, erase})
        EXPECT_TRUE(menuEnabled(id)) << id;
    EXPECT_FALSE(menuEnabled(paste));
    command(copy);
    EXPECT_TRUE(menuEnabled(paste));
    // A selection made before the field shrank reaches past it.
    document()->apply(edits::AddMargins{0, -2, 0, 0});
    view()->select(wxRect(1, 1, 2, 2));
    EXPECT_FALSE(menuEnabled(copy));

    docManager().CloseDocuments(true);
    processEvents();
    // The picture beside the cells is for other programs.
    for (const int id : {copy, cut, erase, paste})
        EXPECT_FALSE(menuEnabled(id)) << id << ": cells need a field";
    // Each says what it does in the status bar.
    for (const int id : {copy, cut, erase, paste})
        EXPECT_FALSE(frame().GetMenuBar()->FindItem(id)->GetHelp().empty()) << id;
}

// A picture another program put on the clipboard is imported as a picture
// file is, also with no crossword open.
TEST_F(ClipboardTest, APastedPictureOpensTheImportDialogWithIt) {
    wxImage image(6, 4);
    image.SetRGB(wxRect(0, 0, 3, 4), 200, 30, 30);
    {
        wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
    }
    // With no crossword open Paste is on for a picture alone.
    docManager().CloseDocuments(true);
    processEvents();
    ASSERT_TRUE(waitUntil([] { return menuEnabled(idOf(CommandId::Paste)); }));

    wxSize shownSize;
    wxString proposed;
    const auto inspect = [&](wxDialog* dialog) {
        if (auto* import = dynamic_cast<Scan2VK*>(dialog)) {
            shownSize = import->sourceImage().GetSize();
            proposed = import->fileName();
        }
        return static_cast<int>(wxID_CANCEL);
    };
    dialogs.answers.push_back(inspect);
    command(idOf(CommandId::Paste));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Импортировать картинку");
    EXPECT_EQ(shownSize, wxSize(6, 4));
    EXPECT_EQ(text(proposed), "Картинка из буфера обмена.vek");

    // Over a crossword, by the real key, the field stays as it is.
    openPicture({"10", "01"});
    focusField();
    shownSize = wxSize();
    dialogs.answers.push_back(inspect);
    keys.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 2; }));
    EXPECT_EQ(dialogs.shown[1].caption, "Импортировать картинку");
    EXPECT_EQ(shownSize, wxSize(6, 4));
    EXPECT_EQ(rowsOf(cw()), (Rows{"10", "01"}));
    EXPECT_FALSE(cw().history().canUndo());
}

} // namespace vek2
