/*
 * Checks the resource module loader against a fixture module. It covers how a corner code picks a
 * loaded bitmap's transparent colour, that drawing leaves that colour out, and that an inverted
 * binary resource decodes to the same pixels. It also checks that missing resources or modules
 * throw EResourceError. UiResModuleTest opens a fresh TResourceModule from the fixture before each
 * test, after App has made the one QApplication the loaders run in. The module directory test
 * resets that global setting at its end, so later tests see the default.
 */
#include "ui_test_support.h"

#include "zx/ui/picture.h"
#include "zx/ui/resmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

// Expected pixel and key colours of the fixture bitmap, as ARGB with full alpha, so they compare
// directly with QImage::pixel results.
constexpr QRgb Grey = 0xFFC8C8C8u;
constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb Green = 0xFF00FF00u;
constexpr QRgb Blue = 0xFF0000FFu;
constexpr QRgb Yellow = 0xFFFFFF00u;
constexpr QRgb Magenta = 0xFFFF00FFu;

class UiResModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zx::test::App();
        module = std::make_unique<TResourceModule>(zx::test::FixtureModule());
    }
    std::unique_ptr<TResourceModule> module;
};

struct CornerCase {
    int Code, X, Y;
    bool Transparent;
    QRgb Colour;
};

TEST_F(UiResModuleTest, CornerCodesChooseTheTransparentColour)
{
    // Codes 1 to 4 name fixed colours. Code 5 takes the colour at (X, Y), so (2, 1) gives magenta
    // and (1, 1) grey. Code 0 turns transparency off, and Colour is then not checked.
    const CornerCase cases[] = {
        {0, 0, 0, false, 0},
        {1, 0, 0, true, Red},
        {2, 0, 0, true, Green},
        {3, 0, 0, true, Blue},
        {4, 0, 0, true, Yellow},
        {5, 2, 1, true, Magenta},
        {5, 1, 1, true, Grey},
        {6, 0, 0, true, Blue}, // other codes keep the automatic colour
        {5, 99, 99, true, Blue}, // a point outside names no colour either
        {-1, 0, 0, true, Blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " at " << c.X << "," << c.Y);
        TPicture picture;
        LoadPicture(*module, picture, 143, c.Code, c.X, c.Y);
        ASSERT_EQ(picture.Width(), 5);
        ASSERT_EQ(picture.Height(), 4);
        EXPECT_EQ(picture.Transparent, c.Transparent);
        if (c.Transparent) {
            EXPECT_EQ(picture.EffectiveTransparentColor(), c.Colour);
        }
    }
}

TEST_F(UiResModuleTest, TransparentColourIsLeftOutWhenDrawn)
{
    TPicture picture;
    LoadPicture(*module, picture, 143, 2); // green (top-right) is the key
    QImage canvas(5, 4, QImage::Format_RGB32);
    canvas.fill(qRgb(1, 2, 3));
    QPainter painter(&canvas);
    DrawPicture(painter, 0, 0, picture);
    painter.end();
    // Only the green key pixel keeps the canvas colour; (0, 0) and (1, 1) show the picture's own
    // red and grey.
    EXPECT_EQ(canvas.pixel(4, 0), qRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(0, 0), Red);
    EXPECT_EQ(canvas.pixel(1, 1), Grey);
}

