// The statistics database: its schema, what it keeps of a hand, the figures
// of the dialog, the export, a player's reset, and files it cannot use.
#include "stats_test_util.h"
#include "test_env.h"

#include <zx/stats/stats_db.h>

#include <QBuffer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace zx::stats::test {
namespace {

namespace fs = std::filesystem;

// Local noon of a fixed day, held as UTC: days stepped from it stay far from either local
// midnight, so each hand's local date is plain in any time zone.
const QDateTime Noon = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::LocalTime).toUTC();

// Each test gets a fresh temporary directory and a closed TStatsDb. Scalar reads the file back
// through a second connection, so the checks see what reached the file and not what the database
// object reports.
class StatsDb : public ::testing::Test {
protected:
    // Qt's SQL drivers need a QCoreApplication; EnsureApp creates one only if none exists yet, so
    // every suite can call it.
    static void SetUpTestSuite() { EnsureApp(); }
    fs::path File() const { return Dir.path() / "statistics.sqlite"; }
    // A scalar read through a connection of the test's own.
    QVariant Scalar(const QString& sql, bool hasRow = true)
    {
        QVariant value;
        {
            // The inner block destroys the connection and query before removeDatabase, because Qt
            // warns about removing a connection that is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(QString::fromStdString(File().string()));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            EXPECT_EQ(q.next(), hasRow) << sql.toStdString();
            value = q.value(0);
        }
        // Removing the "probe" name lets the next call add it again without replacing a live
        // connection.
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return value;
    }
    // Declared before Db and so destroyed after it: the database is closed before its directory is
    // removed.
    zx::test::TTempDir Dir {"zx-stats"};
    TStatsDb Db {QStringLiteral("test")};
};

TEST_F(StatsDb, ANewFileCarriesTheSchemaVersionAndItsOwnMark)
{
    const TOpenResult opened = Db.Open(File());
    ASSERT_TRUE(opened.Ok) << opened.Error.toStdString();
    EXPECT_TRUE(opened.SetAsideTo.isEmpty());
    // The version, the mark and the journal mode are all stored in the file itself, so a separate
    // connection reads the same values.
    EXPECT_EQ(Scalar(QStringLiteral("PRAGMA user_version")).toInt(), SchemaVersion);
    EXPECT_EQ(Scalar(QStringLiteral("PRAGMA application_id")).toInt(), ApplicationId);
    EXPECT_EQ(Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Closed, nothing is written; opened again, the file is kept.
    ASSERT_TRUE(Db.Insert(Hand(QStringLiteral("Ann"), Noon, 1, true)));
    Db.Close();
    // Once closed, Insert reports failure instead of reopening the file.
    EXPECT_FALSE(Db.Insert(Hand(QStringLiteral("Ann"), Noon, 1, true)));
    // A file that carries the right mark and version is reopened as it is; the hand written before
    // Close is still counted.
    const TOpenResult again = Db.Open(File());
    EXPECT_TRUE(again.Ok);
    EXPECT_TRUE(again.SetAsideTo.isEmpty());
    EXPECT_EQ(Db.HandCount(), 1);
}

TEST_F(StatsDb, AHandIsKeptWithEveryField)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    // A non-ASCII letter, quotes and a space check that the name comes back unchanged.
    THandRow row = Hand(QStringLiteral("Zoë \"Z\""), Noon, 12.34, false, 5, TAnswerKind::NoSolution);
    row.GameType = 3;
    row.Cards = {52, 1, 13, 27};
    row.Hints = 2;
    row.Practice = true;
    ASSERT_TRUE(Db.Insert(row)) << Db.LastError().toStdString();
    // An empty selection returns every row.
    const std::vector<THandRow> rows = Db.Rows({});
    ASSERT_EQ(rows.size(), 1u);
    const THandRow& got = rows[0];
    EXPECT_EQ(got.PlayedAt, Noon);
    EXPECT_EQ(got.GameType, 3);
    EXPECT_EQ(got.Player, row.Player);
    EXPECT_EQ(got.Cards, row.Cards);
    EXPECT_EQ(got.Grade, 5);
    EXPECT_DOUBLE_EQ(got.Seconds, 12.3); // tenths, as the clock measures
    EXPECT_EQ(got.Answer, TAnswerKind::NoSolution);
    EXPECT_FALSE(got.Won);
    EXPECT_EQ(got.Hints, 2);
    EXPECT_TRUE(got.Practice);
}

