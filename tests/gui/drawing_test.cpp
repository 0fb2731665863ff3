// The drawing of the field, its clues, the grid and the editing previews, read
// back pixel by pixel from a memory bitmap.
#include "gui_test.h"
#include "palette.h"
#include "picture.h"
#include "preview_image.h"
#include "preview_pane.h"
#include "render.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

namespace vek2 {

namespace {

const wxColour kGrid(64, 64, 64);
const wxColour kOrange(255, 128, 0);

wxColour colourOf(int index) {
    const Rgb rgb = paletteColour(index);
    return wxColour(rgb.r, rgb.g, rgb.b);
}

// Grid pixels in the row y around pixel column x (the line drawn at x).
int lineWidthAt(const wxImage& image, int x, int y) {
    int width = 0;
    for (int i = std::max(0, x - 3); i <= x + 3 && i < image.GetWidth(); ++i)
        width += pixel(image, i, y) == kGrid;
    return width;
}

int columnLineWidthAt(const wxImage& image, int x, int y) {
    int width = 0;
    for (int j = std::max(0, y - 3); j <= y + 3 && j < image.GetHeight(); ++j)
        width += pixel(image, x, j) == kGrid;
    return width;
}

// Pixels of the cell square (cx, cy) (in drawing cells) that have the colour.
int pixelsOf(const wxImage& image, int cx, int cy, int c, const wxColour& colour) {
    int n = 0;
    for (int y = cy * c + 2; y < (cy + 1) * c - 1; ++y)
        for (int x = cx * c + 2; x < (cx + 1) * c - 1; ++x)
            n += pixel(image, x, y) == colour;
    return n;
}

} // namespace

class DrawingTest : public GuiTest {};

TEST_F(DrawingTest, GridLinesAreThickerEveryFifthAndTenthLine) {
    // 12 columns, no digits: lines at 0 (3 wide), 1..4 (1), 5 (2), 10 (3),
    // the right edge 12 thin; rows likewise.
    openPicture({"100000000001", "000000000000", "000000000000", "000000000000", "000000000000",
                 "000000000000", "000000000000"});
    const int c = 20;
    // The painter alone: the view would frame the empty lines in red.
    const wxImage image = render(document()->crossword(), EditingState{}, c);
    const int y = c / 2 + c;                // middle of the second row of cells
    EXPECT_EQ(lineWidthAt(image, 0, y), 2); // 3 wide, one pixel left of the bitmap
    for (int x : {1, 2, 3, 4, 6, 9, 11, 12})
        EXPECT_EQ(lineWidthAt(image, x * c, y), 1) << x;
    EXPECT_EQ(lineWidthAt(image, 5 * c, y), 2);
    EXPECT_EQ(lineWidthAt(image, 10 * c, y), 3);
    const int x = c / 2 + c;
    EXPECT_EQ(columnLineWidthAt(image, x, 5 * c), 2);
    EXPECT_EQ(columnLineWidthAt(image, x, 7 * c), 1); // bottom edge, 7 rows
    EXPECT_EQ(columnLineWidthAt(image, x, 3 * c), 1);
    // Lines end at the drawing's edge.
    EXPECT_EQ(pixel(image, 12 * c + 3, y), *wxWHITE);
}

TEST_F(DrawingTest, CellsArePaintedInTheirPaletteColoursAndTheRestIsWhite) {
    openPicture({"012", "345", "678"});
    const int c = 16;
    const wxImage image = render(*view(), c);
    for (int v = 0; v <= 8; ++v) {
        const int x = v % 3, y = v / 3;
        EXPECT_EQ(pixel(image, x * c + c / 2, y * c + c / 2), colourOf(v)) << v;
    }
    EXPECT_EQ(pixel(image, 3 * c + 2, c), *wxWHITE); // outside the drawing
}

TEST_F(DrawingTest, UnsolvedCellsShowInOrangeWhileASolvingRunIsShown) {
    Vek2Doc* doc = openPicture({"11", "01"});
    doc->showSolving({true, false, true, false});
    const int c = 16;
    const wxImage image = render(*view(), c);
    EXPECT_EQ(pixel(image, c / 2, c / 2), colourOf(1));
    EXPECT_EQ(pixel(image, c + c / 2, c / 2), kOrange);
    EXPECT_EQ(pixel(image, c / 2, c + c / 2), *wxWHITE);
    EXPECT_EQ(pixel(image, c + c / 2, c + c / 2), kOrange);
    doc->endSolving();
}

TEST_F(DrawingTest, CluesStandAgainstTheFieldWithTheTextColourOfTheirBackground) {
    // Column 0 holds blocks 3 and 1 (2 numbers); column 1 holds four, so
    // the column-clue area is 4 rows high.
    Vek2Doc* doc = openPicture({"11", "10", "11", "00", "11", "00", "01"});
    const Crossword& cw = doc->crossword();
    showDigits(true);
    ASSERT_EQ(cw.columnDigits(), 4);
    ASSERT_EQ(cw.rowDigits(), 1);
    const int c = 40;
    const wxImage image = render(*view(), c);
    // The clue areas keep a column and a row to spare, far from the field.
    const FieldGeometry& g = view()->geometry();
    ASSERT_EQ(g.clueColumns, 2);
    ASSERT_EQ(g.clueRows, 5);
    int dx = g.clueColumns;
    // Black-and-white picture: numbers are black on white cells, and the
    // outer positions above column 0 stay empty.
    for (int k = 0; k < g.clueRows; ++k) {
        const int blackText = pixelsOf(image, dx, k, c, *wxBLACK);
        if (k < 3)
            EXPECT_EQ(blackText, 0) << k;
        else
            EXPECT_GT(blackText, 10) << k;
        EXPECT_EQ(pixel(image, dx * c + 3, k * c + c - 3), *wxWHITE) << k;
    }

    // With a second colour the clues take their block colours: white
    // numbers on black.
    doc->apply(edits::PaintCells{{CellPaint{1, 0, 2}}});
    const wxImage colour = render(*view(), c);
    ASSERT_EQ(cw.rowDigits(), 2); // row 0 now has two blocks
    dx = view()->geometry().clueColumns;
    EXPECT_EQ(pixel(colour, dx * c + 3, 4 * c + c - 3), *wxBLACK);
    EXPECT_GT(pixelsOf(colour, dx, 4, c, *wxWHITE), 10);
    // The grey first block of column 1, farthest from the field, is a grey
    // clue with black text.
    EXPECT_EQ(pixel(colour, (dx + 1) * c + 3, 2 * c - 3), colourOf(2));
    EXPECT_GT(pixelsOf(colour, dx + 1, 1, c, *wxBLACK), 10);
}

// Numbers side by side keep a gap between them at every zoom (two-digit
// ones at the usual zooms ran together into one long number), and a cell
// holds the whole number.
TEST_F(DrawingTest, CluesSideBySideKeepAGapBetweenThem) {
    // Rows of blocks of 30 and of 100 cells, four to a row.
    for (int length : {30, 100}) {
        std::string row;
        for (int b = 0; b < 4; ++b)
            row += std::string(static_cast<std::size_t>(length), '1') + "0";
        const Crossword cw = picture({row, row});
        for (int c : {8, 12, 16, 20, 24, 40}) {
            const wxImage image = render(cw, EditingState{}, c, EditTool::rectangle, true);
            const FieldGeometry g = FieldGeometry::of(cw, c, true);
            const int y0 = g.clueRows * c;
            int ink = 0;
            for (int k = g.clueColumns - 4; k < g.clueColumns; ++k)
                for (int y = y0 + 2; y < y0 + c - 1; ++y)
                    for (int x = k * c + 1; x < (k + 1) * c; ++x) {
                        // Text, not the grid's lines.
                        const bool dark =
                            pixel(image, x, y).Red() < 128 && pixel(image, x, y) != kGrid;
                        ink += dark ? 1 : 0;
                        // The grid line is at the cell's first column.
                        if (x == k * c + 1 || x == (k + 1) * c - 1) {
                            EXPECT_FALSE(dark) << length << " at " << c << " px: clue " << k
                                               << " touches its neighbour at " << x << ", " << y;
                        }
                    }
            // Three digits do not fit a cell of 8 pixels legibly: none then.
            if (length < 100 || c > 8) {
                EXPECT_GT(ink, 4 * 4) << length << " at " << c << " px: the numbers are drawn";
            }
        }
    }
}

TEST_F(DrawingTest, MixedLinesShowOrangeNumbersAndAsterisks) {
    Vek2Doc* doc = openPicture({"1101101", "0000000", "1000001"});
    const Crossword& cw = doc->crossword();
    showDigits(true);
    doc->apply(edits::ToggleMixed{true, 0});
    doc->apply(edits::ToggleHidden{true, 0, 0});
    const int c = 40;
    const wxImage image = render(*view(), c);
    ASSERT_EQ(cw.rowDigits(), 3);
    // The spare column of the row clues is the first one.
    const int dy = view()->geometry().clueRows;
    ASSERT_EQ(view()->geometry().clueColumns, 4);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(pixel(image, k * c + 3, dy * c + c - 3), kOrange) << k;
        EXPECT_GT(pixelsOf(image, k, dy, c, *wxWHITE), 5) << k;
    }
}

