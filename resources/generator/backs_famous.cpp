// "Famous pictures": our own small drawings in the manner of five painters
// (Mondrian, Seurat, Van Gogh, Kandinsky, Klimt); none copies a painting.
#include "backs.h"

#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

// Primary-colour blocks between black bars.
void mondrian(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(246, 242, 232));
    // at() turns offsets inside the inner area into coordinates in r. The layout assumes a 62 by
    // 87 area, the width and height that the full-length bars use.
    auto at = [&](double x, double y, double w, double h) { return QRectF(r.left() + x, r.top() + y, w, h); };
    // Colour blocks are filled first and the black bars after them, so every block edge ends under
    // a bar.
    p.fillRect(at(0, 0, 24, 30), QColor(206, 32, 36));
    p.fillRect(at(44, 58, 18, 29), QColor(22, 60, 160));
    p.fillRect(at(0, 72, 12, 15), QColor(250, 206, 30));
    p.fillRect(at(44, 0, 18, 12), QColor(250, 206, 30));
    p.fillRect(at(24, 46, 20, 12), QColor(22, 60, 160));
    const QColor bar(20, 20, 24);
    // Thick full-height bars at x 24 and 44, each 2.4 wide and centred on its line. The thinner
    // 2-unit bars further down run only inside one panel.
    for (double x : {24.0, 44.0}) p.fillRect(at(x - 1.2, 0, 2.4, 87), bar);
    p.fillRect(at(12 - 1, 58, 2, 29), bar);
    for (double y : {30.0, 58.0}) p.fillRect(at(0, y - 1.2, 62, 2.4), bar);
    p.fillRect(at(44, 12 - 1, 18, 2), bar);
    p.fillRect(at(0, 72 - 1, 12, 2), bar);
    p.fillRect(at(24, 46 - 1, 20, 2), bar);
}

// Pointillism: a park by the water made of small dots of pure colour.
void seurat(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(200, 215, 200));
    // A fixed seed, 102, the same number as this design's id.
    Rng rng(102);
    p.setPen(Qt::NoPen);
    // Picks a dot colour by region, tested in order so earlier regions win: the crown ellipse
    // around (18,34) with radii 14 and 17, the trunk from the crown centre down to y 66, the river
    // band 62 to 70, grass from 70, meadow from 50, and sky above. For (18,40) the scaled distance
    // is 6/17 = 0.35, so it is crown green. For (18,55) it is 21/17 = 1.24, so the trunk test
    // gives brown.
    auto colourAt = [&](double x, double y) -> QColor {
        // A tree (trunk and crown), grass, a river, sky.
        const double tx = 18, ty = 34;
        if (std::hypot((x - tx) / 14, (y - ty) / 17) < 1)
            return rng.uniform() < 0.5 ? QColor(30, 110, 50) : QColor(80, 150, 40);
        if (std::abs(x - tx) < 1.8 && y > ty && y < 66) return QColor(100, 60, 30);
        if (y > 62 && y < 70) return rng.uniform() < 0.6 ? QColor(60, 130, 200) : QColor(240, 240, 250);
        if (y >= 70) return rng.uniform() < 0.55 ? QColor(70, 160, 40) : QColor(220, 200, 60);
        if (y > 50) return rng.uniform() < 0.5 ? QColor(90, 170, 60) : QColor(250, 220, 90);
        return rng.uniform() < 0.6 ? QColor(130, 190, 240)
                                   : (rng.uniform() < 0.5 ? QColor(255, 240, 200) : QColor(250, 190, 160));
    };
    // 2600 dots of radius 0.75 scattered over the whole area, each coloured by where it lands.
    for (int i = 0; i < 2600; ++i) {
        const double x = rng.range(0, 62), y = rng.range(0, 87);
        p.setBrush(colourAt(x, y));
        p.drawEllipse(QPointF(r.left() + x, r.top() + y), 0.75, 0.75);
    }
    // A lady with a parasol, dotted in dark colours.
    for (int i = 0; i < 600; ++i) {
        // 600 samples in the box 38..56 by 38..72. Only those inside the parasol, head or body are
        // drawn, but the rejected ones still use up random numbers.
        const double x = rng.range(38, 56), y = rng.range(38, 72);
        // The top of an 8 by 4 ellipse centred at (47,42), cut off at y 43.
        const bool parasol = std::hypot((x - 47) / 8, (y - 42) / 4) < 1 && y < 43;
        // A skirt that widens downward: half-width 1.4 at y 46, growing 0.22 per unit to 6.68 at y
        // 70.
        const bool body = std::abs(x - 47) < (y - 46) * 0.22 + 1.4 && y > 46 && y < 70;
        const bool head = std::hypot(x - 47, y - 46) < 1.8;
        if (!parasol && !body && !head) continue;
        // The parasol wins over the head, and the head over the body, where they overlap.
        p.setBrush(parasol ? (rng.uniform() < 0.5 ? QColor(200, 60, 60) : QColor(240, 140, 120))
                : head     ? QColor(240, 190, 160)
                           : (rng.uniform() < 0.6 ? QColor(30, 30, 60) : QColor(80, 50, 90)));
        p.drawEllipse(QPointF(r.left() + x, r.top() + y), 0.7, 0.7);
    }
}

