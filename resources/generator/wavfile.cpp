/*
 * Builds a mono 16-bit PCM WAV file in memory: a 44-byte RIFF header, then each sample as a
 * little-endian integer.
 */
#include "wavfile.h"

#include <algorithm>
#include <cmath>

namespace zxart {

namespace {

void put16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray encodeWav(const std::vector<double>& samples, int sampleRate)
{
    const uint16_t channels = 1, bits = 16;
    const uint32_t dataBytes = uint32_t(samples.size()) * channels * (bits / 8);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 44 - 8 = 36 plus data, so 100 samples
    // give 200 + 36 = 236.
    put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate) * channels * (bits / 8));
    put16(out, channels * (bits / 8));
    put16(out, bits);
    out.append("data", 4);
    put32(out, dataBytes);
    for (double s : samples) {
        const double c = std::clamp(s, -1.0, 1.0);
        // Clipped samples scale to ±32767, so -1.0 gives -32767; the cast through int16_t keeps
        // two's-complement bits for put16.
        put16(out, uint16_t(int16_t(std::lround(c * 32767.0))));
    }
    return out;
}

} // namespace zxart
