#include "crossword.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

void setCellAsEdit(Crossword& cw, int x, int y, std::uint8_t value) {
    ASSERT_EQ(cw.apply(edits::PaintCells{{CellPaint{x, y, value}}}), "");
}

} // namespace

TEST(History, UndoAndRedoMoveStepsBetweenTheLists) {
    Crossword cw = picture({"000"});
    for (int x = 0; x < 3; ++x)
        setCellAsEdit(cw, x, 0, 1);
    cw.undo();
    cw.undo();
    EXPECT_EQ(cw.history().undoCount(), 1u);
    EXPECT_EQ(cw.history().redoCount(), 2u);
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"100"}));
    cw.redo();
    EXPECT_EQ(cw.history().undoCount(), 2u);
    EXPECT_EQ(cw.history().redoCount(), 1u);
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"110"}));
    setCellAsEdit(cw, 2, 0, 2);
    EXPECT_EQ(cw.history().undoCount(), 3u);
    EXPECT_FALSE(cw.history().canRedo());
}

TEST(History, KeepsTheLast100StepsOnly) {
    Crossword cw;
    cw.newField(1, 1);
    for (int i = 1; i <= 101; ++i)
        setCellAsEdit(cw, 0, 0, static_cast<std::uint8_t>(i % 9));
    EXPECT_EQ(cw.history().undoCount(), 100u);
    for (int i = 0; i < 100; ++i)
        cw.undo();
    EXPECT_EQ(cw.cell(0, 0), 1); // the field after the first edit
    cw.undo();
    EXPECT_EQ(cw.cell(0, 0), 1);
}

TEST(History, UndoRestoresSizeAndLinesAndAZeroWidthField) {
    Crossword cw;
    cw.apply(edits::NewField{2, 1}); // from 0 x 0
    cw.apply(edits::AddMargins{1, 1, 0, 0});
    cw.undo();
    EXPECT_EQ(cw.sizex(), 2);
    EXPECT_EQ(cw.sizey(), 1);
    EXPECT_TRUE(cw.linesValid());
    EXPECT_EQ(cw.rows().size(), 1u);
    cw.undo();
    EXPECT_EQ(cw.sizex(), 0);
    EXPECT_EQ(cw.sizey(), 0);
    cw.redo();
    cw.redo();
    EXPECT_EQ(cw.sizex(), 3);
    EXPECT_EQ(cw.sizey(), 2);
}

// The author's marks on the clues are part of each step: undoing a toggle
// takes it back, and undoing a cell edit that dropped hidden numbers brings
// them back.
TEST(History, UndoAndRedoCarryTheMarksOfTheClues) {
    Crossword cw = picture({"1101", "0110"});
    cw.apply(edits::ToggleHidden{true, 0, 1});
    cw.apply(edits::ToggleHidden{true, 0, 0});
    cw.apply(edits::ToggleMixed{false, 2});
    EXPECT_EQ(cw.rows()[0].asterisk, (std::vector<int>{0, 1}));
    // Row 0 gets other numbers: its hidden marks go.
    setCellAsEdit(cw, 3, 0, 0);
    EXPECT_TRUE(cw.rows()[0].asterisk.empty());
    EXPECT_TRUE(cw.columns()[2].mixed);

    cw.undo();
    EXPECT_EQ(cw.rows()[0].asterisk, (std::vector<int>{0, 1}));
    EXPECT_TRUE(cw.columns()[2].mixed);
    cw.undo();
    EXPECT_FALSE(cw.columns()[2].mixed);
    cw.undo();
    EXPECT_EQ(cw.rows()[0].asterisk, (std::vector<int>{1}));
    cw.undo();
    EXPECT_TRUE(cw.rows()[0].asterisk.empty());
    for (int i = 0; i < 3; ++i)
        cw.redo();
    EXPECT_EQ(cw.rows()[0].asterisk, (std::vector<int>{0, 1}));
    EXPECT_TRUE(cw.columns()[2].mixed);
    cw.redo();
    EXPECT_TRUE(cw.rows()[0].asterisk.empty());
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"1100", "0110"}));
}

