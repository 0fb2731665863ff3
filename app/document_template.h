#pragma once
// The one document type of the editor: ".vek" crosswords, each shown by a
// view that the main frame hosts.
#include <wx/docview.h>

namespace vek2 {

class ViewHost;

class Vek2DocTemplate : public wxDocTemplate {
public:
    explicit Vek2DocTemplate(wxDocManager* manager);

    // The window new views are shown in; without one no view is made.
    void setHost(ViewHost* host) { host_ = host; }

protected:
    wxView* DoCreateView() override;

private:
    ViewHost* host_ = nullptr;
};

} // namespace vek2
