#include "field_painter.h"

#include "cell_area.h"
#include "crossword.h"
#include "palette.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vek2 {

namespace {

const wxColour kGridColour(64, 64, 64);
const wxColour kProblemColour(220, 30, 30);

wxColour toColour(Rgb rgb) {
    return wxColour(rgb.r, rgb.g, rgb.b);
}

wxColour cellColour(int value) {
    return toColour(paletteColour(value));
}

// Index of a value's brush: the palette entries, then the fallback.
std::size_t brushIndex(int value) {
    return static_cast<std::size_t>(value >= 0 && value < kPaletteColours ? value
                                                                          : kPaletteColours);
}

// Filled rectangles of one colour, painted with one call when the context
// draws through a graphics context: a repaint of a large field would
// otherwise spend its time in per-call overhead.
class RectangleBatch {
public:
    void add(int x, int y, int w, int h) { rects_.emplace_back(x, y, w, h); }
    bool empty() const { return rects_.empty(); }

    void fill(wxDC& dc, const wxBrush& brush) {
        if (rects_.empty())
            return;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(brush);
        if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
            wxGraphicsPath path = gc->CreatePath();
            for (const wxRect& r : rects_)
                path.AddRectangle(r.x, r.y, r.width, r.height);
            gc->FillPath(path, wxWINDING_RULE);
        } else {
            for (const wxRect& r : rects_)
                dc.DrawRectangle(r);
        }
        rects_.clear();
    }

private:
    std::vector<wxRect> rects_;
};

// Below this many pixels per cell the thin lines would cover the picture.
constexpr int kSmallestCellWithThinLines = 3;

// Width of grid line number i counted from the field's left or top edge, of
// a field fieldCells across: 3 every tenth line, 2 every fifth, 1 otherwise
// and inside the clue areas. On small cells only every fifth line and the
// far border are drawn, one pixel wide; 0 means no line.
int gridLineWidth(int i, int fieldCells, int cell) {
    const bool ruled = i >= 0 && i % 5 == 0;
    if (cell < kSmallestCellWithThinLines)
        return ruled || i == fieldCells ? 1 : 0;
    if (!ruled)
        return 1;
    return i % 10 == 0 ? 3 : 2;
}

// Drawing cells [first, end) of one direction that the device may show.
struct Span {
    int first;
    int end;
};

Span visibleSpan(const wxDC& dc, int cell, int count, bool horizontal) {
    wxRect clip;
    dc.GetClippingBox(clip); // the whole device when nothing is clipped
    if (cell <= 0 || clip.IsEmpty())
        return Span{0, count};
    const int from = horizontal ? clip.x : clip.y;
    const int to = from + (horizontal ? clip.width : clip.height);
    return Span{std::clamp(from / cell - 1, 0, count), std::clamp(to / cell + 2, 0, count)};
}

bool isMono(const Crossword& cw) {
    return std::all_of(cw.cells().begin(), cw.cells().end(),
                       [](std::uint8_t v) { return static_cast<std::int8_t>(v) <= 1; });
}

// Where things go on the device: the drawing's geometry, grid lines scaled
// for a printer page, and the part of the drawing the device shows.
struct Layout : FieldGeometry {
    int lineScale = 1;        // grid lines are this many times as wide (printer pages)
    Span columns{0, 0};       // drawing columns the device shows, clue area included
    Span rows{0, 0};          // drawing rows the device shows
    int firstX = 0, endX = 0; // field columns shown
    int firstY = 0, endY = 0; // field rows shown
};

Layout makeLayout(wxDC& dc, const FieldGeometry& geometry) {
    Layout l;
    static_cast<FieldGeometry&>(l) = geometry;
    const wxSize ppi = dc.GetPPI();
    if (ppi.x >= 300) {
        // A printer page: fill it, leaving one cell of margin top and left.
        const wxSize page = dc.GetSize();
        l.cell =
            std::min(page.y / (l.height + l.clueRows + 2), page.x / (l.width + l.clueColumns + 2));
        dc.SetUserScale(1, 1);
        dc.SetDeviceOrigin(l.cell, l.cell);
        l.lineScale = ppi.x / 144;
    }
    // Only what the device shows is worth drawing: a repaint on screen covers
    // the visible part of the canvas. One cell of margin takes the numbers
    // that reach into their neighbours.
    l.columns = visibleSpan(dc, l.cell, l.width + l.clueColumns, true);
    l.rows = visibleSpan(dc, l.cell, l.height + l.clueRows, false);
    l.firstX = std::max(0, l.columns.first - l.clueColumns);
    l.endX = std::min(l.width, l.columns.end - l.clueColumns);
    l.firstY = std::max(0, l.rows.first - l.clueRows);
    l.endY = std::min(l.height, l.rows.end - l.clueRows);
    return l;
}

