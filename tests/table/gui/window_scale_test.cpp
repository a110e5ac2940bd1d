// The table grows with the window: every part follows one scale, stays on
// the table and apart from the others, and is drawn sharp at its size.
#include "window_fixture.h"

#include <zx/registry.h>
#include <zx/table/session_guard.h>
#include <zx/table/table_layout.h>
#include <zx/table/window_placement.h>

#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

namespace zx::table::test {
namespace {

// The energy of the steps between neighbouring pixels. Enlarging a picture
// spreads each edge over more pixels in smaller steps: the sum of the steps
// stays, the sum of their squares falls with the enlargement.
// Mean absolute difference of two same-sized pictures, per channel (0..255).
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull()) return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

double Sharpness(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    qint64 n = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* next = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x, ++n) {
            const double dx = line[x + 1] - line[x], dy = next[x] - line[x];
            sum += dx * dx + dy * dy;
        }
    }
    return n ? sum / double(n) : 0;
}

class WindowScale : public TWindowFixture {
protected:
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) {
            s.gRandomBackgrounds = s.gRandomDecks = s.gRandomCards = false;
            s.gCardsId = 105;
        });
    }
    // The window at this size, settled.
    void Resize(QSize window)
    {
        Form->resize(window);
        Settle();
        ASSERT_EQ(Form->size(), window);
    }
    // The window whose table is this size.
    void ResizeTable(QSize table)
    {
        Resize(table + (Form->size() - Board().Table()->size()));
        ASSERT_EQ(Board().Table()->size(), table);
    }
    void Deal()
    {
        Settle();
        Trigger(Acts().ActionGameGo);
        ASSERT_TRUE(WaitHand());
        Settle();
    }
    // The board, shoe and controls on the table now.
    std::vector<QWidget*> Parts()
    {
        std::vector<QWidget*> parts;
        for (int s = 0; s < 4; ++s) parts.push_back(Board().CardBox(s));
        for (int k = 0; k < 3; ++k) parts.push_back(Board().OperatorBox(k));
        for (int p = 0; p < 10; ++p) parts.push_back(Board().ParenBox(p));
        parts.push_back(Board().Shoe());
        for (QPushButton* b : Board().Table()->findChildren<QPushButton*>()) parts.push_back(b);
        for (QLabel* label : Board().Table()->findChildren<QLabel*>())
            if (!label->text().isEmpty()) parts.push_back(label);
        std::erase_if(parts, [](QWidget* w) { return !w->isVisible(); });
        return parts;
    }
    int CardPixels() const
    {
        int n = 0;
        for (int s = 0; s < 4; ++s) n += Board().CardBox(s)->width() * Board().CardBox(s)->height();
        return n;
    }
};

TEST_F(WindowScale, EveryPartOnTheTableAndApartAtEachSize)
{
    Deal();
    Board().HintLabel()->setText(QStringLiteral("((3+5)*(6-3))"));
    for (QSize size : {QSize(640, 480), QSize(1024, 768), QSize(1600, 1000), QSize(1920, 1080), QSize(3840, 2160)}) {
        Resize(size);
        const double s = Board().Layout().Scale();
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " scale " << s);
        const QRect table = Board().Table()->rect();
        const std::vector<QWidget*> parts = Parts();
        ASSERT_GE(parts.size(), 23u) << "board, shoe, buttons, expression, address";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(table.contains(parts[i]->geometry())) << parts[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                    << parts[i]->objectName().toStdString() << " and " << parts[j]->objectName().toStdString();
        }
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(Board().CardBox(c)->width(), 71 * s, 1.0);
            EXPECT_NEAR(Board().CardBox(c)->height(), 96 * s, 1.0);
        }
        // The table uses the room: the grown base table reaches one side.
        const QSize used = (QSizeF(TTableLayout::BaseTable) * s).toSize();
        EXPECT_LE(used.width(), table.width() + 1);
        EXPECT_LE(used.height(), table.height() + 1);
        if (s > 1) EXPECT_TRUE(used.width() >= table.width() - 1 || used.height() >= table.height() - 1);
        Shot(qPrintable(QStringLiteral("scale-%1x%2").arg(size.width()).arg(size.height())));
    }
}

