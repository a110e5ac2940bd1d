// The six background tiles (clouds, water, meadow, dark and light wood,
// parquet). Each is periodic: its right edge continues into its left and its
// bottom into its top, so the table shows no seam when they are tiled.
#include "artkit.h"

#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace zxart;

namespace {

constexpr int kSize = 256;
constexpr double kTau = 2 * std::numbers::pi;

double smooth(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The tile at `scale` times its size: colourAt gets tile coordinates
// (0..kSize), in steps of 1 / scale.
template <typename F> QImage perPixel(int scale, F colourAt)
{
    QImage img(kSize * scale, kSize * scale, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, colourAt(double(x) / scale, double(y) / scale).rgb());
    return img;
}

// Draws `paint` nine times shifted by whole tiles, so shapes crossing an
// edge reappear on the opposite side.
void wrapped(QImage& img, const PaintFn& paint)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(img.width()) / kSize, double(img.height()) / kSize);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * kSize, dy * kSize);
            paint(p);
            p.restore();
        }
}

QImage clouds(int scale)
{
    // Domain-warped noise: soft, irregular clouds rather than round blobs.
    const TileNoise n(8, 136), warp(4, 1361), m(2, 1360);
    return perPixel(scale, [&](double x, double y) {
        const double u = x / 32.0, v = y / 32.0;
        const double wu = 1.6 * (warp.fbm(x / 64.0, y / 64.0, 3) - 0.5);
        const double wv = 1.6 * (warp.fbm(x / 64.0 + 0.5, y / 64.0 + 0.3, 3) - 0.5);
        const double c = n.fbm(u + wu * 0.6, v + wv * 0.6, 6);
        const double cover = 0.95 * smooth(0.44, 0.76, c + 0.12 * (m.fbm(x / 128.0, y / 128.0, 2) - 0.5));
        const double shade = n.fbm(u + wu * 0.6 + 0.37, v + wv * 0.6 + 0.61, 3);
        const QColor sky = mix(QColor(58, 118, 196), QColor(100, 160, 224), m.fbm(x / 128.0, y / 128.0, 3));
        const QColor cloud = mix(QColor(255, 255, 255), QColor(190, 204, 224), smooth(0.4, 0.75, shade));
        return mix(sky, cloud, cover);
    });
}

QImage water(int scale)
{
    const TileNoise n(4, 137), m(8, 1370);
    return perPixel(scale, [&](double x, double y) {
        const double u = x / 64.0, v = y / 64.0;
        const double warp = n.fbm(u, v, 3);
        const double r = m.fbm(u * 2 + warp * 1.5, v * 2 + warp * 1.5, 3);
        const double ridge = std::pow(1 - std::abs(2 * r - 1), 6);
        const QColor deep = mix(QColor(10, 70, 110), QColor(20, 100, 140), n.fbm(u / 1, v / 1, 2));
        return mix(deep, QColor(150, 215, 235), 0.75 * ridge);
    });
}

QImage meadow(int scale)
{
    const TileNoise n(4, 138);
    QImage img = perPixel(scale, [&](double x, double y) {
        const double u = x / 64.0, v = y / 64.0;
        return mix(QColor(52, 110, 38), QColor(96, 150, 52), n.fbm(u, v, 4));
    });
    Rng rng(1380);
    wrapped(img, [&](QPainter& p) {
        Rng r = rng; // the same blades on every copy
        for (int i = 0; i < 1400; ++i) {
            const QPointF base(r.range(0, kSize), r.range(0, kSize));
            const double len = r.range(5, 13), lean = r.range(-4, 4);
            const int g = int(r.range(90, 190));
            QColor c(int(g * 0.45), g, int(g * 0.25), 150);
            if (r.uniform() < 0.04)
                c = r.uniform() < 0.5 ? QColor(250, 240, 120, 220) : QColor(255, 255, 255, 220);
            p.setPen(QPen(c, r.range(0.7, 1.4), Qt::SolidLine, Qt::RoundCap));
            QPainterPath blade(base);
            blade.quadTo(base + QPointF(lean * 0.2, -len * 0.6), base + QPointF(lean, -len));
            p.drawPath(blade);
        }
    });
    return img;
}

