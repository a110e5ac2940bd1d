// "Nature" card backs: skies, hills, water, mountains, desert and space.
#include "backs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

// Builds a closed mountain outline. It starts below and left of r, rises to base, passes through
// each peak, drops to base on the right and closes below r. Peaks are offsets from r's top-left,
// but base is an absolute y, so callers pass r.top() plus an offset.
QPainterPath ridge(const QRectF& r, double base, std::initializer_list<QPointF> peaks)
{
    QPainterPath path;
    path.moveTo(r.left() - 1, r.bottom() + 1);
    path.lineTo(r.left() - 1, base);
    for (QPointF pt : peaks) path.lineTo(r.left() + pt.x(), r.top() + pt.y());
    path.lineTo(r.right() + 1, base);
    path.lineTo(r.right() + 1, r.bottom() + 1);
    path.closeSubpath();
    return path;
}

void clouds1(QPainter& p, const QRectF& r)
{
    // Three clouds, all with the same bluish shade under white.
    fillGradientV(p, r, QColor(40, 110, 210), QColor(150, 200, 245));
    cloud(p, r.topLeft() + QPointF(20, 20), 30, QColor(255, 255, 255), QColor(190, 205, 230));
    cloud(p, r.topLeft() + QPointF(46, 44), 34, QColor(255, 255, 255), QColor(190, 205, 230));
    cloud(p, r.topLeft() + QPointF(16, 70), 26, QColor(250, 252, 255), QColor(190, 205, 230));
}

void clouds2(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(60, 50, 120));
    g.setColorAt(0.55, QColor(230, 110, 90));
    g.setColorAt(1, QColor(255, 200, 110));
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    // The low sun is drawn before the clouds, so the bottom cloud at y 84 passes in front of it.
    p.drawEllipse(r.topLeft() + QPointF(31, 74), 9, 9);
    cloud(p, r.topLeft() + QPointF(18, 28), 30, QColor(250, 170, 150), QColor(140, 80, 120));
    cloud(p, r.topLeft() + QPointF(46, 52), 30, QColor(255, 190, 150), QColor(170, 90, 110));
    cloud(p, r.topLeft() + QPointF(22, 84), 36, QColor(255, 210, 160), QColor(200, 110, 100));
}

void hill(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(90, 160, 235), QColor(200, 230, 250));
    cloud(p, r.topLeft() + QPointF(44, 16), 22, QColor(255, 255, 255), QColor(200, 215, 235));
    p.setPen(Qt::NoPen);
    // The far hill goes first and the nearer hill over it; both reach past r's sides and bottom.
    QPainterPath far;
    far.moveTo(r.left() - 1, r.top() + 60);
    far.cubicTo(r.left() + 20, r.top() + 44, r.left() + 40, r.top() + 50, r.right() + 1, r.top() + 56);
    far.lineTo(r.right() + 1, r.bottom() + 1);
    far.lineTo(r.left() - 1, r.bottom() + 1);
    p.setBrush(QColor(110, 170, 80));
    p.drawPath(far);
    QPainterPath nearHill;
    nearHill.moveTo(r.left() - 1, r.top() + 74);
    nearHill.cubicTo(r.left() + 20, r.top() + 58, r.left() + 44, r.top() + 64, r.right() + 1, r.top() + 80);
    nearHill.lineTo(r.right() + 1, r.bottom() + 1);
    nearHill.lineTo(r.left() - 1, r.bottom() + 1);
    // The near hill's gradient runs from y 60 to the bottom, lighter at the crest.
    QLinearGradient g(r.left(), r.top() + 60, r.left(), r.bottom());
    g.setColorAt(0, QColor(80, 160, 50));
    g.setColorAt(1, QColor(30, 100, 30));
    p.setBrush(g);
    p.drawPath(nearHill);
    // A lone tree on the far hill.
    const QPointF t = r.topLeft() + QPointF(42, 49);
    // The tree is drawn after both hills, so neither covers it.
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(t.x() - 0.8, t.y() - 2, 1.6, 6));
    p.setBrush(QColor(30, 100, 40));
    p.drawEllipse(t + QPointF(0, -5), 4.5, 4.5);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(r.topLeft() + QPointF(12, 12), 5.5, 5.5);
}

