// The resource module vorlatex.rcc: every picture the game asks for is there,
// in the form its loader expects and at the size its layout relies on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const QString kRoot = QStringLiteral("/zxmodtest");

class ResourcesModule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* stage = std::getenv("ZX_STAGE_DIR");
        ASSERT_NE(stage, nullptr);
        s_path = QString::fromLocal8Bit(stage) + QStringLiteral("/share/zentorix/vorlatex.rcc");
        ASSERT_TRUE(QFile::exists(s_path)) << s_path.toStdString();
        ASSERT_TRUE(QResource::registerResource(s_path, kRoot));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(s_path, kRoot); }

    static QByteArray raw(const char* type, int id)
    {
        QFile f(QStringLiteral(":%1/%2/%3").arg(kRoot, QLatin1String(type)).arg(id));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // As the game's loaders read them: BITMAP and ICON directly, BINARY
    // after inverting every 32-bit word of a buffer padded to whole words.
    static QImage picture(const char* type, int id)
    {
        QByteArray bytes = raw(type, id);
        if (QByteArray(type) == "BINARY") {
            const qsizetype size = bytes.size();
            bytes.resize((size + 3) / 4 * 4, '\0');
            for (qsizetype i = 0; i < bytes.size(); i += 4) {
                quint32 w = quint32(uchar(bytes[i])) | quint32(uchar(bytes[i + 1])) << 8
                    | quint32(uchar(bytes[i + 2])) << 16 | quint32(uchar(bytes[i + 3])) << 24;
                w = ~w;
                for (int k = 0; k < 4; ++k) bytes[i + k] = char((w >> (8 * k)) & 0xFF);
            }
            bytes.resize(size);
        }
        return QImage::fromData(bytes, QByteArray(type) == "ICON" ? "PNG" : "BMP");
    }

    static QString s_path;
};

QString ResourcesModule::s_path;

struct Expect {
    const char* type;
    int first, last;
    int width, height; // 0 = checked elsewhere
};

// Sizes the table layout, the image lists and the dialogs depend on.
const Expect kExpected[] = {
    {"BINARY", 101, 112, 355, 288}, // suit sheets: 5 x 3 cells of 71 x 96
    {"BINARY", 113, 115, 240, 24}, // main toolbar: 10 images of 24 x 24
    {"BINARY", 116, 118, 120, 20}, // review/tutorial toolbars: 6 images of 20 x 20
    {"BINARY", 119, 121, 24, 24}, // the hint's button
    {"BITMAP", 101, 135, 71, 96}, // card backs
    {"BITMAP", 136, 141, 0, 0}, // background tiles
    {"BITMAP", 143, 143, 228, 47}, // glyphs: 4 x 47 + 2 x 20
    {"BITMAP", 144, 144, 67, 47}, // operator box 47 + parenthesis box 20
    {"BITMAP", 145, 145, 71, 96}, // face-down card
    {"BITMAP", 146, 147, 0, 0}, // shoe edges
    {"BITMAP", 149, 149, 71, 96}, // empty shoe, drawn as the top card
    {"BITMAP", 151, 153, 0, 0},
    {"BITMAP", 155, 155, 430, 300}, // About picture
    {"BITMAP", 156, 156, 0, 0},
    {"BITMAP", 158, 159, 0, 0},
    {"BITMAP", 160, 161, 16, 16}, // won / lost marks
    {"BITMAP", 165, 166, 0, 16}, // small image strips
    {"BITMAP", 167, 167, 0, 0},
    {"BITMAP", 168, 168, 107, 47}, // board marks: "?" 47, "(" and ")" outlines 20, partner rim 20
    {"ICON", 101, 105, 16, 16}, // preferences tree
    {"ICON", 107, 108, 48, 48}, // play button, hi-score ribbon
    {"ICON", 109, 109, 16, 16},
    {"ICON", 201, 205, 16, 16}, // the variants for older systems
    {"ICON", 207, 208, 48, 48},
    {"ICON", 209, 209, 16, 16},
};

TEST_F(ResourcesModule, EveryPictureExistsWithItsTypeAndSize)
{
    int count = 0;
    for (const Expect& e : kExpected)
        for (int id = e.first; id <= e.last; ++id) {
            SCOPED_TRACE(std::string(e.type) + "/" + std::to_string(id));
            const QImage img = picture(e.type, id);
            ASSERT_FALSE(img.isNull());
            if (e.width) {
                EXPECT_EQ(img.width(), e.width);
            }
            if (e.height) {
                EXPECT_EQ(img.height(), e.height);
            }
            ++count;
        }
    EXPECT_EQ(count, 12 + 6 + 3 + 35 + 6 + 15 + 4 + 16);
}

