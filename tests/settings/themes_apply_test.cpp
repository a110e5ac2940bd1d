// The background painter and the table's theme on the real picture module.
#include <zx/settings/background.h>
#include <zx/settings/current_settings.h>
#include <zx/settings/settings.h>
#include <zx/settings/theme_catalog.h>
#include <zx/table/basic_theme.h>
#include <zx/table/pictures.h>
#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

using namespace zx;

namespace {

class TThemeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "themes_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
    }
    void SetUp() override
    {
        Module = std::make_unique<ui::TResourceModule>(
            QStringLiteral(ZX_TEST_STAGE_DIR "/share/zentorix/") + QLatin1String(ui::ResourceModuleName));
    }

    QImage Tile(int id) const
    {
        ui::TPicture tile;
        ui::LoadPicture(*Module, tile, id, 0);
        return tile.Image;
    }
    TPictureSource Source() const
    {
        return [this](int id) { return Tile(id); };
    }

    std::unique_ptr<ui::TResourceModule> Module;
};

using ThemesCompose = TThemeFixture;
using StripIcons = TThemeFixture;

// Tool bar icons cut from strips: the 1x cells at once, the 2x cells the
// first time a size above the cell's is drawn, each strip decoded once for
// all its icons. A missing strip leaves its mode out.
TEST_F(StripIcons, TheLargeCellsAreDecodedWhenFirstDrawnLarge)
{
    static constexpr table::TIconStrip Strips[]
        = {{114, QIcon::Normal}, {115, QIcon::Disabled}, {9999, QIcon::Active}};
    std::array<QIcon, 10> icons;
    const int before = ui::HiResDecodeCount();
    table::MakeStripIcons(*Module, Strips, 24, icons);
    for (const QIcon& icon : icons) ASSERT_FALSE(icon.isNull());
    const QImage small = icons[3].pixmap(QSize(24, 24), 1.0).toImage();
    EXPECT_EQ(icons[3].pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    EXPECT_EQ(icons[3].actualSize(QSize(24, 24)), QSize(24, 24));
    EXPECT_EQ(ui::HiResDecodeCount(), before) << "a 1x tool bar decoded the 2x strips";

    const QPixmap large = icons[3].pixmap(QSize(24, 24), 2.0);
    const QPixmap largeGrey = icons[7].pixmap(QSize(24, 24), 2.0, QIcon::Disabled);
    EXPECT_EQ(ui::HiResDecodeCount(), before + 2) << "each strip once";
    EXPECT_EQ(large.size(), QSize(48, 48));
    EXPECT_EQ(large.devicePixelRatio(), 2.0);
    EXPECT_EQ(largeGrey.size(), QSize(48, 48));

    ui::TPicture normal, grey;
    ui::LoadInvertedPicture(normal, *Module, 114);
    ui::LoadInvertedPicture(grey, *Module, 115);
    EXPECT_EQ(small, table::MaskedByCorner(normal.Image.copy(3 * 24, 0, 24, 24)).toImage());
    QImage expected = table::MaskedByCorner(normal.HiRes().copy(3 * 48, 0, 48, 48)).toImage();
    expected.setDevicePixelRatio(2);
    EXPECT_EQ(large.toImage(), expected);
    expected = table::MaskedByCorner(grey.HiRes().copy(7 * 48, 0, 48, 48)).toImage();
    expected.setDevicePixelRatio(2);
    EXPECT_EQ(largeGrey.toImage(), expected);
}

TEST_F(ThemesCompose, PictureIsTiledFromTheTopLeftAndCutAtTheEdges)
{
    const QImage tile = Tile(139);
    ASSERT_EQ(tile.size(), QSize(256, 256));
    ASSERT_NE(tile.pixel(0, 0), tile.pixel(100, 37)); // a pattern, so misplaced tiles show
    for (bool fade : {false, true}) { // pictures are never faded
        const QImage image = ComposeBackground(Source(), 139, 0xFF0000, fade, 1000, 700);
        ASSERT_EQ(image.size(), QSize(1000, 700));
        const QPoint samples[] = {{0, 0}, {255, 255}, {256, 0}, {100, 37}, {612, 300}, {768, 512}, {999, 699},
            {999, 0}, {0, 699}, {517, 611}};
        for (QPoint p : samples)
            EXPECT_EQ(image.pixel(p), tile.pixel(p.x() % 256, p.y() % 256)) << p.x() << "," << p.y() << fade;
    }
}

TEST_F(ThemesCompose, PlainAndFadedColours)
{
    struct TSample {
        int Y;
        QColor Want;
    };
    struct TCase {
        TColorRef Color;
        bool Fade;
        std::vector<TSample> Samples;
    } cases[] = {
        {0x008080, false,
            {{0, QColor(0x80, 0x80, 0)}, {350, QColor(0x80, 0x80, 0)}, {699, QColor(0x80, 0x80, 0)}}},
        // 256 bands over 700 rows; the middle row is band 128.
        {0xFF0000, true,
            {{0, QColor(0, 0, 255)}, {350, QColor(26, 26, 153)}, {699, QColor(0x33, 0x33, 0x33)}}},
        {0x333333, true, {{0, QColor(0x33, 0x33, 0x33)}, {699, QColor(0x33, 0x33, 0x33)}}},
    };
    for (const TCase& c : cases) {
        const QImage image = ComposeBackground(Source(), 0, c.Color, c.Fade, 300, 700);
        ASSERT_EQ(image.size(), QSize(300, 700));
        for (const TSample& s : c.Samples)
            for (int x : {0, 150, 299})
                EXPECT_EQ(image.pixelColor(x, s.Y), s.Want)
                    << std::hex << c.Color << " y " << std::dec << s.Y;
    }
    EXPECT_THROW(ComposeBackground(Source(), 150, 0x008000, false, 30, 20), ui::EResourceError);
}

TEST_F(ThemesCompose, GradientBandsAndTheRectanglesOrigin)
{
    // Style 0, black to silver (the preferences title) over 512 columns:
    // bands two pixels wide.
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintGradient(painter, 0, 0x000000, QRect(0, 0, 512, 10), 0xC0C0C0);
    }
    const std::pair<int, int> grey[] = {{0, 0}, {1, 0}, {2, 1}, {256, 96}, {510, 0xC0}, {511, 0xC0}};
    for (auto [x, v] : grey) EXPECT_EQ(image.pixelColor(x, 5), QColor(v, v, v)) << x;
    EXPECT_EQ(image.pixelColor(512, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::white));

    // The rectangle's left and top are not subtracted: (100, 200, 156, 56)
    // paints 256 x 256 pixels from the origin.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintGradient(painter, 1, 0x0000FF, QRect(100, 200, 156, 56), 0x00FF00);
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(255, 255), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(256, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 256), QColor(Qt::white));

    const std::pair<std::array<int, 3>, int> mulDiv[] = {{{5, 3, 2}, 8}, {{-5, 3, 2}, -8}, {{5, -3, 2}, -8},
        {{7, 1, 2}, 4}, {{255, 700, 256}, 697}, {{1, 1, 0}, -1}};
    for (auto [args, want] : mulDiv) EXPECT_EQ(MulDiv(args[0], args[1], args[2]), want) << args[0];
}

