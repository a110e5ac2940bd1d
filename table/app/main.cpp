// Zentorix: the "24" card puzzle.
#include "command_line.h"

#include <zx/control/hist_menu.h>
#include <zx/gameresources.h>
#include <zx/settings/settings.h>
#include <zx/settings/sound_list.h>
#include <zx/settings/sound_output.h>
#include <zx/table/board_view.h>
#include <zx/table/deals_feature.h>
#include <zx/table/form_main.h>
#include <zx/table/free_memory.h>
#include <zx/table/game_objects.h>
#include <zx/table/hint_feature.h>
#include <zx/table/languages_feature.h>
#include <zx/table/preferences_feature.h>
#include <zx/table/review_feature.h>
#include <zx/table/session_guard.h>
#include <zx/table/startup_marks.h>
#include <zx/table/startup_splash.h>
#include <zx/table/statistics_feature.h>
#include <zx/table/tutorial_feature.h>
#include <zx/table/window_placement.h>
#include <zx/ui/dialogseam.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// Writes a command-line answer and gives the exit status it ends with.
int Answer(const zx::app::TCommandLine& line)
{
    const QByteArray text = line.Text.toLocal8Bit();
    std::FILE* out = line.What == zx::app::TCommandLine::Error ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out);
    std::fflush(out);
    return line.What == zx::app::TCommandLine::Error ? zx::app::UsageExitCode : 0;
}

// Debian's fonts-wine ships a real Tahoma outside fontconfig's path; the
// table's texts are laid out for it.
void LoadTahoma()
{
    static constexpr const char* Tahoma = "/usr/share/wine/fonts/tahoma.ttf";
    if (QFile::exists(QString::fromLatin1(Tahoma))
        && QFontDatabase::addApplicationFont(QString::fromLatin1(Tahoma)) >= 0) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(9);
        QApplication::setFont(font);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG
    // like any failed write, instead of killing the program midway.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Zentorix"));
    QCoreApplication::setOrganizationName(QStringLiteral("QK"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZX_VERSION));
    // Help and version need no display; everything else is read after Qt
    // has taken its own options (-platform, -style, ...) out.
    if (zx::app::AsksForInfoOnly(argc, argv)) {
        QStringList raw;
        for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
        const auto line = zx::app::ParseCommandLine(raw);
        if (line.What == zx::app::TCommandLine::Help || line.What == zx::app::TCommandLine::Version)
            return Answer(line);
    }
    zx::table::StartupMark("main");
    QApplication app(argc, argv);
    zx::table::StartupMark("application");
    // The desktop entry's name ties the windows to the installed icon and
    // entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("zentorix"));
    const auto commandLine = zx::app::ParseCommandLine(QApplication::arguments());
    if (commandLine.What != zx::app::TCommandLine::Play) return Answer(commandLine);
    LoadTahoma();
    zx::table::StartupMark("font");

    zx::table::TGameObjects objects;
    std::unique_ptr<zx::table::TFormMain> form;
    try {
        objects.StartUp(
            [&form] { return form && form->isVisible() ? form->Board().Table()->size() : QSize(); });
    } catch (const zx::table::EStartUpError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QApplication::setWindowIcon(zx::res::programIcon());
        zx::ui::ShowError(nullptr, QString::fromUtf8(e.what()));
        return 1;
    }
    // The sound table comes last, after the score manager. Its audio library
    // is loaded on the first sound, not before the first frame.
    zx::table::StartupMark("global objects");
    auto sounds = std::make_unique<zx::TSoundList>(zx::CreateDeferredSoundOutput());
    sounds->LoadSounds();
    zx::SetSoundPlayer(sounds.get());
    zx::table::StartupMark("sounds");
    form = std::make_unique<zx::table::TFormMain>(objects);
    zx::table::StartupMark("main window");
    form->InstallFeature(std::make_unique<zx::table::TReviewFeature>());
    form->InstallFeature(std::make_unique<zx::table::TTutorialFeature>());
    form->InstallFeature(std::make_unique<zx::table::THintFeature>());
    form->InstallFeature(std::make_unique<zx::table::TPreferencesFeature>([&sounds] { return sounds->Flags(); },
        [&sounds](const zx::TSoundFlags& flags) { sounds->SetFlags(flags); }));
    form->InstallFeature(std::make_unique<zx::table::TLanguagesFeature>());
    auto dealsFeature = std::make_unique<zx::table::TDealsFeature>();
    zx::table::TDealsFeature* deals = dealsFeature.get();
    form->InstallFeature(std::move(dealsFeature));
    form->InstallFeature(std::make_unique<zx::table::TStatisticsFeature>());
    zx::table::StartupMark("features");
    // A signal or a logout ends the game as Exit would; the session manager's
    // save request writes what the run keeps at once.
    const auto persist = [&form, &sounds, &objects] {
        form->History().SaveHistory();
        zx::table::KeepWindowPlacement(*form, objects.Settings);
        sounds->SaveSounds();
        objects.SaveSettings();
    };
    auto guard = std::make_unique<zx::table::TSessionGuard>(*form, persist);
    // The player closes the window: what the run keeps is written while the
    // table is still shown, so that a failure can be told there.
    form->SetClosingSave([&form, &sounds, &objects] {
        return zx::table::SaveRunSettings(*form, objects, [&sounds] { return sounds->SaveSounds(); });
    });
    form->StartTable(commandLine.File);
    zx::table::StartupMark("table started");
    int rc = 0;
    // An end asked for while a message box of the start ran its own loop
    // (a file that cannot be opened) came before exec: it must not be lost.
    if (!form->IsFinished()) {
        // After the new game StartTable posts: the deal replaces it.
        if (commandLine.Deal > 0)
            QMetaObject::invokeMethod(
                deals, [deals, &commandLine] { deals->PlayNumbered(commandLine.Deal, commandLine.Packs); },
                Qt::QueuedConnection);
        if (zx::table::RestoreWindowPlacement(*form, objects.Settings.Get()))
            form->showMaximized();
        else
            form->show();
        zx::table::StartupMark("shown");
        // The window icon is the window manager's, not the first frame's:
        // looking it up in the icon theme and decoding its sizes waits. The
        // theme's icon wins where one is installed.
        zx::table::AfterFirstFrame(*form, [] {
            QApplication::setWindowIcon(
                QIcon::fromTheme(QStringLiteral("zentorix"), zx::res::programIcon()));
            zx::table::StartupMark("window icon");
            // The start's passing allocations (files read, pictures decoded
            // and converted, layouts) are freed by now, between the heap's
            // lasting objects: their pages go back to the system.
            zx::table::ReturnFreedMemory();
        });
        zx::table::PostStartupSplash(*form);
        rc = QApplication::exec();
    }
    // What the run keeps is on disk before the window is taken apart: a
    // fault in its teardown must not cost the player the run's settings.
    persist();
    form.reset();
    // The sound flags are written before the settings.
    zx::SetSoundPlayer(nullptr);
    sounds->SaveSounds();
    sounds.reset();
    objects.ShutDown();
    // Held to the end: another end signal now must not cut the writing short.
    guard.reset();
    return rc;
}
