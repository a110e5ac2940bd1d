// "Flowers" and "Geometric" card backs: marigolds, roses, two plaited
// lattices and a field of stars.
#include "backs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

void marigoldHead(QPainter& p, QPointF c, double rad)
{
    // Layers of ruffled petals, darker outside, lighter and smaller inside.
    const QColor rings[4]
        = {QColor(220, 90, 10), QColor(245, 130, 20), QColor(255, 170, 30), QColor(255, 200, 60)};
    for (int k = 0; k < 4; ++k) {
        const double rr = rad * (1 - k * 0.22);
        p.setPen(QPen(QColor(150, 50, 0), 0.4));
        p.setBrush(rings[k]);
        p.drawPath(blob(c, rr, rr, 0.12, 14 - k * 2, k * 0.7));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 70, 0));
    p.drawEllipse(c, rad * 0.16, rad * 0.16);
}

void marigold(QPainter& p, const QRectF& r)
{
    fillGradientV(p, r, QColor(40, 90, 40), QColor(20, 60, 30));
    // Feathery leaves behind the blossoms.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 50));
    // The constant seed gives this back its own random sequence. The eighteen leaves are drawn
    // before any heads, so the blossoms cover them.
    Rng rng(120);
    for (int i = 0; i < 18; ++i) {
        // save/restore keeps each leaf's translate and rotate from piling onto the next one. Each
        // leaf is a 16 × 4 ellipse spun about its own centre.
        p.save();
        p.translate(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        p.rotate(rng.range(0, 360));
        p.drawEllipse(QPointF(0, 0), 8, 2);
        p.restore();
    }
    // Head positions are fixed offsets from the rectangle's top-left corner and do not scale with
    // its size.
    marigoldHead(p, r.topLeft() + QPointF(20, 24), 14);
    marigoldHead(p, r.topLeft() + QPointF(46, 48), 13);
    marigoldHead(p, r.topLeft() + QPointF(18, 72), 12);
    marigoldHead(p, r.topLeft() + QPointF(52, 12), 8);
    marigoldHead(p, r.topLeft() + QPointF(50, 82), 8);
}

// The outer blob is slightly flattened (height 0.92 × rad). A darker ellipse sits 0.1 × rad above
// centre, with three light arcs on top of it.
void rose(QPainter& p, QPointF c, double rad)
{
    p.setPen(QPen(QColor(90, 0, 10), 0.5));
    p.setBrush(QColor(200, 20, 40));
    p.drawPath(blob(c, rad, rad * 0.92, 0.1, 5));
    // The spiral of inner petals.
    p.setBrush(QColor(170, 10, 30));
    p.drawEllipse(c + QPointF(0, -rad * 0.1), rad * 0.62, rad * 0.55);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 110, 120), 0.7, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in 1/16 degree, as Qt expects. The arcs start at 200°, 270° and 340° and each
    // sweeps 200°. For rad 10 their radii are 7.5, 5.3 and 3.1, and each box is 1.8 × rr tall so
    // it stays centred on c.
    for (int k = 0; k < 3; ++k) {
        const double rr = rad * (0.75 - k * 0.22);
        p.drawArc(QRectF(c.x() - rr, c.y() - rr * 0.9, 2 * rr, 1.8 * rr), (200 + k * 70) * 16, 200 * 16);
    }
    p.setPen(QPen(QColor(90, 0, 10), 0.6));
    p.drawArc(QRectF(c.x() - rad * 0.2, c.y() - rad * 0.3, rad * 0.4, rad * 0.4), 0, 300 * 16);
}

// The leaf path is built at the origin, pointing along +x to (11, 0) and bulging ±4 at x 5, with a
// midrib to (10, 0). save/restore undoes the translate and rotate.
void roseLeaf(QPainter& p, QPointF c, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(20, 70, 20), 0.4));
    p.setBrush(QColor(50, 130, 50));
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(5, -4, 11, 0);
    leaf.quadTo(5, 4, 0, 0);
    p.drawPath(leaf);
    p.drawLine(QPointF(0, 0), QPointF(10, 0));
    p.restore();
}

