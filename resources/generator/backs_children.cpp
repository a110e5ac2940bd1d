// "Children" card backs: friendly figures with bold outlines.
#include "backs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

// Shared outline colour for this file; it also fills pupils, buttons and nostrils.
const QColor kLine(40, 36, 44);

// ink() sets the outline pen with round caps and joins, so short strokes end softly. It leaves the
// brush unchanged.
void ink(QPainter& p, double w = 0.8)
{
    p.setPen(QPen(kLine, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void snowman(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(30, 60, 130), QColor(110, 150, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 248, 255));
    QPainterPath ground;
    // The ground meets both sides at y 76. The control point at 68 lifts its middle to 72, since a
    // quadratic's midpoint is (76 + 2·68 + 76) / 4. It runs 1 unit past r.
    ground.moveTo(r.left() - 1, r.top() + 76);
    ground.quadTo(r.center().x(), r.top() + 68, r.right() + 1, r.top() + 76);
    ground.lineTo(r.right() + 1, r.bottom() + 1);
    ground.lineTo(r.left() - 1, r.bottom() + 1);
    p.drawPath(ground);
    const double cx = r.center().x();
    ink(p);
    // A single gradient, centred left of the middle with radius 22, fills all three balls, so they
    // share one light coming from the left.
    QRadialGradient snow(QPointF(cx - 4, r.top() + 50), 22);
    snow.setColorAt(0, QColor(255, 255, 255));
    snow.setColorAt(1, QColor(200, 215, 235));
    p.setBrush(snow);
    // The balls are drawn bottom up, each overlapping the one below. The bottom ball spans y 53 to
    // 79, the middle 35 to 55 and the head 20 to 36.
    p.drawEllipse(QPointF(cx, r.top() + 66), 15, 13);
    p.drawEllipse(QPointF(cx, r.top() + 45), 11, 10);
    p.drawEllipse(QPointF(cx, r.top() + 28), 8, 8);
    // Hat, scarf, eyes, carrot nose, buttons, stick arms.
    p.setBrush(QColor(30, 30, 36));
    // The brim (y 20 to 22) rests on the top of the head and the crown spans y 10 to 20. The red
    // band at 17 to 19 is drawn over the crown.
    p.drawRect(QRectF(cx - 6, r.top() + 20, 12, 2));
    p.drawRect(QRectF(cx - 4, r.top() + 10, 8, 10));
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(cx - 4, r.top() + 17, 8, 2));
    // The scarf wraps y 34 to 38, where the head meets the middle ball; the second rectangle is
    // its hanging end.
    p.drawRoundedRect(QRectF(cx - 8, r.top() + 34, 16, 4), 2, 2);
    p.drawRoundedRect(QRectF(cx + 2, r.top() + 36, 4, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    p.drawEllipse(QPointF(cx - 3, r.top() + 26), 1.1, 1.1);
    p.drawEllipse(QPointF(cx + 3, r.top() + 26), 1.1, 1.1);
    // The three buttons sit at y 42, 47 and 52.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(cx, r.top() + 42 + i * 5), 1.1, 1.1);
    p.setBrush(QColor(250, 130, 20));
    QPolygonF nose;
    // The carrot is a triangle from the face centre pointing 7 units right.
    nose << QPointF(cx, r.top() + 28) << QPointF(cx + 7, r.top() + 30) << QPointF(cx, r.top() + 30.5);
    p.drawPolygon(nose);
    p.setPen(QPen(QColor(110, 70, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The left arm has a twig; the right arm is a single stick.
    p.drawLine(QPointF(cx - 10, r.top() + 44), QPointF(cx - 22, r.top() + 36));
    p.drawLine(QPointF(cx - 19, r.top() + 38), QPointF(cx - 21, r.top() + 33));
    p.drawLine(QPointF(cx + 10, r.top() + 44), QPointF(cx + 22, r.top() + 38));
    // Falling snow.
    Rng rng(106);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.top() + 74)), 0.7, 0.7);
}

// The scene is painted back to front, so each later part hides the joins of the earlier ones:
// tail, wing, body, legs, neck, head, then the face and the smoke. The dragon faces left.
void dragon(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(250, 220, 150), QColor(250, 180, 120));
    const QPointF o = r.topLeft();
    ink(p);
    const QColor body(90, 180, 70), belly(230, 230, 140), wing(60, 140, 160);
    // Tail curling around.
    p.setBrush(body);
    // Two curves run from (40, 72) out to the curl at (52, 58) and back to (40, 66), forming a
    // closed crescent.
    QPainterPath tail;
    tail.moveTo(o + QPointF(40, 72));
    tail.cubicTo(o + QPointF(60, 80), o + QPointF(62, 60), o + QPointF(52, 58));
    tail.cubicTo(o + QPointF(58, 66), o + QPointF(52, 72), o + QPointF(40, 66));
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(QColor(230, 80, 60));
    QPolygonF tip;
    tip << o + QPointF(52, 58) << o + QPointF(56, 52) << o + QPointF(57, 60);
    p.drawPolygon(tip);
    // Wing.
    p.setBrush(wing);
    QPainterPath w;
    w.moveTo(o + QPointF(30, 44));
    w.lineTo(o + QPointF(50, 22));
    w.quadTo(o + QPointF(50, 36), o + QPointF(56, 40));
    w.quadTo(o + QPointF(46, 42), o + QPointF(48, 50));
    w.quadTo(o + QPointF(40, 48), o + QPointF(36, 56));
    w.closeSubpath();
    p.drawPath(w);
    // Body, belly, legs.
    p.setBrush(body);
    p.drawEllipse(o + QPointF(30, 60), 14, 16);
    p.setBrush(belly);
    p.drawEllipse(o + QPointF(27, 62), 8, 11);
    p.setBrush(body);
    p.drawEllipse(o + QPointF(22, 76), 5, 4);
    p.drawEllipse(o + QPointF(38, 77), 5, 4);
    // Neck and head.
    p.drawRoundedRect(QRectF(o.x() + 20, o.y() + 34, 9, 18), 4, 4);
    p.drawEllipse(o + QPointF(22, 30), 11, 9);
    p.drawEllipse(o + QPointF(13, 33), 6, 5); // snout
    p.setBrush(QColor(230, 80, 60));
    // Each of the three spikes sits 5 units right of and 1 higher than the last. i = 0 gives (24,
    // 22), (27, 15) and (29, 23).
    for (int i = 0; i < 3; ++i) {
        QPolygonF spike;
        spike << o + QPointF(24 + i * 5, 22 - i) << o + QPointF(27 + i * 5, 15 - i)
              << o + QPointF(29 + i * 5, 23 - i);
        p.drawPolygon(spike);
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(o + QPointF(22, 27), 3.2, 3.2);
    p.setBrush(kLine);
    // The pupil leans towards the snout.
    p.drawEllipse(o + QPointF(21.3, 27.5), 1.4, 1.6);
    p.drawEllipse(o + QPointF(10, 32), 0.6, 0.6);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. This arc starts at 200° and sweeps 110°, the lower
    // edge of the snout, which makes a smile.
    p.drawArc(QRectF(o.x() + 9, o.y() + 32, 10, 5), 200 * 16, 110 * 16);
    // A puff of smoke, not fire: a friendly dragon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Three puffs rise from the snout and shrink from radius 2.5 to 1.5.
    p.drawEllipse(o + QPointF(5, 26), 2.5, 2.5);
    p.drawEllipse(o + QPointF(4, 21), 2, 2);
    p.drawEllipse(o + QPointF(6, 17), 1.5, 1.5);
}

// Each petal is an ellipse centred size·0.55 from c and rotated by i·360/petals. With size 9 and 6
// petals, they sit 60° apart and reach from 0.45 to 9.45 units out. The yellow disc of radius
// 0.3·size is drawn last and covers the petal bases.
void flower(QPainter& p, QPointF c, double size, QColor petal, int petals = 6)
{
    ink(p, 0.6);
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        // save and restore around each petal keep the rotations from piling up.
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / petals);
        p.drawEllipse(QPointF(0, -size * 0.55), size * 0.32, size * 0.5);
        p.restore();
    }
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(c, size * 0.3, size * 0.3);
}

void flowers(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(170, 220, 250), QColor(230, 245, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 190, 80));
    // The grass fills r from y 70 down.
    p.drawRect(QRectF(r.left(), r.top() + 70, r.width(), r.height() - 70));
    // Each entry holds the stem's x, the head's y, the head size and the petal colour, measured
    // from r's top-left.
    const struct {
        double x, top, size;
        QColor c;
    } fl[] = {{12, 40, 9, QColor(240, 80, 110)}, {30, 26, 11, QColor(250, 160, 40)},
        {50, 44, 9, QColor(160, 90, 220)}, {22, 58, 7, QColor(90, 140, 250)},
        {44, 64, 7, QColor(250, 250, 250)}};
    // All stems and leaves are painted first and all heads in a second loop, so no stem crosses
    // another flower's head.
    for (const auto& f : fl) {
        ink(p, 0.6);
        p.setPen(QPen(QColor(40, 110, 40), 1.4));
        // Each stem runs from its head to 1 unit past r's bottom.
        p.drawLine(QPointF(r.left() + f.x, r.top() + f.top), QPointF(r.left() + f.x, r.bottom() + 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 50));
        // The leaf sits 16 below the head and 3 to the right.
        p.drawEllipse(QPointF(r.left() + f.x + 3, r.top() + f.top + 16), 3, 1.4);
    }
    for (const auto& f : fl) flower(p, QPointF(r.left() + f.x, r.top() + f.top), f.size, f.c);
    // A small butterfly.
    ink(p, 0.5);
    p.setBrush(QColor(250, 230, 60));
    const QPointF b = r.topLeft() + QPointF(46, 14);
    // The butterfly has two upper wings and two smaller lower ones.
    p.drawEllipse(b + QPointF(-2.2, -1), 2.4, 2);
    p.drawEllipse(b + QPointF(2.2, -1), 2.4, 2);
    p.drawEllipse(b + QPointF(-1.6, 1.5), 1.6, 1.3);
    p.drawEllipse(b + QPointF(1.6, 1.5), 1.6, 1.3);
}

