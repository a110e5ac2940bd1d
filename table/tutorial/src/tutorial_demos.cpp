// The steps of the tutorial: the task tests and the demonstrations, which
// move the pointer and click the board through its own click handling.
#include "zx/table/tutorial_feature.h"

#include "demo_pointer.h"

#include "zx/table/pictures.h"
#include "zx/table/tutorial_script.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>
#include <vector>

namespace zx::table {

namespace {

// Puts the pointer back on every way out of a step, when the step moved it.
class TPointerKeeper {
public:
    TPointerKeeper(TDemoPointer& pointer, QPointer<QObject> owner)
        : FPointer(pointer)
        , FOwner(std::move(owner))
        , FSaved(pointer.Pos())
    {
    }
    ~TPointerKeeper()
    {
        if (FOwner && (FPointer.Drawn() || FPointer.Pos() != FSaved)) FPointer.PutBack(FSaved);
    }
    TPointerKeeper(const TPointerKeeper&) = delete;
    TPointerKeeper& operator=(const TPointerKeeper&) = delete;

private:
    TDemoPointer& FPointer;
    QPointer<QObject> FOwner;
    QPoint FSaved;
};

// The background of a box (the box picture's cell without its glyph), plain
// or inverted, laid over the box while it blinks.
QPixmap BoxBackground(const TPictureTable& pictures, bool operatorBox, bool inverted)
{
    const QPixmap& boxes = pictures.Pixmap(picBoxes);
    const qreal ratio = boxes.devicePixelRatio();
    const QRect cell = operatorBox ? QRect(0, 0, 47, 47) : QRect(47, 0, 20, 47);
    QPixmap part = boxes.copy(QRect(cell.topLeft() * ratio, cell.size() * ratio));
    if (inverted) {
        QImage image = part.toImage();
        image.invertPixels(QImage::InvertRgb);
        part = QPixmap::fromImage(image);
    }
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace

bool TTutorialFeature::RunStep(int n)
{
    const QPointer<QObject> self(this);
    TPointerKeeper keeper(*FPointer, self);
    // Back before the OK step: the win picture goes and the answers work again.
    QWidget* move = FHost->Place(TTablePlace::Outcome);
    if (move->isVisible() && std::abs(n) < OkStep + 1 && !FModel->Dealing() && !FModel->Swapping()) {
        FModel->SetAnswerActionsEnabled(true);
        FModel->HideOutcomePicture();
    }
    if (n < 0) {
        const int step = -n - 1;
        if (AdvancesOnTask(step)) FStepDone = TaskMet(step);
        return FStepDone;
    }
    FStepDone = false;
    Demonstrate(n - 1);
    if (!self) return false;
    FStepDone = true;
    return FStepDone;
}

void TTutorialFeature::Demonstrate(int step)
{
    // A newer demonstration, nested in this one's waits, ends this one.
    const unsigned demo = ++FGeneration;
    switch (step) {
    case 5:
        SwapDemo(demo);
        break;
    case 8:
        BlinkDemo(demo, true);
        break;
    case 10:
        SignDemo(demo);
        break;
    case 13:
        BlinkDemo(demo, false);
        break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        PairBlinkDemo(demo, step - 14);
        break;
    case 19:
        PairClickDemo(demo);
        break;
    default:
        break;
    }
}

bool TTutorialFeature::Wait(unsigned demo, int milliseconds)
{
    const QPointer<TTutorialFeature> self(this);
    WaitPumpingEvents(milliseconds * FWaitPercent / 100);
    return self && demo == FGeneration && Running() && !FHost->Finished();
}

bool TTutorialFeature::Glide(unsigned demo, QPoint from, QPoint to)
{
    const int dx = (to.x() - from.x()) / 15;
    const int dy = (to.y() - from.y()) / 15;
    for (int i = 1; i <= 14; ++i) {
        FPointer->SetPos(QPoint(from.x() + i * dx, from.y() + i * dy));
        if (!Wait(demo, 100)) return false;
    }
    FPointer->SetPos(to);
    return true;
}

bool TTutorialFeature::GlideTo(unsigned demo, QWidget* box, QPoint inBox)
{
    return Glide(demo, FPointer->Pos(), box->mapToGlobal(inBox));
}

void TTutorialFeature::ClickBox(QWidget* box, QPoint inBox)
{
    const QPointF local(inBox);
    const QPointF global(box->mapToGlobal(inBox));
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &release);
}

bool TTutorialFeature::SwapDemo(unsigned demo)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (int slot : {0, 2}) {
            QWidget* card = FHost->Place(TTablePlace::Card, slot);
            const QPoint spot(card->width() / 2, 20);
            if (!Wait(demo, 500) || !GlideTo(demo, card, spot) || !Wait(demo, 200)) return false;
            ClickBox(card, spot);
        }
    }
    return Wait(demo, 200);
}