void roses(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(250, 240, 225));
    // A trellis behind.
    p.setPen(QPen(QColor(230, 210, 190), 0.6));
    // k runs from −90 to 152, giving 31 pairs of diagonals. Each line shifts 90 across the height,
    // so starting at −90 lets lines whose top lies left of r still cross into it.
    for (double k = -90; k < 160; k += 8) {
        p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k + 90, r.bottom()));
        p.drawLine(QPointF(r.left() + k, r.bottom()), QPointF(r.left() + k + 90, r.top()));
    }
    const QPointF o = r.topLeft();
    // All leaves come before any rose, so every rose overlaps the leaves around it.
    for (auto [pt, a] :
        {std::pair {QPointF(14, 36), 200.0}, {QPointF(36, 20), -30.0}, {QPointF(48, 58), 20.0},
            {QPointF(16, 70), 160.0}, {QPointF(40, 76), -60.0}, {QPointF(28, 46), 100.0}})
        roseLeaf(p, o + pt, a);
    rose(p, o + QPointF(22, 28), 10);
    rose(p, o + QPointF(42, 48), 11);
    rose(p, o + QPointF(24, 68), 9);
    rose(p, o + QPointF(50, 18), 6);
    rose(p, o + QPointF(52, 80), 6);
}

// An over-under weave of flat bands.
void weave(QPainter& p, const QRectF& r, double band, double angle, QColor a, QColor b, QColor ground)
{
    p.fillRect(r, ground);
    p.save();
    // The bands are laid out about the centre in rotated coordinates. The restore at the end
    // returns the transform, pen and brush.
    p.translate(r.center());
    p.rotate(angle);
    // step is the spacing between crossings. With band 5.2, step is 6.5 and int(70 / 6.5) = 10, so
    // i and j each run from −10 to 10, making 21 × 21 crossings.
    const double span = 70, step = band * 1.25;
    // The gradient runs across the band's width: top to bottom for a horizontal piece, left to
    // right for a vertical one. That gives each band a lighter edge, a mid tone and a darker edge.
    auto strip = [&](QRectF s, QColor c, bool across) {
        QLinearGradient g(across ? s.topLeft() : s.topLeft(), across ? s.bottomLeft() : s.topRight());
        g.setColorAt(0, c.lighter(125));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(135));
        p.setBrush(g);
        p.setPen(QPen(c.darker(200), 0.4));
        p.drawRect(s);
    };
    // Draw each crossing so that the band on top alternates.
    for (int i = -int(span / step); i <= int(span / step); ++i)
        for (int j = -int(span / step); j <= int(span / step); ++j) {
            const double x = i * step, y = j * step;
            const QRectF h(x - step / 2, y - band / 2, step, band);
            const QRectF v(x - band / 2, y - step / 2, band, step);
            // Whichever piece is drawn second lies on top. For a negative odd sum, (i + j) % 2 is
            // −1 in C++, which still falls into the else branch, so the checkerboard holds on both
            // sides of zero.
            if ((i + j) % 2 == 0) {
                strip(v, b, false);
                strip(h, a, true);
            } else {
                strip(h, a, true);
                strip(v, b, false);
            }
        }
    p.restore();
}

void plaiting1(QPainter& p, const QRectF& r)
{
    weave(p, r, 5.2, 45, QColor(30, 90, 170), QColor(220, 230, 245), QColor(10, 30, 70));
}
// band 6.5 gives step 8.125 and int(70 / 8.125) = 8, so this lattice is 17 × 17 and unrotated.
void plaiting2(QPainter& p, const QRectF& r)
{
    weave(p, r, 6.5, 0, QColor(190, 140, 70), QColor(150, 40, 40), QColor(60, 30, 10));
}

void stars(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(16, 30, 90));
    // One outline pen serves all 48 stars (8 rows × 6 columns).
    p.setPen(QPen(QColor(120, 80, 0), 0.35));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by 5.5, half the 11-pixel column pitch, so the rows stagger. Rows are
            // 11.3 apart.
            const double x = r.left() + 4 + col * 11 + (row % 2 ? 5.5 : 0), y = r.top() + 5 + row * 11.3;
            // Every third diagonal gets a big gold star, for example row 0 at columns 0 and 3 and
            // row 1 at columns 2 and 5. The rest are small and pale.
            const bool big = (row + col) % 3 == 0;
            p.setBrush(big ? QColor(255, 214, 60) : QColor(230, 235, 255));
            starShape(p, QPointF(x, y), big ? 4.4 : 2.6, big ? 1.8 : 1.0, 5);
        }
}

} // namespace

std::vector<BackDesign> patternBacks()
{
    // The order of the entries here differs from the order of their numbers.
    return {{120, "Marigold", marigold}, {119, "Roses", roses}, {112, "Plaiting 01", plaiting1},
        {113, "Plaiting 02", plaiting2}, {114, "Stars", stars}};
}

} // namespace zxart
