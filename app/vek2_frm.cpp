#include "vek2_frm.h"

#include "app_info.h"
#include "clipboard_commands.h"
#include "command_ids.h"
#include "crossword.h"
#include "cursor_commands.h"
#include "document_manager.h"
#include "document_template.h"
#include "edit_commands.h"
#include "file_commands.h"
#include "file_drop.h"
#include "grade_status.h"
#include "help_commands.h"
#include "icons.h"
#include "job_window.h"
#include "live_verdict_commands.h"
#include "menu_help.h"
#include "message_box.h"
#include "palette.h"
#include "preview_pane.h"
#include "publishable_commands.h"
#include "publishing_commands.h"
#include "recovery_commands.h"
#include "repair_commands.h"
#include "solve_commands.h"
#include "step_commands.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_licence.h"
#include "vek2_view.h"
#include "view_commands.h"

#include <wx/aboutdlg.h>
#include <wx/aui/auibar.h>
#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <iterator>

namespace vek2 {

namespace {

// Size, digit counts, solving difficulty, initial difficulty, the note that
// another solution is shown (no room without it), the difficulty grade and
// the verdict of the check while drawing. The first three are as wide as their texts need, at
// least as wide as these.
constexpr int kStatusFields = 7;
constexpr int kOtherSolutionField = 4;
// Each field as wide as its text; the verdict while drawing, last, takes
// what is left (a narrow window cut the initial difficulty short).
constexpr int kStatusWidths[kStatusFields] = {120, 120, 200, 160, 0, 100, -1};
static_assert(kGradeField == kStatusFields - 2);
static_assert(Vek2Frm::kLiveVerdictField == kStatusFields - 1);
// Room for the field's border and the text's margins.
constexpr int kStatusTextMargin = 24;

// Says so while the field shows another solution instead of the picture: it
// looks like the picture, and an author who forgot F7 would take it for it.
wxString shownInsteadOfPicture(const Crossword& cw) {
    if (cw.findings().hasOtherSolution() && cw.findings().otherShown)
        return _(L"Показано другое решение (F7)");
    return wxString();
}

} // namespace

Vek2Frm::Vek2Frm(wxDocManager* manager, Vek2App& app)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, kAppTitle, wxDefaultPosition, wxDefaultSize,
                       wxDEFAULT_FRAME_STYLE, "frame"),
      docManager_(manager), app_(app), settings_(*wxConfigBase::Get()), tools_(settings_.tools()) {
    SetIcon(windowIcon());
    // The frame hears of the documents first: a closed one's work is
    // cancelled before anyone else is told.
    subscription_ = std::make_unique<DocumentSubscription>(app_.documentEvents(), *this);
    // Steps of the work are queued from its thread as the frame's events,
    // which the frame drops when it goes.
    jobs_ = std::make_unique<JobWindow>(
        [this](std::function<void()> step) { CallAfter(std::move(step)); },
        RunWindow{nullptr, [this] { return &app_.clock(); }, [this] { return &app_.keyState(); }});
    jobs_->setOnEnd([this](const JobWindow::JobEnd& end) {
        // Escape held at the end of a run repeats, and those repeats must not
        // close the window.
        escapeHeldSinceRun_ = end.escapeHeld;
        // The keyboard comes back from the progress window, also where no
        // window manager hands it back.
        if (end.progressHadKeyboard) {
            Raise();
            canvas_->SetFocus();
        }
    });
    canvas_ = new Vek2Canvas(this);
    jobs_->setCanvas(canvas_);
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE);
    GetStatusBar()->SetFieldsCount(kStatusFields, kStatusWidths);
    // Each controller gets the parts it may reach, never the frame.
    const WindowParts parts{*this, *docManager_, *this, app_.documentEvents(), *jobs_, settings_,
                            *this, *canvas_,     *this};
    liveVerdict_ = std::make_unique<LiveVerdictCommands>(parts);
    files_ = std::make_unique<FileCommands>(parts);
    editing_ = std::make_unique<EditCommands>(parts);
    solving_ = std::make_unique<SolveCommands>(parts, *liveVerdict_);
    stepping_ = std::make_unique<StepCommands>(parts);
    repair_ = std::make_unique<RepairCommands>(parts);
    publishable_ = std::make_unique<PublishableCommands>(parts);
    publishing_ = std::make_unique<PublishingCommands>(parts);
    viewing_ = std::make_unique<ViewCommands>(parts);
    help_ = std::make_unique<HelpCommands>(parts, app_.language());
    recovery_ = std::make_unique<RecoveryCommands>(parts);
    clipboard_ = std::make_unique<ClipboardCommands>(parts);
    cursor_ = std::make_unique<CursorCommands>(parts);

    buildMenus();
    docManager_->FileHistoryUseMenu(recentMenu_);
    // Every entry names its whole path, so that two files of one name and
    // the list's entries alike read the same way.
    if (wxFileHistory* history = docManager_->GetFileHistory())
        history->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
    if (wxFileHistory* history = docManager_->GetFileHistory())
        settings_.loadRecentFiles(*history);
    buildToolBar();

    layout_.SetManagedWindow(this);
    layout_.SetFlags(wxAUI_MGR_LIVE_RESIZE);
    canvas_->SetScrollbars(Vek2Canvas::kScrollUnit, Vek2Canvas::kScrollUnit, 50, 50, 0, 0);
    canvas_->SetBackgroundColour(*wxWHITE);
    canvas_->ClearBackground();
    canvas_->SetFocus();
    layoutPanes();

    bindCommands();
    // The window owns its drop target.
    SetDropTarget(
        new FileDrop(*this, [this](const wxArrayString& files) { files_->openFiles(files); }));
    updateStatus();
    // Where no window manager maximises the frame, it still gets the screen.
    SetSize(wxGetClientDisplayRect().GetSize());
    Centre();
    Show();
    Maximize();
}

