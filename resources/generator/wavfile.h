// RIFF/WAVE writing for the game's sounds: 16-bit PCM, mono.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace zxart {

constexpr int kSampleRate = 44100;

// Samples in [-1, 1] (clipped) as a complete mono 16-bit PCM WAV file.
QByteArray encodeWav(const std::vector<double>& samples, int sampleRate = kSampleRate);

} // namespace zxart
