// Small WAV files and a scripted output for the sound table's tests.
#pragma once

#include <zx/settings/sound_list.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

namespace zx::test {

inline void PutLE(QByteArray& out, std::uint32_t v, int size)
{
    for (int i = 0; i < size; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A RIFF/WAVE file; every field can be set wrong on purpose.
struct TWaveFixture {
    std::uint32_t Format = 1; // PCM
    int Channels = 1;
    int Rate = 44100;
    int Bits = 16;
    int BlockAlign = -1; // -1: channels * bits / 8
    std::uint32_t DataBytes = 882; // samples present
    std::int64_t DeclaredData = -1; // -1: DataBytes
    int FmtSize = 16; // 40 writes the extensible form
    std::uint32_t SubFormat = 1; // the extensible form's real format
    bool DataFirst = false;
    bool WithData = true;
    QByteArray Before; // chunks written before "fmt "

    QByteArray Bytes() const
    {
        QByteArray fmt;
        PutLE(fmt, FmtSize == 40 ? 0xFFFE : Format, 2);
        PutLE(fmt, Channels, 2);
        PutLE(fmt, Rate, 4);
        const int align = BlockAlign >= 0 ? BlockAlign : Channels * Bits / 8;
        PutLE(fmt, Rate * align, 4);
        PutLE(fmt, align, 2);
        PutLE(fmt, Bits, 2);
        if (FmtSize == 40) {
            PutLE(fmt, 22, 2);
            PutLE(fmt, Bits, 2);
            PutLE(fmt, 0, 4);
            PutLE(fmt, SubFormat, 2);
            fmt.append(QByteArray(14, '\x10'));
        }
        fmt.truncate(FmtSize);
        QByteArray body = QByteArrayLiteral("WAVE") + Before;
        QByteArray fmtChunk = QByteArrayLiteral("fmt ");
        PutLE(fmtChunk, static_cast<std::uint32_t>(fmt.size()), 4);
        fmtChunk += fmt;
        QByteArray dataChunk = QByteArrayLiteral("data");
        PutLE(dataChunk, static_cast<std::uint32_t>(DeclaredData >= 0 ? DeclaredData : DataBytes), 4);
        dataChunk += QByteArray(static_cast<qsizetype>(DataBytes), '\x80');
        if (!WithData) dataChunk.clear();
        body += DataFirst ? dataChunk + fmtChunk : fmtChunk + dataChunk;
        QByteArray out = QByteArrayLiteral("RIFF");
        PutLE(out, static_cast<std::uint32_t>(body.size()), 4);
        return out + body;
    }
};

// An output that records what it is asked to play. A clip ends on the next
// turn of the event loop, or only when End() is called.
class TScriptedOutput final : public ISoundOutput {
public:
    bool Device = true;
    bool EndsByItself = true;
    std::vector<QString> Started;
    int Ends = 0;

    bool Available() override { return Device; }
    void Start(const TWave& wave) override
    {
        End(); // one clip at a time
        Started.push_back(wave.FileName);
        FPlaying = true;
        const int clip = ++FClip;
        if (EndsByItself)
            QTimer::singleShot(0, &FContext, [this, clip] {
                if (clip == FClip) End();
            });
    }
    bool Playing() const override { return FPlaying; }
    void End()
    {
        if (!FPlaying) return;
        FPlaying = false;
        ++Ends;
        if (OnEnded) OnEnded();
    }

private:
    bool FPlaying = false;
    int FClip = 0;
    QObject FContext;
};

// Ends the clip of Output once LimitMs have passed, should nothing else have
// ended it: a wait that ignores its bound then fails the test with a message
// instead of hanging it. Nothing is timed; the limit is generous.
class TClipRescue {
public:
    TClipRescue(TScriptedOutput& output, int limitMs)
    {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [this, &output] {
            FFired = true;
            output.End();
        });
        FTimer.start(limitMs);
    }
    bool Fired() const { return FFired; }

private:
    QTimer FTimer;
    bool FFired = false;
};

// The staged audio library's directory.
inline QString AudioLibraryDir()
{
    return qEnvironmentVariable("ZX_STAGE_DIR") + QStringLiteral("/lib/zentorix");
}

inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "sounds_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

} // namespace zx::test
