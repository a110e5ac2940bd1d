/*
 * Plays PCM clips on the default audio output through one Qt audio sink opened for the clips'
 * format. Start cuts short what is queued, then queues the clip and a buffer's worth of silence;
 * Feed pushes bytes into the sink every FeedMs. When the last clip byte is written, a single-shot
 * timer waits out the data still held ahead of it, and Ended then reports through OnEnded. An idle
 * timer closes the sink after IdleCloseMs, and the next Start opens it again.
 */
#include "pcm_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAudio, "zx.audio")

namespace zx::audio {

namespace {

constexpr int FeedMs = 20;

QAudioFormat FormatOf(const TWaveInfo& info)
{
    QAudioFormat format;
    format.setSampleRate(info.SampleRate);
    format.setChannelCount(info.Channels);
    format.setSampleFormat(info.BitsPerSample == 8 ? QAudioFormat::UInt8
            : info.BitsPerSample == 16             ? QAudioFormat::Int16
                                                   : QAudioFormat::Int32);
    return format;
}

// Qt has no 24-bit samples: each becomes the top three bytes of a 32-bit one.
QByteArray Widen24(const QByteArray& samples)
{
    // Six input bytes give eight output bytes, and a trailing one or two bytes are dropped; each
    // output sample's low byte stays zero.
    QByteArray wide(samples.size() / 3 * 4, '\0');
    for (qsizetype i = 0, o = 0; i + 3 <= samples.size(); i += 3, o += 4)
        std::copy_n(samples.constData() + i, 3, wide.data() + o + 1);
    return wide;
}

} // namespace

TPcmOutput::TPcmOutput()
{
    FFeed.setInterval(FeedMs);
    QObject::connect(&FFeed, &QTimer::timeout, this, [this] { Feed(); });
    FEnd.setSingleShot(true);
    QObject::connect(&FEnd, &QTimer::timeout, this, [this] { Ended(); });
    FIdle.setSingleShot(true);
    FIdle.setInterval(IdleCloseMs);
    QObject::connect(&FIdle, &QTimer::timeout, this, [this] { Close(); });
}

TPcmOutput::~TPcmOutput()
{
    // Cleared first, so the Close below cannot call back into an owner that is being destroyed.
    OnEnded = nullptr;
    Close();
}

bool TPcmOutput::Available()
{
    // With no device a stream would take samples for ever and play none.
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void TPcmOutput::Start(const TWave& wave)
{
    const QAudioFormat format = FormatOf(wave.Info);
    const QByteArray samples = wave.Info.BitsPerSample == 24 ? Widen24(wave.Samples) : wave.Samples;
    const qint64 frame = format.bytesPerFrame();
    // Nothing plays when the clip holds less than one whole frame.
    if (frame <= 0 || samples.size() < frame) return;
    // A clip of another format needs a stream of its own (the game's sounds
    // share one format; only sounds loaded from other files may differ).
    if (FSink && format != FFormat) Close();
    if (!FSink && !Open(format)) return;
    FIdle.stop();
    FEnd.stop();
    CutOff();
    // The cut clip is reported as ended before the new one is queued, so the owner hears of it
    // first.
    if (FPlaying) {
        FPlaying = false;
        if (OnEnded) OnEnded();
    }
    // Only whole frames are queued: 1001 bytes of 4-byte frames give an End of 1000.
    FQueue.push_back({samples, 0, samples.size() / frame * frame, true});
    // Silence after the clip fills the server's buffer to its start
    // threshold, so even a clip shorter than the buffer is played.
    const qint64 pad = FSink->bufferSize() / frame * frame;
    FQueue.push_back(
        {QByteArray(pad, format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0'), 0, pad, false});
    FPlaying = true;
    FSinceProgress.start();
    Feed();
    if (!FQueue.empty()) FFeed.start();
}

bool TPcmOutput::Open(const QAudioFormat& format)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    FSink = std::make_unique<QAudioSink>(device, format);
    FSink->setBufferSize(format.bytesForDuration(qint64(BufferMs) * 1000));
    FStream = FSink->start();
    if (!FStream || FSink->error() != QAudio::NoError) {
        qCWarning(lcAudio) << "cannot open the audio stream, error" << FSink->error();
        FSink.reset();
        FStream = nullptr;
        return false;
    }
    // Fail is deferred to the event loop, so the sink is not destroyed inside its own
    // stateChanged.
    QObject::connect(FSink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && FSink && FSink->error() != QAudio::NoError)
            QTimer::singleShot(0, this, [this] { Fail(); });
    });
    FFormat = format;
    return true;
}

void TPcmOutput::Close()
{
    FFeed.stop();
    FIdle.stop();
    FQueue.clear();
    if (FSink) {
        // Disconnected first, so the state change that stop causes does not reach Fail.
        FSink->disconnect(this);
        FSink->stop();
    }
    FSink.reset();
    FStream = nullptr;
    if (FPlaying) Ended();
}

void TPcmOutput::CutOff()
{
    const qint64 keep = FFormat.bytesForDuration(qint64(MinHeardMs) * 1000);
    // A clip under way plays on until at least MinHeardMs' worth of its bytes has been written,
    // but never past its end. Silence segments end where they stand, and segments left with
    // nothing to write are removed.
    for (TSegment& s : FQueue) s.End = s.Clip ? std::min(s.End, std::max(s.Next, keep)) : s.Next;
    std::erase_if(FQueue, [](const TSegment& s) { return s.Next >= s.End; });
}

void TPcmOutput::Feed()
{
    if (!FSink) return;
    const qint64 frame = FFormat.bytesPerFrame();
    qint64 room = FSink->bytesFree() / frame * frame;
    while (room > 0 && !FQueue.empty()) {
        TSegment& s = FQueue.front();
        const qint64 written = FStream->write(s.Bytes.constData() + s.Next, std::min(room, s.End - s.Next));
        if (written <= 0) break;
        s.Next += written;
        room -= written;
        FSinceProgress.start();
        // A partly written segment means the sink is full; the rest waits for the next tick.
        if (s.Next < s.End) break;
        const bool clip = s.Clip;
        FQueue.pop_front();
        // Only the queue's last clip arms the end timer, so the silence after it does not delay
        // the report.
        const bool lastClip
            = clip && std::none_of(FQueue.begin(), FQueue.end(), [](const TSegment& q) { return q.Clip; });
        if (lastClip) EndAfterQueued();
        room = FSink->bytesFree() / frame * frame;
    }
    if (FQueue.empty()) {
        FFeed.stop();
    } else if (FSinceProgress.elapsed() > StallLimitMs) {
        qCWarning(lcAudio) << "the sound server takes no samples; sounds dropped";
        Close();
    }
}

void TPcmOutput::EndAfterQueued()
{
    // The clip's last sample is in the stream: it is heard once what the
    // server still holds ahead of it has played.
    const qint64 held = std::max<qint64>(0, FSink->bufferSize() - FSink->bytesFree());
    // durationForBytes gives microseconds; dividing by 1000 truncates to milliseconds and the +1
    // keeps the timer from firing early. For example, 17640 held bytes of 44100 Hz 16-bit stereo
    // are 100000 µs, giving 101 ms.
    FEnd.start(static_cast<int>(FFormat.durationForBytes(static_cast<qint32>(held)) / 1000) + 1);
}

void TPcmOutput::Ended()
{
    FEnd.stop();
    if (FSink) FIdle.start();
    // Close and the end timer can both lead here; the flag lets OnEnded fire once per clip.
    if (!FPlaying) return;
    FPlaying = false;
    if (OnEnded) OnEnded();
}

void TPcmOutput::Fail()
{
    qCWarning(lcAudio) << "the audio stream failed; it is opened again for the next sound";
    Close();
}

} // namespace zx::audio

// Exported with C linkage so it can be found by name; the caller owns the returned object.
extern "C" Q_DECL_EXPORT zx::ISoundOutput* zx_CreateAudioOutput()
{
    return new zx::audio::TPcmOutput;
}