// Planks running across the tile, their ends staggered row by row; the grain
// is a periodic function of position, so the pattern wraps exactly.
QImage wood(QColor dark, QColor light, uint32_t seed, int scale)
{
    const TileNoise n(4, seed), fine(32, seed + 1);
    const int plankH = 32;
    Rng rng(seed);
    double tint[8], offset[8], endAt[8][2];
    for (int i = 0; i < 8; ++i) {
        tint[i] = rng.range(-0.12, 0.12);
        offset[i] = rng.range(0, 100);
        endAt[i][0] = rng.range(20, 110);
        endAt[i][1] = endAt[i][0] + 128;
    }
    return perPixel(scale, [&](double x, double y) {
        // Joints and plank ends keep to whole pixels of the 1x tile.
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const int row = iy / plankH;
        const int yy = iy % plankH;
        const int piece = (ix >= endAt[row][0] && ix < endAt[row][1]) ? 1 : 0;
        const double u = x / 64.0, v = y / 64.0;
        const double warp = 10 * n.fbm(u, v * 4, 3);
        const double grain
            = 0.5 + 0.5 * std::sin(kTau * (y + warp + offset[row] + piece * 7) * 6 / kSize * 4);
        double t = 0.35 + 0.35 * std::pow(grain, 3) + 0.25 * fine.fbm(x / 8.0, y / 2.0, 2)
            + tint[(row + piece * 3) % 8];
        QColor c = mix(dark, light, t);
        // Joints: a dark line between planks and at the staggered plank ends.
        const bool joint = yy == 0 || ix == int(endAt[row][0]) || ix == int(endAt[row][1]);
        if (joint)
            c = c.darker(185);
        else if (yy == 1)
            c = c.lighter(112);
        return c;
    });
}

// Basket-weave parquet: 64-pixel squares of four strips, turning a quarter
// from square to square.
QImage parquet(int scale)
{
    const TileNoise n(4, 141), fine(16, 1411);
    Rng rng(1412);
    double tint[16][4];
    for (auto& sq : tint)
        for (double& t : sq) t = rng.range(-0.14, 0.14);
    return perPixel(scale, [&](double x, double y) {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const int sx = ix / 64, sy = iy / 64;
        const bool across = (sx + sy) % 2 == 0;
        const int lx = ix % 64, ly = iy % 64;
        const int strip = (across ? ly : lx) / 16;
        const int along = across ? lx : ly;
        const int acrossPos = (across ? ly : lx) % 16;
        const double grainPos = across ? y : x;
        const double warp = 6 * n.fbm(x / 64.0, y / 64.0, 3);
        const double grain = 0.5 + 0.5 * std::sin(kTau * (grainPos + warp) * 16 / kSize);
        const double f = across ? fine.fbm(x / 16.0, y / 2.0, 2) : fine.fbm(x / 2.0, y / 16.0, 2);
        const double t = 0.45 + 0.25 * grain * grain + 0.25 * f + tint[(sy % 4) * 4 + sx % 4][strip];
        QColor c = mix(QColor(128, 72, 32), QColor(214, 160, 98), t);
        if (acrossPos == 0 || along == 0)
            c = c.darker(170);
        else if (acrossPos == 1 || along == 1)
            c = c.lighter(110);
        return c;
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    const Output out(args.out, args.contact);
    struct Tile {
        int id;
        const char* name;
        QImage (*paint)(int scale);
    };
    const Tile tiles[] = {{136, "Clouds", clouds}, {137, "Water", water}, {138, "Meadow", meadow},
        {139, "Dark brown", [](int s) { return wood(QColor(52, 26, 12), QColor(120, 66, 32), 139, s); }},
        {140, "Light brown", [](int s) { return wood(QColor(168, 112, 62), QColor(232, 188, 130), 140, s); }},
        {141, "Parquet", parquet}};
    ContactSheet sheet(QStringLiteral("Background tiles, each tiled 2 x 2"), 3);
    for (const Tile& t : tiles) {
        const QImage img = t.paint(1);
        out.bitmap(t.id, img);
        out.bitmap(t.id, t.paint(2), 2); // for HiDPI screens
        QImage four(img.size() * 2, QImage::Format_RGB32);
        QPainter p(&four);
        for (int i = 0; i < 4; ++i) p.drawImage((i % 2) * img.width(), (i / 2) * img.height(), img);
        p.end();
        sheet.add(four, QStringLiteral("%1  %2").arg(t.id).arg(QLatin1String(t.name)), false);
    }
    out.contact(QStringLiteral("tiles"), sheet.render());
    return 0;
}
