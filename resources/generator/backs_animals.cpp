// "Animal" card backs: horse, eagle, penguin and two tropical fish.
#include "backs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

// Shared dark colour for every outline in this file, and for pupils and nostrils too.
const QColor kLine(30, 26, 30);

// Paints back to front: sky, a ground strip, the head and neck, then the mane over the coat's
// crest, then the face details, and the bridle last so it lies on top of everything.
void horse(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(250, 205, 130), QColor(235, 150, 90));
    p.setPen(Qt::NoPen);
    // The ground strip starts 76 below r's top and is 20 tall, so it runs 9 units past r's 87-unit
    // height; the clip cuts off that part.
    p.setBrush(QColor(150, 115, 60));
    p.drawRect(QRectF(r.left(), r.top() + 76, r.width(), 20));
    // A horse's head and arched neck in profile, facing left.
    const QPointF o = r.topLeft();
    // at() turns coordinates measured from r's top-left corner into card coordinates, so the whole
    // horse moves with r.
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    // `back` repeats the first curve of `head` exactly. It exists only so pointAtPercent can
    // sample the crest for the mane without walking over the ears and face. Keep both curves
    // identical, or the mane drifts off the neck.
    QPainterPath back; // the crest of the neck, from the withers up to the poll
    back.moveTo(at(56, 92));
    back.cubicTo(at(58, 62), at(54, 36), at(44, 22));
    QPainterPath head;
    head.moveTo(at(56, 92));
    head.cubicTo(at(58, 62), at(54, 36), at(44, 22));
    head.lineTo(at(45, 10)); // far ear
    head.lineTo(at(40, 19));
    head.lineTo(at(36, 11)); // near ear
    head.lineTo(at(34, 21));
    head.cubicTo(at(26, 25), at(17, 36), at(11, 47)); // face down to the nose
    head.cubicTo(at(7, 53), at(8, 60), at(14, 61)); // muzzle
    head.cubicTo(at(18, 62), at(21, 60), at(23, 58)); // lips and chin
    head.cubicTo(at(29, 61), at(36, 56), at(36, 47)); // round cheek
    head.cubicTo(at(32, 62), at(26, 74), at(26, 92)); // throat
    // Closing joins the throat's end at (26, 92) back to the withers at (56, 92), so the neck is
    // closed along its bottom.
    head.closeSubpath();
    // The coat darkens diagonally, from the face towards the lower neck.
    QLinearGradient coat(at(10, 30), at(56, 80));
    coat.setColorAt(0, QColor(168, 92, 44));
    coat.setColorAt(1, QColor(100, 50, 22));
    p.setPen(QPen(kLine, 0.7));
    p.setBrush(coat);
    p.drawPath(head);
    // The mane flows from the poll down the crest, with a forelock.
    QPainterPath mane;
    QPolygonF inner, outer;
    // There are 25 samples, with i from 0 to 24. pointAtPercent(1 - t) walks the crest backwards,
    // so i = 0 is the poll (44, 22) and i = 24 the withers (56, 92).
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const QPointF b = back.pointAtPercent(1 - t);
        inner << b;
        // The outer edge lies 5 + 2.2 sin(19t) to the right, between 2.8 and 7.2, so the mane's
        // width ripples. For example, t = 0 gives the offset (5, 2.5).
        outer << b + QPointF(5 + 2.2 * std::sin(t * 19), 1 + 1.5 * std::cos(t * 13));
    }
    mane.moveTo(inner.first());
    for (const QPointF& pt : inner) mane.lineTo(pt);
    // Walking the outer points in reverse closes inner and outer into one band that does not cross
    // itself.
    for (int i = int(outer.size()) - 1; i >= 0; --i) mane.lineTo(outer[i]);
    mane.closeSubpath();
    // The pen set for the head (kLine, 0.7) is still active, so the mane and forelock get the same
    // outline.
    p.setBrush(QColor(44, 26, 16));
    p.drawPath(mane);
    QPainterPath forelock;
    // The forelock starts in the notch between the ears and hangs forward to (29, 30), where the
    // blaze begins.
    forelock.moveTo(at(40, 19));
    forelock.cubicTo(at(36, 22), at(32, 26), at(29, 30));
    forelock.cubicTo(at(34, 27), at(38, 25), at(43, 22));
    forelock.closeSubpath();
    p.drawPath(forelock);
    // Blaze, eye, nostril, mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 240));
    QPainterPath blaze;
    blaze.moveTo(at(29, 30));
    blaze.cubicTo(at(22, 37), at(15, 46), at(11, 54));
    blaze.cubicTo(at(17, 47), at(24, 38), at(31, 31));
    blaze.closeSubpath();
    p.drawPath(blaze);
    p.setBrush(kLine);
    p.drawEllipse(at(31, 34), 1.8, 1.4);
    p.setBrush(QColor(255, 255, 255));
    // The highlight sits up and to the left of the eye's centre, and it must be drawn after the
    // eye.
    p.drawEllipse(at(30.6, 33.6), 0.5, 0.5);
    p.setBrush(kLine);
    p.drawEllipse(at(12.5, 54.5), 1.3, 0.9);
    p.setPen(QPen(kLine, 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at(15, 59.5), at(21, 58.5));
    // Bridle.
    p.setPen(QPen(QColor(190, 30, 30), 1.1));
    p.drawLine(at(36, 22), at(30, 52));
    p.drawLine(at(18, 45), at(33, 47));
}

