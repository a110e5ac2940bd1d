#include "zx/settings/background.h"

#include <QPainter>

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
    } else if (id != 0) {
        const QImage image = pictures(id);
        QPainter painter(&target);
        const QSize step = image.deviceIndependentSize().toSize();
        for (int x = 0; x < width; x += std::max(step.width(), 1))
            for (int y = 0; y < height; y += std::max(step.height(), 1)) painter.drawImage(x, y, image);
    } else if (fade) {
        QPainter painter(&target);
        PaintGradient(painter, 1, color, QRect(0, 0, width, height), FadeEndColor);
    } else {
        target.fill(ColorFromRef(color));
    }
    return target;
}

} // namespace zx
