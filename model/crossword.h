#pragma once
// The puzzle model owned by a document, made of parts with one job each:
// the picture, the clue lines derived from it (with the author's marks on
// them), the findings about the picture, how the field is shown and the
// edit history. Everything is read through the accessors and changed
// through the operations below, which keep the parts consistent.
//
// The revision counts the changes of the picture and of the marks: anything
// computed from them (findings, a verdict, a suggestion list) keeps the
// revision it was computed at and is current while the two are equal.
#include "clue_lines.h"
#include "field_display.h"
#include "field_edit.h"
#include "history.h"
#include "live_verdict.h"
#include "picture.h"
#include "picture_findings.h"
#include "puzzle_info.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vek2 {

// Why a picture may not be published as it stands: the check's message
// (UTF-8) and, where one line is to blame, that line.
struct PublicationProblem {
    std::string message; // empty: nothing is wrong
    bool isRow = false;
    int line = -1; // from 0; -1: no one line is to blame
    explicit operator bool() const { return !message.empty(); }
    bool namesLine() const { return line >= 0; }
};

// The message with the line it names, as the status bar and the checker
// say it: "Пустой столбец! (столбец 3)".
std::string problemText(const PublicationProblem& problem);

class Crossword {
public:
    // --- the picture ---
    const Picture& picture() const { return picture_; }
    int sizex() const { return picture_.width(); }
    int sizey() const { return picture_.height(); }
    // Row by row, cell (x, y) at x + sizex * y.
    const std::vector<std::uint8_t>& cells() const { return picture_.cells(); }
    std::size_t cellCount() const { return picture_.cells().size(); }
    int realPos(int x, int y) const { return picture_.realPos(x, y); }
    std::uint8_t cell(int x, int y) const { return picture_.cell(x, y); }
    // The cell as the field shows it: 16 while a solving run is shown and
    // has not found it.
    std::uint8_t visibleValue(int x, int y) const;
    std::uint64_t revision() const { return revision_; }

    // --- changes of the picture: each counts a revision and leaves the clue
    // lines to be rebuilt ---
    void setCell(int x, int y, std::uint8_t value);
    // A width x height field of background cells; the display and the
    // history stay.
    void newField(int width, int height);
    // Takes the cells of a width x height field (ConsistencyError when
    // their number does not match).
    void setPicture(int width, int height, std::vector<std::uint8_t> cells);
    // See Picture for each of these.
    void addMargins(int top, int right, int bottom, int left);
    void mirror();
    void fill(int x, int y, std::uint8_t colour, bool keepOutline);
    void moveArea(int x, int y, int w, int h, int dx, int dy);
    void applyColourMap(const std::vector<std::int32_t>& map,
                        const std::vector<std::uint8_t>& values);
    void setFromColours(int width, int height, const std::vector<std::uint32_t>& colourRefs);
    void negative();

    // --- the clue lines ---
    const ClueLines& lines() const { return lines_; }
    const std::vector<ClueLine>& columns() const { return lines_.columns(); }
    const std::vector<ClueLine>& rows() const { return lines_.rows(); }
    int rowDigits() const { return lines_.rowDigits(); }
    int columnDigits() const { return lines_.columnDigits(); }
    // The lines describe the picture as it is.
    bool linesValid() const { return linesValid_; }
    // Rebuilds the lines when the picture changed since they were made; poll
    // as ClueLines::rebuild's (a throw leaves the lines out of date).
    void updateLines(const std::function<void()>& poll = {});
    // Throws ConsistencyError unless the lines are current: a reader of a
    // const crossword relies on its owner having rebuilt them.
    void requireCurrentLines() const;
    // Empty when the picture may be solved, else the reason (UTF-8). The
    // const form needs current lines (ConsistencyError otherwise).
    std::string checkCrossword();
    std::string checkCrossword() const;
    // The same check, with the line it refuses where it refuses one.
    PublicationProblem publicationProblem();
    PublicationProblem publicationProblem() const;
    int initialDifficulty() const;

private:
    int workOutInitialDifficulty() const;
    PublicationProblem workOutPublicationProblem() const;
    // The figures above may be kept: the lines are those of the picture.
    bool figuresKept() const { return linesValid_ && !display_.solvedShown; }

public:
    // --- the author's marks on the lines: each counts a revision ---
    void toggleHidden(bool isRow, std::size_t line, int blockIndex);
    void toggleMixed(bool isRow, std::size_t line);
    void setLineMarks(bool isRow, std::size_t line, LineMarks marks);

