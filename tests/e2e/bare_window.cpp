// The floor any Qt Widgets game pays at start-up: a main window with a menu
// bar, a tool bar and a label, nothing else. scripts/measure-startup.sh
// times the game against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* quit = file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("New"));
    tools->addAction(quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