void lake(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(120, 180, 240), QColor(220, 235, 250));
    p.setPen(Qt::NoPen);
    const QPainterPath mountains
        = ridge(r, r.top() + 52, {{0, 50}, {16, 26}, {26, 36}, {40, 18}, {54, 40}, {62, 34}});
    p.setBrush(QColor(90, 110, 150));
    p.drawPath(mountains);
    p.setBrush(QColor(250, 252, 255));
    QPolygonF snow;
    // A snow patch hanging from the highest peak at (40,18).
    snow << r.topLeft() + QPointF(40, 18) << r.topLeft() + QPointF(35, 25) << r.topLeft() + QPointF(38, 24)
         << r.topLeft() + QPointF(41, 27) << r.topLeft() + QPointF(45, 25);
    p.drawPolygon(snow);
    // Dark pines along the shore.
    p.setBrush(QColor(20, 70, 40));
    for (int i = 0; i < 12; ++i) {
        // Pines stand 5.3 apart along the shoreline at y 54. Their height is 8 plus i*37 mod 7,
        // which gives 8, 10, 12, 14 and 9 for i 0 to 4.
        const double x = r.left() + 2 + i * 5.3, h = 8 + (i * 37 % 7);
        QPolygonF tree;
        tree << QPointF(x - 2.8, r.top() + 54) << QPointF(x, r.top() + 54 - h)
             << QPointF(x + 2.8, r.top() + 54);
        p.drawPolygon(tree);
    }
    // The water and a softened reflection.
    const QRectF water(r.left(), r.top() + 54, r.width(), r.height() - 54);
    // The water covers everything from the shoreline down, including the bases of the mountains
    // and pines.
    fillGradientV(p, water, QColor(50, 110, 170), QColor(20, 60, 110));
    p.save();
    p.setClipRect(water);
    // translate followed by scale(1,-1) maps y to 2*(top+54)-y, mirroring about the shoreline, so
    // the peak at top+18 lands at top+90. The clip keeps only the part below the shore, and
    // opacity 0.35 softens it.
    p.translate(0, 2 * (r.top() + 54));
    p.scale(1, -1);
    p.setOpacity(0.35);
    p.setBrush(QColor(20, 70, 40));
    p.drawPath(mountains);
    p.restore();
    p.setPen(QPen(QColor(200, 230, 255, 160), 0.6));
    for (int i = 0; i < 7; ++i) {
        const double y = r.top() + 60 + i * 4.2;
        // Ripple x offsets follow i*23 mod 30: 0, 23, 16 and 9 for the first four rows.
        const double x = r.left() + 8 + (i * 23 % 30);
        p.drawLine(QPointF(x, y), QPointF(x + 12, y));
    }
}

void mountains1(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(30, 90, 190), QColor(170, 210, 245));
    p.setPen(Qt::NoPen);
    const QPainterPath peaks
        = ridge(r, r.top() + 70, {{0, 62}, {14, 34}, {22, 42}, {34, 14}, {48, 40}, {56, 30}, {62, 38}});
    // The rock gradient starts at y 14, the highest peak.
    QLinearGradient rock(r.left(), r.top() + 14, r.left(), r.bottom());
    rock.setColorAt(0, QColor(120, 120, 140));
    rock.setColorAt(1, QColor(60, 60, 80));
    p.setBrush(rock);
    p.drawPath(peaks);
    // Snow caps follow the peaks down a little way.
    p.setBrush(QColor(255, 255, 255));
    // A snow cap hanging from a tip at (x,y). Its edge runs down left by w, up to a notch, down
    // under the tip, to another notch and down right by 0.9w, then closes back to the tip. Each
    // call's tip matches a peak given to ridge.
    auto cap = [&](double x, double y, double w, double h) {
        QPolygonF s;
        s << r.topLeft() + QPointF(x, y) << r.topLeft() + QPointF(x - w, y + h)
          << r.topLeft() + QPointF(x - w / 3, y + h * 0.7) << r.topLeft() + QPointF(x, y + h)
          << r.topLeft() + QPointF(x + w / 3, y + h * 0.7) << r.topLeft() + QPointF(x + w * 0.9, y + h);
        p.drawPolygon(s);
    };
    cap(34, 14, 8, 11);
    cap(14, 34, 5, 6);
    cap(56, 30, 4, 5);
    p.setBrush(QColor(30, 90, 50));
    // The green foreground ridge is drawn last, over the rock.
    p.drawPath(ridge(r, r.top() + 80, {{0, 76}, {20, 70}, {40, 78}, {62, 72}}));
}

