// Printing, print preview, page setup and export from the main window: the
// commands, their dialogs and the files they write.
#include "book_export_dlg.h"
#include "caption_width.h"
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "page_export.h"
#include "picture.h"
#include "publish_options_dlg.h"
#include "run_command.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "web_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace vek2 {

namespace {

// Rows of a picture with a busy pattern, so every line has several clues.
std::vector<std::string> stripes(int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        // A cell is '1' in pairs that shift by two columns from row to row; the others alternate
        // '0' and '3' by the parity of x + y. With width 12, row 0 is "110303110303" and row 1 is
        // "303011303011", so neighbouring rows and columns differ.
        for (int x = 0; x < width; ++x)
            row += (x / 2 + y) % 3 == 0 ? '1' : static_cast<char>('0' + (x + y) % 2 * 3);
        rows.push_back(row);
    }
    return rows;
}

// A PDF without the moments it was made at, which differ from run to run.
std::string withoutDates(std::string pdf) {
    // Each match is cut from the key through its closing parenthesis. The search resumes at the
    // same offset, because the rest of the text has moved up to it, so a second date under the
    // same key is found too.
    for (const std::string key : {"/CreationDate (", "/ModDate ("})
        for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at))
            pdf.erase(at, pdf.find(')', at) + 1 - at);
    return pdf;
}

// Position in the options dialog's radio box: 0 the puzzle, 1 the answer, 2 both. The tests that
// select or check item 2 directly rely on the same order.
int partsIndex(PrintChoice parts) {
    return parts == PrintChoice::Puzzle ? 0 : parts == PrintChoice::Answer ? 1 : 2;
}

wxPreviewFrame* openPreview() {
    // The preview is a frame of its own, not a dialog, so it is looked for among the top-level
    // windows. A closed frame stays in that list until pending deletions are handled; without the
    // IsBeingDeleted check a preview just closed would count as open.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window);
            preview && !preview->IsBeingDeleted())
            return preview;
    return nullptr;
}

// The pages the open preview window shows.
wxPrintPreviewBase* pagesOf(wxPreviewFrame& preview) {
    // The preview object is reached through the control bar, a child of the frame. Callers must
    // check for null: the failure recorded here does not stop the test.
    for (wxWindow* child : preview.GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
            return bar->GetPrintPreview();
    ADD_FAILURE() << "the preview window has no control bar";
    return nullptr;
}

} // namespace

// Tests queue the answers before they send the command, in the order the dialogs will come up. An
// answer works on the dialog it gets and returns the result of the modal call, or wxID_NONE to
// have the dialog really shown. What came up is then read from dialogs.shown.
class PublishingTest : public GuiTest {
protected:
    void TearDown() override {
        // A test may leave its preview open, or stop at a failed ASSERT before closing it. The
        // frame is closed here and its deferred deletion run by processEvents, so that openPreview
        // in the next test does not find it.
        if (wxPreviewFrame* preview = openPreview())
            preview->Close(true);
        processEvents();
        GuiTest::TearDown();
    }

