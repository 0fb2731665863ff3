/*
 * Handles the menu commands for export, the puzzle book, page setup, preview and printing. Export,
 * preview and print each start from publishableDocument(), ask through PublishOptionsDlg and store
 * the answer in publishing_, where page files and printing have separate memories. Page setup
 * lives in the document manager; preview and print read it, and a successful print writes the
 * chosen printer data back. Export picks its format from the final file name, while the book
 * receives a callback that decides which file stands for the open puzzle.
 */
#include "publishing_commands.h"

#include "book_export_dlg.h"
#include "command_ids.h"
#include "crossword.h"
#include "crossword_export.h"
#include "crossword_printout.h"
#include "file_names.h"
#include "grade_status.h"
#include "job_window.h"
#include "publish_options_dlg.h"
#include "vek2_doc.h"

#include "message_box.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>

#include <array>
#include <memory>

namespace vek2 {

namespace {

// The export dialog's filters, in this order, and their extensions.
const wchar_t kExportWildcard[] = wxTRANSLATE(L"Рисунок SVG (*.svg)|*.svg|"
                                              "Документ PDF (*.pdf)|*.pdf|"
                                              "Изображение PNG (*.png)|*.png|"
                                              "Кроссворд webpbn XML (*.xml)|*.xml|"
                                              "Кроссворд .non (*.non)|*.non|"
                                              "Веб-страница для решения (*.html)|*.html");
// Entry i belongs to filter i of the wildcard above, so both lists have to be changed together.
const std::array<const char*, 6> kExportExtensions = {"svg", "pdf", "png", "xml", "non", "html"};

// An index outside the table gives "pdf", which is also the extension of the initial filter, 1.
const char* exportExtension(int filter) {
    return filter >= 0 && filter < static_cast<int>(kExportExtensions.size())
               ? kExportExtensions[static_cast<std::size_t>(filter)]
               : "pdf";
}

// The crossword's name: its title, or else its file name without folder
// and extension.
std::string crosswordName(const Vek2Doc& doc) {
    // Titles are used as stored; the names taken from wxString below are converted to UTF-8 to
    // match.
    if (!doc.crossword().info().title.empty())
        return doc.crossword().info().title;
    const wxString name = wxFileName(doc.GetFilename()).GetName();
    // A document without a file has an empty file name, so the name the document manager shows for
    // it is used instead.
    return std::string((name.empty() ? doc.GetUserReadableName() : name).utf8_str());
}

// An empty string is how the printout is told to leave out the headline.
wxString printedTitle(const Vek2Doc& doc, const PublishChoice& choice) {
    return choice.title ? wxString::FromUTF8(crosswordName(doc)) : wxString();
}

// Expects a printout whose fits() returned false, since the text quotes the refusal from its plan.
void tooLargeForThePaper(wxWindow* parent, const wxString& caption, CrosswordPrintout& printout) {
    showMessage(wxString::Format(_(L"Кроссворд не помещается на бумаге: %s. Выберите в «Параметры "
                                   "страницы» бумагу побольше, другую ориентацию или поля поуже."),
                                 wxString::FromUTF8(printout.plan().refusal)),
                caption, wxOK | wxICON_WARNING, parent);
}

} // namespace

PublishingCommands::PublishingCommands(const WindowParts& parts) : parts_(parts) {
    parts_.window.Bind(wxEVT_MENU, &PublishingCommands::onExport, this, idOf(CommandId::Export));
    parts_.window.Bind(wxEVT_MENU, &PublishingCommands::onPageSetup, this,
                       idOf(CommandId::PageSetup));
    parts_.window.Bind(wxEVT_MENU, &PublishingCommands::onPrintPreview, this,
                       idOf(CommandId::PrintPreview));
    parts_.window.Bind(wxEVT_MENU, &PublishingCommands::onPrint, this, idOf(CommandId::Print));
    parts_.window.Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // The open puzzle is collected when the command runs, so the book dialog gets the
            // document that is current at that moment.
            exportBook(&parts_.window, parts_.documents.GetLastDirectory(), book_, parts_.jobs,
                       openPuzzle());
        },
        idOf(CommandId::BookExport));
    // The paper can be chosen at any time; the rest needs a field.
    for (CommandId id : {CommandId::Export, CommandId::PrintPreview, CommandId::Print})
        parts_.window.Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) { event.Enable(publishableDocument() != nullptr); },
            idOf(id));
}

void PublishingCommands::appendItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::Export), _(L"Экспорт…"));
    menu.Append(idOf(CommandId::BookExport), _(L"Книга кроссвордов…"));
    menu.AppendSeparator();
    menu.Append(idOf(CommandId::PageSetup), _(L"Параметры страницы"));
    menu.Append(idOf(CommandId::PrintPreview), _(L"Предварительный просмотр"));
    menu.Append(idOf(CommandId::Print), _(L"Печать…\tCtrl-P"));
    menu.AppendSeparator();
}

// A document with a zero width or height counts as none. The same test greys out the menu items
// and is repeated in the handlers, which therefore do not depend on the menu state.
Vek2Doc* PublishingCommands::publishableDocument() const {
    Vek2Doc* doc = parts_.current.currentDocument();
    return doc && doc->crossword().sizex() > 0 && doc->crossword().sizey() > 0 ? doc : nullptr;
}

