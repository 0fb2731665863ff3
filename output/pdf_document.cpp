/*
 * Draws page layouts through cairo into a PDF that is collected in a string, one PDF page per
 * layout. pdfInfoOf picks the document's properties from a puzzle, and pdfDocument writes them
 * before the first page. The bytes are complete once the surface is finished.
 */
#include "pdf_document.h"

#include "cairo_page.h"
#include "cairo_stream.h"

#include <cairo-pdf.h>

#include <memory>

namespace vek2 {

namespace {

// PDF lengths are in points, 72 to the inch: 210 mm are about 595.3.
constexpr double kPointsPerMm = 72.0 / 25.4;

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void setMetadata(cairo_surface_t* surface, cairo_pdf_metadata_t key, const std::string& value) {
    if (!value.empty())
        cairo_pdf_surface_set_metadata(surface, key, value.c_str());
}

} // namespace

// Without a description, source and id are joined by a space; if one is missing the other stands
// alone, with no stray space.
PdfInfo pdfInfoOf(const PuzzleInfo& info) {
    PdfInfo pdf;
    pdf.title = info.title;
    pdf.author = info.author;
    pdf.subject = info.description;
    if (pdf.subject.empty())
        pdf.subject = info.id.empty() || info.source.empty() ? info.source + info.id
                                                             : info.source + " " + info.id;
    return pdf;
}

std::string pdfDocument(const std::vector<PageLayout>& pages, const PdfInfo& info) {
    std::string bytes;
    if (pages.empty())
        return bytes;
    {
        std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
            cairo_pdf_surface_create_for_stream(appendToString, &bytes,
                                                pages.front().width * kPointsPerMm,
                                                pages.front().height * kPointsPerMm));
        // cairo reports a failed creation through the surface's status, not by a null pointer.
        checkCairo(cairo_surface_status(surface.get()));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Vek2");
        setMetadata(surface.get(), CAIRO_PDF_METADATA_TITLE, info.title);
        setMetadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, info.author);
        setMetadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, info.subject);
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        for (const PageLayout& page : pages) {
            // Has to precede the page's drawing; the size given at creation serves the first page.
            cairo_pdf_surface_set_size(surface.get(), page.width * kPointsPerMm,
                                       page.height * kPointsPerMm);
            // Restored after the page, or the scale would multiply from page to page.
            cairo_save(cr.get());
            cairo_scale(cr.get(), kPointsPerMm, kPointsPerMm);
            drawPage(cr.get(), page, Snapping::None);
            cairo_restore(cr.get());
            cairo_show_page(cr.get());
            checkCairo(cairo_status(cr.get()));
        }
        // The context goes first; finishing then writes what is still pending into bytes, and a
        // failure there shows in the status checked next.
        cr.reset();
        cairo_surface_finish(surface.get());
        checkCairo(cairo_surface_status(surface.get()));
    }
    return bytes;
}

} // namespace vek2
