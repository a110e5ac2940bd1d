// The window background and the two-colour gradient painter, shared by the
// table and the preferences preview.
#pragma once

#include <zx/settings/settings.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class QPainter;

namespace zx {

// Dark grey, the end colour of a faded background.
inline constexpr TColorRef FadeEndColor = 0x333333;

// 0x00BBGGRR as a colour.
QColor ColorFromRef(TColorRef ref);

// Windows' MulDiv: a * b / c rounded to the nearest, halves away from zero;
// -1 when c is 0.
int MulDiv(int a, int b, int c);

// Two-colour gradient in 256 bands, band 0 exactly FromColor and band 255
// exactly ToColor; style 0 left to right, 1 top to bottom. Paints
// (rect.right() + 1) x (rect.bottom() + 1) pixels from (0, 0): the
// rectangle's left and top are not subtracted.
void PaintGradient(QPainter& painter, int style, TColorRef fromColor, const QRect& rect, TColorRef toColor);

// Where background pictures come from: the picture of a resource id, or an
// exception when there is none. The table passes its resource module.
using TPictureSource = std::function<QImage(int id)>;

// Paints, where it meets Area, the background of a table of Size: Tile
// tiled from the top-left corner (the right and bottom tiles cut) when it is
// not null, else Color (faded top to bottom to dark grey when Fade); a part
// of Area beyond Size gets the plain colour. A tile of ratio 2 (a 2x
// variant) is tiled at its 1x size. The table paints this way on every
// paint event instead of keeping a picture of the window's size.
void PaintBackground(
    QPainter& painter, const QImage& tile, TColorRef color, bool fade, QSize size, const QRect& area);

// A background of Width x Height: picture Id of Pictures tiled from the
// top-left corner (the right and bottom tiles cut), or, for Id 0, Color
// (faded top to bottom to dark grey when Fade). Pictures are never faded.
// Whatever Pictures throws for a missing picture passes through. For a
// HiDPI screen (Ratio above 1) it is made with twice the pixels and ratio
// 2; a picture of ratio 2 (a 2x variant) is tiled at its 1x size.
QImage ComposeBackground(const TPictureSource& pictures, int id, TColorRef color, bool fade, int width,
    int height, qreal ratio = 1);

} // namespace zx