TEST_F(DrawingTest, TheCornerStaysBlankAndKeepsTheFieldBorder) {
    Vek2Doc* doc = openPicture({"101", "010", "101"});
    showDigits(true);
    const int c = 20;
    const wxImage image = render(*view(), c);
    ASSERT_EQ(doc->crossword().rowDigits(), 2);
    ASSERT_EQ(doc->crossword().columnDigits(), 2);
    const int dx = view()->geometry().clueColumns, dy = view()->geometry().clueRows;
    ASSERT_EQ(dx, 3); // a column and a row to spare
    ASSERT_EQ(dy, 3);
    // Where the thin clue lines would cross inside the corner: white.
    EXPECT_EQ(pixel(image, c, c), *wxWHITE);
    EXPECT_EQ(pixel(image, c, 2 * c - 3), *wxWHITE);
    // The field's left border is 3 wide and runs up through the corner's edge.
    EXPECT_EQ(lineWidthAt(image, dx * c, c / 2), 3);
    EXPECT_EQ(lineWidthAt(image, dx * c, (dy + 1) * c + c / 2), 3);
}

TEST_F(DrawingTest, EditingPreviewsShowTheDragAndTheLiftedSelection) {
    openPicture({"11000", "11000", "00000", "00000"});
    const Crossword& cw = document()->crossword();
    EditingState v;
    const int c = 16;
    const auto centre = [c](int x, int y) { return wxPoint(x * c + c / 2, y * c + c / 2); };

    // A pending drag outside the area tool shows its rectangle in the
    // colour the release would draw.
    v.dragStart = wxPoint(4, 3);
    v.dragCell = wxPoint(3, 2);
    v.drawColour = 5;
    wxImage image = render(cw, v, c);
    for (wxPoint cell : {wxPoint(3, 2), wxPoint(4, 2), wxPoint(3, 3), wxPoint(4, 3)})
        EXPECT_EQ(pixel(image, centre(cell.x, cell.y).x, centre(cell.x, cell.y).y), colourOf(5));
    EXPECT_EQ(pixel(image, centre(2, 2).x, centre(2, 2).y), *wxWHITE);

    // A selected area being dragged: its place is white, its cells follow
    // the mouse, and the dotted marquee goes round the moved block.
    v.selection = wxRect(0, 0, 2, 2);
    v.dragStart = wxPoint(0, 0);
    v.dragCell = wxPoint(2, 1);
    image = render(cw, v, c, EditTool::area);
    EXPECT_EQ(pixel(image, centre(0, 0).x, centre(0, 0).y), *wxWHITE);
    EXPECT_EQ(pixel(image, centre(1, 0).x, centre(1, 0).y), *wxWHITE);
    EXPECT_EQ(pixel(image, centre(2, 1).x, centre(2, 1).y), *wxBLACK);
    EXPECT_EQ(pixel(image, centre(3, 2).x, centre(3, 2).y), *wxBLACK);
    EXPECT_EQ(pixel(image, centre(4, 2).x, centre(4, 2).y), *wxWHITE);
    int white = 0, dark = 0;
    for (int x = 2 * c + 1; x < 4 * c; ++x) {
        const wxColour p = pixel(image, x, 1 * c);
        white += p == *wxWHITE;
        dark += p == kGrid;
    }
    EXPECT_GT(white, 5); // dotted: white and grid pixels alternate
    EXPECT_GT(dark, 5);

    // Under another tool a selection, which the arrows still move, keeps its
    // marquee, round the selection where it is.
    v.dragStart = v.dragCell = wxPoint(-1, -1);
    image = render(cw, v, c, EditTool::pen);
    white = dark = 0;
    for (int x = 0 * c + 1; x < 2 * c; ++x) {
        const wxColour p = pixel(image, x, 2 * c);
        white += p == *wxWHITE;
        dark += p == kGrid;
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(dark, 5);

    // A selection reaching past a field that shrank is drawn without
    // touching cells that are gone.
    v.selection = wxRect(3, 2, 4, 4);
    v.dragStart = wxPoint(-1, -1);
    image = render(cw, v, c, EditTool::area);
    EXPECT_EQ(pixel(image, centre(3, 2).x, centre(3, 2).y), *wxWHITE);
}

TEST_F(DrawingTest, AnEmptyFieldDrawsNothing) {
    Vek2Doc* doc = openPicture({"1"});
    doc->setContent(Crossword());
    setZoom(10);
    wxBitmap bitmap(20, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        view()->OnDraw(&dc);
    }
    EXPECT_EQ(pixel(bitmap.ConvertToImage(), 5, 5), *wxRED);
}

TEST_F(DrawingTest, PreviewShowsThePictureWithMarkerStripsAndGaps) {
    // 30 x 20 with an empty first column and an empty last row, and a solid
    // row 3.
    std::vector<std::string> rows(20, std::string(30, '0'));
    for (int y = 0; y < 19; ++y)
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(1 + y)] = '3';
    rows[3] = "0" + std::string(29, '1');
    openPicture(rows);
    const wxBitmap& bitmap = view()->previewImage(200, 600);
    ASSERT_EQ(bitmap.GetWidth(), 192); // s = min(600 / 20, 199 / 30) = 6
    ASSERT_EQ(bitmap.GetHeight(), 126);
    const wxImage image = bitmap.ConvertToImage();
    const int s = 6;
    const auto at = [&](int x, int y) { return pixel(image, x * s + s / 2, y * s + s / 2); };
    // A strip pixel: at the strip's own place, a thin line beside the cells.
    const auto strip = [&](int x, int y) { return pixel(image, x * s, y * s); };
    EXPECT_EQ(at(1, 0), colourOf(3));
    EXPECT_EQ(at(5, 3), colourOf(1));
    EXPECT_EQ(strip(30, 5), kOrange);   // strip right of the picture
    EXPECT_EQ(strip(30, 19), *wxWHITE); // gap beside the empty row
    EXPECT_EQ(strip(30, 3), kOrange);   // row 3 starts with a background cell
    EXPECT_EQ(strip(2, 20), kOrange);   // strip below the picture
    EXPECT_EQ(strip(0, 20), *wxWHITE);  // gap below the empty column
    EXPECT_EQ(strip(30, 20), kOrange);  // the strips meet
    EXPECT_EQ(at(30, 5), *wxWHITE);     // the strip is no band
    EXPECT_EQ(at(31, 3), *wxWHITE);     // white column at the right
    EXPECT_EQ(at(31, 20), *wxWHITE);

    // A pane smaller than the picture gets all of it in small, in its shape
    // (32 x 21 pixels with the strips).
    const wxBitmap& small = view()->previewImage(10, 10);
    EXPECT_EQ(small.GetWidth(), 10);
    EXPECT_EQ(small.GetHeight(), 7);
}

