/*
 * Shared helpers for the resource generators. Pictures are drawn at a multiple of their size and
 * scaled down. Images with transparency are flattened onto an opaque picture in which one key
 * colour marks the see-through pixels. The results are encoded as BMP, as bit-inverted BMP, or as
 * PNG, and filed by id under the output root. parseArgs supplies the --out and --contact folders
 * that Output is built from, and every file write ends the process on failure. Contact sheets,
 * tileable noise, star shapes, colour mixing and a fixed UI font serve the individual generators.
 */
#include "artkit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace zxart {

QImage supersample(QSize size, int factor, const PaintFn& paint)
{
    return supersampleAt(1, size, factor, paint);
}

QImage supersampleAt(int scale, QSize size, int factor, const PaintFn& paint)
{
    // For example, a 32 px picture at scale 2 with factor 4 gives a 64 px result drawn at 128 px.
    // The painter is scaled by 4, so the paint function still draws in 32-unit coordinates.
    size *= scale;
    // Integer division: at scale 3, a factor of 4 becomes 1, meaning no supersampling.
    factor = std::max(1, factor / scale);
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The painter is closed by its scope ending, before the image is read.
        QPainter p(&big);
        p.setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        p.scale(factor * scale, factor * scale);
        paint(p);
    }
    if (factor == 1) return big.convertToFormat(QImage::Format_ARGB32);
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QPainterPath scaledPath(const QPainterPath& shape, int scale)
{
    return QTransform::fromScale(scale, scale).map(shape);
}

QImage pixelDoubled(const QImage& img)
{
    // Fast scaling is nearest-neighbour, so each pixel becomes a hard 2x2 block.
    return img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

static QRgb blendOver(QRgb c, QRgb matte)
{
    const int a = qAlpha(c);
    // Rounded to nearest: red 255 at alpha 128 over a red-0 matte gives (32640 + 127) / 255 = 128.
    auto ch = [&](int s, int m) { return (s * a + m * (255 - a) + 127) / 255; };
    // `c` is straight (not premultiplied) ARGB here.
    return qRgb(ch(qRed(c), qRed(matte)), ch(qGreen(c), qGreen(matte)), ch(qBlue(c), qBlue(matte)));
}

static QRgb nudged(QRgb c)
{
    // Red always changes (down by one, or from 0 up to 1), so the result never equals c.
    return qRgb(qRed(c) > 0 ? qRed(c) - 1 : 1, qGreen(c) < 255 ? qGreen(c) + 1 : 254, qBlue(c));
}

// The flattening both variants share: pixels `isKey(x, y, argb)` picks become
// the key, the others are blended over the matte and kept off the key.
template <class IsKey> static QImage flatten(const QImage& argb, QRgb key, QRgb matte, IsKey isKey)
{
    // blendOver expects straight alpha, so premultiplied input is converted first.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (isKey(x, y, s[x])) {
                d[x] = key | 0xFF000000;
            } else {
                QRgb c = blendOver(s[x], matte) | 0xFF000000;
                // A blended pixel that lands exactly on the key colour is moved off it, so only
                // the pixels isKey picked read as transparent.
                if (c == (key | 0xFF000000)) c = nudged(c);
                d[x] = c;
            }
        }
    }
    return out;
}

QImage flattenKeyed(const QImage& argb, QRgb key, QRgb matte)
{
    // Alpha 127 becomes the key colour; alpha 128 is blended over the matte.
    return flatten(argb, key, matte, [](int, int, QRgb pixel) { return qAlpha(pixel) < 128; });
}

QImage flattenWithMask(const QImage& argb, const QPainterPath& shape, QRgb key, QRgb matte)
{
    // The test uses each pixel's centre, so a pixel is kept only when its centre lies inside the
    // shape.
    return flatten(argb, key, matte,
        [&shape](int x, int y, QRgb) { return !shape.contains(QPointF(x + 0.5, y + 0.5)); });
}

void protectKey(QImage& img, QRgb key)
{
    // Alpha is ignored in the comparison, and any match is replaced by nudged(key), which is never
    // the key itself.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000) == (key | 0xFF000000)) img.setPixel(x, y, nudged(key));
}

