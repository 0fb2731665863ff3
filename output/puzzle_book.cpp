/*
 * Lays out a whole book: contents, puzzles, then the answers if asked for. BookBuilder makes the
 * puzzle and answer pages first, because the contents list the pages they landed on, and joins the
 * three parts afterwards. Puzzles and answers share fill_, the page being filled, and pages_, the
 * finished ones; closePage moves the first into the second and has to run before pages_ is taken.
 * Page numbers are written last, over the joined book.
 */
#include "puzzle_book.h"
#include "formatted.h"
#include "translate.h"

#include "output_error.h"
#include "print_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vek2 {

namespace {

// In mm.
constexpr double kGap = 8;             // between puzzles on a page
constexpr double kFooter = 8;          // the page number under the area
constexpr double kFooterFont = 3.5;    //
constexpr double kContentsLine = 6.5;  // a line of the contents
constexpr double kContentsFont = 4;    //
constexpr double kBookTitleFont = 9;   //
constexpr double kHeadingFont = 6;     // "Содержание", "Ответы"
constexpr double kHeadingBlock = 14;   // a heading with space below
constexpr double kAnswerLabelFont = 3; // "12. Title" over an answer
constexpr double kAnswerLabel = 5;     //
constexpr double kMaxAnswerCell = 1.5; // answers stay small
constexpr int kAnswerColumns = 3;      // slots of answers on a page
constexpr int kAnswerRows = 4;         //

// The part of the page inside the margins and above the footer, in page coordinates.
struct Area {
    double left, top, width, height;
};

// One page being filled: shelves of puzzles left to right, top to bottom.
struct PageFill {
    // The shelf positions below are relative to the area's corner, not the page's.
    PageLayout page;
    double shelfTop = 0, shelfHeight = 0, x = 0;
    bool empty = true;
};

PageText text(const std::string& s, double x, double y, double size, double maxWidth, TextRole role,
              TextAlign align) {
    return PageText{s, x, y, size, maxWidth, Rgb{0, 0, 0}, role, align};
}

class BookBuilder {
public:
    BookBuilder(const BookOptions& options) : options_(options) {
        if (options.paper == Paper::None)
            throw std::invalid_argument("bookPages: a book needs paper");
        paper_ = paperSize(options.paper);
        // The footer strip is taken off the height, so puzzles cannot run into the page number. A4
        // with margins of 15 leaves 180 x 259 mm.
        area_ = Area{options.margin, options.margin, paper_.width - 2 * options.margin,
                     paper_.height - 2 * options.margin - kFooter};
    }

    // Runs the passes in the order their results are needed. BookBuilder keeps its state between
    // them, so each pass ends with closePage to push out a page that is only partly filled.
    std::vector<PageLayout> build(const std::vector<BookPuzzle>& puzzles) {
        std::vector<int> firstPage; // of each puzzle, counted within the puzzle pages
        for (std::size_t i = 0; i < puzzles.size(); ++i)
            firstPage.push_back(addPuzzle(puzzles[i], static_cast<int>(i + 1)));
        closePage();
        std::vector<PageLayout> puzzlePages = std::move(pages_);
        // A moved-from vector has no specified contents; clearing it gives the next pass an empty
        // one.
        pages_.clear();
        if (options_.answers) {
            for (std::size_t i = 0; i < puzzles.size(); ++i)
                addAnswer(puzzles[i], static_cast<int>(i + 1));
            closePage();
        }
        std::vector<PageLayout> answerPages = std::move(pages_);
        pages_.clear();

        // The contents come first, so they count their own pages.
        const int contentsPages = contentsPageCount(puzzles.size(), !answerPages.empty());
        // firstPage counts from 0 within the puzzle pages, so the contents pages are added to it.
        // With 2 contents pages and 10 puzzle pages, the first puzzle is on page 3 and the answers
        // start on page 13.
        std::vector<PageLayout> book = contents(
            puzzles, firstPage, contentsPages,
            contentsPages + 1 + static_cast<int>(puzzlePages.size()), !answerPages.empty());
        for (PageLayout& p : puzzlePages)
            book.push_back(std::move(p));
        for (PageLayout& p : answerPages)
            book.push_back(std::move(p));
        // Numbering runs over the joined book, contents included, so that it agrees with the
        // numbers listed there.
        for (std::size_t i = 0; i < book.size(); ++i)
            book[i].texts.push_back(text(std::to_string(i + 1), paper_.width / 2,
                                         paper_.height - options_.margin - kFooterFont / 2,
                                         kFooterFont, area_.width, TextRole::Note,
                                         TextAlign::Centre));
        return book;
    }

private:
    PageLayout blankPage() const {
        PageLayout page;
        page.width = paper_.width;
        page.height = paper_.height;
        return page;
    }

