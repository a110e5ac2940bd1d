// "Classic" card backs: fine lattices with a centre medallion, and the sun.
#include "backs.h"

#include <QRadialGradient>

#include <cmath>

namespace zxart {

namespace {

void lattice(QPainter& p, const QRectF& r, QColor ground, QColor line, QColor accent)
{
    p.fillRect(r, ground);
    p.setPen(QPen(line, 0.55));
    // k runs from -height to width+height so both line families reach all of r. A down-left line
    // starting at top x=left+k ends at left+k-height, so it needs k up to width+height to touch
    // the right edge. A down-right line needs k from -height to touch the left edge.
    for (double k = -r.height(); k < r.width() + r.height(); k += 3.2) {
        p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k + r.height(), r.bottom()));
    }
    // Double frame and corner rosettes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 1.1));
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    p.setPen(QPen(accent, 0.6));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 1.5, 1.5);
    const QPointF c = r.center();
    // Medallion: a ring of petals around a disc.
    p.setPen(QPen(line, 0.7));
    // The disc is filled with the ground colour so the lattice does not show through the
    // medallion.
    p.setBrush(ground);
    p.drawEllipse(c, 15, 19);
    p.setBrush(accent);
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        // Twelve petals at 30 degrees each close the full circle.
        p.rotate(i * 30);
        // Stretches the petal ring vertically by 19/15 to match the 15 by 19 disc: petals sit 9.5
        // from the centre across and about 12 up and down.
        p.scale(1, 19.0 / 15);
        p.drawEllipse(QPointF(0, -9.5), 2.6, 4.8);
        p.restore();
    }
    // A two-layer boss: an oval in the line colour with a smaller ground-coloured oval over it,
    // which reads as a hole.
    p.setBrush(line);
    p.drawEllipse(c, 4.2, 5.2);
    p.setBrush(ground);
    p.drawEllipse(c, 2.0, 2.5);
    // Each rosette sits 8 units in from its corner, inside both frames, which are inset 2.5 and 4.
    for (QPointF corner : {r.topLeft() + QPointF(8, 8), r.topRight() + QPointF(-8, 8),
             r.bottomLeft() + QPointF(8, -8), r.bottomRight() + QPointF(-8, -8)}) {
        p.setBrush(accent);
        starShape(p, corner, 3.6, 1.4, 4, 0);
    }
}

void classicBlue(QPainter& p, const QRectF& r)
{
    // The three colours are ground, line and accent; classicRed reuses the same layout with a red
    // set.
    lattice(p, r, QColor(22, 56, 140), QColor(170, 200, 250), QColor(240, 246, 255));
}
void classicRed(QPainter& p, const QRectF& r)
{
    lattice(p, r, QColor(150, 20, 30), QColor(250, 180, 170), QColor(255, 240, 230));
}

void classicOrange(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(222, 110, 20));
    // Diamond grid with dots at the crossings.
    p.setPen(QPen(QColor(255, 220, 160), 0.7));
    // One spacing s serves both the diagonals and the dot grid, so changing it rescales both.
    const double s = 7;
    for (double k = -r.height(); k < r.width() + r.height(); k += s) {
        p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + k, r.top()), QPointF(r.left() + k + r.height(), r.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 40, 0));
    // Rows step s/2 = 3.5. The lround row index decides whether a row is shifted by s/2, so dots
    // on neighbouring rows interleave: row 0 starts at left, row 1 at left+3.5, row 2 at left
    // again.
    for (double y = r.top(); y <= r.bottom(); y += s / 2)
        for (double x = r.left() + (int(std::lround((y - r.top()) / (s / 2))) % 2 ? s / 2 : 0);
             x <= r.right(); x += s)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 210), 1.2));
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    const QPointF c = r.center();
    p.setPen(QPen(QColor(120, 40, 0), 0.8));
    p.setBrush(QColor(255, 200, 90));
    starShape(p, c, 17, 7, 8, -M_PI / 2);
    // Repaints the star's middle in the ground colour, leaving a hole of radius 5 in it.
    p.setBrush(QColor(222, 110, 20));
    p.drawEllipse(c, 5, 5);
}

void sun(QPainter& p, const QRectF& r)
{
    // Radial sky, light at the centre and dark 60 units out; corners beyond that radius take the
    // outer colour.
    QRadialGradient sky(r.center(), 60);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(14, 40, 110));
    p.fillRect(r, sky);
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    // Rays, alternately straight and wavy.
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 22.5);
        // Even rays are long and yellow, odd rays short and orange. The odd rays also bend their
        // control points the opposite way, which gives the straight and wavy alternation.
        p.setBrush(i % 2 ? QColor(255, 170, 40) : QColor(255, 220, 70));
        QPainterPath ray;
        const double len = i % 2 ? 26 : 34;
        // Every ray starts at radius 13, just inside the face of radius 14 drawn later, so the ray
        // bases are hidden; the face must stay after this loop.
        ray.moveTo(-4, -13);
        ray.quadTo(i % 2 ? 3 : -2, -13 - len / 2, 0, -13 - len);
        ray.quadTo(i % 2 ? -3 : 2, -13 - len / 2, 4, -13);
        p.drawPath(ray);
        p.restore();
    }
    // The gradient centre sits up and to the left of the face, putting the highlight off-centre.
    QRadialGradient face(c + QPointF(-4, -4), 18);
    face.setColorAt(0, QColor(255, 245, 150));
    face.setColorAt(1, QColor(250, 180, 30));
    p.setBrush(face);
    p.setPen(QPen(QColor(180, 90, 0), 0.8));
    p.drawEllipse(c, 14, 14);
    // A calm face.
    p.setPen(QPen(QColor(150, 70, 0), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
    // eyes span 20 to 160 degrees, the top of their small boxes.
    p.drawArc(QRectF(c.x() - 8, c.y() - 5, 5, 4), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 3, c.y() - 5, 5, 4), 20 * 16, 140 * 16);
    // The mouth spans 200 to 340 degrees, the bottom of its box, so it curves up as a smile.
    p.drawArc(QRectF(c.x() - 6, c.y() - 2, 12, 9), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 130, 80, 120));
    p.drawEllipse(c + QPointF(-8, 3), 2.6, 1.8);
    p.drawEllipse(c + QPointF(8, 3), 2.6, 1.8);
}

} // namespace

std::vector<BackDesign> classicBacks()
{
    // Ids 115 to 118; main finds designs by id, not by position in this list.
    return {{115, "Classic blue", classicBlue}, {116, "Classic red", classicRed},
        {117, "Classic orange", classicOrange}, {118, "Sun", sun}};
}

} // namespace zxart
