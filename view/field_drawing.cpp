// Drawing of the field: cells, clue areas, editing previews, grid, marquee.
#include "cell_area.h"
#include "crossword.h"
#include "digit_tiles.h"
#include "palette.h"
#include "vek2_view.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vek2 {

namespace {

const wxColour kGridColour(64, 64, 64);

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

// Width of grid line number i counted from the field's left or top edge:
// 3 every tenth line, 2 every fifth, 1 otherwise and inside the clue areas.
int gridLineWidth(int i) {
    if (i < 0 || i % 5 != 0)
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
    return std::all_of(cw.cells.begin(), cw.cells.end(),
                       [](std::uint8_t v) { return static_cast<std::int8_t>(v) <= 1; });
}

} // namespace

void Vek2View::OnDraw(wxDC* dcPointer) {
    if (!dcPointer)
        return;
    wxDC& dc = *dcPointer;
    Crossword& cw = crossword();
    cw.updateLines();
    const int W = cw.sizex;
    const int H = cw.sizey;
    if (W == 0 || H == 0)
        return;
    const int dx = cw.showDigits ? cw.rowDigits : 0;
    const int dy = cw.showDigits ? cw.columnDigits : 0;
    int f = 1;

    const wxSize ppi = dc.GetPPI();
    if (ppi.x >= 300) {
        // A printer page: fill it, leaving one cell of margin top and left.
        const wxSize page = dc.GetSize();
        cellSize = std::min(page.y / (H + dy + 2), page.x / (W + dx + 2));
        dc.SetUserScale(1, 1);
        dc.SetDeviceOrigin(cellSize, cellSize);
        f = ppi.x / 144;
    }
    const int c = cellSize;

    // Cells and lines sit on whole pixels; smoothing would only blur them.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);

    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);

    // Only what the device shows is worth drawing: a repaint on screen covers
    // the visible part of the canvas. One cell of margin takes the numbers
    // that reach into their neighbours.
    const Span columns = visibleSpan(dc, c, W + dx, true);
    const Span rows = visibleSpan(dc, c, H + dy, false);
    const int x0 = std::max(0, columns.first - dx), x1 = std::min(W, columns.end - dx);
    const int y0 = std::max(0, rows.first - dy), y1 = std::min(H, rows.end - dy);

    std::array<wxBrush, kPaletteColours + 1> brushes;
    for (int i = 0; i < kPaletteColours; ++i)
        brushes[static_cast<std::size_t>(i)] = wxBrush(cellColour(i));
    brushes[kPaletteColours] = wxBrush(cellColour(kUnsolvedColour));

    // Cells: one rectangle per horizontal run of one colour; white runs are
    // the background already.
    std::array<RectangleBatch, kPaletteColours + 1> runs;
    for (int y = y0; y < y1; ++y) {
        int x = x0;
        while (x < x1) {
            const int value = cw.visibleValue(x, y);
            int end = x + 1;
            while (end < x1 && cw.visibleValue(end, y) == value)
                ++end;
            if (value != 0)
                runs[brushIndex(value)].add((dx + x) * c, (dy + y) * c, (end - x) * c, c);
            x = end;
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].fill(dc, brushes[i]);

    const bool mono = isMono(cw);
    const int points = 2 * c / 3;
    if (points > 0) {
        if (!digitTiles_)
            digitTiles_ = std::make_unique<DigitTiles>();
        digitTiles_->setFont(
            wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold().FaceName("Arial")));
    }
    for (int x = x0; x < x1; ++x)
        for (int k = rows.first; k < std::min(dy, rows.end); ++k) {
            const ClueBlock b = cw.columns[static_cast<std::size_t>(x)].digitAt(dy - 1 - k);
            drawDigit(dc, dx + x, k, cellColour(b.colour), b.length, mono);
        }
    for (int y = y0; y < y1; ++y)
        for (int k = columns.first; k < std::min(dx, columns.end); ++k) {
            const ClueBlock b = cw.rows[static_cast<std::size_t>(y)].digitAt(dx - 1 - k);
            drawDigit(dc, k, dy + y, cellColour(b.colour), b.length, mono);
        }

    // Editing previews; the marquee goes round the area they leave in r.
    std::optional<wxRect> r;
    const bool dragging = dragStart.x != -1;
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (selectMode && (selection.width >= 2 || selection.height >= 2)) {
        const wxPoint offset = dragging ? dragCell - dragStart : wxPoint(0, 0);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle((dx + selection.x) * c, (dy + selection.y) * c, selection.width * c,
                         selection.height * c);
        for (int i = 0; i < selection.width; ++i)
            for (int j = 0; j < selection.height; ++j) {
                const int sx = selection.x + i;
                const int sy = selection.y + j;
                // A selection made before the field shrank may reach past it.
                if (sx < 0 || sy < 0 || sx >= W || sy >= H)
                    continue;
                dc.SetBrush(brushes[brushIndex(cw.visibleValue(sx, sy))]);
                dc.DrawRectangle((dx + sx + offset.x) * c, (dy + sy + offset.y) * c, c, c);
            }
        r = selection;
        r->Offset(offset);
    } else if (selectMode && dragging) {
        r = spannedRect(dragStart, dragCell);
    } else if (!selectMode && dragging) {
        const wxRect area = spannedRect(dragStart, dragCell);
        dc.SetBrush(brushes[brushIndex(drawColour)]);
        dc.DrawRectangle((dx + area.x) * c, (dy + area.y) * c, area.width * c, area.height * c);
    }

    // Grid lines as filled bars: a line of width w at pixel p covers the
    // pixels from p - w / 2 on, and reaches past its ends by as much, so
    // that thick borders meet in full corners.
    RectangleBatch lines;
    const int bottom = (H + dy) * c;
    const int right = (W + dx) * c;
    for (int x = columns.first - dx; x <= columns.end - dx; ++x) {
        const int w = gridLineWidth(x) * f;
        lines.add((dx + x) * c - w / 2, -(w / 2), w, bottom + w);
    }
    for (int y = rows.first - dy; y <= rows.end - dy; ++y) {
        const int w = gridLineWidth(y) * f;
        lines.add(-(w / 2), (dy + y) * c - w / 2, right + w, w);
    }
    lines.fill(dc, wxBrush(kGridColour));

    if (selectMode && r) {
        dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle((dx + r->x) * c, (dy + r->y) * c, r->width * c + 1, r->height * c + 1);
    }

    // Blank corner where the clue areas meet; it hides the grid lines drawn
    // across it and leaves the field's thick border.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(-1, -1, dx * c, dy * c);
}

void Vek2View::drawDigit(wxDC& dc, int x, int y, const wxColour& colour, int number, bool mono) {
    if (number == 0)
        return;
    const int c = cellSize;
    // A black-and-white crossword shows black numbers on white cells.
    const wxColour background = mono && colour == *wxBLACK ? *wxWHITE : colour;
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(x * c, y * c, c, c);
    if (2 * c / 3 <= 0 || !digitTiles_)
        return;
    const bool whiteText = background.Red() + background.Green() + background.Blue() < 384;
    const int w = digitTiles_->width(dc, number);
    digitTiles_->draw(dc, number, whiteText, x * c + (c - w) / 2, y * c);
}

} // namespace vek2