    // A page on which nothing was placed is dropped, so calling this twice in a row adds no blank
    // page. The shelf position starts again at the top left.
    void closePage() {
        if (!fill_.empty)
            pages_.push_back(std::move(fill_.page));
        fill_ = PageFill{};
        fill_.page = blankPage();
    }

    // Puts a block of the given size on the current page, starting a shelf
    // or a page when it does not fit; returns its top left corner.
    std::pair<double, double> place(double width, double height) {
        // Only the very first page still has no size here; closePage prepares the later ones.
        if (fill_.page.width == 0)
            fill_.page = blankPage();
        // The tolerance lets three answer slots and two gaps, which add up to exactly the area's
        // width, stay on one shelf despite rounding.
        if (!fill_.empty && fill_.x + width > area_.width + 1e-9) {
            fill_.shelfTop += fill_.shelfHeight + kGap;
            fill_.shelfHeight = 0;
            fill_.x = 0;
        }
        // Tested after the shelf change, since a new shelf may start too low. An empty page takes
        // the block whatever its size, so no page is closed without content.
        if (!fill_.empty && fill_.shelfTop + height > area_.height + 1e-9)
            closePage();
        const std::pair<double, double> corner{area_.left + fill_.x, area_.top + fill_.shelfTop};
        fill_.x += width + kGap;
        // The tallest block sets where the next shelf begins.
        fill_.shelfHeight = std::max(fill_.shelfHeight, height);
        fill_.empty = false;
        return corner;
    }

    // Returns the page (from 0, within the puzzle pages) the puzzle starts on.
    int addPuzzle(const BookPuzzle& puzzle, int number) {
        // The number is part of the title, so the plan reserves the title line even for a puzzle
        // without a title.
        const PrintWords words{formatted(tr("%d. %s"), number, puzzle.title.c_str()),
                               puzzle.credit};
        PrintLimits limits;
        limits.maxCell = options_.maxCell;
        const PrintPlan plan = planPrinted(puzzle.sheet, area_.width, area_.height, words, limits);
        if (plan.pages.empty())
            throw OutputError(formatted(tr("кроссворд «%s» не помещается на бумаге %s"),
                                        puzzle.title.c_str(), paperName(options_.paper)));
        const std::vector<PagePart> parts{PagePart::Puzzle};
        // A puzzle that fits one page goes on a shelf and may share the page with others; a split
        // one takes the branch below.
        if (plan.pages.size() == 1) {
            const PageLayout content = plannedPage(puzzle.sheet, plan, parts, 0, words);
            const auto [x, y] = place(content.width, content.height);
            placeOn(fill_.page, content, x, y);
            // Read after place, which may have closed the page before: the current page will get
            // this index in pages_.
            return static_cast<int>(pages_.size());
        }
        // A split puzzle has its pages to itself.
        closePage();
        // The pages go straight into pages_, and fill_ stays empty, so the next puzzle starts on a
        // fresh page.
        const int first = static_cast<int>(pages_.size());
        for (std::size_t i = 0; i < plan.pages.size(); ++i) {
            const PageLayout content = plannedPage(puzzle.sheet, plan, parts, i, words);
            PageLayout page = blankPage();
            // Centred across the area but aligned with its top.
            placeOn(page, content, area_.left + (area_.width - content.width) / 2, area_.top);
            pages_.push_back(std::move(page));
        }
        return first;
    }

