// The board played from the keyboard alone, its focus ring, its accessible
// names, and the deal of solvable hands only.
#include "window_fixture.h"

#include <zx/scores/game_record.h>
#include <zx/table/board_keys.h>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPointer>

#include <set>

namespace zx::table::test {
namespace {

class WindowKeys : public TWindowFixture {
protected:
    QWidget* Focus() const { return QApplication::focusWidget(); }
    // The place (0..16) of the focused box in the template, or -1.
    int FocusPlace() const
    {
        QWidget* focus = Focus();
        for (int s = 0; s < 4; ++s)
            if (focus == Form->CardBox(s)) return CardPosition[s];
        for (int k = 0; k < 3; ++k)
            if (focus == Form->OperatorBox(k)) return OperatorPosition[k];
        for (int p = 0; p < 5; ++p) {
            if (focus == Form->ParenBox(p)) return OpenPosition[p];
            if (focus == Form->ParenBox(5 + p)) return ClosePosition[ClosingBoxPair[p]];
        }
        return -1;
    }
    // One key as the keyboard gives it: "Right", "Ctrl+Backspace", or a
    // typed character ("+", "÷", "(").
    void Key(const QString& key)
    {
        QWidget* target = Focus();
        ASSERT_NE(target, nullptr) << key.toStdString();
        const QKeySequence seq(key);
        if (key.size() > 1 && seq.count() == 1 && seq[0].key() != Qt::Key_unknown) {
            QTest::keyClick(target, seq[0].key(), seq[0].keyboardModifiers());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
            QApplication::sendEvent(target, &press);
        }
        Settle();
    }
    void Keys(const QStringList& keys)
    {
        for (const QString& k : keys) Key(k);
    }
    QString Operators() const
    {
        const auto& ops = Model().Board().Operators;
        return QString::fromLatin1(ops.data(), int(ops.size()));
    }
    int Pairs() const
    {
        int mask = 0;
        for (int p = 0; p < 5; ++p) mask |= Model().Board().ParenOn[p] ? 1 << p : 0;
        return mask;
    }
    QString Order() const
    {
        QString out;
        for (int i : Model().Board().CardOrder) out += QString::number(i);
        return out;
    }
    const TTableModel& Model() const { return Form->Model(); }
    using TWindowFixture::Model;
    void StartHand()
    {
        Settle();
        Trigger(Acts().ActionGameGo);
        ASSERT_TRUE(WaitHand());
        Settle();
    }
};

TEST_F(WindowKeys, KeySequencesBuildTheBoardAndUndoTakesThemBack)
{
    StartHand();
    ASSERT_EQ(FocusPlace(), CardPosition[0]) << "the board takes the keyboard with the hand";
    struct Step {
        QStringList Keys;
        const char* Operators;
        int Pairs;
        const char* Order;
        int Place;
    } steps[] = {
        {{"Right", "*"}, "*??", 0, "0123", 3},
        {{"Right", "Right", "("}, "*??", 1 << 3, "0123", 5},
        {{"Tab", "Tab", "Tab", "x"}, "**?", 1 << 3, "0123", 8},
        {{QString(QChar(0x00F7))}, "*/?", 1 << 3, "0123", 8},
        {{"Delete"}, "*??", 1 << 3, "0123", 8},
        {{"?", "Space"}, "*+?", 1 << 3, "0123", 8},
        {{"Space", "Space", "Space"}, "*/?", 1 << 3, "0123", 8},
        {{"Right", "Right", "Right", "Right", "Return"}, "*/?", 1 << 3 | 1 << 0, "0123", 12}, // a closing box
        {{"Left", "Left", "Space", "2"}, "*/?", 1 << 3 | 1 << 0, "0213", 6},
        {{"1", "2"}, "*/?", 1 << 3 | 1 << 0, "2013", 6},
        {{"Backspace"}, "*/?", 1 << 3 | 1 << 0, "0213", 6}, // the swap undone
        {{"Backspace"}, "*/?", 1 << 3 | 1 << 0, "0123", 6}, // the swap before it
        {{"Backspace"}, "*/?", 1 << 3, "0123", 6}, // and the pair
        {{"Ctrl+Backspace"}, "???", 0, "0123", 6},
        {{"Backspace"}, "*/?", 1 << 3, "0123", 6}, // clearing is undone as one
        {{"Shift+Tab", "Left", "Left", "Left", "Left", "Left", "Left"}, "*/?", 1 << 3, "0123", 16}, // wraps
        {{"F9", "Right"}, "*/?", 1 << 3, "0123", 0},
    };
    int n = 0;
    for (const Step& s : steps) {
        Keys(s.Keys);
        EXPECT_EQ(Operators(), QLatin1String(s.Operators)) << "step " << n;
        EXPECT_EQ(Pairs(), s.Pairs) << "step " << n;
        EXPECT_EQ(Order(), QLatin1String(s.Order)) << "step " << n;
        EXPECT_EQ(FocusPlace(), s.Place) << "step " << n;
        ++n;
    }
    // The undo history is the hand's: a new deal starts empty.
    EXPECT_GT(Model().UndoDepth(), 0);
    Key("F5"); // Deal on an open hand gives it up, shown
    EXPECT_FALSE(Model().HandOpen());
    Key("F5"); // and the next Deal deals
    ASSERT_TRUE(WaitHand());
    EXPECT_EQ(Model().UndoDepth(), 0);
    Key("Backspace");
    EXPECT_EQ(Operators(), QLatin1String("???"));
    EXPECT_EQ(Objects.Scores->Header().Puzzles, 1);
}

TEST_F(WindowKeys, AWholeHandIsBuiltAndAnsweredFromTheKeyboard)
{
    StartHand();
    int played = 0;
    // Hands without a solution are answered with F7; the first solvable one
    // is built with keys only and answered with F6.
    for (int hand = 0; hand < 10; ++hand) {
        const std::uint16_t set = Model().SolutionSetId();
        ++played;
        if (Objects.Solver->SolutionCount(set) == 0) {
            Key("F7");
            Key("F5");
            ASSERT_TRUE(WaitHand());
            continue;
        }
        const TSolverSolution solution = Objects.Solver->GetSolution(set, 0);
        // Digits swap the cards into the solution's order.
        for (int s = 0; s < 4; ++s) {
            if (Model().Board().SlotValue(s) == solution.Values[s]) continue;
            int t = s + 1;
            while (t < 4 && Model().Board().SlotValue(t) != solution.Values[s]) ++t;
            ASSERT_LT(t, 4);
            Keys({QString::number(s + 1), QString::number(t + 1)});
        }
        // Walk the board left to right, typing each sign and switching pairs.
        for (int i = 0; i < TemplateLength && FocusPlace() != 0; ++i) Key("Left");
        for (int place = 0; place < TemplateLength; ++place) {
            ASSERT_EQ(FocusPlace(), place);
            for (int k = 0; k < 3; ++k)
                if (OperatorPosition[k] == place)
                    Key(QString(QLatin1Char("+-*/"[(solution.Pattern >> (5 + 2 * k)) & 3])));
            for (int p = 0; p < 5; ++p)
                if (OpenPosition[p] == place && (solution.Pattern & (1 << p))) Key(QStringLiteral("("));
            Key("Right");
        }
        EXPECT_EQ(Model().Board().ResultText, "24");
        Shot("keys-hand-built");
        Key("Return"); // acts on the focused box, never as OK
        EXPECT_TRUE(Model().HandOpen());
        Key("Backspace");
        EXPECT_EQ(Model().Board().ResultText, "24");
        Key("F6");
        EXPECT_FALSE(Model().HandOpen());
        EXPECT_EQ(Objects.Scores->Header().Puzzles, played);
        EXPECT_EQ(Objects.Scores->GetPuzzle(played - 1).Won, 1);
        EXPECT_EQ(ReadoutScore(), QString::number(Model().Score()));
        return;
    }
    FAIL() << "no hand with a solution in ten";
}

TEST_F(WindowKeys, TheFocusRingSkipsHiddenBoxesAndShows)
{
    StartHand();
    Keys({"Right"});
    ASSERT_EQ(FocusPlace(), 3);
    QWidget* op = Form->OperatorBox(0);
    const QImage ringed = op->grab().toImage();
    // Hidden boxes are passed over both ways.
    Form->ParenBox(2)->hide(); // place 4
    Form->ParenBox(3)->hide(); // place 5
    Key("Right");
    EXPECT_EQ(FocusPlace(), CardPosition[1]);
    Key("Left");
    EXPECT_EQ(FocusPlace(), 3);
    Key("Right");
    EXPECT_NE(op->grab().toImage(), ringed) << "the ring left the operator box";
    Form->ParenBox(0)->hide(); // place 0
    Keys({"1", "Left"});
    EXPECT_EQ(FocusPlace(), 1);
    Key("Left");
    EXPECT_EQ(FocusPlace(), 16);
}

// The window goes while a box holds both the keyboard and the pointer: that
// box's last events come from its destruction, after the boxes made before
// it are gone. The board's keys must touch neither (the sanitizer build
// fails on either).
TEST_F(WindowKeys, TheWindowGoesWhileABoxHoldsTheKeysAndThePointer)
{
    StartHand();
    QWidget* last = Form->ParenBox(9);
    ASSERT_TRUE(last->isVisible());
    last->setFocus(Qt::TabFocusReason);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(last, &enter);
    Settle();
    ASSERT_EQ(Focus(), last);
    const QPointer<QWidget> box(last);
    Form.reset();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(Focus(), nullptr);
}

TEST_F(WindowKeys, EveryBoxHasAnAccessibleNameThatFollowsTheBoard)
{
    EXPECT_EQ(TBoardKeys::CardName(10, 1), QStringLiteral("ten of diamonds"));
    StartHand();
    ICardService& cards = *Objects.Cards;
    for (int s = 0; s < 4; ++s) {
        const int code = Model().Board().SlotCode(s);
        EXPECT_EQ(Form->CardBox(s)->accessibleName(),
            QStringLiteral("Card %1: %2")
                .arg(s + 1)
                .arg(TBoardKeys::CardName(cards.PointOf(code), cards.DesignOf(code))));
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Form->OperatorBox(k)->accessibleName(), QStringLiteral("Operator %1: not set").arg(k + 1));
    const char* ranges[5] = {"1 to 3", "1 to 2", "2 to 4", "2 to 3", "3 to 4"};
    for (int p = 0; p < 5; ++p) {
        const QString off = QStringLiteral("Parentheses around cards %1: off").arg(QLatin1String(ranges[p]));
        EXPECT_EQ(Form->ParenBox(p)->accessibleName(), off);
        EXPECT_EQ(Form->ParenBox(5 + p)->accessibleName(),
            QStringLiteral("Parentheses around cards %1: off").arg(QLatin1String(ranges[ClosingBoxPair[p]])));
        EXPECT_FALSE(Form->ParenBox(p)->toolTip().isEmpty());
    }
    // The names follow the board and the readout's name its texts (a name
    // that changes is announced to a screen reader by Qt).
    const QString readout = Form->Readout()->accessibleName();
    Keys({"Right", "*", "Right", "Right", "(", "1"});
    EXPECT_EQ(Focus(), Form->CardBox(0)) << "the digit took the ring to the card";
    Key("F6"); // a lost hand: the readout changes
    EXPECT_EQ(Form->OperatorBox(0)->accessibleName(), QStringLiteral("Operator 1: times"));
    EXPECT_EQ(Form->ParenBox(3)->accessibleName(), QStringLiteral("Parentheses around cards 2 to 3: on"));
    EXPECT_EQ(Form->ParenBox(6)->accessibleName(), QStringLiteral("Parentheses around cards 2 to 3: on"));
    EXPECT_TRUE(Form->CardBox(0)->accessibleName().endsWith(QLatin1String(", selected")));
    EXPECT_NE(Form->Readout()->accessibleName(), readout);
    EXPECT_EQ(ReadoutScore(), QStringLiteral("-10"));
    EXPECT_EQ(Button("Btn_Calculate")->accessibleDescription(), QStringLiteral("F6"));
    EXPECT_TRUE(Button("Btn_Calculate")->toolTip().contains(QLatin1String("F6")));
}

class WindowSolvableOnly : public WindowKeys {
protected:
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) { s.gSolvableOnly = true; });
    }
};