// Returns an empty OpenPuzzle when there is no usable document. The callback in open.file keeps a
// plain pointer to the document, so it can be called only while that document stays open.
OpenPuzzle PublishingCommands::openPuzzle() {
    Vek2Doc* doc = publishableDocument();
    if (!doc)
        return {};
    OpenPuzzle open;
    open.name = doc->GetUserReadableName();
    // A book reads its puzzles from their files: one never saved, or changed
    // since, goes in as its file holds it, saved first when the author says so.
    open.file = [this, doc, name = open.name]() -> std::string {
        const wxString caption = _(L"Книга кроссвордов");
        // Both conditions are needed: a document may carry a file name without having been saved
        // there.
        const bool hasFile = doc->GetDocumentSaved() && !doc->GetFilename().empty();
        if (!hasFile) {
            // Save() runs only after a Yes, because || stops at the first true test. A No and a
            // failed or cancelled save both give an empty string, meaning no file.
            if (showMessage(wxString::Format(_(L"Кроссворд «%s» ещё не сохранён, а книга берёт "
                                               "кроссворды из файлов. Сохранить его?"),
                                             name),
                            caption, wxYES_NO | wxICON_QUESTION, &parts_.window) != wxYES ||
                !doc->Save())
                return std::string();
        } else if (doc->IsModified()) {
            const int answer =
                showMessage(wxString::Format(_(L"Кроссворд «%s» изменён. Сохранить его, чтобы "
                                               "в книгу попали изменения? Без сохранения в книге "
                                               "будет то, что лежит в файле."),
                                             name),
                            caption, wxYES_NO | wxCANCEL | wxICON_QUESTION, &parts_.window);
            // No is a valid answer here, unlike above: the existing file is used without the
            // changes. Cancel, or a Yes whose save fails, gives the empty string.
            if (answer == wxCANCEL || (answer == wxYES && !doc->Save()))
                return std::string();
        }
        return nativePath(doc->GetFilename());
    };
    return open;
}

