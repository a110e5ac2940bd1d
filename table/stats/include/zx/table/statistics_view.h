// The contract between the statistics feature and its dialog. The dialog and
// its charts live in a library of their own (libzxstatsview.so), loaded on
// the first opening, so that Qt Charts stays out of the game's start-up.
// Whatever the dialog asks of the player goes back through these functions,
// which the feature answers on the window's dialog seam.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <filesystem>
#include <functional>

class QDialog;
class QWidget;

namespace zx::table {

struct TStatisticsHost {
    // The database file.
    std::filesystem::path File;
    // The player shown first (the current one; an empty name is the
    // anonymous player).
    QString Player;
    // A save-file dialog ("Description|*.ext" filter); empty when cancelled.
    std::function<QString(const QString& filter, const QString& defaultExt)> SaveFileName;
    // A warning with Yes and No.
    std::function<bool(const QString& text)> Confirm;
    // An information box.
    std::function<void(const QString& text)> Message;
};

// What the player is told when the file was found unusable and moved aside.
inline QString SetAsideText(const QString& from, const QString& to)
{
    return QCoreApplication::translate("zx::table::TStatisticsHost",
        "The statistics file %1 could not be read. It was moved to %2 and a new one was started.")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
}

// The dialog, not yet shown; the caller owns it.
using TCreateStatisticsDialog = QDialog* (*)(const TStatisticsHost& host, QWidget* parent);

inline constexpr const char* StatisticsViewLibrary = "libzxstatsview.so";
inline constexpr const char* StatisticsViewFactory = "ZxCreateStatisticsDialog";

} // namespace zx::table
