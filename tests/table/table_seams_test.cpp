// What the table offers the features beside the window: signals any number
// of watchers follow, and a stored hand shown on the board.
#include "table_fakes.h"

namespace zx::table::test {
namespace {

using TableSeams = TTableFixture;

// A watcher that keeps what it last saw of the board.
struct TBoardWatcher {
    // Incremented on every BoardChanged the watcher receives.
    int Changes = 0;
    // The operator signs as of the last change seen.
    std::array<char, 3> Operators {};
    // The pair flags as of the last change seen.
    std::array<bool, 5> Pairs {};
};

TEST_F(TableSeams, TwoWatchersBothSeeEveryBoardChange)
{
    StartGame();
    TBoardWatcher list, panel;
    for (TBoardWatcher* w : {&list, &panel})
        QObject::connect(Model.get(), &TTableModel::BoardChanged, [this, w] {
            ++w->Changes;
            w->Operators = Model->Board().Operators;
            w->Pairs = Model->Board().ParenOn;
        });
    // A first click turns the '?' of operator 1 into '+'.
    Model->ClickOperator(1);
    Model->ClickOpenParen(3);
    for (const TBoardWatcher* w : {&list, &panel}) {
        // Two clicks, two changes, for each of the two watchers.
        EXPECT_EQ(w->Changes, 2);
        EXPECT_EQ(w->Operators, (std::array<char, 3> {'?', '+', '?'}));
        EXPECT_TRUE(w->Pairs[3]);
    }
}

TEST_F(TableSeams, RunningReadoutAndOutcomeReachEveryWatcher)
{
    std::vector<bool> running;
    std::vector<std::pair<int, bool>> decided[2];
    int readouts[2] = {0, 0};
    // StartGame and StopGame below should each be seen once, in that order.
    QObject::connect(Model.get(), &TTableModel::RunningChanged, [&](bool on) { running.push_back(on); });
    for (int i = 0; i < 2; ++i) {
        QObject::connect(Model.get(), &TTableModel::HandDecided,
            [&, i](int answer, bool won) { decided[i].emplace_back(answer, won); });
        QObject::connect(Model.get(), &TTableModel::ReadoutChanged, [&, i] { ++readouts[i]; });
    }
    // Four 1s: no way to 24, so the no-solution answer is right.
    Cards.Script({Code(0, 1), Code(1, 1), Code(2, 1), Code(3, 1)});
    StartGame();
    // Counted only after the start, so the check shows that the answer and the stop still send
    // readouts.
    const int before = readouts[0];
    Model->Send(gcAnswer, 2); // no solution, rightly
    Model->Send(gcStopGame);
    EXPECT_EQ(running, (std::vector<bool> {true, false}));
    for (int i = 0; i < 2; ++i) {
        // Each watcher sees the answer tag and the win exactly once.
        EXPECT_EQ(decided[i], (std::vector<std::pair<int, bool>> {{2, true}})) << i;
        EXPECT_GT(readouts[i], before) << i;
    }
    EXPECT_EQ(Model->WinLoseText(), WinLoseText(1, 1));
}

TEST_F(TableSeams, AStoredHandComesBackWithItsCardsAndTemplate)
{
    Settings.Change([](zx::TSettings& s) { s.gExpressionHint = true; });
    Cards.Script({Code(0, 1), Code(0, 2), Code(0, 3), Code(0, 6)});
    StartGame();
    Build("*--", {2, 4});
    // Swaps slots 2 and 3, then slots 0 and 2: 1, 2, 3, 6 become 6, 2, 1, 3.
    Model->ClickCard(12);
    Model->ClickCard(13);
    Model->ClickCard(10);
    Model->ClickCard(12); // 6*(2-(1-3))
    ASSERT_EQ(Model->Board().ResultText, "24");
    const auto played = Model->Board();
    const QString playedHint = Model->HintText();
    Model->Send(gcAnswer, 1);
    Model->Send(gcStopGame);
    // Stopping the game clears every code to 0, so whatever the board shows next comes from the
    // record.
    ASSERT_EQ(Model->Board().CardCodes, (std::array<int, 4> {}));
    // Read after the stop; the stored hand must bring back this same id.
    const std::uint16_t setId = Model->SolutionSetId();

    int changes = 0;
    QObject::connect(Model.get(), &TTableModel::BoardChanged, [&] { ++changes; });
    // The stored cards come back in the slots where the swaps left them, not in dealt order.
    const QString hint = Model->ShowStoredHand(Mng->GetPuzzle(0));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Model->Board().SlotCode(s), played.SlotCode(s)) << s;
    EXPECT_TRUE(std::all_of(Model->Board().CardCodes.begin(), Model->Board().CardCodes.end(), [](int c) {
        return c > 0;
    })) << "face up";
    EXPECT_EQ(Model->Board().Operators, played.Operators);
    EXPECT_EQ(Model->Board().ParenOn, played.ParenOn);
    EXPECT_EQ(Model->SolutionSetId(), setId);
    // The hint comes back as the hint text shown before the answer, behind a prefix.
    EXPECT_EQ(hint, QStringLiteral("Your answer is: %1").arg(playedHint));
    EXPECT_EQ(Model->HintText(), hint);
    EXPECT_GE(changes, 1);
    // Only shown: nothing was scored or queued.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Mng->Header().Puzzles, 1);
}

TEST_F(TableSeams, AStoredOutcomeMarkShowsItsTextAndAnEmptyBoard)
{
    struct TCase {
        std::uint8_t Mark;
        bool Indexed;
        const char* Hint;
    };
    // The same mark is shown as plain text or with the hand's number.
    for (const TCase& c : {TCase {scores::NoSolutionMark, false, "Your answer is: No solution."},
             TCase {scores::GiveUpMark, false, "Your answer is: Give up."},
             TCase {scores::GiveUpMark, true, "3: Give up."}}) {
        scores::TPuzzleRecord record {};
        record.Cards = {Code(0, 8), Code(0, 3), Code(1, 8), Code(1, 3)};
        // Only the first board byte carries the mark; the record holds no operators or pairs.
        record.Board[0] = static_cast<char>(c.Mark);
        EXPECT_EQ(Model->ShowStoredHand(record, c.Indexed, 2), QString::fromLatin1(c.Hint));
        // The board is left empty of signs and pairs, but the stored cards are still shown by
        // value.
        EXPECT_EQ(Model->Board().Operators, (std::array<char, 3> {'?', '?', '?'}));
        EXPECT_EQ(Model->Board().ParenOn, (std::array<bool, 5> {}));
        EXPECT_EQ(Model->Board().CardValues, (std::array<int, 4> {8, 3, 8, 3}));
    }
}

} // namespace
} // namespace zx::table::test