TEST_F(WindowSolvableOnly, EveryHandOfAWholeShoeHasASolutionAndEveryCardComesOnce)
{
    StartHand();
    ICardService& cards = *Objects.Cards;
    std::set<int> pack;
    int packs = 0, shown = 0;
    for (int hand = 0; hand < 30; ++hand) {
        std::array<int, 4> codes {};
        for (int s = 0; s < 4; ++s) codes[s] = Model().Board().SlotCode(s);
        ASSERT_GT(Objects.Solver->SolutionCount(Model().SolutionSetId()), 0) << "hand " << hand;
        if (pack.count(codes[0]) || Model().ShoeCount() > 52 - 4 * shown - 4) {
            // A new pack: the old one had no hand left with a solution.
            EXPECT_LE(pack.size(), 52u);
            pack.clear();
            shown = 0;
            ++packs;
        }
        for (int c : codes) EXPECT_TRUE(pack.insert(c).second) << "card " << c << " twice in a pack";
        ++shown;
        // The shoe counts the hands kept back as still in it.
        EXPECT_EQ(Model().ShoeCount(), 52 - 4 * shown) << "hand " << hand;
        EXPECT_GE(Model().ShoeCount(), cards.Count());
        Key("F8"); // give up: shown until Deal
        Key("F5");
        ASSERT_TRUE(WaitHand());
    }
    EXPECT_GE(packs, 2);
    // The practice game is marked and stays out of the hi-score table.
    EXPECT_TRUE(scores::IsSolvableOnly(Objects.Scores->Header()));
    Trigger(Acts().ActionGameEnd);
    Settle();
    EXPECT_EQ(Objects.Scores->HiScoreRank(), 0);
    EXPECT_EQ(Objects.Scores->GetHiScore(scores::gtOverall, 0).InUse, 0);
}

} // namespace
} // namespace zx::table::test
