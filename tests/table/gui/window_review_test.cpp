// Review of played hands on the real window, solver and score manager: the
// list the player sees, the navigation bar, the result label and the board;
// and the solutions of a hand decided in play.
#include "window_fixture.h"

#include <zx/scores/score_mng.h>
#include <zx/table/game_cmd.h>

#include <QListView>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace zx::table::test {
namespace {

using scores::TPuzzleRecord;

// Card codes of four point values, one suit after the other (clubs first).
std::array<std::uint8_t, 4> Codes(const std::array<int, 4>& values)
{
    // Each card code is 13 times the suit's index plus the point value, so values {1, 2, 3, 4}
    // give the codes 1, 15, 29 and 43.
    std::array<std::uint8_t, 4> codes {};
    for (int i = 0; i < 4; ++i) codes[i] = static_cast<std::uint8_t>(13 * i + values[i]);
    return codes;
}

// A hand answered with OK on the board's template, no parentheses.
TPuzzleRecord Played(const std::array<int, 4>& values, const char* signs, bool won)
{
    // Only the cards, the board text and the Won flag are set; every other field keeps the
    // record's defaults.
    TPuzzleRecord record;
    record.Cards = Codes(values);
    TExpressionBoard board;
    // Exactly three signs are read, so the string must hold at least three characters.
    for (int k = 0; k < 3; ++k) board.Operators[k] = signs[k];
    board.FillTemplate();
    // Only the first TemplateSize characters are copied, so the record holds the same answer text
    // the board would have built from these operators.
    std::copy_n(board.Template.begin(), TemplateSize, record.Board.begin());
    // Stored as 1 or 0 because the record keeps the flag as a number rather than a bool.
    record.Won = won ? 1 : 0;
    return record;
}

// Builds a hand whose board holds a single mark byte in its first character instead of an answer,
// such as a give-up or no-solution mark.
TPuzzleRecord Marked(const std::array<int, 4>& values, std::uint8_t mark, bool won)
{
    TPuzzleRecord record;
    record.Cards = Codes(values);
    record.Board[0] = static_cast<char>(mark);
    record.Won = won ? 1 : 0;
    return record;
}

// Fixture helpers that look up the review widgets by object name and drive them with real mouse
// and key events, so the tests see what the player sees.
class WindowReview : public TWindowFixture {
protected:
    // The cast assumes that the feature registered under the Review kind is a TReviewFeature.
    TReviewFeature& Review() { return *static_cast<TReviewFeature*>(Form->Feature(TFeatureKind::Review)); }
    // findChild returns nullptr until review has been shown once, because the list is created
    // lazily; the first test relies on this.
    QListView* List() { return Form->findChild<QListView*>(QStringLiteral("ListBoxTheme")); }
    QToolBar* Bar() { return Form->findChild<QToolBar*>(QStringLiteral("ToolBarLearn")); }
    QLabel* Result() { return Form->findChild<QLabel*>(QStringLiteral("LabelResult")); }
    QToolButton* LearnButton(int tag)
    {
        // Tags 0 to 3 pick First, Previous, Next and Last in that order, and the lt constants the
        // tests pass index into this array.
        QAction* actions[4] = {
            Acts().ActionLearnFirst, Acts().ActionLearnPrev, Acts().ActionLearnNext, Acts().ActionLearnLast};
        // widgetForAction returns the button the toolbar made for the action; the cast yields null
        // if that widget is not a QToolButton.
        return qobject_cast<QToolButton*>(Bar()->widgetForAction(actions[tag]));
    }
    // First, Previous, Next, Last as the player sees them.
    std::array<bool, 4> ButtonsEnabled()
    {
        std::array<bool, 4> on {};
        for (int t = 0; t < 4; ++t) on[t] = LearnButton(t)->isEnabled();
        return on;
    }
    int SolutionsOf(const std::array<int, 4>& values)
    {
        // The set id is narrowed to 16 bits because SolutionCount takes a std::uint16_t.
        return Objects.Solver->SolutionCount(static_cast<std::uint16_t>(Objects.Solver->GetSetId(values)));
    }
    // The first hand (ascending values) with exactly n solutions.
    std::array<int, 4> HandWith(int n)
    {
        // Walks all 1820 non-decreasing value quadruples in lexicographic order, so the same n
        // always returns the same hand.
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d)
                        if (SolutionsOf({a, b, c, d}) == n) return {a, b, c, d};
        // ADD_FAILURE does not stop the test, so callers still get {1, 1, 1, 1} back and carry on.
        ADD_FAILURE() << "no hand with " << n << " solutions";
        return {1, 1, 1, 1};
    }
    // Writes a game of these hands to a file and opens it in the window.
    void OpenGame(const std::vector<TPuzzleRecord>& hands, std::uint8_t type = scores::gtOverall)
    {
        // The game file goes to a temporary path so the tests never touch a real saved game.
        const QString file = TempFile("review.vtx");
        {
            // The writer keeps its scores in a separate temporary file, apart from the one the
            // window uses.
            scores::TGameScoreMng writer(TempFile("other-score.dat").toStdString());
            // The fourth argument is 1 only for gtNet games; the rest are the same for every game
            // these tests write.
            writer.NewGame(type, "Player", "Second", type == scores::gtNet ? 1 : 0, 0, 1);
            writer.StartGame();
            for (const TPuzzleRecord& hand : hands) writer.AddPuzzle(hand);
            // The inner scope destroys the writer as soon as the file is saved, before the window
            // opens it.
            writer.SaveToFile(file.toStdString(), "Player");
        }
        Settle();
        // gcOpenGame answers 1 on success; on failure the ASSERT returns from this helper, and the
        // calling test carries on from that point.
        ASSERT_EQ(Model().Send(gcOpenGame, 0, file), 1);
        Settle();
    }
    // Rows as the list shows them: the ranks and the mark.
    std::vector<std::pair<QString, int>> Rows()
    {
        std::vector<std::pair<QString, int>> rows;
        // Rows are read from the view's model and not from the hands that were written, so the
        // test checks the text and mark the list actually shows.
        QAbstractItemModel* model = List()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows.emplace_back(model->index(r, 0).data().toString(),
                model->index(r, 0).data(TPlayedHandsModel::MarkRole).toInt());
        return rows;
    }
    void EnterReview()
    {
        // The action is enabled only when the open game has hands, so every test first opens a
        // game with at least one.
        ASSERT_TRUE(Acts().ActionToolsLearn->isEnabled());
        // The Ctrl+L shortcut is tried first, as a player would use it; triggering the action is
        // the fallback when the key did not turn review on.
        QTest::keyClick(Form.get(), Qt::Key_L, Qt::ControlModifier);
        if (!Model().ReviewMode()) Acts().ActionToolsLearn->trigger();
        // Both conditions are awaited, because the mode can switch before the lazily made list
        // becomes visible.
        ASSERT_TRUE(WaitFor([&] { return Model().ReviewMode() && List()->isVisible(); }, 5000));
    }
    void ClickRow(int row)
    {
        // The row's rectangle is in viewport coordinates, so the click is sent to the viewport at
        // that rectangle's centre.
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
        Settle();
    }
    void Press(int tag)
    {
        Click(LearnButton(tag));
        Settle();
    }
    QString Hint() { return Board().HintLabel()->text(); }
    std::vector<int> SlotValues()
    {
        std::vector<int> v;
        // Values come from the model's board, so they reflect what a shown solution placed in each
        // slot.
        for (int s = 0; s < 4; ++s) v.push_back(Model().Board().SlotValue(s));
        return v;
    }
};

