// The hi-score table of one game type and the hi-score file behind it.
//
// The file holds six blocks of 20 game headers (199 bytes each), one block
// per game type in type order: 23880 bytes. In a block the first entry whose
// InUse byte is 0 ends the table. The net block is part of the size but is
// never read or written.
#pragma once

#include "zx/scores/game_record.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zx::scores {

// Ranking of hi-score entries of the table of tableType; a negative result
// puts a before b, 0 means equal rank. Unused entries sort last; then higher
// Score, more Wins, (Overall only) smaller Clock, later StartTime, and the
// PlayerName field byte by byte.
int CompareScores(const TGameHeader& a, const TGameHeader& b, std::uint8_t tableType);

// Entries of one block of a hi-score file image, as Load reads them: up to
// the first unused entry or 20 entries; a block cut short by the end of the
// image ends where its last whole entry ends.
std::vector<TGameHeader> ReadScoreBlock(std::span<const std::uint8_t> fileImage, std::uint8_t gameType);

// The file image with the block of gameType replaced by entries (at most
// 20) followed by zero slots. The result is always HiScoreFileSize bytes:
// a short image is padded with zeros (a slot it cuts short becomes all
// zero), bytes beyond the format are dropped.
std::vector<std::uint8_t> WriteScoreBlock(
    std::span<const std::uint8_t> fileImage, std::uint8_t gameType, std::span<const TGameHeader> entries);

class TScoreList {
public:
    TScoreList() = default;

    const std::filesystem::path& FileName() const { return FFileName; }
    // Takes a new file; creates it (and its directory) when it does not
    // exist, unless create is false: the file is then made by the first
    // write (Save, ClearGameType).
    void SetFileName(const std::filesystem::path& name, bool create = true);
    // Raises EFileError when the file is missing and could not be created
    // now (a folder that may not be written, no room, the file-size limit);
    // writes nothing.
    void CheckCanCreate() const;

    std::uint8_t GameType() const { return FGameType; }
    // Switches to another type's table, reloading it from the file.
    void SetGameType(std::uint8_t gameType);

    // Reads the current type's table. A missing file reads as empty tables.
    void Load();
    // Writes the table into its block. Under the file's lock the block is
    // read again and merged: entries another program added since this list
    // was read are kept, entries it removed stay removed. No other block
    // changes.
    void Save();
    // Empties the table of gameType in the file, then reloads the current type.
    void ClearGameType(std::uint8_t gameType);
    // Creates the file with 23880 zero bytes unless another program has
    // created it meanwhile, then loads.
    void CreateFile();

    // Enters a copy of header, switching to its game type first; returns its
    // 0-based place after sorting and trimming to 20, or -1 when it fell off.
    int Add(const TGameHeader& header);

    // Removes every entry of the game header records (SameGame).
    void RemoveGame(const TGameHeader& header);

    int Count() const { return static_cast<int>(FItems.size()); }
    // Entry index; an all-zero entry (InUse 0) for any index outside the list.
    const TGameHeader& Items(int index) const;
    // Overwrites entry index (ignored outside the list); the list is not re-sorted.
    void ReplaceItem(int index, const TGameHeader& header);

private:
    void SortAndTrim();

    std::filesystem::path FFileName;
    std::uint8_t FGameType = 0;
    std::vector<TGameHeader> FItems;
    // The table as last read from or written to the file, the base of the
    // merge in Save.
    std::vector<TGameHeader> FBase;
};

} // namespace zx::scores
