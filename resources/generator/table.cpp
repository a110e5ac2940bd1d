// Pictures of the table: operator glyphs and box backgrounds, the face-down
// card, the shoe's edge strips and empty shoe, the outcome and pause
// pictures, the About pictures and the tutorial panel's shadow.
#include "artkit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

using namespace zxart;

namespace {

// Operator and parenthesis boxes share one face colour; the glyph strip's
// transparent colour is that colour, and its glyphs are smoothed against it.
const QColor kBoxFace(250, 245, 228);
const QColor kInk(150, 28, 36);
constexpr QRgb kTableMatte = 0xFF28402F;

// Snaps the pixels within a hair of the box face to the face itself: the
// face is the picture's transparent colour.
QImage keyedOnFace(const QImage& argb)
{
    QImage out = argb.convertToFormat(QImage::Format_RGB32);
    const QRgb face = kBoxFace.rgb();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor px = out.pixelColor(x, y);
            if (std::abs(px.red() - kBoxFace.red()) + std::abs(px.green() - kBoxFace.green())
                    + std::abs(px.blue() - kBoxFace.blue())
                <= 3)
                out.setPixel(x, y, face);
        }
    return out;
}

QImage boxBackgrounds(int scale) // 144: operator box 0..46, parenthesis box 47..66
{
    QImage img(67 * scale, 47 * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.scale(scale, scale);
    auto box = [&](QRect r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 252, 240));
        g.setColorAt(0.5, kBoxFace);
        g.setColorAt(1, QColor(232, 222, 196));
        p.fillRect(r, QColor(96, 84, 64));
        p.fillRect(r.adjusted(1, 1, -1, -1), g);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.setPen(QColor(200, 186, 152));
        p.drawLine(r.left() + 2, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom() - 1);
    };
    box(QRect(0, 0, 47, 47));
    box(QRect(47, 0, 20, 47));
    return img;
}

// "(" and ")" as curved strokes in two 20-wide cells from Left, with the
// painter's pen.
void drawParens(QPainter& p, double left)
{
    for (int k = 0; k < 2; ++k) {
        const double s = k == 0 ? 1 : -1;
        const double cx = left + 20 * k + 10;
        QPainterPath path;
        path.moveTo(cx + s * 4, 9);
        path.quadTo(cx - s * 9, 23.5, cx + s * 4, 38);
        p.drawPath(path);
    }
}

QImage glyphStrip(int scale) // 143: + - * / in 47-wide cells, then ( and ) 20 wide
{
    const QImage argb = supersample(QSize(228, 47) * scale, 4, [scale](QPainter& p) {
        p.scale(scale, scale);
        p.fillRect(QRectF(0, 0, 228, 47), kBoxFace);
        QPen pen(kInk, 5.2, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        const double c = 23.5, r = 12;
        // +
        p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
        p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
        // -
        p.drawLine(QPointF(47 + c - r, c), QPointF(47 + c + r, c));
        // x (multiplication)
        const double d = r * 0.78;
        p.drawLine(QPointF(94 + c - d, c - d), QPointF(94 + c + d, c + d));
        p.drawLine(QPointF(94 + c - d, c + d), QPointF(94 + c + d, c - d));
        // division: bar and two dots
        p.drawLine(QPointF(141 + c - r, c), QPointF(141 + c + r, c));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(141 + c, c - 8.5), 3.4, 3.4);
        p.drawEllipse(QPointF(141 + c, c + 8.5), 3.4, 3.4);
        // parentheses: curved strokes as heavy as the signs
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap));
        drawParens(p, 188);
    });
    return keyedOnFace(argb);
}

// 168: what an empty board shows, drawn over the box faces like the glyphs.
// A faint "?" in a 47-wide cell for an unset operator, faint outlines of
// "(" and ")" in 20-wide cells for a pair that is off, and a 20-wide rim
// that lights the partner of the parenthesis box under the pointer or the
// keyboard.
QImage boardMarks(int scale)
{
    const QImage argb = supersample(QSize(107, 47) * scale, 4, [scale](QPainter& p) {
        p.scale(scale, scale);
        p.fillRect(QRectF(0, 0, 107, 47), kBoxFace);
        const QColor faint(196, 170, 150);
        QFont font = uiFont(26, QFont::Bold, false);
        p.setFont(font);
        p.setPen(faint);
        p.drawText(QRectF(0, 0, 47, 47), Qt::AlignCenter, QStringLiteral("?"));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faint, 1.4, Qt::DashLine, Qt::RoundCap));
        drawParens(p, 47);
        p.setPen(QPen(QColor(230, 160, 20), 3));
        p.drawRoundedRect(QRectF(88.5, 1.5, 17, 44), 3, 3);
    });
    return keyedOnFace(argb);
}

