// A second process for the statistics tests: records COUNT hands of PLAYER
// into FILE through the recorder, one at a time, then ends; prints the
// number written.
// Usage: stats_writer FILE PLAYER COUNT
#include <zx/stats/stats_recorder.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString player = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLatin1(argv[3]).toInt();
    int written = 0;
    {
        zx::stats::TStatsRecorder recorder(argv[1]);
        for (int i = 0; i < count; ++i) {
            zx::stats::THandRow row;
            row.PlayedAt = QDateTime::currentDateTimeUtc();
            row.Player = player;
            row.Cards = {1, 2, 3, 4};
            row.Grade = 1 + i % 5;
            row.Seconds = i;
            row.Won = i % 3 != 0;
            row.Answer = zx::stats::TAnswerKind::Expression;
            recorder.Record(row);
        }
        recorder.Flush();
        written = recorder.Written();
    }
    std::printf("%d\n", written);
    return written == count ? 0 : 1;
}