// Random edits of every kind on small random fields, undone and redone all
// the way: each state comes back exactly, marks included.
TEST(History, EveryStateComesBackThroughUndoAndRedo) {
    std::mt19937 random(2027);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 40; ++round) {
        Crossword cw;
        cw.newField(1 + below(6), 1 + below(6));
        for (int y = 0; y < cw.sizey(); ++y)
            for (int x = 0; x < cw.sizex(); ++x)
                cw.setCell(x, y, static_cast<std::uint8_t>(below(3)));
        cw.updateLines();
        std::vector<Crossword> states{cw};
        for (int step = 0; step < 12; ++step) {
            const int kind = below(7);
            const int x = below(cw.sizex()), y = below(cw.sizey());
            const auto colour = [&](int from) {
                return static_cast<std::uint8_t>(from + below(9 - from));
            };
            switch (kind) {
            case 0:
                cw.apply(edits::PaintCells{{CellPaint{x, y, colour(0)}}});
                break;
            case 1:
                cw.apply(edits::Mirror{});
                break;
            case 2:
                cw.apply(edits::Negative{});
                break;
            case 3:
                cw.apply(edits::Fill{x, y, colour(1), below(2) == 0});
                break;
            case 4:
                if (cw.sizex() + cw.sizey() < 14)
                    cw.apply(edits::AddMargins{below(2), below(2), below(2), below(2)});
                else
                    cw.apply(edits::AddMargins{0, -1, 0, 0});
                break;
            case 5:
                cw.apply(edits::ToggleMixed{below(2) == 0, static_cast<std::size_t>(below(3))});
                break;
            default:
                cw.apply(edits::ToggleHidden{below(2) == 0, 0, 0});
                break;
            }
            states.push_back(cw);
        }
        const auto same = [](const Crossword& a, const Crossword& b) {
            return a.sizex() == b.sizex() && a.sizey() == b.sizey() && a.cells() == b.cells() &&
                   a.lines().marks().size() == b.lines().marks().size() && [&] {
                       const auto ma = a.lines().marks(), mb = b.lines().marks();
                       for (std::size_t i = 0; i < ma.size(); ++i)
                           if (ma[i].isRow != mb[i].isRow || ma[i].line != mb[i].line ||
                               !(ma[i].marks == mb[i].marks))
                               return false;
                       return true;
                   }();
        };
        for (std::size_t i = states.size() - 1; i-- > 0;) {
            cw.undo();
            ASSERT_TRUE(same(cw, states[i])) << "round " << round << ", undo to " << i;
        }
        for (std::size_t i = 1; i < states.size(); ++i) {
            cw.redo();
            ASSERT_TRUE(same(cw, states[i])) << "round " << round << ", redo to " << i;
        }
    }
}

// Every change of the picture or the marks counts a revision; the display,
// the findings and the history do not.
TEST(History, TheRevisionCountsChangesOfThePictureAndTheMarksOnly) {
    Crossword cw = picture({"10", "01"});
    const auto changes = [&](const std::function<void()>& step) {
        const std::uint64_t before = cw.revision();
        step();
        return cw.revision() != before;
    };
    EXPECT_TRUE(changes([&] { cw.setCell(0, 0, 0); }));
    EXPECT_TRUE(changes([&] { cw.toggleMixed(true, 1); }));
    EXPECT_TRUE(changes([&] { cw.apply(edits::Mirror{}); }));
    EXPECT_TRUE(changes([&] { cw.undo(); }));
    EXPECT_FALSE(changes([&] { cw.showSolving({true, false, false, true}); }));
    EXPECT_FALSE(changes([&] { cw.endSolving(); }));
    EXPECT_FALSE(changes([&] { cw.setDifficulty(3); }));
    EXPECT_FALSE(changes([&] { cw.updateLines(); }));

    // Findings are taken only for the revision they were made at, and
    // forgotten at the next change.
    PictureFindings stale;
    stale.revision = cw.revision() - 1;
    stale.ambiguous = {1, 0, 0, 1};
    EXPECT_FALSE(cw.setFindings(stale));
    EXPECT_FALSE(cw.findings().mapShown());
    PictureFindings current = stale;
    current.revision = cw.revision();
    EXPECT_TRUE(cw.setFindings(current));
    EXPECT_TRUE(cw.findings().mapShown());
    cw.setCell(1, 1, 2);
    EXPECT_FALSE(cw.findings().mapShown());
    EXPECT_EQ(cw.findings().revision, cw.revision());

    // So is the verdict of the check while drawing: a change leaves one
    // that knows nothing yet about the new revision.
    LiveVerdict verdict;
    verdict.revision = cw.revision() - 1;
    verdict.state = LiveVerdict::State::ambiguous;
    EXPECT_FALSE(cw.setLiveVerdict(verdict));
    verdict.revision = cw.revision();
    EXPECT_TRUE(cw.setLiveVerdict(verdict));
    EXPECT_TRUE(cw.liveVerdictCurrent());
    EXPECT_FALSE(changes([&] { cw.setLiveVerdict(verdict); }));
    cw.toggleMixed(true, 1);
    EXPECT_TRUE(cw.liveVerdictCurrent());
    EXPECT_EQ(cw.liveVerdict().state, LiveVerdict::State::checking);
}