// A plain lattice back for a face-down card: opaque, square-cornered.
QImage faceDown(int scale) // 145
{
    return supersampleAt(scale, QSize(71, 96), 4, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 71, 96), QColor(70, 70, 80));
        p.fillRect(QRectF(0.7, 0.7, 69.6, 94.6), QColor(250, 250, 250));
        const QRectF in(4, 4, 63, 88);
        p.fillRect(in, QColor(24, 58, 128));
        p.save();
        p.setClipRect(in);
        p.setPen(QPen(QColor(120, 160, 230), 0.7));
        for (double k = -100; k < 100; k += 5) {
            p.drawLine(QPointF(in.left() + k, in.top()), QPointF(in.left() + k + 88, in.bottom()));
            p.drawLine(QPointF(in.left() + k, in.bottom()), QPointF(in.left() + k + 88, in.top()));
        }
        p.restore();
        p.setPen(QPen(QColor(220, 230, 250), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(in.adjusted(2.5, 2.5, -2.5, -2.5));
        p.setBrush(QColor(24, 58, 128));
        p.drawEllipse(QPointF(35.5, 48), 11, 11);
        p.setFont(uiFont(11, QFont::Bold, true));
        p.drawText(QRectF(24.5, 37, 22, 22), Qt::AlignCenter, QStringLiteral("24"));
    }).convertToFormat(QImage::Format_RGB32);
}

// The shoe's stack seen from above: every card below the top one shows one
// pixel of edge to the right and below. 146 is the right strip (placed at
// the top card's right edge), 147 the bottom strip (placed under it).
constexpr int kEdge = 13;

QColor edgeColour(int layer, bool outer)
{
    if (outer) return QColor(92, 92, 96);
    const int base = layer % 2 ? 236 : 206;
    const int dim = base - layer * 3;
    return QColor(dim, dim, dim - 6);
}

QImage rightEdge() // 146: 13 x 109, transparent at top right
{
    QImage img(kEdge, 96 + kEdge, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int c = 0; c < kEdge; ++c) {
            const int j = std::max(c + 1, y - 95);
            if (j > std::min(y, kEdge)) {
                img.setPixel(c, y, kKey);
                continue;
            }
            img.setPixel(c, y, edgeColour(j, j == kEdge).rgb());
        }
    return img;
}

QImage bottomEdge() // 147: 80 x 13, transparent at bottom left
{
    QImage img(67 + kEdge, kEdge, QImage::Format_RGB32);
    for (int r = 0; r < kEdge; ++r)
        for (int x = 0; x < img.width(); ++x) {
            const int j = std::max(r + 1, x - 70);
            if (j > std::min(x, kEdge)) {
                img.setPixel(x, r, kKey);
                continue;
            }
            img.setPixel(x, r, edgeColour(j, j == kEdge).rgb());
        }
    return img;
}

QImage emptyShoe(int scale) // 149: opaque
{
    return supersampleAt(scale, QSize(71, 96), 4, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 71, 96), QColor(34, 52, 42));
        QRadialGradient g(QPointF(35.5, 48), 60);
        g.setColorAt(0, QColor(46, 84, 62));
        g.setColorAt(1, QColor(24, 40, 32));
        p.setBrush(g);
        p.setPen(QPen(QColor(150, 190, 160), 1.2, Qt::DashLine));
        p.drawRoundedRect(QRectF(3, 3, 65, 90), 6, 6);
        // A faint circular arrow: the shoe refills on the next deal.
        p.setPen(QPen(QColor(150, 190, 160, 150), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(21, 34, 29, 29), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 190, 160, 150));
        QPolygonF head;
        head << QPointF(44, 31) << QPointF(52, 38) << QPointF(42, 40);
        p.drawPolygon(head);
    }).convertToFormat(QImage::Format_RGB32);
}

