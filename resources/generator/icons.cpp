// Toolbar image strips (stored inverted), the small image-list strips and
// marks, and the icons of the preferences tree and dialogs.
#include "artkit.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace zxart;

namespace {

// Used by gear and ribbon to place vertices at angles in radians.
constexpr double kPi = std::numbers::pi;
// Toolbars are light (system face, cream, tooltip yellow): soft edges are
// blended against a light colour.
constexpr QRgb kLightMatte = 0xFFF2F0E8;
const QColor kOutline(40, 44, 56);

// Round caps and joins keep the corners of small polygons blunt. The width defaults to 1 unit of
// the picture's box.
void outlinePen(QPainter& p, double w = 1.0)
{
    p.setPen(QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Each picture is drawn in a 24 x 24 box.
void start(QPainter& p)
{
    // The gradient spans y 3 to 21, matching the triangle's height of 3.5 to 20.5, so the
    // light-to-dark shading covers the whole shape.
    QLinearGradient g(0, 3, 0, 21);
    g.setColorAt(0, QColor(120, 220, 110));
    g.setColorAt(1, QColor(20, 140, 40));
    outlinePen(p);
    p.setBrush(g);
    QPolygonF tri;
    tri << QPointF(6, 3.5) << QPointF(21, 12) << QPointF(6, 20.5);
    p.drawPolygon(tri);
}

// The outline is set before the card body. The pen is then dropped so the heart is filled with no
// stroke. The heart is two mirrored cubics from a bottom point 3.6 below the centre up to a notch
// 2.2 above it.
void card(QPainter& p, QRectF r, QColor suit)
{
    outlinePen(p);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(r, 1.8, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(suit);
    const QPointF c = r.center();
    QPainterPath heart;
    heart.moveTo(c + QPointF(0, 3.6));
    heart.cubicTo(c + QPointF(-6, -1), c + QPointF(-2.6, -5.5), c + QPointF(0, -2.2));
    heart.cubicTo(c + QPointF(2.6, -5.5), c + QPointF(6, -1), c + QPointF(0, 3.6));
    p.drawPath(heart);
}

// A four-pointed star with an inner radius of 0.38 × r, for example 2.28 when r is 6.
void sparkle(QPainter& p, QPointF c, double r, QColor col)
{
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(col);
    starShape(p, c, r, r * 0.38, 4);
}

void newGame(QPainter& p)
{
    card(p, QRectF(4, 4.5, 12, 16.5), QColor(210, 30, 40));
    // Drawn after the card so it sits on top. The card spans x 4 to 16 and the sparkle reaches
    // from 11.5 to 23.5, so it overlaps the card's top-right corner.
    sparkle(p, QPointF(17.5, 6.5), 6, QColor(255, 214, 60));
}

void folder(QPainter& p, bool open)
{
    outlinePen(p);
    // This gradient is used only for the front flap. The back with its tab is filled with a flat
    // darker colour first and then covered by the front.
    QLinearGradient g(0, 5, 0, 20);
    g.setColorAt(0, QColor(255, 224, 120));
    g.setColorAt(1, QColor(226, 160, 40));
    p.setBrush(QColor(214, 150, 40));
    QPainterPath back;
    back.moveTo(2.5, 19.5);
    back.lineTo(2.5, 5.5);
    back.lineTo(8.5, 5.5);
    back.lineTo(10.5, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(g);
    QPolygonF front;
    // The open front is slanted, and its top edge runs to 22.5, past the back's right edge at
    // 19.5. The closed front is a rectangle starting at y 9.5.
    if (open)
        front << QPointF(2.5, 19.5) << QPointF(6, 10.5) << QPointF(22.5, 10.5) << QPointF(19.5, 19.5);
    else
        front << QPointF(2.5, 19.5) << QPointF(2.5, 9.5) << QPointF(19.5, 9.5) << QPointF(19.5, 19.5);
    p.drawPolygon(front);
}

void openFile(QPainter& p)
{
    folder(p, true);
}

void save(QPainter& p)
{
    outlinePen(p);
    QLinearGradient g(0, 3, 0, 21);
    g.setColorAt(0, QColor(90, 140, 230));
    g.setColorAt(1, QColor(30, 70, 160));
    p.setBrush(g);
    QPainterPath body;
    // The body outline cuts off the top-right corner between (17.5, 3.5) and (20.5, 6.5).
    body.moveTo(3.5, 3.5);
    body.lineTo(17.5, 3.5);
    body.lineTo(20.5, 6.5);
    body.lineTo(20.5, 20.5);
    body.lineTo(3.5, 20.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(235, 238, 245));
    p.drawRect(QRectF(7, 3.5, 10, 6));
    // The dark slot is filled with no pen. The outline comes back at 0.8 width for the label below
    // it.
    p.setBrush(QColor(60, 60, 70));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13.5, 4.5, 2.2, 4));
    p.setBrush(QColor(255, 255, 255));
    outlinePen(p, 0.8);
    p.drawRect(QRectF(6.5, 13, 11, 7.5));
}

void stop(QPainter& p)
{
    outlinePen(p);
    QLinearGradient g(0, 4, 0, 20);
    g.setColorAt(0, QColor(250, 110, 100));
    g.setColorAt(1, QColor(190, 20, 20));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 2.5, 2.5);
}

void review(QPainter& p)
{
    card(p, QRectF(2.5, 2.5, 11, 15), QColor(210, 30, 40));
    outlinePen(p, 1.0);
    // The lens colour has alpha 200, so the card's edge shows through the glass.
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(14, 13), 5.5, 5.5);
    p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 17), QPointF(21.5, 20.5));
}

