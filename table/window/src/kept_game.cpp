#include "zx/table/kept_game.h"

#include <zx/scores/data_paths.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <system_error>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcKeptGame, "zx.table.kept")

namespace zx::table {

namespace {

namespace fs = std::filesystem;

QString PathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A name no other file has: "<stem>.vtx", else "<stem> (2).vtx", ...
fs::path FreeName(const fs::path& dir, const QString& stem, int n = 1)
{
    std::error_code ec;
    for (;; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n);
        fs::path candidate = dir / (name + QStringLiteral(".vtx")).toStdString();
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Moves a file under a free name in dir without replacing another file (a
// link fails on an existing name, a rename would not). Empty when the file
// is gone (another instance took it); the file itself when it cannot move.
fs::path MoveToFreeName(const fs::path& file, const fs::path& dir, const QString& stem)
{
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = FreeName(dir, stem, n);
        fs::create_hard_link(file, target, ec);
        if (ec == std::errc::file_exists) continue;
        if (ec == std::errc::no_such_file_or_directory) return {};
        if (ec) fs::rename(file, target, ec); // no hard links on this file system
        if (ec) break;
        fs::remove(file, ec);
        return target;
    }
    qCWarning(lcKeptGame) << "cannot move" << PathText(file) << ":" << QString::fromStdString(ec.message());
    return file;
}

} // namespace

fs::path KeptGameDir()
{
    return scores::UserDataDir() / "recovery";
}

QString KeepUnsavedGame(scores::TGameScoreMng& scores, std::int64_t clock)
{
    if (scores.Saved() || scores.Header().Puzzles <= 0) return {};
    const fs::path dir = KeptGameDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Time and process in the name: two instances never write one file.
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))
        + QStringLiteral("-%1").arg(::getpid());
    const fs::path file = FreeName(dir, stem);
    try {
        scores.StoreClock(clock);
        scores.SaveToFile(file.string(), scores.PlayerName());
    } catch (const std::exception& e) {
        qCWarning(lcKeptGame) << "cannot keep the unsaved game in" << PathText(file) << ":" << e.what();
        return {};
    }
    qCInfo(lcKeptGame) << "unsaved game kept in" << PathText(file);
    return PathText(file);
}

QString TakeKeptGame()
{
    const QDir dir(PathText(KeptGameDir()));
    // Oldest first, so that the newest is the one offered.
    const QFileInfoList kept
        = dir.entryInfoList({QStringLiteral("*.vtx")}, QDir::Files, QDir::Time | QDir::Reversed);
    const fs::path dataDir = scores::UserDataDir();
    QString newest;
    for (const QFileInfo& info : kept) {
        const QString stem = QStringLiteral("Unsaved game ")
            + info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
        const fs::path moved = MoveToFreeName(info.absoluteFilePath().toStdString(), dataDir, stem);
        if (!moved.empty()) newest = PathText(moved);
    }
    return newest;
}

} // namespace zx::table
