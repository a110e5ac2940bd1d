// The 35 card backs: a white card with rounded corners, the design inside a
// thin frame. Corners outside the card carry the transparent colour.
#include "backs.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <map>

using namespace zxart;

namespace zxart {

// Traces a closed outline around c whose radius is scaled by 1+wobble*sin(lobes*a+phase). With
// wobble 0.25 and 3 lobes the radius swings between 0.75 and 1.25 of rx and ry, in three bulges.
// The loop runs up to i equal to steps, so the last point repeats the first at a = 2 pi.
QPainterPath blob(QPointF c, double rx, double ry, double wobble, int lobes, double phase)
{
    QPainterPath path;
    const int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const double a = i * 2 * M_PI / steps;
        const double k = 1 + wobble * std::sin(lobes * a + phase);
        const QPointF pt = c + QPointF(rx * k * std::cos(a), ry * k * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void fillGradientV(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Builds a cloud from three overlapping ellipses sized by w. The shade copy is drawn 0.04w lower
// first and the light copy on top of it, leaving a shaded lower rim.
void cloud(QPainter& p, QPointF c, double w, const QColor& light, const QColor& shade)
{
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    QPainterPath base;
    base.addEllipse(c + QPointF(-w * 0.28, w * 0.05), w * 0.26, w * 0.17);
    base.addEllipse(c + QPointF(w * 0.05, -w * 0.08), w * 0.3, w * 0.24);
    base.addEllipse(c + QPointF(w * 0.3, w * 0.05), w * 0.22, w * 0.16);
    // Winding fill makes the overlaps solid; under QPainterPath's default odd-even rule they would
    // be holes.
    base.setFillRule(Qt::WindingFill);
    p.drawPath(base.translated(0, w * 0.04));
    p.setBrush(light);
    p.drawPath(base);
}

} // namespace zxart

namespace {

QImage renderBack(const BackDesign& d, int scale)
{
    const QRectF card(0.5, 0.5, 70, 95);
    const QImage argb = supersampleAt(scale, QSize(71, 96), 4, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 252, 250));
        p.drawRoundedRect(card, 5, 5);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(kBackInner, 2.5, 2.5);
        p.setClipPath(clip);
        // The grey underlay shows wherever a design leaves part of the inner area unpainted.
        p.fillRect(kBackInner, QColor(128, 128, 128));
        // The design paints inside the rounded clip; restore drops the clip before the frames are
        // drawn.
        d.paint(p, kBackInner);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
        p.drawRoundedRect(kBackInner, 2.5, 2.5);
        p.setPen(QPen(QColor(70, 70, 76), 0.9));
        p.drawRoundedRect(card.adjusted(0.2, 0.2, -0.2, -0.2), 5, 5);
    });
    QPainterPath shape;
    // The mask's corner radius, 5.2, is a little wider than the card's 5, so the outer border line
    // stays inside it.
    shape.addRoundedRect(QRectF(0, 0, 71, 96), 5.2, 5.2);
    return flattenWithMask(argb, scaledPath(shape, scale), kKey, qRgb(40, 48, 44));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    const Output out(args.out, args.contact);
    std::map<int, BackDesign> all;
    // Designs are keyed by id, so their order within or between groups does not matter. A later
    // group reusing an id replaces the earlier design.
    for (const auto& group :
        {classicBacks(), natureBacks(), famousBacks(), childrenBacks(), patternBacks(), animalBacks()})
        for (const BackDesign& d : group) all[d.id] = d;
    ContactSheet sheet(QStringLiteral("Card backs 101..135"), 7);
    // Every id from 101 to 135 needs a design. At the first gap the program reports it and exits
    // with 1 before the contact sheet is written, though images for lower ids are already written.
    for (int id = 101; id <= 135; ++id) {
        const auto it = all.find(id);
        if (it == all.end()) {
            std::fprintf(stderr, "zxartgen_backs: no design for card back %d\n", id);
            return 1;
        }
        // The scale-1 image is both written and put on the contact sheet.
        const QImage img = renderBack(it->second, 1);
        out.bitmap(id, img);
        out.bitmap(id, renderBack(it->second, 2), 2); // for HiDPI screens
        sheet.add(img, QStringLiteral("%1 %2").arg(id).arg(QLatin1String(it->second.name)));
    }
    out.contact(QStringLiteral("backs"), sheet.render(2));
    return 0;
}