void mountains2(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(250, 190, 150), QColor(250, 230, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(r.topLeft() + QPointF(44, 22), 7, 7);
    // Layers from back to front, pale to dark, each with a lower base than the one before.
    const QColor layers[4]
        = {QColor(190, 140, 170), QColor(140, 100, 150), QColor(90, 64, 120), QColor(50, 36, 80)};
    const double bases[4] = {34, 48, 62, 76};
    for (int i = 0; i < 4; ++i) {
        QPainterPath path;
        path.moveTo(r.left() - 1, r.bottom() + 1);
        // x steps from -1 to 63 in 2s; after that the path drops to below r's bottom-right corner.
        for (int x = -1; x <= 64; x += 2) {
            // Two sines give each layer its own rolling line, shifted by i. Layer 1 also subtracts
            // a bell up to 10 units high centred at x 20, which raises a single peak there, since
            // a smaller y is higher.
            const double y = bases[i] - 7 * std::sin(x * 0.11 + i * 1.7) - 4 * std::sin(x * 0.31 + i)
                - (i == 1 ? 10 * std::exp(-std::pow((x - 20) / 8.0, 2)) : 0);
            path.lineTo(r.left() + x, r.top() + y);
        }
        path.lineTo(r.right() + 1, r.bottom() + 1);
        p.setBrush(layers[i]);
        p.drawPath(path);
    }
}

void sea(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(110, 180, 240), QColor(210, 235, 250));
    p.setPen(Qt::NoPen);
    const QRectF water(r.left(), r.top() + 40, r.width(), r.height() - 40);
    fillGradientV(p, water, QColor(30, 120, 170), QColor(10, 50, 110));
    // Rows of waves, larger towards the viewer.
    for (int row = 0; row < 9; ++row) {
        // Rows spread out going down: 44 + 0.6 row squared + 3 row gives 44 for row 0, 65.6 for
        // row 4 and 106.4 for row 8.
        const double y = r.top() + 44 + row * row * 0.6 + row * 3;
        // Amplitude and pen width both grow with the row, so nearer waves look bigger.
        const double a = 0.6 + row * 0.35;
        QPainterPath wave;
        wave.moveTo(r.left() - 2, y);
        // The max with 0 keeps only the crests above y; between crests the line stays flat.
        for (double x = -2; x <= 66; x += 1)
            wave.lineTo(r.left() + x, y - a * std::max(0.0, std::sin(x * (0.5 - row * 0.03) + row)));
        p.setPen(QPen(QColor(200, 235, 255, 200), 0.5 + row * 0.12));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    // A sailing boat on the horizon.
    p.setPen(Qt::NoPen);
    // The boat sits on the horizon at y 40, where the water starts.
    const QPointF b = r.topLeft() + QPointF(22, 40);
    p.setBrush(QColor(120, 60, 30));
    QPolygonF hull;
    hull << b + QPointF(-8, -2) << b + QPointF(8, -2) << b + QPointF(5, 2) << b + QPointF(-5, 2);
    p.drawPolygon(hull);
    p.setBrush(QColor(255, 255, 255));
    QPolygonF sail;
    sail << b + QPointF(0, -18) << b + QPointF(0, -3) << b + QPointF(-9, -3);
    p.drawPolygon(sail);
    QPolygonF jib;
    jib << b + QPointF(1, -15) << b + QPointF(1, -3) << b + QPointF(7, -3);
    p.setBrush(QColor(240, 90, 70));
    p.drawPolygon(jib);
    cloud(p, r.topLeft() + QPointF(46, 16), 20, QColor(255, 255, 255), QColor(200, 220, 240));
}

void beach(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(60, 160, 240), QColor(190, 230, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(r.topLeft() + QPointF(48, 14), 7, 7);
    // A sea band from y 46, 20 units tall; the sand drawn after it covers its lower part.
    fillGradientV(
        p, QRectF(r.left(), r.top() + 46, r.width(), 20), QColor(20, 170, 200), QColor(60, 200, 210));
    QPainterPath sand;
    sand.moveTo(r.left() - 1, r.top() + 70);
    sand.cubicTo(r.left() + 20, r.top() + 62, r.left() + 40, r.top() + 66, r.right() + 1, r.top() + 60);
    sand.lineTo(r.right() + 1, r.bottom() + 1);
    sand.lineTo(r.left() - 1, r.bottom() + 1);
    p.setBrush(QColor(240, 214, 150));
    p.drawPath(sand);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath foam;
    // The foam follows the sand's edge one unit higher, using the same x control points.
    foam.moveTo(r.left() - 1, r.top() + 69);
    foam.cubicTo(r.left() + 20, r.top() + 61, r.left() + 40, r.top() + 65, r.right() + 1, r.top() + 59);
    p.drawPath(foam);
    // A palm leaning over the beach.
    p.setPen(QPen(QColor(120, 80, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    // The trunk bends from the foot through a control point left of both ends to the crown at
    // (24,30). The leaves and coconuts are placed around that crown.
    const QPointF foot = r.topLeft() + QPointF(14, 84), top = r.topLeft() + QPointF(24, 30);
    trunk.moveTo(foot);
    trunk.quadTo(r.topLeft() + QPointF(10, 55), top);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 50));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(top);
        // Six leaves in 48-degree steps from -160 to 80 degrees fan out around the crown.
        p.rotate(-160 + i * 48);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(8, -5, 17, 3);
        leaf.quadTo(8, -1, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
    p.setBrush(QColor(110, 70, 30));
    p.drawEllipse(top + QPointF(1, 2), 1.6, 1.6);
    p.drawEllipse(top + QPointF(-1.5, 2.5), 1.6, 1.6);
    // A beach ball.
    const QPointF ball = r.topLeft() + QPointF(46, 78);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(ball, 4, 4);
    p.setBrush(QColor(230, 40, 40));
    // A red segment from 0 to 120 degrees and a blue one from 240 to 360 over a white ball,
    // leaving white between them.
    p.drawPie(QRectF(ball.x() - 4, ball.y() - 4, 8, 8), 0, 120 * 16);
    p.setBrush(QColor(40, 90, 230));
    p.drawPie(QRectF(ball.x() - 4, ball.y() - 4, 8, 8), 240 * 16, 120 * 16);
}

void redMoonDesert(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(20, 10, 40), QColor(120, 40, 50));
    p.setPen(Qt::NoPen);
    Rng rng(133);
    p.setBrush(QColor(255, 240, 220));
    // 26 stars, placed only in the top 45 units, above the dunes.
    for (int i = 0; i < 26; ++i)
        p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.top() + 45)), 0.4, 0.4);
    // The gradient centre sits 2 up and 2 left of the moon's centre at (40,28), so the moon is
    // shaded off-centre.
    QRadialGradient moon(r.topLeft() + QPointF(38, 26), 16);
    moon.setColorAt(0, QColor(255, 120, 80));
    moon.setColorAt(0.7, QColor(220, 50, 40));
    moon.setColorAt(1, QColor(160, 20, 30));
    p.setBrush(moon);
    p.drawEllipse(r.topLeft() + QPointF(40, 28), 14, 14);
    p.setBrush(QColor(150, 20, 30, 110));
    p.drawEllipse(r.topLeft() + QPointF(36, 24), 3, 2.4);
    p.drawEllipse(r.topLeft() + QPointF(46, 34), 2.2, 2);
    const QColor dunes[3] = {QColor(170, 60, 40), QColor(200, 90, 50), QColor(140, 44, 34)};
    const double base[3] = {58, 68, 80};
    // Dunes are drawn back to front. Each has a lower base, so each covers the bottom of the one
    // before.
    for (int i = 0; i < 3; ++i) {
        QPainterPath d;
        d.moveTo(r.left() - 1, r.bottom() + 1);
        d.lineTo(r.left() - 1, r.top() + base[i] + 4);
        d.cubicTo(r.left() + 15 + i * 8, r.top() + base[i] - 10, r.left() + 35, r.top() + base[i] + 8,
            r.right() + 1, r.top() + base[i] - 2);
        d.lineTo(r.right() + 1, r.bottom() + 1);
        p.setBrush(dunes[i]);
        p.drawPath(d);
    }
    // A cactus in silhouette.
    p.setBrush(QColor(50, 16, 20));
    const QPointF c = r.topLeft() + QPointF(16, 70);
    // All cactus parts share one colour, so the overlapping rounded rects merge into one
    // silhouette: the trunk, two upright arms and the pieces joining them.
    p.drawRoundedRect(QRectF(c.x() - 1.8, c.y() - 18, 3.6, 20), 1.8, 1.8);
    p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 13, 2.8, 8), 1.4, 1.4);
    p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 7, 6, 2.6), 1.3, 1.3);
    p.drawRoundedRect(QRectF(c.x() + 4.2, c.y() - 16, 2.8, 8), 1.4, 1.4);
    p.drawRoundedRect(QRectF(c.x() + 1, c.y() - 10, 6, 2.6), 1.3, 1.3);
}

