/*
 * Runs a private PulseAudio server whose only sink discards sound, records that sink's monitor
 * with parec, and finds the bursts of sound in the recording. TNullSinkServer::Start must succeed
 * first: it sets PULSE_SERVER, which the pactl and parec child processes inherit, so
 * PlaybackStreams and TSinkRecording reach this server and no other; the destructor unsets it
 * again. Recorded bytes are collected only when Samples() is called, so a test polls it, typically
 * inside ProcessEventsUntil, and hands the bytes to FindBursts.
 */
#include "sounds_sink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zx::test {

namespace {

constexpr int Rate = 44100;
// 44100 / 200 truncates to 220 samples, just under 5 ms; FindBursts still counts each window as 5
// ms.
constexpr int WindowSamples = Rate / 200; // 5 ms
constexpr int Threshold = 2000; // of 32767: well above the stream's silence
// A burst closes once 4 quiet windows follow its last loud one; shorter gaps keep it open.
constexpr int QuietWindows = 4; // 20 ms

void Stop(QProcess& process)
{
    // Asks the process to end first, kills it after 5 s, then waits again so it is reaped before
    // the QProcess is destroyed.
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished(5000);
}

} // namespace

TNullSinkServer::~TNullSinkServer()
{
    if (FServer) Stop(*FServer);
    // Unset so later tests do not reach for a socket whose directory goes away when FRuntime is
    // destroyed after this body.
    qunsetenv("PULSE_SERVER");
}

bool TNullSinkServer::Start()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (server.isEmpty()) {
        FError = QStringLiteral("pulseaudio is not installed");
        return false;
    }
    FRuntime = std::make_unique<QTemporaryDir>();
    // Owner-only, since the directory serves as both HOME and XDG_RUNTIME_DIR of the server.
    QFile::setPermissions(FRuntime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = FRuntime->filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), FRuntime->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime->path());
    FServer = std::make_unique<QProcess>();
    FServer->setProcessEnvironment(env);
    FServer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n: no default configuration, so nothing else (no real card, no
    // session bus) is tried; running as root needs nothing more.
    FServer->start(server,
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--log-level=error"), QStringLiteral("--load=module-null-sink sink_name=nullsink"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // The limit only ends a server that never comes up; nothing is timed.
    QDeadlineTimer limit(20000);
    // The socket file appearing marks readiness; the loop also stops early if the server exits.
    while (!QFile::exists(socket) && FServer->state() != QProcess::NotRunning && !limit.hasExpired())
        QThread::msleep(20);
    if (!QFile::exists(socket)) {
        FError = QStringLiteral("the null-sink sound server did not start");
        return false;
    }
    // Set only once the socket exists; processes started afterwards inherit it.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    return true;
}

int TNullSinkServer::PlaybackStreams() const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
        {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000)) {
        Stop(pactl);
        return -1;
    }
    // One output line per sink input, so 0 means nothing is playing into the sink.
    return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
}

TSinkRecording::~TSinkRecording()
{
    if (FRecorder) Stop(*FRecorder);
}

bool TSinkRecording::Start()
{
    FRecorder = std::make_unique<QProcess>();
    FRecorder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // nullsink.monitor is the monitor of the sink named in Start's module-null-sink load; the raw
    // format matches what FindBursts reads.
    FRecorder->start(QStringLiteral("parec"),
        {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
            QStringLiteral("--latency-msec=20")});
    if (!FRecorder->waitForStarted(10000)) return false;
    // Success means data is already arriving, not merely that parec is running.
    return ProcessEventsUntil([this] { return !Samples().isEmpty(); }, 10000);
}

const QByteArray& TSinkRecording::Samples()
{
    if (FRecorder) {
        // Zero timeout pulls in whatever is buffered without blocking; FSamples keeps growing
        // across calls.
        FRecorder->waitForReadyRead(0);
        FSamples += FRecorder->readAllStandardOutput();
    }
    return FSamples;
}

std::vector<TBurst> FindBursts(const QByteArray& samples)
{
    const auto* s = reinterpret_cast<const std::int16_t*>(samples.constData());
    // Bytes halve to samples, then divide into whole windows; a trailing partial window is
    // ignored.
    const qsizetype windows = samples.size() / 2 / WindowSamples;
    std::vector<TBurst> bursts;
    qsizetype start = -1, lastLoud = -1;
    for (qsizetype w = 0; w < windows; ++w) {
        int peak = 0;
        for (qsizetype i = w * WindowSamples; i < (w + 1) * WindowSamples; ++i)
            peak = std::max(peak, std::abs(s[i]));
        if (peak >= Threshold) {
            if (start < 0) start = w;
            lastLoud = w;
        } else if (start >= 0 && w - lastLoud >= QuietWindows) {
            bursts.push_back({static_cast<int>(start * 5), static_cast<int>((lastLoud + 1 - start) * 5)});
            start = -1;
        }
    }
    // A burst still open when the recording ends is kept without needing a quiet tail.
    if (start >= 0)
        bursts.push_back({static_cast<int>(start * 5), static_cast<int>((lastLoud + 1 - start) * 5)});
    return bursts;
}

bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs)
{
    QDeadlineTimer limit(limitMs);
    // done is checked before the limit, so a condition that is already true returns true even when
    // the limit has expired.
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

} // namespace zx::test