void trophy(QPainter& p)
{
    outlinePen(p);
    QLinearGradient g(4, 0, 20, 0);
    g.setColorAt(0, QColor(255, 236, 130));
    g.setColorAt(1, QColor(214, 140, 10));
    // The handles are drawn first, as unfilled arcs: the left half of one circle (90° to 270°) and
    // the right half of another (−90° to 90°). The cup, drawn afterwards, covers their inner ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 110, 0), 1.6));
    p.drawArc(QRectF(2.5, 5, 7, 7), 90 * 16, 180 * 16);
    p.drawArc(QRectF(14.5, 5, 7, 7), -90 * 16, 180 * 16);
    outlinePen(p);
    p.setBrush(g);
    QPainterPath cup;
    cup.moveTo(6, 3.5);
    cup.lineTo(18, 3.5);
    cup.cubicTo(18, 11, 15, 14, 12, 14);
    cup.cubicTo(9, 14, 6, 11, 6, 3.5);
    p.drawPath(cup);
    p.drawRect(QRectF(10.5, 14, 3, 3.5));
    p.drawRoundedRect(QRectF(7, 17.5, 10, 3.5), 1, 1);
}

void gear(QPainter& p)
{
    outlinePen(p);
    QRadialGradient g(QPointF(10, 9), 12);
    g.setColorAt(0, QColor(200, 210, 225));
    g.setColorAt(1, QColor(100, 115, 140));
    p.setBrush(g);
    QPainterPath path;
    const QPointF c(12, 12);
    const int teeth = 8;
    // 32 vertices sit 11.25° apart. i % 4 < 2 puts two at radius 10 and then two at 7.4, giving
    // eight teeth with flat tops.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double r = (i % 4 < 2) ? 10 : 7.4;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    // The hole is added as a second subpath. QPainterPath fills with the odd-even rule by default,
    // so the disc stays unfilled.
    path.addEllipse(c, 3.2, 3.2);
    p.drawPath(path);
}

void rules(QPainter& p)
{
    outlinePen(p);
    p.setBrush(QColor(40, 90, 180));
    p.drawRoundedRect(QRectF(4.5, 2.5, 15, 19), 1.5, 1.5);
    p.setBrush(QColor(250, 250, 240));
    // A light strip along the bottom of the cover. The white "?" is then centred over the area
    // above it.
    p.drawRect(QRectF(6.5, 18.5, 13, 3));
    p.setPen(QColor(255, 255, 255));
    p.setFont(uiFont(13, QFont::Bold, true));
    p.drawText(QRectF(4.5, 1.5, 15, 17), Qt::AlignCenter, QStringLiteral("?"));
}

