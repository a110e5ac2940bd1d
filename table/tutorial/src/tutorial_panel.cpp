#include "tutorial_panel.h"

#include <QPainter>

namespace zx::table {

TTutorialPanel::TTutorialPanel(QWidget* table, std::function<void(QPainter&, const QRect&)> backdrop)
    : QWidget(table)
    , FBackdrop(std::move(backdrop))
{
    setObjectName(QStringLiteral("TutorialPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Width, 100);
    hide();
}

void TTutorialPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width(), h = height();
    painter.save();
    painter.translate(-pos());
    FBackdrop(painter, geometry());
    painter.restore();
    if (!FShadow.isNull()) {
        const int p = std::max(1, FShadow.width());
        for (int x = ShadowSize; x <= w; x += p) painter.drawPixmap(x, h - ShadowSize, FShadow);
        for (int y = ShadowSize; y <= h; y += p) painter.drawPixmap(w - ShadowSize, y, FShadow);
    }
    const QRect plate(0, 0, w - ShadowSize, h - ShadowSize);
    painter.fillRect(plate, palette().color(QPalette::ToolTipBase));
    painter.setPen(Qt::black);
    painter.drawRect(plate.adjusted(0, 0, -1, -1));
}

} // namespace zx::table