TEST_F(UiResModuleTest, InvertedPictureDecodesToTheSamePixelsKeyedOnTopLeft)
{
    TPicture plain;
    LoadPicture(*module, plain, 143, 0);
    TPicture picture;
    LoadInvertedPicture(picture, *module, 101);
    // The fixture's file size (118 bytes) is not a multiple of 4.
    ASSERT_NE(module->LoadResource(RT_BINARY, 101).size() % 4, 0);
    // Compared pixel by pixel with bitmap 143 loaded untransformed, so the inverted decode must
    // give exactly the plain image.
    ASSERT_EQ(picture.Image.size(), plain.Image.size());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(picture.Image.pixel(x, y), plain.Image.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(picture.Transparent);
    EXPECT_EQ(picture.EffectiveTransparentColor(), Red);
}

TEST(UiInvertWords, EveryBitFlipsAndTheSizeStays)
{
    // Sizes 0 to 7 cover empty input and tails shorter than a 4-byte word; 118 is the fixture's
    // size. Bytes follow i*37+11 cut to char, so byte 1 is 48 and must come out as 207. Masking
    // the complement with 0xFF lets wrapped values compare as unsigned.
    for (int size : {0, 1, 2, 3, 4, 5, 7, 118}) {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i) data[i] = static_cast<char>(i * 37 + 11);
        const QByteArray out = InvertWords(data);
        ASSERT_EQ(out.size(), size);
        for (int i = 0; i < size; ++i)
            EXPECT_EQ(static_cast<unsigned char>(out[i]), static_cast<unsigned char>(~(i * 37 + 11)) & 0xFF)
                << "size " << size << " byte " << i;
    }
}

TEST_F(UiResModuleTest, MissingOrBrokenResourcesRaise)
{
    TPicture picture;
    // A good bitmap is loaded first, so the later IsEmpty check proves that a failed load empties
    // the target rather than leaving the old picture.
    LoadPicture(*module, picture, 143, 1);
    try {
        LoadPicture(*module, picture, 999, 1);
        FAIL() << "no error for a missing bitmap";
    } catch (const EResourceError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("BITMAP 999"))) << e.what();
    }
    EXPECT_TRUE(picture.IsEmpty()) << "the bitmap is emptied before loading";
    EXPECT_THROW(LoadPicture(*module, picture, 150, 0), EResourceError); // not a picture
    EXPECT_THROW(LoadInvertedPicture(picture, *module, 143), EResourceError); // BITMAP is not BINARY
    EXPECT_THROW(LoadIconImage(*module, 107), EResourceError);
}

TEST(UiResModule, MissingOrInvalidModuleRaises)
{
    EXPECT_THROW(TResourceModule(zx::test::FixtureDir() + QStringLiteral("/nosuch.rcc")), EResourceError);
    EXPECT_THROW(TResourceModule(zx::test::FixtureDir() + QStringLiteral("/notamodule.rcc")), EResourceError);
    EXPECT_THROW(TResourceModule(zx::test::FixtureDir()), EResourceError); // a directory
}

TEST_F(UiResModuleTest, ModulesLiveSideBySideAndVanishWhenFreed)
{
    auto second = std::make_unique<TResourceModule>(zx::test::FixtureModule());
    // Each module gets its own root. Its resources exist as files under that root only while the
    // module lives: resetting second removes the file, while module still answers HasResource.
    EXPECT_NE(second->Root(), module->Root());
    const QString path = second->ResourcePath(RT_BITMAP, 143);
    EXPECT_TRUE(QFile::exists(path));
    second.reset();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(module->HasResource(RT_BITMAP, 143));
    EXPECT_FALSE(module->HasResource(RT_BITMAP, 144));
}

TEST_F(UiResModuleTest, IconsById)
{
    EXPECT_EQ(LoadIconImage(*module, 108).size(), QSize(48, 48));
    EXPECT_EQ(LoadIconImage(*module, 109).size(), QSize(16, 16));
    EXPECT_FALSE(LoadIcon(*module, 108).isNull());
}

TEST(UiResModule, ModulesAreFoundBesideTheProgramUnlessOverridden)
{
    zx::test::App();
    // An empty directory selects the default: the share directory one level above the executable's
    // directory, with the ".." cleaned out.
    SetModuleDirectory({});
    EXPECT_EQ(ResourceModuleFile(),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zentorix"))
            + QStringLiteral("/vorlatex.rcc"));
    SetModuleDirectory(zx::test::FixtureDir());
    EXPECT_EQ(ResourceModuleFile(), zx::test::FixtureDir() + QStringLiteral("/vorlatex.rcc"));
    EXPECT_THROW(LoadResourceModule(), EResourceError);
    // The directory is global state, so the default is restored to keep the fixture path out of
    // later tests.
    SetModuleDirectory({});
}

} // namespace
