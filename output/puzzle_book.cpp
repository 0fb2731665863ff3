/*
 * Makes a book of puzzles: contents, puzzle pages, then answers if asked for, with a number on
 * each page. BookBuilder fills the puzzle pages and then the answer pages through the same open
 * page and the same list, which build takes away after each section. The contents are made last,
 * when the page of each puzzle is known, and put in front. Puzzles that don't fit are skipped with
 * a warning, and numbers, contents and answers follow the ones that were kept. bookDocument adds
 * the properties and turns the pages into a PDF.
 */
#include "puzzle_book.h"
#include "formatted.h"
#include "translate.h"

#include "output_error.h"
#include "pdf_document.h"
#include "print_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace vek2 {

namespace {

// In mm.
constexpr double kGap = 8;                // between puzzles on a page
// Taken off the area's height, so that puzzles keep clear of the number.
constexpr double kFooter = 8;             // the page number under the area
constexpr double kFooterFont = 3.5;       //
constexpr double kContentsLine = 6.5;     // a line of the contents
constexpr double kContentsFont = 4;       //
constexpr double kTightLine = 4.5;        // as close as the lines go to keep one page
constexpr std::size_t kMaxSubject = 1000; // bytes of the titles in the properties
constexpr double kBookTitleFont = 9;      //
constexpr double kHeadingFont = 6;        // "Содержание", "Ответы"
constexpr double kHeadingBlock = 14;      // a heading with space below
constexpr double kAnswerLabelFont = 3;    // "12. Title" over an answer
constexpr double kAnswerLabel = 5;        //
constexpr double kMaxAnswerCell = 1.5;    // answers stay small
constexpr int kAnswerColumns = 3;         // slots of answers on a page
constexpr int kAnswerRows = 4;            //

// The part of the page that blocks may fill, in mm: inside the margins and above the footer.
struct Area {
    double left, top, width, height;
};

// One page being filled: shelves of puzzles left to right, top to bottom.
struct PageFill {
    PageLayout page;
    // Offsets from the area's corner, not the page's. shelfHeight is that of the tallest block on
    // the shelf so far; x already includes the gap after the last block.
    double shelfTop = 0, shelfHeight = 0, x = 0;
    // True until a block is placed. An empty page accepts a block of whatever size, and is dropped
    // when closed.
    bool empty = true;
};

PageText text(const std::string& s, double x, double y, double size, double maxWidth, TextRole role,
              TextAlign align) {
    return PageText{s, x, y, size, maxWidth, Rgb{0, 0, 0}, role, align};
}

// fill_ is the open page and pages_ holds the closed ones of the current section, so pages_.size()
// is the open page's index within that section.
class BookBuilder {
public:
    BookBuilder(const BookOptions& options) : options_(options) {
        if (options.paper == Paper::None)
            throw std::invalid_argument("bookPages: a book needs paper");
        paper_ = paperSize(options.paper);
        // A4 with margins of 15 leaves 180 x 259 mm.
        area_ = Area{options.margin, options.margin, paper_.width - 2 * options.margin,
                     paper_.height - 2 * options.margin - kFooter};
    }

    BookPages build(const std::vector<BookPuzzle>& puzzles) {
        BookPages book;
        std::vector<int> firstPage; // of each puzzle in the book, counted within the puzzle pages
        // The number is one more than the puzzles kept so far, so a skipped one leaves no hole: if
        // the second of three doesn't fit, the third becomes number 2. book.puzzles keeps the
        // indices into the input.
        for (std::size_t i = 0; i < puzzles.size(); ++i)
            if (const std::optional<int> first =
                    addPuzzle(puzzles[i], static_cast<int>(book.puzzles.size() + 1))) {
                book.puzzles.push_back(i);
                firstPage.push_back(*first);
            }
        // An empty input is no error: it gives a book of one contents page.
        if (!puzzles.empty() && book.puzzles.empty())
            throw OutputError(formatted(tr("ни один кроссворд не помещается на бумаге %s"),
                                        paperName(options_.paper)));
        // The last page is still open and would be missing from pages_ without this.
        closePage();
        std::vector<PageLayout> puzzlePages = std::move(pages_);
        // A moved-from vector has no specified content, so it is cleared before the answers go in.
        pages_.clear();
        if (options_.answers) {
            for (std::size_t k = 0; k < book.puzzles.size(); ++k)
                addAnswer(puzzles[book.puzzles[k]], static_cast<int>(k + 1));
            closePage();
        }
        std::vector<PageLayout> answerPages = std::move(pages_);
        pages_.clear();

        // The contents come first, so they count their own pages.
        std::vector<std::string> titles;
        for (std::size_t i : book.puzzles)
            titles.push_back(puzzles[i].title);
        const bool answers = !answerPages.empty();
        // The line for the answers counts as an entry, or the contents could need more room than
        // was planned.
        const ContentsLayout layout = contentsLayout(titles.size() + (answers ? 1 : 0));
        const int contentsPages = static_cast<int>(layout.lines.size());
        // The first answer page follows the contents and the puzzles: 1 and 10 pages put it on
        // page 12.
        book.pages = contents(titles, firstPage, layout,
                              contentsPages + 1 + static_cast<int>(puzzlePages.size()), answers);
        for (PageLayout& p : puzzlePages)
            book.pages.push_back(std::move(p));
        for (PageLayout& p : answerPages)
            book.pages.push_back(std::move(p));
        // Done last, when the order of all pages is final. The number sits at the bottom of the
        // footer strip, just above the margin.
        for (std::size_t i = 0; i < book.pages.size(); ++i)
            book.pages[i].texts.push_back(text(std::to_string(i + 1), paper_.width / 2,
                                               paper_.height - options_.margin - kFooterFont / 2,
                                               kFooterFont, area_.width, TextRole::Note,
                                               TextAlign::Centre));
        book.warnings = std::move(warnings_);
        return book;
    }

private:
    PageLayout blankPage() const {
        PageLayout page;
        page.width = paper_.width;
        page.height = paper_.height;
        return page;
    }