// The wings come first, so the body drawn later covers their roots. The head, beak, eye and feet
// follow on top.
void eagle(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(60, 130, 220), QColor(180, 215, 245));
    cloud(p, r.topLeft() + QPointF(16, 78), 26, QColor(255, 255, 255), QColor(200, 215, 235));
    // c is where both wings join the body.
    const QPointF c = r.topLeft() + QPointF(31, 42);
    p.setPen(QPen(kLine, 0.6));
    // Spread wings with fingered tips.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath w;
        w.moveTo(c + QPointF(side * 3, -2));
        w.cubicTo(c + QPointF(side * 14, -16), c + QPointF(side * 24, -18), c + QPointF(side * 31, -14));
        // Each of the four feathers adds an outer and an inner point, 2.5 closer to the body and
        // 3.2 lower than the last. f = 0 gives (31, -10) and (27, -9); f = 3 gives (23.5, -0.4)
        // and (19.5, 0.6), each with x times side.
        for (int f = 0; f < 4; ++f) {
            w.lineTo(c + QPointF(side * (31 - f * 2.5), -10 + f * 3.2));
            w.lineTo(c + QPointF(side * (27 - f * 2.5), -9 + f * 3.2));
        }
        w.cubicTo(c + QPointF(side * 18, 0), c + QPointF(side * 10, 4), c + QPointF(side * 3, 6));
        w.closeSubpath();
        // The gradient runs from the root towards that side's tip, so both wings darken outwards.
        QLinearGradient g(c, c + QPointF(side * 30, -10));
        g.setColorAt(0, QColor(110, 70, 36));
        g.setColorAt(1, QColor(60, 36, 20));
        p.setBrush(g);
        p.drawPath(w);
    }
    // Body, tail, head and beak.
    p.setBrush(QColor(90, 56, 30));
    p.drawEllipse(c + QPointF(0, 6), 5, 11);
    QPolygonF tail;
    tail << c + QPointF(-4, 14) << c + QPointF(4, 14) << c + QPointF(6, 24) << c + QPointF(-6, 24);
    // The tail and the head share the white brush.
    p.setBrush(QColor(250, 250, 245));
    p.drawPolygon(tail);
    p.drawEllipse(c + QPointF(0, -7), 4.6, 5);
    p.setBrush(QColor(250, 190, 30));
    QPolygonF beak;
    beak << c + QPointF(2.5, -8) << c + QPointF(7.5, -6.5) << c + QPointF(5.5, -3.5) << c + QPointF(2.5, -5);
    p.drawPolygon(beak);
    // The eye and feet are filled with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(c + QPointF(1.6, -8.5), 0.8, 0.8);
    p.setBrush(QColor(250, 190, 30));
    // The feet at y 17 lie at the bottom of the body ellipse, which reaches exactly 17, just over
    // the tail.
    p.drawEllipse(c + QPointF(-2.5, 17), 1.5, 1);
    p.drawEllipse(c + QPointF(2.5, 17), 1.5, 1);
}