TEST_F(StatsDb, TheSummaryCountsDaysMediansStreaksAndTheSlowestHands)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    const QDateTime day1 = Noon.addDays(-3), day2 = Noon.addDays(-1);
    const QString ann = QStringLiteral("Ann"), bob = QStringLiteral("Bob");
    // Ann: W W L W W W L W W (best 3, current 2); grade 2 solved in
    // 10, 20, 30, 40 s (median 25), grade 4 in 7 s; Bob: one slow loss.
    const std::vector<THandRow> rows {Hand(ann, day1, 10, true), Hand(ann, day1, 20, true),
        Hand(ann, day1, 99, false), Hand(ann, day1, 30, true), Hand(ann, day2, 40, true),
        Hand(ann, day2, 7, true, 4), Hand(ann, day2, 5, false, 4, TAnswerKind::GiveUp),
        Hand(bob, day2, 500, false), Hand(ann, Noon, 1, true, 4), Hand(ann, Noon, 2, true, 1)};
    // All ten rows go in through one call; Ann has nine of them and Bob one.
    ASSERT_TRUE(Db.InsertMany(rows)) << Db.LastError().toStdString();

    // Ann only, with no start date, and at most three slowest hands.
    const TStatsSummary s = Db.Summary({ann, {}}, 3);
    EXPECT_EQ(s.Hands, 9);
    EXPECT_EQ(s.Wins, 7);
    // Days are local dates in ascending order: day1 has 4 hands and 3 wins, day2 has 3 hands and 2
    // wins (40 W, 7 W, 5 L), and today has 2 hands, both won.
    ASSERT_EQ(s.Days.size(), 3u);
    EXPECT_EQ(s.Days[0].Day, day1.toLocalTime().date());
    EXPECT_EQ(s.Days[0].Hands, 4);
    EXPECT_EQ(s.Days[0].Wins, 3);
    EXPECT_EQ(s.Days[1].Hands, 3);
    EXPECT_EQ(s.Days[2].Wins, 2);
    // Grades come in ascending order: 1, 2 and 4. Grade 2 has five of Ann's hands, but Hands is 4,
    // so only won hands count. Its median is the mean of the middle two of 10, 20, 30 and 40.
    ASSERT_EQ(s.Grades.size(), 3u);
    EXPECT_EQ(s.Grades[0].Grade, 1);
    EXPECT_EQ(s.Grades[1].Grade, 2);
    EXPECT_DOUBLE_EQ(s.Grades[1].MedianSeconds, 25);
    EXPECT_EQ(s.Grades[1].Hands, 4);
    EXPECT_DOUBLE_EQ(s.Grades[2].MedianSeconds, 4); // grade 4: 1 and 7
    EXPECT_EQ(s.Streaks.Best, 3);
    EXPECT_EQ(s.Streaks.Current, 2);
    // The list holds losses too (99 s is first), slowest first, cut to the limit of three.
    ASSERT_EQ(s.Slowest.size(), 3u);
    EXPECT_DOUBLE_EQ(s.Slowest[0].Seconds, 99);
    EXPECT_DOUBLE_EQ(s.Slowest[1].Seconds, 40);
    EXPECT_DOUBLE_EQ(s.Slowest[2].Seconds, 30);

    // Everybody: Bob's loss breaks the run; since yesterday: two days.
    const TStatsSummary all = Db.Summary({});
    // Bob's loss makes the sequence W W L W W W L L W W: the best run stays 3 and the current run
    // stays 2.
    EXPECT_EQ(all.Hands, 10);
    EXPECT_EQ(all.Streaks.Current, 2);
    EXPECT_EQ(all.Streaks.Best, 3);
    EXPECT_DOUBLE_EQ(all.Slowest[0].Seconds, 500);
    // Without a limit, all ten hands are listed here.
    EXPECT_EQ(all.Slowest.size(), 10u);
    // Noon minus two days, as a local date, plus one day is day2's date. From it: Ann's 3 hands
    // and Bob's 1 on day2, plus Ann's 2 today, make 6 hands over 2 days.
    const TStatsSummary recent = Db.Summary({{}, Noon.addDays(-2).toLocalTime().date().addDays(1)});
    EXPECT_EQ(recent.Hands, 6);
    EXPECT_EQ(recent.Days.size(), 2u);
    EXPECT_EQ(Db.Players(), (QStringList {ann, bob}));

    // The figure for one player and one grade matches the summary: 4 won hands, median 25.
    const TGradeMedian median = Db.MedianFor(ann, 2);
    EXPECT_EQ(median.Hands, 4);
    EXPECT_DOUBLE_EQ(median.MedianSeconds, 25);
    EXPECT_EQ(Db.MedianFor(ann, 4).MedianSeconds, 4);
    // Bob has no won grade-2 hand, so there is nothing to take a median of.
    EXPECT_EQ(Db.MedianFor(bob, 2).Hands, 0);
}