    // Answers the next options dialog; cellSize 0 leaves the offered one.
    void answerOptions(PrintChoice parts, bool title = true, double cellSize = 0,
                       PublishOptionsDlg** seen = nullptr, bool grade = false) {
        // Captured by value, since the answer runs only when the command opens the dialog, after
        // this method has returned. The variable that seen points to belongs to the caller and
        // must still exist then.
        dialogs.answers.push_back([=](wxDialog* dialog) {
            auto* options = dynamic_cast<PublishOptionsDlg*>(dialog);
            if (!options) {
                // Another dialog means the queue and the command are out of step. Cancelling ends
                // it, so the test goes on to report its failure.
                ADD_FAILURE() << "expected the options dialog";
                return static_cast<int>(wxID_CANCEL);
            }
            if (seen)
                *seen = options;
            options->partsBox()->SetSelection(partsIndex(parts));
            options->titleBox()->SetValue(title);
            options->gradeBox()->SetValue(grade);
            // A size may be given for an export only: the dialogs of print and preview have no
            // cell size field, and cellSizeField returns null there.
            if (cellSize > 0)
                options->cellSizeField()->SetValue(cellSize);
            return static_cast<int>(wxID_OK);
        });
    }
    // Answers the next file dialog with the path and the filter, as if the
    // user chose them.
    void answerFile(const std::string& path, int filter = -1) {
        // The cast is unchecked, so this answer must be queued exactly where a file dialog is due.
        // A negative filter leaves the dialog's own choice, as the book export test does.
        dialogs.answers.push_back([path, filter](wxDialog* dialog) {
            auto* files = static_cast<wxFileDialog*>(dialog);
            if (filter >= 0)
                files->SetFilterIndex(filter);
            files->SetPath(wxString::FromUTF8(path));
            // The toolkit's chooser takes the path in the background.
            if (!waitUntil([&] { return files->GetPath() == wxString::FromUTF8(path); })) {
                // Confirming now would hand over some other path, so the dialog is cancelled and
                // the command writes nothing.
                ADD_FAILURE() << "the file dialog never took " << path;
                return static_cast<int>(wxID_CANCEL);
            }
            return static_cast<int>(wxID_OK);
        });
    }
    // Opens the preview with the choice; its page count, or -1 without one.
    int previewPages(PrintChoice parts) {
        // The answer has to be queued before the command, which opens the options dialog while it
        // is being handled. The result is also -1 when the frame has no control bar.
        answerOptions(parts);
        command(idOf(CommandId::PrintPreview));
        wxPreviewFrame* preview = openPreview();
        if (!preview)
            return -1;
        wxPrintPreviewBase* shown = pagesOf(*preview);
        const int pages = shown ? shown->GetMaxPage() : -1;
        if (shown) {
            EXPECT_EQ(shown->GetMinPage(), 1);
        }
        // Closed and deleted before returning, so that each call counts the pages of its own
        // preview and not those of an earlier one.
        preview->Close(true);
        processEvents();
        return pages;
    }
    static bool enabled(CommandId id) {
        // Asks the frame the way the toolkit does when it refreshes menus and toolbars. If no
        // handler sets a state, the command counts as enabled, which is how wxWidgets treats it.
        wxUpdateUIEvent event(idOf(id));
        event.SetEventObject(&frame());
        frame().GetEventHandler()->ProcessEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    }
    // The document as the test left it: picture, name and state.
    struct DocState {
        std::vector<std::string> rows;
        wxString file;
        bool modified;
        // The number of undo steps gives away an edit that leaves the cells as they were.
        std::size_t undo;
    };
    // Taken before a command and handed to expectUnchanged afterwards. It holds values, not
    // references to the document, so a later change shows up as a difference.
    static DocState stateOf(Vek2Doc& doc) {
        return {rowsOf(doc.crossword()), doc.GetFilename(), doc.IsModified(),
                doc.crossword().history().undoCount()};
    }
    static void expectUnchanged(Vek2Doc& doc, const DocState& before) {
        EXPECT_EQ(rowsOf(doc.crossword()), before.rows);
        EXPECT_EQ(doc.GetFilename(), before.file);
        EXPECT_EQ(doc.IsModified(), before.modified);
        EXPECT_EQ(doc.crossword().history().undoCount(), before.undo);
    }

    // Every test gets a new fixture object and with it a folder of its own, empty at the start;
    // the cancelled export relies on that.
    TempDir dir;
};

TEST_F(PublishingTest, CommandsNeedAFieldExceptThePageSetup) {
    for (CommandId id : {CommandId::Export, CommandId::PrintPreview, CommandId::Print})
        EXPECT_FALSE(enabled(id)) << idOf(id);
    EXPECT_TRUE(enabled(CommandId::PageSetup));
    // Without a field the commands do nothing, even when sent.
    command(idOf(CommandId::Print));
    // An empty list of dialogs shows that both commands stopped before asking anything.
    command(idOf(CommandId::Export));
    EXPECT_TRUE(dialogs.shown.empty());

    ASSERT_NE(openPicture({"10", "01"}), nullptr);
    for (CommandId id : {CommandId::Export, CommandId::PrintPreview, CommandId::Print})
        EXPECT_TRUE(enabled(id)) << idOf(id);
}