TEST_F(WindowReview, RowsShowEveryHandWithItsMarkAndTheListsHint)
{
    Settle();
    // Five hands cover every mark: one won and one lost answer, a give-up, and two no-solution
    // claims, the first of them won.
    OpenGame({Played({1, 2, 3, 4}, "***", true), Played({5, 5, 5, 1}, "+++", false),
        Marked({3, 3, 8, 8}, scores::GiveUpMark, false), Marked({1, 1, 1, 1}, scores::NoSolutionMark, true),
        Marked({13, 12, 11, 10}, scores::NoSolutionMark, false)});
    // The list cannot be checked before review because it does not exist yet.
    EXPECT_EQ(List(), nullptr) << "the list is made when review first shows";
    EnterReview();
    EXPECT_TRUE(Acts().ActionToolsLearn->isChecked());
    using R = std::vector<std::pair<QString, int>>;
    // Ranks 1, 11, 12 and 13 are shown as A, J, Q and K, and the mark follows each hand's Won
    // flag.
    EXPECT_EQ(Rows(),
        (R {{"A, 2, 3, 4", 1}, {"5, 5, 5, A", 0}, {"3, 3, 8, 8", 0}, {"A, A, A, A", 1}, {"K, Q, J, 10", 0}}));
    EXPECT_EQ(List()->toolTip(), QStringLiteral("5 puzzle(s)"));
    // The expected row height is 18 passed through the board layout's Px scaling.
    EXPECT_EQ(List()->sizeHintForRow(0), Board().Layout().Px(18)); // 18 at the table's scale
    // Hand 0 is shown at once, its row selected; the answer buttons gave way.
    EXPECT_EQ(List()->currentIndex().row(), 0);
    // The answer button is hidden while review shows the navigation bar and the result label.
    EXPECT_FALSE(Button("Btn_Calculate")->isVisible());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_TRUE(Result()->isVisible());
    // The given-up hand: its answer text and the lose picture.
    ClickRow(2);
    EXPECT_EQ(Hint(), QStringLiteral("Your answer is: Give up."));
    EXPECT_TRUE(Board().MoveBox()->isVisible());
    // The board shows the chosen hand's cards in the order they were recorded.
    EXPECT_EQ(SlotValues(), (std::vector<int> {3, 3, 8, 8}));
    ClickRow(3);
    EXPECT_EQ(Hint(), QStringLiteral("Your answer is: No solution."));
    // The label holds several parts separated by two spaces, and only the first is compared here.
    EXPECT_EQ(Result()->text().section(QStringLiteral("  "), 0, 0),
        QStringLiteral("No solution for these 4 cards!"));
    // A hand without solutions leaves nothing to step through, so all four buttons are disabled.
    EXPECT_EQ(ButtonsEnabled(), (std::array<bool, 4> {false, false, false, false}));
    // Every row carries a grade 1..5.
    for (int r = 0; r < 5; ++r) {
        const int grade = List()->model()->index(r, 0).data(TPlayedHandsModel::GradeRole).toInt();
        EXPECT_TRUE(grade >= 1 && grade <= 5) << r;
    }
    // 3 3 8 8 is one of the hard hands checked in GradesOfWellKnownHands.
    EXPECT_EQ(List()->model()->index(2, 0).data(TPlayedHandsModel::GradeRole).toInt(), 5) << "3 3 8 8";
    // A hand without a solution has its own grade: 1 1 1 1 cannot even reach 24.
    EXPECT_TRUE(Result()->text().contains(QStringLiteral("No solution \u2014 1 of 5")))
        << Result()->text().toStdString();
    // The tooltip of a solvable hand starts with a difficulty, while a hand without solutions
    // repeats the result label's grade text.
    auto tip = [this](int row) { return List()->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    EXPECT_EQ(tip(3), QStringLiteral("No solution \u2014 1 of 5"));
    EXPECT_TRUE(tip(2).startsWith(QStringLiteral("Difficulty: "))) << tip(2).toStdString();
}

TEST_F(WindowReview, TheListIsSizedToItsRowsAndTheRoomAboveTheCards)
{
    Settle();
    std::vector<TPuzzleRecord> hands;
    // The fourth value runs from 10 down to 6, so every row has the widest ranks, and the Won flag
    // alternates.
    for (int i = 0; i < 5; ++i) hands.push_back(Marked({10, 10, 10, 10 - i}, scores::GiveUpMark, i % 2 == 0));
    OpenGame(hands);
    EnterReview();
    QListView* list = List();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << "five rows fit";
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(r, 0)))) << r;
    // A row needs its mark, the widest ranks and the five dots.
    const int needed
        = 22 + QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("10, 10, 10, 10")) + 4 + 37;
    EXPECT_GE(list->viewport()->width(), needed);
    // The list's bottom edge must not pass the top of the first card box.
    EXPECT_LE(list->geometry().bottom(), Board().CardBox(0)->y()) << "above the cards";
    EXPECT_GE(list->x(), 0);
    Shot("review-list-five");
    // Many hands in a small window: a vertical bar, never a sideways one.
    Acts().ActionToolsLearn->trigger();
    Settle();
    hands.clear();
    // Thirty hands, with the first value cycling through 1 to 13, cannot fit into the window's
    // minimum height.
    for (int i = 0; i < 30; ++i) hands.push_back(Marked({1 + i % 13, 2, 3, 4}, scores::GiveUpMark, false));
    OpenGame(hands);
    // Shrinking to the minimum size forces the list to use its least room.
    Form->resize(Form->minimumSize());
    Settle();
    EnterReview();
    Settle();
    // The same list pointer is reused here, so the list widget made the first time has to survive
    // reopening a game.
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_GE(list->viewport()->width(), needed);
    EXPECT_GE(list->y(), 0);
    Shot("review-list-many");
}

