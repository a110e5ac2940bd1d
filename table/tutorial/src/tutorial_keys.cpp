// The tutorial's steps by keys: on the panel, and window-wide while the
// tutorial shows; the buttons name the keys they answer to.
#include "zx/table/tutorial_feature.h"

#include <QAction>
#include <QKeySequence>

namespace zx::table {

namespace {

// The keys of First, Previous, Next, Last and Replay; the first of each also
// works from anywhere in the window while the tutorial shows, the others
// while the panel has the keyboard.
const std::array<QList<QKeySequence>, 5>& StepKeys()
{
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

} // namespace

bool TTutorialFeature::StepKey(int key)
{
    const auto& keys = StepKeys();
    for (int tag = ttFirst; tag <= ttReplay; ++tag)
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
    for (int tag = ttFirst; tag <= ttReplay; ++tag)
        FSteps[tag]->setShortcut(on ? keys[tag].front() : QKeySequence());
}

void TTutorialFeature::ApplyStepTips()
{
    // The buttons name every key they answer to, shown or not.
    const auto& keys = StepKeys();
    for (int tag = ttFirst; tag <= ttReplay; ++tag) {
        QAction* action = FSteps[tag];
        const QString tip = action->toolTip().section(QStringLiteral(" ("), 0, 0);
        action->setToolTip(TipWithKeys(tip, keys[tag]));
    }
    QAction* close = FSteps[ttClose];
    close->setToolTip(
        TipWithKeys(close->toolTip().section(QStringLiteral(" ("), 0, 0), {QKeySequence(Qt::Key_Escape)}));
}

} // namespace zx::table