// Swirling night sky, stars with halos, a dark cypress and a village.
void vanGogh(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(20, 40, 110));
    Rng rng(103);
    // Short brush strokes following a swirling flow.
    for (int i = 0; i < 900; ++i) {
        // Start points reach slightly past the left and right edges and stop at y 62, so the
        // strokes fill the sky down to the hills.
        const double x = rng.range(-2, 64), y = rng.range(-2, 62);
        // Stroke direction varies smoothly with position, so neighbouring strokes line up into a
        // flow; the (y-30)*0.02 term tilts it with height.
        const double a
            = std::sin(x * 0.09 + y * 0.05) * 1.4 + std::cos(y * 0.12 - x * 0.03) + (y - 30) * 0.02;
        const QColor c = rng.uniform() < 0.4
            ? QColor(60, 100, 190)
            : (rng.uniform() < 0.5 ? QColor(110, 160, 220) : QColor(30, 60, 150));
        p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF s(r.left() + x, r.top() + y);
        p.drawLine(s, s + QPointF(3 * std::cos(a), 3 * std::sin(a)));
    }
    // The great swirl.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        p.setPen(
            QPen(k % 2 ? QColor(200, 220, 240) : QColor(140, 180, 230), 1.1, Qt::SolidLine, Qt::RoundCap));
        // All four arcs share one centre. x is 16-3k plus half of 20+6k, which is 26 for every k,
        // and y stays 25 in the same way. Each ring is larger, starts 20 degrees further round and
        // spans 250 degrees.
        p.drawArc(QRectF(r.left() + 16 - k * 3, r.top() + 18 - k * 2, 20 + k * 6, 14 + k * 4),
            (30 + k * 20) * 16, 250 * 16);
    }
    // Stars with glowing rings, and the moon.
    auto glow = [&](QPointF c, double rad, QColor core) {
        // Rings are drawn outermost first, at radius rad+1.5k with alpha 90+30k, so the outer ring
        // (k 3, rad+4.5, alpha 180) is the most opaque. The solid core is drawn last, over all of
        // them.
        for (int k = 3; k >= 1; --k) {
            p.setPen(QPen(QColor(250, 230, 120, 90 + k * 30), 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, rad + k * 1.5, rad + k * 1.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(c, rad, rad);
    };
    glow(r.topLeft() + QPointF(52, 10), 4, QColor(255, 220, 80));
    glow(r.topLeft() + QPointF(10, 12), 1.8, QColor(255, 250, 200));
    glow(r.topLeft() + QPointF(30, 8), 1.6, QColor(255, 250, 200));
    glow(r.topLeft() + QPointF(46, 34), 1.8, QColor(255, 250, 200));
    // Hills and a village with lit windows.
    p.setPen(Qt::NoPen);
    QPainterPath hills;
    // The hills and the cypress reach one unit past the left, right and bottom of r, so their
    // fills run to the border.
    hills.moveTo(r.left() - 1, r.top() + 66);
    hills.cubicTo(r.left() + 20, r.top() + 56, r.left() + 40, r.top() + 64, r.right() + 1, r.top() + 58);
    hills.lineTo(r.right() + 1, r.bottom() + 1);
    hills.lineTo(r.left() - 1, r.bottom() + 1);
    p.setBrush(QColor(20, 40, 80));
    p.drawPath(hills);
    for (int i = 0; i < 7; ++i) {
        // Seven houses 5.5 apart, starting 22 in. Each is raised 0, 1 or 2 by i%3 for an uneven
        // roofline and gets a lit window.
        const double x = r.left() + 22 + i * 5.5, y = r.top() + 70 + (i % 3);
        p.setBrush(QColor(40, 60, 90));
        p.drawRect(QRectF(x, y, 4.5, 4));
        p.setBrush(QColor(255, 210, 80));
        p.drawRect(QRectF(x + 1.4, y + 1.2, 1.4, 1.4));
    }
    // The cypress flame.
    QPainterPath cypress;
    const double cx = r.left() + 12;
    cypress.moveTo(cx - 6, r.bottom() + 1);
    // Two curves rise from below the bottom to a tip at (cx+1, top+18) and come back down, making
    // a narrow flame shape.
    cypress.cubicTo(cx - 8, r.top() + 60, cx - 2, r.top() + 36, cx + 1, r.top() + 18);
    cypress.cubicTo(cx + 4, r.top() + 36, cx + 9, r.top() + 60, cx + 6, r.bottom() + 1);
    p.setBrush(QColor(16, 40, 24));
    p.drawPath(cypress);
    p.setPen(QPen(QColor(40, 80, 40), 0.7));
    // Eight short strokes 7 units apart mark branches on the dark cypress.
    for (int i = 0; i < 8; ++i)
        p.drawLine(
            QPointF(cx - 2 + (i % 3), r.top() + 30 + i * 7), QPointF(cx + 1 + (i % 2), r.top() + 26 + i * 7));
}

// Circles in circles, lines and a checker on warm paper.
void kandinsky(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(240, 228, 200));
    p.setPen(Qt::NoPen);
    // Draws concentric discs from the outer radius inward, shrinking each time by rad divided by
    // the number of colours, so each colour shows as a band. With rad 15 and four colours the
    // radii are 15, 11.25, 7.5 and 3.75.
    auto rings = [&](QPointF c, double rad, std::initializer_list<QColor> colours) {
        double k = rad;
        const double step = rad / colours.size();
        for (const QColor& col : colours) {
            p.setBrush(col);
            p.drawEllipse(c, k, k);
            k -= step;
        }
    };
    const QPointF o = r.topLeft();
    rings(o + QPointF(20, 22), 15,
        {QColor(30, 40, 110), QColor(230, 120, 40), QColor(250, 210, 60), QColor(180, 30, 50)});
    rings(o + QPointF(46, 56), 11, {QColor(200, 40, 60), QColor(40, 120, 90), QColor(250, 240, 220)});
    rings(o + QPointF(16, 70), 7, {QColor(250, 200, 40), QColor(40, 60, 160)});
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(o + QPointF(50, 16), 4, 4);
    p.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(4, 50), o + QPointF(58, 36));
    p.drawLine(o + QPointF(30, 4), o + QPointF(38, 84));
    p.setPen(QPen(QColor(20, 20, 20), 0.6));
    p.drawLine(o + QPointF(6, 84), o + QPointF(60, 66));
    p.setPen(Qt::NoPen);
    // A 4 by 3 checker of 3-unit squares, the colour alternating with (i+j)%2.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            p.setBrush((i + j) % 2 ? QColor(20, 20, 20) : QColor(220, 60, 40));
            p.drawRect(QRectF(o.x() + 48 + i * 3, o.y() + 76 + j * 3, 3, 3));
        }
    // The translucent triangle is drawn last so the rings and lines under it show through.
    p.setBrush(QColor(40, 100, 200, 200));
    QPolygonF tri;
    tri << o + QPointF(36, 30) << o + QPointF(58, 28) << o + QPointF(50, 44);
    p.drawPolygon(tri);
}