void car(QPainter& p, QPointF at, double s, QColor colour)
{
    // The car is drawn in local units around `at`, scaled by s. The pen width 0.8 / s keeps the
    // outline at 0.8 at any size. The car faces right, with its headlight at x 13.
    p.save();
    p.translate(at);
    p.scale(s, s);
    ink(p, 0.8 / s);
    p.setBrush(colour);
    QPainterPath body;
    body.moveTo(-14, 2);
    body.lineTo(-14, -3);
    body.quadTo(-13, -5, -9, -5);
    body.lineTo(-5, -11);
    body.lineTo(6, -11);
    body.lineTo(10, -5);
    body.quadTo(14, -5, 14, -2);
    body.lineTo(14, 2);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(200, 230, 250));
    QPolygonF win1, win2;
    win1 << QPointF(-8, -5) << QPointF(-4.5, -9.5) << QPointF(0, -9.5) << QPointF(0, -5);
    win2 << QPointF(1.5, -5) << QPointF(1.5, -9.5) << QPointF(5.5, -9.5) << QPointF(8.5, -5);
    p.drawPolygon(win1);
    p.drawPolygon(win2);
    p.setBrush(QColor(40, 40, 44));
    // The wheels are centred on the body's bottom edge (y 2) with radius 3.6, so they stick out
    // below it.
    p.drawEllipse(QPointF(-8, 2), 3.6, 3.6);
    p.drawEllipse(QPointF(8, 2), 3.6, 3.6);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(-8, 2), 1.5, 1.5);
    p.drawEllipse(QPointF(8, 2), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(13, -2.5), 1.1, 1.1);
    p.restore();
}

