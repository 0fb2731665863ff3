#pragma once
// The language of the texts the program does not write itself: the toolkit's
// catalogue (questions, stock labels, the progress dialog) and GTK's own
// (dialog buttons, the file chooser).

namespace vek2 {

// Makes both speak Russian whatever the user's locale, without changing how
// numbers are read and written (only the messages category is set).
void useRussianInterface();

} // namespace vek2