// Gold ground, spirals, eyes and little squares, a pair in an embrace.
void klimt(QPainter& p, const QRectF& r)
{
    // Diagonal gold gradient from the top-left corner to the bottom-right one.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(230, 180, 60));
    g.setColorAt(0.5, QColor(200, 140, 30));
    g.setColorAt(1, QColor(160, 100, 20));
    p.fillRect(r, g);
    Rng rng(105);
    p.setPen(Qt::NoPen);
    // 120 faint gold flecks over the whole ground.
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor(255, 220, 120, 120));
        p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), 0.8, 0.8);
    }
    // The robe: a tall shape of gold with black-and-white squares and spirals.
    QPainterPath robe;
    robe.moveTo(r.left() + 18, r.bottom() + 1);
    robe.cubicTo(r.left() + 10, r.top() + 50, r.left() + 22, r.top() + 18, r.left() + 34, r.top() + 14);
    robe.cubicTo(r.left() + 48, r.top() + 18, r.left() + 54, r.top() + 50, r.left() + 48, r.bottom() + 1);
    p.setBrush(QColor(250, 210, 80));
    p.setPen(QPen(QColor(120, 70, 10), 0.7));
    p.drawPath(robe);
    // The clip keeps the squares, spirals and eyes inside the robe. save and restore remove it
    // again before the heads, which rise above the robe's top at y 14.
    p.save();
    p.setClipPath(robe);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.range(r.left() + 12, r.left() + 52), rng.range(r.top() + 20, r.bottom()));
        // Two squares in every three (i%3 nonzero) are black, the rest white.
        p.setBrush(i % 3 ? QColor(20, 20, 20) : QColor(250, 250, 240));
        p.drawRect(QRectF(c.x(), c.y(), 3, 3.5));
    }
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 10; ++i) {
        const QPointF c(rng.range(r.left() + 14, r.left() + 50), rng.range(r.top() + 24, r.bottom()));
        p.setPen(QPen(QColor(150, 90, 10), 0.6));
        QPainterPath spiral;
        for (int k = 0; k < 40; ++k) {
            // An Archimedean spiral: the radius grows 0.15 and the angle 0.45 radians per point,
            // reaching radius 5.85 after 39 steps, about 2.8 turns.
            const double a = k * 0.45, rad = 0.15 * k;
            const QPointF pt = c + QPointF(rad * std::cos(a), rad * std::sin(a));
            if (k == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.drawPath(spiral);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight eye motifs, each a red disc with a blue centre.
        const QPointF c(rng.range(r.left() + 14, r.left() + 50), rng.range(r.top() + 24, r.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 60));
        p.drawEllipse(c, 2, 2);
        p.setBrush(QColor(40, 80, 160));
        p.drawEllipse(c, 0.9, 0.9);
    }
    p.restore();
    // Two heads leaning together, and a garland of flowers at the bottom.
    p.setPen(QPen(QColor(120, 70, 10), 0.6));
    p.setBrush(QColor(245, 215, 190));
    p.drawEllipse(r.topLeft() + QPointF(30, 15), 5, 6);
    p.drawEllipse(r.topLeft() + QPointF(38, 19), 4.5, 5.5);
    p.setBrush(QColor(30, 20, 20));
    // Dark hair as a pie slice over the first head, from 20 to 180 degrees.
    p.drawPie(QRectF(r.left() + 24.5, r.top() + 8.5, 11, 10), 20 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
    const QColor flowers[3] = {QColor(220, 60, 90), QColor(90, 120, 220), QColor(250, 250, 250)};
    // 22 flowers in the bottom 8 units, their colours cycling through the three.
    for (int i = 0; i < 22; ++i) {
        p.setBrush(flowers[i % 3]);
        p.drawEllipse(
            QPointF(rng.range(r.left(), r.right()), rng.range(r.bottom() - 8, r.bottom())), 1.5, 1.5);
    }
}

} // namespace

std::vector<BackDesign> famousBacks()
{
    // Ids 101 to 105.
    return {{101, "Mondrian", mondrian}, {102, "Seurat", seurat}, {103, "Van Gogh", vanGogh},
        {104, "Kandinsky", kandinsky}, {105, "Klimt", klimt}};
}

} // namespace zxart
