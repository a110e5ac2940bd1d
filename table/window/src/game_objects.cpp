#include "zx/table/game_objects.h"

#include "zx/table/com_services.h"

#include <zx/com/runtime.h>
#include <zx/scores/data_paths.h>
#include <zx/scores/score_texts.h>
#include <zx/ui/strings.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>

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

template <class T>
std::unique_ptr<T> CreateRegistering(std::unique_ptr<T> (*create)(), const QString& dir, const char* library)
{
    try {
        return create();
    } catch (const ETableError&) {
        if (!RegisterComLibrary(StagedLibrary(dir, library))) throw;
        return create();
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
    return CreateRegistering<ICardService>(&CreateCardService, libraryDir, "libqkcards.so");
}

std::unique_ptr<ISolverService> CreateSolverServiceRegistering(const QString& libraryDir)
{
    return CreateRegistering<ISolverService>(&CreateSolverService, libraryDir, "libvorlatex.so");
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
        const auto scoreFile = scores::ScoreFilePath();
        std::error_code ec;
        std::filesystem::create_directories(scoreFile.parent_path(), ec);
        Scores = std::make_unique<scores::TGameScoreMng>(scoreFile);
        Scores->SetPointSource([this](int code) { return Cards->PointOf(code); });
        Theme = std::make_unique<TBasicTheme>(Pictures, *Module, Settings, std::move(clientSize));
    } catch (const std::exception& e) {
        ShutDown();
        throw EStartUpError(QCoreApplication::translate("zx::table::TFormMain", "Zentorix cannot start: %1")
                                .arg(QString::fromUtf8(e.what()))
                                .toStdString());
    }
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