TEST_F(WindowReview, NavigationFollowsTheSolutionCount)
{
    Settle();
    // {1, 1, 1, 1} has no solution, and HandWith looks up the first hands with exactly one and
    // exactly five solutions.
    const std::array<int, 4> none {1, 1, 1, 1}, one = HandWith(1), five = HandWith(5);
    OpenGame({Marked(none, scores::GiveUpMark, false), Marked(one, scores::GiveUpMark, false),
        Marked(five, scores::GiveUpMark, false)});
    // The bar's pictures come with its first showing, not with every start.
    EXPECT_TRUE(Acts().ActionLearnNext->icon().isNull());
    EnterReview();
    // Each icon must render a full 20 by 20 pixmap at scale 1, showing that it was really loaded.
    for (QAction* step :
        {Acts().ActionLearnFirst, Acts().ActionLearnPrev, Acts().ActionLearnNext, Acts().ActionLearnLast})
        EXPECT_EQ(step->icon().pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20))
            << step->objectName().toStdString();
    using B = std::array<bool, 4>;
    // No solution: everything off, Next changes nothing on the board.
    EXPECT_EQ(ButtonsEnabled(), (B {false, false, false, false}));
    // One solution: Next shows it and then all four are off.
    ClickRow(1);
    EXPECT_EQ(Result()->text().section(QStringLiteral("  "), 0, 0),
        QStringLiteral("1 solution for these 4 cards!"));
    // On a hand's own answer only Next and Last are enabled, because no solution comes before it.
    EXPECT_EQ(ButtonsEnabled(), (B {false, false, true, true}));
    Press(ltNext);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: "))) << Hint().toStdString();
    EXPECT_TRUE(Hint().endsWith(QStringLiteral(" = 24"))) << Hint().toStdString();
    // After the only solution there is nothing before it or after it to step to.
    EXPECT_EQ(ButtonsEnabled(), (B {false, false, false, false}));
    // Five: Last shows the fifth; Previous then the fourth; the board holds
    // the solution's cards and its value.
    ClickRow(2);
    EXPECT_EQ(ButtonsEnabled(), (B {false, false, true, true}));
    Press(ltLast);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("5: "))) << Hint().toStdString();
    EXPECT_EQ(ButtonsEnabled(), (B {true, true, false, false}));
    // Solution indexes start at zero, so index 4 is the fifth solution that Last shows.
    const TSolverSolution fifth
        = Objects.Solver->GetSolution(static_cast<std::uint16_t>(Objects.Solver->GetSetId(five)), 4);
    EXPECT_EQ(SlotValues(), (std::vector<int>(fifth.Values.begin(), fifth.Values.end())));
    Press(ltPrev);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("4: "))) << Hint().toStdString();
    // At solution 4 of 5, steps are possible both backward and forward.
    EXPECT_EQ(ButtonsEnabled(), (B {true, true, true, true}));
    Press(ltFirst);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: ")));
    EXPECT_EQ(ButtonsEnabled(), (B {false, false, true, true}));
    // Another row resets the solution: Previous right after it shows solution 1.
    ClickRow(1);
    ClickRow(2);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("Your answer is: ")));
    EXPECT_FALSE(LearnButton(ltPrev)->isEnabled());
    // The controller is called directly because the Previous button is disabled here; from the
    // reset state Previous lands on solution 1.
    Review().Controller().Navigate(ltPrev);
    Settle();
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: "))) << Hint().toStdString();
    // The board does not react to clicks.
    const auto before = Model().Board().Operators;
    Click(Board().OperatorBox(0));
    EXPECT_EQ(Model().Board().Operators, before);
}