Vek2Frm::~Vek2Frm() {
    // A check still running stops, and its worker ends, before the window's
    // parts go.
    liveVerdict_.reset();
    jobs_.reset();
    // Views made after this frame has gone would have no window.
    for (wxObjectList::compatibility_iterator node = docManager_->GetTemplates().GetFirst(); node;
         node = node->GetNext())
        if (auto* documents = dynamic_cast<Vek2DocTemplate*>(node->GetData()))
            documents->setHost(nullptr);
    if (auto* manager = dynamic_cast<Vek2DocManager*>(docManager_))
        manager->setJobs(nullptr);
    layout_.UnInit();
}

void Vek2Frm::buildMenus() {
    fileMenu_ = new wxMenu;
    fileMenu_->Append(idOf(CommandId::NewField), _(L"Новый\tCtrl-N"));
    fileMenu_->Append(idOf(CommandId::OpenFile), _(L"Открыть\tCtrl-O"));
    fileMenu_->Append(wxID_SAVE, _(L"Сохранить\tCtrl-S"));
    fileMenu_->Append(idOf(CommandId::SaveFileAs), _(L"Сохранить как...\tCtrl-Shift-S"));
    fileMenu_->Append(idOf(CommandId::ResizeField), _(L"Изменить размер поля"));
    fileMenu_->Append(idOf(CommandId::PuzzleProperties), _(L"Свойства кроссворда…"));
    fileMenu_->AppendSeparator();
    fileMenu_->Append(idOf(CommandId::ImportPicture), _(L"Импортировать картинку"));
    publishing_->appendItems(*fileMenu_);
    stepping_->appendExportItem(*fileMenu_);
    // The recent files in a menu of their own, above Exit (the publishing
    // items end with a separator).
    fileMenu_->AppendSeparator();
    recentMenu_ = new wxMenu;
    fileMenu_->AppendSubMenu(recentMenu_, _(L"Последние файлы"));
    fileMenu_->AppendSeparator();
    fileMenu_->Append(wxID_EXIT, _(L"Выход\tCtrl-Q"));

    // The commands of the tool bar's middle, found where a user looks first;
    // the messages that name "Решить" point here.
    auto* editMenu = new wxMenu;
    editMenu->Append(idOf(CommandId::Undo), _(L"Отменить\tCtrl-Z"));
    editMenu->Append(idOf(CommandId::Redo), _(L"Вернуть\tCtrl-Y"));
    clipboard_->appendItems(*editMenu);
    editMenu->AppendSeparator();
    editMenu->Append(idOf(CommandId::Solve), _(L"Решить\tEnter"));
    stepping_->appendItems(*editMenu);

    auto* zoomMenu = new wxMenu;
    zoomMenu->Append(idOf(CommandId::ZoomOut), _(L"Уменьшить масштаб\tCtrl--"));
    zoomMenu->Append(idOf(CommandId::ZoomFit), _(L"Оптимальный масштаб\tCtrl-0"));
    zoomMenu->Append(idOf(CommandId::ZoomIn), _(L"Увеличить масштаб\tCtrl-="));

    auto* viewMenu = new wxMenu;
    liveVerdict_->appendItems(*viewMenu);

    auto* toolsMenu = new wxMenu;
    toolsMenu->Append(idOf(CommandId::Mirror), _(L"Зеркало"));
    toolsMenu->Append(idOf(CommandId::Negative), _(L"Негатив"));
    toolsMenu->AppendSeparator();
    repair_->appendItems(*toolsMenu);
    publishable_->appendItems(*toolsMenu);
    toolsMenu->AppendSeparator();
    toolsMenu->AppendCheckItem(idOf(CommandId::SolveWithTrials), _(L"Решать перебором"));
    toolsMenu->AppendCheckItem(idOf(CommandId::SolveWithEdgeTests), _(L"Пробовать края"));
    toolsMenu->Check(idOf(CommandId::SolveWithTrials), settings_.solveWithTrials());
    toolsMenu->Check(idOf(CommandId::SolveWithEdgeTests), settings_.solveWithEdgeTests());
    solving_->appendAnalysisItems(*toolsMenu);
    toolsMenu->AppendSeparator();
    // Each language is named in itself, so that it can be found whatever the
    // interface speaks.
    auto* languageMenu = new wxMenu;
    languageMenu->AppendRadioItem(idOf(CommandId::LanguageRussian), L"Русский");
    languageMenu->AppendRadioItem(idOf(CommandId::LanguageEnglish), "English");
    languageMenu->Check(app_.language() == InterfaceLanguage::English
                            ? idOf(CommandId::LanguageEnglish)
                            : idOf(CommandId::LanguageRussian),
                        true);
    toolsMenu->AppendSubMenu(languageMenu, _(L"Язык"));

    auto* helpMenu = new wxMenu;
    help_->appendItems(*helpMenu);
    helpMenu->Append(wxID_ABOUT, _(L"О программе\tF1"));

    auto* bar = new wxMenuBar;
    bar->Append(fileMenu_, _(L"Файл"));
    bar->Append(editMenu, _(L"Правка"));
    bar->Append(zoomMenu, _(L"Масштаб"));
    bar->Append(viewMenu, _(L"Вид"));
    bar->Append(toolsMenu, _(L"Инструменты"));
    bar->Append(helpMenu, _(L"Справка"));
    describeMenuItems(*bar);
    SetMenuBar(bar);
}