void cars(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(150, 210, 250), QColor(220, 240, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 90));
    // The grass starts 24 below r's top and fills the rest.
    p.drawRect(QRectF(r.left(), r.top() + 24, r.width(), r.height() - 24));
    // A winding road.
    QPainterPath road;
    // The S-curve runs from 2 units left of r to 2 units right of it, so neither end shows.
    road.moveTo(r.left() - 2, r.top() + 40);
    road.cubicTo(r.left() + 40, r.top() + 34, r.left() + 70, r.top() + 54, r.left() + 20, r.top() + 66);
    road.cubicTo(r.left() - 10, r.top() + 74, r.left() + 30, r.top() + 84, r.right() + 2, r.top() + 82);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: first as a 12-wide grey road with flat caps, then as a thin
    // dashed white centre line.
    p.setPen(QPen(QColor(80, 80, 90), 12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(255, 255, 255), 0.8, Qt::DashLine, Qt::FlatCap));
    p.drawPath(road);
    // The cars are drawn after the road, so they sit on top of it.
    car(p, r.topLeft() + QPointF(24, 40), 0.85, QColor(230, 40, 40));
    car(p, r.topLeft() + QPointF(40, 82), 0.95, QColor(40, 110, 230));
    cloud(p, r.topLeft() + QPointF(18, 12), 18, QColor(255, 255, 255), QColor(210, 225, 240));
    p.setBrush(QColor(255, 230, 80));
    p.drawEllipse(r.topLeft() + QPointF(50, 11), 5, 5);
}