void penguin(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(120, 190, 240), QColor(210, 235, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 248, 255));
    QPainterPath ice;
    // The ice runs 1 unit past r on the left, right and bottom, so its fill covers the whole
    // clipped edge.
    ice.moveTo(r.left() - 1, r.top() + 72);
    ice.lineTo(r.left() + 20, r.top() + 66);
    ice.lineTo(r.left() + 44, r.top() + 70);
    ice.lineTo(r.right() + 1, r.top() + 64);
    ice.lineTo(r.right() + 1, r.bottom() + 1);
    ice.lineTo(r.left() - 1, r.bottom() + 1);
    p.drawPath(ice);
    p.setBrush(QColor(200, 225, 245));
    // The iceberg is drawn after the ice, so it stands in front of it.
    QPolygonF berg;
    berg << r.topLeft() + QPointF(40, 66) << r.topLeft() + QPointF(50, 40) << r.topLeft() + QPointF(56, 46)
         << r.topLeft() + QPointF(62, 38) << r.topLeft() + QPointF(62, 66);
    p.drawPolygon(berg);
    const QPointF c = r.topLeft() + QPointF(26, 48);
    p.setPen(QPen(kLine, 0.6));
    p.setBrush(QColor(30, 34, 46));
    // The body, head and flippers are black. The white front is drawn over them afterwards,
    // leaving a black rim.
    p.drawEllipse(c, 12, 20); // body
    p.drawEllipse(c + QPointF(0, -20), 8, 8); // head
    // After translate and rotate, each flipper is drawn at the origin, so the ellipse turns about
    // its own centre. The two flippers are mirrored at +20 and -20 degrees.
    p.save();
    p.translate(c + QPointF(-11, 0));
    p.rotate(20);
    p.drawEllipse(QPointF(0, 0), 3, 10); // flipper
    p.restore();
    p.save();
    p.translate(c + QPointF(11, 0));
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 3, 10);
    p.restore();
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c + QPointF(0, 3), 8.5, 16); // white front
    // The gradient shares the ellipse's centre and fades to fully transparent at radius 6, so the
    // yellow neck patch has a soft edge.
    QRadialGradient neck(c + QPointF(0, -12), 6);
    neck.setColorAt(0, QColor(255, 220, 90));
    neck.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(neck);
    p.drawEllipse(c + QPointF(0, -12), 6, 4);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c + QPointF(-3, -21), 2.2, 2.2);
    p.drawEllipse(c + QPointF(3, -21), 2.2, 2.2);
    p.setBrush(kLine);
    // The pupils sit 0.4 inward of the eye whites' centres.
    p.drawEllipse(c + QPointF(-2.6, -21), 1, 1.2);
    p.drawEllipse(c + QPointF(2.6, -21), 1, 1.2);
    p.setBrush(QColor(250, 150, 30));
    QPolygonF beak;
    beak << c + QPointF(-2.2, -18) << c + QPointF(2.2, -18) << c + QPointF(0, -14.5);
    p.drawPolygon(beak);
    // The feet reuse the beak's orange and sit at y 20, the bottom of the body ellipse.
    p.drawEllipse(c + QPointF(-4, 20), 3.2, 1.4);
    p.drawEllipse(c + QPointF(4, 20), 3.2, 1.4);
}