    // --- findings: of one revision ---
    const PictureFindings& findings() const { return findings_; }
    // Takes findings made at this revision; false, keeping those it has,
    // for findings of another revision.
    bool setFindings(PictureFindings findings);
    void forgetFindings();
    // Shows the other solution instead of the picture, where there is one.
    void setOtherShown(bool shown);

    // --- what the check while drawing found: of one revision ---
    const LiveVerdict& liveVerdict() const { return liveVerdict_; }
    // Takes a verdict made at this revision; false, keeping the one it
    // has, for another revision.
    bool setLiveVerdict(LiveVerdict verdict);
    // The verdict describes the picture as it is now.
    bool liveVerdictCurrent() const { return liveVerdict_.revision == revision_; }

    // --- how the field is shown ---
    const FieldDisplay& display() const { return display_; }
    bool solvedShown() const { return display_.solvedShown; }
    const std::vector<bool>& solvedMask() const { return display_.solvedMask; }
    int difficulty() const { return display_.difficulty; }
    // A solving run shows the cells it has found (mask bit set), the rest
    // as unsolved; the clue lines stay those of the picture.
    void showSolving(std::vector<bool> solvedMask);
    void endSolving();
    void setDifficulty(int difficulty);
    // The cells the check while drawing found ambiguous are hatched (unless
    // findings of a uniqueness check are shown).
    void setLiveHatch(bool on) { display_.liveHatch = on; }

    // --- what the publication says besides the grid (title, author, ...),
    // kept in the file; not part of the picture's revision ---
    const PuzzleInfo& info() const { return info_; }
    void setInfo(PuzzleInfo info) { info_ = std::move(info); }

    // --- the author's edits, each one step of the history ---
    const History& history() const { return history_; }
    // Applies the edit as one step of the history: what it changed in the
    // picture, the marks and the info can be undone; what was undone can no
    // longer be redone. The lines are current afterwards. An edit that
    // editProblem refuses changes nothing and returns the reason; an edit
    // outside the field throws ConsistencyError and changes nothing.
    std::string apply(const FieldEdit& edit);
    void undo();
    void redo();
    void forgetHistory();

    // A whole new content in the same place counts its revisions on from
    // the one it replaces, so that nothing computed for the old content
    // looks current.
    void renumberAfter(std::uint64_t replacedRevision);

private:
    // The picture or the marks changed.
    void changed(bool pictureChanged);
    // Only the cells of the rectangle x0..x1, y0..y1 changed (the lines
    // through them are rebuilt, not all).
    void cellsChanged(int x0, int y0, int x1, int y1);
    // Throws ConsistencyError when the edit reaches outside the field.
    void requireInside(const FieldEdit& edit) const;
    void change(const FieldEdit& edit);
    // A verdict still to come for the revision as it is now knows nothing.
    void forgetLiveVerdict();
    FieldState state();
    void restore(FieldState state);

    Picture picture_;
    ClueLines lines_;
    bool linesValid_ = false;
    // What the lines give, kept for the revision it was worked out at: the
    // status bar asks at every repaint, and a large field has many lines.
    mutable std::optional<std::pair<std::uint64_t, int>> initialDifficultyAt_;
    mutable std::optional<std::pair<std::uint64_t, PublicationProblem>> problemAt_;
    // What changed since the lines were made: everything, or the cells of
    // a rectangle (empty when x1 < x0).
    struct ChangedCells {
        bool all = true;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    } changedCells_;
    std::uint64_t revision_ = 0;
    PictureFindings findings_;
    LiveVerdict liveVerdict_;
    FieldDisplay display_;
    History history_;
    PuzzleInfo info_;
};

} // namespace vek2
