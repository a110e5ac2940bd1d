/*
 * A hidden child widget of the table that takes the keyboard and paints the table's own background
 * beneath itself. It tiles a shadow along its bottom and right strips and fills a tooltip-coloured
 * plate inside them. Through event, it claims Return, Enter, Space, Left and Right ahead of the
 * window's shortcuts. keyPressEvent then hands unmodified keys to the owner's handler and passes
 * on those the handler does not use.
 */
#include "tutorial_panel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace zx::table {

TTutorialPanel::TTutorialPanel(QWidget* table, std::function<void(QPainter&, const QRect&)> backdrop)
    : QWidget(table)
    , FBackdrop(std::move(backdrop))
{
    setObjectName(QStringLiteral("TutorialPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Width, 100);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

int TTutorialPanel::AccentRoom(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("\u00c0\u00c9\u00ca\u00d4\u00c7\u00dc\u56fd\u00c5"));
    // tightBoundingRect's top is negative above the baseline, so -top - ascent is how far the
    // sample's ink rises over the ascent: a top of -15 with an ascent of 12 gives 3, and adding 1
    // makes 4.
    return std::max(0, -ink.top() - metrics.ascent()) + 1;
}

bool TTutorialPanel::event(QEvent* event)
{
    // Its keys are its own while it has the focus (the window's shortcuts
    // for Return or Space would take them otherwise).
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad is stripped so that keypad Enter counts as unmodified; Escape and Tab are left
        // alone so the window's close shortcut and focus moves still work.
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && FOnKey && key->key() != Qt::Key_Escape
            && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_Left:
            case Qt::Key_Right:
                key->accept();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::event(event);
}

void TTutorialPanel::keyPressEvent(QKeyEvent* event)
{
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && FOnKey && FOnKey(event->key())) return;
    QWidget::keyPressEvent(event);
}

void TTutorialPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width(), h = height();
    painter.save();
    // Shifting by the panel's position lets the backdrop paint in the table's coordinates, where
    // geometry() is the panel's own rectangle.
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
    if (hasFocus()) {
        // The keyboard's ring round the plate.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.drawRect(plate.adjusted(3, 3, -4, -4));
    }
}

} // namespace zx::table
