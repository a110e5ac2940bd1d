// The pictures drawn at twice the size for HiDPI screens: the loader finds
// each "@2x" variant of the resource module beside its 1x picture, keeps the
// 1x size for every caller, and gives a pixmap of ratio 2 that shows the
// same picture with the same colour left out. Icons likewise.
#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "resources_hidpi_tests";
    static char* argv[] = {name, nullptr};
    // A HiDPI screen: only there are the 2x variants loaded.
    qputenv("QT_SCALE_FACTOR", "2");
    static QGuiApplication app(argc, argv);
    return app;
}

// Mean difference per channel between the 1x picture and the 2x one scaled
// down: the same drawing stays close, another picture does not.
double MeanDifference(const QImage& small, const QImage& large)
{
    const QImage a = small.convertToFormat(QImage::Format_RGB32);
    const QImage b = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The pixel a corner code takes the transparent colour from, in a picture
// of Size; (0, 0) for the inverted strips.
QPoint KeyPixel(int corner, QSize size)
{
    switch (corner) {
    case 2:
        return {size.width() - 1, 0};
    case 3:
        return {0, size.height() - 1};
    default:
        return {0, 0};
    }
}

// The share of pixels left out: the 2x picture leaves out the same shape.
double TransparentShare(const QImage& masked)
{
    const QImage argb = masked.convertToFormat(QImage::Format_ARGB32);
    qint64 clear = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) clear += qAlpha(argb.pixel(x, y)) == 0;
    return double(clear) / (double(argb.width()) * argb.height());
}

struct Case {
    const char* type;
    int id;
    int corner; // BITMAP only: the game's corner code
};

std::vector<Case> HiResPictures()
{
    std::vector<Case> cases;
    // Card faces (three sets of four suit sheets) and toolbar strips.
    for (int id = 101; id <= 118; ++id) cases.push_back({"BINARY", id, 0});
    // Card backs, drawn with their top-left colour left out.
    for (int id = 101; id <= 135; ++id) cases.push_back({"BITMAP", id, 1});
    // Background tiles, opaque.
    for (int id = 136; id <= 141; ++id) cases.push_back({"BITMAP", id, 0});
    // Glyphs, boxes, face-down card, shoe edges and empty shoe, frame,
    // outcome, About and pause pictures, with the corner codes the program
    // uses; the image lists and marks.
    const Case table[] = {{"BITMAP", 143, 1}, {"BITMAP", 144, 0}, {"BITMAP", 145, 0}, {"BITMAP", 146, 2},
        {"BITMAP", 147, 3}, {"BITMAP", 149, 0}, {"BITMAP", 151, 1}, {"BITMAP", 152, 1}, {"BITMAP", 153, 1},
        {"BITMAP", 155, 0}, {"BITMAP", 156, 1}, {"BITMAP", 158, 1}, {"BITMAP", 159, 1}, {"BITMAP", 160, 1},
        {"BITMAP", 161, 1}, {"BITMAP", 165, 1}, {"BITMAP", 166, 1}, {"BITMAP", 168, 1}};
    cases.insert(cases.end(), std::begin(table), std::end(table));
    return cases;
}

zx::ui::TResourceModule& Module()
{
    static zx::ui::TResourceModule module(
        QString::fromLocal8Bit(std::getenv("ZX_STAGE_DIR")) + QStringLiteral("/share/zentorix/vorlatex.rcc"));
    return module;
}

TEST(ResourcesHiDpi, TwiceTheSizeSameIdsSameLookSameTransparency)
{
    App();
    ASSERT_NE(std::getenv("ZX_STAGE_DIR"), nullptr);
    for (const Case& c : HiResPictures()) {
        SCOPED_TRACE(std::string(c.type) + "/" + std::to_string(c.id));
        zx::ui::TPicture picture;
        if (QByteArray(c.type) == "BITMAP")
            zx::ui::LoadPicture(Module(), picture, c.id, c.corner);
        else
            zx::ui::LoadInvertedPicture(picture, Module(), c.id);
        ASSERT_FALSE(picture.HiRes().isNull());
        EXPECT_EQ(picture.HiRes().size(), picture.Image.size() * 2);
        EXPECT_LT(MeanDifference(picture.Image, picture.HiRes()), 12.0);

        const QPixmap normal = picture.ToPixmap(1.0);
        const QPixmap sharp = picture.ToPixmap(2.0);
        EXPECT_EQ(normal.devicePixelRatio(), 1.0);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), picture.Image.size()) << "drawn at the 1x size";
        // A transparent picture's 2x variant leaves out the same corner and
        // about as much of the picture.
        const bool transparent = picture.Transparent;
        const QPoint key = KeyPixel(c.corner, normal.size()), key2 = KeyPixel(c.corner, sharp.size());
        EXPECT_EQ(normal.toImage().pixelColor(key).alpha() == 0, transparent);
        EXPECT_EQ(sharp.toImage().pixelColor(key2).alpha() == 0, transparent);
        EXPECT_NEAR(TransparentShare(sharp.toImage()), TransparentShare(normal.toImage()), 0.03);
    }
    // A picture without a 2x variant draws its 1x picture at any ratio.
    zx::ui::TPicture shadow;
    zx::ui::LoadPicture(Module(), shadow, 167, 1);
    EXPECT_TRUE(shadow.HiRes().isNull());
    EXPECT_EQ(shadow.ToPixmap(2.0).devicePixelRatio(), 1.0);
}

