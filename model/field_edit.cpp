/*
 * Names an edit for the history and judges whether the field size it asks for is acceptable,
 * without changing the crossword. nameOf turns the kind of edit into an EditName and editNameText
 * turns that into translated text, so the two are used one after the other. editProblem can refuse
 * only edits that give the field a new size; coordinates are left to Crossword::requireInside.
 * coloursInUse reads the cells to build the starting map for a choice of colours. The functions
 * keep no state between calls.
 */
#include "field_edit.h"

#include "crossword.h"
#include "field_limits.h"
#include "overloaded.h"
#include "palette.h"
#include "translate.h"

#include <cstdint>

namespace vek2 {

namespace {

// Takes 64-bit sizes so that a sum of large margins arrives without wrapping; an empty string
// means the size is allowed.
std::string sizeProblem(std::int64_t width, std::int64_t height) {
    if (!fieldSizeAllowed(width, height))
        return fieldTooLargeMessage(width, height);
    return std::string();
}

} // namespace

// There is no catch-all, so a new kind of edit does not compile until it is named here. Kinds may
// share a name: both paint edits are drawing, and an area moved by MoveArea or by PutCells is a
// move.
EditName nameOf(const FieldEdit& edit) {
    return std::visit(Overloaded{
                          [](const edits::PaintRectangle&) { return EditName::drawing; },
                          [](const edits::PaintCells&) { return EditName::drawing; },
                          [](const edits::Fill&) { return EditName::fill; },
                          [](const edits::MoveArea&) { return EditName::move; },
                          [](const edits::AddMargins&) { return EditName::resize; },
                          [](const edits::NewField&) { return EditName::newField; },
                          [](const edits::Mirror&) { return EditName::mirror; },
                          [](const edits::Negative&) { return EditName::negative; },
                          [](const edits::MapColours&) { return EditName::colours; },
                          [](const edits::ToggleHidden&) { return EditName::hiddenNumber; },
                          [](const edits::ToggleMixed&) { return EditName::numberOrder; },
                          [](const edits::ApplyRepair&) { return EditName::repair; },
                          [](const edits::SetInfo&) { return EditName::info; },
                          [](const edits::PutCells& p) {
                              switch (p.reason) {
                              case edits::PutReason::paste:
                                  return EditName::paste;
                              case edits::PutReason::cut:
                                  return EditName::cut;
                              case edits::PutReason::erase:
                                  return EditName::erase;
                              case edits::PutReason::move:
                                  break;
                              }
                              return EditName::move;
                          },
                      },
                      edit);
}

std::string editNameText(EditName name) {
    switch (name) {
    case EditName::drawing:
        return tr("рисование");
    case EditName::fill:
        return tr("заливка");
    case EditName::move:
        return tr("перемещение области");
    case EditName::resize:
        return tr("изменение размера поля");
    case EditName::newField:
        return tr("новое поле");
    case EditName::mirror:
        return tr("зеркало");
    case EditName::negative:
        return tr("негатив");
    case EditName::colours:
        return tr("замена цветов");
    case EditName::hiddenNumber:
        return tr("скрытие числа");
    case EditName::numberOrder:
        return tr("порядок чисел");
    case EditName::repair:
        return tr("правка");
    case EditName::info:
        return tr("свойства кроссворда");
    case EditName::paste:
        return tr("вставка");
    case EditName::cut:
        return tr("вырезание");
    case EditName::erase:
        return tr("удаление");
    }
    // Reached only by a value without a case above, as a new EditName would be until its text is
    // added.
    return std::string();
}

std::vector<std::int32_t> coloursInUse(const Crossword& cw) {
    std::vector<std::int32_t> colourList(kPaletteColours, -1);
    colourList[0] = 0;
    // Cells 0, 2, 2 give the list 0, -1, the colour of 2, then -1 to the end. Values from
    // kPaletteColours up are skipped, as they would index past the list.
    for (std::uint8_t v : cw.cells())
        if (v > 0 && v < kPaletteColours)
            colourList[v] = colourRef(paletteColour(v));
    return colourList;
}

std::string editProblem(const Crossword& cw, const FieldEdit& edit) {
    return std::visit(
        Overloaded{
            [&](const edits::AddMargins& m) {
                // sizex is widened first, so the adding is done in 64 bits. Negative margins can
                // use up the field: width 10 with left -4 and right -6 gives 0 and is refused.
                const std::int64_t width = std::int64_t{cw.sizex()} + m.left + m.right;
                const std::int64_t height = std::int64_t{cw.sizey()} + m.top + m.bottom;
                if (width <= 0 || height <= 0)
                    return std::string(
                        tr("Такие поля не оставляют от рисунка ни одной строки или ни одного "
                           "столбца. Размер поля не изменён."));
                return sizeProblem(width, height);
            },
            [](const edits::NewField& f) {
                if (f.width <= 0 || f.height <= 0)
                    return std::string(
                        tr("Укажите ширину и высоту поля в клетках: целые числа больше нуля."));
                return sizeProblem(f.width, f.height);
            },
            [](const auto&) { return std::string(); },
        },
        edit);
}

} // namespace vek2