// Random backgrounds go through the theme's own generator and never leave
// the catalogue: eleven entries, every one of them drawn.
TEST_F(ThemesCompose, RandomBackgroundsCoverTheCatalogueOnly)
{
    table::TPictureTable pictures; // one of its own, not the theme's
    TCurrentSettings settings;
    settings.Change([](TSettings& s) { s.gRandomBackgrounds = true; });
    table::TBasicTheme theme(pictures, *Module, settings, [] { return QSize(64, 48); });
    std::set<std::pair<int, std::uint32_t>> seen;
    for (int i = 0; i < 300; ++i) {
        theme.ApplyBackground();
        const TSettings& s = settings.Get();
        seen.insert({s.gBackgroundId, s.gBackgroundId ? 0u : s.gBackgroundColor});
        ASSERT_NE(FindBackground(s.gBackgroundId, s.gBackgroundColor), nullptr)
            << s.gBackgroundId << " " << s.gBackgroundColor;
    }
    EXPECT_EQ(seen.size(), 11u);
}

class ThemesApply : public TThemeFixture {
protected:
    void SetUp() override
    {
        TThemeFixture::SetUp();
        Theme = std::make_unique<table::TBasicTheme>(
            Pictures, *Module, Settings, [this] { return ClientSize; });
    }
    const QImage& Picture(int slot) const { return Pictures.Get(slot).Image; }
    // The table's background as its paint events show it, at the size the
    // theme last took.
    QImage Shown() const
    {
        QImage shown(Theme->BackgroundSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        QPainter painter(&shown);
        Theme->PaintBackground(painter, shown.rect());
        return shown;
    }

    TCurrentSettings Settings;
    table::TPictureTable Pictures;
    QSize ClientSize {64, 256}; // one row a gradient band
    std::unique_ptr<table::TBasicTheme> Theme;
};

TEST_F(ThemesApply, EachApplyReportsWhetherItsPictureChanged)
{
    // Card faces: four suit sheets.
    EXPECT_TRUE(Theme->ApplyCards());
    const QImage clubs = Picture(table::picClubs);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Picture(table::picClubs + s).isNull()) << s;
    EXPECT_FALSE(Theme->ApplyCards());
    Settings.Change([](TSettings& s) { s.gCardsId = 109; });
    EXPECT_TRUE(Theme->ApplyCards());
    EXPECT_NE(Picture(table::picClubs), clubs);
    EXPECT_FALSE(Theme->ApplyCards());