QByteArray bmpBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The image is converted to RGB32 first, so alpha never reaches the BMP. An encoding failure
    // ends the process with status 1.
    if (!img.convertToFormat(QImage::Format_RGB32).save(&buf, "BMP")) {
        std::fprintf(stderr, "zxartgen: cannot encode a %dx%d picture as BMP\n", img.width(), img.height());
        std::exit(1);
    }
    return bytes;
}

QByteArray invertWords(const QByteArray& data)
{
    // Inverting every bit of every 32-bit word flips every byte alike, so the
    // padding the loader adds for the last partial word changes nothing here.
    QByteArray out = data;
    for (char& c : out) c = static_cast<char>(~static_cast<unsigned char>(c));
    return out;
}

static void writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are created first, and the file is truncated, so a rerun replaces the old
    // content.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "zxartgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

Output::Output(QString root, QString contactDir)
    : m_root(std::move(root))
    , m_contact(std::move(contactDir))
{
}

static QString scaledName(int id, int scale)
{
    // For example, id 130 at scale 2 gives "130@2x"; at scale 1 it gives "130".
    return scale == 1 ? QString::number(id) : QStringLiteral("%1@%2x").arg(id).arg(scale);
}

void Output::bitmap(int id, const QImage& img, int scale) const
{
    writeFile(QStringLiteral("%1/BITMAP/%2.bmp").arg(m_root, scaledName(id, scale)), bmpBytes(img));
}

void Output::binary(int id, const QImage& img, int scale) const
{
    // The inverted file holds the same BMP bytes that bitmap would write, with every bit flipped.
    writeFile(
        QStringLiteral("%1/BINARY/%2.bin").arg(m_root, scaledName(id, scale)), invertWords(bmpBytes(img)));
}

void Output::icon(int id, const QImage& img, int scale) const
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_ARGB32).save(&buf, "PNG");
    writeFile(QStringLiteral("%1/ICON/%2.png").arg(m_root, scaledName(id, scale)), bytes);
}

void Output::contact(const QString& name, const QImage& img) const
{
    // Without a contact folder, previews are skipped silently.
    if (m_contact.isEmpty()) return;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    writeFile(QStringLiteral("%1/%2.png").arg(m_contact, name), bytes);
}

Args parseArgs(int argc, char** argv)
{
    Args a;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // A flag with no value after it lands in rest. A repeated flag keeps its last value. All
        // other arguments keep their order in rest.
        if (arg == QLatin1String("--out") && i + 1 < argc) {
            a.out = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--contact") && i + 1 < argc) {
            a.contact = QString::fromLocal8Bit(argv[++i]);
        } else {
            a.rest << arg;
        }
    }
    // A missing --out prints the usage line and exits with status 2.
    if (a.out.isEmpty()) {
        std::fprintf(stderr, "usage: %s --out DIR [--contact DIR] ...\n", argv[0]);
        std::exit(2);
    }
    return a;
}

QImage unkeyed(const QImage& img, QRgb key)
{
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((d[x] | 0xFF000000) == (key | 0xFF000000)) d[x] = 0;
    }
    return out;
}

ContactSheet::ContactSheet(QString title, int columns, QRgb table)
    : m_title(std::move(title))
    , m_columns(columns)
    , m_table(table)
{
}

void ContactSheet::add(const QImage& img, const QString& caption, bool keyed, QRgb key)
{
    // Keyed images are unkeyed so the sheet's table colour shows through their key pixels.
    m_items.push_back({keyed ? unkeyed(img, key) : img.convertToFormat(QImage::Format_ARGB32), caption});
}

void ContactSheet::addKeyedAt(const QImage& img, const QString& caption, QPoint keyPixel)
{
    // The key colour is taken from the given pixel of the image itself.
    add(img, caption, true, img.pixel(keyPixel));
}

