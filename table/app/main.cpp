// Zentorix: the "24" card puzzle.
#include "command_line.h"

#include <zx/control/hist_menu.h>
#include <zx/gameresources.h>
#include <zx/settings/settings.h>
#include <zx/settings/sound_list.h>
#include <zx/settings/sound_output.h>
#include <zx/table/form_main.h>
#include <zx/table/game_objects.h>
#include <zx/table/review_feature.h>
#include <zx/table/session_guard.h>
#include <zx/table/startup_splash.h>
#include <zx/table/statistics_feature.h>
#include <zx/table/tutorial_feature.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/languages_feature.h>
#include <zx/ui/preferences_feature.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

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
    QApplication app(argc, argv);
    // The desktop entry's name ties the windows to the installed icon and
    // entry; the theme's icon wins where one is installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("zentorix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zentorix"), zx::res::programIcon()));
    const auto commandLine = zx::app::ParseCommandLine(QApplication::arguments());
    if (commandLine.What != zx::app::TCommandLine::Play) return Answer(commandLine);
    LoadTahoma();

    zx::table::TGameObjects objects;
    std::unique_ptr<zx::table::TFormMain> form;
    try {
        objects.StartUp([&form] { return form && form->isVisible() ? form->Table()->size() : QSize(); });
    } catch (const zx::table::EStartUpError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        zx::ui::ShowError(nullptr, QString::fromUtf8(e.what()));
        return 1;
    }
    // The sound table comes last, after the score manager. Its audio library
    // is loaded on the first sound, not before the first frame.
    auto sounds = std::make_unique<zx::TSoundList>(zx::CreateDeferredSoundOutput());
    sounds->LoadSounds();
    zx::SetSoundPlayer(sounds.get());
    form = std::make_unique<zx::table::TFormMain>(objects);
    form->InstallFeature(std::make_unique<zx::table::TReviewFeature>());
    form->InstallFeature(std::make_unique<zx::table::TTutorialFeature>());
    form->InstallFeature(std::make_unique<zx::ui::TPreferencesFeature>([&sounds] { return sounds->Flags(); },
        [&sounds](const zx::TSoundFlags& flags) { sounds->SetFlags(flags); }));
    form->InstallFeature(std::make_unique<zx::ui::TLanguagesFeature>());
    form->InstallFeature(std::make_unique<zx::table::TStatisticsFeature>());
    // A signal or a logout ends the game as Exit would; the session manager's
    // save request writes what the run keeps at once.
    auto guard = std::make_unique<zx::table::TSessionGuard>(*form, [&form, &sounds, &objects] {
        form->History().SaveHistory();
        sounds->SaveSounds();
        objects.SaveSettings();
    });
    form->StartTable(commandLine.File);
    form->show();
    zx::table::PostStartupSplash(*form);
    const int rc = QApplication::exec();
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
