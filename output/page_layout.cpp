#include "page_layout.h"

#include "crossword.h"

#include <algorithm>
#include <stdexcept>

namespace vek2 {

namespace {

// Proportions of a printed puzzle, in cells.
constexpr double kClueFontSize = 0.6;    // digits about half a cell high
constexpr double kClueMaxWidth = 0.84;   // keeps clear of the grid lines
constexpr double kThinLine = 1.0 / 40;   // medium and bold are two and three times as wide
constexpr double kTitleFontSize = 1.2;   // a headline above the grid
constexpr double kTitleBlock = 2.0;      // its line, with space below
constexpr double kTitleCharWidth = 0.62; // average advance of a sans-serif letter, in em
constexpr double kNoteFontSize = 0.75;   // a note line under the title
constexpr double kNoteBlock = 1.2;       // its line
constexpr double kJoinMark = 0.6;        // the side of a join mark

// The weight of the grid line at boundary i of the field (global index),
// where first and last are the window's edges: the frame and every tenth
// line are bold, every fifth medium, as on the canvas.
LineWeight weightAt(int i, int first, int last) {
    if (i == first || i == last || i % 10 == 0)
        return LineWeight::Bold;
    return i % 5 == 0 ? LineWeight::Medium : LineWeight::Thin;
}

double widthOf(LineWeight weight, double cell, double minThin) {
    const double thin = std::max(cell * kThinLine, minThin);
    switch (weight) {
    case LineWeight::Thin:
        return thin;
    case LineWeight::Medium:
        return 2 * thin;
    case LineWeight::Bold:
        break;
    }
    return 3 * thin;
}

// The canvas's text colour: white on dark cells, black on light ones.
Rgb textColourOn(Rgb background) {
    return background.r + background.g + background.b < 384 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

std::size_t utf8Length(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xc0) != 0x80; }));
}

// A picture of background and black only shows its numbers black on white;
// without a picture, the clue colours tell the same.
bool isMono(const PuzzleSheet& sheet) {
    if (sheet.cells)
        return std::all_of(sheet.cells->begin(), sheet.cells->end(),
                           [](std::uint8_t v) { return static_cast<std::int8_t>(v) <= 1; });
    const auto monoLine = [](const ClueLine& line) {
        return std::all_of(line.blocks.begin(), line.blocks.end(),
                           [](const ClueBlock& b) { return b.colour <= 1; });
    };
    return std::all_of(sheet.columns->begin(), sheet.columns->end(), monoLine) &&
           std::all_of(sheet.rows->begin(), sheet.rows->end(), monoLine);
}

int mostBlocks(const std::vector<ClueLine>& lines, int first, int count) {
    std::size_t most = 0;
    for (int i = first; i < first + count; ++i)
        most = std::max(most, lines[static_cast<std::size_t>(i)].blocks.size());
    return static_cast<int>(most);
}

struct Window {
    int x0, y0, x1, y1; // field cells [x0, x1) x [y0, y1)
};

Window clampWindow(const FieldWindow& w, int width, int height) {
    Window r;
    r.x0 = std::clamp(w.x, 0, width);
    r.y0 = std::clamp(w.y, 0, height);
    r.x1 = w.width < 0 ? width : std::clamp(w.x + w.width, r.x0, width);
    r.y1 = w.height < 0 ? height : std::clamp(w.y + w.height, r.y0, height);
    return r;
}

// Numbers longer than two digits get a smaller font rather than touching
// the lines.
double clueShrink(std::size_t characters) {
    return characters > 2 ? 2.0 / static_cast<double>(characters) : 1.0;
}

std::size_t longestClue(const std::vector<ClueLine>& lines) {
    int longest = 0;
    for (const ClueLine& line : lines)
        for (const ClueBlock& b : line.blocks)
            longest = std::max(longest, b.length);
    return std::to_string(longest).size();
}

} // namespace

double clueFontSize(const std::string& text, double cell) {
    return kClueFontSize * cell * clueShrink(text.size());
}

double readableCellSize(const PuzzleSheet& sheet) {
    std::size_t longest = 1;
    if (sheet.columns)
        longest = std::max(longest, longestClue(*sheet.columns));
    if (sheet.rows)
        longest = std::max(longest, longestClue(*sheet.rows));
    return kMinClueFontMm / (kClueFontSize * clueShrink(longest));
}

double headerCells(bool title, std::size_t notes) {
    return (title ? kTitleBlock : 0) + kNoteBlock * static_cast<double>(notes) +
           (title && notes > 0 ? kNoteBlock / 2 : 0);
}