// One brush per palette colour, and the unsolved colour last.
using Brushes = std::array<wxBrush, kPaletteColours + 1>;

Brushes makeBrushes() {
    Brushes brushes;
    for (int i = 0; i < kPaletteColours; ++i)
        brushes[static_cast<std::size_t>(i)] = wxBrush(cellColour(i));
    brushes[kPaletteColours] = wxBrush(cellColour(kUnsolvedColour));
    return brushes;
}

void clearDevice(wxDC& dc) {
    // Cells and lines sit on whole pixels; smoothing would only blur them.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
}

// The value the field shows: the picture, or, while the author looks at it,
// the other solution the uniqueness check found (never during a solve).
std::uint8_t shownValue(const Crossword& cw, int x, int y) {
    const PictureFindings& f = cw.findings();
    if (f.otherShown && !cw.solvedShown() && f.otherSolution.size() == cw.cellCount())
        return f.otherSolution[static_cast<std::size_t>(cw.realPos(x, y))];
    return cw.visibleValue(x, y);
}

// One rectangle per horizontal run of one colour; white runs are the
// background already.
// Cells this small are drawn as one image of the part on show: a large
// field of noise would be a million rectangles.
constexpr int kLargestCellAsImage = 4;

void drawCellsAsImage(wxDC& dc, const Layout& l, const Crossword& cw, const Brushes& brushes) {
    const int columns = l.endX - l.firstX, rows = l.endY - l.firstY;
    if (columns <= 0 || rows <= 0)
        return;
    std::array<wxColour, kPaletteColours + 1> colours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = brushes[i].GetColour();
    const int c = l.cell;
    wxImage image(columns * c, rows * c, false);
    unsigned char* data = image.GetData();
    const std::size_t stride = static_cast<std::size_t>(columns * c) * 3;
    for (int y = 0; y < rows; ++y) {
        unsigned char* line = data + static_cast<std::size_t>(y * c) * stride;
        unsigned char* out = line;
        for (int x = 0; x < columns; ++x) {
            const wxColour& colour =
                colours[brushIndex(shownValue(cw, l.firstX + x, l.firstY + y))];
            for (int k = 0; k < c; ++k, out += 3) {
                out[0] = colour.Red();
                out[1] = colour.Green();
                out[2] = colour.Blue();
            }
        }
        for (int k = 1; k < c; ++k)
            std::copy(line, line + stride, line + static_cast<std::size_t>(k) * stride);
    }
    const wxRect at = l.cells(l.firstX, l.firstY, columns, rows);
    dc.DrawBitmap(wxBitmap(image), at.x, at.y, false);
}