// The strips beside the picture are thin lines however large the cells are
// drawn: on a small picture they were orange bands as wide as a cell.
TEST_F(DrawingTest, PreviewStripsAreThinLinesAtEveryCellSize) {
    // Every line holds background and colour: the strips are orange along
    // their whole length.
    const auto diagonals = [](int width, int height) {
        std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, '0'));
        for (int y = 0; y < height; ++y)
            for (int x = (3 - y % 3) % 3; x < width; x += 3)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '1';
        return rows;
    };
    struct Case {
        std::vector<std::string> rows;
        int pixelsPerCell;
    };
    const Case cases[] = {
        {{"10", "01"}, 99},      // a 200 x 222 pane: min(222 / 2, 199 / 2)
        {diagonals(10, 10), 19}, // min(22, 19)
        {diagonals(99, 50), 2},
        {diagonals(150, 150), 1}, // the plain pixels
    };
    for (const Case& c : cases) {
        openPicture(c.rows);
        const int width = static_cast<int>(c.rows[0].size());
        const int height = static_cast<int>(c.rows.size());
        const wxImage image = view()->previewImage(200, 222).ConvertToImage();
        int across = 0, down = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            across += pixel(image, x, c.pixelsPerCell / 2) == kOrange;
        for (int y = 0; y < image.GetHeight(); ++y)
            down += pixel(image, c.pixelsPerCell / 2, y) == kOrange;
        EXPECT_EQ(across, std::min(c.pixelsPerCell, kPreviewStripWidth))
            << width << " x " << height;
        EXPECT_EQ(down, std::min(c.pixelsPerCell, kPreviewStripWidth)) << width << " x " << height;
        EXPECT_EQ(pixel(image, width * c.pixelsPerCell, c.pixelsPerCell / 2), kOrange);
    }
}