    // Card back.
    EXPECT_TRUE(Theme->ApplyDecks());
    const QImage stars = Picture(table::picDeckBack);
    EXPECT_FALSE(stars.isNull());
    EXPECT_FALSE(Theme->ApplyDecks());
    Settings.Change([](TSettings& s) { s.gDecksId = 130; });
    EXPECT_TRUE(Theme->ApplyDecks());
    EXPECT_NE(Picture(table::picDeckBack), stars);
    EXPECT_FALSE(Theme->ApplyDecks());
}

// The card faces are decoded when first drawn, not when chosen; a set the
// module lacks still fails when it is chosen, and the sheets are those of
// the set chosen last.
TEST_F(ThemesApply, CardSheetsAreCheckedWhenChosenAndDecodedOnFirstUse)
{
    Settings.Change([](TSettings& s) { s.gCardsId = 9000; });
    EXPECT_THROW(Theme->ApplyCards(), ui::EResourceError);
    Settings.Change([](TSettings& s) { s.gCardsId = 109; });
    ASSERT_TRUE(Theme->ApplyCards());
    Settings.Change([](TSettings& s) { s.gCardsId = 101; });
    ASSERT_TRUE(Theme->ApplyCards());
    ui::TPicture expected;
    ui::LoadInvertedPicture(expected, *Module, 101 + 2);
    EXPECT_EQ(Picture(table::picClubs + 2), expected.Image);
    EXPECT_EQ(Pictures.Width(table::picClubs), expected.Width());
    EXPECT_FALSE(table::CardFaceImage(Pictures, 3, 12).isNull());
}

// A picture decoded on first use: once, never after a newer one replaced
// it, and one that cannot be decoded is drawn as missing instead of taking
// the paint down.
TEST_F(ThemesApply, ADeferredPictureIsDecodedOnceAndAFailureLeavesItEmpty)
{
    table::TPictureTable pictures; // one of its own, not the theme's
    int loads = 0;
    ui::TPicture red;
    red.Image = QImage(4, 3, QImage::Format_RGB32);
    red.Image.fill(Qt::red);
    pictures.SetDeferred(table::picWin, [&] { return ++loads, red; });
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(pictures.Width(table::picWin), 4);
    EXPECT_EQ(pictures.Get(table::picWin).Image, red.Image);
    EXPECT_FALSE(pictures.Pixmap(table::picWin).isNull());
    EXPECT_EQ(loads, 1);

    pictures.SetDeferred(table::picLose, [&]() -> ui::TPicture { return ++loads, red; });
    pictures.Set(table::picLose, {});
    EXPECT_TRUE(pictures.Get(table::picLose).IsEmpty());
    EXPECT_EQ(loads, 1);

    pictures.SetDeferred(table::picGlyphs,
        []() -> ui::TPicture { throw ui::EResourceError(QStringLiteral("not a valid picture")); });
    EXPECT_NO_THROW(pictures.Pixmap(table::picGlyphs));
    EXPECT_TRUE(pictures.Get(table::picGlyphs).IsEmpty());
    EXPECT_TRUE(pictures.Pixmap(table::picGlyphs).isNull());
}

