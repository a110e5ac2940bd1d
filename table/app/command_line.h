// The game's command line: --help, --version and one optional saved game.
#pragma once

#include <QString>
#include <QStringList>

namespace zx::app {

struct TCommandLine {
    enum Kind { Play, Help, Version, Error };
    Kind What = Play;
    QString File; // the saved game to open (Play), or empty
    QString Text; // the help or version text, or the error message
};

// Parses Args (program name first, Qt's own options already taken out).
TCommandLine ParseCommandLine(const QStringList& args);

// True when the raw arguments ask only for help or the version, which is
// answered before any connection to a display is made.
bool AsksForInfoOnly(int argc, char** argv);

// Exit status of a command line the program does not accept.
inline constexpr int UsageExitCode = 2;

} // namespace zx::app