TEST_F(WindowScale, CardsCoverFarMoreOfALargerWindow)
{
    Deal();
    Resize(QSize(800, 600));
    const int small = CardPixels();
    Resize(QSize(1600, 1000));
    const int large = CardPixels();
    EXPECT_GE(large, 2.5 * small) << small << " -> " << large;
}

TEST_F(WindowScale, PartsDrawnSharpAtTheirSize)
{
    Deal();
    Board().HintLabel()->setText(QStringLiteral("((3+5)*(6-3))"));
    Resize(QSize(640, 480));
    ASSERT_DOUBLE_EQ(Board().Layout().Scale(), 1.0);
    const std::vector<QWidget*> parts = {Board().CardBox(0), Board().CardBox(1), Board().CardBox(2),
        Board().CardBox(3), Board().OperatorBox(0), Board().ParenBox(0), Board().Shoe()};
    std::vector<QImage> base;
    for (QWidget* w : parts) base.push_back(w->grab().toImage());
    for (double scale : {1.5, 2.0}) {
        ResizeTable((QSizeF(TTableLayout::BaseTable) * scale).toSize());
        ASSERT_DOUBLE_EQ(Board().Layout().Scale(), scale);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QWidget* w = parts[i];
            SCOPED_TRACE(testing::Message() << w->objectName().toStdString() << " at scale " << scale);
            const QImage enlarged = base[i].scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (i >= 4) {
                // A box or the shoe: its own picture, sharper than the base
                // picture enlarged.
                EXPECT_GT(Sharpness(w->grab().toImage()), 1.25 * Sharpness(enlarged));
                continue;
            }
            // A card: the deck's drawing at this size (it arrives from a
            // worker) in place of the bitmap face of the base size, which
            // is other art, so sharpness is measured against the shown
            // picture itself brought down to the base size and up again.
            QImage shown;
            WaitFor([&] {
                shown = w->grab().toImage();
                return MeanDifference(shown, enlarged) > 3;
            }, 5000);
            EXPECT_GT(MeanDifference(shown, enlarged), 3) << "the enlarged bitmap face is shown";
            const QImage roundTrip = shown.scaled(base[i].size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                         .scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(Sharpness(shown), 1.5 * Sharpness(roundTrip));
        }
        Shot(qPrintable(QStringLiteral("scale-sharp-%1").arg(scale)));
    }
}

TEST_F(WindowScale, ClickTargetsAndExpressionAtTheDefaultSize)
{
    Deal();
    Board().HintLabel()->setText(QStringLiteral("((3+5)*(6-3))"));
    // The default window on a common screen.
    Resize(DefaultWindowRect(QRect(0, 0, 1920, 1080)).size());
    std::vector<QWidget*> targets;
    for (int k = 0; k < 3; ++k) targets.push_back(Board().OperatorBox(k));
    for (int p = 0; p < 10; ++p) targets.push_back(Board().ParenBox(p));
    for (int c = 0; c < 4; ++c) targets.push_back(Board().CardBox(c));
    for (QPushButton* b : Board().Table()->findChildren<QPushButton*>())
        if (b->isVisible()) targets.push_back(b);
    for (QWidget* w : targets)
        EXPECT_GE(std::min(w->width(), w->height()), 32) << w->objectName().toStdString();
    const int menu = QFontInfo(Form->menuBar()->font()).pixelSize();
    const int line = QFontInfo(Board().HintLabel()->font()).pixelSize();
    EXPECT_GE(line, menu);
    Resize(QSize(3840, 2160));
    EXPECT_GT(QFontInfo(Board().HintLabel()->font()).pixelSize(), line) << "larger with the table";
    EXPECT_GT(Board().HintLabel()->height(), 2 * menu);
}