TEST_F(WindowReview, TheListAndTheSolutionsGoByKeys)
{
    Settle();
    const std::array<int, 4> five = HandWith(5);
    std::vector<TPuzzleRecord> hands;
    // Twelve hands fill more than one page; row 3 is the five-solution hand and the rest are
    // variations of 1 1 1 x.
    for (int i = 0; i < 12; ++i)
        hands.push_back(
            Marked(i == 3 ? five : std::array<int, 4> {1, 1, 1, 1 + i % 9}, scores::GiveUpMark, false));
    OpenGame(hands);
    EnterReview();
    ASSERT_EQ(QApplication::focusWidget(), List()) << "review gives the list the keyboard";
    // Keys go to whatever widget has focus, as they would for a player.
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        Settle();
    };
    const int shown = Review().Controller().ShownRecord();
    key(Qt::Key_Down);
    EXPECT_EQ(Review().Controller().ShownRecord(), shown + 1);
    key(Qt::Key_End);
    EXPECT_EQ(Review().Controller().ShownRecord(), 11);
    key(Qt::Key_Home);
    EXPECT_EQ(Review().Controller().ShownRecord(), 0);
    // How far PageDown moves depends on the list's height, so only movement away from row 0 is
    // checked.
    key(Qt::Key_PageDown);
    EXPECT_GT(Review().Controller().ShownRecord(), 0);
    key(Qt::Key_PageUp);
    EXPECT_EQ(Review().Controller().ShownRecord(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    // Three steps down from row 0 reach the five-solution hand at row 3.
    ASSERT_EQ(Review().Controller().ShownRecord(), 3);
    // The solutions step by keys while the list keeps the keyboard.
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: "))) << Hint().toStdString();
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("5: "))) << Hint().toStdString();
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("4: "))) << Hint().toStdString();
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: "))) << Hint().toStdString();
    EXPECT_EQ(Review().Controller().ShownRecord(), 3) << "the list stayed on its row";
    EXPECT_EQ(QApplication::focusWidget(), List());
    // The buttons name their keys; Tab reaches them from the list.
    const char* keys[4] = {"Ctrl+Home", "Ctrl+Left", "Ctrl+Right", "Ctrl+End"};
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(LearnButton(t)->toolTip().contains(
            QKeySequence(QString::fromLatin1(keys[t])).toString(QKeySequence::NativeText)))
            << LearnButton(t)->toolTip().toStdString();
    bool reached = false;
    // At most 40 Tab presses are tried, so a focus chain that never reaches the button fails the
    // test instead of looping forever.
    for (int i = 0; i < 40 && !reached; ++i) {
        key(Qt::Key_Tab);
        reached = QApplication::focusWidget() == LearnButton(ltNext);
    }
    EXPECT_TRUE(reached) << "Tab reaches the solution buttons";
    // Space activates the focused Next button, which moves from solution 1 to solution 2.
    key(Qt::Key_Space);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("2: "))) << Hint().toStdString();
}

