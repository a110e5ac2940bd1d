// The table on a HiDPI screen (device pixel ratio 2): cards, backs, the
// shoe, the background, the outcome and pause pictures are drawn from the
// pictures made at twice the size, at their usual places and sizes.
#include "window_fixture.h"

#include <QGuiApplication>

namespace zx::table::test {
namespace {

// The share of 2 x 2 pixel blocks that are not of one colour. A picture
// enlarged from half as many pixels has none: every pixel became a block.
double FineDetail(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 blocks = 0, detailed = 0;
    for (int y = 0; y + 1 < rgb.height(); y += 2)
        for (int x = 0; x + 1 < rgb.width(); x += 2) {
            const QRgb p = rgb.pixel(x, y);
            ++blocks;
            detailed += rgb.pixel(x + 1, y) != p || rgb.pixel(x, y + 1) != p || rgb.pixel(x + 1, y + 1) != p;
        }
    return blocks ? double(detailed) / double(blocks) : 0;
}

class WindowHiDpi : public TWindowFixture {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_SCALE_FACTOR", "2");
        TWindowFixture::SetUpTestSuite();
    }
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) {
            s.gRandomBackgrounds = s.gRandomDecks = s.gRandomCards = false;
            s.gBackgroundId = 139; // dark wood: fine grain everywhere
            s.gCardsId = 105;
            s.gDecksId = 114;
        });
    }
    // What the widget shows, in device pixels; checks it has the 1x size.
    QImage Shown(QWidget* widget, QSize size)
    {
        // The table's scale applies as on any screen.
        size = Board().Layout().Px(size);
        EXPECT_EQ(widget->size(), size) << "the 1x size, as on any screen";
        const QImage image = widget->grab().toImage();
        EXPECT_EQ(image.size(), size * 2);
        return image;
    }
    void Start()
    {
        ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
        Settle();
        Trigger(Acts().ActionGameGo);
        ASSERT_TRUE(WaitHand());
        Settle();
    }
};

constexpr double Crisp = 0.03; // the share a 2x drawing shows at least

TEST_F(WindowHiDpi, CardsShoeAndBackgroundHaveTwiceThePixels)
{
    Start();
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_GT(FineDetail(Shown(Board().CardBox(slot), QSize(71, 96))), Crisp) << "card " << slot;
    EXPECT_GT(FineDetail(Board().Shoe()->grab().toImage()), Crisp) << "the shoe and its back";
    EXPECT_GT(FineDetail(Board().Table()->grab(QRect(0, 0, 120, 60)).toImage()), Crisp) << "the background";
    // The selected card is shown inverted, as sharp.
    Click(Board().CardBox(0));
    ASSERT_EQ(Model().Board().SelectedCard, FirstCardTag);
    EXPECT_GT(FineDetail(Shown(Board().CardBox(0), QSize(71, 96))), Crisp) << "the selected card";
    Shot("hidpi-hand");
}

TEST_F(WindowHiDpi, OutcomeAndPausePicturesKeepTheirSize)
{
    Start();
    Click(Button("Btn_Calculate")); // OK on a blank board: lost
    Settle();
    ASSERT_TRUE(Board().MoveBox()->isVisible());
    const QSize lose(Objects.Pictures.Width(picLose), Objects.Pictures.Height(picLose));
    EXPECT_GT(FineDetail(Shown(Board().MoveBox(), lose)), Crisp) << "the outcome picture";
    Shot("hidpi-outcome");

    Click(Button("Btn_Deal"));
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    Settle();
    const QSize upper(Objects.Pictures.Width(picPauseUpper), Objects.Pictures.Height(picPauseUpper));
    const QSize lower(Objects.Pictures.Width(picPauseLower), Objects.Pictures.Height(picPauseLower));
    EXPECT_GT(FineDetail(Shown(Board().Shoe(), upper)), Crisp) << "the upper pause picture";
    EXPECT_GT(FineDetail(Shown(Board().MoveBox(), lower)), Crisp) << "the lower pause picture";
}

} // namespace
} // namespace zx::table::test
