// The program's global objects, made at start-up in their fixed order and
// freed at shutdown in theirs: the settings (the one current value, which
// the model, the theme and the window read by reference), the language
// module, the resource module, the shared
// pictures, the solver, the card banker, the expression parser, the score
// manager and the theme.
#pragma once

#include "zx/table/basic_theme.h"
#include "zx/table/pictures.h"
#include "zx/table/services.h"

#include <zx/scores/score_mng.h>
#include <zx/settings/current_settings.h>
#include <zx/settings/settings.h>
#include <zx/ui/languages.h>
#include <zx/ui/resmodule.h>

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace zx::table {

// The program cannot start; the message says why.
class EStartUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TGameObjects {
    TSettingsStore SettingsFile;
    TCurrentSettings Settings;
    std::unique_ptr<ui::TLanguageModules> Languages;
    std::unique_ptr<ui::TResourceModule> Module;
    TPictureTable Pictures;
    int PauseBounce = 0;
    std::unique_ptr<ISolverService> Solver;
    std::unique_ptr<ICardService> Cards;
    std::unique_ptr<IExpressionEvaluator> Parser;
    std::unique_ptr<scores::TGameScoreMng> Scores;
    std::unique_ptr<TBasicTheme> Theme;
    // Where an unregistered COM-style library is looked for; empty means
    // lib/zentorix beside the program.
    QString LibraryDir;
    // Where language modules are looked for; empty means beside the program
    // and in the data folder.
    QStringList LanguageDirs;
    // Set by the start when the hi-score file cannot be made or read: what
    // the player is told. The game is played all the same.
    QString HiScoreProblem;

    // Start-up in order. Throws EStartUpError when the resource module is
    // missing or a component cannot be created; nothing is left half made.
    // ClientSize: the main window's client size, for the theme.
    void StartUp(std::function<QSize()> clientSize);
    // Shutdown in order; saves the settings. Safe to call twice.
    void ShutDown();
    // Writes this run's changes of the settings; the totals then hold the
    // file's sums. False when the file could not be written.
    bool SaveSettings();

    bool Started() const { return static_cast<bool>(Scores); }
    // The score manager on scoreFile; a file that cannot be used leaves
    // HiScoreProblem set and the hi-score tables empty.
    void StartScores(const std::filesystem::path& scoreFile);
};

// What the end of a run wrote of the player's settings.
struct TKeptAtExit {
    bool Settings = true;
    bool Sounds = true;
    bool History = true;
};

// The player's message when a part of the settings could not be written at
// the end (reason: why); empty when everything was kept.
QString NotKeptMessage(const TKeptAtExit& kept, const QString& reason);

// Creates a COM class from the program's own library of that name (staged
// beside the program, lib/zentorix): registers it when the class is not
// registered or its registration names another installation's library, and
// uses it without registration when the registry cannot take one. Throws
// ETableError.
std::unique_ptr<ICardService> CreateCardServiceRegistering(const QString& libraryDir = {});
std::unique_ptr<ISolverService> CreateSolverServiceRegistering(const QString& libraryDir = {});

// Runs a library's own registration export (as regsvr does).
bool RegisterComLibrary(const QString& path);

} // namespace zx::table