void Vek2Frm::buildToolBar() {
    toolBar_ =
        new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    // Every tool says what it does, and its key where it has one.
    const auto add = [this](int id, const wxString& label, IconRole role, const wxString& tip,
                            const wxString& key, wxItemKind kind = wxITEM_NORMAL) {
        toolBar_->AddTool(id, label, toolIcon(role), key.empty() ? tip : tip + " (" + key + ")",
                          kind);
    };
    add(idOf(CommandId::NewField), _(L"Создать"), IconRole::NewSheet, _(L"Новый рисунок"),
        "Ctrl+N");
    add(idOf(CommandId::OpenFile), _(L"Открыть"), IconRole::OpenFolder, _(L"Открыть кроссворд"),
        "Ctrl+O");
    add(idOf(CommandId::ImportPicture), _(L"Импортировать"), IconRole::ImportPicture,
        _(L"Импортировать картинку"), wxString());
    add(wxID_SAVE, _(L"Сохранить"), IconRole::Save, _(L"Сохранить"), "Ctrl+S");
    toolBar_->AddSeparator();
    add(idOf(CommandId::Undo), _(L"Отменить"), IconRole::Undo, _(L"Отменить"), "Ctrl+Z");
    add(idOf(CommandId::Redo), _(L"Вернуть"), IconRole::Redo, _(L"Вернуть"), "Ctrl+Y");
    toolBar_->AddSeparator();
    add(idOf(CommandId::Solve), _(L"Решить"), IconRole::Solve, _(L"Решить"), "Enter");
    add(idOf(CommandId::CheckUniqueness), _(L"Проверить единственность"), IconRole::Uniqueness,
        _(L"Проверить единственность"), "F6");
    add(idOf(CommandId::Hint), _(L"Подсказка"), IconRole::Hint,
        _(L"Подсказка: следующий вывод из поля на экране"), "F9");
    add(idOf(CommandId::StepForward), _(L"Шаг"), IconRole::Step,
        _(L"Шаг: решение по шагам от пустого поля"), "F12");
    add(idOf(CommandId::ShowDigits), _(L"Отображать цифры"), IconRole::Digits,
        _(L"Показывать числа у поля"), "D", wxITEM_CHECK);
    toolBar_->AddSeparator();
    add(idOf(CommandId::PenTool), _(L"Карандаш"), IconRole::Pen,
        _(L"Карандаш: каждая клетка под указателем"), "P", wxITEM_RADIO);
    add(idOf(CommandId::LineTool), _(L"Линия"), IconRole::Line, _(L"Прямая линия"), "L",
        wxITEM_RADIO);
    add(idOf(CommandId::RectangleTool), _(L"Прямоугольник"), IconRole::Rectangle,
        _(L"Прямоугольник"), "R", wxITEM_RADIO);
    add(idOf(CommandId::FillTool), _(L"Заливка"), IconRole::Fill,
        _(L"Заливка (с Ctrl контур остаётся)"), "F", wxITEM_RADIO);
    add(idOf(CommandId::AreaTool), _(L"Выбрать область"), IconRole::AreaSelection,
        _(L"Выбрать область и передвинуть её мышью или стрелками"), "S", wxITEM_RADIO);
    toolBar_->AddSeparator();
    add(idOf(CommandId::ReplaceColours), _(L"Заменить цвет"), IconRole::ReplaceColour,
        _(L"Заменить цвета рисунка другими цветами палитры"), wxString());

    // Colour n is a 12 x 12 square of colour n, made by recolouring the
    // square of the colour before it.
    wxImage square(12, 12);
    const Rgb white = paletteColour(0);
    square.SetRGB(wxRect(0, 0, 12, 12), white.r, white.g, white.b);
    for (int i = 1; i <= 8; ++i) {
        const Rgb from = paletteColour(i - 1);
        const Rgb to = paletteColour(i);
        square.Replace(from.r, from.g, from.b, to.r, to.g, to.b);
        toolBar_->AddTool(colourId(i), wxString::Format("%d", i), wxBitmap(square),
                          wxString::Format(_(L"Цвет %d: левая кнопка рисует им, правая стирает "
                                             "(%d)"),
                                           i, i),
                          wxITEM_RADIO);
    }
    toolBar_->Realize();
}

