// The solution step by step in the window, with real keys: F12 walks it from
// the empty field, Shift+F12 goes back, Ctrl+F12 ends the walk, each step
// hatches its cells and the status bar says why; F9 shows the next deduction
// from the field on show; an edit ends the walk. The grade comes to the
// status bar while drawing and after a solve, in the report too; the steps
// export as pictures.
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "picture.h"
#include "step_commands.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/filedlg.h>
#include <wx/uiaction.h>

#include <fstream>
#include <sstream>

namespace vek2 {

class StepsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        openPicture({"01110", "11011", "01110", "00100", "01110"});
        frame().Raise();
        canvas().SetFocus();
        ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    }
    static const Crossword& cw() { return document()->crossword(); }
    static StepCommands& steps() { return frame().stepping(); }
    static std::string note() { return std::string(frameStatusText(4).utf8_str()); }
    // The cells on show as the steps walked so far leave them.
    static std::vector<bool> maskAfter(std::size_t k, const std::vector<Step>& all) {
        std::vector<bool> mask(cw().cellCount(), false);
        for (std::size_t s = 0; s < k; ++s)
            for (std::size_t cell : all[s].cells)
                mask[cell] = true;
        return mask;
    }
    static std::vector<Step> explained() { return explainPuzzle(puzzleOf(cw())).steps; }

    wxUIActionSimulator keys;
};

TEST_F(StepsTest, RealKeysWalkTheSolutionForwardAndBack) {
    const std::vector<Step> all = explained();
    ASSERT_GT(all.size(), 3u);
    keys.Char(WXK_F12);
    ASSERT_TRUE(waitUntil([] { return steps().walking() && steps().stepsShown() == 1; }));
    EXPECT_EQ(steps().stepCount(), all.size());
    EXPECT_TRUE(cw().solvedShown());
    EXPECT_EQ(cw().solvedMask(), maskAfter(1, all));
    EXPECT_EQ(view()->stepCells(), all[0].cells);
    repaint();
    EXPECT_EQ(note(),
              "Шаг 1 из " + std::to_string(all.size()) + " — Простое наложение: " + all[0].text);
    keys.Char(WXK_F12);
    ASSERT_TRUE(waitUntil([] { return steps().stepsShown() == 2; }));
    EXPECT_EQ(cw().solvedMask(), maskAfter(2, all));
    EXPECT_EQ(view()->stepCells(), all[1].cells);
    keys.Char(WXK_F12, wxMOD_SHIFT);
    ASSERT_TRUE(waitUntil([] { return steps().stepsShown() == 1; }));
    EXPECT_EQ(cw().solvedMask(), maskAfter(1, all));
    keys.Char(WXK_F12, wxMOD_SHIFT);
    ASSERT_TRUE(waitUntil([] { return steps().stepsShown() == 0; }));
    EXPECT_TRUE(view()->stepCells().empty());
    EXPECT_FALSE(menuEnabled(idOf(CommandId::StepBack)));
    repaint();
    EXPECT_EQ(note(),
              "Решение по шагам: 0 из " + std::to_string(all.size()) + " (F12 — следующий шаг)");
    // To the end: every cell the picture's, and no further.
    for (std::size_t k = 0; k < all.size() + 2; ++k)
        command(idOf(CommandId::StepForward));
    EXPECT_EQ(steps().stepsShown(), all.size());
    EXPECT_EQ(cw().solvedMask(), std::vector<bool>(cw().cellCount(), true));
    // Ctrl+F12 ends the walk: the picture again.
    EXPECT_TRUE(menuChecked(idOf(CommandId::StepByStep)));
    keys.Char(WXK_F12, wxMOD_CONTROL);
    ASSERT_TRUE(waitUntil([] { return !steps().walking(); }));
    EXPECT_FALSE(cw().solvedShown());
    EXPECT_TRUE(view()->stepCells().empty());
    repaint();
    EXPECT_EQ(note(), "");
    EXPECT_FALSE(document()->IsModified()); // walking is no edit
}