TEST_F(WindowScale, FlightsAndOutcomeFollowTheScale)
{
    Resize(QSize(1600, 1000));
    Deal();
    const double s = Board().Layout().Scale();
    // Moving a card between slots flies it at its shown size.
    QSize flown;
    auto* timer = new QTimer(Form.get());
    QObject::connect(timer, &QTimer::timeout, timer, [&] {
        if (Board().MoveBox()->isVisible()) flown = Board().MoveBox()->size();
    });
    timer->start(0);
    Board().SetFlightStepDelay(5);
    Click(Board().CardBox(0));
    Click(Board().CardBox(3));
    Settle();
    timer->stop();
    EXPECT_EQ(flown, Board().CardBox(0)->size());
    Click(Button("Btn_Calculate")); // OK on a blank board: lost
    Settle();
    ASSERT_TRUE(Board().MoveBox()->isVisible());
    EXPECT_NEAR(Board().MoveBox()->width(), Objects.Pictures.Width(picLose) * s, 1.0);
    EXPECT_GT(Board().MoveBox()->y(), Board().CardBox(0)->geometry().bottom());
    EXPECT_TRUE(Board().Table()->rect().contains(Board().MoveBox()->geometry()));
    Shot("scale-outcome");
    Click(Button("Btn_Deal"));
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    Settle();
    EXPECT_NEAR(Board().MoveBox()->width(), Objects.Pictures.Width(picPauseLower) * s, 1.0);
    EXPECT_NEAR(Board().Shoe()->height(), Objects.Pictures.Height(picPauseUpper) * s, 1.0);
    EXPECT_TRUE(Board().Table()->rect().contains(Board().MoveBox()->geometry()));
    Shot("scale-pause");
}

// ---- Where the window opens --------------------------------------------------

TEST(WindowPlacementChoice, KeptPlaceOnAScreenElseTheDefault)
{
    const QRect primary(0, 0, 1920, 1040); // available: without a panel
    const QRect second(1920, 0, 1280, 1024);
    const QRect byDefault = DefaultWindowRect(primary);
    EXPECT_EQ(byDefault, QRect(192, 104, 1536, 832));
    struct TCase {
        const char* what;
        std::optional<QRect> kept;
        QRect expected;
    };
    const TCase cases[] = {
        {"never kept", std::nullopt, byDefault},
        {"on the primary screen", QRect(100, 80, 1000, 700), QRect(100, 80, 1000, 700)},
        {"on the second screen", QRect(2000, 100, 900, 700), QRect(2000, 100, 900, 700)},
        {"partly off a screen", QRect(-300, 500, 1000, 700), QRect(-300, 500, 1000, 700)},
        {"a sliver on a screen", QRect(-990, 100, 1000, 700), byDefault},
        {"on a screen no longer there", QRect(3400, 100, 900, 700), byDefault},
        {"far off", QRect(-20000, -20000, 800, 600), byDefault},
        {"empty", QRect(100, 100, 0, 0), byDefault},
    };
    for (const TCase& c : cases) EXPECT_EQ(ChooseWindowRect(c.kept, {primary, second}, primary), c.expected) << c.what;
}

// The five values as a run writes them: DWORDs, a negative position as its
// two's complement (older runs wrote them so, apart from the settings).
void WriteKeptPlace(reg::RegistryStore& store, const TWindowPlacement& place)
{
    const std::string key(SettingsKey);
    const QRect& r = place.Normal;
    store.setDword(key, "Window Left", static_cast<std::uint32_t>(r.x()));
    store.setDword(key, "Window Top", static_cast<std::uint32_t>(r.y()));
    store.setDword(key, "Window Width", static_cast<std::uint32_t>(r.width()));
    store.setDword(key, "Window Height", static_cast<std::uint32_t>(r.height()));
    store.setDword(key, "Window Maximized", place.Maximized ? 1 : 0);
}

