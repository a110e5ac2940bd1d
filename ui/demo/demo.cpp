// Opens the four dialogs with real data, for a look by hand:
//   zxdialogs_demo [hiscores|player|info|about|all] [--share DIR] [--grab DIR] [--user]
// Without --user the scores and remembered names live in a temporary home,
// filled with a few games played through the score manager. --grab saves a
// picture of each dialog into DIR and closes it instead of waiting.
#include "zx/scores/score_mng.h"
#include "zx/scores/score_texts.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/gameinfo.h"
#include "zx/ui/hiscores.h"
#include "zx/ui/players.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/scripteddialogseam.h"
#include "zx/ui/splash.h"
#include "zx/ui/strings.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One finished game: Wins won hands out of Hands, the clock at the end.
void PlayGame(zx::scores::TGameScoreMng& mng, std::uint8_t type, const char* player, int hands, int wins,
    std::int64_t clock)
{
    // Each game follows NewGame, StartGame, one AddPuzzle per hand, then EndGame with the clock.
    mng.NewGame(type, player, "", 0, 0, 1);
    mng.StartGame();
    for (int i = 0; i < hands; ++i) {
        zx::scores::TPuzzleRecord r;
        r.Cards = {1, 2, 3, 6};
        // The first Wins hands are won: with 20 hands and 15 wins, hands 0 to 14 win and 15 to 19
        // lose.
        r.Won = i < wins ? 1 : 0;
        // A lost hand carries the GiveUpMark in its first board cell.
        if (!r.Won) r.Board[0] = static_cast<char>(zx::scores::GiveUpMark);
        mng.AddPuzzle(r);
    }
    mng.EndGame(0, clock);
    // The hi-score file is written only when the game earns a place.
    if (mng.HiScoreRank() > 0) mng.SaveHiScores();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // Answers the argument after Name, or empty when Name is absent or last: "--grab out" gives
    // "out", a trailing "--grab" gives empty.
    auto option = [&](const QString& name) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    // The variables are set before the application object exists, and the temporary directory is
    // removed when main returns.
    QTemporaryDir home;
    if (!args.contains(QStringLiteral("--user"))) {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zentorix"));
    zx::ui::SetModuleDirectory(option(QStringLiteral("--share")).isEmpty()
            ? QStringLiteral(ZX_DEMO_SHARE_DIR)
            : option(QStringLiteral("--share")));
    // Score texts are looked up by id in the UI strings; the second argument is unused.
    zx::scores::SetTextSource([](int id, std::string_view) { return zx::ui::LoadStr(id).toStdString(); });

    // An option in first place, or no argument at all, selects "all".
    const QString which
        = args.isEmpty() || args[0].startsWith(QLatin1String("--")) ? QStringLiteral("all") : args[0];
    const QString grabDir = option(QStringLiteral("--grab"));
    zx::ui::TScriptedDialogSeam grabber;
    std::unique_ptr<zx::ui::TScopedDialogSeam> scope;
    if (!grabDir.isEmpty()) {
        QDir().mkpath(grabDir);
        // Four queued answers, one for each dialog that "all" opens; each saves a picture named by
        // the dialog's object name and accepts it.
        for (int i = 0; i < 4; ++i)
            grabber.AnswerDialog([grabDir](QDialog& d) {
                d.grab().save(grabDir + QLatin1Char('/') + d.objectName() + QStringLiteral(".png"));
                return int(QDialog::Accepted);
            });
        scope = std::make_unique<zx::ui::TScopedDialogSeam>(grabber);
    }

    try {
        zx::scores::TGameScoreMng mng;
        if (!args.contains(QStringLiteral("--user"))) {
            // The sample games are played only in the temporary home, so the user's own scores
            // stay untouched.
            PlayGame(mng, zx::scores::gtOverall, "Alice", 20, 15, 754);
            PlayGame(mng, zx::scores::gtOverall, "Bob", 12, 3, 3599);
            PlayGame(mng, zx::scores::gtOverall, "Carol", 30, 28, 1800);
            PlayGame(mng, zx::scores::gt30Min, "Dave", 40, 30, 0);
        }
        if (which == QLatin1String("all") || which == QLatin1String("player")) {
            QString name = QString::fromStdString(mng.PlayerName());
            if (zx::ui::AskPlayerName(name, true, zx::scores::gtOverall))
                mng.SetPlayerName(name.toStdString());
            std::printf("player name: %s\n", qPrintable(name));
        }
        if (which == QLatin1String("all") || which == QLatin1String("hiscores"))
            zx::ui::ShowHiScores(mng, zx::scores::gtOverall, mng.HiScoreRank());
        if (which == QLatin1String("all") || which == QLatin1String("info"))
            zx::ui::ShowGameInfo(mng.Header(), 102, 76);
        if (which == QLatin1String("all") || which == QLatin1String("about")) zx::ui::ShowAbout();
    } catch (const std::exception& e) {
        // Any standard exception from the scores or dialogs is shown without a parent and ends the
        // program with status 1.
        zx::ui::ShowError(nullptr, QString::fromStdString(e.what()));
        return 1;
    }
    return 0;
}