TEST_F(PublishingTest, PreviewShowsThePagesOfTheChoice) {
    ASSERT_NE(openPicture(stripes(12, 8)), nullptr);
    EXPECT_EQ(previewPages(PrintChoice::Puzzle), 1);
    EXPECT_EQ(previewPages(PrintChoice::Answer), 1);
    EXPECT_EQ(previewPages(PrintChoice::Both), 2);
    // One options dialog for each preview; the preview window itself is not among the recorded
    // dialogs.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].caption, "Предварительный просмотр");

    // Too large for one A4 page with clues of 6 pt: on sheets, the answer's
    // after the puzzle's, as many.
    std::vector<std::string> squares;
    // A chessboard of 5 x 5 squares: each line of 100 cells holds ten runs of five, so there are
    // ten clues beside every row and above every column.
    for (int y = 0; y < 100; ++y) {
        squares.emplace_back();
        for (int x = 0; x < 100; ++x)
            squares.back() += (x / 5 + y / 5) % 2 == 0 ? '1' : '0';
    }
    ASSERT_NE(openPicture(squares), nullptr);
    // The number of sheets is measured rather than fixed; only two facts are held, that there is
    // more than one and that both parts take twice as many.
    const int puzzlePages = previewPages(PrintChoice::Puzzle);
    EXPECT_GT(puzzlePages, 1);
    EXPECT_EQ(previewPages(PrintChoice::Both), 2 * puzzlePages);
}

TEST_F(PublishingTest, ThePreviewKeepsItsPagesWhenTheDocumentGoes) {
    ASSERT_NE(openPicture(stripes(12, 8)), nullptr);
    answerOptions(PrintChoice::Both);
    command(idOf(CommandId::PrintPreview));
    wxPreviewFrame* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    // Closes the document while its preview is still open. The frame is a separate top-level
    // window, so it must survive this and keep all it needs for drawing.
    docManager().CloseDocuments(true);
    processEvents();
    wxPrintPreviewBase* pages = pagesOf(*preview);
    ASSERT_NE(pages, nullptr);
    // Page 2 is the answer. Rendering it now would fail if the printout still reached into the
    // crossword that has gone.
    EXPECT_TRUE(pages->SetCurrentPage(2));
    EXPECT_TRUE(pages->RenderPage(2));
}

TEST_F(PublishingTest, ACancelledChoiceShowsNothing) {
    ASSERT_NE(openPicture({"10", "01"}), nullptr);
    for (CommandId id : {CommandId::PrintPreview, CommandId::Print}) {
        // Cleared for each command, so the count of one proves that nothing followed the cancelled
        // options dialog.
        dialogs.shown.clear();
        dialogs.answer(wxID_CANCEL);
        command(idOf(id));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption,
                  id == CommandId::Print ? "Печать" : "Предварительный просмотр");
        EXPECT_EQ(openPreview(), nullptr);
    }
}

TEST_F(PublishingTest, PageSetupIsShownAndItsPaperServesTheSession) {
    // Twenty columns by ten rows, small enough for one sheet with the usual margins. That single
    // page is the measure for the later counts.
    ASSERT_NE(openPicture(std::vector<std::string>(10, "11110000111100001111")), nullptr);
    EXPECT_EQ(previewPages(PrintChoice::Puzzle), 1);

    // Cancelled: the paper stays.
    dialogs.answers.push_back([](wxDialog* dialog) {
        auto* setup = dynamic_cast<wxPageSetupDialogBase*>(dialog);
        EXPECT_NE(setup, nullptr);
        // The margins are changed before cancelling; otherwise a cancelled dialog whose data was
        // taken over would go unnoticed.
        if (setup)
            setup->GetPageSetupDialogData().SetMarginTopLeft(wxPoint(90, 10));
        return static_cast<int>(wxID_CANCEL);
    });
    command(idOf(CommandId::PageSetup));
    // The options dialog of the first preview and the page setup.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(previewPages(PrintChoice::Puzzle), 1);

    // Margins of 90 mm left and right leave a strip 30 mm wide: the field
    // is split over pages, in the preview and the print alike.
    dialogs.answers.push_back([](wxDialog* dialog) {
        auto* setup = dynamic_cast<wxPageSetupDialogBase*>(dialog);
        if (!setup)
            return static_cast<int>(wxID_CANCEL);
        // Margins are in millimetres, x being the left or right one and y the top or bottom one.
        // On A4 that leaves 210 - 90 - 90 = 30 mm across.
        setup->GetPageSetupDialogData().SetMarginTopLeft(wxPoint(90, 10));
        setup->GetPageSetupDialogData().SetMarginBottomRight(wxPoint(90, 10));
        return static_cast<int>(wxID_OK);
    });
    command(idOf(CommandId::PageSetup));
    EXPECT_GT(previewPages(PrintChoice::Puzzle), 1);
    // The accepted data is kept by the document manager, not by the document, which is why it
    // holds for the pictures opened later.
    EXPECT_EQ(docManager().GetPageSetupDialogData().GetMarginTopLeft(), wxPoint(90, 10));

    // A line that would take more than a hundred sheets of the strip: told
    // why, and no preview and no print dialog.
    std::vector<std::string> rows(1, std::string(801, '0'));
    // Every second cell from 0 to 800 is filled, which gives 401 runs of one cell in a single row
    // 801 cells wide.
    for (int x = 0; x < 801; x += 2)
        rows[0][static_cast<std::size_t>(x)] = '1';
    ASSERT_NE(openPicture(rows), nullptr);
    for (CommandId id : {CommandId::PrintPreview, CommandId::Print}) {
        dialogs.shown.clear();
        answerOptions(PrintChoice::Puzzle);
        command(idOf(id));
        // The options dialog, then the message; a third entry would be a print dialog that should
        // not have come up.
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_NE(dialogs.shown[1].message.find("не помещается на бумаге: нужно "),
                  std::string::npos)
            << dialogs.shown[1].message;
        EXPECT_EQ(openPreview(), nullptr);
    }
    // The manager's page setup is not tied to this test's document, so it is put back to A4 with
    // default margins. Left as it is, the strip would split the pages that other tests count.
    docManager().GetPageSetupDialogData() = wxPageSetupDialogData();
    docManager().GetPageSetupDialogData().SetPaperSize(wxPAPER_A4);
}