QImage highlightFrame(int scale) // 151: a card-sized golden frame
{
    const QImage argb = supersampleAt(scale, QSize(71, 96), 4, [](QPainter& p) {
        p.setPen(QPen(QColor(255, 210, 60), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 1.5, 68, 93), 5, 5);
    });
    return flattenKeyed(argb, kKey, kTableMatte);
}

QImage winPicture(int scale) // 152: a golden rosette with a check mark
{
    const QImage argb = supersampleAt(scale, QSize(96, 96), 4, [](QPainter& p) {
        const QPointF c(48, 48);
        p.setPen(QPen(QColor(90, 60, 0), 1.6));
        QRadialGradient gold(c, 46);
        gold.setColorAt(0, QColor(255, 236, 120));
        gold.setColorAt(1, QColor(226, 150, 20));
        p.setBrush(gold);
        starShape(p, c, 46, 36, 16);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(c, 28, 28);
        p.setPen(QPen(QColor(30, 150, 60), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(34, 49);
        tick.lineTo(44, 59);
        tick.lineTo(63, 36);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    });
    return flattenKeyed(argb, kKey, kTableMatte);
}

QImage losePicture(int scale) // 153: a quiet grey-blue disc with a cross
{
    const QImage argb = supersampleAt(scale, QSize(96, 96), 4, [](QPainter& p) {
        const QPointF c(48, 48);
        p.setPen(QPen(QColor(30, 36, 52), 1.6));
        QRadialGradient g(c + QPointF(-10, -12), 50);
        g.setColorAt(0, QColor(150, 166, 196));
        g.setColorAt(1, QColor(70, 84, 116));
        p.setBrush(g);
        p.drawEllipse(c, 40, 40);
        p.setPen(QPen(QColor(255, 255, 255), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(34, 34), QPointF(62, 62));
        p.drawLine(QPointF(62, 34), QPointF(34, 62));
        p.setPen(QPen(QColor(200, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(34, 34), QPointF(62, 62));
        p.drawLine(QPointF(62, 34), QPointF(34, 62));
    });
    return flattenKeyed(argb, kKey, kTableMatte);
}

QImage pauseUpper(int scale) // 158: a steaming cup, slides to and fro above 159
{
    const QImage argb = supersampleAt(scale, QSize(64, 60), 4, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 30, 24), 1.4));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(30, 55), 24, 4); // saucer
        QPainterPath cup;
        cup.moveTo(12, 28);
        cup.lineTo(48, 28);
        cup.cubicTo(48, 44, 40, 54, 30, 54);
        cup.cubicTo(20, 54, 12, 44, 12, 28);
        QLinearGradient g(12, 0, 48, 0);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(200, 206, 220));
        p.setBrush(g);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 30, 24), 3.5));
        p.drawArc(QRectF(42, 32, 14, 12), -90 * 16, 180 * 16);
        p.setPen(QPen(QColor(230, 230, 230), 2));
        p.drawArc(QRectF(42, 32, 14, 12), -90 * 16, 180 * 16);
        p.setPen(QPen(QColor(40, 30, 24), 1.2));
        p.setBrush(QColor(110, 60, 30));
        p.drawEllipse(QPointF(30, 28), 17.5, 3);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const double x = 21 + i * 9;
            QPainterPath s;
            s.moveTo(x, 23);
            s.cubicTo(x - 5, 17, x + 5, 12, x, 5);
            p.setPen(QPen(QColor(40, 40, 40), 3.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(s);
            p.setPen(QPen(QColor(245, 245, 245), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(s);
        }
    });
    return flattenKeyed(argb, kKey, kTableMatte);
}

QImage pauseLower(int scale) // 159: a plaque with the pause sign, blinks
{
    const QImage argb = supersampleAt(scale, QSize(200, 44), 4, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 44);
        g.setColorAt(0, QColor(70, 80, 100));
        g.setColorAt(1, QColor(26, 30, 42));
        p.setPen(QPen(QColor(12, 14, 20), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1, 1, 198, 42), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 60));
        p.drawRoundedRect(QRectF(88, 10, 8, 24), 2, 2);
        p.drawRoundedRect(QRectF(104, 10, 8, 24), 2, 2);
        p.setBrush(QColor(255, 255, 255, 140));
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(40 + i * 14, 22), 3, 3);
            p.drawEllipse(QPointF(132 + i * 14, 22), 3, 3);
        }
    });
    return flattenKeyed(argb, kKey, kTableMatte);
}

