// The board played from the keyboard alone, its focus ring, its accessible
// names, and the deal of solvable hands only.
#include "window_fixture.h"

#include <zx/scores/game_record.h>
#include <zx/control/help_window.h>
#include <zx/table/board_keys.h>

#include <QEnterEvent>
#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <set>

namespace zx::table::test {
namespace {

class WindowKeys : public TWindowFixture {
protected:
    QWidget* Focus() const { return QApplication::focusWidget(); }
    // The box at a place (0..16) of the template.
    QWidget* BoxAtPlace(int place) const
    {
        for (int s = 0; s < 4; ++s)
            if (CardPosition[s] == place) return Board().CardBox(s);
        for (int k = 0; k < 3; ++k)
            if (OperatorPosition[k] == place) return Board().OperatorBox(k);
        for (int p = 0; p < 5; ++p) {
            if (OpenPosition[p] == place) return Board().ParenBox(p);
            if (ClosePosition[ClosingBoxPair[p]] == place) return Board().ParenBox(5 + p);
        }
        return nullptr;
    }
    // The place (0..16) of the focused box in the template, or -1.
    int FocusPlace() const
    {
        QWidget* focus = Focus();
        for (int s = 0; s < 4; ++s)
            if (focus == Board().CardBox(s)) return CardPosition[s];
        for (int k = 0; k < 3; ++k)
            if (focus == Board().OperatorBox(k)) return OperatorPosition[k];
        for (int p = 0; p < 5; ++p) {
            if (focus == Board().ParenBox(p)) return OpenPosition[p];
            if (focus == Board().ParenBox(5 + p)) return ClosePosition[ClosingBoxPair[p]];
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
    QWidget* op = Board().OperatorBox(0);
    const QImage ringed = op->grab().toImage();
    // Hidden boxes are passed over both ways.
    Board().ParenBox(2)->hide(); // place 4
    Board().ParenBox(3)->hide(); // place 5
    Key("Right");
    EXPECT_EQ(FocusPlace(), CardPosition[1]);
    Key("Left");
    EXPECT_EQ(FocusPlace(), 3);
    Key("Right");
    EXPECT_NE(op->grab().toImage(), ringed) << "the ring left the operator box";
    Board().ParenBox(0)->hide(); // place 0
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
    QWidget* last = Board().ParenBox(9);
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
        EXPECT_EQ(Board().CardBox(s)->accessibleName(),
            QStringLiteral("Card %1: %2")
                .arg(s + 1)
                .arg(TBoardKeys::CardName(cards.PointOf(code), cards.DesignOf(code))));
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(
            Board().OperatorBox(k)->accessibleName(), QStringLiteral("Operator %1: not set").arg(k + 1));
    const char* ranges[5] = {"1 to 3", "1 to 2", "2 to 4", "2 to 3", "3 to 4"};
    for (int p = 0; p < 5; ++p) {
        // The two boxes of a pair have names of their own.
        EXPECT_EQ(Board().ParenBox(p)->accessibleName(),
            QStringLiteral("Opening parenthesis, cards %1").arg(QLatin1String(ranges[p])));
        EXPECT_EQ(Board().ParenBox(5 + p)->accessibleName(),
            QStringLiteral("Closing parenthesis, cards %1").arg(QLatin1String(ranges[ClosingBoxPair[p]])));
        EXPECT_FALSE(Board().ParenBox(p)->toolTip().isEmpty());
    }
    // The names follow the board and the readout's name its texts (a name
    // that changes is announced to a screen reader by Qt).
    const QString readout = Form->Readout()->accessibleName();
    Keys({"Right", "*", "Right", "Right", "(", "1"});
    EXPECT_EQ(Focus(), Board().CardBox(0)) << "the digit took the ring to the card";
    Key("F6"); // a lost hand: the readout changes
    EXPECT_EQ(Board().OperatorBox(0)->accessibleName(), QStringLiteral("Operator 1: times"));
    EXPECT_NE(Form->Readout()->accessibleName(), readout);
    EXPECT_EQ(ReadoutScore(), QStringLiteral("-10"));
    EXPECT_EQ(Button("Btn_Calculate")->accessibleDescription(), QStringLiteral("F6"));
    EXPECT_TRUE(Button("Btn_Calculate")->toolTip().contains(QLatin1String("F6")));
}

TEST_F(WindowKeys, TabLeavesTheBoardForTheButtonsInOrderAndTheArrowsStayOnIt)
{
    StartHand();
    // The table's buttons as the player sees them, top to bottom.
    std::vector<QWidget*> buttons;
    for (QPushButton* b : Board().Table()->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_EQ(buttons.front(), Button("Btn_Deal"));
    while (FocusPlace() != 0) Key("Left");
    std::vector<QWidget*> seen;
    // The board's other 16 boxes, the buttons, the readout, round again.
    for (std::size_t i = 0; i < TemplateLength + buttons.size() + 1; ++i) {
        Key("Tab");
        seen.push_back(Focus());
    }
    for (int place = 1; place < TemplateLength; ++place)
        EXPECT_EQ(seen[place - 1], BoxAtPlace(place)) << "place " << place;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(seen[TemplateLength - 1 + i], buttons[i]) << buttons[i]->objectName().toStdString();
    EXPECT_EQ(seen[seen.size() - 2], Form->Readout()) << "the readout last";
    EXPECT_EQ(seen.back(), BoxAtPlace(0)) << "round to the board's first box";
    Key("Shift+Tab");
    EXPECT_EQ(Focus(), Form->Readout());
    Key("Shift+Tab");
    EXPECT_EQ(Focus(), buttons.back());
    // The arrows never leave the board.
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(FocusPlace(), 0);
    Key("Left");
    EXPECT_EQ(FocusPlace(), 16);
    Key("Right");
    EXPECT_EQ(FocusPlace(), 0);
    // Space presses the button with the ring: No Solution answers the hand,
    // the ring goes on to Deal, which deals the next hand and the board has
    // the keyboard again.
    while (Focus() != Button("Btn_NoAnswer")) Key("Tab");
    Key("Space");
    EXPECT_FALSE(Model().HandOpen());
    EXPECT_EQ(Objects.Scores->Header().Puzzles, 1);
    EXPECT_EQ(Focus(), Button("Btn_Deal")) << "the ring goes on to Deal";
    Key("Space");
    ASSERT_TRUE(WaitHand());
    Settle();
    EXPECT_GE(FocusPlace(), 0) << "a new hand brings the keyboard back to the board";
}

TEST_F(WindowKeys, AClickPutsTheRingWhereItClickedAndTheArrowsGoOnFromThere)
{
    StartHand();
    Click(Board().OperatorBox(1));
    EXPECT_EQ(Focus(), Board().OperatorBox(1)) << "the ring follows the click";
    EXPECT_EQ(Model().Board().Operators[1], '+') << "and the click did its work";
    Key("Right");
    EXPECT_EQ(FocusPlace(), OperatorPosition[1] + 1);
    // Nothing has the keyboard; a click on the bare table gives it to the
    // board, with its ring shown, and the first arrow moves it.
    Focus()->clearFocus();
    ASSERT_EQ(Focus(), nullptr);
    QTest::mouseClick(Board().Table(), Qt::LeftButton, {}, QPoint(5, Board().Table()->height() - 5));
    Settle();
    const int place = FocusPlace();
    ASSERT_GE(place, 0);
    Key("Right");
    EXPECT_EQ(FocusPlace(), (place + 1) % TemplateLength);
}

TEST_F(WindowKeys, HelpContentsOpensTheContentsPage)
{
    Settle();
    ASSERT_TRUE(Acts().HelpContents1->isEnabled());
    Trigger(Acts().HelpContents1);
    ASSERT_NE(Form->HelpWindow(), nullptr);
    EXPECT_TRUE(Form->HelpWindow()->isVisible());
    EXPECT_EQ(Form->HelpWindow()->CurrentTopic(), QStringLiteral("index.htm"));
    Form->HelpWindow()->close();
}

// What a screen reader gets of the board through Qt's accessibility: each
// box a button with a press action, pairs and cards toggles with their
// checked state; every button of the table with a name; the announcements.
// (The events themselves need a live bridge: e2e.atspi records them.)
class WindowAccessible : public WindowKeys {
protected:
    // What the announcer says now; empty while it is hidden.
    QString Announced() const
    {
        QWidget* announcer = Board().Announcer();
        return announcer->isVisible() ? announcer->accessibleName() : QString();
    }
};

TEST_F(WindowAccessible, BoxesAreButtonsWithAPressActionAndCheckedStates)
{
    StartHand();
    for (int place = 0; place < TemplateLength; ++place) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(BoxAtPlace(place));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::Button) << place;
        EXPECT_FALSE(box->text(QAccessible::Name).isEmpty()) << place;
        ASSERT_NE(box->actionInterface(), nullptr);
        EXPECT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const QString name = BoxAtPlace(place)->accessibleName();
        const bool toggles = name.startsWith(QLatin1String("Card")) || name.contains(QLatin1String("parenthesis"));
        EXPECT_EQ(bool(box->state().checkable), toggles) << place;
        EXPECT_FALSE(box->state().checked) << place;
        EXPECT_TRUE(box->state().focusable) << place;
    }
    // The press action is a click: a pair goes on, both its boxes checked.
    QAccessibleInterface* open = QAccessible::queryAccessibleInterface(Board().ParenBox(3));
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_TRUE(Model().Board().ParenOn[3]);
    EXPECT_TRUE(open->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Board().ParenBox(6))->state().checked) << "its partner";
    // A card selected for a swap is checked.
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(Board().CardBox(1));
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_TRUE(card->state().checked);
    QAccessibleInterface* op = QAccessible::queryAccessibleInterface(Board().OperatorBox(2));
    op->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(op->text(QAccessible::Name), QStringLiteral("Operator 3: plus"));
    // Every button on the table has a name, the picture-only ones too.
    Key("F7");
    ASSERT_TRUE(WaitFor([&] { return !Model().HandOpen(); }));
    Settle();
    int buttons = 0;
    for (QAbstractButton* b : Board().Table()->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Name).contains(QLatin1Char('&')));
        ++buttons;
    }
    EXPECT_GE(buttons, 3);
}

