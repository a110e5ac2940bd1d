/*
 * Opens and maintains one named Qt SQL connection to the SQLite statistics file. Open first has
 * CheckFile classify the file as missing, usable, newer or unusable from its header,
 * application_id, user_version and optionally a quick_check. An unusable file is renamed aside
 * under a timestamped name together with its -wal, -shm and -journal companions, and a fresh file
 * is then connected. CreateSchema finally sets WAL journaling and brings the schema up to
 * SchemaVersion in one immediate transaction. The connection is registered under FName by Connect
 * and removed by Close; CheckFile leaves it open so that Open can reuse it.
 */
#include "zx/stats/stats_db.h"

#include "stats_log.h"
#include "stats_sql.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <system_error>

namespace zx::stats {

namespace fs = std::filesystem;

Q_LOGGING_CATEGORY(lcStats, "zx.stats")

namespace {

QString PathText(const fs::path& p)
{
    return QString::fromStdString(p.string());
}

// The SQLite file header's first 16 bytes.
constexpr char SqliteMagic[] = "SQLite format 3";

// A free name beside the file for a file set aside.
fs::path AsideName(const fs::path& file)
{
    // The local time to the second goes into the name; while that name is taken, -2, -3 and so on
    // are appended, so a second file set aside in the same second gets -2.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    fs::path aside = file;
    aside += ".damaged-" + stamp.toStdString();
    std::error_code ec;
    // symlink_status makes a dangling link with that name count as taken too.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = file;
        aside += ".damaged-" + stamp.toStdString() + "-" + std::to_string(n);
    }
    return aside;
}

} // namespace

TStatsDb::TStatsDb(QString connectionName, int busyMs)
    : FName(std::move(connectionName))
    , FBusyMs(busyMs)
{
}

TStatsDb::~TStatsDb()
{
    Close();
}

void TStatsDb::Close()
{
    // Returns early when no connection of this name is registered, so Close may run repeatedly and
    // before any Open.
    if (!QSqlDatabase::contains(FName)) return;
    {
        // The handle lives in its own scope so it is destroyed before removeDatabase, which
        // otherwise finds the connection still in use.
        QSqlDatabase db = QSqlDatabase::database(FName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FName);
    FOpen = false;
}

bool TStatsDb::Connect(const fs::path& file)
{
    // Drops any earlier connection under the same name first, since this name is reused for every
    // file checked or opened.
    Close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
    if (!db.isValid()) {
        FLastError = QStringLiteral("Qt's SQLite driver is missing (Debian package libqt6sql6-sqlite)");
        return false;
    }
    db.setDatabaseName(PathText(file));
    // A statement waits up to FBusyMs for another process's lock instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(FBusyMs));
    if (!db.open()) {
        FLastError = db.lastError().text();
        return false;
    }
    return true;
}

TStatsDb::TFileState TStatsDb::CheckFile(const fs::path& file, bool checkPages, QString& why)
{
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(file, ec);
    // A path whose status cannot be read counts as missing, so Open goes on to create it.
    if (ec || link.type() == fs::file_type::not_found) return TFileState::Missing;
    // Never open a FIFO, a device or a symbolic link that leads nowhere:
    // SQLite would block on the first or read garbage.
    const fs::file_status target = fs::status(file, ec);
    if (ec || target.type() != fs::file_type::regular) {
        why = QStringLiteral("not a regular file");
        return TFileState::Unusable;
    }
    {
        QFile f(PathText(file));
        if (!f.open(QIODevice::ReadOnly)) {
            why = f.errorString();
            return TFileState::Unusable;
        }
        // A zero-length file counts as missing, since SQLite takes it for an empty database and
        // the schema can be created in it.
        if (f.size() == 0) return TFileState::Missing; // a new, empty database
        const QByteArray head = f.read(16);
        // The comparison includes the terminating zero, so all 16 header bytes must match.
        if (head != QByteArray(SqliteMagic, sizeof SqliteMagic)) {
            why = QStringLiteral("not an SQLite database");
            return TFileState::Unusable;
        }
    }
    if (!Connect(file)) {
        why = FLastError;
        return TFileState::Unusable;
    }
    QSqlDatabase db = QSqlDatabase::database(FName, false);
    QSqlQuery q(db);
    // Runs one statement and reads the first column of its first row; ok tells a failed query
    // apart from a real zero.
    auto scalar = [&q](const QString& sql, bool& ok) {
        ok = q.exec(sql) && q.next();
        return ok ? q.value(0) : QVariant();
    };
    bool ok = false;
    const qint64 appId = scalar(QStringLiteral("PRAGMA application_id"), ok).toLongLong();
    if (!ok) {
        why = q.lastError().text();
        return TFileState::Unusable;
    }
    const int version = scalar(QStringLiteral("PRAGMA user_version"), ok).toInt();
    const int objects = scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), ok).toInt();
    if (!ok) {
        why = q.lastError().text();
        return TFileState::Unusable;
    }
    // A file with another application id is refused, except a blank database: id 0 and no schema
    // objects yet.
    if (appId != ApplicationId && !(appId == 0 && objects == 0)) {
        why = QStringLiteral("not Zentorix's statistics");
        return TFileState::Unusable;
    }
    // Newer is decided before the page check, so a newer game's file is never read in full.
    if (version > SchemaVersion) return TFileState::Newer;
    if (checkPages) {
        // quick_check(1) stops at the first problem and returns "ok" when none is found; any other
        // text names the problem and becomes the reason.
        const QString result = scalar(QStringLiteral("PRAGMA quick_check(1)"), ok).toString();
        if (!ok || result != QLatin1String("ok")) {
            why = ok ? result : q.lastError().text();
            return TFileState::Unusable;
        }
    }
    return TFileState::Usable;
}

