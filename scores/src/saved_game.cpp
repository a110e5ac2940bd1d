// Opening and saving a game: the saved-game file is the record's byte stream
// written out whole.
#include "zx/scores/score_error.h"
#include "zx/scores/score_mng.h"
#include "zx/scores/score_texts.h"

#include "file_util.h"

#include <zx/file_access.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::scores {

namespace io = zx::io;

namespace {

EScoreError LoadError(const std::string& reason)
{
    return EScoreError(FormatText(LoadText(sidLoadGameError), reason));
}

EScoreError NotGameData(const std::string& fileName)
{
    return LoadError(FormatText(LoadText(sidNotGameData), fileName));
}

// Reads up to bytes.size() bytes at offset; returns how many were read.
std::size_t ReadAt(const io::RegularFile& file, std::span<std::uint8_t> bytes, std::uint64_t offset,
    const std::string& fileName)
{
    const long long n = file.readAt(bytes.data(), bytes.size(), offset);
    if (n < 0) detail::ThrowFileError("Cannot read file", fileName, errno);
    return static_cast<std::size_t>(n);
}

// The counts and the clock are what the hi-score entry is made of: a file
// whose header claims more than its hands hold, or a time no game can have,
// was not written by a game.
bool HeaderAgreesWithHands(const TGameHeader& header, std::span<const std::uint8_t> records)
{
    std::int64_t wins = 0;
    std::int64_t giveUps = 0;
    for (std::size_t offset = 0; offset + PuzzleRecordSize <= records.size(); offset += PuzzleRecordSize) {
        const TPuzzleRecord hand = ReadPuzzleRecord(records.subspan(offset).first<PuzzleRecordSize>());
        // Counted as TGameScoreMng::AddPuzzle counts them.
        if (hand.Won == 1)
            ++wins;
        else if (static_cast<std::uint8_t>(hand.Board[0]) == GiveUpMark)
            ++giveUps;
    }
    if (wins != header.Wins || giveUps != header.GiveUps) return false;
    if (header.Clock < 0) return false;
    return !IsChallenge(header.GameType) || header.Clock <= ChallengeSeconds[header.GameType];
}

} // namespace

void TGameScoreMng::LoadFromFile(const std::string& fileName)
{
    struct stat info { };
    if (fileName.empty() || (::stat(fileName.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)))
        throw LoadError(FormatText(LoadText(sidFileNotFound), fileName));

    // Opened for writing too, as the game is saved back to the same file. A
    // FIFO, a device or a directory is refused, never waited on or read.
    const io::RegularFile file = io::RegularFile::open(fileName, true);
    if (!file.ok()) throw LoadError(detail::FileErrorText("Cannot open file", fileName, file.reason()));

    THeaderBytes head {};
    std::size_t got = 0;
    try {
        got = ReadAt(file, head, 0, fileName);
    } catch (const EFileError& e) {
        throw LoadError(e.what());
    }
    if (got < 1 + GameSignature.size()
        || !std::equal(GameSignature.begin(), GameSignature.end(), head.begin() + 1,
            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        throw NotGameData(fileName);

    // A record is usable only when it is whole: a full header, a known game
    // type, and every hand it counts present behind it.
    if (got < HeaderSize) throw NotGameData(fileName);
    const TGameHeader header = ReadGameHeader(head);
    const std::uint64_t fileSize = file.size();
    if (header.GameType >= GameTypeCount || header.Puzzles < 0 || fileSize < HeaderSize
        || (fileSize - HeaderSize) / PuzzleRecordSize < static_cast<std::uint64_t>(header.Puzzles))
        throw NotGameData(fileName);

    // Bytes behind the last counted hand are not part of the game and are
    // left out, so that hands added later land at their own place.
    const std::size_t size = HeaderSize + PuzzleRecordSize * static_cast<std::size_t>(header.Puzzles);
    std::vector<std::uint8_t> stream(size);
    std::copy(head.begin(), head.end(), stream.begin());
    const std::span<std::uint8_t> records = std::span(stream).subspan(HeaderSize);
    if (ReadAt(file, records, HeaderSize, fileName) != records.size())
        throw NotGameData(fileName); // cut short while being read
    if (!HeaderAgreesWithHands(header, records)) throw NotGameData(fileName);

    FHeader = header;
    FGameStream = std::move(stream);
    FFileName = fileName;
    FSaved = true;
    // The opened game took no place in this run's tables.
    FHiScoreRank = 0;
}

void TGameScoreMng::SaveToFile(const std::string& fileName, std::string_view playerName)
{
    const std::string target = fileName.empty() ? FFileName : fileName;
    if (target.empty()) throw EScoreError("No file name assigned!");
    SetPlayerName(playerName);
    RewriteHeaderImage();
    detail::WriteFileAtomically(target, FGameStream);
    // Only a game that reached its file takes the file's name.
    FFileName = target;
    FSaved = true;
}

} // namespace zx::scores
