/*
 * Holds one game type's high-score list in memory and keeps it in a shared fixed-size file with
 * one block of HiScoreSlots header slots per game type. Load reads the block and keeps a copy in
 * FBase. Save takes the file lock, rereads the block and merges: entries others removed since
 * FBase leave the list, entries they added join it. The list is then sorted and trimmed, and the
 * whole file is replaced atomically. Add ranks a new entry with CompareScores, and only types
 * below gtNet are ever loaded or saved.
 */
#include "zx/scores/score_list.h"

#include "file_util.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zx::scores {
namespace fs = std::filesystem;

namespace {

// A three-way result of -1, 0 or 1 built from operator< alone.
template <class T> int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Later start first. A NaN (only in a damaged file) counts as the oldest
// time, so that the ranking stays a strict weak order.
int CompareStartTime(double a, double b)
{
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    // false orders before true, so a non-NaN value comes first and a NaN sorts as the oldest.
    if (aNan || bNan) return Order(aNan, bNan);
    // The arguments are swapped so the larger (later) time gives -1.
    return Order(b, a);
}

// Removes from list one entry byte-equal to entry; true if there was one.
bool RemoveOne(std::vector<TGameHeader>& list, const TGameHeader& entry)
{
    // Only the first match is erased, so duplicates are taken away one at a time.
    const auto it
        = std::find_if(list.begin(), list.end(), [&](const TGameHeader& e) { return SameHeader(e, entry); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// a minus b, as multisets of byte images.
std::vector<TGameHeader> Difference(std::vector<TGameHeader> a, const std::vector<TGameHeader>& b)
{
    // With a = {X, X, Y} and b = {X}, the result is {X, Y}.
    for (const auto& e : b) RemoveOne(a, e);
    return a;
}

bool IsStorableType(std::uint8_t gameType)
{
    return gameType < gtNet;
}

} // namespace

int CompareScores(const TGameHeader& a, const TGameHeader& b, std::uint8_t tableType)
{
    const bool aUnused = a.InUse == 0;
    const bool bUnused = b.InUse == 0;
    // Unused slots sort after used ones, and two unused slots compare equal.
    if (aUnused || bUnused) return Order(aUnused, bUnused);
    if (int c = Order(b.Score, a.Score)) return c;
    if (int c = Order(b.Wins, a.Wins)) return c;
    // Only for the overall table does a smaller clock, meaning less elapsed time, rank higher.
    if (tableType == gtOverall)
        if (int c = Order(a.Clock, b.Clock)) return c;
    if (int c = CompareStartTime(a.StartTime, b.StartTime)) return c;
    // The raw name bytes break the last tie, so two different names never compare equal.
    for (std::size_t i = 0; i < NameFieldSize; ++i)
        if (int c
            = Order(static_cast<unsigned char>(a.PlayerName[i]), static_cast<unsigned char>(b.PlayerName[i])))
            return c;
    return 0;
}

std::vector<TGameHeader> ReadScoreBlock(std::span<const std::uint8_t> fileImage, std::uint8_t gameType)
{
    std::vector<TGameHeader> entries;
    if (gameType >= GameTypeCount) return entries;
    // A type's block starts at gameType * HiScoreBlockSize, and its slots follow one another every
    // HeaderSize bytes.
    const std::size_t blockStart = gameType * HiScoreBlockSize;
    for (int slot = 0; slot < HiScoreSlots; ++slot) {
        const std::size_t offset = blockStart + slot * HeaderSize;
        // Written so that offset + HeaderSize is never computed and cannot overflow. A short image
        // ends the list.
        if (offset > fileImage.size() || fileImage.size() - offset < HeaderSize) break;
        const TGameHeader entry = ReadGameHeader(fileImage.subspan(offset).first<HeaderSize>());
        // The first unused slot ends the list, so entries stored after a gap are not read.
        if (entry.InUse == 0) break;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<std::uint8_t> WriteScoreBlock(
    std::span<const std::uint8_t> fileImage, std::uint8_t gameType, std::span<const TGameHeader> entries)
{
    // Slots are 199 bytes from the start of the file; a slot the image cuts
    // short read as empty and stays empty rather than being completed by
    // the padding.
    const std::size_t keep = std::min(fileImage.size() / HeaderSize * HeaderSize, HiScoreFileSize);
    // The result is always HiScoreFileSize bytes: a short file is padded with zeros and other
    // types' blocks are copied unchanged.
    std::vector<std::uint8_t> image(HiScoreFileSize, 0);
    std::copy_n(fileImage.begin(), keep, image.begin());
    // An unknown type gets back the normalised image with no block touched.
    if (gameType >= GameTypeCount) return image;
    const std::size_t blockStart = gameType * HiScoreBlockSize;
    // The whole block is cleared, so entries dropped from the list do not survive behind the new
    // ones. Entries beyond HiScoreSlots are ignored.
    std::fill_n(image.begin() + blockStart, HiScoreBlockSize, 0);
    const std::size_t count = std::min<std::size_t>(entries.size(), HiScoreSlots);
    for (std::size_t i = 0; i < count; ++i)
        WriteGameHeader(
            entries[i], std::span(image).subspan(blockStart + i * HeaderSize).first<HeaderSize>());
    return image;
}

void TScoreList::SetFileName(const fs::path& name, bool create)
{
    // An unchanged name does nothing. When create is set, CreateFile runs only for a missing file,
    // and that path also reloads the list.
    if (name == FFileName) return;
    FFileName = name;
    std::error_code ec;
    if (create && !fs::exists(FFileName, ec)) CreateFile();
}

void TScoreList::CheckCanCreate() const
{
    std::error_code ec;
    // symlink_status makes a dangling link count as existing, so the check runs only when nothing
    // at all is at the name.
    if (!FFileName.empty() && !fs::exists(fs::symlink_status(FFileName, ec)))
        detail::CheckCanCreate(FFileName, HiScoreFileSize);
}

void TScoreList::SetGameType(std::uint8_t gameType)
{
    // Switching types calls Load, which discards any unsaved entries of the previous type.
    if (gameType == FGameType) return;
    FGameType = gameType;
    Load();
}

void TScoreList::Load()
{
    FItems.clear();
    FBase.clear();
    if (!IsStorableType(FGameType) || FFileName.empty()) return;
    const auto image = detail::ReadFileBytes(FFileName, HiScoreFileSize);
    // A missing file gives an empty list; other read failures raise EFileError out of
    // ReadFileBytes.
    if (!image) return;
    FItems = ReadScoreBlock(*image, FGameType);
    FBase = FItems;
}

void TScoreList::Save()
{
    // An empty list returns before anything is written.
    if (FItems.empty() || !IsStorableType(FGameType)) return;
    detail::EnsureDirectory(FFileName.parent_path());
    // The lock is held from before the read until after the rename, so no other writer can change
    // the file between the two.
    detail::TFileLock lock(FFileName);
    const auto image
        = detail::ReadFileBytes(FFileName, HiScoreFileSize).value_or(std::vector<std::uint8_t> {});
    const std::vector<TGameHeader> current = ReadScoreBlock(image, FGameType);

    // What others did to the block since it was read: their additions join
    // this list, their removals (a reset, entries trimmed away) leave it.
    std::vector<TGameHeader> merged = Difference(FItems, Difference(FBase, current));
    for (const auto& e : Difference(current, FBase)) merged.push_back(e);
    FItems = std::move(merged);
    SortAndTrim();

    detail::WriteFileAtomically(FFileName, WriteScoreBlock(image, FGameType, FItems));
    // FBase becomes the written list only once the write has succeeded.
    FBase = FItems;
}

void TScoreList::ClearGameType(std::uint8_t gameType)
{
    if (IsStorableType(gameType)) {
        detail::EnsureDirectory(FFileName.parent_path());
        detail::TFileLock lock(FFileName);
        const auto image
            = detail::ReadFileBytes(FFileName, HiScoreFileSize).value_or(std::vector<std::uint8_t> {});
        detail::WriteFileAtomically(FFileName, WriteScoreBlock(image, gameType, {}));
    }
    // The reload is for the list's own FGameType, which may differ from the type just cleared.
    Load();
}

void TScoreList::CreateFile()
{
    detail::EnsureDirectory(FFileName.parent_path());
    {
        detail::TFileLock lock(FFileName);
        std::error_code ec;
        // Existence is checked again under the lock, so a file another program created meanwhile
        // is not overwritten with zeros.
        if (!fs::exists(FFileName, ec)) {
            const std::vector<std::uint8_t> zeros(HiScoreFileSize, 0);
            detail::WriteFileAtomically(FFileName, zeros);
        }
    }
    // Load runs after the lock's scope has closed.
    Load();
}

int TScoreList::Add(const TGameHeader& header)
{
    if (header.GameType != FGameType) SetGameType(header.GameType);
    FItems.push_back(header);
    const std::size_t added = FItems.size() - 1;

    std::vector<std::size_t> order(FItems.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    // The sort orders indices so the new entry can be found again afterwards. stable_sort keeps
    // it, added last, behind any entries equal to it.
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return CompareScores(FItems[a], FItems[b], FGameType) < 0; });
    std::vector<TGameHeader> sorted;
    sorted.reserve(order.size());
    int place = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == added) place = static_cast<int>(i);
        sorted.push_back(FItems[order[i]]);
    }
    FItems = std::move(sorted);
    if (FItems.size() > static_cast<std::size_t>(HiScoreSlots)) FItems.resize(HiScoreSlots);
    // The result is the 0-based place, or -1 when trimming pushed the entry out. Add writes
    // nothing to the file.
    return place < HiScoreSlots ? place : -1;
}

void TScoreList::RemoveGame(const TGameHeader& header)
{
    // Matching uses type, start time and name, so an earlier entry of the same game is removed
    // even when its score or clock differ. Every match is removed.
    std::erase_if(FItems, [&](const TGameHeader& e) { return SameGame(e, header); });
}

const TGameHeader& TScoreList::Items(int index) const
{
    static const TGameHeader empty {};
    // An out-of-range index returns a default-constructed header instead of throwing.
    if (index < 0 || index >= Count()) return empty;
    return FItems[static_cast<std::size_t>(index)];
}

void TScoreList::ReplaceItem(int index, const TGameHeader& header)
{
    if (index < 0 || index >= Count()) return;
    FItems[static_cast<std::size_t>(index)] = header;
}

void TScoreList::SortAndTrim()
{
    std::stable_sort(FItems.begin(), FItems.end(),
        [&](const TGameHeader& a, const TGameHeader& b) { return CompareScores(a, b, FGameType) < 0; });
    if (FItems.size() > static_cast<std::size_t>(HiScoreSlots)) FItems.resize(HiScoreSlots);
}

} // namespace zx::scores