void Vek2Frm::layoutPanes() {
    layout_.AddPane(toolBar_,
                    wxAuiPaneInfo().Name("tools").ToolbarPane().Top().Gripper(false).BestSize(
                        toolBar_->GetBestSize()));
    layout_.AddPane(canvas_, wxAuiPaneInfo().Name("canvas").CenterPane().Caption(wxString()));
    layout_.AddPane(canvas_->previewPane(), wxAuiPaneInfo()
                                                .Name("preview")
                                                .Right()
                                                .Gripper(false)
                                                .CloseButton(false)
                                                .CaptionVisible(false)
                                                .BestSize(kPreviewPaneWidth, kPreviewPaneHeight)
                                                .MinSize(kPreviewPaneWidth, kPreviewPaneHeight));
    layout_.Update();
}

Vek2Doc* Vek2Frm::currentDocument() const {
    return dynamic_cast<Vek2Doc*>(docManager_->GetCurrentDocument());
}

Vek2View* Vek2Frm::currentView() const {
    return dynamic_cast<Vek2View*>(docManager_->GetCurrentView());
}

void Vek2Frm::showTitle(const Vek2Doc* doc) {
    // A star before the name while the document holds changes not saved.
    if (!doc) {
        SetTitle(kAppTitle);
        return;
    }
    const wxString title = (doc->IsModified() ? "*" : "") +
                           wxFileName(doc->GetFilename()).GetFullName() + " -- " + kAppTitle;
    if (GetTitle() != title)
        SetTitle(title);
}

void Vek2Frm::bindCommands() {
    Bind(wxEVT_CLOSE_WINDOW, &Vek2Frm::onClose, this);
    Bind(wxEVT_MENU, &Vek2Frm::onAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &Vek2Frm::onLanguage, this, idOf(CommandId::LanguageRussian),
         idOf(CommandId::LanguageEnglish));
    Bind(wxEVT_CHAR_HOOK, &Vek2Frm::onCharHook, this);
    Bind(wxEVT_SIZE, &Vek2Frm::onSize, this);
    Bind(wxEVT_IDLE, &Vek2Frm::onIdle, this);
    Bind(wxEVT_MENU_OPEN, &Vek2Frm::onMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, &Vek2Frm::onMenuClose, this);
}