void addHeader(PageLayout& page, const std::string& title, const std::vector<std::string>& notes,
               double centreX, double top, double width, double cell) {
    const double c = cell;
    if (!title.empty())
        page.texts.push_back(PageText{title, centreX, top + kTitleFontSize * c / 2,
                                      kTitleFontSize * c, width, Rgb{0, 0, 0}, TextRole::Title});
    double noteTop = top + (!title.empty() ? kTitleBlock - kNoteBlock / 2 : 0) * c;
    for (const std::string& note : notes) {
        page.texts.push_back(PageText{note, centreX, noteTop + kNoteBlock * c / 2,
                                      kNoteFontSize * c, width, Rgb{0, 0, 0}, TextRole::Note});
        noteTop += kNoteBlock * c;
    }
}

void placeOn(PageLayout& page, const PageLayout& part, double dx, double dy) {
    page.cells.reserve(page.cells.size() + part.cells.size());
    for (FilledCell c : part.cells) {
        c.x += dx;
        c.y += dy;
        page.cells.push_back(c);
    }
    page.lines.reserve(page.lines.size() + part.lines.size());
    for (GridLine l : part.lines) {
        l.x1 += dx;
        l.x2 += dx;
        l.y1 += dy;
        l.y2 += dy;
        page.lines.push_back(l);
    }
    page.texts.reserve(page.texts.size() + part.texts.size());
    for (PageText t : part.texts) {
        t.centreX += dx;
        t.centreY += dy;
        page.texts.push_back(std::move(t));
    }
    page.marks.reserve(page.marks.size() + part.marks.size());
    for (JoinMark m : part.marks) {
        m.x += dx;
        m.y += dy;
        page.marks.push_back(m);
    }
}

PuzzleSheet sheetOf(const Crossword& crossword) {
    crossword.requireCurrentLines();
    PuzzleSheet sheet;
    sheet.width = crossword.sizex();
    sheet.height = crossword.sizey();
    sheet.columns = &crossword.columns();
    sheet.rows = &crossword.rows();
    sheet.cells = &crossword.cells();
    return sheet;
}

PuzzleSheet sheetOf(const Puzzle& puzzle) {
    PuzzleSheet sheet;
    sheet.width = puzzle.width;
    sheet.height = puzzle.height;
    sheet.columns = &puzzle.columns;
    sheet.rows = &puzzle.rows;
    sheet.cells = puzzle.picture.empty() ? nullptr : &puzzle.picture;
    return sheet;
}

std::string clueText(int number) {
    return number < 0 ? "*" : std::to_string(number);
}