void spaceWalker(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(6, 8, 24));
    Rng rng(135);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 50; ++i) {
        // Star alpha is random between 90 and 255, so the stars vary in brightness.
        p.setBrush(QColor(255, 255, 255, int(rng.range(90, 255))));
        p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), 0.35, 0.35);
    }
    // The Earth rising in the corner.
    QRadialGradient earth(r.bottomRight() + QPointF(-8, -6), 34);
    // The Earth's disc is centred 4 right of and 2 below r's bottom-right corner, so only its
    // upper-left part falls inside the clipped area. The stop at 1 is lighter again.
    earth.setColorAt(0, QColor(60, 140, 230));
    earth.setColorAt(0.85, QColor(20, 70, 170));
    earth.setColorAt(1, QColor(120, 190, 255));
    p.setBrush(earth);
    p.drawEllipse(r.bottomRight() + QPointF(-4, 2), 30, 30);
    p.setBrush(QColor(70, 160, 80));
    // Two continents, drawn as wobbly blobs over the Earth.
    p.drawPath(blob(r.bottomRight() + QPointF(-18, -14), 7, 5, 0.25, 3, 1));
    p.drawPath(blob(r.bottomRight() + QPointF(-6, -22), 5, 3.5, 0.3, 4));
    // The astronaut, floating at a slant, with a tether.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    QPainterPath tether;
    tether.moveTo(r.left(), r.top() + 12);
    // The tether runs from the left edge to near the astronaut. It is drawn first so the suit
    // covers its end.
    tether.cubicTo(r.left() + 20, r.top() + 4, r.left() + 6, r.top() + 36, r.left() + 24, r.top() + 42);
    p.drawPath(tether);
    p.save();
    // Every suit part below is placed in a local frame at (32,44), turned 18 degrees anticlockwise
    // on screen. restore returns to card coordinates.
    p.translate(r.topLeft() + QPointF(32, 44));
    p.rotate(-18);
    const QColor suit(240, 240, 244), shade(170, 172, 185), line(60, 62, 80);
    p.setPen(QPen(line, 0.7));
    p.setBrush(shade);
    // The backpack goes first, so the body covers its front edge.
    p.drawRoundedRect(QRectF(-10, -9, 6, 16), 2, 2); // back pack
    p.setBrush(suit);
    p.drawRoundedRect(QRectF(-6, -8, 13, 17), 4, 4); // body
    p.drawRoundedRect(QRectF(-11, -6, 6, 4), 2, 2); // arm, left, reaching out
    p.drawRoundedRect(QRectF(5, -7, 9, 4), 2, 2); // arm, right
    p.drawRoundedRect(QRectF(-5, 7, 5, 11), 2.2, 2.2); // legs
    p.drawRoundedRect(QRectF(1.5, 7, 5, 10), 2.2, 2.2);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(-5.5, 16, 6, 3), 1.2, 1.2);
    p.drawRoundedRect(QRectF(1, 15, 6, 3), 1.2, 1.2);
    p.setBrush(suit);
    // The helmet is drawn after the body so it overlaps the collar; the visor and its highlight
    // follow on top.
    p.drawEllipse(QPointF(0.5, -13), 7, 7); // helmet
    QLinearGradient visor(QPointF(-3, -17), QPointF(4, -9));
    visor.setColorAt(0, QColor(255, 210, 120));
    visor.setColorAt(1, QColor(120, 70, 20));
    p.setBrush(visor);
    p.drawRoundedRect(QRectF(-4, -17, 9.5, 7), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawEllipse(QPointF(-1.5, -15), 1.3, 0.9);
    p.setBrush(QColor(200, 40, 40));
    // Two small patches on the chest, one red and one blue.
    p.drawRect(QRectF(-3, -3, 3, 2));
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(1, -3, 3, 2));
    p.restore();
}

} // namespace

std::vector<BackDesign> natureBacks()
{
    // Ids 126 to 135, listed out of order; main sorts them through its map.
    return {{127, "Clouds 01", clouds1}, {128, "Clouds 02", clouds2}, {132, "Hill", hill},
        {126, "Lake", lake}, {130, "Mountains 01", mountains1}, {131, "Mountains 02", mountains2},
        {129, "Sea", sea}, {134, "Beach", beach}, {133, "Red moon desert", redMoonDesert},
        {135, "Space walker", spaceWalker}};
}

} // namespace zxart
