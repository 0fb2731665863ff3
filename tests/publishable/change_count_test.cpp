// The count of changed cells in the Russian forms of the number.
#include "change_count.h"

#include <gtest/gtest.h>

namespace vek2 {

// Checks that verb and noun both follow the number's last digits, while the total of 400 keeps one
// form.
TEST(ChangeCount, TakesTheFormOfItsNumber) {
    // The last digit picks the form unless the last two are 11 to 14: 21 goes with 1, but 111 with
    // 5.
    const std::pair<long long, const char*> cases[] = {
        {0, "Изменено 0 клеток из 400"},     {1, "Изменена 1 клетка из 400"},
        {2, "Изменены 2 клетки из 400"},     {4, "Изменены 4 клетки из 400"},
        {5, "Изменено 5 клеток из 400"},     {11, "Изменено 11 клеток из 400"},
        {14, "Изменено 14 клеток из 400"},   {21, "Изменена 21 клетка из 400"},
        {22, "Изменены 22 клетки из 400"},   {111, "Изменено 111 клеток из 400"},
        {112, "Изменено 112 клеток из 400"}, {123, "Изменены 123 клетки из 400"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(changedCellsText(n, 400), text) << n;
}

} // namespace vek2
