/*
 * Maps text ids to strings. A fixed table holds the built-in texts, and a source installed with
 * SetTextSource may replace any of them. LoadText asks that source first, passing it the built-in
 * text, and falls back to the built-in text when there is no source or the source answers empty.
 * FormatText fills one %s of a pattern, and GameTypeName turns game types 0..5 into their texts.
 * The installed source is process-wide and guarded by one mutex.
 */
#include "zx/scores/score_texts.h"

#include <array>
#include <mutex>
#include <utility>

namespace zx::scores {
namespace {

struct TBuiltInText {
    int Id;
    std::string_view Text;
};

constexpr std::array<TBuiltInText, 11> BuiltInTexts {{
    {sidLoadGameError, "Error occurred in loading game.\r\nError message: %s"},
    {sidNotGameData, "File: %s is not a game data file!"},
    {sidFileNotFound, "File: %s not found!"},
    {sidGameTypeFirst + 0, "Overall Game"},
    {sidGameTypeFirst + 1, "15 Minutes Challenge"},
    {sidGameTypeFirst + 2, "30 Minutes Challenge"},
    {sidGameTypeFirst + 3, "60 Minutes Challenge"},
    {sidGameTypeFirst + 4, "120 Minutes Challenge"},
    {sidGameTypeFirst + 5, "Net Challenge"},
    {sidGameFilter, "Zentorix Game (*.vtx)|*.vtx"},
    {sidGameDefaultExt, "vtx"},
}};

// Function-local statics are built on first use, so the mutex and source exist whatever the order
// of static initialisation.
std::mutex& SourceMutex()
{
    static std::mutex m;
    return m;
}

TTextSource& Source()
{
    static TTextSource source;
    return source;
}

} // namespace

void SetTextSource(TTextSource source)
{
    std::lock_guard lock(SourceMutex());
    Source() = std::move(source);
}

std::string_view BuiltInText(int id)
{
    // Linear search where the first match wins; an id not in the table gives an empty view.
    for (const auto& t : BuiltInTexts)
        if (t.Id == id) return t.Text;
    return {};
}

std::string LoadText(int id)
{
    const std::string_view builtIn = BuiltInText(id);
    // The source is copied under the lock and called after the lock is released. A slow source
    // then does not hold up SetTextSource, and a source that calls LoadText itself does not lock
    // the mutex twice.
    TTextSource source;
    {
        std::lock_guard lock(SourceMutex());
        source = Source();
    }
    if (source) {
        std::string text = source(id, builtIn);
        if (!text.empty()) return text;
    }
    return std::string(builtIn);
}

std::string FormatText(std::string_view pattern, std::string_view arg)
{
    std::string out;
    out.reserve(pattern.size() + arg.size());
    bool argUsed = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' as the pattern's last character is copied as it stands.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Only the first %s takes Arg; a later one, like any other %x, is copied literally.
            // For example, "%s and %s" with "A" gives "A and %s".
            if (pattern[i + 1] == 's' && !argUsed) {
                out += arg;
                argUsed = true;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string GameTypeName(std::uint8_t gameType)
{
    // Ids above 5 would run past the six game-type entries.
    if (gameType >= 6) return {};
    return LoadText(sidGameTypeFirst + gameType);
}

} // namespace zx::scores
