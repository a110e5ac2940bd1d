// What the sound table needs to know of a RIFF/WAVE file: that it holds PCM
// samples the player can play, and how long they last.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace zx {

struct TWaveInfo {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::uint32_t DataBytes = 0; // the sample bytes present in the file

    // Whole milliseconds, rounded up.
    int DurationMs() const;
    bool operator==(const TWaveInfo&) const = default;
};

// The format and length of a WAV file; nullopt unless it is RIFF/WAVE with
// integer PCM samples (1 to 8 channels, 8 to 32 bits) and some sample data.
// A data chunk that claims more than the file holds counts what is there.
// Samples, when given, receives the DataBytes sample bytes.
std::optional<TWaveInfo> ReadWaveInfo(const QByteArray& bytes, QByteArray* samples = nullptr);

} // namespace zx
