// One decided hand as the statistics database keeps it, and the filters and
// answers of its queries.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zx::stats {

// How a hand was answered (the game's answer actions).
enum class TAnswerKind : int { Expression = 1, NoSolution = 2, GiveUp = 3 };

struct THandRow {
    QDateTime PlayedAt; // when it was decided (stored as UTC milliseconds and as the local day)
    int GameType = 0; // 0 Overall, 1..4 the challenges
    QString Player; // as the game record has it; empty: anonymous
    std::array<int, 4> Cards {}; // card codes 1..52 in board order
    int Grade = 0; // 1 (easy) .. 5 (hard); 0 unknown
    double Seconds = 0; // game time from the end of the deal to the answer
    TAnswerKind Answer = TAnswerKind::GiveUp;
    bool Won = false;
    int Hints = 0;
    bool Practice = false; // a game dealt only solvable hands
};

// What a query counts: one player (none: everybody; an empty name is the
// anonymous player) from a local day on (invalid: all time).
struct TStatsFilter {
    std::optional<QString> Player;
    QDate FromDay;
};

struct TDayCount {
    QDate Day; // local date
    int Hands = 0;
    int Wins = 0;
};

struct TGradeMedian {
    int Grade = 0;
    double MedianSeconds = 0;
    int Hands = 0;
};

struct TStreaks {
    int Current = 0; // won hands since the last lost one
    int Best = 0;
};

struct TStatsSummary {
    std::vector<TDayCount> Days; // oldest first, days without hands left out
    std::vector<TGradeMedian> Grades; // solved hands only, by grade
    TStreaks Streaks;
    std::vector<THandRow> Slowest; // the hands that took longest, longest (then latest) first
    int Hands = 0;
    int Wins = 0;
};

} // namespace zx::stats