TEST_F(PublishingTest, PrintAsksTheChoiceThenShowsThePrintDialog) {
    ASSERT_NE(openPicture(stripes(12, 8)), nullptr);
    answerOptions(PrintChoice::Both);
    dialogs.answers.push_back([](wxDialog* dialog) {
        // The pages of the printout are offered.
        if (auto* print = dynamic_cast<wxPrintDialogBase*>(dialog)) {
            // One page for the puzzle and one for the answer, as in the preview of the same
            // picture.
            EXPECT_EQ(print->GetPrintDialogData().GetMaxPage(), 2);
        }
        // Cancelled, so that nothing is sent to a printer.
        return static_cast<int>(wxID_CANCEL);
    });
    command(idOf(CommandId::Print));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Печать");
    // Checked by a part of the class name, because the toolkit chooses which print dialog class it
    // shows. A class that does not derive from wxPrintDialogBase skips the page check above but is
    // still recognised here.
    EXPECT_NE(dialogs.shown[1].className.find("Print"), std::string::npos)
        << dialogs.shown[1].className;
    // A cancelled print is no error.
    EXPECT_EQ(wxPrinter::GetLastError(), wxPRINTER_CANCELLED);
}

TEST_F(PublishingTest, OptionsDialogConfirmsWithEnterAndCancelsWithEscape) {
    struct Case {
        int key;
        int result;
    };
    for (const Case c : {Case{WXK_RETURN, wxID_OK}, Case{WXK_NUMPAD_ENTER, wxID_OK},
                         Case{WXK_ESCAPE, wxID_CANCEL}}) {
        PublishChoice initial;
        // Differs from the 5 that is offered by default, so the check at the end shows that the
        // given size was kept.
        initial.cellMm = 7;
        PublishOptionsDlg options(&frame(), PageFormat::Pdf, initial);
        // Shown for real: the answer lets the modal loop run and acts in it.
        dialogs.answers.push_back([&](wxDialog* d) {
            // Queued for the dialog's modal loop, which starts after this answer returns. The
            // references stay good because ShowModal does not return before the loop ends.
            d->CallAfter([d, &c, &options] {
                options.partsBox()->SetSelection(2);
                // The focus is put on the radio box and not on a button, so the result comes from
                // the dialog's handling of the key and not from a focused button.
                wxWindow* focus = options.partsBox();
                focus->SetFocus();
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = c.key;
                key.SetEventObject(focus);
                d->GetEventHandler()->ProcessEvent(key);
            });
            // No result yet: the dialog is shown and the key ends it.
            return static_cast<int>(wxID_NONE);
        });
        EXPECT_EQ(options.ShowModal(), c.result) << c.key;
        // The choice follows the controls after Escape as well as after Enter, so a caller must go
        // by the result of ShowModal before using it.
        EXPECT_EQ(options.choice().parts, PrintChoice::Both);
        EXPECT_EQ(options.choice().cellMm, 7);
    }
}

