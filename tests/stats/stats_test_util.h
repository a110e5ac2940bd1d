// Rows and an application object for the statistics tests.
#pragma once

#include <zx/stats/hand_row.h>

#include <QCoreApplication>

namespace zx::stats::test {

inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "stats_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// A hand of Player decided at At (UTC) after Seconds.
inline THandRow Hand(const QString& player, const QDateTime& at, double seconds, bool won, int grade = 2,
    TAnswerKind answer = TAnswerKind::Expression)
{
    THandRow row;
    row.PlayedAt = at;
    row.Player = player;
    row.Cards = {1, 16, 31, 46};
    row.Grade = grade;
    row.Seconds = seconds;
    row.Answer = answer;
    row.Won = won;
    return row;
}

} // namespace zx::stats::test
