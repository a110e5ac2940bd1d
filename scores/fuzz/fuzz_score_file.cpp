// Loads arbitrary bytes as the hi-score file, every table of it, and ranks a
// new entry into each. Tables must hold at most 20 used entries that read
// back byte for byte, stay sorted after an addition, and survive being
// written into a file image and read again.
#include "fuzz_files.h"

#include "zx/scores/score_error.h"
#include "zx/scores/score_list.h"

#include <cstdlib>

using namespace zx::scores;

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = zx::fuzz::WorkDir() / "score.dat";
    zx::fuzz::WriteInput(file, data, size);
    const std::span<const std::uint8_t> image(data, size);

    TScoreList list;
    list.SetFileName(file);
    for (std::uint8_t type = 0; type < GameTypeCount; ++type) {
        list.SetGameType(type);
        list.Load();
        Check(list.Count() <= HiScoreSlots);
        Check(type != gtNet || list.Count() == 0);
        for (int i = 0; i < list.Count(); ++i) {
            Check(list.Items(i).InUse != 0);
            const THeaderBytes bytes = HeaderBytes(list.Items(i));
            const std::size_t offset = type * HiScoreBlockSize + i * HeaderSize;
            Check(offset + HeaderSize <= size);
            Check(std::equal(bytes.begin(), bytes.end(), data + offset));
        }
        Check(list.Items(list.Count()).InUse == 0);

        const std::vector<TGameHeader> before = ReadScoreBlock(image, type);
        const std::vector<std::uint8_t> rewritten = WriteScoreBlock(image, type, before);
        Check(rewritten.size() == HiScoreFileSize);
        const std::vector<TGameHeader> after = ReadScoreBlock(rewritten, type);
        Check(after.size() == before.size());
        for (std::size_t i = 0; i < after.size(); ++i) Check(SameHeader(after[i], before[i]));

        TGameHeader entry = list.Items(0);
        entry.InUse = 1;
        entry.GameType = type;
        entry.Score
            = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.Score) + (size % 7 == 0 ? 0u : 10u));
        const int place = list.Add(entry);
        Check(place >= -1 && place < HiScoreSlots);
        Check(list.Count() <= HiScoreSlots);
        for (int i = 0; i + 1 < list.Count(); ++i)
            Check(CompareScores(list.Items(i), list.Items(i + 1), type) <= 0);
        if (place >= 0) Check(SameHeader(list.Items(place), entry));
    }
    return 0;
}
