/*
 * Holds one constant table that ties key codes and modifiers to window actions, and answers two
 * kinds of question from it. A key press is looked up by walking the table from the top: the first
 * entry whose modifiers and code both fit wins, so the order of entries is part of the behaviour.
 * The list of keys takes its texts from the same entries, and a description is translated only
 * when it is asked for.
 */
#include "window_keys.h"

#include <wx/defs.h>
#include <wx/translation.h>

#include <algorithm>

namespace vek2 {

const std::vector<WindowKey>& windowKeys() {
    using A = WindowKeyAction;
    using M = KeyModifiers;
    // A constant, built once: Ctrl+Shift+Z stands before Ctrl+Z, and
    // Shift+Space before Space, which would take them too.
    static const std::vector<WindowKey> keys = {
        {A::solve, {WXK_RETURN, WXK_NUMPAD_ENTER}, M::any, L"Enter", wxTRANSLATE(L"Решить")},
        {A::escape,
         {WXK_ESCAPE},
         M::any,
         L"Esc",
         wxTRANSLATE(L"Остановить решение или проверку; без них — закрыть окно"),
         true},
        {A::zoomIn,
         {'+', '=', WXK_NUMPAD_ADD},
         M::any,
         L"+",
         wxTRANSLATE(L"Увеличить масштаб"),
         true},
        {A::zoomOut,
         {'-', WXK_NUMPAD_SUBTRACT},
         M::any,
         L"-",
         wxTRANSLATE(L"Уменьшить масштаб"),
         true},
        {A::zoomFit,
         {'0', WXK_NUMPAD0, WXK_NUMPAD_INSERT},
         M::any,
         L"0",
         wxTRANSLATE(L"Оптимальный масштаб"),
         true},
        {A::redo, {'Z'}, M::ctrlShift, L"Ctrl+Shift+Z", wxTRANSLATE(L"Вернуть")},
        {A::undo, {'Z'}, M::ctrl, L"Ctrl+Z", wxTRANSLATE(L"Отменить")},
        {A::redo, {'Y'}, M::ctrl, L"Ctrl+Y", wxTRANSLATE(L"Вернуть")},
        {A::moveLeft,
         {WXK_LEFT},
         M::any,
         L"←",
         wxTRANSLATE(L"Сдвинуть влево выбранную область, а без неё — курсор клетки карандаша")},
        {A::moveUp,
         {WXK_UP},
         M::any,
         L"↑",
         wxTRANSLATE(L"Сдвинуть вверх выбранную область, а без неё — курсор клетки карандаша")},
        {A::moveRight,
         {WXK_RIGHT},
         M::any,
         L"→",
         wxTRANSLATE(L"Сдвинуть вправо выбранную область, а без неё — курсор клетки карандаша")},
        {A::moveDown,
         {WXK_DOWN},
         M::any,
         L"↓",
         wxTRANSLATE(L"Сдвинуть вниз выбранную область, а без неё — курсор клетки карандаша")},
        {A::clearCursorCell,
         {WXK_SPACE},
         M::shift,
         L"Shift+Space",
         wxTRANSLATE(L"Стереть клетку под курсором карандаша")},
        {A::paintCursorCell,
         {WXK_SPACE},
         M::none,
         L"Space",
         wxTRANSLATE(L"Закрасить клетку под курсором карандаша цветом палитры")},
        {A::clearCursorCell,
         {WXK_BACK},
         M::none,
         L"Backspace",
         wxTRANSLATE(L"Стереть клетку под курсором карандаша")},
        {A::penTool, {'P'}, M::none, L"P", wxTRANSLATE(L"Карандаш")},
        {A::lineTool, {'L'}, M::none, L"L", wxTRANSLATE(L"Прямая линия")},
        {A::rectangleTool, {'R'}, M::none, L"R", wxTRANSLATE(L"Прямоугольник")},
        {A::fillTool, {'F'}, M::none, L"F", wxTRANSLATE(L"Заливка")},
        {A::areaTool, {'S'}, M::none, L"S", wxTRANSLATE(L"Выбрать область")},
        {A::colour,
         {'1', '2', '3', '4', '5', '6', '7', '8'},
         M::none,
         L"1–8",
         wxTRANSLATE(L"Цвет палитры, которым рисует левая кнопка")},
        {A::clueNumbers, {'D'}, M::none, L"D", wxTRANSLATE(L"Показывать числа у поля")},
    };
    // The table is filled on the first call and lives until the program ends, so references to its
    // entries stay valid. Letters are listed as capitals and codes are compared exactly: 'Z' is
    // found, 'z' is not.
    return keys;
}

namespace {

bool modifiersMatch(KeyModifiers wanted, bool ctrl, bool shift, bool otherModifier) {
    switch (wanted) {
    case KeyModifiers::any:
        return true;
    case KeyModifiers::none:
        // Shift is deliberately not looked at: Shift+P still picks the pen. This is also why
        // Shift+Space has to be tried before Space.
        return !ctrl && !otherModifier;
    case KeyModifiers::shift:
        return shift && !ctrl && !otherModifier;
    case KeyModifiers::ctrl:
        // True with Shift held as well, so Ctrl+Shift+Z reaches undo unless the redo entry is met
        // first.
        return ctrl;
    case KeyModifiers::ctrlShift:
        return ctrl && shift;
    }
    return false;
}

} // namespace

std::optional<PressedKey> windowKeyOf(int keyCode, bool ctrl, bool shift, bool otherModifier) {
    for (const WindowKey& key : windowKeys()) {
        // A code may occur in several entries, so a mismatch only moves on to the next one. Ctrl+Y
        // passes both Z entries by their code and stops at the second redo.
        if (!modifiersMatch(key.modifiers, ctrl, shift, otherModifier) ||
            std::find(key.codes.begin(), key.codes.end(), keyCode) == key.codes.end())
            continue;
        PressedKey pressed{key.action, 0, key.whileBusy};
        // The digit codes are consecutive, so '3' - '0' gives colour 3; for other actions colour
        // stays 0.
        if (key.action == WindowKeyAction::colour)
            pressed.colour = keyCode - '0';
        return pressed;
    }
    return std::nullopt;
}

wxString shownKeyName(const WindowKey& key) {
    return wxString(key.name);
}

wxString shownKeyDescription(const WindowKey& key) {
    // The table holds the untranslated text, which wxTRANSLATE only marks for extraction; the
    // catalogue is consulted here, at each call.
    return wxGetTranslation(key.description);
}

} // namespace vek2