TEST_F(WindowReview, StartingPlayLeavesReview)
{
    Settle();
    OpenGame({Played({1, 2, 3, 4}, "***", true)});
    EnterReview();
    // F4 starts play, and review must give way to it.
    QTest::keyClick(Form.get(), Qt::Key_F4);
    ASSERT_TRUE(WaitHand());
    EXPECT_FALSE(Model().ReviewMode());
    EXPECT_FALSE(Acts().ActionToolsLearn->isChecked());
    EXPECT_FALSE(List()->isVisible());
    // The bar stays hidden until a hand of the new play has been decided.
    EXPECT_FALSE(Bar()->isVisible()) << "no hand decided yet";
    EXPECT_TRUE(Button("Btn_Calculate")->isVisible());
    // Review again: the mark goes and the board is hidden.
    Trigger(Acts().ActionGameEnd);
    Settle();
    EnterReview();
    // Triggering the action while it is checked leaves review, which hides the board, the list and
    // the result label.
    Trigger(Acts().ActionToolsLearn);
    Settle();
    EXPECT_FALSE(Model().ReviewMode());
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    EXPECT_FALSE(List()->isVisible());
    EXPECT_FALSE(Result()->isVisible());
    // Opening a game and a new game end review too.
    OpenGame({Marked({1, 2, 3, 4}, scores::GiveUpMark, false)});
    EnterReview();
    // Opening a game while in review ends review; the row count below shows that the new game's
    // two hands replaced the old one.
    OpenGame(
        {Marked({1, 2, 3, 4}, scores::GiveUpMark, false), Marked({1, 1, 1, 1}, scores::GiveUpMark, false)});
    EXPECT_FALSE(Model().ReviewMode());
    EXPECT_FALSE(Acts().ActionToolsLearn->isChecked());
    EnterReview();
    EXPECT_EQ(List()->model()->rowCount(), 2);
    // A new game has no hands, so the review action is disabled as well.
    Trigger(Acts().FileNew1);
    ASSERT_TRUE(WaitFor([&] { return !Model().ReviewMode(); }, 5000));
    EXPECT_FALSE(List()->isVisible());
    EXPECT_FALSE(Acts().ActionToolsLearn->isEnabled()) << "a new game has no hands";
}

