// The demonstrations of the steps: the pointer glides to a box and clicks
// it through the board's own click handling, or board parts blink. Every
// wait processes events, so the player's input goes on meanwhile.
#include "zx/table/tutorial_controller.h"

#include <QPointer>

#include <algorithm>

namespace zx::table {

// Runs the step's blink first, then its demonstration; a blink cut short returns before the
// demonstration starts. Step 14, for one, blinks pair 0 and has no demonstration.
void TTutorialController::Demonstrate(int step)
{
    // A newer demonstration, nested in this one's waits, ends this one.
    const unsigned demo = ++FGeneration;
    const TTutorialStep& row = TutorialStepAt(step);
    switch (row.Blink) {
    case TTutorialBlink::OperatorBoxes:
    case TTutorialBlink::ParenBoxes:
        if (!BlinkDemo(demo, row.Blink)) return;
        break;
    case TTutorialBlink::Pair:
        if (!PairBlinkDemo(demo, row.BlinkPair)) return;
        break;
    case TTutorialBlink::None:
        break;
    }
    switch (row.Demo) {
    case TTutorialDemo::CardSwap:
        SwapDemo(demo);
        break;
    case TTutorialDemo::SignCycling:
        SignDemo(demo);
        break;
    case TTutorialDemo::PairClicking:
        PairClickDemo(demo);
        break;
    case TTutorialDemo::None:
        break;
    }
}

// Waits the scaled time while events run, then tells whether the demonstration may go on. It
// answers false once this controller is gone, once a newer demonstration has started, once the
// tutorial has stopped or once the window is done. The QPointer is taken first because the events
// may destroy this object.
bool TTutorialController::Wait(unsigned demo, int milliseconds)
{
    const QPointer<TTutorialController> self(this);
    WaitPumpingEvents(milliseconds * FWaitPercent / 100);
    return self && demo == FGeneration && FRunning && !FWindowDone;
}

bool TTutorialController::GlideTo(unsigned demo, TTutorBox box)
{
    // Fifteen steps of a tenth of a second; the last lands exactly.
    const QPoint from = FView.PointerPos();
    const QPoint to = FView.BoxSpot(box);
    // Integer division cuts each step: from x 0 to 100, dx is 6, so the pointer reaches 84 after
    // fourteen moves and the final move covers the rest.
    const int dx = (to.x() - from.x()) / 15;
    const int dy = (to.y() - from.y()) / 15;
    for (int i = 1; i <= 14; ++i) {
        FView.MovePointer(QPoint(from.x() + i * dx, from.y() + i * dy));
        if (!Wait(demo, 100)) return false;
    }
    FView.MovePointer(to);
    return true;
}

bool TTutorialController::SwapDemo(unsigned demo)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (int slot : {0, 2}) {
            const TTutorBox card {TTutorBox::Card, slot};
            // A wait or glide cut short ends the demonstration before this card is clicked.
            if (!Wait(demo, 500) || !GlideTo(demo, card) || !Wait(demo, 200)) return false;
            FView.ClickBox(card);
        }
    }
    return Wait(demo, 200);
}

bool TTutorialController::BlinkDemo(unsigned demo, TTutorialBlink boxes)
{
    const QPointer<TTutorialController> self(this);
    bool whole = true;
    // Odd passes cover the boxes and even ones uncover them, so after pass 6 they are plain.
    for (int pass = 1; pass <= 6 && whole; ++pass) {
        whole = Wait(demo, 200);
        if (whole) FView.CoverBoxes(boxes, pass % 2 == 1);
    }
    // The last, plain pass stays a moment; then the boxes show their signs.
    if (whole) whole = Wait(demo, 200);
    // Uncover runs even after an interrupted blink, unless the controller itself was destroyed
    // during a wait.
    if (self) FView.Uncover();
    return whole;
}

bool TTutorialController::SignDemo(unsigned demo)
{
    const TTutorBox box {TTutorBox::Operator, 0};
    if (!Wait(demo, 200) || !GlideTo(demo, box)) return false;
    for (int i = 0; i < 4; ++i) {
        FView.ClickBox(box);
        if (!Wait(demo, 500)) return false;
    }
    // After the four clicks, the first operator is put back to '?' through the model, not by
    // clicking.
    FModel.SetOperator(0, '?');
    return Wait(demo, 200);
}

bool TTutorialController::PairBlinkDemo(unsigned demo, int pair)
{
    const QPointer<TTutorialController> self(this);
    for (int i = 1; i <= 6; ++i) {
        // Odd rounds switch the pair on and even ones switch it off, so the sixth round leaves it
        // off.
        FModel.SetParenPair(pair, i % 2 == 1);
        if (!Wait(demo, 500)) {
            if (self) FModel.SetParenPair(pair, false);
            return false;
        }
    }
    return true;
}

bool TTutorialController::PairClickDemo(unsigned demo)
{
    const QPointer<TTutorialController> self(this);
    if (!Wait(demo, 200)) return false;
    for (int pair = 0; pair < PairCount; ++pair) {
        const TTutorBox open {TTutorBox::Paren, pair};
        const auto closing = std::find(ClosingBoxPair.begin(), ClosingBoxPair.end(), pair);
        // ClosingBoxPair holds the pair of each closing box; the position found here, offset by
        // PairCount, gives the closing box's index.
        const TTutorBox close {TTutorBox::Paren, PairCount + int(closing - ClosingBoxPair.begin())};
        if (!GlideTo(demo, open) || !Wait(demo, 500)) return false;
        // The pair stays on while the pointer travels from its opening box to its closing one, and
        // goes off once the pointer arrives.
        FModel.SetParenPair(pair, true);
        if (!GlideTo(demo, close) || !Wait(demo, 500)) {
            if (self) FModel.SetParenPair(pair, false);
            return false;
        }
        FModel.SetParenPair(pair, false);
    }
    return Wait(demo, 200);
}

} // namespace zx::table
