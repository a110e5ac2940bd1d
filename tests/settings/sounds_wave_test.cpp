// Reading the format and length of the sounds' WAV files.
#include "sounds_test_util.h"

#include <zx/settings/wave_file.h>

#include <gtest/gtest.h>

using namespace zx;
using zx::test::TWaveFixture;

namespace {

// One readable file, the header fields ReadWaveInfo should report, and its length in milliseconds,
// rounded up.
struct TPlayable {
    const char* Name;
    TWaveFixture Wave;
    TWaveInfo Want;
    int WantMs;
};

TEST(SoundsWave, PlayableFilesAndTheirLength)
{
    TWaveFixture stereo;
    stereo.Channels = 2;
    // A stereo 16-bit frame is 4 bytes, so 44100 bytes hold 11025 frames, 250 ms at 44100 Hz.
    stereo.DataBytes = 44100 * 4 / 4; // a quarter second
    TWaveFixture extensible;
    extensible.FmtSize = 40;
    TWaveFixture bytes8;
    bytes8.Bits = 8;
    bytes8.Rate = 8000;
    // 8001 one-byte frames at 8000 Hz last 1000.125 ms, reported as 1001.
    bytes8.DataBytes = 8001; // one sample past a second: rounds up
    TWaveFixture truncated;
    // The reader keeps the 882 bytes actually present, not the declared 100000.
    truncated.DeclaredData = 100000; // the file holds less
    TWaveFixture oddChunk;
    // RIFF chunks are padded to even length, so after this 3-byte chunk the reader must skip 4
    // bytes to find fmt.
    oddChunk.Before = QByteArrayLiteral("LIST") + QByteArray("\x03\0\0\0abc\0", 8); // padded to even
    TWaveFixture partialFrame;
    partialFrame.Channels = 2;
    // 403 bytes at 4 per frame give 100 whole frames, 400 bytes; 100 frames at 44100 Hz are about
    // 2.27 ms, rounded up to 3.
    partialFrame.DataBytes = 4 * 100 + 3; // a torn last frame does not count

    // The default is 882 bytes of mono 16-bit, 441 frames, exactly 10 ms.
    const TPlayable cases[] = {
        {"mono 16-bit", TWaveFixture {}, {1, 44100, 16, 882}, 10},
        {"stereo", stereo, {2, 44100, 16, 44100}, 250},
        {"extensible PCM", extensible, {1, 44100, 16, 882}, 10},
        {"8-bit", bytes8, {1, 8000, 8, 8001}, 1001},
        {"truncated data", truncated, {1, 44100, 16, 882}, 10},
        {"odd chunk before fmt", oddChunk, {1, 44100, 16, 882}, 10},
        {"torn frame", partialFrame, {2, 44100, 16, 400}, 3},
    };
    for (const TPlayable& c : cases) {
        QByteArray samples;
        // samples receives the PCM bytes; each fixture fills its data with 0x80, so comparing
        // against that many 0x80 bytes checks where the cut falls.
        const auto info = ReadWaveInfo(c.Wave.Bytes(), &samples);
        ASSERT_TRUE(info) << c.Name;
        EXPECT_EQ(*info, c.Want) << c.Name;
        EXPECT_EQ(info->DurationMs(), c.WantMs) << c.Name;
        // Exactly the whole frames of the data chunk, nothing of what follows.
        EXPECT_EQ(samples, QByteArray(c.Want.DataBytes, '\x80')) << c.Name;
    }
}

TEST(SoundsWave, UnplayableFilesAreRefused)
{
    std::vector<std::pair<const char*, QByteArray>> cases;
    // Each case starts from the playable default fixture with one field broken.
    auto with = [&](const char* name, auto change) {
        TWaveFixture wave;
        change(wave);
        cases.emplace_back(name, wave.Bytes());
    };
    cases.emplace_back("empty", QByteArray());
    cases.emplace_back("text", QByteArrayLiteral("RIFF is not a wave at all"));
    QByteArray notWave = TWaveFixture {}.Bytes();
    // Offset 8 holds the WAVE form type, after RIFF and its size.
    notWave.replace(8, 4, "AVI ");
    cases.emplace_back("not WAVE", notWave);
    // Keeps only RIFF, the size and WAVE, so no chunk follows.
    cases.emplace_back("header only", TWaveFixture {}.Bytes().left(12));
    with("float samples", [](TWaveFixture& s) { s.Format = 3; });
    with("compressed", [](TWaveFixture& s) { s.Format = 2; });
    with("extensible float", [](TWaveFixture& s) {
        s.FmtSize = 40;
        s.SubFormat = 3;
    });
    // Truncates fmt to 14 bytes, dropping the bits-per-sample field.
    with("short fmt", [](TWaveFixture& s) { s.FmtSize = 14; });
    with("12-bit", [](TWaveFixture& s) { s.Bits = 12; });
    with("no channels", [](TWaveFixture& s) { s.Channels = 0; });
    with("nine channels", [](TWaveFixture& s) { s.Channels = 9; });
    with("zero rate", [](TWaveFixture& s) { s.Rate = 0; });
    // Mono 16-bit needs 2.
    with("wrong block align", [](TWaveFixture& s) { s.BlockAlign = 4; });
    with("no data chunk", [](TWaveFixture& s) { s.WithData = false; });
    with("data before fmt", [](TWaveFixture& s) { s.DataFirst = true; });
    // The data chunk is present but declares and holds 0 bytes.
    with("no samples", [](TWaveFixture& s) { s.DataBytes = 0; });
    with("less than a frame", [](TWaveFixture& s) { s.DataBytes = 1; });
    QByteArray huge = TWaveFixture {}.Bytes();
    // Offset 16 is the fmt chunk's size field in the layout Bytes() writes.
    huge.replace(16, 4, QByteArray("\xF0\xFF\xFF\xFF", 4)); // a fmt chunk past the end
    cases.emplace_back("chunk past the end", huge);

    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(ReadWaveInfo(bytes)) << name;
        // Every cut of a damaged file is refused or read within bounds.
        for (qsizetype n = 0; n < bytes.size(); n += 7) (void)ReadWaveInfo(bytes.left(n));
    }
}

} // namespace