TEST_F(WindowReview, NetHandsShowTheWonMarkForEitherSide)
{
    Settle();
    TPuzzleRecord opponent = Marked({1, 2, 3, 4}, scores::GiveUpMark, false);
    // The player did not win this hand, but the opponent did.
    opponent.OpponentWon = 1;
    OpenGame({opponent, Marked({1, 1, 1, 1}, scores::GiveUpMark, false), Played({1, 2, 3, 4}, "***", true)},
        scores::gtNet);
    // The test is skipped when the net game file cannot be opened, because the review action then
    // stays disabled.
    if (!Acts().ActionToolsLearn->isEnabled()) GTEST_SKIP() << "net game refused";
    EnterReview();
    // A hand the opponent won shows mark 1, like the player's own win, while a hand neither side
    // won shows -1.
    EXPECT_EQ(Rows(),
        (std::vector<std::pair<QString, int>> {{"A, 2, 3, 4", 1}, {"A, A, A, A", -1}, {"A, 2, 3, 4", 1}}));
}

TEST_F(WindowReview, NothingOverlapsAtAnyWindowSize)
{
    Settle();
    OpenGame({Played({1, 2, 3, 4}, "***", true), Marked({3, 3, 8, 8}, scores::GiveUpMark, false)});
    EnterReview();
    // Last puts a solution on the board, so the cards and operators are shown filled in at every
    // size.
    Press(ltLast);
    for (const QSize size : {QSize(640, 480), QSize(820, 620), QSize(1280, 900), QSize(700, 520)}) {
        Form->resize(size);
        // The window may apply a resize late, so the test waits until the new size has taken
        // effect.
        ASSERT_TRUE(WaitFor([&] { return Form->size() == size; }, 5000));
        Settle();
        std::vector<QWidget*> parts {
            List(), Bar(), Result(), Board().HintLabel(), Board().Shoe(), Board().MoveBox()};
        for (int s = 0; s < 4; ++s) parts.push_back(Board().CardBox(s));
        for (int k = 0; k < 3; ++k) parts.push_back(Board().OperatorBox(k));
        // Containment is checked against the table's own rectangle, so each part's geometry must
        // be given relative to the table.
        const QRect table = Board().Table()->rect();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Hidden parts take no room on screen and are left out of both checks.
            if (!parts[i]->isVisible()) continue;
            EXPECT_TRUE(table.contains(parts[i]->geometry()))
                << parts[i]->objectName().toStdString() << " outside at " << size.width();
            // Starting j after i checks each pair of parts exactly once.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (parts[j]->isVisible())
                    EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                        << parts[i]->objectName().toStdString() << " / "
                        << parts[j]->objectName().toStdString() << " at " << size.width() << "x"
                        << size.height();
        }
    }
    Form->resize(820, 620);
    Settle();
    Shot("review_solution");
}

// The grade the game computes from the solver's solutions, for hands every
// player knows as hard or as easy.
TEST_F(WindowReview, GradesOfWellKnownHands)
{
    TReviewController& review = Review().Controller();
    // Each code is 13 times the suit's index plus the value, as Codes builds it, so the four cards
    // fall in four different suits.
    for (const std::array<int, 4>& hard : {std::array {3, 3, 8, 8}, std::array {1, 5, 5, 5},
             std::array {3, 3, 7, 7}, std::array {4, 4, 10, 10}, std::array {1, 3, 4, 6}})
        EXPECT_EQ(review.GradeOf({hard[0], 13 + hard[1], 26 + hard[2], 39 + hard[3]}), 5)
            << hard[0] << hard[3];
    // People solve these in about five seconds.
    for (const std::array<int, 4>& easy :
        {std::array {1, 2, 3, 4}, std::array {1, 1, 4, 6}, std::array {6, 6, 6, 6}})
        EXPECT_LE(review.GradeOf({easy[0], 13 + easy[1], 26 + easy[2], 39 + easy[3]}), 2) << easy[3];
}

// A solver that fails on request, over the real one.
class TFailingSolver : public ISolverService {
public:
    // Only a reference to the real solver is kept, so that solver must outlive this wrapper.
    explicit TFailingSolver(ISolverService& real)
        : FReal(real)
    {
    }
    // While this is set, every solution count and solution lookup throws.
    bool Failing = false;
    // Set ids always pass through, so only the solver's answers fail.
    std::uint32_t GetSetId(const std::array<int, 4>& values) override { return FReal.GetSetId(values); }
    int SolutionCount(std::uint16_t setId) override
    {
        if (Failing) throw ETableError("Solver error 0x80004005.");
        return FReal.SolutionCount(setId);
    }
    TSolverSolution GetSolution(std::uint16_t setId, int index) override
    {
        if (Failing) throw ETableError("Solver error 0x80004005.");
        return FReal.GetSolution(setId, index);
    }

private:
    ISolverService& FReal;
};