PageLayout layoutPage(const PuzzleSheet& sheet, const LayoutOptions& options) {
    if (!sheet.columns || !sheet.rows || sheet.width < 0 || sheet.height < 0 ||
        sheet.columns->size() != static_cast<std::size_t>(sheet.width) ||
        sheet.rows->size() != static_cast<std::size_t>(sheet.height))
        throw std::invalid_argument("layoutPage: the clue lines do not match the field size");
    const std::size_t cellCount =
        static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height);
    const bool answer = options.part == PagePart::Answer;
    if (answer && (!sheet.cells || sheet.cells->size() != cellCount))
        throw std::invalid_argument("layoutPage: an answer page needs the picture");
    if (!(options.cellSize > 0) || !(options.margin >= 0))
        throw std::invalid_argument("layoutPage: the cell size must be positive");

    const Window w = clampWindow(options.window, sheet.width, sheet.height);
    const int cols = w.x1 - w.x0;
    const int rowCount = w.y1 - w.y0;
    const int dx =
        options.rowClueCells >= 0 ? options.rowClueCells : mostBlocks(*sheet.rows, w.y0, rowCount);
    const int dy = options.columnClueCells >= 0 ? options.columnClueCells
                                                : mostBlocks(*sheet.columns, w.x0, cols);
    const double c = options.cellSize;
    const double m = options.margin;

    PageLayout page;
    page.cellSize = c;
    const double gridWidth = (dx + cols) * c;
    const double gridHeight = (dy + rowCount) * c;
    const bool titled = !options.title.empty();
    const double titleHeight = headerCells(titled, options.notes.size()) * c;
    double contentWidth = gridWidth;
    if (titled)
        contentWidth = std::max(contentWidth, static_cast<double>(utf8Length(options.title)) *
                                                  kTitleCharWidth * kTitleFontSize * c);
    for (const std::string& note : options.notes)
        contentWidth = std::max(contentWidth, static_cast<double>(utf8Length(note)) *
                                                  kTitleCharWidth * kNoteFontSize * c);
    page.width = contentWidth + 2 * m;
    page.height = titleHeight + gridHeight + 2 * m;
    if (cols == 0 || rowCount == 0)
        return page;

    // The grid is centred under a title wider than itself.
    const double gx = m + (contentWidth - gridWidth) / 2; // left edge of the row clues
    const double gy = m + titleHeight;                    // top edge of the column clues
    const double fx = gx + dx * c;                        // the field's corner
    const double fy = gy + dy * c;
    const auto columnX = [&](int x) { return fx + (x - w.x0) * c; };
    const auto rowY = [&](int y) { return fy + (y - w.y0) * c; };

    addHeader(page, options.title, options.notes, page.width / 2, m, contentWidth, c);

    if (answer) {
        for (int y = w.y0; y < w.y1; ++y)
            for (int x = w.x0; x < w.x1; ++x) {
                const std::uint8_t v = (*sheet.cells)[static_cast<std::size_t>(x) +
                                                      static_cast<std::size_t>(sheet.width) *
                                                          static_cast<std::size_t>(y)];
                if (v != 0)
                    page.cells.push_back(FilledCell{columnX(x), rowY(y), c, paletteColour(v)});
            }
    }

    // Clue numbers: against the field, the farthest block farthest out.
    const bool mono = isMono(sheet);
    const auto addClue = [&](const ClueBlock& b, double x, double y) {
        if (b.length == 0)
            return;
        Rgb background = paletteColour(b.colour);
        if (mono && background == Rgb{0, 0, 0})
            background = Rgb{255, 255, 255};
        if (background != page.background)
            page.cells.push_back(FilledCell{x, y, c, background});
        const std::string text = clueText(b.length);
        page.texts.push_back(PageText{text, x + c / 2, y + c / 2, clueFontSize(text, c),
                                      kClueMaxWidth * c, textColourOn(background), TextRole::Clue});
    };
    for (int x = w.x0; x < w.x1; ++x) {
        const ClueLine& line = (*sheet.columns)[static_cast<std::size_t>(x)];
        for (int k = 0; k < dy; ++k)
            addClue(line.digitAt(dy - 1 - k), columnX(x), gy + k * c);
    }
    for (int y = w.y0; y < w.y1; ++y) {
        const ClueLine& line = (*sheet.rows)[static_cast<std::size_t>(y)];
        for (int k = 0; k < dx; ++k)
            addClue(line.digitAt(dx - 1 - k), gx + k * c, rowY(y));
    }

    // The grid: lines of the field run through the clue area beside them;
    // the corner where the two clue areas meet stays blank.
    const double fieldRight = columnX(w.x1);
    const double fieldBottom = rowY(w.y1);
    const auto add = [&](double x1, double y1, double x2, double y2, LineWeight weight) {
        page.lines.push_back(
            GridLine{x1, y1, x2, y2, widthOf(weight, c, options.minThinLine), weight});
    };
    const auto weight = [&](int i, int first, int last, int size) {
        return options.framedWindow ? weightAt(i, first, last) : weightAt(i, 0, size);
    };
    for (int x = w.x0; x <= w.x1; ++x)
        add(columnX(x), gy, columnX(x), fieldBottom, weight(x, w.x0, w.x1, sheet.width));
    for (int k = 0; k < dx; ++k)
        add(gx + k * c, fy, gx + k * c, fieldBottom, LineWeight::Thin);
    for (int y = w.y0; y <= w.y1; ++y)
        add(gx, rowY(y), fieldRight, rowY(y), weight(y, w.y0, w.y1, sheet.height));
    for (int k = 0; k < dy; ++k)
        add(fx, gy + k * c, fieldRight, gy + k * c, LineWeight::Thin);

    if (options.joinMarks) {
        // Triangles pointing away from the middle of every edge the field
        // goes on beyond, just outside the frame.
        const double s = kJoinMark * c;
        const double gap = s / 2;
        const double midX = (fx + fieldRight) / 2, midY = (fy + fieldBottom) / 2;
        if (w.x0 > 0)
            page.marks.push_back(JoinMark{gx - gap, midY, s, JoinSide::Left});
        if (w.x1 < sheet.width)
            page.marks.push_back(JoinMark{fieldRight + gap, midY, s, JoinSide::Right});
        if (w.y0 > 0)
            page.marks.push_back(JoinMark{midX, gy - gap, s, JoinSide::Top});
        if (w.y1 < sheet.height)
            page.marks.push_back(JoinMark{midX, fieldBottom + gap, s, JoinSide::Bottom});
    }
    return page;
}

} // namespace vek2
