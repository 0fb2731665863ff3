/*
 * Turns a rung into text: a name and a one-line explanation for people, which pass through tr, and
 * a fixed key for machines, which does not. All three are plain switches over the enumeration and
 * keep no state.
 */
#include "rung.h"

#include "translate.h"

namespace vek2 {

const char* rungName(Rung rung) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a rung is added; the other two switches in this file need the same new case.
    switch (rung) {
    case Rung::given:
        return tr("Дано");
    case Rung::simpleOverlap:
        return tr("Простое наложение");
    case Rung::overlapAndEdges:
        return tr("Наложение и края");
    case Rung::wholeLine:
        return tr("Вся логика строки");
    case Rung::twoLines:
        return tr("Две линии вместе");
    case Rung::longChain:
        return tr("Длинная цепочка");
    case Rung::search:
        return tr("Перебор");
    }
    // Reached only by a value outside the enumeration, for instance from a cast; the caller then
    // gets an empty text, not a null pointer.
    return "";
}

const char* rungExplanation(Rung rung) {
    switch (rung) {
    case Rung::given:
        return tr("Клетка была известна до решения.");
    case Rung::simpleOverlap:
        return tr("Блок, где бы он ни лежал в пустой линии, закрывает середину своего "
                  "промежутка; линия без блоков пуста.");
    case Rung::overlapAndEdges:
        return tr("Известные клетки сдвигают блоки: закрыто то, что блок закрывает при "
                  "любом положении, пусто то, до чего не достаёт ни один блок.");
    case Rung::wholeLine:
        return tr("Клетка одинакова во всех расстановках блоков линии, совместимых с "
                  "известными клетками и с цветами пересекающих линий.");
    case Rung::twoLines:
        return tr("Другое значение клетки делает невозможной пересекающую линию сразу: "
                  "хватает двух линий.");
    case Rung::longChain:
        return tr("Другое значение клетки ведёт к противоречию через цепочку выводов по "
                  "многим линиям.");
    case Rung::search:
        return tr("Ни одно предположение об одной клетке не решает дело: только перебор.");
    }
    return "";
}

// The keys bypass tr so that output read by programs stays the same in every interface language;
// renaming one changes that output.
const char* rungKey(Rung rung) {
    switch (rung) {
    case Rung::given:
        return "given";
    case Rung::simpleOverlap:
        return "simple-overlap";
    case Rung::overlapAndEdges:
        return "overlap-and-edges";
    case Rung::wholeLine:
        return "whole-line";
    case Rung::twoLines:
        return "two-lines";
    case Rung::longChain:
        return "long-chain";
    case Rung::search:
        return "search";
    }
    return "";
}

} // namespace vek2