void drawCells(wxDC& dc, const Layout& l, const Crossword& cw, const Brushes& brushes) {
    if (l.cell <= kLargestCellAsImage && l.lineScale == 1) {
        drawCellsAsImage(dc, l, cw, brushes);
        return;
    }
    std::array<RectangleBatch, kPaletteColours + 1> runs;
    for (int y = l.firstY; y < l.endY; ++y) {
        int x = l.firstX;
        while (x < l.endX) {
            const int value = shownValue(cw, x, y);
            int end = x + 1;
            while (end < l.endX && shownValue(cw, end, y) == value)
                ++end;
            if (value != 0) {
                const wxRect r = l.cells(x, y, end - x, 1);
                runs[brushIndex(value)].add(r.x, r.y, r.width, r.height);
            }
            x = end;
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].fill(dc, brushes[i]);
}

// The hatch over one cell: black and white diagonal stripes side by side,
// so that one of the two stands out on every colour; the rest of the cell
// shows through. Cells of two pixels become a black and white chequer.
wxBitmap hatchTile(int cell) {
    const wxColour mask(255, 0, 255);
    wxImage tile(cell, cell);
    const int period = std::max(3, cell / 3);
    const int width = std::max(1, cell / 20);
    for (int j = 0; j < cell; ++j)
        for (int i = 0; i < cell; ++i) {
            const int d = cell < 3 ? (i + j) % 2 : (i + j) % period;
            const wxColour c = d < width ? *wxBLACK : d < 2 * width ? *wxWHITE : mask;
            tile.SetRGB(i, j, c.Red(), c.Green(), c.Blue());
        }
    tile.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return wxBitmap(tile);
}

// Marks the cells that some solution of the clues colours differently from
// the picture. A cell of one pixel takes black or white, whichever differs
// more from its colour.
void drawAmbiguity(wxDC& dc, const Layout& l, const Crossword& cw) {
    // A uniqueness check's map, or else, when the author asked for it, what
    // the check while drawing has found so far.
    const bool live =
        !cw.findings().mapShown() && cw.display().liveHatch && cw.liveVerdictCurrent();
    const std::vector<std::uint8_t>& ambiguous =
        live ? cw.liveVerdict().ambiguous : cw.findings().ambiguous;
    if (ambiguous.size() != cw.cellCount() || cw.solvedShown() || l.lineScale > 1)
        return;
    const wxBitmap tile = l.cell >= 2 ? hatchTile(l.cell) : wxBitmap();
    RectangleBatch dark, light;
    for (int y = l.firstY; y < l.endY; ++y)
        for (int x = l.firstX; x < l.endX; ++x) {
            if (!ambiguous[static_cast<std::size_t>(cw.realPos(x, y))])
                continue;
            const wxRect r = l.cells(x, y, 1, 1);
            if (tile.IsOk()) {
                dc.DrawBitmap(tile, r.x, r.y, true);
                continue;
            }
            const Rgb c = paletteColour(shownValue(cw, x, y));
            (c.r * 3 + c.g * 6 + c.b < 5 * 255 ? light : dark).add(r.x, r.y, r.width, r.height);
        }
    dark.fill(dc, *wxBLACK_BRUSH);
    light.fill(dc, *wxWHITE_BRUSH);
}

int digitCount(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// A clue number in drawing cell (x, y): a cell of the block's colour with
// the number centred on it, in the largest size that keeps it clear of its
// neighbours (none when the cells are too small to read it).
void drawClueNumber(wxDC& dc, ClueFonts& fonts, const std::array<bool, kClueFontSizes>& legible,
                    int cell, int x, int y, const ClueBlock& block, bool mono) {
    if (block.length == 0)
        return;
    const wxColour colour = cellColour(block.colour);
    // A black-and-white crossword shows black numbers on white cells.
    const wxColour background = mono && colour == *wxBLACK ? *wxWHITE : colour;
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(x * cell, y * cell, cell, cell);
    const std::size_t size =
        static_cast<std::size_t>(std::min(digitCount(block.length), kClueFontSizes) - 1);
    if (!legible[size])
        return;
    DigitTiles& tiles = fonts[size];
    const bool whiteText = background.Red() + background.Green() + background.Blue() < 384;
    const int w = tiles.width(dc, block.length);
    const int h = tiles.height(dc, block.length);
    tiles.draw(dc, block.length, whiteText, x * cell + (cell - w) / 2,
               y * cell + std::max(0, (cell - h) / 2));
}

// The column clues above the field and the row clues left of it, each
// line's last number next to the field.
void drawClues(wxDC& dc, const Layout& l, const Crossword& cw, ClueFonts& fonts) {
    const bool mono = isMono(cw);
    std::array<bool, kClueFontSizes> legible{};
    for (std::size_t i = 0; i < fonts.size(); ++i)
        legible[i] = l.cell > 1 && fonts[i].fitTo(dc, l.cell, static_cast<int>(i) + 1);
    for (int x = l.firstX; x < l.endX; ++x)
        for (int k = l.rows.first; k < std::min(l.clueRows, l.rows.end); ++k)
            drawClueNumber(dc, fonts, legible, l.cell, l.clueColumns + x, k,
                           cw.columns()[static_cast<std::size_t>(x)].digitAt(l.clueRows - 1 - k),
                           mono);
    for (int y = l.firstY; y < l.endY; ++y)
        for (int k = l.columns.first; k < std::min(l.clueColumns, l.columns.end); ++k)
            drawClueNumber(dc, fonts, legible, l.cell, k, l.clueRows + y,
                           cw.rows()[static_cast<std::size_t>(y)].digitAt(l.clueColumns - 1 - k),
                           mono);
}

// The pending edit as the release would leave it: the pen's or the line's
// cells or a rectangle in the drawing colour, or the selected area lifted
// and following the mouse. Returns the area the marquee goes round, if any.
std::optional<wxRect> drawEditingPreview(wxDC& dc, const Layout& l, const Crossword& cw,
                                         const EditingState& editing, EditTool tool,
                                         const Brushes& brushes) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    const bool area = tool == EditTool::area;
    if (area && editing.areaSelected()) {
        const wxRect& selection = editing.selection;
        const wxPoint offset =
            editing.dragging() ? editing.dragCell - editing.dragStart : wxPoint(0, 0);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(l.cells(selection.x, selection.y, selection.width, selection.height));
        // Pasted cells that float leave what they covered behind them.
        if (const auto& floating = editing.floating;
            floating && floating->x == selection.x && floating->y == selection.y)
            for (int j = 0; j < floating->cells.height; ++j)
                for (int i = 0; i < floating->cells.width; ++i) {
                    dc.SetBrush(brushes[brushIndex(floating->beneath[static_cast<std::size_t>(
                        j * floating->cells.width + i)])]);
                    dc.DrawRectangle(l.cells(selection.x + i, selection.y + j, 1, 1));
                }
        for (int i = 0; i < selection.width; ++i)
            for (int j = 0; j < selection.height; ++j) {
                const int x = selection.x + i;
                const int y = selection.y + j;
                // A selection made before the field shrank may reach past it.
                if (x < 0 || y < 0 || x >= l.width || y >= l.height)
                    continue;
                dc.SetBrush(brushes[brushIndex(cw.visibleValue(x, y))]);
                dc.DrawRectangle(l.cells(x + offset.x, y + offset.y, 1, 1));
            }
        wxRect moved = selection;
        moved.Offset(offset);
        return moved;
    }
    if (!editing.dragging())
        return std::nullopt;
    const wxRect spanned = spannedRect(editing.dragStart, editing.dragCell);
    if (area)
        return spanned;
    dc.SetBrush(brushes[brushIndex(editing.drawColour)]);
    if (tool == EditTool::rectangle) {
        dc.DrawRectangle(l.cells(spanned.x, spanned.y, spanned.width, spanned.height));
    } else if (tool == EditTool::pen || tool == EditTool::line) {
        for (const CellPaint& c : editing.stroke)
            dc.DrawRectangle(l.cells(c.x, c.y, 1, 1));
    }
    return std::nullopt;
}

// Grid lines as filled bars: a line of width w at pixel p covers the pixels
// from p - w / 2 on, and reaches past its ends by as much, so that thick
// borders meet in full corners.
void drawGrid(wxDC& dc, const Layout& l) {
    RectangleBatch bars;
    const int bottom = (l.height + l.clueRows) * l.cell;
    const int right = (l.width + l.clueColumns) * l.cell;
    for (int x = l.columns.first - l.clueColumns; x <= l.columns.end - l.clueColumns; ++x) {
        const int w = gridLineWidth(x, l.width, l.cell) * l.lineScale;
        if (w > 0)
            bars.add((l.clueColumns + x) * l.cell - w / 2, -(w / 2), w, bottom + w);
    }
    for (int y = l.rows.first - l.clueRows; y <= l.rows.end - l.clueRows; ++y) {
        const int w = gridLineWidth(y, l.height, l.cell) * l.lineScale;
        if (w > 0)
            bars.add(-(w / 2), (l.clueRows + y) * l.cell - w / 2, right + w, w);
    }
    bars.fill(dc, wxBrush(kGridColour));
}

void drawMarquee(wxDC& dc, const Layout& l, const wxRect& area) {
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxRect r = l.cells(area.x, area.y, area.width, area.height);
    r.width += 1;
    r.height += 1;
    dc.DrawRectangle(r);
}

// The line the check before publishing refuses, framed in red across the
// field and its clues, so that the author sees where to draw.
void drawProblemLine(wxDC& dc, const Layout& l, const PublicationProblem& problem) {
    if (!problem.namesLine())
        return;
    const int width = std::max(2, l.cell / 6) * l.lineScale;
    dc.SetPen(wxPen(kProblemColour, width));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxRect line = problem.isRow ? wxRect(0, (l.clueRows + problem.line) * l.cell,
                                         (l.clueColumns + l.width) * l.cell, l.cell)
                                : wxRect((l.clueColumns + problem.line) * l.cell, 0, l.cell,
                                         (l.clueRows + l.height) * l.cell);
    dc.DrawRectangle(line.Deflate(width / 2));
}

// Blank corner where the clue areas meet; it hides the grid lines drawn
// across it and leaves the field's thick border.
void blankCorner(wxDC& dc, const Layout& l) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(-1, -1, l.clueColumns * l.cell, l.clueRows * l.cell);
}

} // namespace

void FieldPainter::paint(wxDC& dc, const Crossword& cw, const EditingState& editing, EditTool tool,
                         const FieldGeometry& geometry, const PublicationProblem* problemLine) {
    if (geometry.width == 0 || geometry.height == 0)
        return;
    const Layout layout = makeLayout(dc, geometry);
    const Brushes brushes = makeBrushes();
    clearDevice(dc);
    drawCells(dc, layout, cw, brushes);
    drawAmbiguity(dc, layout, cw);
    drawClues(dc, layout, cw, clueFonts_);
    std::optional<wxRect> marquee = drawEditingPreview(dc, layout, cw, editing, tool, brushes);
    if (tool != EditTool::area)
        marquee.reset();
    // A selection stays movable by the arrows under the other tools too, so
    // it stays in sight while it lasts.
    if (tool != EditTool::area && editing.areaSelected() && !editing.dragging())
        marquee = editing.selection;
    drawGrid(dc, layout);
    if (marquee)
        drawMarquee(dc, layout, *marquee);
    blankCorner(dc, layout);
    if (problemLine)
        drawProblemLine(dc, layout, *problemLine);
}

} // namespace vek2
