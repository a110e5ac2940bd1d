// The language modules: compiled Qt translations named like the program with
// the language's code as extension ("zentorix.DEU"), beside the program and
// in the installation's data folder. They are read as data only. One module
// at a time is the source of every translated text; the program's own texts
// are the code "EXE".
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace zx::ui {

// The code of the program's own texts.
inline constexpr const char* OwnLanguageCode = "EXE";
inline constexpr const char* LanguageModuleBaseName = "zentorix";

// The three-letter code of a desktop language (de -> DEU, zh_CN -> CHS,
// en_US -> ENU); "EXE" when the locale names no known language.
QString LanguageCodeOfLocale(const QLocale& locale);

// The installed module's code, "EXE" when none: what the help pages and
// anything else chosen with the interface go by.
QString CurrentLanguageCode();

// Runs a window's work on LanguageChange. An exception must not cross Qt's
// event delivery: it is caught and logged here, and the switch that sent the
// change fails (and brings the previous language back).
void RunLanguageChange(const std::function<void()>& work) noexcept;

class TLanguageModules {
public:
    // Dirs: searched in order (the first module of a code wins); default:
    // the program's folder, then the data folder (ModuleDirectory()).
    explicit TLanguageModules(
        QStringList dirs = {}, QString baseName = QString::fromLatin1(LanguageModuleBaseName));
    ~TLanguageModules();
    TLanguageModules(const TLanguageModules&) = delete;
    TLanguageModules& operator=(const TLanguageModules&) = delete;

    static QStringList DefaultDirectories();

    // Fills the lists: the program's own texts first ("English", "EXE"), then
    // every module that names itself by its string 65065, by file name.
    // Names with "~" (backups) and files that are no sound translation are
    // left out. The lists scan on first use; this scans anew.
    void ScanLanguages();
    const QStringList& Names() const;
    const QStringList& Codes() const;
    // The names as a menu shows them: control and direction-changing
    // characters left out, cut at MaxShownName characters, and the code
    // beside a name that two modules share (or that is empty).
    static constexpr int MaxShownName = 40;
    static QStringList ShownNames(const QStringList& names, const QStringList& codes);

    // The code in use (gLanguage).
    const QString& Language() const { return FLanguage; }

    // Makes the module of Code the source of the texts; "EXE" the program's
    // own. When there is no such module the first two letters of Code are
    // tried (DEU -> DE). Answers the code now in use, empty when nothing
    // was loaded (and nothing changed).
    QString LoadLanguageModule(const QString& code);

    // Re-translates every open window at once (each gets its LanguageChange
    // now, not later), then runs the repairs. False when a window's
    // re-translation (RunLanguageChange) or the repairs threw.
    bool ReloadForms();
    // Work done after the windows took their new texts (the main window's
    // repairs); it may throw.
    void SetRepairs(std::function<void()> repairs) { FRepairs = std::move(repairs); }

    // LoadLanguageModule, then ReloadForms. ReloadFailed tells why it
    // answered false.
    bool SwitchLanguage(const QString& code, bool& reloadFailed);

    // The language at start-up: Stored, else the desktop's language, else
    // the program's own texts. Answers the code in use. Only the module in
    // use is read; the others wait for the lists.
    QString StartUp(const QString& stored, const QLocale& desktop);

    enum class TChoice { Unchanged, Switched, Restored, Failed };
    // The player chose entry Index of the lists. Unchanged: it is the
    // language in use, or its module could not be loaded; Switched: done;
    // Restored: re-translating failed and the previous language is back;
    // Failed: re-translating failed twice (the windows keep what they have).
    TChoice Choose(int index);

private:
    class TSource;
    class TPlurals;
    // Installed first, so that every language module is searched before it.
    std::unique_ptr<TPlurals> FPlurals;
    QStringList FDirs;
    QString FBaseName;
    void Scan() const;
    // Filled by the first scan (the lists are what a menu of languages
    // shows, not what the start needs).
    mutable QStringList FNames;
    mutable QStringList FCodes;
    mutable bool FScanned = false;
    QString FLanguage;
    std::unique_ptr<TSource> FSource;
    std::function<void()> FRepairs;
};

} // namespace zx::ui
