#include "zx/table/game_objects.h"

#include "zx/table/com_services.h"

#include <zx/com/runtime.h>
#include <zx/scores/data_paths.h>
#include <zx/scores/score_texts.h>
#include <zx/settings/settings.h>
#include <zx/ui/strings.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcStartUp, "zx.table.startup")

namespace zx::table {

namespace {

// The library beside the program, as the build tree and an installation
// stage it: <bin>/../lib/zentorix/<name>.
QString StagedLibrary(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zentorix"))
        .absoluteFilePath(QString::fromLatin1(name));
}

// Runs the library's own registration export, as regsvr does.
bool RegisterLibrary(const QString& path)
{
    void* handle = ::dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCWarning(lcStartUp) << "cannot load" << path << ::dlerror();
        return false;
    }
    auto doRegister = reinterpret_cast<DllRegisterServerFn>(::dlsym(handle, "DllRegisterServer"));
    const bool ok = doRegister && doRegister() >= 0;
    ::dlclose(handle);
    qCInfo(lcStartUp) << "registered" << path << ok;
    return ok;
}

template <class T>
std::unique_ptr<T> CreateRegistering(std::unique_ptr<T> (*create)(), const char* library)
{
    try {
        return create();
    } catch (const ETableError&) {
        if (!RegisterLibrary(StagedLibrary(library))) throw;
        return create();
    }
}

} // namespace

std::unique_ptr<ICardService> CreateCardServiceRegistering()
{
    return CreateRegistering<ICardService>(&CreateCardService, "libqkcards.so");
}

std::unique_ptr<ISolverService> CreateSolverServiceRegistering()
{
    return CreateRegistering<ISolverService>(&CreateSolverService, "libvorlatex.so");
}

void TGameObjects::StartUp(std::function<QSize()> clientSize)
{
    LoadSettings();
    // The score manager's texts come from the string table (and so follow
    // the language).
    scores::SetTextSource([](int id, std::string_view) { return ui::LoadStr(id).toStdString(); });
    try {
        Module = ui::LoadResourceModule();
    } catch (const ui::EResourceError& e) {
        throw EStartUpError(QCoreApplication::translate("TFormMain",
                                                        "Zentorix cannot start: the picture module \"%1\" "
                                                        "could not be loaded.\n%2")
                                .arg(ui::ResourceModuleFile(), e.Message())
                                .toStdString());
    }
    try {
        LoadStartupPictures(*Module, Pictures);
        PauseBounce = Pictures.Width(picPauseLower) - Pictures.Width(picPauseUpper);
        Solver = CreateSolverServiceRegistering();
        Cards = CreateCardServiceRegistering();
        Parser = CreateExpressionEvaluator();
        const auto scoreFile = scores::ScoreFilePath();
        std::error_code ec;
        std::filesystem::create_directories(scoreFile.parent_path(), ec);
        Scores = std::make_unique<scores::TGameScoreMng>(scoreFile);
        Scores->SetPointSource([this](int code) { return Cards->PointOf(code); });
        Theme = std::make_unique<TBasicTheme>(Pictures, *Module, std::move(clientSize));
    } catch (const std::exception& e) {
        ShutDown();
        throw EStartUpError(QCoreApplication::translate("TFormMain", "Zentorix cannot start: %1")
                                .arg(QString::fromUtf8(e.what()))
                                .toStdString());
    }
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
}

} // namespace zx::table
