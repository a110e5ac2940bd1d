// Shared helpers of the picture generators: colour-keyed flattening,
// supersampled painting, the output folder layout and contact sheets.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace zxart {

// Transparency in the resource module is by colour key: the loader takes the
// colour of one corner pixel as transparent. Magenta appears in no picture.
constexpr QRgb kKey = 0xFFFF00FF;

using PaintFn = std::function<void(QPainter&)>;

// Paints at `factor` times the size in logical units of `size` and scales
// down with area averaging: fine lines and small shapes stay crisp.
QImage supersample(QSize size, int factor, const PaintFn& paint);

// The same drawing `scale` times as large (2: its HiDPI variant), sampling
// each pixel `scale` times less often, for the same cost.
QImage supersampleAt(int scale, QSize size, int factor, const PaintFn& paint);

// `shape` drawn `scale` times as large.
QPainterPath scaledPath(const QPainterPath& shape, int scale);

// A pixel drawing twice as large, every pixel a 2 x 2 block.
QImage pixelDoubled(const QImage& img);

// Turns an ARGB picture into an opaque one: pixels less than half covered
// become `key`, the others are blended over `matte` (the colour the picture
// is usually drawn on, so that its soft edge looks right there). A blended
// pixel that happens to equal the key is nudged so it cannot vanish.
QImage flattenKeyed(const QImage& argb, QRgb key, QRgb matte);

// Like flattenKeyed, but every pixel of the picture is opaque except those
// outside `shape` (a crisp mask: no half-covered key blends at the edge).
QImage flattenWithMask(const QImage& argb, const QPainterPath& shape, QRgb key, QRgb matte);

// Replaces exact key-coloured pixels inside an opaque picture.
void protectKey(QImage& img, QRgb key);

// The picture as a .bmp file (24 bits per pixel) in memory.
QByteArray bmpBytes(const QImage& img);

// Every 32-bit word bit-inverted; a tail shorter than a word is inverted
// as if padded, then cut back to the input's size.
QByteArray invertWords(const QByteArray& data);

// Where a generator writes: <root>/BITMAP/<id>.bmp, <root>/BINARY/<id>.bin
// (inverted .bmp), <root>/ICON/<id>.png, and contact sheets elsewhere.
class Output {
public:
    Output(QString root, QString contactDir);
    // Scale 2 writes the picture's 2x variant, "<id>@2x".
    void bitmap(int id, const QImage& img, int scale = 1) const;
    void binary(int id, const QImage& img, int scale = 1) const;
    void icon(int id, const QImage& img, int scale = 1) const;
    void contact(const QString& name, const QImage& img) const;
    QString root() const { return m_root; }

private:
    QString m_root;
    QString m_contact;
};

// Parses "--out DIR --contact DIR" and extra "--key value" pairs.
struct Args {
    QString out;
    QString contact;
    QStringList rest;
};
Args parseArgs(int argc, char** argv);

// A grid of captioned pictures on a neutral table colour, as a PNG for people
// to look at. Keyed pictures are shown with their key made transparent.
class ContactSheet {
public:
    ContactSheet(QString title, int columns, QRgb table = 0xFF1E5A3C);
    void add(const QImage& img, const QString& caption, bool keyed = true, QRgb key = kKey);
    void addKeyedAt(const QImage& img, const QString& caption, QPoint keyPixel);
    QImage render(int scale = 1) const;

private:
    struct Item {
        QImage img;
        QString caption;
    };
    QString m_title;
    int m_columns;
    QRgb m_table;
    std::vector<Item> m_items;
};

// Key-coloured pixels made transparent (for previews and tests).
QImage unkeyed(const QImage& img, QRgb key);

// Deterministic small generator for scattered details.
class Rng {
public:
    explicit Rng(uint32_t seed)
        : m_state(seed * 2654435761u + 0x9E3779B9u)
    {
    }
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double uniform() { return (next() >> 8) / double(1u << 24); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint32_t m_state;
};

// Periodic value noise in [0, 1): repeats every `period` lattice cells in x
// and y, so a picture sampled over whole periods tiles without a seam.
class TileNoise {
public:
    TileNoise(int period, uint32_t seed);
    double at(double x, double y) const; // x, y in lattice units
    double fbm(double x, double y, int octaves) const;

private:
    int m_period;
    std::vector<double> m_values;
    double lattice(int x, int y, int p) const;
    double at(double x, double y, int p) const;
};

QColor mix(const QColor& a, const QColor& b, double t);

// A star of `points` tips between radii `outer` and `inner` around `c`, the
// first tip at angle `rot` (straight up by default), in the current pen and
// brush.
void starShape(
    QPainter& p, QPointF c, double outer, double inner, int points, double rot = -std::numbers::pi / 2);

QFont uiFont(double pixelSize, int weight = QFont::Normal, bool serif = false);

} // namespace zxart
