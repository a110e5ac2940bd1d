// The program's icon for the desktop: two cards fanned on a round table with
// "24" on the front card. Written as PNGs for the hicolor sizes and as an SVG
// (the same drawing through QSvgGenerator) for the scalable theme folder:
//   <out>/hicolor/<N>x<N>/apps/zentorix.png, <out>/hicolor/scalable/apps/zentorix.svg
#include "artkit.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <cstdio>

using namespace zxart;

namespace {

// All drawing uses a 256-unit square, which render scales to each size and the SVG keeps as its
// viewBox.
constexpr double kUnit = 256; // the drawing's box
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

void drawCard(QPainter& p, double angle, QPointF pivot, QColor face, bool front)
{
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    // The card spans y -150 to 14 around the pivot, so each card turns about a point near its
    // bottom edge, fanning the pair from below.
    const QRectF r(-58, -150, 116, 164);
    p.setPen(QPen(QColor(40, 44, 56), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(face);
    p.drawRoundedRect(r, 14, 14);
    if (front) {
        // "24" as outlines: the icon must not depend on the fonts installed.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(70);
        font.setWeight(QFont::Black);
        QPainterPath text;
        text.addText(0, 0, font, QStringLiteral("24"));
        const QRectF b = text.boundingRect();
        // The text path is built at a baseline origin. This shift moves its bounding box's centre
        // onto the card's centre.
        p.translate(r.center() - b.center());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 40));
        p.drawPath(text);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 80, 190));
        // The back card shows a panel inset by 12 units on each side.
        p.drawRoundedRect(r.adjusted(12, 12, -12, -12), 8, 8);
    }
    p.restore();
}

void drawIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(QPointF(110, 100), 150);
    felt.setColorAt(0, QColor(60, 160, 95));
    felt.setColorAt(1, QColor(20, 90, 55));
    p.setPen(QPen(QColor(20, 50, 35), 6));
    p.setBrush(felt);
    // Radius 122 plus half of the 6-unit pen reaches 125, so the table stays inside the 256-unit
    // box.
    p.drawEllipse(QPointF(128, 128), 122, 122);
    // The back card is painted first, so the front card overlaps it.
    drawCard(p, -16, QPointF(118, 214), QColor(250, 250, 246), false);
    drawCard(p, 12, QPointF(140, 222), QColor(255, 255, 255), true);
}

QImage render(int size)
{
    return supersample(QSize(size, size), 4, [size](QPainter& p) {
        // For example, at 16 px the scale is 16 / 256 = 0.0625; supersample then draws at four
        // times the size and scales down.
        p.scale(size / kUnit, size / kUnit);
        drawIcon(p);
    });
}

bool writeSvg(const QString& file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(int(kUnit), int(kUnit)));
    svg.setViewBox(QRectF(0, 0, kUnit, kUnit));
    svg.setTitle(QStringLiteral("Zentorix"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    drawIcon(p);
    // The result of end reports whether the SVG file was written.
    return p.end();
}

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before fonts and text paths are used.
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    const Output out(args.out, args.contact);
    const QString root = args.out + QStringLiteral("/hicolor");
    ContactSheet sheet(QStringLiteral("Program icon"), int(std::size(kSizes)), 0xFFECE9D8);
    for (int size : kSizes) {
        const QString dir = root + QStringLiteral("/%1x%1/apps").arg(size);
        const QImage img = render(size);
        // The first size that fails ends the run with status 1; icons already written stay on
        // disk.
        if (!QDir().mkpath(dir) || !img.save(dir + QStringLiteral("/zentorix.png"), "PNG")) {
            std::fprintf(stderr, "cannot write the %d px icon under %s\n", size, qPrintable(dir));
            return 1;
        }
        sheet.add(img, QString::number(size), false);
    }
    const QString scalable = root + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable) || !writeSvg(scalable + QStringLiteral("/zentorix.svg"))) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    // The sheet has one column per size, so all sizes sit in one row. It is written only when a
    // contact folder was given.
    out.contact(QStringLiteral("appicon"), sheet.render(1));
    return 0;
}
