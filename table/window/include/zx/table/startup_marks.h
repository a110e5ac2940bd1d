// Start-up as a budget: named marks of the time spent since the process
// began, and work put off until the main window's first frame is on screen.
// The marks are logged under zx.startup, off unless asked for:
//   QT_LOGGING_RULES="zx.startup.info=true" zentorix
#pragma once

#include <functional>

class QWidget;

namespace zx::table {

// Logs "<ms since the process began> <what>" when zx.startup is enabled;
// costs one category check otherwise.
void StartupMark(const char* what);

// Runs Work once, just after Window's first frame has been painted (its
// first expose), and marks "first frame". Work that the first frame does not
// show goes here. Nothing runs when the window goes before it is exposed.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace zx::table