// This is the underwater background shared by both fish backs. The seed fixes the coral jitter and
// the bubbles, so each back comes out the same on every run.
void seaFloor(QPainter& p, const QRectF& r, uint32_t seed)
{
    fillGradientV(p, r, QColor(30, 150, 200), QColor(10, 60, 120));
    // Values are drawn in a fixed order: five coral offsets, then six bubble offsets. Any extra
    // draw placed before them shifts every later position.
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // Four translucent rays start at x = 6, 22, 38 and 54. Each is 6 wide at the top and 8 wide at
    // the bottom, leaning right by 8 to 10 units.
    for (int i = 0; i < 4; ++i) {
        QPolygonF ray;
        const double x = r.left() + 6 + i * 16;
        ray << QPointF(x, r.top()) << QPointF(x + 6, r.top()) << QPointF(x + 16, r.bottom())
            << QPointF(x + 8, r.bottom());
        p.drawPolygon(ray);
    }
    p.setBrush(QColor(230, 210, 160));
    // The sand blob is centred 4 below the bottom, so only its upper bulge shows.
    p.drawPath(blob(QPointF(r.center().x(), r.bottom() + 4), 40, 10, 0.06, 5));
    // Coral and weed.
    const QColor corals[3] = {QColor(240, 100, 110), QColor(250, 160, 60), QColor(180, 90, 200)};
    // The five stalks stand at x = 4, 18, 32, 46 and 60, each moved by up to ±2. Colours cycle by
    // i % 3, so the fourth and fifth stalks repeat the first two colours.
    for (int i = 0; i < 5; ++i) {
        const double x = r.left() + 4 + i * 14 + rng.range(-2, 2);
        p.setPen(QPen(corals[i % 3], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - 12));
        p.drawLine(QPointF(x, r.bottom() - 6), QPointF(x - 4, r.bottom() - 13));
        p.drawLine(QPointF(x, r.bottom() - 8), QPointF(x + 4, r.bottom() - 15));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // Six bubbles rise in a column near x = 50, 5 apart from y 8 downward. Their radius grows from
    // 1 to 1.75 towards the bottom.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(
            QPointF(r.left() + 50 + rng.range(-3, 3), r.top() + 8 + i * 5), 1 + i * 0.15, 1 + i * 0.15);
}

// Clownfish: orange with white bands edged in black.
void clownfish(QPainter& p, QPointF c, double s)
{
    // The fish is drawn in local units around c, scaled by s. The pen width 0.7 / s cancels the
    // scale, so the outline stays 0.7 card units at any size. The fish faces left, with its tail
    // at +x.
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(QPen(kLine, 0.7 / s));
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 13, 7.5);
    QPainterPath tail;
    tail.moveTo(11, 0);
    tail.cubicTo(17, -7, 20, -6, 19, 0);
    tail.cubicTo(20, 6, 17, 7, 11, 0);
    p.setBrush(QColor(250, 120, 20));
    // The tail and dorsal fin come first, so the body covers their roots.
    p.drawPath(tail);
    p.drawPath(blob(QPointF(0, -7), 6, 3, 0.15, 3)); // dorsal fin
    p.drawPath(body);
    p.save();
    // The clip keeps the bands, which are 18 tall against the body's 15, inside the body. The
    // inner restore drops the clip again before the eye is drawn.
    p.setClipPath(body);
    for (double x : {-6.0, 3.0}) {
        p.setBrush(QColor(255, 255, 255));
        // The bands keep the dark pen, which draws their black edges.
        p.drawRect(QRectF(x - 1.8, -9, 3.6, 18));
    }
    p.restore();
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(-9, -1.5), 2, 2);
    p.setBrush(kLine);
    // The pupil is offset 0.4 towards the front.
    p.drawEllipse(QPointF(-9.4, -1.5), 1, 1);
    p.restore();
}