    // Closing a page with nothing on it adds no page, so callers needn't check first. A blank page
    // is open afterwards in either case.
    void closePage() {
        if (!fill_.empty)
            pages_.push_back(std::move(fill_.page));
        fill_ = PageFill{};
        fill_.page = blankPage();
    }

    // Puts a block of the given size on the current page, starting a shelf
    // or a page when it does not fit; returns its top left corner.
    std::pair<double, double> place(double width, double height) {
        // The first block of the book may find no page open yet, which shows in the zero width.
        if (fill_.page.width == 0)
            fill_.page = blankPage();
        // In an area 180 wide, blocks of 80 start at 0 and 88; a third would end at 256 and opens
        // a new shelf. The tolerance absorbs rounding, as a row of answer slots fills the width
        // exactly.
        if (!fill_.empty && fill_.x + width > area_.width + 1e-9) {
            fill_.shelfTop += fill_.shelfHeight + kGap;
            fill_.shelfHeight = 0;
            fill_.x = 0;
        }
        // Checked after the shelf step, since the new shelf may be the one that runs off the page.
        // closePage also resets the offsets, so the corner below is that of the new page.
        if (!fill_.empty && fill_.shelfTop + height > area_.height + 1e-9)
            closePage();
        const std::pair<double, double> corner{area_.left + fill_.x, area_.top + fill_.shelfTop};
        fill_.x += width + kGap;
        fill_.shelfHeight = std::max(fill_.shelfHeight, height);
        fill_.empty = false;
        return corner;
    }

    // Returns the page (from 0, within the puzzle pages) the puzzle starts
    // on; none, with a warning, when it does not fit.
    std::optional<int> addPuzzle(const BookPuzzle& puzzle, int number) {
        // The number is part of the title, so the plan leaves room for a title line on each
        // puzzle.
        const PrintWords words{formatted(tr("%d. %s"), number, puzzle.title.c_str()), puzzle.credit,
                               std::string()};
        PrintLimits limits;
        limits.maxCell = options_.maxCell;
        const PrintPlan plan = planPrinted(puzzle.sheet, area_.width, area_.height, words, limits);
        // A plan without pages is a refusal; the reason goes into the warning.
        if (plan.pages.empty()) {
            warnings_.push_back(
                formatted(tr("кроссворд «%s» пропущен: он не помещается на бумаге %s: %s"),
                          puzzle.title.c_str(), paperName(options_.paper), plan.refusal.c_str()));
            return std::nullopt;
        }
        for (const std::string& warning : plan.warnings)
            warnings_.push_back(formatted(tr("«%s»: %s"), puzzle.title.c_str(), warning.c_str()));
        const std::vector<PagePart> parts{PagePart::Puzzle};
        if (plan.pages.size() == 1) {
            const PageLayout content = plannedPage(puzzle.sheet, plan, parts, 0, words);
            // The layout has no margins, so its size is that of the block. place may close the
            // page and open another, so it has to run before fill_.page is drawn on.
            const auto [x, y] = place(content.width, content.height);
            placeOn(fill_.page, content, x, y);
            // Read after place for the same reason: this is now the index of the page that holds
            // the puzzle.
            return static_cast<int>(pages_.size());
        }
        // A puzzle on sheets has its pages to itself.
        closePage();
        // Read after closing the open page, which may have added one.
        const int first = static_cast<int>(pages_.size());
        for (std::size_t i = 0; i < plan.pages.size(); ++i) {
            const PageLayout content = plannedPage(puzzle.sheet, plan, parts, i, words);
            PageLayout page = blankPage();
            placeOn(page, content, area_.left + (area_.width - content.width) / 2, area_.top);
            // Goes straight into the closed pages. fill_ stays empty, so the next puzzle starts on
            // a new page.
            pages_.push_back(std::move(page));
        }
        return first;
    }