void Vek2Frm::documentShown(Vek2Doc* doc) {
    if (!doc) {
        // Nothing the work of a closed document finds may reach the window.
        jobs_->cancel();
        // The view is still the current one while it goes; nothing may read it.
        if (!IsBeingDeleted()) {
            showTitle(nullptr);
            clearStatus();
            canvas_->showNoView();
        }
        return;
    }
    // A field newly shown fits the window, whatever the last one needed,
    // and the zoom commands start from that fit.
    tools_.scale = 0;
    settings_.setUserscale(0);
    if (Vek2View* view = currentView())
        view->fitClueAreas();
    statusStale_ = true;
    canvas_->showView();
}

void Vek2Frm::documentChanged(Vek2Doc& doc, DocumentChange) {
    // Rewritten once the changes of this moment are done: a drag changes the
    // field at every step, and the clue lines are rebuilt only when needed.
    statusStale_ = true;
    // An edit or a save changes whether there is something to save.
    showTitle(&doc);
}

void Vek2Frm::clearStatus() {
    for (int i = 0; i < kStatusFields; ++i)
        GetStatusBar()->SetStatusText(wxString(), i);
}

void Vek2Frm::updateStatus() {
    statusStale_ = false;
    Vek2View* view = currentView();
    if (!view) {
        clearStatus();
        return;
    }
    const Crossword& cw = view->crossword();
    // The solving difficulty belongs to a solve of the picture as it stands:
    // none is shown before one. The initial difficulty grows from below 0 for
    // clues that give most cells away at once; below 0 it reads as 0.
    const bool solved = cw.findings().lastSolve != PictureFindings::Solve::unknown;
    const wxString text =
        wxString::Format(_(L"Размер: %d x %d\tЦифры: %d x %d"), cw.sizex(), cw.sizey(),
                         cw.rowDigits(), cw.columnDigits()) +
        "\t" +
        (solved ? wxString::Format(_(L"Сложность решения: %d"), cw.difficulty())
                : wxString(_(L"Сложность решения: —"))) +
        "\t" + wxString::Format(_(L"Начальная сложность: %d"), std::max(0, cw.initialDifficulty()));
    wxArrayString pieces = wxSplit(text, '\t', '\0');
    pieces.resize(kOtherSolutionField);
    // The note field is empty and takes no room unless the field shows
    // something other than the picture: another solution, or the steps of
    // the solution.
    wxString note = shownInsteadOfPicture(cw);
    if (note.empty() && stepping_)
        note = stepping_->statusNote();
    pieces.push_back(note);
    wxStatusBar* bar = GetStatusBar();
    int widths[kStatusFields];
    std::copy(std::begin(kStatusWidths), std::end(kStatusWidths), widths);
    for (std::size_t i = 0; i < 4; ++i)
        widths[i] = std::max(widths[i], bar->GetTextExtent(pieces[i]).x + kStatusTextMargin);
    const wxString grade = gradeStatusText(cw);
    widths[kGradeField] =
        std::max(widths[kGradeField], bar->GetTextExtent(grade).x + kStatusTextMargin);
    if (!note.empty())
        widths[kOtherSolutionField] = bar->GetTextExtent(note).x + 2 * kStatusTextMargin;
    bool resized = false;
    for (int i = 0; i < kStatusFields; ++i)
        resized = resized || bar->GetStatusWidth(i) != widths[i];
    // No text may stand in a field while it has no width: its clipping
    // rectangle would be empty.
    if (note.empty())
        bar->SetStatusText(wxString(), kOtherSolutionField);
    if (resized)
        bar->SetStatusWidths(kStatusFields, widths);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        bar->SetStatusText(pieces[i], static_cast<int>(i));
    if (bar->GetStatusText(kGradeField) != grade)
        bar->SetStatusText(grade, kGradeField);
    const wxString verdict = liveVerdict_ ? liveVerdict_->statusText(view->document()) : wxString();
    if (bar->GetStatusText(kLiveVerdictField) != verdict)
        bar->SetStatusText(verdict, kLiveVerdictField);
}

void Vek2Frm::viewChanged(Vek2View&) {
    canvas_->showView();
}

void Vek2Frm::onIdle(wxIdleEvent& event) {
    if (escapeHeldSinceRun_ && !keyState().isDown(Key::Escape))
        escapeHeldSinceRun_ = false;
    if (statusStale_) {
        statusStale_ = false;
        updateStatus();
    }
    event.Skip();
}

void Vek2Frm::documentNamed(Vek2View& view) {
    showTitle(view.document());
}

