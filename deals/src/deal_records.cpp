/*
 * Keeps two per-player record files of text lines: which deals each player's games have started,
 * and each player's first result per daily date. Reads go through ReadLines, which skips comments
 * and blank lines, and each line is parsed back into fields, unreadable ones ignored. Claim and
 * Add hold a file lock over the whole read, check and rewrite. WriteLines writes the heading and
 * then the newest RecordLineLimit lines. Streak, ClockText and DailyShareLine turn results into
 * the counts and text a player sees.
 */
#include "zx/deals/deal_records.h"

#include <zx/scores/data_file.h>
#include <zx/scores/data_paths.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <set>

namespace zx::deals {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view PlayedHeading = "# Zentorix deals played: kind number packs game player";
constexpr std::string_view DailyHeading = "# Zentorix daily deals: date won hands seconds hints player";

// A player's name as one field at the end of a line: never a line break.
std::string CleanName(std::string_view player)
{
    std::string name(player);
    // Other characters, spaces too, are kept; spaces cannot split the name, because it is read as
    // the whole rest of the line.
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return name;
}

std::vector<std::string> ReadLines(const fs::path& file)
{
    std::vector<std::string> lines;
    // At most RecordByteLimit bytes are read; a missing or unreadable file gives no lines.
    const std::optional<std::string> text = scores::ReadDataFile(file, RecordByteLimit);
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        // Comment lines start with '#', so the heading written by WriteLines is skipped too.
        if (!line.empty() && line[0] != '#') lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void WriteLines(const fs::path& file, std::string_view heading, const std::vector<std::string>& lines)
{
    std::string text(heading);
    text += '\n';
    // New lines are appended, so the oldest sit at the front: 20005 lines keep the last 20000.
    const std::size_t first = lines.size() > RecordLineLimit ? lines.size() - RecordLineLimit : 0;
    for (std::size_t i = first; i < lines.size(); ++i) text += lines[i] + '\n';
    scores::ReplaceDataFile(file, text);
}

// Splits off `count` space-separated fields; the rest of the line follows.
std::optional<std::vector<std::string_view>> Fields(std::string_view line, int count)
{
    std::vector<std::string_view> fields;
    for (int i = 0; i < count; ++i) {
        const std::size_t space = line.find(' ');
        // A missing space or an empty field (two spaces in a row, or a leading one) fails the
        // whole line. Whatever follows the last split space is the final element, maybe empty: "N
        // 5 1 <16 hex> " gives an empty player, while that line without its trailing space fails.
        if (space == std::string_view::npos || space == 0) return std::nullopt;
        fields.push_back(line.substr(0, space));
        line.remove_prefix(space + 1);
    }
    fields.push_back(line);
    return fields;
}

template <class T> std::optional<T> Number(std::string_view text, int base = 10)
{
    T value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole field must be consumed, so "12x" and "+5" fail; from_chars takes a leading '-' for
    // signed types, and callers range-check the value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct TPlayedLine {
    TDealMark Deal;
    std::uint64_t Game = 0;
    std::string Player;
};

std::optional<TPlayedLine> ParsePlayed(std::string_view line)
{
    const auto f = Fields(line, 4);
    // The kind field must be exactly one character.
    if (!f || (*f)[0].size() != 1) return std::nullopt;
    TPlayedLine out;
    const char kind = (*f)[0][0];
    if (kind != 'N' && kind != 'D') return std::nullopt;
    out.Deal.Kind = kind == 'N' ? scores::dkNumbered : scores::dkDaily;
    const auto number = Number<std::int32_t>((*f)[1]);
    const auto packs = Number<int>((*f)[2]);
    const auto game = Number<std::uint64_t>((*f)[3], 16);
    // The game field must be exactly 16 hex digits, the "%016llx" form Claim writes.
    if (!number || *number < 1 || !packs || *packs < 1 || *packs > scores::MaxDealPacks || !game
        || (*f)[3].size() != 16)
        return std::nullopt;
    out.Deal.Number = *number;
    out.Deal.Packs = static_cast<std::uint8_t>(*packs);
    out.Game = *game;
    out.Player = std::string((*f)[4]);
    return out;
}

bool SameDeal(const TDealMark& a, const TDealMark& b)
{
    // Replay is not compared, so a replay shares the record of the deal it repeats.
    return a.Kind == b.Kind && a.Number == b.Number && a.Packs == b.Packs;
}

std::optional<std::pair<TDailyResult, std::string>> ParseDaily(std::string_view line)
{
    const auto f = Fields(line, 5);
    if (!f) return std::nullopt;
    const auto date = ParseDate((*f)[0]);
    const auto won = Number<int>((*f)[1]);
    const auto hands = Number<int>((*f)[2]);
    const auto seconds = Number<std::int64_t>((*f)[3]);
    const auto hints = Number<int>((*f)[4]);
    // A result with more wins than hands, or with a negative count, reads as damaged.
    if (!date || !won || !hands || !seconds || !hints || *won < 0 || *hands < *won || *seconds < 0 || *hints < 0)
        return std::nullopt;
    return std::pair {TDailyResult {*date, *won, *hands, *seconds, *hints}, std::string((*f)[5])};
}

std::string DailyLine(const TDailyResult& r, std::string_view player)
{
    return DateText(r.Date) + ' ' + std::to_string(r.Won) + ' ' + std::to_string(r.Hands) + ' '
        + std::to_string(r.Seconds) + ' ' + std::to_string(r.Hints) + ' ' + CleanName(player);
}

} // namespace

fs::path PlayedDealsPath()
{
    return scores::UserDataDir() / "deals-played.txt";
}

fs::path DailyResultsPath()
{
    return scores::UserDataDir() / "daily.txt";
}

TPlayedDeals::TPlayedDeals(fs::path file)
    : FFile(std::move(file))
{
}

bool TPlayedDeals::Claim(const TDealMark& deal, std::string_view player, double gameStart)
{
    const std::string name = CleanName(player);
    // The start time's bit pattern names the game, so only the very same double matches a stored
    // record.
    const auto game = std::bit_cast<std::uint64_t>(gameStart);
    scores::TDataFileLock lock(FFile);
    std::vector<std::string> kept;
    for (std::string& line : ReadLines(FFile)) {
        const auto played = ParsePlayed(line);
        if (!played) continue; // a damaged line is dropped at this write
        // A record of this deal for this player decides at once, and the file is not rewritten.
        if (SameDeal(played->Deal, deal) && played->Player == name) return played->Game == game;
        kept.push_back(std::move(line));
    }
    char gameText[17];
    std::snprintf(gameText, sizeof gameText, "%016llx", static_cast<unsigned long long>(game));
    // The name follows a space even when it is empty, so the line still has the fifth field Fields
    // needs.
    kept.push_back(std::string(deal.Kind == scores::dkNumbered ? "N " : "D ") + std::to_string(deal.Number) + ' '
        + std::to_string(deal.Packs) + ' ' + gameText + ' ' + name);
    WriteLines(FFile, PlayedHeading, kept);
    return true;
}

bool TPlayedDeals::Played(const TDealMark& deal, std::string_view player) const
{
    const std::string name = CleanName(player);
    for (const std::string& line : ReadLines(FFile)) {
        const auto played = ParsePlayed(line);
        if (played && SameDeal(played->Deal, deal) && played->Player == name) return true;
    }
    return false;
}

TDailyResults::TDailyResults(fs::path file)
    : FFile(std::move(file))
{
}

bool TDailyResults::Add(std::string_view player, const TDailyResult& result)
{
    const std::string name = CleanName(player);
    scores::TDataFileLock lock(FFile);
    std::vector<std::string> kept;
    for (std::string& line : ReadLines(FFile)) {
        const auto parsed = ParseDaily(line);
        if (!parsed) continue;
        // A result already stored for this player and date stays; the file is left as it was.
        if (parsed->second == name && parsed->first.Date == result.Date) return false;
        kept.push_back(std::move(line));
    }
    kept.push_back(DailyLine(result, name));
    WriteLines(FFile, DailyHeading, kept);
    return true;
}

std::vector<TDailyResult> TDailyResults::Results(std::string_view player) const
{
    const std::string name = CleanName(player);
    std::vector<TDailyResult> results;
    for (const std::string& line : ReadLines(FFile)) {
        auto parsed = ParseDaily(line);
        if (parsed && parsed->second == name) results.push_back(parsed->first);
    }
    return results;
}

std::optional<TDailyResult> TDailyResults::Result(std::string_view player, const TDate& date) const
{
    for (const TDailyResult& r : Results(player))
        if (r.Date == date) return r;
    return std::nullopt;
}

int TDailyResults::Streak(std::string_view player, const TDate& today) const
{
    std::set<std::int64_t> days;
    for (const TDailyResult& r : Results(player)) days.insert(DaysSinceEpoch(r.Date));
    std::int64_t day = DaysSinceEpoch(today);
    // With results on the 13th and 14th and none yet on the 15th, counting starts at the 14th and
    // gives 2; a result on the 15th makes it 3.
    if (!days.count(day)) --day;
    int streak = 0;
    while (days.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::string ClockText(std::int64_t seconds)
{
    // A negative time shows as 0:00; 3725 seconds gives "1:02:05", and 192 gives "3:12".
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
            static_cast<long long>(seconds % 60));
    return text;
}

std::string DailyShareLine(const TDailyResult& r)
{
    return "Zentorix daily " + DateText(r.Date) + ": " + std::to_string(r.Won) + '/' + std::to_string(r.Hands)
        + " in " + ClockText(r.Seconds);
}

} // namespace zx::deals
