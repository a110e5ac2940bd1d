// The tutorial's hands on the window: the pointer a demonstration moves, its
// clicks on the board's boxes (through the boxes' own click handling) and
// the covers that make boxes blink.
#include "zx/table/tutorial_feature.h"

#include "demo_pointer.h"

#include "zx/table/pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace zx::table {

namespace {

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

// Where in a box the pointer aims: a card's top middle, an operator box's
// top left, a parenthesis box's centre.
QPoint SpotIn(const QWidget* box, TTutorBox::TKind kind)
{
    switch (kind) {
    case TTutorBox::Card:
        return QPoint(box->width() / 2, 20);
    case TTutorBox::Operator:
        return QPoint(20, 20);
    case TTutorBox::Paren:
        break;
    }
    return box->rect().center();
}

} // namespace

QWidget* TTutorialFeature::Box(TTutorBox box) const
{
    switch (box.Kind) {
    case TTutorBox::Card:
        return FHost->Place(TTablePlace::Card, box.Index);
    case TTutorBox::Operator:
        return FHost->Place(TTablePlace::Operator, box.Index);
    case TTutorBox::Paren:
        break;
    }
    return FHost->Place(TTablePlace::Paren, box.Index);
}

bool TTutorialFeature::OutcomeShown() const
{
    return FHost->Place(TTablePlace::Outcome)->isVisible();
}

QPoint TTutorialFeature::PointerPos() const
{
    return FPointer->Pos();
}

void TTutorialFeature::MovePointer(QPoint screen)
{
    FPointer->SetPos(screen);
}

void TTutorialFeature::RestorePointer(QPoint screen)
{
    if (FPointer->Drawn() || FPointer->Pos() != screen) FPointer->PutBack(screen);
}

QPoint TTutorialFeature::BoxSpot(TTutorBox box) const
{
    const QWidget* widget = Box(box);
    return widget->mapToGlobal(SpotIn(widget, box.Kind));
}

void TTutorialFeature::ClickBox(TTutorBox box)
{
    QWidget* widget = Box(box);
    const QPoint spot = SpotIn(widget, box.Kind);
    const QPointF local(spot);
    const QPointF global(widget->mapToGlobal(spot));
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void TTutorialFeature::CoverBoxes(TTutorialBlink boxes, bool inverted)
{
    Uncover();
    const bool operators = boxes == TTutorialBlink::OperatorBoxes;
    const QPixmap picture = BoxBackground(FHost->Pictures(), operators, inverted);
    const int count = operators ? OperatorCount : 2 * PairCount;
    for (int i = 0; i < count; ++i) {
        QWidget* box = Box({operators ? TTutorBox::Operator : TTutorBox::Paren, i});
        if (!box->isVisible()) continue;
        auto* cover = new QLabel(box);
        cover->setObjectName(QStringLiteral("BlinkCover"));
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        cover->setPixmap(picture);
        cover->setGeometry(box->rect());
        cover->show();
        FCovers.emplace_back(cover);
    }
}

void TTutorialFeature::Uncover()
{
    for (const QPointer<QLabel>& cover : FCovers) delete cover.data();
    FCovers.clear();
}

} // namespace zx::table
