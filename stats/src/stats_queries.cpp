// TStatsDb: writing hands and the queries of the dialog.
#include "zx/stats/stats_db.h"

#include "stats_log.h"
#include "stats_sql.h"

#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace zx::stats {

namespace {

// Wraps one forward-only query on the named connection, which is looked up without being opened.
// Each failed prepare or exec copies the driver's error text into the referenced error string and
// logs a warning. One object can run several statements in turn, as Summary does.
class TQuery {
public:
    TQuery(const QString& connection, QString& error)
        : FQuery(QSqlDatabase::database(connection, false))
        , FError(error)
    {
        // Rows are read once, in order, so the driver need not keep earlier rows.
        FQuery.setForwardOnly(true);
    }

    // Values bind by position, in list order, to the ? placeholders of the statement.
    bool Run(const QString& sql, const QVariantList& values = {})
    {
        if (!FQuery.prepare(sql)) return Fail();
        for (const QVariant& v : values) FQuery.addBindValue(v);
        // Fail always returns false, so the result is exec's own success.
        return FQuery.exec() || Fail();
    }
    bool Next() { return FQuery.next(); }
    QVariant Value(int i) const { return FQuery.value(i); }
    const QSqlQuery& Query() const { return FQuery; }

private:
    bool Fail()
    {
        FError = FQuery.lastError().text();
        qCWarning(lcStats) << "query failed:" << FError;
        return false;
    }