void fish1(QPainter& p, const QRectF& r)
{
    // The seed equals this design's id, 122.
    seaFloor(p, r, 122);
    // An anemone for the clownfish.
    p.setPen(QPen(QColor(200, 120, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF a = r.topLeft() + QPointF(30, 78);
    // Eleven tentacles fan over the upper half: ang runs from -π to 0 in steps of π/10, on radii
    // 12 and 10, lifted by 2. i = 5 gives the straight-up tip (0, -12).
    for (int i = 0; i < 11; ++i) {
        const double ang = -M_PI + i * M_PI / 10;
        p.drawLine(a, a + QPointF(12 * std::cos(ang), 10 * std::sin(ang) - 2));
    }
    // One fish is drawn large, high in the water, and the other half that size, nearer the
    // anemone.
    clownfish(p, r.topLeft() + QPointF(30, 34), 1.6);
    clownfish(p, r.topLeft() + QPointF(46, 60), 0.8);
}

// Blue tang (royal blue, black sweep, yellow tail) and a yellow angelfish.
void fish2(QPainter& p, const QRectF& r)
{
    // The seed equals this design's id, 124.
    seaFloor(p, r, 124);
    const QPointF c = r.topLeft() + QPointF(28, 30);
    p.save();
    // The blue tang is drawn in local units around c, facing left, with its tail at +x.
    p.translate(c);
    p.setPen(QPen(kLine, 0.6));
    QPainterPath body;
    body.moveTo(-16, 0);
    body.cubicTo(-12, -11, 6, -12, 12, -3);
    body.lineTo(12, 3);
    body.cubicTo(6, 12, -12, 11, -16, 0);
    QPainterPath tail;
    tail.moveTo(11, 0);
    tail.lineTo(20, -7);
    tail.quadTo(17, 0, 20, 7);
    tail.closeSubpath();
    // The tail comes before the body, so the body covers its root.
    p.setBrush(QColor(250, 210, 30));
    p.drawPath(tail);
    p.setBrush(QColor(30, 80, 210));
    p.drawPath(body);
    p.save();
    // The dark sweep is clipped to the body and drawn with no pen, so it never leaves the body and
    // has no outline.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 20, 50));
    QPainterPath sweep;
    sweep.moveTo(-8, -4);
    sweep.cubicTo(0, -10, 10, -6, 12, -1);
    sweep.cubicTo(6, -4, 0, -2, -2, 2);
    sweep.cubicTo(-4, 5, -8, 2, -8, -4);
    p.drawPath(sweep);
    p.restore();
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(-11, -2), 1.8, 1.8);
    p.setBrush(kLine);
    p.drawEllipse(QPointF(-11.4, -2), 0.9, 0.9);
    p.restore();
    // The angelfish: tall, striped, with long fins.
    const QPointF d = r.topLeft() + QPointF(44, 62);
    p.save();
    p.translate(d);
    p.setPen(QPen(kLine, 0.5));
    // The upper and lower fins form one shape. It is drawn before the round body, so only the
    // outer parts of the fins show.
    QPainterPath fins;
    fins.moveTo(-2, -5);
    fins.cubicTo(2, -16, 8, -16, 9, -14);
    fins.lineTo(4, 0);
    fins.lineTo(9, 14);
    fins.cubicTo(8, 16, 2, 16, -2, 5);
    fins.closeSubpath();
    p.setBrush(QColor(250, 220, 60));
    p.drawPath(fins);
    QPainterPath a;
    a.addEllipse(QPointF(0, 0), 7, 7);
    p.drawPath(a);
    p.save();
    // The stripes run from -8 to 8, and the clip keeps them inside the circle of radius 7.
    p.setClipPath(a);
    p.setPen(QPen(QColor(40, 40, 60), 1.2));
    for (double x : {-2.5, 1.5, 5.0}) p.drawLine(QPointF(x, -8), QPointF(x, 8));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(QPointF(-4.5, -1.5), 0.8, 0.8);
    p.restore();
}

} // namespace

std::vector<BackDesign> animalBacks()
{
    // The ids are not in list order. The two fish ids equal the seeds that fish1 and fish2 pass to
    // seaFloor.
    return {{123, "Horse", horse}, {121, "Eagle", eagle}, {125, "Penguin", penguin},
        {122, "Tropical fish 01", fish1}, {124, "Tropical fish 02", fish2}};
}

} // namespace zxart