// The 2x variant is read when a ratio above 1 first asks for it, once for
// the picture and its copies; a module gone by then leaves the 1x picture.
TEST(ResourcesHiDpi, TheLargePictureIsDecodedOnFirstUseOnly)
{
    App();
    ASSERT_NE(std::getenv("ZX_STAGE_DIR"), nullptr);
    const int before = zx::ui::HiResDecodeCount();
    zx::ui::TPicture fan;
    zx::ui::LoadPicture(Module(), fan, 156, 1);
    const zx::ui::TPicture copy = fan;
    EXPECT_EQ(fan.ToPixmap(1.0).devicePixelRatio(), 1.0);
    EXPECT_EQ(zx::ui::HiResDecodeCount(), before) << "decoded for a 1x drawing";
    EXPECT_EQ(copy.ToPixmap(2.0).devicePixelRatio(), 2.0);
    EXPECT_EQ(fan.HiRes().size(), fan.Image.size() * 2);
    EXPECT_EQ(zx::ui::HiResDecodeCount(), before + 1) << "decoded more than once";

    zx::ui::TPicture orphan;
    {
        zx::ui::TResourceModule second(Module().FileName());
        zx::ui::LoadInvertedPicture(orphan, second, 101);
    }
    EXPECT_TRUE(orphan.HiRes().isNull());
    EXPECT_EQ(orphan.ToPixmap(2.0).devicePixelRatio(), 1.0);
    EXPECT_FALSE(orphan.ToPixmap(2.0).isNull());
}

// An icon as a dialog shows it, on a light face.
QImage OnWhite(const QImage& icon)
{
    QImage out(icon.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    out.setDevicePixelRatio(icon.devicePixelRatio());
    QPainter painter(&out);
    painter.drawImage(0, 0, icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return out;
}

TEST(ResourcesHiDpi, DrawPictureOnAHiDpiTargetDrawsTheLargePicture)
{
    App();
    ASSERT_NE(std::getenv("ZX_STAGE_DIR"), nullptr);
    zx::ui::TPicture fan; // the About box's cards, printed on its picture
    zx::ui::LoadPicture(Module(), fan, 156, 1);
    ASSERT_FALSE(fan.HiRes().isNull());
    QImage target(fan.Image.size() * 2, QImage::Format_ARGB32);
    target.setDevicePixelRatio(2);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        zx::ui::DrawPicture(painter, 0, 0, fan);
    }
    QImage expected = fan.ToPixmap(2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    expected.setDevicePixelRatio(2);
    EXPECT_EQ(target, expected);
}

TEST(ResourcesHiDpi, IconsHaveTwiceTheSizeWithRatioTwo)
{
    App();
    ASSERT_NE(std::getenv("ZX_STAGE_DIR"), nullptr);
    for (int id : {101, 102, 103, 104, 105, 107, 108, 109, 201, 202, 203, 204, 205, 207, 208, 209}) {
        SCOPED_TRACE(id);
        const QImage normal = zx::ui::LoadIconImage(Module(), id);
        const QImage large = zx::ui::LoadIconImage2x(Module(), id);
        EXPECT_EQ(large.devicePixelRatio(), 2.0);
        EXPECT_EQ(large.size(), normal.size() * 2);
        EXPECT_LT(MeanDifference(OnWhite(normal), OnWhite(large)), 12.0);
        const QIcon icon = zx::ui::LoadIcon(Module(), id);
        EXPECT_EQ(icon.availableSizes().size(), 2);
    }
}

} // namespace