const QColor kParchment(250, 246, 232);

QImage aboutBack(int scale) // 155: 430 x 300, light where the texts are printed
{
    return supersampleAt(scale, QSize(430, 300), 2, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 300);
        g.setColorAt(0, QColor(255, 252, 242));
        g.setColorAt(1, kParchment);
        p.fillRect(QRectF(0, 0, 430, 300), g);
        // A felt-green header with the name.
        QLinearGradient felt(0, 0, 0, 104);
        felt.setColorAt(0, QColor(26, 104, 64));
        felt.setColorAt(1, QColor(14, 70, 42));
        p.fillRect(QRectF(0, 0, 430, 104), felt);
        p.fillRect(QRectF(0, 104, 430, 3), QColor(212, 170, 60));
        p.setPen(QColor(255, 226, 130));
        p.setFont(uiFont(54, QFont::Bold, true));
        p.drawText(QRectF(0, 4, 430, 70), Qt::AlignCenter, QStringLiteral("Zentorix"));
        // The tagline under the name is printed by the program, translated.
        // Faint suit marks in the header.
        p.setFont(uiFont(26));
        p.setPen(QColor(255, 255, 255, 28));
        const QString suits = QStringLiteral("\u2663\u2666\u2665\u2660");
        for (int i = 0; i < 4; ++i) {
            p.drawText(QPointF(14 + i * 8, 34 + i * 18), suits.mid(i, 1));
            p.drawText(QPointF(392 - i * 8, 34 + i * 18), suits.mid(3 - i, 1));
        }
        p.setPen(QPen(QColor(212, 170, 60), 1));
        p.drawLine(QPointF(20, 252), QPointF(410, 252));
        p.setPen(QPen(QColor(26, 104, 64), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 427, 297));
    }).convertToFormat(QImage::Format_RGB32);
}

// 156: the tutorial hand (ace of hearts, two of clubs, three of diamonds,
// six of spades) fanned out, printed at (175, 125) on the About picture.
QImage aboutFan(const QString& deckFile, int scale)
{
    QSvgRenderer svg(deckFile);
    if (!svg.isValid()) {
        std::fprintf(stderr, "zxartgen_table: cannot read %s\n", qPrintable(deckFile));
        std::exit(1);
    }
    const bool kde = svg.elementExists(QStringLiteral("queen_heart"));
    auto id = [&](const char* suit, int rank) {
        const QString r = QString::number(rank), s = QString::fromLatin1(suit);
        return kde ? r + QLatin1Char('_') + s : s + QLatin1Char('_') + r;
    };
    const QString cards[4] = {id("heart", 1), id("club", 2), id("diamond", 3), id("spade", 6)};
    const QImage argb = supersampleAt(scale, QSize(236, 122), 3, [&](QPainter& p) {
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(56 + i * 32, 112);
            p.rotate(-15 + i * 10);
            const QRectF b = svg.boundsOnElement(cards[i]);
            const double h = 80, w = b.width() * h / b.height();
            const QRectF r(-w / 2, -h, w, h);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawRoundedRect(r.translated(2, 2), 5, 5);
            svg.render(&p, cards[i], r);
            p.restore();
        }
        p.setPen(QColor(26, 104, 64));
        p.setFont(uiFont(22, QFont::Bold, true));
        p.drawText(QRectF(184, 50, 52, 40), Qt::AlignCenter, QStringLiteral("=24"));
    });
    return flattenKeyed(argb, kKey, kParchment.rgb());
}

// 167: the tutorial panel's shadow, tiled along its bottom and right edges:
// a 50% stipple whose light cells carry the transparent colour (top left).
QImage shadow()
{
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.setPixel(x, y, (x + y) % 2 ? qRgb(40, 40, 40) : qRgb(128, 128, 128));
    return img;
}