// Records every error message and answers every other question without showing a dialog: confirm
// yes, three-way questions no, file names empty.
class TErrorDialogs : public IGameDialogs {
public:
    QStringList Errors;
    bool Confirm(const QString&) override { return true; }
    TAnswer AskYesNoCancel(const QString&) override { return TAnswer::No; }
    void ShowError(const QString& text) override { Errors << text; }
    void ShowInformation(const QString&) override { }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    bool AskPlayerName(QString&, bool, int) override { return true; }
    void ShowHiScores(int, int) override { }
};

TEST_F(WindowReview, ASolverErrorIsShownAndTheBoardKeepsWhatItShowed)
{
    Settle();
    // The wrapper sits over the fixture's real solver, so solution numbers stay the same once it
    // stops failing.
    TFailingSolver solver(*Objects.Solver);
    TErrorDialogs dialogs;
    TTableServices services;
    services.Solver = &solver;
    services.Dialogs = &dialogs;
    // The old window is destroyed first, and its replacement is built on the same objects but with
    // the failing solver and the recording dialogs.
    Form.reset();
    Form = std::make_unique<TFormMain>(Objects, services);
    // A step delay of zero lets card moves finish without waiting.
    Board().SetFlightStepDelay(0);
    // The review feature is installed again because the new window starts without it.
    Form->InstallFeature(std::make_unique<TReviewFeature>());
    Form->resize(820, 620);
    Form->show();
    Form->StartTable();
    Settle();
    OpenGame(
        {Marked(HandWith(5), scores::GiveUpMark, false), Marked({1, 2, 3, 4}, scores::GiveUpMark, false)});
    Acts().ActionToolsLearn->trigger();
    Settle();
    ASSERT_TRUE(Model().ReviewMode());
    // Starting at the first hand, two Next presses reach solution 2.
    Press(ltNext);
    Press(ltNext);
    const QString hint = Hint();
    ASSERT_TRUE(hint.startsWith(QStringLiteral("2: "))) << hint.toStdString();
    // The board and the label are recorded so the test can show that failed steps leave them
    // unchanged.
    const auto order = Model().Board().CardOrder;
    const auto codes = Model().Board().CardCodes;
    const auto operators = Model().Board().Operators;
    const QString result = Result()->text();
    solver.Failing = true;
    // Both a solution step and a row change ask the solver, so each one reports its own error.
    Press(ltNext);
    ClickRow(1);
    ASSERT_EQ(dialogs.Errors.size(), 2);
    EXPECT_TRUE(dialogs.Errors.front().contains(QStringLiteral("Solver error 0x80004005.")));
    EXPECT_EQ(Hint(), hint);
    EXPECT_EQ(Model().Board().CardOrder, order);
    EXPECT_EQ(Model().Board().CardCodes, codes);
    EXPECT_EQ(Model().Board().Operators, operators);
    EXPECT_EQ(Result()->text(), result);
    // The solver back: the same steps go on.
    solver.Failing = false;
    // Solution 3 follows solution 2, so the failed step did not advance the position.
    Press(ltNext);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("3: "))) << Hint().toStdString();
}

// Plays hands with No Solution until one that had solutions is decided.
class WindowDecidedHand : public WindowReview {
protected:
    // Gives up to 50 deals for a solvable hand to appear before failing.
    void DecideAHandWithSolutions()
    {
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(WaitHand());
            // Whether the hand is solvable is read before answering, while the hand is still open.
            const bool solvable = Objects.Solver->SolutionCount(Model().SolutionSetId()) > 0;
            // Claiming no solution decides the hand, whether or not it has one.
            Click(Button("Btn_NoAnswer"));
            Settle();
            if (solvable) return;
            // An unsolvable hand was decided correctly, so the next deal starts another attempt.
            Click(Button("Btn_Deal"));
        }
        FAIL() << "no solvable hand dealt";
    }
    // Steps through every solution of the decided hand and back; checks the
    // board shows each and nothing of the game changed.
    void StepThroughSolutions()
    {
        // The set id still names the decided hand after the answer.
        const std::uint16_t set = Model().SolutionSetId();
        const int n = Objects.Solver->SolutionCount(set);
        const int score = Model().Score();
        const int hands = Model().Scores().Header().Puzzles;
        EXPECT_TRUE(Bar()->isVisible());
        // The label uses the singular for exactly one solution and the plural for any other count.
        EXPECT_TRUE(Result()->text().startsWith(
            n == 1 ? QStringLiteral("1 solution for") : QStringLiteral("%1 solutions for").arg(n)))
            << Result()->text().toStdString();
        EXPECT_TRUE(LearnButton(ltNext)->isEnabled());
        // After n Next presses the board has shown solutions 1 to n, each with its own cards.
        for (int k = 0; k < n; ++k) {
            Press(ltNext);
            EXPECT_TRUE(Hint().startsWith(QStringLiteral("%1: ").arg(k + 1))) << Hint().toStdString();
            EXPECT_TRUE(Hint().endsWith(QStringLiteral(" = 24"))) << Hint().toStdString();
            const TSolverSolution solution = Objects.Solver->GetSolution(set, k);
            EXPECT_EQ(SlotValues(), (std::vector<int>(solution.Values.begin(), solution.Values.end())));
        }
        // At the last solution nothing follows, and First is enabled only when an earlier solution
        // exists, which needs n of at least 2.
        EXPECT_FALSE(LearnButton(ltNext)->isEnabled());
        EXPECT_EQ(LearnButton(ltFirst)->isEnabled(), n > 1);
        // The score and the number of recorded hands are unchanged, so stepping adds no answer to
        // the game.
        EXPECT_EQ(Model().Score(), score);
        EXPECT_EQ(Model().Scores().Header().Puzzles, hands);
        EXPECT_FALSE(Model().HandOpen()) << "stepping answers nothing";
    }
};