TEST_F(StatsDb, AnEmptySelectionGivesZeros)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    // Taken while the file is still empty; it is checked at the end of the test.
    const TStatsSummary s = Db.Summary({QStringLiteral("nobody"), {}});
    EXPECT_EQ(Db.Summary({QString(), {}}).Hands, 0) << "the anonymous player is one player";
    // An anonymous hand (no name at all) is kept and found as that player's.
    ASSERT_TRUE(Db.Insert(Hand(QString(), Noon, 3, true)));
    // A null name and an empty name select the same player, whose hand is kept.
    EXPECT_EQ(Db.HandCount({QString(), {}}), 1);
    EXPECT_EQ(Db.HandCount({QStringLiteral(""), {}}), 1);
    EXPECT_EQ(Db.MedianFor(QString(), 2).Hands, 1);
    // ResetPlayer returns the number of hands it removed.
    EXPECT_EQ(Db.ResetPlayer(QString()), 1);
    EXPECT_EQ(s.Hands, 0);
    EXPECT_TRUE(s.Days.empty());
    EXPECT_TRUE(s.Grades.empty());
    EXPECT_EQ(s.Streaks.Best, 0);
    EXPECT_EQ(s.Streaks.Current, 0);
    EXPECT_TRUE(s.Slowest.empty());
}

TEST_F(StatsDb, ExportWritesOneQuotedLineAHand)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    ASSERT_TRUE(Db.Insert(Hand(QStringLiteral("A \"quoted\", name"), Noon, 3.25, true)));
    ASSERT_TRUE(Db.Insert(Hand(QStringLiteral("Bob"), Noon.addSecs(1), 8, false)));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Only the selected player's hand is written, so the output has the header and one row.
    ASSERT_TRUE(Db.ExportCsv({QStringLiteral("A \"quoted\", name"), {}}, out));
    // SkipEmptyParts drops any empty piece, such as the one after a final newline.
    const QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
        QStringLiteral(
            "played_at,game_type,player,card1,card2,card3,card4,grade,seconds,answer,won,hints,practice"));
    // A name with a comma or quote is wrapped in quotes and its quotes are doubled. 3.25 s comes
    // out as 3.3, in tenths. The fields that follow are grade 2, answer 1, won 1, hints 0 and
    // practice 0.
    EXPECT_EQ(lines[1],
        Noon.toString(Qt::ISODateWithMs)
            + QStringLiteral(",0,\"A \"\"quoted\"\", name\",1,16,31,46,2,3.3,1,1,0,0"));
}

