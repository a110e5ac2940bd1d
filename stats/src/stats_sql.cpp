/*
 * Holds the SQL that the statistics queries share. SchemaSteps creates the hands table and its
 * indexes, and RowColumns with RowFrom read a hand back. DayNumber and DayOfNumber encode days as
 * yyyymmdd, and WhereOf turns a filter into a WHERE clause with positional values. RowColumns and
 * RowFrom must list the columns in the same order, and each ? that WhereOf emits is paired with
 * one value, in order.
 */
#include "stats_sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace zx::stats {

QStringList SchemaSteps(int from, int to)
{
    QStringList steps;
    // Only the step from no schema (below 1) to version 1 exists; any other range gives an empty
    // list. IF NOT EXISTS lets the steps run again on a file that already has them.
    if (from < 1 && to >= 1) {
        steps << QStringLiteral(
            "CREATE TABLE IF NOT EXISTS hands ("
            " id INTEGER PRIMARY KEY,"
            " played_at INTEGER NOT NULL,"
            " played_day INTEGER NOT NULL,"
            " game_type INTEGER NOT NULL,"
            " player TEXT NOT NULL,"
            " card1 INTEGER NOT NULL, card2 INTEGER NOT NULL, card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
            " grade INTEGER NOT NULL,"
            " seconds REAL NOT NULL,"
            " answer INTEGER NOT NULL CHECK (answer BETWEEN 1 AND 3),"
            " won INTEGER NOT NULL CHECK (won IN (0, 1)),"
            " hints INTEGER NOT NULL DEFAULT 0,"
            " practice INTEGER NOT NULL DEFAULT 0)")
              // What the dialog reads, each answered from an index: hands and
              // wins a day, the solved hands' times by grade, the slowest hands.
              << QStringLiteral(
                     "CREATE INDEX IF NOT EXISTS hands_by_player ON hands (player, played_day, won)")
              << QStringLiteral("CREATE INDEX IF NOT EXISTS hands_by_day ON hands (played_day, won)")
              << QStringLiteral("CREATE INDEX IF NOT EXISTS solved_by_player ON hands"
                                " (player, grade, seconds, played_day) WHERE answer = 1 AND won = 1")
              << QStringLiteral("CREATE INDEX IF NOT EXISTS solved_by_grade ON hands"
                                " (grade, seconds, played_day) WHERE answer = 1 AND won = 1")
              << QStringLiteral("CREATE INDEX IF NOT EXISTS slowest_by_player ON hands (player, seconds)")
              << QStringLiteral("CREATE INDEX IF NOT EXISTS slowest ON hands (seconds)");
    }
    // Later versions add their steps here (ALTER TABLE ..., new indexes).
    return steps;
}

const char* const RowColumns = "played_at, game_type, player, card1, card2, card3, card4, grade, seconds, "
                               "answer, won, hints, practice";

THandRow RowFrom(const QSqlQuery& q)
{
    THandRow row;
    // The time is stored as milliseconds since the epoch and read back as UTC.
    row.PlayedAt = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC);
    row.GameType = q.value(1).toInt();
    row.Player = q.value(2).toString();
    for (int i = 0; i < 4; ++i) row.Cards[i] = q.value(3 + i).toInt();
    row.Grade = q.value(7).toInt();
    row.Seconds = q.value(8).toDouble();
    // The table's CHECK keeps the stored answer between 1 and 3.
    row.Answer = static_cast<TAnswerKind>(q.value(9).toInt());
    row.Won = q.value(10).toInt() != 0;
    row.Hints = q.value(11).toInt();
    row.Practice = q.value(12).toInt() != 0;
    return row;
}

int DayNumber(const QDate& day)
{
    // Worked: 3 March 2024 gives 20240303, and DayOfNumber splits it back into 2024, 3 and 3.
    return day.year() * 10000 + day.month() * 100 + day.day();
}

QDate DayOfNumber(int number)
{
    return QDate(number / 10000, number / 100 % 100, number % 100);
}

QVariant NameValue(const QString& name)
{
    // A null QString would bind as SQL NULL, which player NOT NULL rejects and = never matches, so
    // it becomes the empty text.
    return name.isNull() ? QVariant(QStringLiteral("")) : QVariant(name);
}

TWhere WhereOf(const TStatsFilter& filter, const QString& extra)
{
    QStringList terms;
    TWhere where;
    if (filter.Player) {
        terms << QStringLiteral("player = ?");
        where.Values << NameValue(*filter.Player);
    }
    if (filter.FromDay.isValid()) {
        terms << QStringLiteral("played_day >= ?");
        where.Values << DayNumber(filter.FromDay);
    }
    // The extra condition comes after the filter's terms, so its values must be appended after
    // where.Values. For example, a player and a start day give " WHERE player = ? AND played_day
    // >= ?", while no filter and no extra give an empty clause.
    if (!extra.isEmpty()) terms << extra;
    if (!terms.isEmpty()) where.Sql = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    return where;
}

} // namespace zx::stats