// The layout measures pictures the first frame does not draw (the pause
// signs): their sizes come from the headers, the pictures stay undecoded.
TEST_F(ThemesApply, ADeferredPictureIsMeasuredWithoutDecoding)
{
    table::TPictureTable pictures;
    int loads = 0;
    ui::TPicture red;
    red.Image = QImage(4, 3, QImage::Format_RGB32);
    pictures.SetDeferred(table::picWin, [&] { return ++loads, red; }, [] { return QSize(4, 3); });
    EXPECT_EQ(pictures.Width(table::picWin), 4);
    EXPECT_EQ(pictures.Height(table::picWin), 3);
    EXPECT_EQ(loads, 0);
    // A header that cannot be read: the picture is decoded to learn it.
    pictures.SetDeferred(table::picLose, [&] { return ++loads, red; }, [] { return QSize(); });
    EXPECT_EQ(pictures.Size(table::picLose), QSize(4, 3));
    EXPECT_EQ(loads, 1);

    for (const int id : {145, 146, 147, 152, 158, 159, 143, 144}) {
        ui::TPicture decoded;
        ui::LoadPicture(*Module, decoded, id, 0);
        EXPECT_EQ(ui::PictureSize(*Module, id), decoded.Image.size()) << "bitmap " << id;
    }
    EXPECT_FALSE(ui::PictureSize(*Module, 99999).isValid());

    table::TPictureTable startup;
    table::LoadStartupPictures(*Module, startup);
    ui::TPicture upper;
    ui::LoadPicture(*Module, upper, 158, 1);
    EXPECT_EQ(startup.Width(table::picPauseUpper), upper.Width());
    EXPECT_TRUE(startup.Pixmap(table::picPauseUpper).toImage() == upper.ToPixmap().toImage());
}

TEST_F(ThemesApply, BackgroundFollowsItsSettingsAndTheWindowSize)
{
    struct TStep {
        const char* What;
        std::int32_t Id;
        TColorRef Color;
        bool Fade;
        bool Changed;
        QColor Bottom; // the picture's bottom-left pixel; invalid for a picture
    } steps[] = {
        {"first", 0, 0xFF0000, true, true, QColor(0x33, 0x33, 0x33)},
        {"again", 0, 0xFF0000, true, false, QColor(0x33, 0x33, 0x33)},
        {"fade off", 0, 0xFF0000, false, true, QColor(0, 0, 255)},
        {"colour", 0, 0x008000, false, true, QColor(0, 0x80, 0)},
        {"picture", 137, 0x008000, false, true, {}},
        {"fade beside a picture", 137, 0x008000, true, false, {}},
        {"picture as chosen", 137, 0, true, true, {}},
    };
    for (const TStep& s : steps) {
        Settings.Change([&](TSettings& now) {
            now.gBackgroundId = s.Id;
            now.gBackgroundColor = s.Color;
            now.gFadeBackground = s.Fade;
        });
        EXPECT_EQ(Theme->ApplyBackground(), s.Changed) << s.What;
        ASSERT_EQ(Theme->BackgroundSize(), ClientSize) << s.What;
        const QImage image = Shown();
        if (s.Bottom.isValid())
            EXPECT_EQ(image.pixelColor(0, 255), s.Bottom) << s.What;
        else
            EXPECT_EQ(image.pixel(0, 0), Tile(s.Id).pixel(0, 0)) << s.What;
    }
    // A resize paints at the new size: the tile's cut falls at its edges.
    Theme->Recompose(QSize(300, 200));
    ASSERT_EQ(Theme->BackgroundSize(), QSize(300, 200));
    const QImage tile = Tile(137);
    EXPECT_EQ(Shown().pixel(299, 199), tile.pixel(299 % tile.width(), 199 % tile.height()));
}

TEST_F(ThemesApply, BeforeTheWindowIsShownOnlyTheChoiceIsMade)
{
    ClientSize = QSize();
    EXPECT_TRUE(Theme->ApplyBackground());
    EXPECT_TRUE(Theme->BackgroundSize().isEmpty());
    EXPECT_FALSE(Theme->ApplyBackground());
    Theme->Recompose(QSize(40, 256));
    EXPECT_EQ(Shown().pixelColor(0, 0), QColor(0, 0, 255));
}