void frog(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(70, 150, 190), QColor(30, 90, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // Four flat ripples sit at x = 12, 25, 38 and 51. Their y alternates between 18 and 26 through
    // i % 2.
    for (int i = 0; i < 4; ++i) p.drawEllipse(r.topLeft() + QPointF(12 + i * 13, 18 + (i % 2) * 8), 6, 1.5);
    const QPointF o = r.topLeft();
    // Lily pad and a pink flower.
    ink(p);
    p.setBrush(QColor(60, 150, 60));
    // Pie angles are in sixteenths of a degree. The pie starts at 100° and spans 340°, leaving a
    // 20° notch from 80° to 100°, centred straight up.
    p.drawPie(QRectF(o.x() + 4, o.y() + 56, 54, 24), 100 * 16, 340 * 16);
    flower(p, o + QPointF(52, 62), 6, QColor(250, 160, 190), 8);
    // The frog, sitting, with big eyes.
    const QColor skin(110, 200, 70);
    p.setBrush(skin);
    // The feet come first, then the body over them, the belly, and the eye bumps on top.
    p.drawEllipse(o + QPointF(22, 64), 6, 4);
    p.drawEllipse(o + QPointF(40, 64), 6, 4);
    p.drawEllipse(o + QPointF(31, 54), 15, 12);
    p.setBrush(QColor(230, 240, 150));
    p.drawEllipse(o + QPointF(31, 58), 9, 7);
    p.setBrush(skin);
    p.drawEllipse(o + QPointF(23, 41), 6, 6);
    p.drawEllipse(o + QPointF(39, 41), 6, 6);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(o + QPointF(23, 40), 4, 4);
    p.drawEllipse(o + QPointF(39, 40), 4, 4);
    p.setBrush(kLine);
    // Each pupil is nudged 1 unit towards the middle.
    p.drawEllipse(o + QPointF(24, 40.5), 1.8, 2.2);
    p.drawEllipse(o + QPointF(38, 40.5), 1.8, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLine, 0.9, Qt::SolidLine, Qt::RoundCap));
    // The mouth arc starts at 200° and sweeps 140° along the lower edge.
    p.drawArc(QRectF(o.x() + 23, o.y() + 44, 16, 8), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 130, 130, 150));
    p.drawEllipse(o + QPointF(20, 49), 2.4, 1.4);
    p.drawEllipse(o + QPointF(42, 49), 2.4, 1.4);
}

