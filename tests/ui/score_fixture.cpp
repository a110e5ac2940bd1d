/*
 * Builds hi-score header entries and score file images for the dialog tests. WriteScoreFile groups
 * entries by game type and has WriteScoreBlock place each group into a zeroed image of the fixed
 * file size.
 */
#include "score_fixture.h"

#include "zx/scores/score_list.h"

#include <QFile>

#include <map>

namespace zx::test {

double OleDate(const QDate& date)
{
    // Counts whole days from the epoch date above and adds 0.5, which is noon of Date. The epoch's
    // next day gives 1.5.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date)) + 0.5;
}

zx::scores::TGameHeader Entry(const char* player, std::uint8_t type, std::int64_t clock, const QDate& date,
    int puzzles, int wins, int score, float winRate)
{
    zx::scores::TGameHeader h;
    h.InUse = 1;
    h.Signature = zx::scores::GameSignature;
    h.GameType = type;
    h.Clock = clock;
    h.StartTime = OleDate(date);
    h.Puzzles = puzzles;
    h.Wins = wins;
    h.Score = score;
    h.WinRate = winRate;
    zx::scores::SetFieldText(h.PlayerName, player);
    return h;
}

void WriteScoreFile(const QString& path, const std::vector<zx::scores::TGameHeader>& entries)
{
    std::map<int, std::vector<zx::scores::TGameHeader>> byType;
    // std::map keeps the types ascending, so blocks are written in type order. Each
    // WriteScoreBlock call gets the image the previous call returned.
    for (const auto& e : entries) byType[e.GameType].push_back(e);
    std::vector<std::uint8_t> image(zx::scores::HiScoreFileSize, 0);
    for (const auto& [type, list] : byType)
        image = zx::scores::WriteScoreBlock(image, static_cast<std::uint8_t>(type), list);
    QFile f(path);
    // A path that cannot be opened writes nothing and reports nothing. ReadBytes below likewise
    // returns empty on failure.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
}

std::vector<std::uint8_t> ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return {data.begin(), data.end()};
}

} // namespace zx::test
