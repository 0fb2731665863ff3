#pragma once
// The line the status bar shows for a menu item while the pointer is on it,
// for every item of the main window's menus, kept in one table.
class wxMenuBar;

namespace vek2 {

// Gives every item of the bar its help line; an item the table does not
// know keeps none (a test looks for such items).
void describeMenuItems(wxMenuBar& bar);

} // namespace vek2
