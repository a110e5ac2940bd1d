#include "zx/settings/background.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

namespace zx {

QColor ColorFromRef(TColorRef ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long divisor = std::llabs(c);
    const long long q = (std::llabs(p) + divisor / 2) / divisor;
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

void PaintGradient(QPainter& painter, int style, TColorRef fromColor, const QRect& rect, TColorRef toColor)
{
    const int w = rect.right() + 1;
    const int h = rect.bottom() + 1;
    if (w <= 0 || h <= 0) return;
    const int from[3] = {int(fromColor & 0xFF), int((fromColor >> 8) & 0xFF), int((fromColor >> 16) & 0xFF)};
    const int to[3] = {int(toColor & 0xFF), int((toColor >> 8) & 0xFF), int((toColor >> 16) & 0xFF)};
    // The bands go straight onto the target: a picture of the window's size
    // in between costs start-up a full extra fill and copy.
    for (int i = 0; i < 256; ++i) {
        int c[3];
        for (int k = 0; k < 3; ++k) c[k] = (from[k] + MulDiv(i, to[k] - from[k], 255)) & 0xFF;
        const QColor color(c[0], c[1], c[2]);
        if (style == 0) {
            const int x0 = MulDiv(i, w, 256), x1 = MulDiv(i + 1, w, 256);
            painter.fillRect(QRect(x0, 0, x1 - x0, h), color);
        } else {
            const int y0 = MulDiv(i, h, 256), y1 = MulDiv(i + 1, h, 256);
            painter.fillRect(QRect(0, y0, w, y1 - y0), color);
        }
    }
}

void PaintBackground(
    QPainter& painter, const QImage& tile, TColorRef color, bool fade, QSize size, const QRect& area)
{
    const QRect table(QPoint(0, 0), size);
    const QRect inside = area & table;
    if (inside != area) {
        // Only what lies outside the table, so that nothing is painted twice.
        const QRegion outside = QRegion(area) - QRegion(table);
        for (const QRect& r : outside) painter.fillRect(r, ColorFromRef(color));
    }
    if (inside.isEmpty()) return;
    if (!tile.isNull()) {
        const QSize step = tile.deviceIndependentSize().toSize().expandedTo(QSize(1, 1));
        // The tiles that meet the area, cut at the table's edges as a
        // picture of the table's size would cut them.
        painter.save();
        painter.setClipRect(inside, Qt::IntersectClip);
        for (int x = inside.left() / step.width() * step.width(); x <= inside.right(); x += step.width())
            for (int y = inside.top() / step.height() * step.height(); y <= inside.bottom(); y += step.height())
                painter.drawImage(x, y, tile);
        painter.restore();
    } else if (fade) {
        // The bands of the whole table's height, only those that meet the area.
        const TColorRef to = FadeEndColor;
        const int h = size.height();
        for (int i = 0; i < 256; ++i) {
            const int y0 = MulDiv(i, h, 256), y1 = MulDiv(i + 1, h, 256);
            const QRect band = QRect(0, y0, size.width(), y1 - y0) & inside;
            if (band.isEmpty()) continue;
            int c[3];
            for (int k = 0; k < 3; ++k) {
                const int from = int((color >> (8 * k)) & 0xFF), end = int((to >> (8 * k)) & 0xFF);
                c[k] = (from + MulDiv(i, end - from, 255)) & 0xFF;
            }
            painter.fillRect(band, QColor(c[0], c[1], c[2]));
        }
    } else {
        painter.fillRect(inside, ColorFromRef(color));
    }
}

QImage ComposeBackground(
    const TPictureSource& pictures, int id, TColorRef color, bool fade, int width, int height, qreal ratio)
{
    // Painted in Width x Height units on ratio times as many pixels.
    ratio = ratio > 1 ? 2 : 1;
    QImage target(QSize(std::max(width, 1), std::max(height, 1)) * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    if (width < 1 || height < 1) {
        // Nothing to draw on; the stand-in pixel shows the colour.
        target.fill(ColorFromRef(color));
        return target;
    }
    const QImage tile = id != 0 ? pictures(id) : QImage();
    QPainter painter(&target);
    const QRect all(0, 0, width, height);
    PaintBackground(painter, tile, color, fade, all.size(), all);
    return target;
}

} // namespace zx