TEST_F(WindowAccessible, TheOutcomeOfEachAnswerIsAnnouncedAndTheReadoutHasItsCaptions)
{
    Settle();
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Form->Readout());
    EXPECT_EQ(readout->role(), QAccessible::StatusBar);
    EXPECT_EQ(readout->text(QAccessible::Name), QStringLiteral("Time 00:00:00, won 0, lost 0, score 0"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Board().Announcer())->role(), QAccessible::Notification);
    StartHand();
    EXPECT_EQ(Announced(), QString()) << "nothing said before an answer";
    int won = 0, lost = 0;
    for (int hand = 0; hand < 20 && (won == 0 || lost == 0); ++hand) {
        const int solutions = Objects.Solver->SolutionCount(Model().SolutionSetId());
        if (solutions > 0 && won == 0) {
            ASSERT_TRUE(SolveOnBoard());
            Key("F6");
            EXPECT_TRUE(Announced().startsWith(QLatin1String("Won: "))) << Announced().toStdString();
            EXPECT_TRUE(Announced().endsWith(QLatin1String(" = 24"))) << Announced().toStdString();
            ++won;
        } else {
            Key("F7");
            const QString wrong = solutions == 1 ? QStringLiteral("No solution: wrong, 1 solution.")
                                                 : QStringLiteral("No solution: wrong, %1 solutions.").arg(solutions);
            EXPECT_EQ(Announced(), solutions == 0 ? QStringLiteral("No solution: right.") : wrong);
            lost += solutions > 0;
            won += solutions == 0;
        }
        Key("F5");
        ASSERT_TRUE(WaitHand());
    }
    Key("F8");
    EXPECT_TRUE(Announced().startsWith(QLatin1String("Given up: "))) << Announced().toStdString();
    EXPECT_TRUE(readout->text(QAccessible::Name).startsWith(QLatin1String("Time "))) << "still captioned";
    EXPECT_TRUE(readout->text(QAccessible::Name).contains(QStringLiteral("won %1, lost").arg(won)))
        << readout->text(QAccessible::Name).toStdString();
}

TEST_F(WindowAccessible, AChallengesTimeLeftIsToldAtItsLastMinutesAndSecondsAndItsEnd)
{
    Settle();
    TManualClock clock;
    Form->Model().SetTimer(clock);
    Trigger(Acts().Action_Game15);
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    AnswerName(QStringLiteral("Speedy"));
    AnswerClose();
    QStringList heard;
    for (int i = 0; i < 20000 && Model().Running(); ++i) {
        if (clock.Enabled()) Model().OnClockTimer();
        QCoreApplication::processEvents();
        const QString now = Announced();
        if (!now.isEmpty() && (heard.isEmpty() || heard.back() != now)) heard << now;
    }
    ASSERT_FALSE(Model().Running());
    EXPECT_EQ(heard,
        (QStringList {"5 minutes left.", "4 minutes left.", "3 minutes left.", "2 minutes left.",
            "1 minute left.", "30 seconds left.", "20 seconds left.", "10 seconds left.", "Time is up."}));
    Seam.AnswerMessage(QMessageBox::No);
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