void tutorial(QPainter& p)
{
    outlinePen(p);
    p.setBrush(QColor(50, 56, 70));
    // The cap body is drawn before the diamond board, so the board covers the body's top edge. The
    // gold tassel runs from the board's centre to (20, 11.5), hangs down to 17.5 and ends in a
    // bead.
    QPainterPath cap;
    cap.moveTo(6.5, 11);
    cap.lineTo(6.5, 16);
    cap.cubicTo(9, 19, 15, 19, 17.5, 16);
    cap.lineTo(17.5, 11);
    p.drawPath(cap);
    QPolygonF board;
    board << QPointF(12, 4) << QPointF(23, 9) << QPointF(12, 14) << QPointF(1, 9);
    p.setBrush(QColor(70, 78, 96));
    p.drawPolygon(board);
    p.setPen(QPen(QColor(240, 190, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 9), QPointF(20, 11.5));
    p.drawLine(QPointF(20, 11.5), QPointF(20, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 40));
    p.drawEllipse(QPointF(20, 18.5), 1.6, 1.6);
}

// Hint: a light bulb with a highlight on its glass.
void bulb(QPainter& p)
{
    outlinePen(p);
    QRadialGradient glass(QPointF(10.5, 6.5), 9);
    glass.setColorAt(0, QColor(255, 248, 196));
    glass.setColorAt(1, QColor(250, 204, 48));
    p.setBrush(glass);
    QPainterPath globe;
    globe.addEllipse(QRectF(5, 1.5, 14, 14));
    QPainterPath neck;
    neck.moveTo(8.5, 13);
    neck.lineTo(15.5, 13);
    neck.lineTo(14.5, 17.5);
    neck.lineTo(9.5, 17.5);
    neck.closeSubpath();
    // Uniting the globe and the neck into one path gives a single outline with no seam where they
    // meet.
    p.drawPath(globe.united(neck));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(9, 18, 6, 4.5), 1.5, 1.5);
    p.setPen(QPen(kOutline, 0.8));
    p.drawLine(QPointF(9.4, 20.2), QPointF(14.6, 20.2));
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(8, 4.5, 8, 8), 100 * 16, 70 * 16);
}

// The navigation pictures, in a 20 x 20 box.
void navTriangle(QPainter& p, double x, bool left)
{
    QLinearGradient g(0, 4, 0, 16);
    g.setColorAt(0, QColor(110, 170, 250));
    g.setColorAt(1, QColor(20, 80, 190));
    outlinePen(p);
    p.setBrush(g);
    QPolygonF t;
    // Each triangle is 7 wide from x. The left one points at x, the right one at x + 7. Both span
    // y 3.5 to 16.5.
    if (left)
        t << QPointF(x + 7, 3.5) << QPointF(x, 10) << QPointF(x + 7, 16.5);
    else
        t << QPointF(x, 3.5) << QPointF(x + 7, 10) << QPointF(x, 16.5);
    p.drawPolygon(t);
}

void navBar(QPainter& p, double x)
{
    outlinePen(p);
    p.setBrush(QColor(20, 80, 190));
    p.drawRect(QRectF(x, 3.5, 2.5, 13));
}

