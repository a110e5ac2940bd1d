// Hi-score entries and score.dat images for the dialog tests.
#pragma once

#include "zx/scores/game_record.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace zx::test {

double OleDate(const QDate& date);

zx::scores::TGameHeader Entry(const char* player, std::uint8_t type, std::int64_t clock, const QDate& date,
    int puzzles, int wins, int score, float winRate);

// Writes a score file holding Entries in the blocks of their game types.
void WriteScoreFile(const QString& path, const std::vector<zx::scores::TGameHeader>& entries);

std::vector<std::uint8_t> ReadBytes(const QString& path);

} // namespace zx::test