TEST_F(PublishingTest, OnePageFilesOfferOnePartAndTheirOwnUnit) {
    PublishChoice initial;
    // Both is what an earlier PDF export or print may leave behind; the formats without that
    // option have to fall back from it.
    initial.parts = PrintChoice::Both;
    struct Case {
        PageFormat format;
        bool both;
        double min, max, offered;
    };
    for (const Case& c :
         {Case{PageFormat::Svg, false, 1, 50, 5}, Case{PageFormat::Pdf, true, 1, 50, 5},
          Case{PageFormat::Png, false, 4, 200, 24}}) {
        PublishOptionsDlg options(&frame(), c.format, initial);
        EXPECT_EQ(options.partsBox()->IsItemEnabled(2), c.both);
        // With item 2 disabled, the selection becomes the puzzle, so choice() never returns a
        // value the format cannot hold.
        EXPECT_EQ(options.choice().parts, c.both ? PrintChoice::Both : PrintChoice::Puzzle);
        EXPECT_EQ(options.cellSizeField()->GetMin(), c.min);
        EXPECT_EQ(options.cellSizeField()->GetMax(), c.max);
        // The initial choice has separate sizes for the formats: 5 is offered for SVG and PDF, 24
        // for PNG.
        EXPECT_EQ(options.cellSizeField()->GetValue(), c.offered);
    }
    // The constructor that takes a caption serves print and preview: no cell size to enter, and
    // all three parts to choose from.
    PublishOptionsDlg print(&frame(), L"Печать", initial);
    EXPECT_EQ(print.cellSizeField(), nullptr);
    EXPECT_TRUE(print.partsBox()->IsItemEnabled(2));
}

TEST_F(PublishingTest, ExportWritesEachKindAndLeavesTheDocumentAlone) {
    const std::string vek = dir.file("кот.vek");
    {
        // Saved to a file and opened from there, so the document has a name and is unmodified; an
        // export that took over the new name or state would be seen.
        Crossword cw = picture(stripes(12, 8));
        files::save(vek, cw);
    }
    Vek2Doc* doc = open(vek);
    ASSERT_NE(doc, nullptr);
    const DocState before = stateOf(*doc);

    struct Case {
        const char* name;
        int filter;
        PrintChoice parts;
        double cellSize;
        // Empty for the formats that are not drawn pages: no options dialog is expected for them,
        // and parts and cellSize are not used.
        std::vector<PagePart> expectedParts;
    };
    const Case cases[] = {
        {"кот.svg", 0, PrintChoice::Answer, 6, {PagePart::Answer}},
        {"кот.pdf", 1, PrintChoice::Both, 4.5, {PagePart::Puzzle, PagePart::Answer}},
        {"кот.png", 2, PrintChoice::Puzzle, 10, {PagePart::Puzzle}},
        // Typed without an extension: the filter's is added.
        {"кот-2", 2, PrintChoice::Answer, 12, {PagePart::Answer}},
        {"кот.xml", 3, PrintChoice::Puzzle, 0, {}},
        {"кот.non", 4, PrintChoice::Puzzle, 0, {}},
        {"кот.html", 5, PrintChoice::Puzzle, 0, {}},
    };
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        dialogs.shown.clear();
        answerFile(path, c.filter);
        const bool page = !c.expectedParts.empty();
        if (page)
            answerOptions(c.parts, false, c.cellSize);
        command(idOf(CommandId::Export));
        // The file dialog, and the options for a page format. One more would be a message, and
        // none is due for a picture that every format here can hold.
        ASSERT_EQ(dialogs.shown.size(), page ? 2u : 1u) << c.name;
        // From here on path names the file really written: "кот-2" with filter 2 became
        // "кот-2.png".
        if (std::filesystem::path(path).extension().empty())
            path += ".png";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string written = TempDir::read(path);
        if (page) {
            // The very bytes of the page export with the chosen options.
            Crossword cw = picture(stripes(12, 8));
            // Built from a fresh copy of the picture, so the expected bytes do not depend on what
            // the export may have done to the open document. The title stays out, as answerOptions
            // turned it off.
            ExportOptions options;
            options.cellSize = c.cellSize;
            // A PDF goes on the paper offered, the locale's.
            if (*pageFormatOf(path) == PageFormat::Pdf) {
                options.paper = PublishChoice{}.paper;
                options.document = pdfInfoOf(doc->crossword().info());
            }
            // Both sides lose their dates, since the two PDFs are made at different moments.
            EXPECT_EQ(withoutDates(written),
                      withoutDates(
                          exportPages(sheetOf(cw), *pageFormatOf(path), c.expectedParts, options)))
                << c.name;
        } else if (std::filesystem::path(path).extension() == ".html") {
            // The page the converter writes of the same crossword.
            const ExchangePuzzle puzzle = exchangePuzzleOf(doc->crossword(), "кот");
            EXPECT_EQ(written, webPage(puzzle, puzzle.info));
        } else {
            // Read back instead of compared byte by byte: the cells must survive the round trip,
            // and the reader must have nothing to remark on.
            const ExchangePuzzle back = readPuzzle(path).puzzle;
            EXPECT_EQ(back.picture, picture(stripes(12, 8)).cells()) << c.name;
            EXPECT_TRUE(back.notes.empty());
        }
        // Checked after each format, so a failure points at the export that caused it.
        expectUnchanged(*doc, before);
        EXPECT_EQ(document(), doc);
    }
    // Still the name of the opened file, without the asterisk that marks a modified document.
    EXPECT_EQ(title(), "кот.vek -- Vek2 23.04");
}