TEST_F(ResourcesModule, StoredFormsMatchTheirLoaders)
{
    // BITMAP: a plain .bmp file; BINARY: the same, every word inverted
    // (so its first two bytes are the inverse of "BM"); ICON: a PNG.
    EXPECT_TRUE(raw("BITMAP", 143).startsWith("BM"));
    const QByteArray bin = raw("BINARY", 101);
    ASSERT_GE(bin.size(), 2);
    EXPECT_EQ(uchar(bin[0]), uchar(~'B'));
    EXPECT_EQ(uchar(bin[1]), uchar(~'M'));
    EXPECT_TRUE(raw("ICON", 108).startsWith("\x89PNG"));
    // Pictures that need no alpha are stored with 24 bits per pixel.
    const QByteArray bmp = raw("BITMAP", 101);
    ASSERT_GE(bmp.size(), 30);
    EXPECT_EQ(uchar(bmp[28]), 24);
}

// The module as packed (and reordered after packing) holds each picture the
// art programs drew, byte for byte, under "TYPE/id" or "TYPE/id@2x".
TEST_F(ResourcesModule, EveryEntryIsItsPictureFileByteForByte)
{
    int count = 0;
    for (const char* type : {"BITMAP", "BINARY", "ICON"}) {
        QDirIterator it(QStringLiteral(ZX_ART_DIR "/") + QLatin1String(type), QDir::Files);
        while (it.hasNext()) {
            const QFileInfo art(it.next());
            SCOPED_TRACE(art.filePath().toStdString());
            QFile source(art.filePath());
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            QFile entry(QStringLiteral(":%1/%2/%3").arg(kRoot, QLatin1String(type), art.completeBaseName()));
            ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
            EXPECT_EQ(entry.readAll(), source.readAll());
            ++count;
        }
    }
    // and nothing else
    int entries = 0;
    for (QDirIterator it(QLatin1Char(':') + kRoot, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++entries;
    EXPECT_EQ(count, entries);
    EXPECT_GT(count, 150);
}

// The pictures the start reads lie next to each other in the file, so that
// reading them maps a few pages of it, not pages all over it.
TEST_F(ResourcesModule, ThePicturesTheStartReadsLieTogether)
{
    QFile list(QStringLiteral(ZX_START_PICTURES));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const uchar* lowest = nullptr;
    const uchar* highest = nullptr;
    qint64 stored = 0;
    int count = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        SCOPED_TRACE(line.toStdString());
        const QResource entry(QStringLiteral(":%1/%2").arg(kRoot, line));
        ASSERT_TRUE(entry.isValid());
        // Stored as rcc left it (compressed or not): the bytes lie in the mapped file.
        const uchar* data = entry.data();
        lowest = lowest ? std::min(lowest, data) : data;
        highest = std::max(highest, data + entry.size());
        stored += entry.size() + 4; // each entry's data follows its length
        ++count;
    }
    ASSERT_GT(count, 20);
    EXPECT_LE(highest - lowest, stored);
}

// In a suit sheet every card's top-left pixel is the transparent colour, the
// same in all cells, and the two cells after the king are empty.
TEST_F(ResourcesModule, SuitSheetsCarryTheirTransparentColourInEveryCell)
{
    for (int id = 101; id <= 112; ++id) {
        SCOPED_TRACE(id);
        const QImage sheet = picture("BINARY", id);
        ASSERT_EQ(sheet.size(), QSize(355, 288));
        const QRgb key = sheet.pixel(0, 0);
        for (int rank = 0; rank < 13; ++rank) {
            const int x = (rank % 5) * 71, y = (rank / 5) * 96;
            EXPECT_EQ(sheet.pixel(x, y), key) << "rank " << rank + 1;
            EXPECT_NE(sheet.pixel(x + 35, y + 48), key) << "rank " << rank + 1;
        }
        for (int x = 3 * 71; x < 355; x += 7)
            for (int y = 192; y < 288; y += 7) EXPECT_EQ(sheet.pixel(x, y), key);
    }
}

// Card backs are drawn with their top-left colour transparent: only the
// rounded corners may carry it, never the picture itself.
TEST_F(ResourcesModule, CardBacksAreTransparentOnlyInTheirCorners)
{
    for (int id = 101; id <= 135; ++id) {
        SCOPED_TRACE(id);
        const QImage back = picture("BITMAP", id);
        const QRgb key = back.pixel(0, 0);
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                const bool corner = (x < 4 || x >= back.width() - 4) && (y < 4 || y >= back.height() - 4);
                if (!corner) {
                    ASSERT_NE(back.pixel(x, y), key) << "at " << x << "," << y;
                }
            }
    }
}