    // Puts the answer into a slot of fixed size, so that the pictures line up in columns and rows
    // whatever their own size. Only the filled cells and a frame are drawn, without clues or grid.
    void addAnswer(const BookPuzzle& puzzle, int number) {
        const PuzzleSheet& sheet = puzzle.sheet;
        if (!sheet.cells || sheet.cells->size() != static_cast<std::size_t>(sheet.width) *
                                                       static_cast<std::size_t>(sheet.height))
            throw std::invalid_argument("bookPages: an answer needs the picture");
        // Slots and the gaps between them fill the area exactly. On A4 with margins of 15 a slot
        // is about 54.7 x 58.75 mm.
        const double slotWidth = (area_.width - (kAnswerColumns - 1) * kGap) / kAnswerColumns;
        const double slotHeight = (area_.height - (kAnswerRows - 1) * kGap) / kAnswerRows;
        // The label takes its height from the slot first. In that A4 slot a field of 50 x 50 gets
        // cells of 53.75 / 50 = 1.075 mm, while one of 30 x 30 is held at 1.5 mm.
        const double cell = std::min(
            {slotWidth / sheet.width, (slotHeight - kAnswerLabel) / sheet.height, kMaxAnswerCell});
        const auto [x, y] = place(slotWidth, slotHeight);
        PageLayout& page = fill_.page;
        page.texts.push_back(text(formatted(tr("%d. %s"), number, puzzle.title.c_str()),
                                  x + slotWidth / 2, y + kAnswerLabelFont / 2, kAnswerLabelFont,
                                  slotWidth, TextRole::Note, TextAlign::Centre));
        // Centred in the slot's width; the picture hangs directly under the label.
        const double left = x + (slotWidth - cell * sheet.width) / 2;
        const double top = y + kAnswerLabel;
        for (int row = 0; row < sheet.height; ++row)
            for (int col = 0; col < sheet.width; ++col) {
                const std::uint8_t v = (*sheet.cells)[static_cast<std::size_t>(col) +
                                                      static_cast<std::size_t>(sheet.width) *
                                                          static_cast<std::size_t>(row)];
                // Cells of value 0 are left to the page's background.
                if (v != 0)
                    page.cells.push_back(
                        FilledCell{left + col * cell, top + row * cell, cell, paletteColour(v)});
            }
        const double right = left + cell * sheet.width, bottom = top + cell * sheet.height;
        const double frame = 0.2;
        for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{left, top, right, top},
                                             {right, top, right, bottom},
                                             {right, bottom, left, bottom},
                                             {left, bottom, left, top}})
            page.lines.push_back(GridLine{x1, y1, x2, y2, frame, LineWeight::Thin});
    }

    // The first page loses a second heading block when the book has a title. On A4 with margins of
    // 15 that gives 35 lines there and 37 on later pages. At least 1 is returned, which keeps the
    // loop in contentsPageCount finite.
    int contentsLinesPerPage(bool first) const {
        const double top = (first && !options_.title.empty() ? kHeadingBlock : 0) + kHeadingBlock;
        return std::max(1, static_cast<int>((area_.height - top) / kContentsLine));
    }

    // Counts the pages before the contents are built, since their number shifts every page number
    // listed. The answers add one line. With 40 puzzles and answers, 41 lines less the 35 of a
    // titled first page leave 6, so 2 pages. An empty book still gets one page.
    int contentsPageCount(std::size_t puzzles, bool answers) const {
        int lines = static_cast<int>(puzzles) + (answers ? 1 : 0);
        int pages = 1;
        lines -= contentsLinesPerPage(true);
        while (lines > 0) {
            lines -= contentsLinesPerPage(false);
            ++pages;
        }
        return pages;
    }

    std::vector<PageLayout> contents(const std::vector<BookPuzzle>& puzzles,
                                     const std::vector<int>& firstPage, int contentsPages,
                                     int answersPage, bool answers) const {
        std::vector<PageLayout> out;
        std::vector<std::pair<std::string, int>> entries;
        for (std::size_t i = 0; i < puzzles.size(); ++i)
            entries.emplace_back(
                formatted(tr("%d. %s"), static_cast<int>(i + 1), puzzles[i].title.c_str()),
                contentsPages + firstPage[i] + 1);
        if (answers)
            entries.emplace_back(tr("Ответы"), answersPage);
        std::size_t next = 0;
        for (int p = 0; p < contentsPages; ++p) {
            PageLayout page = blankPage();
            double y = area_.top;
            if (p == 0 && !options_.title.empty()) {
                page.texts.push_back(text(options_.title, paper_.width / 2, y + kBookTitleFont / 2,
                                          kBookTitleFont, area_.width, TextRole::Title,
                                          TextAlign::Centre));
                y += kHeadingBlock;
            }
            page.texts.push_back(text(tr("Содержание"), paper_.width / 2, y + kHeadingFont / 2,
                                      kHeadingFont, area_.width, TextRole::Title,
                                      TextAlign::Centre));
            y += kHeadingBlock;
            // Uses the same line count as contentsPageCount; if the two differed, entries would be
            // lost or pages left empty. next runs on across the pages.
            for (int k = 0; k < contentsLinesPerPage(p == 0) && next < entries.size();
                 ++k, ++next) {
                const double middle = y + kContentsLine / 2;
                page.texts.push_back(text(entries[next].first, area_.left, middle, kContentsFont,
                                          area_.width * 0.85, TextRole::Note, TextAlign::Left));
                // The title may take 85% of the width and the number 10%, so the two columns do
                // not touch.
                page.texts.push_back(text(std::to_string(entries[next].second),
                                          area_.left + area_.width, middle, kContentsFont,
                                          area_.width * 0.1, TextRole::Note, TextAlign::Right));
                y += kContentsLine;
            }
            out.push_back(std::move(page));
        }
        return out;
    }

    BookOptions options_;
    PaperSize paper_;
    Area area_;
    PageFill fill_;
    std::vector<PageLayout> pages_;
};

} // namespace

std::vector<PageLayout> bookPages(const std::vector<BookPuzzle>& puzzles,
                                  const BookOptions& options) {
    return BookBuilder(options).build(puzzles);
}

} // namespace vek2