// The option names what it prints: the crossword's title, or its file name
// when it has none.
TEST_F(PublishingTest, TheTitleOptionPutsTheNameOnThePage) {
    const std::string vek = dir.file("сова.vek");
    {
        Crossword cw = picture(stripes(6, 4));
        files::save(vek, cw);
    }
    ASSERT_NE(open(vek), nullptr);
    const std::string path = dir.file("сова.svg");
    answerFile(path, 0);
    answerOptions(PrintChoice::Puzzle, true, 5);
    command(idOf(CommandId::Export));
    // The name is looked for as plain text in the SVG. The crossword has no title yet, so the file
    // name without its extension is used.
    EXPECT_NE(TempDir::read(path).find("сова"), std::string::npos);

    PuzzleInfo info;
    info.title = "Полярная ночь";
    // Given a title, the crossword is exported to the same path again. The title must then take
    // the place of the file name, not stand beside it.
    document()->apply(edits::SetInfo{info});
    answerFile(path, 0);
    answerOptions(PrintChoice::Puzzle, true, 5);
    command(idOf(CommandId::Export));
    const std::string page = TempDir::read(path);
    EXPECT_NE(page.find("Полярная ночь"), std::string::npos);
    EXPECT_EQ(page.find("сова"), std::string::npos);

    PublishOptionsDlg options(&frame(), L"Печать", PublishChoice{});
    EXPECT_EQ(std::string(options.titleBox()->GetLabel().utf8_str()),
              "Название кроссворда над сеткой");
}

// A title bar cuts a caption wider than its window ("Предв… смотр"): each
// options dialog is as wide as its caption needs.
// The grade under the title, when asked: the page grows by its line (the
// grade the check while drawing found, or one graded then); the choice is
// offered again.
TEST_F(PublishingTest, TheGradeLineGoesUnderTheTitleWhenAsked) {
    const std::string vek = dir.file("кот.vek");
    {
        Crossword cw = picture({"11100", "01110", "00111", "10001", "11011"});
        files::save(vek, cw);
    }
    ASSERT_NE(open(vek), nullptr);
    // Takes the first height attribute. The key is 8 characters long, so reading starts right
    // after the quote, and stod stops at the first character that is no part of a number:
    // height="57.5mm" gives 57.5.
    const auto height = [](const std::string& svg) {
        const std::size_t at = svg.find("height=\"");
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 8));
    };
    double heights[2] = {0, 0};
    // Title and cell size are the same in both rounds, so the grade line is the only difference in
    // height. The round with the grade must come last, since the next dialog is expected to offer
    // the choice made there.
    for (const bool grade : {false, true}) {
        const std::string path = dir.file(grade ? "graded.svg" : "plain.svg");
        answerFile(path, 0);
        PublishOptionsDlg* seen = nullptr;
        answerOptions(PrintChoice::Puzzle, true, 6, &seen, grade);
        command(idOf(CommandId::Export));
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        heights[grade ? 1 : 0] = height(TempDir::read(path));
    }
    EXPECT_GT(heights[1], heights[0]);
    // The next export offers the grade again.
    bool offered = false;
    answerFile(dir.file("again.svg"), 0);
    dialogs.answers.push_back([&](wxDialog* dialog) {
        if (auto* options = dynamic_cast<PublishOptionsDlg*>(dialog))
            offered = options->gradeBox()->GetValue();
        // Reading the box is enough; cancelling leaves no third file.
        return static_cast<int>(wxID_CANCEL);
    });
    command(idOf(CommandId::Export));
    EXPECT_TRUE(offered);
}

