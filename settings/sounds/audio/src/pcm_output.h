// The audio library's output: the sound table's clips on one long-lived
// Qt Multimedia stream.
//
// A stream per clip loses short clips: the sound server drops what a stream
// still holds when it is closed, and a new stream may wait for the server's
// buffer before its first sample. So one stream stays open while sounds come
// and the clips are pushed into it a little ahead of playback. A newer clip
// cuts off the rest of the one before, but never before the older clip's
// opening has gone out, so that every clip played is heard.
#pragma once

#include <zx/settings/sound_output.h>

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

class QAudioSink;
class QIODevice;

namespace zx::audio {

class TPcmOutput final : public QObject, public ISoundOutput {
public:
    TPcmOutput();
    ~TPcmOutput() override;

    bool Available() override;
    void Start(const TWave& wave) override;
    bool Playing() const override { return FPlaying; }

    // How far ahead of playback clips are pushed: the longest a clip goes on
    // after a newer one has started.
    static constexpr int BufferMs = 150;
    // A clip cut off by a newer one still plays this much of its start: its
    // lead-in silence and enough sound to be heard.
    static constexpr int MinHeardMs = 160;
    // The stream closes after this long without sound, so the sound server
    // can let the device sleep.
    static constexpr int IdleCloseMs = 5000;
    // A server that takes no samples for this long is given up on.
    static constexpr int StallLimitMs = 5000;

private:
    // Bytes still to go into the stream: part of a clip, or silence that
    // pushes a clip's end through the server's start threshold.
    struct TSegment {
        QByteArray Bytes;
        qint64 Next = 0;
        qint64 End = 0;
        bool Clip = false;
    };

    bool Open(const QAudioFormat& format);
    void Close();
    void CutOff();
    void Feed();
    void EndAfterQueued();
    void Ended();
    void Fail();

    std::unique_ptr<QAudioSink> FSink;
    QIODevice* FStream = nullptr;
    QAudioFormat FFormat;
    std::deque<TSegment> FQueue;
    QTimer FFeed;
    QTimer FEnd;
    QTimer FIdle;
    QElapsedTimer FSinceProgress;
    bool FPlaying = false;
};

} // namespace zx::audio