// At one and two pixels per cell (a large field at fit) the grid must not
// hide the picture: only every fifth line is drawn.
TEST_F(DrawingTest, SmallCellsLeaveThePictureVisible) {
    Crossword cw = picture(std::vector<std::string>(40, std::string(40, '1')));
    for (int cell : {1, 2}) {
        const wxImage image = render(cw, EditingState{}, cell);
        int black = 0;
        for (int y = 0; y < 40 * cell; ++y)
            for (int x = 0; x < 40 * cell; ++x)
                black += pixel(image, x, y) == *wxBLACK;
        EXPECT_GT(black, 40 * cell * 40 * cell * 6 / 10) << cell << " px per cell";
    }
}

TEST_F(DrawingTest, PreviewKeepsItsLastImageWhileASolvingRunIsShown) {
    Vek2Doc* doc = openPicture({"10", "01"});
    // The pane's own size: the canvas asks for that one at every change.
    const wxSize pane = canvas().previewPane()->GetClientSize();
    const wxBitmap before = view()->previewImage(pane.x, pane.y);
    doc->showSolving({false, false, false, false});
    EXPECT_TRUE(view()->previewImage(pane.x, pane.y).IsSameAs(before));
    doc->endSolving();
    EXPECT_TRUE(view()->previewImage(pane.x, pane.y).IsSameAs(before));
    doc->apply(edits::PaintCells{{CellPaint{0, 0, 5}}});
    EXPECT_FALSE(view()->previewImage(pane.x, pane.y).IsSameAs(before));
}

} // namespace vek2