TEST_F(PublishingTest, TheOptionsDialogsKeepTheirCaptionsWhole) {
    ASSERT_NE(openPicture({"10", "01"}), nullptr);
    std::vector<std::pair<std::string, int>> shown; // caption, width left over
    for (CommandId id : {CommandId::PrintPreview, CommandId::Print}) {
        dialogs.answers.push_back([&shown](wxDialog* dialog) {
            dialog->CallAfter([dialog, &shown] {
                // Measured only once the window is on screen, when its size is the one the user
                // sees.
                waitUntil([dialog] { return dialog->IsShownOnScreen(); });
                shown.emplace_back(std::string(dialog->GetTitle().utf8_str()),
                                   dialog->GetSize().x - captionWidth(*dialog, dialog->GetTitle()));
                // Ends the modal loop that the wxID_NONE below has let start; without it the
                // command would not return.
                dialog->EndModal(wxID_CANCEL);
            });
            return static_cast<int>(wxID_NONE);
        });
        command(idOf(id));
    }
    for (PageFormat format : {PageFormat::Svg, PageFormat::Pdf, PageFormat::Png}) {
        // The export dialogs are built directly and measured without being shown, which spares the
        // file dialog that comes before them in the command.
        PublishOptionsDlg options(&frame(), format, PublishChoice{});
        shown.emplace_back(std::string(options.GetTitle().utf8_str()),
                           options.GetSize().x - captionWidth(options, options.GetTitle()));
    }
    // Two dialogs from the commands and three export formats. The count is asserted first because
    // the next line reads the first entry.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].first, "Предварительный просмотр");
    for (const auto& [caption, room] : shown)
        EXPECT_GE(room, 0) << caption;
}

TEST_F(PublishingTest, AFailedExportIsToldAndChangesNothing) {
    Vek2Doc* doc = openPicture(stripes(100, 100));
    ASSERT_NE(doc, nullptr);
    // With one undo step and the modified mark set, the comparison would also notice a failed
    // export that cleared either of them.
    command(idOf(CommandId::Mirror)); // modified, with history
    const DocState before = stateOf(*doc);

    // A folder nobody may write in, root included; and an image too large.
    struct Case {
        std::string path;
        int filter;
        double cellSize;
    };
    // At 200 a cell, the largest size the PNG field takes, the grid alone is 100 * 200 = 20000 on
    // each side.
    const Case cases[] = {{"/proc/vek2-export.pdf", 1, 5}, {dir.file("huge.png"), 2, 200}};
    for (const Case& c : cases) {
        dialogs.shown.clear();
        answerFile(c.path, c.filter);
        answerOptions(PrintChoice::Puzzle, false, c.cellSize);
        command(idOf(CommandId::Export));
        // The file dialog, the options, then the error message.
        ASSERT_EQ(dialogs.shown.size(), 3u) << c.path;
        EXPECT_EQ(dialogs.shown[2].caption, "Экспорт");
        EXPECT_TRUE(dialogs.shown[2].style & wxICON_ERROR);
        EXPECT_NE(dialogs.shown[2].message.find(std::filesystem::path(c.path).filename().string()),
                  std::string::npos)
            << dialogs.shown[2].message;
        // A failed export must not leave a partly written file behind.
        EXPECT_FALSE(std::filesystem::exists(c.path));
        expectUnchanged(*doc, before);
    }
}