// Whole-field edits of a large noisy field are kept packed: the history of
// many of them stays far below as many copies of the field.
TEST(History, WholeFieldStepsArePackedAndTheBudgetHolds) {
    constexpr int kSide = 512;
    Crossword cw;
    cw.newField(kSide, kSide);
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(static_cast<std::size_t>(kSide) * kSide);
    for (std::uint8_t& v : noise)
        v = static_cast<std::uint8_t>(random() % 2);
    cw.setPicture(kSide, kSide, noise);
    for (int i = 0; i < 10; ++i)
        cw.apply(edits::Negative{});
    // A negative differs from the field before in every cell, yet packs to
    // almost nothing.
    EXPECT_LT(cw.history().bytes(), noise.size() / 10);
    EXPECT_LE(cw.history().bytes(), History::kByteBudget);
    for (int i = 0; i < 10; ++i)
        cw.undo();
    EXPECT_EQ(cw.cells(), noise);
}

// A stroke of a few cells on a large field keeps those cells alone, and
// undo and redo cross it exactly.
TEST(History, AFewCellsOfALargeFieldAreKeptAsThoseCells) {
    constexpr int kSide = 1024;
    Crossword cw;
    cw.newField(kSide, kSide);
    std::mt19937 random(11);
    std::vector<std::uint8_t> noise(static_cast<std::size_t>(kSide) * kSide);
    for (std::uint8_t& v : noise)
        v = static_cast<std::uint8_t>(random() % 3);
    cw.setPicture(kSide, kSide, noise);
    for (int i = 0; i < 20; ++i)
        cw.apply(edits::PaintRectangle{i * 7, i * 13, 5, 1, static_cast<std::uint8_t>(i % 4)});
    EXPECT_LT(cw.history().bytes(), std::size_t{20} * 4096);
    const std::vector<std::uint8_t> painted = cw.cells();
    for (int i = 0; i < 20; ++i)
        cw.undo();
    EXPECT_EQ(cw.cells(), noise);
    for (int i = 0; i < 20; ++i)
        cw.redo();
    EXPECT_EQ(cw.cells(), painted);
}

TEST(ClueLines, ToggleHiddenKeepsTheListSortedAndTakesAMarkBack) {
    ClueLine line;
    for (int block : {2, 0, 1, 0})
        toggleHidden(line, block);
    EXPECT_EQ(line.asterisk, (std::vector<int>{1, 2}));
    toggleHidden(line, 2);
    toggleHidden(line, 1);
    EXPECT_TRUE(line.asterisk.empty());
}

} // namespace vek2

namespace vek2 {

// Steps that do not pack (random noise) beyond a small budget: the oldest
// go, the newest stay and still lead back to their states.
TEST(History, ForgetsTheOldestStepsBeyondItsByteBudget) {
    constexpr std::size_t kCells = 64 * 1024;
    History history(4 * kCells);
    std::mt19937 random(11);
    const auto noise = [&] {
        FieldState s{256, 256, std::vector<std::uint8_t>(kCells), {}, {}};
        for (std::uint8_t& v : s.cells)
            v = static_cast<std::uint8_t>(random() % 9);
        return s;
    };
    std::vector<FieldState> states{noise()};
    for (int i = 0; i < 12; ++i) {
        states.push_back(noise());
        Picture after;
        after.assign(256, 256, states.back().cells);
        history.record(EditName::drawing, states[states.size() - 2], after);
        EXPECT_LE(history.bytes(), 4 * kCells);
    }
    ASSERT_GE(history.undoCount(), 2u);
    EXPECT_LT(history.undoCount(), 12u);
    FieldState current = states.back();
    const std::size_t kept = history.undoCount();
    for (std::size_t i = 1; i <= kept; ++i) {
        current = history.undo(std::move(current));
        EXPECT_EQ(current.cells, states[states.size() - 1 - i].cells) << i;
    }
    EXPECT_FALSE(history.canUndo());
}

} // namespace vek2