TOpenResult TStatsDb::Open(const fs::path& file, bool checkPages)
{
    TOpenResult result;
    std::error_code ec;
    // The result is not checked; a folder that cannot be made shows up later as a failed open.
    fs::create_directories(file.parent_path(), ec);
    QString why;
    switch (CheckFile(file, checkPages, why)) {
    case TFileState::Newer:
        Close();
        result.Error = QStringLiteral("%1 was written by a newer version of the game").arg(PathText(file));
        qCWarning(lcStats) << result.Error;
        return result;
    case TFileState::Unusable: {
        // Releases the connection CheckFile may have left open on the file before it is renamed.
        Close();
        const fs::path aside = AsideName(file);
        fs::rename(file, aside, ec);
        // Another instance may have moved it first; then its new file is used.
        if (ec && fs::exists(fs::symlink_status(file))) {
            result.Error = QStringLiteral("%1 cannot be used (%2) nor moved aside: %3")
                               .arg(PathText(file), why, QString::fromStdString(ec.message()));
            qCWarning(lcStats) << result.Error;
            return result;
        }
        if (!ec) {
            // The companions are moved only when the main file was moved; a missing companion just
            // fails its own rename, which is not reported.
            for (const char* companion : {"-wal", "-shm", "-journal"}) {
                fs::path from = file, to = aside;
                from += companion;
                to += companion;
                fs::rename(from, to, ec);
            }
            result.SetAsideFrom = PathText(file);
            result.SetAsideTo = PathText(aside);
            qCWarning(lcStats) << "statistics file" << result.SetAsideFrom << "set aside as"
                               << result.SetAsideTo << ":" << why;
        }
        // After the file was set aside, or after another instance moved it first, the Missing path
        // connects to a fresh file of the same name.
        [[fallthrough]];
    }
    case TFileState::Missing:
        if (!Connect(file)) {
            result.Error = FLastError;
            return result;
        }
        break;
    // CheckFile left the connection open on this file, so it is reused.
    case TFileState::Usable:
        break;
    }
    if (!CreateSchema()) {
        result.Error = FLastError;
        Close();
        return result;
    }
    FOpen = true;
    result.Ok = true;
    return result;
}

bool TStatsDb::CreateSchema()
{
    QSqlDatabase db = QSqlDatabase::database(FName, false);
    QSqlQuery q(db);
    // WAL lets readers and one writer of several processes work at once;
    // NORMAL still keeps every committed hand when the process is killed.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (!q.exec(QString::fromLatin1(pragma))) {
            FLastError = q.lastError().text();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        FLastError = q.lastError().text();
        return false;
    }
    // A file already at SchemaVersion needs no transaction.
    if (q.value(0).toInt() == SchemaVersion) return true;
    // Each version's steps, run in one transaction from the file's version
    // on; version 0 is a new file. Another instance may be doing the same,
    // hence IF NOT EXISTS and the immediate (writing) transaction.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        FLastError = q.lastError().text();
        return false;
    }
    // The version is read again under the write lock, because another instance may have upgraded
    // the file since the first read; the steps then start from the version current under the lock.
    bool ok = q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    const int from = ok ? q.value(0).toInt() : 0;
    for (const QString& step : SchemaSteps(from, SchemaVersion)) {
        if (!ok) break;
        ok = q.exec(step);
    }
    // application_id and user_version are written in the same transaction as the steps, so a file
    // carries them only when every step succeeded.
    ok = ok && q.exec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId))
        && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
    if (!ok) {
        FLastError = q.lastError().text();
        // Rolling back undoes any partial steps and releases the write lock for other instances.
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        FLastError = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace zx::stats