TEST_F(PublishingTest, ExportToAnInterchangeFormatTellsWhatItCannotHold) {
    Vek2Doc* doc = openPicture({"1101", "0110"});
    ASSERT_NE(doc, nullptr);
    doc->apply(edits::ToggleMixed{true, 0});
    // Clears the modified mark that the edit has set.
    doc->Modify(false);
    const std::string path = dir.file("mixed.non");
    answerFile(path, 4);
    command(idOf(CommandId::Export));
    // The file dialog and the notice. This format has no page options, so there is no dialog
    // between them.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].message.find("вразброс"), std::string::npos)
        << dialogs.shown[1].message;
    // The notice tells of a loss but does not stop the export.
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(PublishingTest, ACancelledExportWritesNothing) {
    ASSERT_NE(openPicture({"10", "01"}), nullptr);
    dialogs.answer(wxID_CANCEL);
    command(idOf(CommandId::Export));
    answerFile(dir.file("x.pdf"), 1);
    dialogs.answer(wxID_CANCEL); // the options
    command(idOf(CommandId::Export));
    // One dialog from the first export, which ends at the file dialog, and two from the second,
    // which is cancelled in the options.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace vek2

namespace vek2 {

TEST_F(PublishingTest, APdfGoesOnThePaperChosen) {
    PublishChoice initial;
    initial.paper = Paper::Letter;
    PublishOptionsDlg pdf(&frame(), PageFormat::Pdf, initial);
    ASSERT_NE(pdf.paperField(), nullptr);
    EXPECT_EQ(pdf.choice().paper, Paper::Letter);
    // Items 2 and 3 of the list are A3 and no paper; choice() reads the list anew on each call.
    pdf.paperField()->SetSelection(2);
    EXPECT_EQ(pdf.choice().paper, Paper::A3);
    pdf.paperField()->SetSelection(3);
    EXPECT_EQ(pdf.choice().paper, Paper::None);
    PublishOptionsDlg svg(&frame(), PageFormat::Svg, initial);
    // Only a PDF is laid out on paper, so callers must expect null for other formats.
    EXPECT_EQ(svg.paperField(), nullptr);
}

TEST_F(PublishingTest, BookDialogConfirmsWithEnterAndCancelsWithEscape) {
    for (const auto& [key, result] :
         {std::pair<int, int>{WXK_RETURN, wxID_OK}, std::pair<int, int>{WXK_ESCAPE, wxID_CANCEL}}) {
        BookChoice initial;
        initial.files = {"a.vek"};
        BookExportDlg book(&frame(), dir.file(""), initial);
        // Shown for real and closed by a real key once it is up.
        dialogs.answers.push_back([key = key](wxDialog* d) {
            // Unlike the options dialog's test, which hands an event to the dialog, this one types
            // through the window system, so the dialog must already be up and have the focus.
            // CallAfter delays the key until the modal loop runs.
            d->CallAfter([key] { wxUIActionSimulator().Char(key); });
            return static_cast<int>(wxID_NONE);
        });
        EXPECT_EQ(book.ShowModal(), result) << key;
        // The list of files is the same after Escape; only the result tells whether to use it.
        EXPECT_EQ(book.choice().files, std::vector<std::string>{"a.vek"});
    }
}

TEST_F(PublishingTest, TheBookCommandMakesABookOfTheListedFiles) {
    // An assertion and not a skip: the page count and the text below are read with the poppler
    // tools.
    ASSERT_TRUE(haveCommand("pdfinfo")) << "no poppler-utils";
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        files.push_back(dir.file("p" + std::to_string(i) + ".vek"));
        // The widths 6, 7 and 8 give three different pictures.
        Crossword cw = picture(stripes(6 + i, 5));
        PuzzleInfo info;
        info.title = "Пазл " + std::to_string(i + 1);
        cw.setInfo(info);
        files::save(files.back(), cw);
    }
    // One file with two puzzles, a 1 x 1 and a 2 x 1, parted by a blank line. Together with the
    // three above they make five entries from four files.
    files.push_back(dir.write("set.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n\n"
                                         "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n"));
    dialogs.answers.push_back([&](wxDialog* dialog) {
        auto* book = dynamic_cast<BookExportDlg*>(dialog);
        if (!book) {
            ADD_FAILURE() << "expected the book dialog";
            return static_cast<int>(wxID_CANCEL);
        }
        book->addFiles(files);
        return static_cast<int>(wxID_OK);
    });
    const std::string pdf = dir.file("книга.pdf");
    answerFile(pdf);
    command(idOf(CommandId::BookExport));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Contents, the five small puzzles on one page, their answers on one.
    const std::string info = run("pdfinfo '" + pdf + "'").value_or("");
    // The newline after the 3 keeps a count such as 30 from matching. If pdfinfo fails, the text
    // is empty and the check fails too.
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    // Stops after page 1, so the names are found in the contents and not above the puzzles
    // themselves.
    const std::string contents = run("pdftotext -l 1 '" + pdf + "' -").value_or("");
    EXPECT_NE(contents.find("3. Пазл 3"), std::string::npos) << contents;
    // A puzzle without a title is listed under its file's name and its place in the file; the
    // running number goes on across files.
    EXPECT_NE(contents.find("5. set #2"), std::string::npos) << contents;
    // The book dialog and the file dialog, with no message after them.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

} // namespace vek2
