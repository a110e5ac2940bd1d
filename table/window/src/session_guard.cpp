#include "zx/table/session_guard.h"
#include "zx/table/window_placement.h"

#include "zx/table/form_main.h"
#include "zx/table/game_objects.h"

#include <zx/file_access.h>
#include <zx/registry.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSession, "zx.table.session")

namespace zx::table {

namespace {

// The self-pipe: the handler only writes the signal's number, the event loop
// reads it and does the work.
int gPipe[2] = {-1, -1};
constexpr std::array<int, 3> EndSignals {SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, 3> gPrevious {};

extern "C" void OnEndSignal(int signal)
{
    const int saved = errno;
    // The program is ending: no more waiting for another program's lock.
    zx::io::stopLockWaits();
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TSessionGuard::TSessionGuard(TFormMain& form, std::function<void()> persist)
    : FForm(&form)
    , FPersist(std::move(persist))
{
    Q_ASSERT(gPipe[0] < 0);
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        FNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, &TSessionGuard::OnSignalPipe);
        struct sigaction action { };
        action.sa_handler = &OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < EndSignals.size(); ++i)
            ::sigaction(EndSignals[i], &action, &gPrevious[i]);
    } else {
        qCWarning(lcSession) << "no signal pipe; signals end the program without saving";
    }

    // The window is done: leave every event loop at once. The automatic quit
    // after the last window closed is a posted event, which the next nested
    // wait would drop.
    connect(&form, &TFormMain::Finished, this, [] { QCoreApplication::exit(0); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TSessionGuard::OnCommitData);
    // A quit that reaches the application from elsewhere (the session
    // manager's "die") would close the window through its questions.
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TSessionGuard::EndSession);
}

TSessionGuard::~TSessionGuard()
{
    qApp->removeEventFilter(this);
    if (gPipe[0] < 0) return;
    for (std::size_t i = 0; i < EndSignals.size(); ++i) ::sigaction(EndSignals[i], &gPrevious[i], nullptr);
    delete FNotifier;
    FNotifier = nullptr;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

bool TSessionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::Quit) EndSession();
    return false;
}

void TSessionGuard::OnSignalPipe()
{
    unsigned char byte = 0;
    while (::read(gPipe[0], &byte, 1) == 1)
        if (FSignal == 0) FSignal = byte;
    qCInfo(lcSession) << "signal" << FSignal << "ends the session";
    EndSession();
}

void TSessionGuard::EndSession()
{
    // The window may be gone already while the program writes its files.
    if (FForm) FForm->EndSession();
}

void TSessionGuard::OnCommitData(QSessionManager&)
{
    // The session may end without another word: write what the run keeps,
    // ask nothing. The game goes on until the session manager says quit
    // (a save request also comes without a logout).
    if (FPersist) FPersist();
}

QString SaveRunSettings(TFormMain& form, TGameObjects& objects, const std::function<bool()>& saveSounds)
{
    QString reason;
    auto note = [&reason](bool kept) {
        if (!kept && reason.isEmpty())
            reason = QString::fromStdString(reg::RegistryStore::user()->lastError());
        return kept;
    };
    TKeptAtExit kept;
    kept.History = note(form.SaveRecentGames());
    kept.Sounds = note(!saveSounds || saveSounds());
    // The window's place goes with the settings: one write of the file.
    KeepWindowPlacement(form, objects.Settings);
    kept.Settings = note(objects.SaveSettings());
    return NotKeptMessage(kept, reason);
}

} // namespace zx::table