TEST_F(StatsDb, ResettingAPlayerRemovesOnlyTheirHands)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    ASSERT_TRUE(Db.InsertMany({Hand(QStringLiteral("Ann"), Noon, 1, true),
        Hand(QStringLiteral("Bob"), Noon, 2, true), Hand(QStringLiteral("Ann"), Noon, 3, false)}));
    // Two of the three hands were Ann's; Bob's hand and his place in Players stay.
    EXPECT_EQ(Db.ResetPlayer(QStringLiteral("Ann")), 2);
    EXPECT_EQ(Db.HandCount(), 1);
    EXPECT_EQ(Db.Players(), QStringList {QStringLiteral("Bob")});
}

// A file the database cannot use is renamed aside whole, and a new one starts.
struct TBadFile {
    // Used as the instance's test name, so it holds only letters and underscores.
    const char* Name;
    // Puts the unusable thing at the database path before Open is called.
    void (*Make)(const fs::path& file);
};

// Binary mode writes the bytes exactly, embedded NULs included.
void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

const TBadFile BadFiles[] = {
    {"text", [](const fs::path& f) { WriteBytes(f, "not a database at all\n"); }},
    {"sqlite_header_then_garbage",
        [](const fs::path& f) {
            // The explicit length keeps the header's final NUL; 16 + 4080 makes a 4096-byte file
            // whose only correct part is the header.
            WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'));
        }},
    {"another_programs_database",
        [](const fs::path& f) {
            {
                // A valid SQLite file made by another connection, with a table of its own and
                // without this database's mark.
                QSqlDatabase db
                    = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(QString::fromStdString(f.string()));
                ASSERT_TRUE(db.open());
                // Creating the table is what writes the file to disk as a real database.
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE recipes (name TEXT)"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        }},
    {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"symlink_loop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
    {"directory", [](const fs::path& f) { fs::create_directory(f); }},
};

// Reuses the StatsDb fixture, so every kind gets a fresh directory and database.
class StatsBadFile : public StatsDb, public ::testing::WithParamInterface<TBadFile> { };

TEST_P(StatsBadFile, IsSetAsideAndANewFileStarts)
{
    GetParam().Make(File());
    const TOpenResult opened = Db.Open(File());
    ASSERT_TRUE(opened.Ok) << opened.Error.toStdString();
    EXPECT_EQ(opened.SetAsideFrom.toStdString(), File().string());
    ASSERT_FALSE(opened.SetAsideTo.isEmpty());
    // The file set aside keeps the original path and adds ".damaged-" plus a suffix.
    EXPECT_TRUE(opened.SetAsideTo.startsWith(opened.SetAsideFrom + QStringLiteral(".damaged-")));
    std::error_code ec;
    // symlink_status does not follow links, so the looping symlink counts as existing. The
    // error_code form reports failure instead of throwing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(opened.SetAsideTo.toStdString(), ec)));
    // Whatever stood at the path before, a regular database file stands there now.
    EXPECT_TRUE(fs::is_regular_file(File()));
    EXPECT_TRUE(Db.Insert(Hand(QStringLiteral("Ann"), Noon, 1, true)));
    EXPECT_EQ(Db.HandCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatsBadFile, ::testing::ValuesIn(BadFiles),
    [](const ::testing::TestParamInfo<TBadFile>& info) { return std::string(info.param.Name); });

TEST_F(StatsDb, AFileOfANewerGameIsLeftAloneAndNotUsed)
{
    ASSERT_TRUE(Db.Open(File()).Ok);
    ASSERT_TRUE(Db.Insert(Hand(QStringLiteral("Ann"), Noon, 1, true)));
    Db.Close();
    // Raises the stored version above the one this build knows; the assignment returns no row.
    Scalar(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion + 1), false);
    const TOpenResult opened = Db.Open(File());
    EXPECT_FALSE(opened.Ok);
    EXPECT_FALSE(opened.Error.isEmpty());
    // A newer file is neither used nor moved aside.
    EXPECT_TRUE(opened.SetAsideTo.isEmpty());
    EXPECT_FALSE(Db.Insert(Hand(QStringLiteral("Ann"), Noon, 1, true)));
    // The probe still finds the one earlier hand, so the refused Open did not change the file.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM hands")).toInt(), 1);
}

} // namespace
} // namespace zx::stats::test