// How the shoe looks on the table: the top card over its edge strips, as the
// table paints it for one pack (full and thinned) and for two packs.
QImage shoePreview(const QImage& top, const QImage& right, const QImage& bottom)
{
    const QImage r = unkeyed(right, right.pixel(right.width() - 1, 0));
    const QImage b = unkeyed(bottom, bottom.pixel(0, bottom.height() - 1));
    QImage img(440, 150, QImage::Format_ARGB32);
    img.fill(QColor(30, 90, 60));
    QPainter p(&img);
    struct Case {
        int packs, count;
    };
    const Case cases[3] = {{1, 52}, {1, 20}, {2, 104}};
    int x0 = 10;
    for (const Case& c : cases) {
        const int n = std::min(2, c.packs);
        int w = b.width() + 2, h = r.height();
        if (n == 2) {
            w += r.width() + 2;
            h += b.height();
        }
        const int maxShrink = std::max(w - 71, h - 96);
        const int q = int(std::lround(c.count / 4.0));
        int s = std::max(maxShrink - q, 0);
        if (s % 2 && s < 13) ++s;
        const int W = w - s, H = h - s;
        p.save();
        p.translate(x0 + s, 10 + s);
        p.setClipRect(0, 0, W, H);
        if (c.count > 52) {
            p.drawImage(r.width(), H - b.height() + s, b);
            p.drawImage(W - r.width() + s, b.height(), r);
        }
        p.drawImage(0, H - n * b.height() + s, b);
        p.drawImage(W - n * r.width() + s, 0, r);
        p.drawImage(0, 0, top);
        p.restore();
        x0 += 140;
    }
    return img;
}

// The About box as the program composes it: the product picture, the fan at
// (175, 125) and sample texts where the box prints them.
QImage aboutPreview(const QImage& back, const QImage& fan)
{
    QImage img = back.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    p.drawImage(175, 125, unkeyed(fan, fan.pixel(0, 0)));
    p.setFont(uiFont(12));
    p.setPen(Qt::black);
    p.drawText(QPointF(30, 130 + 12), QStringLiteral("Version 1.0"));
    p.drawText(QPointF(20, 260 + 12), QStringLiteral("Copyright \u00A9 2026 QK"));
    p.drawText(QPointF(20, 280 + 12), QStringLiteral("All rights reserved."));
    p.fillRect(QRect(328, 256, 75, 25), QColor(225, 225, 225));
    p.setPen(QColor(120, 120, 120));
    p.drawRect(QRect(328, 256, 74, 24));
    p.drawText(QRect(328, 256, 75, 25), Qt::AlignCenter, QStringLiteral("Close"));
    return img;
}

QImage unkeyedCopy(const QImage& img)
{
    return unkeyed(img, img.pixel(0, 0));
}

