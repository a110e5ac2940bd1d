// The game's command line: --help, --version, one optional saved game, or a
// numbered deal to play (--deal N, with --packs P).
#pragma once

#include <QString>
#include <QStringList>

namespace zx::app {

struct TCommandLine {
    enum Kind { Play, Help, Version, Error };
    Kind What = Play;
    QString File; // the saved game to open (Play), or empty
    QString Text; // the help or version text, or the error message
    int Deal = 0; // the numbered deal to play at once (1..2147483647), or 0
    int Packs = 0; // its packs (1..5), or 0 for the "Decks" setting
};

// Parses Args (program name first, Qt's own options already taken out).
TCommandLine ParseCommandLine(const QStringList& args);

// True when the raw arguments ask only for help or the version, which is
// answered before any connection to a display is made.
bool AsksForInfoOnly(int argc, char** argv);

// Exit status of a command line the program does not accept.
inline constexpr int UsageExitCode = 2;

} // namespace zx::app
