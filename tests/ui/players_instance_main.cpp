// One instance of the player-name dialog in a process of its own, for the
// tests of several instances filing names at once. Usage:
//   ui_players_instance REGISTRY_FILE NAME
// Opens the dialog on the file (which reads the remembered names), prints
// "ready", waits for a line on stdin, then types NAME and presses OK.
#include "zx/registry.h"
#include "zx/ui/players.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ui_players_instance REGISTRY_FILE NAME\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto store = std::make_shared<zx::reg::RegistryStore>(argv[1]);
    zx::ui::TFormPlayer form(QString(), false, 0, store);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) return 3;
    form.ComboBox()->setEditText(QString::fromUtf8(argv[2]));
    form.OkButton()->click();
    return form.result() == QDialog::Accepted ? 0 : 1;
}