bool TTutorialFeature::BlinkDemo(unsigned demo, bool operators)
{
    std::vector<QPointer<QLabel>> covers;
    const auto removeCovers = [&covers] {
        for (const QPointer<QLabel>& cover : covers) delete cover.data();
        covers.clear();
    };
    const TPictureTable& pictures = FHost->Pictures();
    bool whole = true;
    for (int pass = 1; pass <= 6 && whole; ++pass) {
        whole = Wait(demo, 200);
        if (!whole) break;
        removeCovers();
        const QPixmap picture = BoxBackground(pictures, operators, pass % 2 == 1);
        for (int i = 0; i < (operators ? OperatorCount : 2 * PairCount); ++i) {
            QWidget* box = operators ? FHost->Place(TTablePlace::Operator, i) : FHost->Place(TTablePlace::Paren, i);
            if (!box->isVisible()) continue;
            auto* cover = new QLabel(box);
            cover->setObjectName(QStringLiteral("BlinkCover"));
            cover->setAttribute(Qt::WA_TransparentForMouseEvents);
            cover->setPixmap(picture);
            cover->setGeometry(box->rect());
            cover->show();
            covers.emplace_back(cover);
        }
    }
    // The last, plain pass stays a moment; then the boxes show their signs.
    if (whole) whole = Wait(demo, 200);
    removeCovers();
    return whole;
}

bool TTutorialFeature::SignDemo(unsigned demo)
{
    QWidget* box = FHost->Place(TTablePlace::Operator, 0);
    const QPoint spot(20, 20);
    if (!Wait(demo, 200) || !GlideTo(demo, box, spot)) return false;
    for (int i = 0; i < 4; ++i) {
        ClickBox(box, spot);
        if (!Wait(demo, 500)) return false;
    }
    FModel->SetOperator(0, '?');
    return Wait(demo, 200);
}

bool TTutorialFeature::PairBlinkDemo(unsigned demo, int pair)
{
    const QPointer<TTutorialFeature> self(this);
    for (int i = 1; i <= 6; ++i) {
        FModel->SetParenPair(pair, i % 2 == 1);
        if (!Wait(demo, 500)) {
            if (self) FModel->SetParenPair(pair, false);
            return false;
        }
    }
    return true;
}

QWidget* TTutorialFeature::OpeningBox(int pair) const
{
    return FHost->Place(TTablePlace::Paren, pair);
}

QWidget* TTutorialFeature::ClosingBox(int pair) const
{
    for (int i = 0; i < PairCount; ++i)
        if (ClosingBoxPair[i] == pair) return FHost->Place(TTablePlace::Paren, PairCount + i);
    return nullptr;
}

bool TTutorialFeature::PairClickDemo(unsigned demo)
{
    const QPointer<TTutorialFeature> self(this);
    if (!Wait(demo, 200)) return false;
    for (int pair = 0; pair < PairCount; ++pair) {
        QWidget* open = OpeningBox(pair);
        QWidget* close = ClosingBox(pair);
        if (!GlideTo(demo, open, open->rect().center()) || !Wait(demo, 500)) return false;
        FModel->SetParenPair(pair, true);
        if (!GlideTo(demo, close, close->rect().center()) || !Wait(demo, 500)) {
            if (self) FModel->SetParenPair(pair, false);
            return false;
        }
        FModel->SetParenPair(pair, false);
    }
    return Wait(demo, 200);
}

} // namespace zx::table
