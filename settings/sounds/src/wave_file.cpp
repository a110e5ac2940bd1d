/*
 * Parses RIFF/WAVE bytes. It walks the chunks after the 12-byte header, checks that the fmt chunk
 * describes integer PCM and, at the first data chunk, counts the whole sample frames present and
 * optionally copies them. DurationMs turns that byte count into milliseconds using the format
 * fields. Any malformed or unsupported layout gives nullopt, never a partial result.
 */
#include "zx/settings/wave_file.h"

#include <cstring>

namespace zx {

namespace {

// Reads Size bytes (up to 4) little-endian from At; the caller keeps them inside Bytes. Example:
// bytes 0x10 0x27 read as 10000.
std::uint32_t ReadLE(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

bool HasTag(const QByteArray& bytes, qsizetype at, const char* tag)
{
    return std::memcmp(bytes.constData() + at, tag, 4) == 0;
}

constexpr std::uint32_t FormatPcm = 1;
constexpr std::uint32_t FormatExtensible = 0xFFFE;

} // namespace

int TWaveInfo::DurationMs() const
{
    // Example: 44100 Hz, 2 channels and 16 bits give 176400 bytes per second; 88200 data bytes
    // give 500 ms, and 88201 round up to 501.
    const std::uint64_t bytesPerSecond
        = static_cast<std::uint64_t>(SampleRate) * Channels * (BitsPerSample / 8);
    // A zero rate or channel count, or fewer than 8 bits, would make this zero and divide by zero,
    // so the length is then 0.
    if (bytesPerSecond == 0) return 0;
    return static_cast<int>(
        (static_cast<std::uint64_t>(DataBytes) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
}

std::optional<TWaveInfo> ReadWaveInfo(const QByteArray& bytes, QByteArray* samples)
{
    const qsizetype size = bytes.size();
    if (size < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
    std::optional<TWaveInfo> format;
    qsizetype at = 12;
    // Each chunk needs its 8-byte header inside the buffer; a cut-off header ends the walk with no
    // result.
    while (at + 8 <= size) {
        const std::uint32_t chunkSize = ReadLE(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        // The body is clipped to what the file holds, so a data chunk that overstates its size
        // still gives the samples that are present.
        const qsizetype present = std::min<qsizetype>(chunkSize, size - body);
        if (HasTag(bytes, at, "fmt ")) {
            if (present < 16) return std::nullopt;
            std::uint32_t tag = ReadLE(bytes, body, 2);
            // An extensible file is accepted only when the tag found at offset 24 of its fmt body
            // is plain PCM.
            if (tag == FormatExtensible) {
                // The sub-format GUID starts with the real format tag.
                if (present < 26) return std::nullopt;
                tag = ReadLE(bytes, body + 24, 2);
            }
            TWaveInfo info;
            info.Channels = static_cast<int>(ReadLE(bytes, body + 2, 2));
            info.SampleRate = static_cast<int>(ReadLE(bytes, body + 4, 4));
            info.BitsPerSample = static_cast<int>(ReadLE(bytes, body + 14, 2));
            const std::uint32_t blockAlign = ReadLE(bytes, body + 12, 2);
            const bool bitsOk = info.BitsPerSample == 8 || info.BitsPerSample == 16
                || info.BitsPerSample == 24 || info.BitsPerSample == 32;
            // Block align must equal one frame's bytes; for 2 channels of 16 bits that is 4.
            if (tag != FormatPcm || !bitsOk || info.Channels < 1 || info.Channels > 8 || info.SampleRate < 1
                || info.SampleRate > 384000
                || blockAlign != static_cast<std::uint32_t>(info.Channels * info.BitsPerSample / 8))
                return std::nullopt;
            format = info;
        } else if (HasTag(bytes, at, "data")) {
            // The samples follow the format; a file without it is not playable.
            if (!format) return std::nullopt;
            const std::uint32_t block
                = static_cast<std::uint32_t>(format->Channels * format->BitsPerSample / 8);
            // The count is rounded down to whole frames; with 4-byte frames, 1003 bytes present
            // give 1000.
            format->DataBytes = static_cast<std::uint32_t>(present) / block * block;
            if (format->DataBytes == 0) return std::nullopt;
            if (samples) *samples = bytes.sliced(body, format->DataBytes);
            return format;
        }
        // Chunks are padded to an even size.
        const qsizetype next = body + static_cast<qsizetype>(chunkSize) + (chunkSize & 1);
        // The walk must move strictly forward; if it would not, parsing gives up.
        if (next <= at) return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

} // namespace zx
