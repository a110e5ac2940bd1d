/*
 * Demonstrations move the pointer through this code: the real cursor where the platform allows it,
 * else an arrow drawn as a child of the window. SetPos tries the real cursor first and switches to
 * the drawn arrow for good once a move does not take. PutBack hides the arrow or moves the cursor
 * back.
 */
#include "demo_pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace zx::table {

namespace {

// Shared by every TDemoPointer, and read again on each SetPos, so ForceDrawn also reaches pointers
// made before it.
bool gForceDrawn = false;

// Wayland gives no client the right to move the pointer; elsewhere a move
// that does not take (a remote desktop, a locked pointer) shows on the
// first try.
bool PlatformMovesPointer()
{
    return !gForceDrawn && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

constexpr int ArrowWidth = 13;
constexpr int ArrowHeight = 21;

} // namespace

TDrawnPointer::TDrawnPointer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DemoPointer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // One pixel wider and taller than the arrow, so the outline stroked around the path's far
    // corners is not clipped.
    resize(ArrowWidth + 1, ArrowHeight + 1);
}

void TDrawnPointer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 17);
    arrow.lineTo(4.5, 13);
    arrow.lineTo(7.5, 20);
    arrow.lineTo(10, 19);
    arrow.lineTo(7, 12.5);
    arrow.lineTo(12.5, 12.5);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

TDemoPointer::TDemoPointer(QWidget* window)
    : FWindow(window)
    , FDrawn(!PlatformMovesPointer())
{
    // The drawn pointer starts where the real one is, so Pos answers the same before any move.
    FDrawnPos = QCursor::pos();
}

TDemoPointer::~TDemoPointer()
{
    delete FArrow.data();
}

void TDemoPointer::ForceDrawn(bool on)
{
    gForceDrawn = on;
}

QPoint TDemoPointer::Pos() const
{
    return FDrawn ? FDrawnPos : QCursor::pos();
}

void TDemoPointer::SetPos(QPoint screen)
{
    if (!FDrawn && !PlatformMovesPointer()) FDrawn = true;
    if (!FDrawn) {
        QCursor::setPos(screen);
        // Reading the cursor back catches a move that did not take; from then on this pointer
        // stays drawn.
        if (QCursor::pos() == screen) return;
        FDrawn = true;
    }
    ShowDrawnAt(screen);
}

void TDemoPointer::PutBack(QPoint screen)
{
    if (FDrawn) {
        if (FArrow) FArrow->hide();
        FDrawnPos = screen;
    } else {
        QCursor::setPos(screen);
    }
}

void TDemoPointer::ShowDrawnAt(QPoint screen)
{
    FDrawnPos = screen;
    // Without a window only the position is kept, which Pos still reports.
    if (!FWindow) return;
    if (!FArrow) FArrow = new TDrawnPointer(FWindow);
    FArrow->move(FWindow->mapFromGlobal(screen));
    FArrow->raise();
    FArrow->show();
}

} // namespace zx::table