// The help pages' picture of the board: 6 * (2 - (1 - 3)) = 24, laid out as
// the table lays out its 17 places, on a green table.
QImage helpBoard(const QString& deckFile, const QImage& glyphs, const QImage& boxes)
{
    QSvgRenderer svg(deckFile);
    const bool kde = svg.elementExists(QStringLiteral("queen_heart"));
    auto id = [&](const char* suit, int rank) {
        const QString r = QString::number(rank), s = QString::fromLatin1(suit);
        return kde ? r + QLatin1Char('_') + s : s + QLatin1Char('_') + r;
    };
    const QImage glyphsAlpha = unkeyedCopy(glyphs);
    QImage img(629 + 20, 96 + 20, QImage::Format_RGB32);
    img.fill(QColor(30, 90, 60));
    QPainter p(&img);
    p.translate(10, 10);
    p.setRenderHint(QPainter::Antialiasing);
    // Places left to right: 'o' opening, 'c' closing, 'k' card, 'x' operator.
    const char* kinds = "ookxookcxokccxkcc";
    const bool parenOn[17] = {false, false, false, false, true, false, false, false, false, true, false,
        false, false, false, false, true, true};
    const int ops[3] = {2, 1, 1}; // *, -, -
    const QString cards[4] = {id("spade", 6), id("club", 2), id("heart", 1), id("diamond", 3)};
    int x = 0, card = 0, op = 0;
    for (int i = 0; i < 17; ++i) {
        const char k = kinds[i];
        if (k == 'k') {
            const QRectF b = svg.boundsOnElement(cards[card]);
            const double sc = std::min(71 / b.width(), 96 / b.height());
            const QRectF t(
                x + (71 - b.width() * sc) / 2, (96 - b.height() * sc) / 2, b.width() * sc, b.height() * sc);
            svg.render(&p, cards[card++], t);
            x += 72;
        } else if (k == 'x') {
            p.drawImage(x, 24, boxes, 0, 0, 47, 47);
            p.drawImage(x, 24, glyphsAlpha, 47 * ops[op++], 0, 47, 47);
            x += 47;
        } else {
            p.drawImage(x, 24, boxes, 47, 0, 20, 47);
            if (parenOn[i]) p.drawImage(x, 24, glyphsAlpha, k == 'o' ? 188 : 208, 0, 20, 47);
            x += 20;
        }
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    if (args.rest.size() != 1) {
        std::fprintf(stderr, "usage: zxartgen_table --out DIR --contact DIR DECK.svgz\n");
        return 2;
    }
    const Output out(args.out, args.contact);
    struct Pic {
        int id;
        const char* what;
        QImage img;
        QPoint key; // transparent pixel, or (-1, -1) for an opaque picture
    };
    const QPoint tl(0, 0), none(-1, -1);
    const QImage edgeR = rightEdge(), edgeB = bottomEdge();
    const Pic pics[] = {{143, "glyphs", glyphStrip(1), tl}, {144, "box faces", boxBackgrounds(1), none},
        {145, "face down", faceDown(1), none}, {146, "shoe right", edgeR, QPoint(edgeR.width() - 1, 0)},
        {147, "shoe bottom", edgeB, QPoint(0, edgeB.height() - 1)}, {149, "empty shoe", emptyShoe(1), none},
        {151, "frame", highlightFrame(1), tl}, {152, "win", winPicture(1), tl},
        {153, "lose", losePicture(1), tl}, {155, "about", aboutBack(1), none},
        {156, "about fan", aboutFan(args.rest[0], 1), tl}, {158, "pause top", pauseUpper(1), tl},
        {159, "pause", pauseLower(1), tl}, {167, "shadow", shadow(), tl},
        {168, "board marks", boardMarks(1), tl}};
    // The table's pictures also at twice the size, for HiDPI screens; the
    // shoe's edges are one pixel per card, so they are doubled pixel for pixel.
    const struct {
        int id;
        QImage img;
    } hiRes[] = {{143, glyphStrip(2)}, {144, boxBackgrounds(2)}, {145, faceDown(2)},
        {146, pixelDoubled(edgeR)}, {147, pixelDoubled(edgeB)}, {149, emptyShoe(2)}, {151, highlightFrame(2)},
        {152, winPicture(2)}, {153, losePicture(2)}, {155, aboutBack(2)}, {156, aboutFan(args.rest[0], 2)},
        {158, pauseUpper(2)}, {159, pauseLower(2)}, {168, boardMarks(2)}};
    for (const auto& pic : hiRes) out.bitmap(pic.id, pic.img, 2);
    ContactSheet sheet(QStringLiteral("Table pictures (transparent colours applied)"), 5);
    for (const Pic& pic : pics) {
        out.bitmap(pic.id, pic.img);
        if (pic.key.x() >= 0)
            sheet.addKeyedAt(
                pic.img, QStringLiteral("%1 %2").arg(pic.id).arg(QLatin1String(pic.what)), pic.key);
        else
            sheet.add(pic.img, QStringLiteral("%1 %2").arg(pic.id).arg(QLatin1String(pic.what)), false);
    }
    sheet.add(aboutPreview(pics[9].img, pics[10].img), QStringLiteral("About box as composed"), false);
    sheet.add(
        shoePreview(pics[2].img, edgeR, edgeB), QStringLiteral("shoe: 52 cards, 20 cards, two packs"), false);
    out.contact(QStringLiteral("table"), sheet.render(2));
    const QImage board = helpBoard(args.rest[0], pics[0].img, pics[1].img);
    QDir().mkpath(args.out + QStringLiteral("/help"));
    if (!board.save(args.out + QStringLiteral("/help/board.png"), "PNG")) {
        std::fprintf(stderr, "zxartgen_table: cannot write the help picture\n");
        return 1;
    }
    return 0;
}