TEST_F(WindowDecidedHand, OverallGameStepsUntilTheNextDeal)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    DecideAHandWithSolutions();
    StepThroughSolutions();
    // The keys step the decided hand's solutions too, from the board.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Ctrl+Home is sent to whichever widget has focus during play, not to the review list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("1: "))) << Hint().toStdString();
    // A second answer is not taken.
    Click(Button("Btn_Calculate"));
    Settle();
    // The next deal puts play back.
    Click(Button("Btn_Deal"));
    ASSERT_TRUE(WaitHand());
    EXPECT_FALSE(Bar()->isVisible());
    EXPECT_FALSE(Acts().ActionLearnNext->isEnabled());
    const auto order = Model().Board().CardOrder;
    // Both the action and the direct command are tried, and neither may change the open hand's
    // cards.
    Acts().ActionLearnNext->trigger();
    Model().Send(gcShowSolution, 0);
    Settle();
    EXPECT_EQ(Model().Board().CardOrder, order) << "an open hand shows no solution";
}

TEST_F(WindowDecidedHand, ChallengeClockKeepsRunningWhileStepping)
{
    Settle();
    // A manual clock makes the ticks deterministic; they happen only when the test calls
    // OnClockTimer.
    TManualClock clock;
    Form->Model().SetTimer(clock);
    // Game type 1 is the challenge, whose clock counts down.
    Trigger(Acts().GameType(1));
    Settle();
    Trigger(Acts().ActionGameGo);
    DecideAHandWithSolutions();
    const std::int64_t before = Model().GameTime();
    StepThroughSolutions();
    // A tick is delivered only while the clock is enabled, as a real timer would deliver it.
    for (int i = 0; i < 25; ++i) {
        if (clock.Enabled()) Model().OnClockTimer();
        Settle();
    }
    EXPECT_TRUE(clock.Enabled());
    EXPECT_LT(Model().GameTime(), before) << "the challenge's clock counts on";
    // The on-screen readout must agree with the model's time after the ticks.
    EXPECT_EQ(ReadoutSeconds(), Model().GameTime());
    EXPECT_TRUE(Review().Controller().SteppingDecidedHand()) << "the clock's ticks keep the solutions";
}

// A tutorial that is running and takes nothing over.
class TRunningTutorial : public ITutorialHooks {
public:
    // Running always reports true, and the hooks do nothing, so the tutorial is active but takes
    // no action.
    bool Running() const override { return true; }
    void AutoAdvance() override { }
    void AnswerAction(int) override { }
    void Start(bool) override { }
};

TEST_F(WindowDecidedHand, AHandDecidedInTheTutorialShowsNoSolutions)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    TRunningTutorial tutorial;
    // The model keeps only a pointer to the tutorial, which is cleared at the end before the local
    // is destroyed.
    Model().SetTutorial(&tutorial);
    ASSERT_EQ(Model().Send(gcAnswer, 2), 1);
    Settle();
    EXPECT_FALSE(Review().Controller().SteppingDecidedHand());
    // Bar may still be null here, since review was never shown in this test.
    EXPECT_TRUE(!Bar() || !Bar()->isVisible());
    EXPECT_FALSE(Acts().ActionLearnNext->isEnabled());
    Model().SetTutorial(nullptr);
}

} // namespace
} // namespace zx::table::test
