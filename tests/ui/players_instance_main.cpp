// One instance of the player-name dialog in a process of its own, for the
// tests of several instances filing names at once. Usage:
//   ui_players_instance REGISTRY_FILE NAME
// Reads the remembered names of the file and opens the dialog on them,
// prints "ready", waits for a line on stdin, then types NAME, presses OK and
// files the name as the dialog's caller does.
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
    QStringList names;
    zx::ui::LoadPlayers(names, store);
    zx::ui::TFormPlayer form(QString(), names, false, 0);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) return 3;
    form.ComboBox()->setEditText(QString::fromUtf8(argv[2]));
    form.OkButton()->click();
    if (form.result() != QDialog::Accepted) return 1;
    zx::ui::RememberPlayer(form.TypedName(), store);
    return 0;
}
