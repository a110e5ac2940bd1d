// Fault injection for e2e.settings_before_teardown, loaded into the real
// program with LD_PRELOAD: the main window's teardown dies, as a fault in any
// of its widgets' destructors would. Only the game's window is a QMainWindow;
// its own destructor has run when this one is reached.
#include <QMainWindow>

#include <cstdlib>

QMainWindow::~QMainWindow()
{
    std::abort();
}
