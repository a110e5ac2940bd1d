// Renders the three card-face sets from Debian's free SVG decks into suit
// sheets of 5 x 3 cells of 71 x 96 (A-5, 6-10, J-K), stored inverted; each
// sheet also at twice the size ("<id>@2x", cells of 142 x 192).
#include "artkit.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cstdio>

using namespace zxart;

namespace {

constexpr int kCellW = 71;
constexpr int kCellH = 96;

enum class Naming { RankSuit, SuitRank }; // KDE "queen_heart", aisleriot "heart_queen"

struct FaceSet {
    int firstId; // the four suit sheets take firstId .. firstId + 3
    const char* name;
};

const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};

QString elementId(Naming naming, int suit, int rank)
{
    static const char* const courts[3] = {"jack", "queen", "king"};
    const QString r = rank <= 10 ? QString::number(rank) : QString::fromLatin1(courts[rank - 11]);
    const QString s = QString::fromLatin1(kSuits[suit]);
    return naming == Naming::RankSuit ? r + QLatin1Char('_') + s : s + QLatin1Char('_') + r;
}

// One card at 71 x 96 (times `scale`): the deck's own proportions kept
// (letterboxed), drawn larger and averaged down, corners outside the card
// left key-coloured.
QImage renderCard(QSvgRenderer& svg, const QString& id, int scale = 1)
{
    if (!svg.elementExists(id)) {
        std::fprintf(stderr, "zxartgen_faces: element %s missing\n", qPrintable(id));
        std::exit(1);
    }
    const QRectF b = svg.boundsOnElement(id);
    const double fit = std::min((kCellW - 0.0) / b.width(), (kCellH - 0.0) / b.height());
    const QSizeF sz(b.width() * fit, b.height() * fit);
    const QRectF target((kCellW - sz.width()) / 2, (kCellH - sz.height()) / 2, sz.width(), sz.height());
    const QImage argb
        = supersampleAt(scale, QSize(kCellW, kCellH), 4, [&](QPainter& p) { svg.render(&p, id, target); });
    // The deck draws its own rounded outline; the mask only guarantees that
    // the corner pixels are the key even for a square-cornered deck.
    QPainterPath shape;
    shape.addRoundedRect(target.adjusted(0.2, 0.2, -0.2, -0.2), 3.5, 3.5);
    QImage cell = flattenWithMask(argb, scaledPath(shape, scale), kKey, qRgb(40, 48, 44));
    // Leave pixels the deck left fully transparent keyed too (its own corners).
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 96) cell.setPixel(x, y, kKey);
    return cell;
}

QImage suitSheet(QSvgRenderer& svg, Naming naming, int suit, int scale)
{
    const int w = kCellW * scale, h = kCellH * scale;
    QImage sheet(5 * w, 3 * h, QImage::Format_RGB32);
    sheet.fill(kKey);
    QPainter p(&sheet);
    for (int rank = 1; rank <= 13; ++rank) {
        const int col = (rank - 1) % 5, row = (rank - 1) / 5;
        p.drawImage(col * w, row * h, renderCard(svg, elementId(naming, suit, rank), scale));
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    const Output out(args.out, args.contact);

    if (args.rest.size() == 2 && args.rest[0] == QLatin1String("--preview")) {
        // Sample cards of every deck given, one row each, for choosing decks.
        ContactSheet sheet(QStringLiteral("Deck candidates"), 6);
        for (const QString& file : args.rest[1].split(QLatin1Char(','))) {
            QSvgRenderer svg(file);
            const Naming n
                = svg.elementExists(QStringLiteral("queen_heart")) ? Naming::RankSuit : Naming::SuitRank;
            const int ranks[6] = {1, 7, 10, 11, 12, 13};
            for (int i = 0; i < 6; ++i)
                sheet.add(renderCard(svg, elementId(n, i % 2 ? 3 : 2, ranks[i])),
                    i == 0 ? QFileInfo(file).baseName() : QString());
        }
        out.contact(QStringLiteral("deck-candidates"), sheet.render(2));
        return 0;
    }

    if (args.rest.size() != 3) {
        std::fprintf(stderr,
            "usage: zxartgen_faces --out DIR --contact DIR CLASSIC1.svgz DEFAULT.svgz CLASSIC2.svgz\n");
        return 2;
    }
    const FaceSet sets[3] = {{101, "Classic 1"}, {105, "Default"}, {109, "Classic 2"}};
    for (int s = 0; s < 3; ++s) {
        QSvgRenderer svg(args.rest[s]);
        if (!svg.isValid()) {
            std::fprintf(stderr, "zxartgen_faces: cannot read %s\n", qPrintable(args.rest[s]));
            return 1;
        }
        const Naming naming
            = svg.elementExists(QStringLiteral("queen_heart")) ? Naming::RankSuit : Naming::SuitRank;
        QImage all(5 * kCellW, 12 * kCellH, QImage::Format_RGB32);
        QPainter p(&all);
        for (int suit = 0; suit < 4; ++suit) {
            const QImage sheet = suitSheet(svg, naming, suit, 1);
            out.binary(sets[s].firstId + suit, sheet);
            // Twice the size from the same vector drawing, for HiDPI screens.
            out.binary(sets[s].firstId + suit, suitSheet(svg, naming, suit, 2), 2);
            p.drawImage(0, suit * 3 * kCellH, sheet);
        }
        p.end();
        ContactSheet cs(QStringLiteral("Card faces \"%1\" (BINARY %2..%3) from %4")
                            .arg(QLatin1String(sets[s].name))
                            .arg(sets[s].firstId)
                            .arg(sets[s].firstId + 3)
                            .arg(QFileInfo(args.rest[s]).fileName()),
            1);
        cs.add(all, QString());
        out.contact(QStringLiteral("faces-%1").arg(sets[s].firstId), cs.render());
    }
    return 0;
}
