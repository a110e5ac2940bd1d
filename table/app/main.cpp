// Zentorix: the "24" card puzzle.
#include <zx/control/hist_menu.h>
#include <zx/settings/settings.h>
#include <zx/settings/sound_list.h>
#include <zx/settings/sound_output.h>
#include <zx/table/form_main.h>
#include <zx/table/game_objects.h>
#include <zx/table/session_guard.h>
#include <zx/ui/dialogseam.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

#include <cstdio>
#include <memory>

namespace {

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentorix"));
    QApplication::setOrganizationName(QStringLiteral("QK"));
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
    // A signal or a logout ends the game as Exit would; the session manager's
    // save request writes what the run keeps at once.
    auto guard = std::make_unique<zx::table::TSessionGuard>(*form, [&form, &sounds, &objects] {
        form->History().SaveHistory();
        sounds->SaveSounds();
        objects.SaveSettings();
    });
    const QStringList args = QApplication::arguments();
    form->StartTable(args.size() > 1 ? args.at(1) : QString());
    form->show();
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
