// The pictures drawn at twice the size for HiDPI screens: the loader finds
// each "@2x" variant of the resource module beside its 1x picture, keeps the
// 1x size for every caller, and gives a pixmap of ratio 2 that shows the
// same picture with the same colour left out.
#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>

#include <QGuiApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "resources_hidpi_tests";
    static char* argv[] = {name, nullptr};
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

TEST(resources_hidpi, TwiceTheSizeSameIdsSameLookSameTransparency)
{
    App();
    const char* stage = std::getenv("ZX_STAGE_DIR");
    ASSERT_NE(stage, nullptr);
    zx::ui::TResourceModule module(
        QString::fromLocal8Bit(stage) + QStringLiteral("/share/zentorix/vorlatex.rcc"));
    struct Case {
        const char* type;
        int id;
        int corner; // BITMAP only: the game's corner code
    } cases[] = {{"BITMAP", 143, 1}, {"BITMAP", 144, 0}, {"BINARY", 113, 0}, {"BINARY", 114, 0},
        {"BINARY", 115, 0}, {"BINARY", 116, 0}, {"BINARY", 117, 0}, {"BINARY", 118, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + std::to_string(c.id));
        zx::ui::TPicture picture;
        if (QByteArray(c.type) == "BITMAP")
            zx::ui::LoadPicture(module, picture, c.id, c.corner);
        else
            zx::ui::LoadInvertedPicture(picture, module, c.id);
        ASSERT_FALSE(picture.HiRes.isNull());
        EXPECT_EQ(picture.HiRes.size(), picture.Image.size() * 2);
        EXPECT_LT(MeanDifference(picture.Image, picture.HiRes), 12.0);

        const QPixmap normal = picture.ToPixmap(1.0);
        const QPixmap sharp = picture.ToPixmap(2.0);
        EXPECT_EQ(normal.devicePixelRatio(), 1.0);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), picture.Image.size()) << "drawn at the 1x size";
        // A transparent picture's 2x variant leaves out the same corner.
        const bool transparent = picture.Transparent;
        EXPECT_EQ(sharp.toImage().pixelColor(0, 0).alpha() == 0, transparent);
        EXPECT_EQ(normal.toImage().pixelColor(0, 0).alpha() == 0, transparent);
    }
    // A picture without a 2x variant draws its 1x picture at any ratio.
    zx::ui::TPicture back;
    zx::ui::LoadPicture(module, back, 145, 0);
    EXPECT_TRUE(back.HiRes.isNull());
    EXPECT_EQ(back.ToPixmap(2.0).devicePixelRatio(), 1.0);
}

} // namespace