void first(QPainter& p)
{
    // The bar covers x 3 to 5.5. The triangles cover 6.5 to 13.5 and 11.5 to 18.5, so the second
    // overlaps the first by 2 and is drawn over it.
    navBar(p, 3);
    navTriangle(p, 6.5, true);
    navTriangle(p, 11.5, true);
}
void prev(QPainter& p)
{
    navTriangle(p, 6.5, true);
}
void next(QPainter& p)
{
    navTriangle(p, 6.5, false);
}
void last(QPainter& p)
{
    // Mirrors first: triangles from 1.5 and 6.5, then the bar from 14.5 to 17.
    navTriangle(p, 1.5, false);
    navTriangle(p, 6.5, false);
    navBar(p, 14.5);
}
void replay(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    // The same arc is stroked twice, first dark at 4.4 wide and then green at 2.4. That leaves a
    // 1-unit dark border on each side ((4.4 − 2.4) / 2). Flat caps keep the arc's ends square.
    p.setPen(QPen(kOutline, 4.4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(4, 4, 12, 12), 100 * 16, 290 * 16);
    p.setPen(QPen(QColor(40, 150, 70), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(4, 4, 12, 12), 100 * 16, 290 * 16);
    outlinePen(p, 0.9);
    p.setBrush(QColor(40, 150, 70));
    QPolygonF head;
    head << QPointF(8.5, 0.8) << QPointF(13.5, 4.0) << QPointF(8.5, 7.4);
    p.drawPolygon(head);
}
void closeX(QPainter& p)
{
    // Same two-pass border as replay: 4.6 under 2.6 leaves 1 unit of outline on each side, with
    // round ends.
    p.setPen(QPen(kOutline, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 5.5), QPointF(5.5, 14.5));
    p.setPen(QPen(QColor(220, 50, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 5.5), QPointF(5.5, 14.5));
}

enum class Tone { Normal, Light, Gray };

// The image is taken by value, so toning it leaves the caller's copy untouched. Normal returns it
// as it is. Light mixes each pixel with white at 0.28. Gray takes the qGray luminance and mixes it
// with light gray at 0.45. Each pixel keeps its original alpha.
QImage toned(QImage argb, Tone tone)
{
    if (tone == Tone::Normal) return argb;
    for (int y = 0; y < argb.height(); ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = QColor::fromRgba(d[x]);
            QColor n;
            if (tone == Tone::Light) {
                // Softer at rest; the full colours show under the mouse.
                n = mix(c, QColor(255, 255, 255), 0.28);
            } else {
                const int l = qGray(c.rgb());
                n = mix(QColor(l, l, l), QColor(236, 236, 236), 0.45);
            }
            n.setAlpha(c.alpha());
            d[x] = n.rgba();
        }
    }
    return argb;
}

using Draw = void (*)(QPainter&);

// A strip of pictures `cell` pixels square, drawn in a `unit`-sized box.
QImage strip(const std::vector<Draw>& pics, int cell, double unit, Tone tone, QRgb matte)
{
    // The strip is one row of cells, so 10 pictures at 24 make 240 × 24, and at 48 they make 480 ×
    // 48.
    QImage argb(int(pics.size()) * cell, cell, QImage::Format_ARGB32);
    argb.fill(Qt::transparent);
    QPainter p(&argb);
    for (size_t i = 0; i < pics.size(); ++i) {
        // Each picture is supersampled and toned on its own before it is placed. The scale maps
        // the unit box onto the cell: 24 / 24 = 1, 16 / 24 for the small list, and 48 / 24 = 2 at
        // double size.
        const QImage one = supersample(QSize(cell, cell), 4, [&](QPainter& q) {
            q.scale(cell / unit, cell / unit);
            pics[i](q);
        });
        p.drawImage(int(i) * cell, 0, toned(one, tone));
    }
    p.end();
    // Composing the whole strip first and flattening once gives every cell the same key and matte.
    return flattenKeyed(argb, kKey, matte);
}

QImage iconImage(Draw d, int size, double unit, bool hardEdges)
{
    QImage img = supersample(QSize(size, size), 4, [&](QPainter& q) {
        q.scale(size / unit, size / unit);
        d(q);
    });
    // Pixels with alpha under 128 become 0. The rest are blended toward white by their alpha and
    // written as opaque RGB. For example, alpha 200 gives alphaF ≈ 0.78 in the mix.
    if (hardEdges) {
        // The variants for older systems: one-bit transparency.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                if (c.alpha() < 128)
                    img.setPixel(x, y, 0);
                else
                    img.setPixel(x, y,
                        mix(QColor(255, 255, 255), QColor(c.red(), c.green(), c.blue()), c.alphaF()).rgb());
            }
    }
    return img;
}

// Tree and dialog icons, in a 16 x 16 box (48 x 48 ones scale it).
void speaker(QPainter& p)
{
    outlinePen(p, 0.8);
    p.setBrush(QColor(110, 120, 140));
    QPolygonF s;
    s << QPointF(1.5, 6) << QPointF(4.5, 6) << QPointF(8.5, 2.5) << QPointF(8.5, 13.5) << QPointF(4.5, 10)
      << QPointF(1.5, 10);
    p.drawPolygon(s);
}
// Two concentric-looking arcs to the right of the speaker, each sweeping −50° to 50°.
void soundOn(QPainter& p)
{
    speaker(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 120, 210), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6, 5, 6, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(4, 2.5, 11, 11), -50 * 16, 100 * 16);
}
void soundOff(QPainter& p)
{
    speaker(p);
    p.setPen(QPen(QColor(210, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 5.5), QPointF(14.5, 10.5));
    p.drawLine(QPointF(14.5, 5.5), QPointF(10, 10.5));
}
void item(QPainter& p)
{
    outlinePen(p, 0.8);
    QRadialGradient g(QPointF(7, 7), 5);
    g.setColorAt(0, QColor(200, 215, 235));
    g.setColorAt(1, QColor(110, 130, 165));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 3.6, 3.6);
}
void applied(QPainter& p)
{
    outlinePen(p, 0.8);
    QRadialGradient g(QPointF(6.5, 6), 8);
    g.setColorAt(0, QColor(130, 220, 120));
    g.setColorAt(1, QColor(30, 140, 50));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(QPen(QColor(255, 255, 255), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath t;
    t.moveTo(4.8, 8.2);
    t.lineTo(7.1, 10.5);
    t.lineTo(11.4, 5.4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
}
void folderClosed(QPainter& p)
{
    // Shrinks the folder's 24-unit drawing into this 16-unit box before it is drawn.
    p.scale(16.0 / 24, 16.0 / 24);
    folder(p, false);
}
void folderOpen(QPainter& p)
{
    p.scale(16.0 / 24, 16.0 / 24);
    folder(p, true);
}
void playSound(QPainter& p)
{
    // A 0.35 outline because this icon is only built at 48 and 96. At 48 the scale is 48 / 16 = 3,
    // so the line is about 1.05 pixels.
    outlinePen(p, 0.35);
    QRadialGradient g(QPointF(6.5, 5.5), 9);
    g.setColorAt(0, QColor(140, 200, 255));
    g.setColorAt(1, QColor(20, 80, 180));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7.4, 7.4);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    QPolygonF t;
    t << QPointF(6.2, 4.6) << QPointF(11.4, 8) << QPointF(6.2, 11.4);
    p.drawPolygon(t);
}
void ribbon(QPainter& p)
{
    outlinePen(p, 0.35);
    p.setBrush(QColor(30, 80, 190));
    QPolygonF tailL, tailR;
    // The tails are drawn before the rosette, which covers their tops. The rosette has 24 vertices
    // at 15° steps, alternating between radii 6.4 and 5.2.
    tailL << QPointF(5, 9) << QPointF(3, 15.5) << QPointF(5.2, 14.6) << QPointF(6.4, 16) << QPointF(8, 10);
    tailR << QPointF(11, 9) << QPointF(13, 15.5) << QPointF(10.8, 14.6) << QPointF(9.6, 16) << QPointF(8, 10);
    p.drawPolygon(tailL);
    p.drawPolygon(tailR);
    QRadialGradient g(QPointF(7, 5), 7);
    g.setColorAt(0, QColor(255, 236, 130));
    g.setColorAt(1, QColor(220, 150, 20));
    p.setBrush(g);
    QPolygonF rosette;
    for (int i = 0; i < 24; ++i) {
        const double r = i % 2 ? 5.2 : 6.4;
        const double a = i * kPi / 12;
        rosette << QPointF(8 + r * std::cos(a), 6.5 + r * std::sin(a));
    }
    p.drawPolygon(rosette);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(8, 6.5), 3.6, 3.6);
    p.setPen(QColor(255, 255, 255));
    p.setFont(uiFont(4, QFont::Bold));
    p.drawText(QRectF(4, 4, 8, 5), Qt::AlignCenter, QStringLiteral("1"));
}

QImage mark(bool won, int scale)
{
    // Won reuses the applied tick disc. Lost draws a red disc of the same size with a white X.
    // scale is 1 or 2 in the calls below.
    const QImage argb = supersampleAt(scale, QSize(16, 16), 4, [&](QPainter& p) {
        if (won) {
            applied(p);
        } else {
            outlinePen(p, 0.8);
            QRadialGradient g(QPointF(6.5, 6), 8);
            g.setColorAt(0, QColor(250, 120, 110));
            g.setColorAt(1, QColor(180, 20, 30));
            p.setBrush(g);
            p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
            p.setPen(QPen(QColor(255, 255, 255), 1.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
            p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
        }
    });
    // Rows are white, or the highlight colour while selected.
    return flattenKeyed(argb, kKey, 0xFFFFFFFF);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    const Output out(args.out, args.contact);

    // Start 0, New Game 1, Open 2, Save 3, Stop 4, Review 5, Hi-Scores 6,
    // Preferences 7, Rules 8, Tutorial 9.
    const std::vector<Draw> large
        = {start, newGame, openFile, save, stop, review, trophy, gear, rules, tutorial};
    // The hint's button, a strip of its own (the feature adds it to the bar).
    const std::vector<Draw> hint = {bulb};
    // First, Previous, Next, Last, Replay, Close.
    const std::vector<Draw> learn = {first, prev, next, last, replay, closeX};

    ContactSheet sheet(QStringLiteral("Toolbar strips, image lists and icons"), 2, 0xFFECE9D8);
    // Nine strips: three sets, each in Normal, Light and Gray, numbered 113 to 121.
    const struct {
        int id;
        const char* what;
        const std::vector<Draw>* pics;
        int cell;
        double unit;
        Tone tone;
    } strips[] = {{113, "large", &large, 24, 24, Tone::Normal},
        {114, "large light", &large, 24, 24, Tone::Light}, {115, "large gray", &large, 24, 24, Tone::Gray},
        {116, "learn", &learn, 20, 20, Tone::Normal}, {117, "learn light", &learn, 20, 20, Tone::Light},
        {118, "learn gray", &learn, 20, 20, Tone::Gray}, {119, "hint", &hint, 24, 24, Tone::Normal},
        {120, "hint light", &hint, 24, 24, Tone::Light}, {121, "hint gray", &hint, 24, 24, Tone::Gray}};
    for (const auto& s : strips) {
        const QImage img = strip(*s.pics, s.cell, s.unit, s.tone, kLightMatte);
        out.binary(s.id, img);
        // The same drawing in cells twice as large, for HiDPI screens.
        out.binary(s.id, strip(*s.pics, s.cell * 2, s.unit, s.tone, kLightMatte), 2);
        sheet.add(img, QStringLiteral("BINARY %1 %2").arg(s.id).arg(QLatin1String(s.what)));
    }
    // The same large drawings at 16 pixels (scale 16 / 24), on a white matte instead of the light
    // toolbar one.
    const QImage small = strip(large, 16, 24, Tone::Normal, 0xFFFFFFFF);
    const QImage smallGray = strip(large, 16, 24, Tone::Gray, 0xFFFFFFFF);
    out.bitmap(166, small);
    out.bitmap(165, smallGray);
    out.bitmap(160, mark(true, 1));
    out.bitmap(161, mark(false, 1));
    // The image lists and marks at twice the size, for HiDPI screens.
    out.bitmap(166, strip(large, 32, 24, Tone::Normal, 0xFFFFFFFF), 2);
    out.bitmap(165, strip(large, 32, 24, Tone::Gray, 0xFFFFFFFF), 2);
    out.bitmap(160, mark(true, 2), 2);
    out.bitmap(161, mark(false, 2), 2);
    sheet.add(small, QStringLiteral("166 small"));
    sheet.add(smallGray, QStringLiteral("165 small gray"));
    sheet.add(mark(true, 1), QStringLiteral("160 won"));
    sheet.add(mark(false, 1), QStringLiteral("161 lost"));

    const struct {
        int id;
        Draw draw;
        int size;
    } icons[] = {{101, soundOff, 16}, {102, soundOn, 16}, {103, item, 16}, {104, folderClosed, 16},
        {105, folderOpen, 16}, {107, playSound, 48}, {108, ribbon, 48}, {109, applied, 16}};
    // Each icon yields four images. The soft-edged ones go under ic.id and the one-bit ones under
    // ic.id + 100 (101 becomes 201), each at single and double size.
    for (const auto& ic : icons) {
        const QImage modern = iconImage(ic.draw, ic.size, 16, false);
        const QImage older = iconImage(ic.draw, ic.size, 16, true);
        out.icon(ic.id, modern);
        out.icon(ic.id + 100, older);
        out.icon(ic.id, iconImage(ic.draw, ic.size * 2, 16, false), 2);
        out.icon(ic.id + 100, iconImage(ic.draw, ic.size * 2, 16, true), 2);
        sheet.add(modern, QStringLiteral("ICON %1").arg(ic.id), false);
        sheet.add(older, QStringLiteral("ICON %1").arg(ic.id + 100), false);
    }
    out.contact(QStringLiteral("icons"), sheet.render(3));
    return 0;
}