void PublishingCommands::onExport(wxCommandEvent&) {
    Vek2Doc* doc = publishableDocument();
    if (!doc)
        return;
    const wxFileName current(doc->GetFilename());
    // A document never saved has no folder of its own, so the last one used by the document
    // manager is offered.
    const wxString folder =
        current.GetPath().empty() ? parts_.documents.GetLastDirectory() : current.GetPath();
    // The proposed name takes the remembered filter's extension: a document kitten with filter 0
    // is offered as kitten.svg.
    wxFileDialog files(&parts_.window, _(L"Экспорт"), folder,
                       current.GetName() + "." + exportExtension(publishing_.exportFilter),
                       _(kExportWildcard), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    files.SetFilterIndex(publishing_.exportFilter);
    if (files.ShowModal() != wxID_OK)
        return;
    // Remembered as soon as the file dialog is confirmed, so the filter stays even if the options
    // dialog is then cancelled.
    publishing_.exportFilter = files.GetFilterIndex();
    wxString path = files.GetPath();
    // A name typed without one of the formats' extensions gets the chosen
    // filter's; the dialog asked about replacing the name as typed only.
    if (!isExportPath(nativePath(path))) {
        // The extension is appended, not substituted: "cat" under the PNG filter becomes
        // "cat.png". Since the file dialog checked only "cat", an existing "cat.png" needs its own
        // question here.
        path += wxString(".") + exportExtension(publishing_.exportFilter);
        if (wxFileName::Exists(path) &&
            showMessage(wxString::Format(_(L"Файл «%s» уже есть. Заменить его?"), path),
                        _(L"Экспорт"), wxYES_NO | wxICON_QUESTION, &parts_.window) != wxYES)
            return;
    }
    const std::string target = nativePath(path);
    PageRequest page;
    // The name decides the format, not the filter. Formats that are not drawn pages skip the
    // options dialog and go on with a default PageRequest.
    if (const std::optional<PageFormat> format = pageFormatOf(target)) {
        PublishOptionsDlg options(&parts_.window, *format, publishing_.page);
        if (options.ShowModal() != wxID_OK)
            return;
        publishing_.page = options.choice();
        page.parts = publishing_.page.parts;
        // cellSize has no unit of its own: it is pixels for PNG and millimetres for SVG and PDF,
        // so it must be picked by format.
        page.cellSize =
            *format == PageFormat::Png ? publishing_.page.cellPixels : publishing_.page.cellMm;
        // Title and grade stay empty when their boxes are off; the credit line is set regardless
        // of either.
        if (publishing_.page.title)
            page.title = crosswordName(*doc);
        page.credit = creditLine(doc->crossword().info());
        if (publishing_.page.grade)
            page.grade = printedGrade(doc->crossword());
        if (*format == PageFormat::Pdf)
            page.paper = publishing_.page.paper;
    }
    std::vector<std::string> notes;
    try {
        // The name is passed separately from page.title, so the exporter has it even when the
        // headline is switched off.
        notes = exportCrossword(doc->crossword(), target, crosswordName(*doc), page);
    } catch (const ExportError& e) {
        showMessage(userText(e.what()), _(L"Экспорт"), wxOK | wxICON_ERROR, &parts_.window);
        return;
    }
    // Notes are joined with a blank line between them and shown in one box; with no notes the
    // export ends silently.
    wxString told;
    for (const std::string& note : notes)
        told += (told.empty() ? wxString() : wxString("\n\n")) + userText(note);
    if (!told.empty())
        showMessage(told, _(L"Экспорт"), wxOK | wxICON_INFORMATION, &parts_.window);
}

void PublishingCommands::onPageSetup(wxCommandEvent&) {
    // The document manager keeps the paper for the session.
    wxPageSetupDialogData& pageSetup = parts_.documents.GetPageSetupDialogData();
    wxPageSetupDialog dialog(&parts_.window, &pageSetup);
    if (dialog.ShowModal() == wxID_OK)
        pageSetup = dialog.GetPageSetupDialogData();
}

void PublishingCommands::onPrintPreview(wxCommandEvent&) {
    Vek2Doc* doc = publishableDocument();
    if (!doc)
        return;
    const wxString caption = _(L"Предварительный просмотр");
    PublishOptionsDlg options(&parts_.window, caption, publishing_.print);
    if (options.ShowModal() != wxID_OK)
        return;
    // Stored before the fit test, so a choice that turns out too large for the paper is still
    // offered next time.
    publishing_.print = options.choice();
    const std::string title(printedTitle(*doc, publishing_.print).utf8_str());
    const std::string grade = publishing_.print.grade ? printedGrade(doc->crossword()) : "";
    const wxPageSetupDialogData& pageSetup = parts_.documents.GetPageSetupDialogData();
    // One printout to show, one for the preview's own print button.
    auto shown = std::make_unique<CrosswordPrintout>(doc->crossword(), title,
                                                     publishing_.print.parts, pageSetup, grade);
    // Checked before the second printout is built, since both would be laid out from the same
    // data.
    if (!shown->fits()) {
        tooLargeForThePaper(&parts_.window, caption, *shown);
        return;
    }
    auto printed = std::make_unique<CrosswordPrintout>(doc->crossword(), title,
                                                       publishing_.print.parts, pageSetup, grade);
    wxPrintDialogData printData(pageSetup.GetPrintData());
    // wxPrintPreview takes ownership of both printouts, hence the release() calls. The print data
    // is copied by the preview, so the local may go out of scope.
    auto preview = std::make_unique<wxPrintPreview>(shown.release(), printed.release(), &printData);
    // On failure the unique_ptr still owns the preview and deletes it with its printouts.
    if (!preview->IsOk()) {
        showMessage(_(L"Просмотр не удалось подготовить: нет доступа к печати."), caption,
                    wxOK | wxICON_ERROR, &parts_.window);
        return;
    }
    // The preview takes four fifths of the usable width and nine tenths of the height: 1536 by 972
    // on a 1920 by 1080 area.
    const wxSize screen = wxGetClientDisplayRect().GetSize();
    // The window belongs to the toolkit, the preview to the window.
    auto* window = new wxPreviewFrame(preview.release(), &parts_.window, caption, wxDefaultPosition,
                                      wxSize(screen.x * 4 / 5, screen.y * 9 / 10));
    // Initialize() creates the preview's canvas and control bar, so it must come before Show().
    window->Initialize();
    window->Centre(wxBOTH);
    window->Show();
}

void PublishingCommands::onPrint(wxCommandEvent&) {
    Vek2Doc* doc = publishableDocument();
    if (!doc)
        return;
    const wxString caption = _(L"Печать");
    PublishOptionsDlg options(&parts_.window, caption, publishing_.print);
    if (options.ShowModal() != wxID_OK)
        return;
    publishing_.print = options.choice();
    wxPageSetupDialogData& pageSetup = parts_.documents.GetPageSetupDialogData();
    // Lives on the stack, unlike the preview's printouts: wxPrinter does not take ownership, and
    // Print() returns before this goes out of scope.
    CrosswordPrintout printout(doc->crossword(),
                               std::string(printedTitle(*doc, publishing_.print).utf8_str()),
                               publishing_.print.parts, pageSetup,
                               publishing_.print.grade ? printedGrade(doc->crossword()) : "");
    if (!printout.fits()) {
        tooLargeForThePaper(&parts_.window, caption, printout);
        return;
    }
    wxPrintDialogData printData(pageSetup.GetPrintData());
    wxPrinter printer(&printData);
    // The last argument asks for the system print dialog first. Print() also returns false when
    // the user cancels there, so the error box is tied to wxPRINTER_ERROR and a cancel stays
    // silent.
    if (printer.Print(&parts_.window, &printout, true)) {
        // The printer and paper chosen in the print dialog stay for the
        // session.
        pageSetup.SetPrintData(printer.GetPrintDialogData().GetPrintData());
    } else if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        showMessage(_(L"Кроссворд не напечатан: принтер сообщил об ошибке."), caption,
                    wxOK | wxICON_ERROR, &parts_.window);
    }
}

} // namespace vek2