// Sum of colour differences between columns x and x + 1 (x + 1 taken modulo
// the width), or rows when `vertical`.
double lineDiff(const QImage& t, int at, bool vertical)
{
    auto diff = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    double sum = 0;
    if (vertical) {
        for (int x = 0; x < t.width(); ++x) sum += diff(t.pixel(x, at), t.pixel(x, (at + 1) % t.height()));
    } else {
        for (int y = 0; y < t.height(); ++y) sum += diff(t.pixel(at, y), t.pixel((at + 1) % t.width(), y));
    }
    return sum;
}

// A tile tiles without a seam when the step across its wrap-around edge is
// no bigger than the biggest step between neighbouring lines inside it
// (a tile may have its own joints, like boards, but no extra edge).
bool seamless(const QImage& t)
{
    for (bool vertical : {false, true}) {
        const int n = vertical ? t.height() : t.width();
        const int len = vertical ? t.width() : t.height();
        double inside = 0;
        for (int i = 0; i + 1 < n; ++i) inside = std::max(inside, lineDiff(t, i, vertical));
        if (lineDiff(t, n - 1, vertical) > 1.1 * inside + 2.0 * len) return false;
    }
    return true;
}

TEST(ResourcesTiles, SeamCheckRejectsATileThatDoesNotWrap)
{
    // A smooth gradient changes little between neighbours but jumps at the edge.
    QImage ramp(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ramp.setPixel(x, y, qRgb(x * 4, 100, y * 2));
    EXPECT_FALSE(seamless(ramp));
    QImage stripes(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.setPixel(x, y, (x / 8) % 2 ? qRgb(200, 150, 90) : qRgb(120, 70, 30));
    EXPECT_TRUE(seamless(stripes));
}

TEST_F(ResourcesModule, BackgroundTilesAreSeamless)
{
    for (int id = 136; id <= 141; ++id) {
        SCOPED_TRACE(id);
        const QImage t = picture("BITMAP", id);
        ASSERT_GE(t.width(), 64);
        ASSERT_GE(t.height(), 64);
        EXPECT_TRUE(seamless(t));
    }
}

// The shoe is the top card (71 x 96) with the right strip at its right edge
// and the bottom strip under it; the strips must fit that layout.
TEST_F(ResourcesModule, ShoeStripsFitTheStack)
{
    const QImage right = picture("BITMAP", 146), bottom = picture("BITMAP", 147);
    EXPECT_EQ(right.height(), 96 + bottom.height());
    EXPECT_EQ(bottom.width() + 2 - right.width(), 69); // under the card's right edge with one pack
    EXPECT_GE(right.width(), 13); // a full pack shows 52 / 4 pixels of edge
    EXPECT_EQ(right.width(), bottom.height());
    // Their transparent corners are the ones the loader takes.
    EXPECT_NE(right.pixel(right.width() - 1, 0), right.pixel(0, right.height() / 2));
    EXPECT_NE(bottom.pixel(0, bottom.height() - 1), bottom.pixel(bottom.width() / 2, 0));
}

TEST_F(ResourcesModule, PicturesFitWhereTheyAreShown)
{
    const QImage fan = picture("BITMAP", 156), about = picture("BITMAP", 155);
    EXPECT_LE(175 + fan.width(), about.width());
    EXPECT_LE(125 + fan.height(), about.height());
    // The upper pause picture slides across the lower one.
    EXPECT_GT(picture("BITMAP", 159).width(), picture("BITMAP", 158).width());
    // Small strips hold whole 16 x 16 images; the shadow is square.
    EXPECT_EQ(picture("BITMAP", 165).width() % 16, 0);
    EXPECT_EQ(picture("BITMAP", 166).width(), picture("BITMAP", 165).width());
    const QImage shadow = picture("BITMAP", 167);
    EXPECT_EQ(shadow.width(), shadow.height());
    // The glyph strip's transparent colour is its background: the sign cells
    // show ink in their middles but not in their corners.
    const QImage glyphs = picture("BITMAP", 143);
    const QRgb key = glyphs.pixel(0, 0);
    for (int x : {23, 70, 117, 164}) EXPECT_NE(glyphs.pixel(x, 23), key) << x;
    for (int x : {46, 93, 140, 187, 207, 227}) EXPECT_EQ(glyphs.pixel(x, 46), key) << x;
}

} // namespace
