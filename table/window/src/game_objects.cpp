#include "zx/table/game_objects.h"

#include "zx/table/com_services.h"

#include <zx/com/runtime.h>
#include <zx/scores/data_paths.h>
#include <zx/scores/score_error.h>
#include <zx/scores/score_texts.h>
#include <zx/ui/strings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

#include <cerrno>

Q_LOGGING_CATEGORY(lcStartUp, "zx.table.startup")

namespace zx::table {

namespace {

// The library beside the program, as the build tree and an installation
// stage it: <bin>/../lib/zentorix/<name>.
QString StagedLibrary(const QString& dir, const char* name)
{
    return QDir(
        dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zentorix") : dir)
        .absoluteFilePath(QString::fromLatin1(name));
}

// The same file: both names lead to one (an installation may be reached
// through a link).
bool SameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// The class from the program's own installation: a registration that names
// another installation's library (another build tree, an older version
// still on disk) is replaced by ours before the class is created, so that
// the program never runs with a library of another version.
template <class T> struct TClassSource {
    std::unique_ptr<T> (*Create)(); // through the registry
    std::unique_ptr<T> (*CreateFrom)(const std::string&); // from a library file
    std::string (*Registered)();
};

template <class T>
std::unique_ptr<T> CreateRegistering(const TClassSource<T>& source, const QString& dir, const char* library)
{
    const QString own = StagedLibrary(dir, library);
    bool tried = false;
    const bool ownExists = QFileInfo(own).isFile();
    bool registeredOwn = false;
    if (ownExists) {
        const QString current = QString::fromStdString(source.Registered());
        if (!current.isEmpty() && !SameFile(current, own)) {
            qCInfo(lcStartUp) << "registered" << library << "is" << current << "not this installation's";
            tried = true;
            registeredOwn = RegisterComLibrary(own);
        }
    }
    try {
        // A registration of another installation that could not be
        // replaced is not used: the own library is.
        if (tried && !registeredOwn) return source.CreateFrom(own.toLocal8Bit().toStdString());
        return source.Create();
    } catch (const ETableError&) {
        if (!ownExists) throw;
        // A registry that cannot take the registration (not a regular file,
        // a lock held by another program, a full or read-only disk) does not
        // stop the game: the own library is used without it.
        if (!tried && RegisterComLibrary(own)) return source.Create();
        qCWarning(lcStartUp) << "using" << own << "without its registration";
        return source.CreateFrom(own.toLocal8Bit().toStdString());
    }
}

} // namespace

bool RegisterComLibrary(const QString& path)
{
    const auto result = com::registerServerLibrary(path.toLocal8Bit().toStdString());
    const bool ok = result.outcome == com::ServerRegistration::Outcome::Done;
    if (!ok) qCWarning(lcStartUp) << "cannot register" << path << QString::fromStdString(result.detail);
    qCInfo(lcStartUp) << "registered" << path << ok;
    return ok;
}

std::unique_ptr<ICardService> CreateCardServiceRegistering(const QString& libraryDir)
{
    return CreateRegistering<ICardService>(
        {&CreateCardService, &CreateCardServiceFrom, &RegisteredCardServer}, libraryDir, "libqkcards.so");
}

std::unique_ptr<ISolverService> CreateSolverServiceRegistering(const QString& libraryDir)
{
    return CreateRegistering<ISolverService>(
        {&CreateSolverService, &CreateSolverServiceFrom, &RegisteredSolverServer}, libraryDir,
        "libvorlatex.so");
}

void TGameObjects::StartUp(std::function<QSize()> clientSize)
{
    Settings.Commit(SettingsFile.Load());
    // The language before anything that may show a text.
    Languages = std::make_unique<ui::TLanguageModules>(LanguageDirs);
    // The desktop's language for messages (LANGUAGE, LC_MESSAGES), which
    // may differ from the one for numbers.
    const QLocale desktop(QLocale::system().uiLanguages().value(0, QLocale::system().name()));
    const QString language = Languages->StartUp(QString::fromStdString(Settings.Get().gLanguage), desktop);
    Settings.Change([&language](TSettings& s) { s.gLanguage = language.toStdString(); });
    // The score manager's texts come from the string table (and so follow
    // the language).
    scores::SetTextSource([](int id, std::string_view) { return ui::LoadStr(id).toStdString(); });
    try {
        Module = ui::LoadResourceModule();
    } catch (const ui::EResourceError& e) {
        throw EStartUpError(QCoreApplication::translate("zx::table::TFormMain",
            "Zentorix cannot start: the picture module \"%1\" "
            "could not be loaded.\n%2")
                                .arg(ui::ResourceModuleFile(), e.Message())
                                .toStdString());
    }
    try {
        LoadStartupPictures(*Module, Pictures);
        PauseBounce = Pictures.Width(picPauseLower) - Pictures.Width(picPauseUpper);
        Solver = CreateSolverServiceRegistering(LibraryDir);
        Cards = CreateCardServiceRegistering(LibraryDir);
        Parser = CreateExpressionEvaluator();
        StartScores(scores::ScoreFilePath());
        Scores->SetPointSource([this](int code) { return Cards->PointOf(code); });
        Theme = std::make_unique<TBasicTheme>(Pictures, *Module, Settings, std::move(clientSize));
    } catch (const std::exception& e) {
        ShutDown();
        throw EStartUpError(QCoreApplication::translate("zx::table::TFormMain", "Zentorix cannot start: %1")
                                .arg(QString::fromUtf8(e.what()))
                                .toStdString());
    }
}

void TGameObjects::StartScores(const std::filesystem::path& scoreFile)
{
    // A hi-score file that cannot be made or read (a full disk, a read-only
    // folder, a FIFO in its place) costs the hi-scores, not the game. The
    // start only reads: a missing file is made by the first hi-score
    // written, the check that it can be made writes nothing.
    Scores = std::make_unique<scores::TGameScoreMng>(std::filesystem::path());
    HiScoreProblem.clear();
    try {
        Scores->HiScores().SetFileName(scoreFile, false);
        Scores->HiScores().Load();
        Scores->HiScores().CheckCanCreate();
    } catch (const scores::EFileError& e) {
        qCWarning(lcStartUp) << e.what();
        const int code = e.ErrorCode();
        const bool full = code == ENOSPC || code == EDQUOT || code == EFBIG;
        HiScoreProblem = (full ? QCoreApplication::translate("zx::table::TFormMain",
                              "There is no room for the hi-score file:\n%1\n\nYou can play, but "
                              "hi-scores cannot be kept until there is room.")
                               : QCoreApplication::translate("zx::table::TFormMain",
                                   "The hi-score file cannot be used:\n%1\n\nYou can play, but "
                                   "hi-scores cannot be kept."))
                             .arg(QString::fromUtf8(e.what()));
    }
}

QString NotKeptMessage(const TKeptAtExit& kept, const QString& reason)
{
    QStringList lost;
    if (!kept.Settings)
        lost << QCoreApplication::translate("zx::table::TFormMain", "the options and the totals of this session");
    if (!kept.Sounds) lost << QCoreApplication::translate("zx::table::TFormMain", "the sound choices");
    if (!kept.History) lost << QCoreApplication::translate("zx::table::TFormMain", "the list of recent games");
    if (lost.isEmpty()) return {};
    return QCoreApplication::translate(
        "zx::table::TFormMain", "Zentorix could not save your settings:\n%1\n\nNot kept: %2.")
        .arg(reason, lost.join(QStringLiteral("; ")));
}

bool TGameObjects::SaveSettings()
{
    TSettings now = Settings.Get();
    const bool saved = SettingsFile.Save(now);
    Settings.Commit(now);
    return saved;
}

void TGameObjects::ShutDown()
{
    const bool started = Started();
    for (int i = 0; i < TPictureTable::Count; ++i) Pictures.Set(i, {});
    Theme.reset();
    Scores.reset();
    if (started) SaveSettings();
    Solver.reset();
    Cards.reset();
    Parser.reset();
    Module.reset();
    Languages.reset();
}

} // namespace zx::table
