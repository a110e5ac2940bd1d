/*
 * Checks a compiled Qt translation before QTranslator sees it. IsSoundTranslation compares the
 * header with Magic, then walks the block list as Qt does. It keeps the last contexts, hashes and
 * messages blocks and refuses a dependencies block. CheckMessages marks where each message record
 * starts, CheckHashes requires every hash entry to point at such a start, and CheckContexts walks
 * the chain of each bucket. LoadTranslation loads only data that passed, through TDataTranslator,
 * which holds the bytes for as long as the translator reads them. All numbers are big-endian.
 */
#include "zx/ui/translation_data.h"

#include "zx/ui/strings.h"

#include <QTranslator>

#include <cstdint>
#include <cstring>
#include <vector>

namespace zx::ui {

namespace {

constexpr unsigned char Magic[16]
    = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Block tags of the file and record tags of a message.
enum : std::uint8_t {
    BlockContexts = 0x2f,
    BlockHashes = 0x42,
    BlockMessages = 0x69,
    BlockDependencies = 0x96,
};
enum : std::uint8_t {
    RecEnd = 1,
    RecTranslation = 3,
    RecObsolete1 = 5,
    RecSourceText = 6,
    RecContext = 7,
    RecComment = 8,
};

// A view into the caller's bytes; an absent block stays null with length 0.
struct TBlock {
    const unsigned char* Data = nullptr;
    std::uint32_t Length = 0;
};

std::uint32_t Read32(const unsigned char* p)
{
    // Big-endian: bytes 00 00 01 02 give 258.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t Read16(const unsigned char* p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Walks every message record; Starts gets true at each record's first byte.
bool CheckMessages(const TBlock& block, std::vector<bool>& starts)
{
    // An empty (absent) block passes and marks no starts.
    starts.assign(block.Length, false);
    std::uint32_t pos = 0;
    while (pos < block.Length) {
        // A record is tagged fields, each a tag byte, a 4-byte length and a payload, ended by a
        // single RecEnd byte: RecSourceText, 00 00 00 02, 'a', 'b', RecEnd takes 8 bytes.
        starts[pos] = true;
        for (;;) {
            if (pos >= block.Length) return false; // a record without its end
            const std::uint8_t tag = block.Data[pos++];
            if (tag == RecEnd) break;
            // The length field itself must fit.
            if (block.Length - pos < 4) return false;
            const std::uint32_t len = Read32(block.Data + pos);
            if (tag == RecObsolete1) {
                // This tag carries a 4-byte value and no payload.
                pos += 4;
                continue;
            }
            pos += 4;
            // An all-ones length marks a missing translation and has no payload.
            if (tag == RecTranslation && len == 0xFFFFFFFFu) continue; // no translation
            if (tag != RecTranslation && tag != RecSourceText && tag != RecContext && tag != RecComment)
                return false;
            if (tag == RecTranslation && (len & 1)) return false; // UTF-16
            // Compared as a subtraction, so pos + len cannot overflow.
            if (len > block.Length - pos) return false;
            pos += len;
        }
    }
    return true;
}

bool CheckHashes(const TBlock& hashes, const TBlock& messages, const std::vector<bool>& starts)
{
    // Entries of 8 bytes: a hash, then an offset into the messages. An offset in the middle of a
    // record is refused, and so is any entry when there are no messages.
    if (hashes.Length % 8) return false;
    for (std::uint32_t i = 0; i < hashes.Length; i += 8) {
        const std::uint32_t offset = Read32(hashes.Data + i + 4);
        // The bounds test comes first, so starts is only indexed inside the block.
        if (offset >= messages.Length || !starts[offset]) return false;
    }
    return true;
}

// The contexts' hash table: a size, one 16-bit offset a bucket, then chains
// of length-prefixed names that end with a zero length.
bool CheckContexts(const TBlock& block)
{
    if (block.Length < 2) return false;
    const std::uint32_t buckets = Read16(block.Data);
    if (buckets == 0) return false; // the lookup divides by it
    // Chains begin after the bucket table: 3 buckets put them at byte 8. Bucket offsets count
    // 2-byte units from there.
    const std::uint32_t chains = 2 + 2 * buckets;
    if (chains > block.Length) return false;
    // Chains only run forward, so a position once found to end well needs
    // no second walk.
    std::vector<bool> good(block.Length, false);
    std::vector<std::uint32_t> walked;
    for (std::uint32_t b = 0; b < buckets; ++b) {
        const std::uint32_t off = Read16(block.Data + 2 + 2 * b);
        // A zero offset is an empty bucket.
        if (off == 0) continue;
        std::uint32_t pos = chains + 2 * off;
        walked.clear();
        for (;;) {
            if (pos >= block.Length) return false;
            // Reaching a known-good position ends the walk, so each byte is walked at most once in
            // all.
            if (good[pos]) break;
            walked.push_back(pos);
            const std::uint8_t len = block.Data[pos];
            if (len == 0) break;
            // A length byte, then the name: length 3 at position 10 leads to 14. A position past
            // the end is caught at the top of the loop.
            pos += 1u + len;
        }
        // Marked only after the chain has ended well.
        for (std::uint32_t p : walked) good[p] = true;
    }
    return true;
}

class TDataTranslator : public QTranslator {
public:
    explicit TDataTranslator(const QByteArray& data)
        : FData(data)
    {
    }
    bool Load()
    {
        // The int cast holds: IsSoundTranslation limits the size to 0x7fffffff.
        return load(reinterpret_cast<const uchar*>(FData.constData()), static_cast<int>(FData.size()));
    }

private:
    QByteArray FData; // QTranslator reads it in place
};

} // namespace

bool IsSoundTranslation(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // At least the 16 header bytes, and at most what an int can hold.
    if (size < sizeof Magic || size > 0x7fffffff || std::memcmp(data, Magic, sizeof Magic) != 0) return false;
    TBlock contexts, hashes, messages;
    std::size_t pos = sizeof Magic;
    // Qt's reading: blocks while more than five bytes are left, up to a zero
    // tag or length.
    while (size - pos > 5) {
        const std::uint8_t tag = data[pos];
        const std::uint32_t len = Read32(data + pos + 1);
        pos += 5;
        // A zero tag or length ends the walk; anything after it is ignored.
        if (tag == 0 || len == 0) break;
        // A block must fit in what is left; a repeated tag replaces the earlier block.
        if (len > size - pos) return false;
        const TBlock block {data + pos, len};
        if (tag == BlockContexts)
            contexts = block;
        else if (tag == BlockHashes)
            hashes = block;
        else if (tag == BlockMessages)
            messages = block;
        else if (tag == BlockDependencies)
            return false;
        pos += len;
    }
    std::vector<bool> starts;
    if (!CheckMessages(messages, starts)) return false;
    if (!CheckHashes(hashes, messages, starts)) return false;
    // The contexts block is optional; without messages and hashes the data still passes.
    return !contexts.Data || CheckContexts(contexts);
}

std::unique_ptr<QTranslator> LoadTranslation(const QByteArray& data)
{
    if (!IsSoundTranslation(data)) return nullptr;
    auto translator = std::make_unique<TDataTranslator>(data);
    // Qt may still refuse the data; then the answer is null.
    if (!translator->Load()) return nullptr;
    return translator;
}

QString TranslationLanguageName(const QTranslator& translator)
{
    const char* source = SourceStr(sid::LanguageName);
    const QByteArray id = QByteArray::number(sid::LanguageName);
    // The string table's context with the id as disambiguation; trimmed, so a name of spaces
    // counts as none.
    return translator.translate(StringTableContext, source, id.constData()).trimmed();
}

} // namespace zx::ui