TEST_F(WindowScale, ReopensAsItWasLeft)
{
    auto store = reg::RegistryStore::user();
    // What the next run reads as it starts.
    const auto nextRun = [&store] { return TSettingsStore(store).Load(); };
    Form->setGeometry(QRect(40, 30, 1100, 700));
    Settle();
    KeepWindowPlacement(*Form, Objects.Settings);
    ASSERT_TRUE(Objects.SaveSettings());
    {
        QWidget next;
        next.setMinimumSize(640, 480);
        EXPECT_FALSE(RestoreWindowPlacement(next, nextRun())) << "not maximised";
        EXPECT_EQ(next.geometry(), QRect(40, 30, 1100, 700));
    }
    Form->showMaximized();
    Settle();
    ASSERT_TRUE(Form->isMaximized());
    KeepWindowPlacement(*Form, Objects.Settings);
    ASSERT_TRUE(Objects.SaveSettings());
    {
        QWidget next;
        EXPECT_TRUE(RestoreWindowPlacement(next, nextRun())) << "maximised";
        EXPECT_EQ(next.size(), QSize(1100, 700)) << "and the size it goes back to";
    }
    // A file an older run left, partly left of the screen.
    WriteKeptPlace(*store, {QRect(-200, 50, 700, 450), false});
    {
        QWidget next;
        EXPECT_FALSE(RestoreWindowPlacement(next, nextRun()));
        EXPECT_EQ(next.geometry(), QRect(-200, 50, 700, 450));
    }
    // Kept on a screen that is gone, or damaged: the default.
    const QRect byDefault = DefaultWindowRect(QGuiApplication::primaryScreen()->availableGeometry());
    for (const TWindowPlacement& lost :
        {TWindowPlacement {QRect(-9000, 5000, 800, 600), false}, TWindowPlacement {QRect(0, 0, 0, 600), true},
            TWindowPlacement {QRect(-40000, 0, 800, 600), false}}) {
        WriteKeptPlace(*store, lost);
        QWidget next;
        EXPECT_FALSE(RestoreWindowPlacement(next, nextRun()));
        EXPECT_EQ(next.geometry(), byDefault);
    }
    WriteKeptPlace(*store, {QRect(40, 30, 1100, 700), false});
    store->setString(std::string(SettingsKey), "Window Width", "wide");
    QWidget next;
    EXPECT_FALSE(RestoreWindowPlacement(next, nextRun()));
    EXPECT_EQ(next.geometry(), byDefault);
}

// The replacements of a file while the counter lives: an atomic write
// renames a new file over it. The moves away are watched too: the kernel
// merges an event into an identical one just before it.
class TReplacements {
public:
    explicit TReplacements(const std::filesystem::path& file)
        : FName(file.filename().string())
        , FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FFd >= 0)
            FWatch = inotify_add_watch(FFd, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~TReplacements()
    {
        if (FFd >= 0) ::close(FFd);
    }
    bool Watching() const { return FWatch >= 0; }
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(FFd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len && FName == event->name) ++FCount;
                at += sizeof(inotify_event) + event->len;
            }
        return FCount;
    }

private:
    std::string FName;
    int FFd;
    int FWatch = -1;
    int FCount = 0;
};

TEST_F(WindowScale, CloseWritesThePlaceAndTheSettingsInOneWrite)
{
    Settle();
    ASSERT_TRUE(Objects.SaveSettings()); // the file as a run found it
    Form->SetClosingSave([this] { return SaveRunSettings(*Form, Objects, [] { return true; }); });
    Objects.Settings.Change([](TSettings& s) { s.gAutoDeal = !s.gAutoDeal; });
    const bool autoDeal = Objects.Settings.Get().gAutoDeal;
    Form->setGeometry(QRect(60, 40, 900, 650));
    Settle();
    const std::filesystem::path file = reg::RegistryStore::user()->path();
    TReplacements replacements(file);
    ASSERT_TRUE(replacements.Watching());
    Form->close();
    ASSERT_TRUE(Form->IsFinished());
    EXPECT_TRUE(Seam.Requests().empty()) << "everything kept";
    EXPECT_EQ(replacements.Count(), 1) << "one write of the file";
    const TSettings written = TSettingsStore(std::make_shared<reg::RegistryStore>(file)).Load();
    EXPECT_EQ(written.gAutoDeal, autoDeal);
    EXPECT_EQ(KeptWindowPlacement(written), (TWindowPlacement {QRect(60, 40, 900, 650), false}));
}

} // namespace
} // namespace zx::table::test