    void addAnswer(const BookPuzzle& puzzle, int number) {
        const PuzzleSheet& sheet = puzzle.sheet;
        if (!sheet.cells || sheet.cells->size() != static_cast<std::size_t>(sheet.width) *
                                                       static_cast<std::size_t>(sheet.height))
            throw std::invalid_argument("bookPages: an answer needs the picture");
        // On A4 with margins of 15 a slot is about 54.7 x 58.75 mm. A 50 x 50 picture then gets
        // cells of 53.75 / 50 = 1.075, while one of 30 x 30 would have room for 1.79 and is held
        // at 1.5.
        const double slotWidth = (area_.width - (kAnswerColumns - 1) * kGap) / kAnswerColumns;
        const double slotHeight = (area_.height - (kAnswerRows - 1) * kGap) / kAnswerRows;
        const double cell = std::min(
            {slotWidth / sheet.width, (slotHeight - kAnswerLabel) / sheet.height, kMaxAnswerCell});
        // Reserves the whole slot however small the picture is, so that answers line up in columns
        // and twelve fill a page.
        const auto [x, y] = place(slotWidth, slotHeight);
        PageLayout& page = fill_.page;
        page.texts.push_back(text(formatted(tr("%d. %s"), number, puzzle.title.c_str()),
                                  x + slotWidth / 2, y + kAnswerLabelFont / 2, kAnswerLabelFont,
                                  slotWidth, TextRole::Note, TextAlign::Centre));
        const double left = x + (slotWidth - cell * sheet.width) / 2;
        const double top = y + kAnswerLabel;
        for (int row = 0; row < sheet.height; ++row)
            for (int col = 0; col < sheet.width; ++col) {
                const std::uint8_t v = (*sheet.cells)[static_cast<std::size_t>(col) +
                                                      static_cast<std::size_t>(sheet.width) *
                                                          static_cast<std::size_t>(row)];
                // 0 is an empty cell and stays paper white; other values are palette colours.
                if (v != 0)
                    page.cells.push_back(
                        FilledCell{left + col * cell, top + row * cell, cell, paletteColour(v)});
            }
        const double right = left + cell * sheet.width, bottom = top + cell * sheet.height;
        const double frame = 0.2;
        // The frame shows how far the field reaches where its outer cells are empty.
        for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{left, top, right, top},
                                             {right, top, right, bottom},
                                             {right, bottom, left, bottom},
                                             {left, bottom, left, top}})
            page.lines.push_back(GridLine{x1, y1, x2, y2, frame, LineWeight::Thin});
    }

    // The contents' lines: as many as fit on one page, closer together if
    // that keeps them there; else spread evenly over the pages they need,
    // so that no page holds a lone line.
    struct ContentsLayout {
        double pitch = kContentsLine;
        std::vector<int> lines; // on each page, at least one page
    };

    // With a book title the first page has two heading blocks, 28 mm, and the later ones 14.
    double contentsTop(bool first) const {
        return (first && !options_.title.empty() ? kHeadingBlock : 0) + kHeadingBlock;
    }

    // At least 1 even where there is no room, so that adding pages always makes progress. An area
    // 259 high with a book title holds 35 lines on the first page and 37 on later ones, or 51 on
    // the first at the tightest pitch.
    int contentsCapacity(bool first, double pitch) const {
        return std::max(
            1, static_cast<int>(std::floor((area_.height - contentsTop(first)) / pitch + 1e-9)));
    }

    ContentsLayout contentsLayout(std::size_t entries) const {
        ContentsLayout layout;
        const int count = static_cast<int>(entries);
        if (count <= contentsCapacity(true, kTightLine)) {
            // Stretches the lines over the page up to the normal pitch: with 231 mm free, 40
            // entries get 5.775 and 20 get 6.5. The max avoids a division by zero for an empty
            // book.
            layout.pitch =
                std::min(kContentsLine, (area_.height - contentsTop(true)) / std::max(count, 1));
            layout.lines.push_back(count);
            return layout;
        }
        int pages = 1;
        // Adds pages at the normal pitch until the entries fit: 80 entries need 35 + 37 + 37, so 3
        // pages.
        for (int room = contentsCapacity(true, kContentsLine); room < count; ++pages)
            room += contentsCapacity(false, kContentsLine);
        int left = count;
        for (int p = 0; p < pages; ++p) {
            // What is left, shared among the pages left and rounded up: 80 entries on 3 pages give
            // 27, 27 and 26. The first page may hold less than its share, as with 71 on 2 pages:
            // 35 there, and 36 on the next.
            const int even = (left + (pages - p) - 1) / (pages - p);
            const int lines = std::min(contentsCapacity(p == 0, kContentsLine), even);
            layout.lines.push_back(lines);
            left -= lines;
        }
        return layout;
    }

    std::vector<PageLayout> contents(const std::vector<std::string>& titles,
                                     const std::vector<int>& firstPage,
                                     const ContentsLayout& layout, int answersPage,
                                     bool answers) const {
        const int contentsPages = static_cast<int>(layout.lines.size());
        std::vector<std::pair<std::string, int>> entries;
        // firstPage counts from 0 within the puzzle pages; behind one contents page, 0 is printed
        // as 2.
        for (std::size_t i = 0; i < titles.size(); ++i)
            entries.emplace_back(
                formatted(tr("%d. %s"), static_cast<int>(i + 1), titles[i].c_str()),
                contentsPages + firstPage[i] + 1);
        if (answers)
            entries.emplace_back(tr("Ответы"), answersPage);
        // The letters shrink with the pitch, so that tight lines don't touch: at 4.5 the font is
        // about 2.8.
        const double font = kContentsFont * std::min(1.0, layout.pitch / kContentsLine);
        std::vector<PageLayout> out;
        // Runs on from page to page; the counts in the layout say where each page stops.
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
            for (int k = 0; k < layout.lines[static_cast<std::size_t>(p)] && next < entries.size();
                 ++k, ++next) {
                const double middle = y + layout.pitch / 2;
                // The title may take 85% of the width and the number 10%, which keeps the two
                // apart.
                page.texts.push_back(text(entries[next].first, area_.left, middle, font,
                                          area_.width * 0.85, TextRole::Note, TextAlign::Left));
                page.texts.push_back(text(std::to_string(entries[next].second),
                                          area_.left + area_.width, middle, font, area_.width * 0.1,
                                          TextRole::Note, TextAlign::Right));
                y += layout.pitch;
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
    std::vector<std::string> warnings_;
};

// The distinct texts in order, joined; cut at `most` bytes, on a letter's
// boundary.
std::string joined(const std::vector<std::string>& texts, std::size_t most) {
    std::string all;
    std::vector<std::string> seen;
    for (const std::string& t : texts) {
        // A repeated text keeps the place of its first occurrence.
        if (t.empty() || std::find(seen.begin(), seen.end(), t) != seen.end())
            continue;
        seen.push_back(t);
        all += (all.empty() ? "" : ", ") + t;
    }
    if (all.size() > most) {
        std::size_t cut = most;
        // Bytes of the form 10xxxxxx continue a UTF-8 letter. If a two-byte letter lies at 999 and
        // 1000, the cut moves from 1000 to 999 and drops it whole. The ellipsis comes on top, so
        // the result can be up to three bytes longer than `most`.
        while (cut > 0 && (static_cast<unsigned char>(all[cut]) & 0xc0) == 0x80)
            --cut;
        all = all.substr(0, cut) + "…";
    }
    return all;
}

} // namespace

BookPages bookPages(const std::vector<BookPuzzle>& puzzles, const BookOptions& options) {
    // Pages and warnings gathered in a builder belong to one book, so each call makes its own.
    return BookBuilder(options).build(puzzles);
}

// Appends to the caller's warnings and leaves those already there.
std::string bookDocument(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                         std::vector<std::string>& warnings) {
    BookPages book = bookPages(puzzles, options);
    warnings.insert(warnings.end(), book.warnings.begin(), book.warnings.end());
    std::vector<std::string> authors, titles;
    // Goes through the puzzles in the book, so that skipped ones appear in neither property.
    for (std::size_t i : book.puzzles) {
        authors.push_back(puzzles[i].author);
        titles.push_back(puzzles[i].title);
    }
    PdfInfo info;
    info.title = options.title;
    info.author = joined(authors, kMaxSubject);
    info.subject = joined(titles, kMaxSubject);
    return pdfDocument(book.pages, info);
}

} // namespace vek2
