/*
 * Pairs menu ids with help texts in one table and walks it to write each text into the matching
 * item of a menu bar. The table holds only the Russian source texts, and each is translated at the
 * moment it is set, so the interface language has to be chosen before describeMenuItems runs. The
 * items have to be in the bar by then too: one appended later gets no text from that call.
 */
#include "menu_help.h"

#include "command_ids.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace vek2 {

namespace {

// One row of the table. The text points at a string literal, which lives as long as the program,
// so nothing has to own or free it.
struct Help {
    int id;
    const wchar_t* text;
};

// wxTRANSLATE only marks a text for extraction into the catalogue and leaves the literal as it is,
// so the table needs no language loaded when it is built. The Russian text is also the key of its
// translation: once the wording changes here, the catalogue has to follow, or the lookup fails and
// the Russian text is shown. The order of the rows has no effect on the result, as long as no id
// is given twice; with a repeated id the later row's text would stay.
const Help kHelp[] = {
    {idOf(CommandId::NewField), wxTRANSLATE(L"Новый рисунок на пустом поле заданного размера")},
    {idOf(CommandId::OpenFile), wxTRANSLATE(L"Открыть кроссворд или чужой файл с числами")},
    {wxID_SAVE, wxTRANSLATE(L"Сохранить кроссворд в его файл")},
    {idOf(CommandId::SaveFileAs), wxTRANSLATE(L"Сохранить кроссворд в другой файл")},
    {idOf(CommandId::ResizeField),
     wxTRANSLATE(L"Добавить или убрать строки и столбцы по краям поля")},
    {idOf(CommandId::PuzzleProperties),
     wxTRANSLATE(L"Название, автор, авторское право и описание кроссворда")},
    {idOf(CommandId::ImportPicture), wxTRANSLATE(L"Сделать рисунок из картинки")},
    {idOf(CommandId::Export), wxTRANSLATE(L"Записать кроссворд для печати, другой программы или "
                                          "веб-страницы")},
    {idOf(CommandId::ExportSteps),
     wxTRANSLATE(L"Записать шаги решения кадрами на странице или анимацией")},
    {idOf(CommandId::BookExport), wxTRANSLATE(L"Собрать кроссворды из файлов в одну книгу")},
    {idOf(CommandId::PageSetup), wxTRANSLATE(L"Бумага и поля для печати")},
    {idOf(CommandId::PrintPreview), wxTRANSLATE(L"Показать страницы такими, какими они выйдут")},
    {idOf(CommandId::Print), wxTRANSLATE(L"Напечатать кроссворд")},
    {wxID_EXIT, wxTRANSLATE(L"Закрыть программу")},
    {idOf(CommandId::Undo), wxTRANSLATE(L"Отменить последнюю правку рисунка")},
    {idOf(CommandId::Redo), wxTRANSLATE(L"Вернуть отменённую правку")},
    {idOf(CommandId::Cut),
     wxTRANSLATE(L"Убрать клетки выбранной области в буфер обмена, оставив на их месте фон")},
    {idOf(CommandId::Copy),
     wxTRANSLATE(L"Скопировать клетки выбранной области в буфер обмена, также картинкой")},
    {idOf(CommandId::Paste),
     wxTRANSLATE(L"Вставить клетки из буфера обмена как новую область; картинку — импортировать")},
    {idOf(CommandId::DeleteArea), wxTRANSLATE(L"Закрасить выбранную область фоном")},
    {idOf(CommandId::Solve), wxTRANSLATE(L"Решить кроссворд по числам, как решает читатель")},
    {idOf(CommandId::ZoomOut), wxTRANSLATE(L"Клетки меньше")},
    {idOf(CommandId::ZoomFit), wxTRANSLATE(L"Поле целиком в окне")},
    {idOf(CommandId::ZoomIn), wxTRANSLATE(L"Клетки больше")},
    {idOf(CommandId::LiveCheck),
     wxTRANSLATE(L"После каждой правки проверять, единственно ли решение")},
    {idOf(CommandId::LiveHatch),
     wxTRANSLATE(L"Штриховать клетки, которые проверка при рисовании нашла неоднозначными")},
    {idOf(CommandId::Mirror), wxTRANSLATE(L"Отразить рисунок слева направо")},
    {idOf(CommandId::Negative), wxTRANSLATE(L"Поменять местами фон и закрашенные клетки")},
    {idOf(CommandId::SuggestRepair),
     wxTRANSLATE(L"Найти правку в 1–3 клетки, после которой решение единственное")},
    {idOf(CommandId::MakePublishable),
     wxTRANSLATE(L"Изменить как можно меньше клеток, чтобы кроссворд решался логикой")},
    {idOf(CommandId::SolveWithTrials),
     wxTRANSLATE(L"Когда логика строк встала, пробовать значения клеток")},
    {idOf(CommandId::SolveWithEdgeTests),
     wxTRANSLATE(L"Когда логика строк встала, пробовать положения блоков у краёв")},
    {idOf(CommandId::Hint), wxTRANSLATE(L"Показать на поле следующий вывод и почему он верен")},
    {idOf(CommandId::StepForward), wxTRANSLATE(L"Следующий шаг решения от пустого поля")},
    {idOf(CommandId::StepBack), wxTRANSLATE(L"Предыдущий шаг решения")},
    {idOf(CommandId::StepByStep),
     wxTRANSLATE(L"Пройти решение по шагам, как его находит читатель")},
    {idOf(CommandId::CheckUniqueness),
     wxTRANSLATE(L"Проверить, что у чисел нет другого решения, и найти неоднозначные клетки")},
    {idOf(CommandId::ShowOtherSolution),
     wxTRANSLATE(L"Показать на поле другое решение тех же чисел")},
    {idOf(CommandId::LanguageRussian),
     wxTRANSLATE(L"Язык меню и сообщений (со следующего запуска)")},
    {idOf(CommandId::LanguageEnglish),
     wxTRANSLATE(L"Язык меню и сообщений (со следующего запуска)")},
    {idOf(CommandId::Manual), wxTRANSLATE(L"Открыть руководство в браузере")},
    {idOf(CommandId::KeyList), wxTRANSLATE(L"Все клавиши программы")},
    {wxID_ABOUT, wxTRANSLATE(L"Версия и лицензия")},
};

} // namespace

// Goes from the table to the bar and not the other way round, so an item added to a menu needs its
// own row above to get a line.
void describeMenuItems(wxMenuBar& bar) {
    // FindItem looks into submenus as well and gives null for an id the bar doesn't have. Such a
    // row is passed over, so a bar may leave out items the table names.
    for (const Help& help : kHelp)
        if (wxMenuItem* item = bar.FindItem(help.id))
            item->SetHelp(wxGetTranslation(help.text));
}

} // namespace vek2