void teddy(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(250, 210, 220), QColor(240, 170, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    // The six stars are placed without Rng, at x = 8 + (23i mod 50) and y = 8 + (37i mod 80). For
    // example, i = 2 gives (54, 82). The modulo keeps x within 8 to 57 and y within 8 to 87.
    for (int i = 0; i < 6; ++i)
        starShape(p, r.topLeft() + QPointF(8 + (i * 23) % 50, 8 + (i * 37) % 80), 3, 1.3, 5);
    const QPointF o = r.topLeft();
    const QColor fur(170, 110, 60), light(230, 190, 140);
    ink(p);
    p.setBrush(fur);
    // Arms and legs behind the body.
    p.drawEllipse(o + QPointF(15, 58), 5, 8);
    p.drawEllipse(o + QPointF(47, 58), 5, 8);
    p.drawEllipse(o + QPointF(21, 78), 7, 6);
    p.drawEllipse(o + QPointF(41, 78), 7, 6);
    p.drawEllipse(o + QPointF(31, 63), 14, 16);
    p.setBrush(light);
    p.drawEllipse(o + QPointF(31, 65), 8, 9);
    p.drawEllipse(o + QPointF(21, 79), 4, 3.5);
    p.drawEllipse(o + QPointF(41, 79), 4, 3.5);
    // Head with ears.
    p.setBrush(fur);
    // The ears come before the head, which covers their inner halves.
    p.drawEllipse(o + QPointF(19, 23), 5.5, 5.5);
    p.drawEllipse(o + QPointF(43, 23), 5.5, 5.5);
    p.setBrush(light);
    p.drawEllipse(o + QPointF(19, 23), 3, 3);
    p.drawEllipse(o + QPointF(43, 23), 3, 3);
    p.setBrush(fur);
    p.drawEllipse(o + QPointF(31, 34), 13, 12);
    p.setBrush(light);
    p.drawEllipse(o + QPointF(31, 39), 6, 4.5);
    p.setBrush(kLine);
    p.drawEllipse(o + QPointF(31, 37), 2.2, 1.6);
    p.drawEllipse(o + QPointF(26, 31), 1.4, 1.6);
    p.drawEllipse(o + QPointF(36, 31), 1.4, 1.6);
    p.setBrush(Qt::NoBrush);
    // The mouth is an arc along the lower edge below the nose.
    p.drawArc(QRectF(o.x() + 28, o.y() + 38, 6, 4), 200 * 16, 140 * 16);
    // A red bow.
    p.setBrush(QColor(220, 40, 60));
    QPolygonF bowL, bowR;
    // The two triangles meet at (31, 48), and the knot drawn last covers their join.
    bowL << o + QPointF(31, 48) << o + QPointF(24, 45) << o + QPointF(24, 51);
    bowR << o + QPointF(31, 48) << o + QPointF(38, 45) << o + QPointF(38, 51);
    p.drawPolygon(bowL);
    p.drawPolygon(bowR);
    p.drawEllipse(o + QPointF(31, 48), 1.6, 1.6);
}

} // namespace

std::vector<BackDesign> childrenBacks()
{
    // The ids run from 106 to 111 but are not in list order. The snowman's id equals its snowflake
    // seed.
    return {{106, "Snowman", snowman}, {107, "Dragon", dragon}, {108, "Flowers", flowers},
        {111, "Cars", cars}, {110, "Frog", frog}, {109, "Teddy bear", teddy}};
}

} // namespace zxart