const KeyState& Vek2Frm::keyState() const {
    return app_.keyState();
}

bool Vek2Frm::workRunning() const {
    return jobs_ && jobs_->busy();
}

void Vek2Frm::setTool(EditTool tool) {
    if (tools_.tool == tool)
        return;
    tools_.tool = tool;
    settings_.setTools(tools_);
    if (Vek2View* view = currentView())
        view->toolChanged();
}

void Vek2Frm::setColour(std::uint8_t colour) {
    tools_.colour = colour;
    settings_.setTools(tools_);
}

void Vek2Frm::setScale(int scale) {
    tools_.scale = scale;
    if (Vek2View* view = currentView())
        view->fitClueAreas();
    canvas_->showView();
}

void Vek2Frm::setShowDigits(bool on) {
    tools_.showDigits = on;
    if (Vek2View* view = currentView())
        view->fitClueAreas();
    settings_.setTools(tools_);
    canvas_->showView();
}

void Vek2Frm::focusCanvas() {
    if (IsBeingDeleted())
        return;
    const wxWindow* focus = FindFocus();
    if (!focus || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == this)
        canvas_->SetFocus();
}

bool Vek2Frm::allowedWhileBusy(int id) {
    return id == wxID_ABOUT || id == idOf(CommandId::ZoomIn) || id == idOf(CommandId::ZoomOut) ||
           id == idOf(CommandId::ZoomFit);
}

bool Vek2Frm::TryBefore(wxEvent& event) {
    // While the author's work runs, the commands that could start or change
    // anything under it are off (and do nothing, however they arrive).
    if (jobs_ && jobs_->busy() && !allowedWhileBusy(event.GetId())) {
        // A window asks about itself with its own id: it stays as it is.
        const auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        const bool command = !window || window->GetId() != event.GetId();
        if (event.GetEventType() == wxEVT_UPDATE_UI && command) {
            static_cast<wxUpdateUIEvent&>(event).Enable(false);
            return true;
        }
        if (event.GetEventType() == wxEVT_MENU)
            return true;
    }
    // The document manager sees menu commands before the frame does; the
    // recent files need the frame's work on the opened document afterwards.
    if (event.GetEventType() == wxEVT_MENU) {
        const int id = event.GetId();
        if (id >= wxID_FILE1 && id <= wxID_FILE9) {
            files_->openRecent(static_cast<wxCommandEvent&>(event));
            return true;
        }
    }
    return wxDocParentFrame::TryBefore(event);
}

void Vek2Frm::onClose(wxCloseEvent& event) {
    settings_.saveOnClose(docManager_->GetFileHistory());

    if (!docManager_->CloseDocuments(!event.CanVeto()) && event.CanVeto()) {
        event.Veto();
        return;
    }
    // The recent-files list outlives the frame and its menu.
    docManager_->FileHistoryRemoveMenu(recentMenu_);
    Destroy();
}

void Vek2Frm::onAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName(kAppName);
    info.SetVersion(kVersion, kAppTitle);
    info.SetDescription(_(L"Программа составления японских кроссвордов.\n"
                          "Сделана для журналов японских кроссвордов.") +
                        "\n\n" + _(L"Свободная программа под лицензией MIT."));
    info.SetCopyright(_(L"(C) 2023 Авторы Vek2"));
    // The licence's own words are its English text.
    info.SetLicence(kLicenceText);
    info.SetIcon(windowIcon());
    // Modal, like every other box of the frame (the toolkit's own about box
    // would stay open beside the window here).
    wxGenericAboutDialog dialog(info, this);
    dialog.SetTitle(_(L"О программе Vek2"));
    dialog.ShowModal();
}

void Vek2Frm::onLanguage(wxCommandEvent& event) {
    const InterfaceLanguage language = event.GetId() == idOf(CommandId::LanguageEnglish)
                                           ? InterfaceLanguage::English
                                           : InterfaceLanguage::Russian;
    settings_.setLanguage(language);
    // Menus, tools and open dialogs keep the texts they were made with, so
    // the change waits for the next start rather than leave a mixed window.
    if (language != app_.language())
        showMessage(_(L"Язык интерфейса сменится при следующем запуске Vek2."), _(L"Язык"),
                    wxOK | wxICON_INFORMATION, this);
}

void Vek2Frm::onSize(wxSizeEvent& event) {
    if (canvas_)
        canvas_->Refresh(false);
    event.Skip();
}

} // namespace vek2
