// The tutorial's steps by keys, and steps reached by a jump: the hand dealt
// and the tasks passed over done, so every step shows what its text speaks of.
#include "zx/table/tutorial_feature.h"

#include "zx/table/game_cmd.h"
#include "zx/table/tutorial_script.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace zx::table {

namespace {

// The keys of First, Previous, Next, Last and Replay; the first of each also
// works from anywhere in the window while the tutorial shows, the others
// while the panel has the keyboard.
const std::array<QList<QKeySequence>, 5>& StepKeys()
{
    // StepKey, SetStepShortcuts and ApplyStepTips index these rows by tag from tagFirst to
    // tagReplay, so their order follows the tags.
    static const std::array<QList<QKeySequence>, 5> keys {{
        {QKeySequence(Qt::Key_Home)},
        {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)},
        {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Space),
            QKeySequence(Qt::Key_Right)},
        {QKeySequence(Qt::Key_End)},
        {QKeySequence(Qt::CTRL | Qt::Key_R)},
    }};
    return keys;
}

QString Tr(const char* text)
{
    // Uses the same context as the QT_TRANSLATE_NOOP marks, so the marked texts find their
    // translations.
    return QCoreApplication::translate("TTutorialFeature", text);
}

// What a step with a task still wants, in the player's words.
QString TaskText(int step)
{
    // The cases are the steps whose script rows have tasks, namely 3, 6, 7, 11, 12, 20, 21 and 23;
    // any other step gets an empty text.
    switch (step) {
    case 3:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Press F4 (Game, Start) to deal the cards."));
    case 6:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Swap the third and the fourth card."));
    case 7:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Swap the first and the third card."));
    case 11:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Set the first operator to \u00d7."));
    case 12:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Set the second and the third operator to \u2212."));
    case 20:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Switch on the parentheses around the third and the fourth card."));
    case 21:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Switch on the parentheses around the second, third and fourth card."));
    case 23:
        return Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Make (6 + 2) \u00d7 3 \u00d7 1 on the board: it must come to 24."));
    default:
        return {};
    }
}

} // namespace

bool TTutorialFeature::StepKey(int key)
{
    const auto& keys = StepKeys();
    for (int tag = tagFirst; tag <= tagReplay; ++tag)
        for (const QKeySequence& sequence : keys[tag])
            if (sequence[0].key() == key && sequence[0].keyboardModifiers() == Qt::NoModifier) {
                if (FSteps[tag]->isEnabled()) FSteps[tag]->trigger();
                return true;
            }
    return false;
}

void TTutorialFeature::SetStepShortcuts(bool on)
{
    const auto& keys = StepKeys();
    for (int tag = tagFirst; tag <= tagReplay; ++tag)
        FSteps[tag]->setShortcut(on ? keys[tag].front() : QKeySequence());
}

void TTutorialFeature::ApplyStepTips()
{
    // The buttons name every key they answer to, shown or not.
    const auto& keys = StepKeys();
    for (int tag = tagFirst; tag <= tagReplay; ++tag) {
        QAction* action = FSteps[tag];
        // Keeping only the text before the first " (" drops the keys an earlier call appended, so
        // repeated calls do not stack them.
        const QString tip = action->toolTip().section(QStringLiteral(" ("), 0, 0);
        action->setToolTip(TipWithKeys(tip, keys[tag]));
    }
    QAction* close = FSteps[tagClose];
    close->setToolTip(
        TipWithKeys(close->toolTip().section(QStringLiteral(" ("), 0, 0), {QKeySequence(Qt::Key_Escape)}));
}

void TTutorialFeature::ShowStillToDo(int step)
{
    const QString task = TaskText(step);
    if (task.isEmpty()) return;
    FNote->setText(Tr(QT_TRANSLATE_NOOP("TTutorialFeature", "Still to do: %1")).arg(task));
    FNote->show();
}

void TTutorialFeature::DoTask(int step)
{
    const TExpressionBoard& board = FModel->Board();
    auto arrange = [&](std::array<int, SlotCount> codes) {
        std::array<int, SlotCount> values {};
        for (int slot = 0; slot < SlotCount; ++slot)
            for (int j = 0; j < SlotCount; ++j)
                if (board.CardCodes[j] == codes[slot]) values[slot] = board.CardValues[j];
        FModel->ArrangeCards(values);
    };
    switch (step) {
    case 6:
        arrange({27, 2, 45, 16});
        break;
    case 7:
        arrange({45, 2, 27, 16});
        break;
    case 11:
        FModel->SetOperator(0, '*');
        break;
    case 12:
        FModel->SetOperator(1, '-');
        FModel->SetOperator(2, '-');
        break;
    case 20:
        FModel->SetParenPair(4, true);
        break;
    case 21:
        FModel->SetParenPair(2, true);
        break;
    case 23:
        arrange({45, 2, 16, 27});
        // Gives the signs '+', '*' and '*' for k 0, 1 and 2.
        for (int k = 0; k < OperatorCount; ++k) FModel->SetOperator(k, "+**"[k]);
        // Every pair except 1 goes off, so pairs left on from step 21 cannot change the result.
        for (int p = 0; p < PairCount; ++p) FModel->SetParenPair(p, p == 1);
        break;
    default:
        break;
    }
}

bool TTutorialFeature::PrepareStep(int from, int to)
{
    // Only forward jumps that land past the deal step are prepared; going back, or staying at or
    // before the deal, needs nothing.
    if (to <= from || to <= DealStep) return true;
    const QPointer<TTutorialFeature> self(this);
    const unsigned generation = FGeneration;
    FPreparing = true;
    if (!TaskMet(DealStep)) {
        if (!FModel->Running()) FModel->Send(gcStartGame, 0);
        // The deal flies its cards; a closed tutorial or window ends the wait.
        for (int guard = 0; guard < 1000 && !(FModel->HandOpen() && !FModel->Dealing()); ++guard) {
            // Polls every 10 ms, at most 1000 times, until the hand is open and no deal is
            // running.
            WaitPumpingEvents(10);
            // Once this object is gone, none of its members may be touched, FPreparing included.
            if (!self) return false;
            if (generation != FGeneration || FHost->Finished()) {
                FPreparing = false;
                return false;
            }
        }
    }
    // Does the steps from the first after the deal up to, but not including, the target. A jump
    // from 5 to 12 does the tasks of 6, 7 and 11 and leaves step 12's task to the player.
    for (int step = std::max(from, DealStep + 1); step < to; ++step) {
        if (step == OkStep && FModel->ActionEnabled(TAction::Ok))
            ShowWin();
        else if (AdvancesOnTask(step) && !TaskMet(step))
            DoTask(step);
    }
    FPreparing = false;
    // Success means the hand is dealt, whatever the skipped tasks came to.
    return TaskMet(DealStep);
}

} // namespace zx::table
