#include "cairo_page.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vek2 {

namespace {

// Installed with the program's fonts; fontconfig substitutes another sans
// serif where it is missing.
const char kFont[] = "DejaVu Sans,sans-serif Bold";

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct FontOptionsFree {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct FontDescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

void setColour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

int weightIndex(LineWeight weight) {
    switch (weight) {
    case LineWeight::Thin:
        return 0;
    case LineWeight::Medium:
        return 1;
    case LineWeight::Bold:
        break;
    }
    return 2;
}

// Shaping text is the slow part of a page: every distinct number is laid
// out once and drawn wherever it occurs.
class TextPainter {
public:
    TextPainter(cairo_t* cr, bool raster) : cr_(cr), context_(pango_cairo_create_context(cr)) {
        std::unique_ptr<cairo_font_options_t, FontOptionsFree> options(cairo_font_options_create());
        // Positions and widths exactly as designed: hinting them to whole
        // units would move numbers by up to a unit, which is a millimetre
        // in a PDF.
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        if (!raster)
            cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }

    void draw(const PageText& text) {
        PangoLayout* layout = layoutFor(text);
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout, &ink, &logical);
        // Numbers are centred by their ink, so that "1" and "*" sit in the
        // middle of the cell too; a title keeps its baseline.
        const PangoRectangle& box = text.role == TextRole::Clue ? ink : logical;
        const double x = static_cast<double>(box.x) / PANGO_SCALE;
        const double y = static_cast<double>(box.y) / PANGO_SCALE;
        const double w = static_cast<double>(box.width) / PANGO_SCALE;
        const double h = static_cast<double>(box.height) / PANGO_SCALE;
        const double squeeze = w > text.maxWidth && w > 0 ? text.maxWidth / w : 1.0;

        cairo_save(cr_);
        cairo_translate(cr_, text.centreX, text.centreY);
        cairo_scale(cr_, squeeze, 1.0);
        const double from = text.align == TextAlign::Left    ? 0
                            : text.align == TextAlign::Right ? -w
                                                             : -w / 2;
        cairo_move_to(cr_, from - x, -(y + h / 2));
        setColour(cr_, text.colour);
        pango_cairo_show_layout(cr_, layout);
        cairo_restore(cr_);
    }

private:
    PangoLayout* layoutFor(const PageText& text) {
        auto key = std::make_pair(text.text, text.size);
        auto found = cache_.find(key);
        if (found != cache_.end())
            return found->second.get();
        std::unique_ptr<PangoLayout, GObjectUnref> layout(pango_layout_new(context_.get()));
        std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(
            pango_font_description_from_string(kFont));
        pango_font_description_set_absolute_size(font.get(), text.size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.text.c_str(), static_cast<int>(text.text.size()));
        return cache_.emplace(std::move(key), std::move(layout)).first->second.get();
    }

    cairo_t* cr_;
    std::unique_ptr<PangoContext, GObjectUnref> context_;
    std::map<std::pair<std::string, double>, std::unique_ptr<PangoLayout, GObjectUnref>> cache_;
};

void drawJoinMarks(cairo_t* cr, const PageLayout& page) {
    if (page.marks.empty())
        return;
    for (const JoinMark& m : page.marks) {
        const double h = m.size / 2;
        const double dx = m.side == JoinSide::Left ? -1 : m.side == JoinSide::Right ? 1 : 0;
        const double dy = m.side == JoinSide::Top ? -1 : m.side == JoinSide::Bottom ? 1 : 0;
        cairo_move_to(cr, m.x + dy * h, m.y + dx * h);
        cairo_line_to(cr, m.x - dy * h, m.y - dx * h);
        cairo_line_to(cr, m.x + dx * h, m.y + dy * h);
        cairo_close_path(cr);
    }
    setColour(cr, page.lineColour);
    cairo_fill(cr);
}

// Cells and lines drawn exactly, each colour and each line width as one path.
void drawShapes(cairo_t* cr, const PageLayout& page) {
    std::map<std::array<std::uint8_t, 3>, std::vector<const FilledCell*>> byColour;
    for (const FilledCell& c : page.cells)
        byColour[{c.colour.r, c.colour.g, c.colour.b}].push_back(&c);
    for (const auto& [colour, cells] : byColour) {
        for (const FilledCell* c : cells)
            cairo_rectangle(cr, c->x, c->y, c->size, c->size);
        setColour(cr, cells.front()->colour);
        cairo_fill(cr);
    }

    setColour(cr, page.lineColour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // A page of a book holds grids of several cell sizes.
    std::map<double, std::vector<const GridLine*>> byWidth;
    for (const GridLine& l : page.lines)
        byWidth[l.width].push_back(&l);
    for (const auto& [width, lines] : byWidth) {
        for (const GridLine* l : lines) {
            cairo_move_to(cr, l->x1, l->y1);
            cairo_line_to(cr, l->x2, l->y2);
        }
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    drawJoinMarks(cr, page);
}

// The same in device pixels: cells cover whole pixels, a line of w pixels
// at pixel p covers p - w / 2 onwards, as the canvas draws it.
void drawShapesOnPixels(cairo_t* cr, const PageLayout& page) {
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    const auto device = [&](double x, double y) {
        cairo_matrix_transform_point(&user, &x, &y);
        return std::make_pair(std::lround(x), std::lround(y));
    };
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);

    std::map<std::array<std::uint8_t, 3>, std::vector<const FilledCell*>> byColour;
    for (const FilledCell& c : page.cells)
        byColour[{c.colour.r, c.colour.g, c.colour.b}].push_back(&c);
    for (const auto& [colour, cells] : byColour) {
        for (const FilledCell* c : cells) {
            const auto [x0, y0] = device(c->x, c->y);
            const auto [x1, y1] = device(c->x + c->size, c->y + c->size);
            cairo_rectangle(cr, static_cast<double>(x0), static_cast<double>(y0),
                            static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
        }
        setColour(cr, cells.front()->colour);
        cairo_fill(cr);
    }

    // Thin lines one pixel (or more on large cells), medium and bold two and
    // three times that: the steps stay visible at every size.
    double unit = std::hypot(user.xx, user.yx);
    const long thin = std::max(1L, std::lround(page.cellSize / 40 * unit));
    for (const GridLine& l : page.lines) {
        const long w = thin * (weightIndex(l.weight) + 1);
        auto [x1, y1] = device(l.x1, l.y1);
        auto [x2, y2] = device(l.x2, l.y2);
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        cairo_rectangle(cr, static_cast<double>(x1 - w / 2), static_cast<double>(y1 - w / 2),
                        static_cast<double>(x2 - x1 + w), static_cast<double>(y2 - y1 + w));
    }
    setColour(cr, page.lineColour);
    cairo_fill(cr);
    cairo_restore(cr);
    drawJoinMarks(cr, page);
}

} // namespace

void drawPage(cairo_t* cr, const PageLayout& page, Snapping snapping) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    setColour(cr, page.background);
    cairo_fill(cr);
    if (snapping == Snapping::DevicePixels)
        drawShapesOnPixels(cr, page);
    else
        drawShapes(cr, page);
    TextPainter painter(cr, snapping == Snapping::DevicePixels);
    for (const PageText& text : page.texts)
        painter.draw(text);
    cairo_restore(cr);
}

} // namespace vek2
