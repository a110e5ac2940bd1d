// What a sound output really plays: a private PulseAudio server with a null
// sink, a recording of the sink's monitor, and the sound bursts in it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace zx::test {

// A sound server of its own whose default device is a null sink; PULSE_SERVER
// points at it while it runs.
class TNullSinkServer {
public:
    ~TNullSinkServer();
    // False, with Error() saying why, when pulseaudio is missing or does not
    // come up.
    bool Start();
    const QString& Error() const { return FError; }
    // The streams playing into the sink.
    int PlaybackStreams() const;

private:
    QString FError;
    std::unique_ptr<QTemporaryDir> FRuntime;
    std::unique_ptr<QProcess> FServer;
};

// Records the null sink's monitor as 16-bit mono samples at 44.1 kHz.
class TSinkRecording {
public:
    ~TSinkRecording();
    // False when parec is missing or records nothing within the limit.
    bool Start();
    // Everything recorded so far.
    const QByteArray& Samples();

private:
    std::unique_ptr<QProcess> FRecorder;
    QByteArray FSamples;
};

// A run of sound in 16-bit mono samples at 44.1 kHz: 5 ms windows whose peak
// passes a threshold, ended by at least 20 ms under it.
struct TBurst {
    int StartMs = 0;
    int LengthMs = 0;
};
std::vector<TBurst> FindBursts(const QByteArray& samples);

// Processes events until Done() or LimitMs has passed; the result is Done().
bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs);

} // namespace zx::test