TEST_F(StepsTest, AHintFromTheBlankFieldAndFromTheWalk) {
    const std::vector<Step> all = explained();
    keys.Char(WXK_F9);
    ASSERT_TRUE(waitUntil([] { return steps().hint().has_value(); }));
    const Step first = *steps().hint();
    EXPECT_EQ(first.text, all[0].text);
    EXPECT_EQ(view()->stepCells(), first.cells);
    EXPECT_EQ(cw().solvedMask(), maskAfter(1, all));
    repaint();
    EXPECT_EQ(note(), "Подсказка — Простое наложение: " + first.text);
    // Two steps walked: the hint decides cells they left open, rightly.
    command(idOf(CommandId::StepForward));
    command(idOf(CommandId::StepForward));
    ASSERT_FALSE(steps().hint());
    keys.Char(WXK_F9);
    ASSERT_TRUE(waitUntil([] { return steps().hint().has_value(); }));
    const std::vector<bool> walked = maskAfter(2, all);
    for (std::size_t k = 0; k < steps().hint()->cells.size(); ++k) {
        const std::size_t cell = steps().hint()->cells[k];
        EXPECT_FALSE(walked[cell]) << cell;
        EXPECT_EQ(steps().hint()->values[k], static_cast<SolCell>(cw().cells()[cell]));
    }
}

TEST_F(StepsTest, AnEditOfThePictureEndsTheWalk) {
    command(idOf(CommandId::StepForward));
    ASSERT_TRUE(steps().walking());
    clickCell(0, 0);
    ASSERT_TRUE(waitUntil([] { return !steps().walking(); }));
    EXPECT_FALSE(cw().solvedShown());
    EXPECT_TRUE(view()->stepCells().empty());
    // The picture as it was, at a new revision: its steps are worked out
    // again and start from the empty field.
    clickCell(0, 0, true);
    command(idOf(CommandId::StepForward));
    EXPECT_EQ(steps().stepsShown(), 1u);
    EXPECT_EQ(steps().stepCount(), explained().size());
}

TEST_F(StepsTest, CluesWithSeveralPicturesHaveNoSteps) {
    openPicture({"10", "01"});
    command(idOf(CommandId::StepForward));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Решение по шагам");
    EXPECT_EQ(dialogs.shown[0].message, "Решений несколько: сложность не оценивается");
    EXPECT_FALSE(steps().walking());
    EXPECT_FALSE(cw().solvedShown());
}

TEST_F(StepsTest, TheGradeComesWhileDrawingAndAfterASolve) {
    // The check while drawing grades the unique picture.
    ASSERT_TRUE(waitUntil([] {
        return std::string(frameStatusText(kGradeField).utf8_str()) == "Лёгкий";
    })) << std::string(frameStatusText(kGradeField).utf8_str());
    EXPECT_EQ(cw().findings().grade.level, 1);
    // A change: the grade of the old picture goes, the new one's comes.
    clickCell(2, 3);
    repaint();
    EXPECT_NE(std::string(frameStatusText(kGradeField).utf8_str()), "Лёгкий");
    clickCell(2, 3);
    ASSERT_TRUE(
        waitUntil([] { return std::string(frameStatusText(kGradeField).utf8_str()) == "Лёгкий"; }));
    // The solve's report ends with the grade.
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].message.find("\nОценка сложности: Лёгкий (1 из 5); высший приём: "),
              std::string::npos)
        << dialogs.shown[0].message;
    repaint();
    EXPECT_EQ(std::string(frameStatusText(kGradeField).utf8_str()), "Лёгкий");
}

TEST_F(StepsTest, TheStepsExportAsPictures) {
    TempDir dir;
    const std::string path = dir.file("cup.png");
    dialogs.answers.push_back([path](wxDialog* dialog) {
        auto* files = static_cast<wxFileDialog*>(dialog);
        files->SetFilterIndex(1); // a page of frames in PNG
        files->SetPath(wxString::FromUTF8(path));
        if (!waitUntil([&] { return files->GetPath() == wxString::FromUTF8(path); }))
            return wxID_CANCEL;
        return wxID_OK;
    });
    command(idOf(CommandId::ExportSteps));
    ASSERT_EQ(dialogs.shown.size(), 1u) << "no box beside the file dialog";
    std::ifstream written(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(bytes.str().rfind("\x89PNG", 0), 0u);
}

} // namespace vek2