QImage ContactSheet::render(int scale) const
{
    const int pad = 10;
    const int captionH = 14;
    const int cols = std::max(1, m_columns);
    // A ceiling division: 9 items in 8 columns make 2 rows.
    const int rows = int((m_items.size() + cols - 1) / cols);
    std::vector<int> colW(cols, 0), rowH(rows, 0);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const QSize s = m_items[i].img.size() * scale;
        colW[i % cols] = std::max(colW[i % cols], s.width());
        rowH[i / cols] = std::max(rowH[i / cols], s.height() + captionH);
    }
    int w = pad, h = 28;
    // Columns are at least 60 px wide to leave room for captions. For the program icon's 8 sizes
    // in one row, the width is 10 + 5 * 70 + 74 + 138 + 266 = 838, and the height is 28 + (256 +
    // 14) + 10 = 308.
    for (int c : colW) w += std::max(c, 60) + pad;
    for (int r : rowH) h += r + pad;
    w = std::max(w, QFontMetrics(uiFont(14, QFont::Bold)).horizontalAdvance(m_title) + 2 * pad);
    QImage sheet(w, h, QImage::Format_ARGB32);
    sheet.fill(m_table);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The text is black or white, whichever stands out against the table's grey level.
    p.setPen(qGray(m_table) > 128 ? Qt::black : Qt::white);
    p.setFont(uiFont(14, QFont::Bold));
    p.drawText(QRect(pad, 4, w - 2 * pad, 22), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setFont(uiFont(10));
    int y = 28;
    for (int r = 0; r < rows; ++r) {
        int x = pad;
        for (int c = 0; c < cols; ++c) {
            const size_t i = size_t(r * cols + c);
            const int cw = std::max(colW[c], 60);
            if (i < m_items.size()) {
                const QImage& img = m_items[i].img;
                // scaled uses its default fast mode, so enlarged previews keep hard pixels.
                const QImage shown = scale == 1 ? img : img.scaled(img.size() * scale);
                p.drawImage(x, y, shown);
                p.drawText(QRect(x - 4, y + shown.height() + 1, cw + 8, captionH),
                    Qt::AlignHCenter | Qt::AlignTop, m_items[i].caption);
            }
            x += cw + pad;
        }
        y += rowH[r] + pad;
    }
    return sheet;
}

// A small integer hash: the same lattice value wherever it is asked for.
static uint32_t hash3(uint32_t a, uint32_t b, uint32_t c)
{
    // Equal inputs always give the same hash, so a lattice point gets the same value from every
    // neighbouring cell that asks for it.
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

TileNoise::TileNoise(int period, uint32_t seed)
    : m_period(period)
    , m_values {double(seed)}
{
}

double TileNoise::lattice(int x, int y, int p) const
{
    // Coordinates wrap into 0 to p-1 even when negative (-1 with p = 16 gives 15), so the noise
    // repeats every p cells. Adding p to the seed makes each period draw a different lattice.
    const int mx = ((x % p) + p) % p;
    const int my = ((y % p) + p) % p;
    // The top 24 bits of the hash over 2^24 give a value in [0, 1).
    return (hash3(uint32_t(mx), uint32_t(my), uint32_t(m_values[0]) + uint32_t(p) * 7919u) >> 8)
        / double(1u << 24);
}

double TileNoise::at(double x, double y, int p) const
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    // The weights follow 3t^2 - 2t^3, which is flat at both ends; for example, t = 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double a = lattice(x0, y0, p), b = lattice(x0 + 1, y0, p);
    const double c = lattice(x0, y0 + 1, p), d = lattice(x0 + 1, y0 + 1, p);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double TileNoise::at(double x, double y) const
{
    return at(x, y, m_period);
}

double TileNoise::fbm(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    int p = m_period;
    double f = 1;
    for (int o = 0; o < octaves; ++o) {
        // Frequency and period double together, so every octave repeats over the same span.
        sum += amp * at(x * f, y * f, p);
        norm += amp;
        amp *= 0.5;
        f *= 2;
        p *= 2;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1); three octaves divide by 0.875.
    return sum / norm;
}

void starShape(QPainter& p, QPointF c, double outer, double inner, int points, double rot)
{
    QPolygonF poly;
    // Vertices alternate between the outer and inner radius, 2 * points of them, pi / points
    // apart, with rot in radians. A 5-point star has 10 vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = rot + i * std::numbers::pi / points;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.drawPolygon(poly);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped to [0, 1], so mixing never goes past either colour. All four channels, alpha
    // included, are blended linearly.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QFont uiFont(double pixelSize, int weight, bool serif)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // The pixel size is rounded and kept at 1 or more. With hinting off, glyph outlines are not
    // snapped to the pixel grid.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace zxart