    QSqlQuery FQuery;
    QString& FError;
};

// Builds the fourteen bound values of InsertSql in its column order: played_day first, then the
// RowColumns. A missing PlayedAt becomes the current UTC time. The day is taken in local time, so
// a hand at 23:30 local on 3 March 2024 gets 20240303 even where UTC is already on the 4th.
QVariantList RowValues(const THandRow& row)
{
    const QDateTime at = row.PlayedAt.isValid() ? row.PlayedAt : QDateTime::currentDateTimeUtc();
    // Tenths of a second are what the clock measures.
    const double seconds
        = std::isfinite(row.Seconds) ? std::round(std::max(row.Seconds, 0.0) * 10) / 10 : 0.0;
    // Seconds were clamped and rounded above: -1 and NaN give 0, and 12.34 gives round(123.4)/10 =
    // 12.3.
    return {DayNumber(at.toLocalTime().date()), at.toMSecsSinceEpoch(), row.GameType, NameValue(row.Player),
        row.Cards[0], row.Cards[1], row.Cards[2], row.Cards[3], row.Grade, seconds,
        static_cast<int>(row.Answer), row.Won ? 1 : 0, row.Hints, row.Practice ? 1 : 0};
}

const QString& InsertSql()
{
    // Built once, on the first call. The fourteen placeholders match played_day plus the thirteen
    // RowColumns.
    static const QString sql = QStringLiteral(
        "INSERT INTO hands (played_day, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                   .arg(QString::fromLatin1(RowColumns));
    return sql;
}

// Always wraps the text in double quotes and doubles each quote inside it, so commas and quotes in
// a player's name stay in one field: a"b becomes "a""b".
QString CsvField(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// Writes one hand on its own, without an explicit transaction. It returns false when the file is
// not open or the statement fails, with the reason left in FLastError.
bool TStatsDb::Insert(const THandRow& row)
{
    if (!FOpen) return false;
    TQuery q(FName, FLastError);
    return q.Run(InsertSql(), RowValues(row));
}

// All rows or none: one transaction, with the insert prepared once and rebound by position for
// each row. The first failing row rolls back every earlier row of the call. An empty vector
// commits an empty transaction.
bool TStatsDb::InsertMany(const std::vector<THandRow>& rows)
{
    if (!FOpen) return false;
    QSqlDatabase db = QSqlDatabase::database(FName, false);
    if (!db.transaction()) {
        FLastError = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!q.prepare(InsertSql())) {
        FLastError = q.lastError().text();
        db.rollback();
        return false;
    }
    for (const THandRow& row : rows) {
        const QVariantList values = RowValues(row);
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
        if (!q.exec()) {
            FLastError = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    if (db.commit()) return true;
    FLastError = db.lastError().text();
    return false;
}

// Each distinct player name, sorted. The anonymous player appears as the empty text. A closed file
// or a failed query gives an empty list.
QStringList TStatsDb::Players() const
{
    QStringList players;
    if (!FOpen) return players;
    TQuery q(FName, FLastError);
    if (q.Run(QStringLiteral("SELECT DISTINCT player FROM hands ORDER BY player")))
        while (q.Next()) players << q.Value(0).toString();
    return players;
}

// Zero means no matching hands, a closed file or a failed query alike; FLastError tells a failure
// apart.
int TStatsDb::HandCount(const TStatsFilter& filter) const
{
    if (!FOpen) return 0;
    const TWhere where = WhereOf(filter);
    TQuery q(FName, FLastError);
    return q.Run(QStringLiteral("SELECT COUNT(*) FROM hands") + where.Sql, where.Values) && q.Next()
        ? q.Value(0).toInt()
        : 0;
}

// Fills the summary from several statements run in turn on one TQuery: day counts, per-grade
// medians, win streaks and the slowest hands. A part whose query fails is left empty, and the
// later parts still run.
TStatsSummary TStatsDb::Summary(const TStatsFilter& filter, int slowestCount) const
{
    TStatsSummary s;
    if (!FOpen) return s;
    const TWhere all = WhereOf(filter);
    TQuery q(FName, FLastError);
    // Hands and wins a local day.
    if (q.Run(QStringLiteral("SELECT played_day, COUNT(*), SUM(won) FROM hands%1 GROUP BY 1 ORDER BY 1")
                  .arg(all.Sql),
            all.Values)) {
        while (q.Next()) {
            // SUM(won) is the day's wins, because won is always 0 or 1.
            const TDayCount day {DayOfNumber(q.Value(0).toInt()), q.Value(1).toInt(), q.Value(2).toInt()};
            s.Hands += day.Hands;
            s.Wins += day.Wins;
            s.Days.push_back(day);
        }
    }
    // Grades 1 to 5 are asked one by one; a grade with no solved hand is left out.
    for (int grade = 1; grade <= 5; ++grade) {
        const TGradeMedian median = MedianOf(filter, grade);
        if (median.Hands > 0) s.Grades.push_back(median);
    }
    // Runs of won hands in the order they were written: the outcomes as one
    // text of 0s and 1s, read here (window functions would sort every row).
    if (q.Run(QStringLiteral("SELECT group_concat(won, '') FROM (SELECT won FROM hands%1 ORDER BY id)")
                  .arg(all.Sql),
            all.Values)
        && q.Next()) {
        const QByteArray outcomes = q.Value(0).toByteArray();
        int run = 0;
        // Worked: outcomes 1101110 give runs 1,2,0,1,2,3,0, so Best is 3 and Current is 0 because
        // the last hand was lost. A NULL result (no hands) leaves both at 0.
        for (const char won : outcomes) {
            run = won == '1' ? run + 1 : 0;
            s.Streaks.Best = std::max(s.Streaks.Best, run);
        }
        s.Streaks.Current = run;
    }
    // Ties on time go to the later-written hand. A negative count becomes LIMIT 0, which returns
    // no rows.
    if (q.Run(QStringLiteral("SELECT %1 FROM hands%2 ORDER BY seconds DESC, id DESC LIMIT %3")
                  .arg(QString::fromLatin1(RowColumns), all.Sql)
                  .arg(std::max(slowestCount, 0)),
            all.Values)) {
        while (q.Next()) s.Slowest.push_back(RowFrom(q.Query()));
    }
    return s;
}

// Median time of the solved, won hands of one grade. The grade's value goes after the filter's
// values because WhereOf puts the extra condition last. Worked: 5 hands give LIMIT 1 OFFSET 2, the
// third fastest; 4 hands give LIMIT 2 OFFSET 1, the mean of the second and third.
TGradeMedian TStatsDb::MedianOf(const TStatsFilter& filter, int grade) const
{
    TGradeMedian m {grade, 0, 0};
    if (!FOpen) return m;
    // The solved hands of the grade are read in order of time from the
    // partial indexes (solved_by_player, solved_by_grade): the count, then
    // the one or two middle values.
    const TWhere solved = WhereOf(filter, QStringLiteral("grade = ? AND answer = 1 AND won = 1"));
    const QVariantList values = solved.Values + QVariantList {grade};
    TQuery q(FName, FLastError);
    // A failed count returns Hands 0 and median 0, the same as no solved hands.
    if (!q.Run(QStringLiteral("SELECT COUNT(*) FROM hands") + solved.Sql, values) || !q.Next()) return m;
    m.Hands = q.Value(0).toInt();
    if (m.Hands == 0) return m;
    if (q.Run(
            QStringLiteral(
                "SELECT AVG(seconds) FROM (SELECT seconds FROM hands%1 ORDER BY seconds LIMIT %2 OFFSET %3)")
                .arg(solved.Sql)
                .arg(m.Hands % 2 == 1 ? 1 : 2)
                .arg((m.Hands - 1) / 2),
            values)
        && q.Next())
        m.MedianSeconds = q.Value(0).toDouble();
    return m;
}

// Every matching hand in the order written (by id). A closed file or a failed query gives an empty
// vector.
std::vector<THandRow> TStatsDb::Rows(const TStatsFilter& filter) const
{
    std::vector<THandRow> rows;
    if (!FOpen) return rows;
    const TWhere where = WhereOf(filter);
    TQuery q(FName, FLastError);
    if (q.Run(QStringLiteral("SELECT %1 FROM hands%2 ORDER BY id")
                  .arg(QString::fromLatin1(RowColumns), where.Sql),
            where.Values))
        while (q.Next()) rows.push_back(RowFrom(q.Query()));
    return rows;
}

// Writes a header, then one UTF-8 line per matching hand in id order. The time is ISO text in UTC
// with milliseconds, and only the player field is quoted. A failed query or a short write returns
// false.
bool TStatsDb::ExportCsv(const TStatsFilter& filter, QIODevice& out) const
{
    if (!FOpen) return false;
    const TWhere where = WhereOf(filter);
    TQuery q(FName, FLastError);
    if (!q.Run(QStringLiteral("SELECT %1 FROM hands%2 ORDER BY id")
                   .arg(QString::fromLatin1(RowColumns), where.Sql),
            where.Values))
        return false;
    QByteArray text = QByteArrayLiteral("played_at,game_type,player,card1,card2,card3,card4,grade,seconds,"
                                        "answer,won,hints,practice\n");
    while (q.Next()) {
        const THandRow r = RowFrom(q.Query());
        QStringList fields {
            r.PlayedAt.toString(Qt::ISODateWithMs), QString::number(r.GameType), CsvField(r.Player)};
        for (int c : r.Cards) fields << QString::number(c);
        fields << QString::number(r.Grade) << QString::number(r.Seconds, 'f', 1)
               << QString::number(static_cast<int>(r.Answer)) << QString::number(r.Won ? 1 : 0)
               << QString::number(r.Hints) << QString::number(r.Practice ? 1 : 0);
        text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
        // Past 65536 bytes the buffer is written out and cleared, so memory stays bounded however
        // many hands match.
        if (text.size() > (1 << 16)) {
            if (out.write(text) != text.size()) return false;
            text.clear();
        }
    }
    // Writes the remainder, which is only the header when nothing matched.
    return out.write(text) == text.size();
}

// Deletes every hand of the player. It returns -1 for a closed file or a failed delete, else the
// number of rows removed, which may be 0. A null name matches the anonymous player's empty-text
// name through NameValue.
int TStatsDb::ResetPlayer(const QString& player)
{
    if (!FOpen) return -1;
    TQuery q(FName, FLastError);
    if (!q.Run(QStringLiteral("DELETE FROM hands WHERE player = ?"), {NameValue(player)})) return -1;
    return q.Query().numRowsAffected();
}

} // namespace zx::stats
