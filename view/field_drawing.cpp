// Drawing of the field: cells, clue areas, editing previews, grid, marquee.
#include "crossword.h"
#include "palette.h"
#include "vek2_view.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

const wxColour kGridColour(64, 64, 64);

wxColour toColour(Rgb rgb) {
    return wxColour(rgb.r, rgb.g, rgb.b);
}

wxColour cellColour(int value) {
    return toColour(paletteColour(value));
}

// One brush per palette entry plus the fallback, made once per drawing: the
// drawing sets a brush for every run of cells.
class PaletteBrushes {
public:
    PaletteBrushes() {
        for (int i = 0; i < kPaletteColours; ++i)
            brushes_[static_cast<std::size_t>(i)] = wxBrush(cellColour(i));
        brushes_[kPaletteColours] = wxBrush(cellColour(kUnsolvedColour));
    }
    const wxBrush& operator[](int value) const {
        return brushes_[static_cast<std::size_t>(
            value >= 0 && value < kPaletteColours ? value : kPaletteColours)];
    }

private:
    std::array<wxBrush, kPaletteColours + 1> brushes_;
};

// Width of grid line number i counted from the field's left or top edge:
// 3 every tenth line, 2 every fifth, 1 otherwise and inside the clue areas.
int gridLineWidth(int i) {
    if (i < 0 || i % 5 != 0)
        return 1;
    return i % 10 == 0 ? 3 : 2;
}

wxRect spannedRect(wxPoint a, wxPoint b) {
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1,
                  std::abs(a.y - b.y) + 1);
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

    // Cells, one rectangle per horizontal run of one colour; white runs are
    // the background already.
    const PaletteBrushes brushes;
    for (int y = 0; y < H; ++y) {
        int x = 0;
        while (x < W) {
            const int value = cw.visibleValue(x, y);
            int end = x + 1;
            while (end < W && cw.visibleValue(end, y) == value)
                ++end;
            if (value != 0) {
                dc.SetBrush(brushes[value]);
                dc.DrawRectangle((dx + x) * c, (dy + y) * c, (end - x) * c, c);
            }
            x = end;
        }
    }

    const bool mono = isMono(cw);
    const int points = 2 * c / 3;
    if (points > 0)
        dc.SetFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold().FaceName("Arial")));
    for (int x = 0; x < W; ++x)
        for (int k = 0; k < dy; ++k) {
            const ClueBlock b = cw.columns[static_cast<std::size_t>(x)].digitAt(dy - 1 - k);
            drawDigit(dc, dx + x, k, cellColour(b.colour), b.length, mono);
        }
    for (int y = 0; y < H; ++y)
        for (int k = 0; k < dx; ++k) {
            const ClueBlock b = cw.rows[static_cast<std::size_t>(y)].digitAt(dx - 1 - k);
            drawDigit(dc, k, dy + y, cellColour(b.colour), b.length, mono);
        }

    // Editing previews; the marquee goes round the area they leave in r.
    std::optional<wxRect> r;
    const bool dragging = dragStart.x != -1;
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
                dc.SetBrush(brushes[cw.visibleValue(sx, sy)]);
                dc.DrawRectangle((dx + sx + offset.x) * c, (dy + sy + offset.y) * c, c, c);
            }
        r = selection;
        r->Offset(offset);
    } else if (selectMode && dragging) {
        r = spannedRect(dragStart, dragCell);
    } else if (!selectMode && dragging) {
        const wxRect area = spannedRect(dragStart, dragCell);
        dc.SetBrush(brushes[drawColour]);
        dc.DrawRectangle((dx + area.x) * c, (dy + area.y) * c, area.width * c, area.height * c);
    }

    std::array<wxPen, 4> pens;
    for (int w = 1; w <= 3; ++w) {
        pens[static_cast<std::size_t>(w)] = wxPen(kGridColour, w * f, wxPENSTYLE_SOLID);
        pens[static_cast<std::size_t>(w)].SetCap(wxCAP_PROJECTING);
    }
    for (int x = -dx; x <= W; ++x) {
        dc.SetPen(pens[static_cast<std::size_t>(gridLineWidth(x))]);
        dc.DrawLine((dx + x) * c, 0, (dx + x) * c, (H + dy) * c);
    }
    for (int y = -dy; y <= H; ++y) {
        dc.SetPen(pens[static_cast<std::size_t>(gridLineWidth(y))]);
        dc.DrawLine(0, (dy + y) * c, (W + dx) * c, (dy + y) * c);
    }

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
    if (2 * c / 3 <= 0)
        return;
    const int sum = background.Red() + background.Green() + background.Blue();
    dc.SetTextForeground(sum < 384 ? *wxWHITE : *wxBLACK);
    const wxString text = number == -1 ? wxString("*") : wxString::Format("%d", number);
    const int w = dc.GetTextExtent(text).x;
    dc.DrawText(text, x * c + (c - w) / 2, y * c);
}