TEST_F(ThemesApply, UnknownBackgroundPictureIsDrawnAsItsColour)
{
    // Settings that pass validation but name no picture of the module.
    Settings.Change([](TSettings& s) {
        s.gBackgroundId = 150;
        s.gBackgroundColor = 0x008000;
        s.gFadeBackground = false;
    });
    EXPECT_TRUE(Theme->ApplyBackground());
    EXPECT_EQ(Shown().pixelColor(10, 10), QColor(0, 0x80, 0));
    Theme->Recompose(QSize(80, 60));
    EXPECT_EQ(Shown().pixelColor(70, 50), QColor(0, 0x80, 0));
}

TEST_F(ThemesApply, TheTableIsPaintedAsTheComposedBackgroundWithoutKeepingOneOfItsSize)
{
    // Any part the paint event asks for shows what a background composed at
    // the table's size shows there, and the theme keeps at most the tile.
    struct TCase {
        std::int32_t Id;
        TColorRef Color;
        bool Fade;
    } cases[] = {{0, 0xFF0000, true}, {0, 0x008080, false}, {139, 0x008000, false}, {137, 0, true}};
    const QSize table(1000, 700);
    const QRect areas[] = {{0, 0, 1000, 700}, {250, 190, 300, 333}, {999, 0, 1, 700}, {3, 511, 260, 189}};
    ClientSize = table;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "background " << c.Id << " fade " << c.Fade);
        Settings.Change([&](TSettings& s) {
            s.gBackgroundId = c.Id;
            s.gBackgroundColor = c.Color;
            s.gFadeBackground = c.Fade;
        });
        Theme->ApplyBackground();
        const QImage composed = ComposeBackground(Source(), c.Id, c.Color, c.Fade, table.width(), table.height());
        const QImage& kept = Picture(table::picBackground);
        if (c.Id == 0)
            EXPECT_TRUE(kept.isNull());
        else
            EXPECT_EQ(kept.size(), Tile(c.Id).size());
        for (const QRect& area : areas) {
            QImage shown(table, QImage::Format_RGB32);
            shown.fill(Qt::magenta);
            {
                QPainter painter(&shown);
                Theme->PaintBackground(painter, area);
            }
            EXPECT_EQ(shown.copy(area), composed.copy(area)) << area.x() << "," << area.y();
            // Nothing outside the area is touched.
            if (area.x() > 0) EXPECT_EQ(shown.pixelColor(area.x() - 1, area.y()), QColor(Qt::magenta));
        }
    }
    // Beyond the table (a window growing before its resize arrives): the colour.
    QImage shown(QSize(1100, 750), QImage::Format_RGB32);
    {
        QPainter painter(&shown);
        Theme->PaintBackground(painter, shown.rect());
    }
    EXPECT_EQ(shown.pixelColor(1050, 720), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixel(0, 0), Tile(137).pixel(0, 0));
}

TEST_F(ThemesApply, RandomChoicesComeFromTheThemesGenerator)
{
    Settings.Change([](TSettings& s) {
        s.gRandomDecks = true;
        s.gRandomCards = true;
    });
    // Each choice is one committed change of the settings.
    int changes = 0;
    QObject::connect(&Settings, &TCurrentSettings::Changed,
        [&](const TSettings& old, const TSettings& now) { changes += old.gDecksId != now.gDecksId; });
    const int decks[] = {101, 102, 131, 108, 110, 124, 112, 106};
    int previous = -1;
    for (int want : decks) {
        EXPECT_EQ(Theme->ApplyDecks(), want != previous) << want;
        EXPECT_EQ(Settings.Get().gDecksId, want);
        previous = want;
    }
    EXPECT_EQ(changes, 8); // every pick differs from the one before (the first from 114)
    // The cards draw from the same generator, after the decks' eight draws.
    TThemeRandom mirror;
    for (int i = 0; i < 8; ++i) mirror.Draw(35);
    std::int32_t expected = 0;
    PickRandomCards(mirror, expected);
    EXPECT_TRUE(Theme->ApplyCards());
    EXPECT_EQ(Settings.Get().gCardsId, expected);
    EXPECT_EQ(Theme->Random.State, mirror.State);
}

} // namespace
