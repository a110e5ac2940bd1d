// The preferences dialog as the player uses it: the tree of pages, the
// pending changes, Apply, OK and Close, and the table after the dialog.
#include "window_fixture.h"

#include <zx/settings/background.h>
#include <zx/table/preferences_feature.h>
#include <zx/ui/picture.h>
#include <zx/ui/preferences.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <set>
#include <string>

namespace zx::table::test {
namespace {

using ui::TFormOptions;

// Fixture whose installed preferences feature reads and commits sound flags through the SoundFlags
// field below, so each test can seed the flags before a dialog opens and inspect what was
// committed after it closes.
class WindowPreferences : public TWindowFixture {
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        // A fatal failure in the base set-up only leaves that function, so this return keeps the
        // feature from being installed on a half-built window.
        if (HasFatalFailure()) return;
        // Both lambdas capture this, so the feature's sound flags are the fixture's SoundFlags
        // rather than a copy.
        Form->InstallFeature(std::make_unique<TPreferencesFeature>(
            [this] { return SoundFlags; }, [this](const TSoundFlags& flags) { SoundFlags = flags; }));
        Settle();
    }

    // Targets for a dialog the test builds itself rather than through the menu action. It points
    // at the same settings, module and SoundFlags as the installed feature, so both kinds of
    // dialog commit to the same places.
    ui::TPreferencesTargets Targets()
    {
        ui::TPreferencesTargets targets;
        targets.Settings = &Objects.Settings;
        targets.Module = Objects.Module.get();
        targets.SoundFlags = [this] { return SoundFlags; };
        targets.CommitSoundFlags = [this](const TSoundFlags& flags) { SoundFlags = flags; };
        return targets;
    }

    // The caller owns the dialog, which is parented to the table window. EXPECT is used because
    // ASSERT cannot return from a function with a value, so a dialog that never became exposed is
    // still returned with the failure recorded.
    std::unique_ptr<TFormOptions> OpenDialog()
    {
        auto dialog = std::make_unique<TFormOptions>(Targets(), Form.get());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Clicks the tree's item of a name path as the player does.
    static void Choose(TFormOptions& dialog, const QStringList& path)
    {
        // An ASSERT here leaves only Choose; the test goes on and usually fails at its next check.
        QTreeWidgetItem* item = dialog.Item(path);
        ASSERT_NE(item, nullptr) << path.join(QLatin1Char('/')).toStdString();
        QTreeWidget* tree = dialog.Tree();
        // Scrolling first puts the item's rectangle inside the viewport; otherwise the click's
        // centre point could miss the item.
        tree->scrollToItem(item);
        // Lets the scroll take effect before visualItemRect measures the item, so the click uses
        // the scrolled position.
        QCoreApplication::processEvents();
        // visualItemRect is in viewport coordinates, which is why the click goes to the viewport
        // and not to the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        // The page's new layout is applied from the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Builds the current item's path by walking parents up to the root and prepending each text,
    // for example "Backgrounds:Colors:Blue". It gives an empty string when nothing is current.
    static QString Current(TFormOptions& dialog)
    {
        QStringList names;
        for (QTreeWidgetItem* item = dialog.Tree()->currentItem(); item; item = item->parent())
            names.prepend(item->text(0));
        return names.join(QLatin1Char(':'));
    }

    // findChild searches every descendant by object name. A missing control is recorded as a
    // failure and comes back as nullptr, which Tick then stops on.
    template <class T> static T* Control(QWidget& dialog, const char* name)
    {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // A check box answers clicks on its box and caption, not on the stretch
    // beside them.
    static void Tick(QCheckBox* check)
    {
        // Guards against a nullptr from Control.
        ASSERT_NE(check, nullptr);
        // x = 6 stays on the box at the widget's left edge however wide the layout has stretched
        // the check box; y is its vertical middle.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }

    // The corner argument is passed through unchanged. Tests compare corner 0 with the table's
    // background tiles and corner 1 with the stored deck back.
    QImage Picture(int id, int corner)
    {
        ui::TPicture picture;
        ui::LoadPicture(*Objects.Module, picture, id, corner);
        return picture.Image;
    }

    // Screenshots are for people looking at them afterwards. The result of save is not checked, so
    // a failed write does not fail a test.
    void ShotOf(QWidget& widget, const char* name)
    {
        QDir().mkpath(QStringLiteral(ZX_TEST_SCREENSHOT_DIR));
        widget.grab().save(
            QStringLiteral(ZX_TEST_SCREENSHOT_DIR "/preferences_%1.png").arg(QString::fromLatin1(name)));
    }

    // The committed sound flags, default-constructed for each test unless the test changes them
    // before opening a dialog.
    TSoundFlags SoundFlags;
};

// Checks that a fresh dialog opens on General with the preview hidden, and where each click in the
// tree ends up.
TEST_F(WindowPreferences, OpensOnGeneralAndGroupsLeadToTheirItems)
{
    auto dialog = OpenDialog();
    EXPECT_EQ(Current(*dialog), QStringLiteral("General"));
    EXPECT_EQ(dialog->CurrentPage()->objectName(), QStringLiteral("TGeneralFrame"));
    EXPECT_EQ(dialog->TitleText(), QStringLiteral("General"));
    EXPECT_FALSE(dialog->Preview()->isVisible());
    // A fresh installation: blue background, back 114 ("Stars").
    const struct {
        // The rows show the landing rule. A top-level group lands on the stored choice: Decks goes
        // to Stars. A subgroup lands on its first item: Decks/Geometric goes to Plaiting 01, not
        // Stars.
        QStringList Click;
        QString Lands;
        const char* Page;
    } cases[] = {
        {{"Backgrounds"}, "Backgrounds:Colors:Blue", "TBackgroundFrame"},
        {{"Backgrounds", "Wood"}, "Backgrounds:Wood:Dark brown", "TBackgroundFrame"},
        {{"Backgrounds", "Colors"}, "Backgrounds:Colors:Blue", "TBackgroundFrame"},
        {{"Cards"}, "Cards:Classic 1", "TCardsFrame"},
        {{"Decks"}, "Decks:Geometric:Stars", "TDecksFrame"},
        {{"Decks", "Nature"}, "Decks:Nature:Clouds 01", "TDecksFrame"},
        {{"Decks", "Geometric"}, "Decks:Geometric:Plaiting 01", "TDecksFrame"},
        {{"Sounds"}, "Sounds:Shuffle", "TSoundFrame"},
        {{"General"}, "General", "TGeneralFrame"},
    };
    // Each Choose starts from where the previous case left the tree, so the order of the rows is
    // part of the test.
    for (const auto& c : cases) {
        Choose(*dialog, c.Click);
        EXPECT_EQ(Current(*dialog), c.Lands) << c.Click.join('/').toStdString();
        // The title repeats the same colon-joined path as the tree.
        EXPECT_EQ(dialog->TitleText(), c.Lands);
        EXPECT_EQ(dialog->CurrentPage()->objectName(), QString::fromLatin1(c.Page));
        // The preview shows only on pages with pictures or colours, so it is hidden on General and
        // Sounds.
        EXPECT_EQ(dialog->Preview()->isVisible(),
            QString::fromLatin1(c.Page) != "TGeneralFrame" && QString::fromLatin1(c.Page) != "TSoundFrame");
    }
}

// Checks how choosing a picture or a colour affects the Fade box, the preview and the pending
// settings.
TEST_F(WindowPreferences, PicturesTurnFadeOffAndColoursOnAndThePreviewShowsThem)
{
    auto dialog = OpenDialog();
    auto* fade = Control<QCheckBox>(*dialog, "CK_Fade");
    Choose(*dialog, {"Backgrounds", "Nature", "Water"});
    // Fade is disabled while a picture background is selected.
    EXPECT_FALSE(fade->isEnabled());
    // A picture is copied 1:1 where the preview's inner area lies.
    const QImage tile = Picture(137, 0);
    const QImage shown = dialog->Preview()->grab().toImage();
    // The tile is indexed by preview coordinates modulo its size, so the tiling is anchored at the
    // preview's own origin. With a tile at least 39 by 49 pixels, preview pixel (38, 48) must
    // equal tile pixel (38, 48).
    const QPoint at(8 + 30, 8 + 40);
    EXPECT_EQ(shown.pixel(at), tile.pixel(at.x() % tile.width(), at.y() % tile.height()));
    ShotOf(*dialog, "background_picture");
    Choose(*dialog, {"Backgrounds", "Colors", "Teal"});
    EXPECT_TRUE(fade->isEnabled());
    // A colour is stretched: the top is the colour itself.
    EXPECT_EQ(QColor(dialog->Preview()->grab().toImage().pixel(8 + 100, 8 + 1)), ColorFromRef(0x808000));
    ShotOf(*dialog, "background_colour");
    // Choosing a colour sets the pending background id to 0, so the colour and not a picture is
    // used.
    EXPECT_EQ(dialog->Pending().Settings.gBackgroundId, 0);
    EXPECT_EQ(dialog->Pending().Settings.gBackgroundColor, 0x808000u);
    // The live settings keep the default until Apply or OK.
    EXPECT_EQ(Objects.Settings.Get().gBackgroundColor, DefaultBackgroundColor) << "nothing applied yet";
}

TEST_F(WindowPreferences, TheSoundPageFollowsTheSelectedSoundAndPlaysIt)
{
    // Seeded before the dialog opens, so its Sounds page starts with Shuffle turned off.
    SoundFlags.Enabled[seShuffle] = false;
    auto dialog = OpenDialog();
    // This box is checked when the selected sound is disabled, so its state tracks the tree's
    // selection.
    auto* disableOne = Control<QCheckBox>(*dialog, "CK_DisableOne");
    Choose(*dialog, {"Sounds", "Deal"});
    EXPECT_FALSE(disableOne->isChecked());
    Choose(*dialog, {"Sounds", "Shuffle"});
    EXPECT_TRUE(disableOne->isChecked());
    ShotOf(*dialog, "sound");
    // Drops calls recorded while opening and choosing, so only the button's playback is counted.
    Sounds.Calls.clear();
    Click(Control<QToolButton>(*dialog, "ToolButton1"));
    ASSERT_EQ(Sounds.Calls.size(), 1u);
    // The button plays the selected sound, Shuffle, even while its flag is off; the streamed note
    // calls the expected call forced.
    EXPECT_EQ(Sounds.Calls[0], (TRecordingSoundPlayer::TCall {seShuffle, false, true})) << "forced";
    // Enabling it again changes only the pending flag.
    Tick(disableOne);
    EXPECT_TRUE(dialog->Pending().Sounds.Enabled[seShuffle]);
    // Unticking changed only the pending flags; the committed SoundFlags still has Shuffle off.
    EXPECT_FALSE(SoundFlags.Enabled[seShuffle]);
}

// Apply is pressed while the Decks page shows, so only the deck back survives; the General,
// Backgrounds and Sounds edits are dropped on Close.
TEST_F(WindowPreferences, ApplyOnACardBackKeepsOnlyThatPageAfterClose)
{
    const TSettings before = Objects.Settings.Get();
    // The scripted answer runs when the action shows its dialog, which is a TFormOptions, so the
    // static_cast holds.
    Seam.AnswerDialog([this](QDialog& shown) {
        auto& dialog = static_cast<TFormOptions&>(shown);
        Tick(Control<QCheckBox>(dialog, "CK_AutoDeal"));
        Choose(dialog, {"Backgrounds", "Nature", "Water"});
        Choose(dialog, {"Sounds", "Win"});
        Tick(Control<QCheckBox>(dialog, "CK_DisableOne"));
        Choose(dialog, {"Decks", "Animal", "Horse"});
        ShotOf(dialog, "card_back");
        Click(dialog.ApplyButton());
        Click(dialog.CloseButton());
        return dialog.result();
    });
    // The answer has to be registered before the trigger, because the dialog runs inside the
    // trigger.
    Acts().ActionToolsOptions->trigger();
    Settle();
    TSettings expected = before;
    // 123 is Horse's id; every other field must equal its value before the dialog opened.
    expected.gDecksId = 123;
    EXPECT_EQ(Objects.Settings.Get(), expected);
    // The Win sound's change was never applied, so it stays enabled.
    EXPECT_TRUE(SoundFlags.Enabled[seWin]);
    // The table refreshed: its shoe shows the new back.
    EXPECT_EQ(Objects.Pictures.Get(picDeckBack).Image, Picture(123, 1));
}

// Checks that OK commits the edits from every page at once and that the table shows them.
TEST_F(WindowPreferences, OkAppliesEveryPageAndTheTableShowsIt)
{
    Seam.AnswerDialog([this](QDialog& shown) {
        auto& dialog = static_cast<TFormOptions&>(shown);
        Tick(Control<QCheckBox>(dialog, "CK_AutoDeal"));
        Tick(Control<QCheckBox>(dialog, "CK_SolvableOnly"));
        // Set directly; the value goes into the pending settings without a click.
        Control<QSpinBox>(dialog, "UpDownDecks")->setValue(3);
        Click(Control<QPushButton>(dialog, "ButtonFont"));
        Choose(dialog, {"Backgrounds", "Nature", "Water"});
        Choose(dialog, {"Cards", "Classic 2"});
        ShotOf(dialog, "card_faces");
        Choose(dialog, {"Decks", "Animal", "Horse"});
        Choose(dialog, {"Sounds", "Win"});
        Tick(Control<QCheckBox>(dialog, "CK_DisableOne"));
        Click(dialog.OkButton());
        return dialog.result();
    });
    // Queued before the trigger, so it answers the font dialog that the ButtonFont click opens
    // inside the options dialog.
    Seam.AnswerFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    Acts().ActionToolsOptions->trigger();
    Settle();
    const TSettings& s = Objects.Settings.Get();
    // The expression under the board is drawn in the new font.
    EXPECT_EQ(Board().HintLabel()->font().family(), QStringLiteral("DejaVu Serif"));
    // At the table's scale.
    EXPECT_DOUBLE_EQ(Board().HintLabel()->font().pointSizeF(), 14 * Board().Layout().Scale());
    // Water 137, Classic 2 109 and Horse 123, the items chosen above.
    EXPECT_EQ(s.gBackgroundId, 137);
    EXPECT_EQ(s.gCardsId, 109);
    EXPECT_EQ(s.gDecksId, 123);
    EXPECT_TRUE(s.gAutoDeal);
    EXPECT_TRUE(s.gSolvableOnly);
    EXPECT_EQ(s.gDeckCount, 3);
    EXPECT_FALSE(SoundFlags.Enabled[seWin]);
    // What the player sees: the table's top-left corner is the water tile.
    const QImage table = Board().Table()->grab().toImage();
    const QImage tile = Picture(137, 0);
    // The table tiles from its own top-left corner, so pixel (3, 4) of the table equals pixel (3,
    // 4) of the tile.
    EXPECT_EQ(table.pixel(3, 4), tile.pixel(3, 4));
    ui::TPicture clubs;
    ui::LoadInvertedPicture(clubs, *Objects.Module, 109);
    EXPECT_EQ(Objects.Pictures.Get(picClubs).Image, clubs.Image);
    EXPECT_EQ(Objects.Pictures.Get(picDeckBack).Image, Picture(123, 1));
}

// Counts settings commits: one for OK, and one for each Apply when Apply is pressed on three
// pages.
TEST_F(WindowPreferences, OkCommitsOnceApplyOncePerPageAndTheTableFollows)
{
    // Each case changes three pages (General, Backgrounds, Decks) from what
    // the one before left.
    struct TCase {
        const char* What;
        bool Ok; // else Apply on each page, then Close
        const char* Background;
        int BackgroundId;
        const char* Back;
        int BackId;
        int Commits;
    };
    const TCase cases[] = {
        {"OK after three pages", true, "Water", 137, "Horse", 123, 1},
        {"Apply on three pages", false, "Meadow", 138, "Eagle", 121, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Taken fresh for each case, so the second case compares against what the first case left.
        const QImage shoeBefore = Board().Shoe()->grab().toImage();
        int commits = 0;
        // The handle is kept so the counter is disconnected after its case; the lambda holds a
        // reference to this iteration's local commits.
        const auto counter = QObject::connect(&Objects.Settings, &TCurrentSettings::Changed,
            [&commits](const TSettings&, const TSettings&) { ++commits; });
        // c is captured by reference; this is sound because the handler runs during this
        // iteration's trigger.
        Seam.AnswerDialog([this, &c](QDialog& shown) {
            auto& dialog = static_cast<TFormOptions&>(shown);
            Tick(Control<QCheckBox>(dialog, "CK_AutoDeal"));
            // The first Apply commits the General page while it is showing.
            if (!c.Ok) Click(dialog.ApplyButton());
            Choose(dialog, {"Backgrounds", "Nature", QString::fromLatin1(c.Background)});
            if (!c.Ok) Click(dialog.ApplyButton());
            Choose(dialog, {"Decks", "Animal", QString::fromLatin1(c.Back)});
            Click(c.Ok ? dialog.OkButton() : dialog.ApplyButton());
            if (!c.Ok) Click(dialog.CloseButton());
            return dialog.result();
        });
        Acts().ActionToolsOptions->trigger();
        Settle();
        QObject::disconnect(counter);
        EXPECT_EQ(commits, c.Commits);
        EXPECT_EQ(Objects.Settings.Get().gDecksId, c.BackId);
        // What the player sees: the shoe shows the new back, the table the new tile.
        EXPECT_EQ(Objects.Pictures.Get(picDeckBack).Image, Picture(c.BackId, 1));
        // The shoe must be repainted, not just hold a new picture in the cache.
        EXPECT_NE(Board().Shoe()->grab().toImage(), shoeBefore);
        EXPECT_EQ(Board().Table()->grab().toImage().pixel(3, 4), Picture(c.BackgroundId, 0).pixel(3, 4));
    }
}

// Checks how the first grade, the last grade and the solvable-only box keep each other consistent.
TEST_F(WindowPreferences, TheGradeRangeAndSolvableOnlyFollowEachOther)
{
    Seam.AnswerDialog([this](QDialog& shown) {
        auto& dialog = static_cast<TFormOptions&>(shown);
        auto* solvable = Control<QCheckBox>(dialog, "CK_SolvableOnly");
        auto* first = Control<QComboBox>(dialog, "CB_GradeFirst");
        auto* last = Control<QComboBox>(dialog, "CB_GradeLast");
        // The player picks from the list as a click would.
        auto pick = [](QComboBox* box, int index) {
            box->setCurrentIndex(index);
            emit box->activated(index);
        };
        EXPECT_EQ(first->currentText(), QStringLiteral("No solution"));
        EXPECT_EQ(last->currentText(), QStringLiteral("5"));
        EXPECT_FALSE(solvable->isChecked());
        Tick(solvable); // solvable hands only: grades 1 to 5
        // Ticking solvable raises the first grade from "No solution" to 1.
        EXPECT_EQ(first->currentData().toInt(), 1);
        pick(last, 2); // the last below the first takes the first along
        // In the first-grade list index 0 is "No solution", so index 4 is grade 4. It lies above
        // the last grade, which is pushed up to 4.
        pick(first, 4);
        EXPECT_EQ(last->currentData().toInt(), 4);
        pick(first, 0); // hands without a solution: no longer solvable-only
        EXPECT_FALSE(solvable->isChecked());
        EXPECT_EQ(last->currentData().toInt(), 4);
        // Grade 3 is a solvable grade, so the box is ticked again.
        pick(first, 3);
        EXPECT_TRUE(solvable->isChecked());
        ShotOf(dialog, "general_grades");
        Click(dialog.OkButton());
        return dialog.result();
    });
    Acts().ActionToolsOptions->trigger();
    Settle();
    const TSettings& s = Objects.Settings.Get();
    EXPECT_TRUE(s.gSolvableOnly);
    EXPECT_EQ(s.gDealGradeFirst, 3);
    // The dialog's final state is stored: solvable only, grades 3 to 4.
    EXPECT_EQ(s.gDealGradeLast, 4);
}

TEST_F(WindowPreferences, ApplyShowsTheChangeOnTheTableBehindTheOpenDialog)
{
    // The deck back before the dialog, compared with Horse below so the check inside the dialog
    // cannot pass trivially.
    const QImage back = Objects.Pictures.Get(picDeckBack).Image;
    bool shownWhileOpen = false;
    Seam.AnswerDialog([&](QDialog& shown) {
        auto& dialog = static_cast<TFormOptions&>(shown);
        Choose(dialog, {"Decks", "Animal", "Horse"});
        Click(dialog.ApplyButton());
        // Lets the table repaint while the dialog is still open.
        Settle();
        // Both must hold together: the dialog is still visible and the cached back is already
        // Horse.
        shownWhileOpen = dialog.isVisible() && Objects.Pictures.Get(picDeckBack).Image == Picture(123, 1);
        Click(dialog.CloseButton());
        return dialog.result();
    });
    Acts().ActionToolsOptions->trigger();
    Settle();
    EXPECT_NE(back, Picture(123, 1));
    EXPECT_TRUE(shownWhileOpen) << "the shoe shows the new back before the dialog closes";
}

TEST_F(WindowPreferences, AStoredBackgroundWithoutAPictureFallsBackToItsColourSilently)
{
    // Stores a background id the module has no picture for.
    Objects.Settings.Change([](TSettings& s) { s.gBackgroundId = 0x7fffffff; });
    // Counts the dialog requests so far, so only requests made while opening are counted.
    const std::size_t before = Seam.Requests().size();
    auto dialog = OpenDialog();
    Settle();
    EXPECT_EQ(Seam.Requests().size(), before) << "no message box at the opening";
    EXPECT_TRUE(dialog->isVisible());
    // The sample reads as the board writes its expressions.
    QWidget* sample = dialog->findChild<QWidget*>(QStringLiteral("PB_Sample"));
    ASSERT_NE(sample, nullptr);
    // The sample is compared by accessibleName, the text it exposes.
    EXPECT_EQ(sample->accessibleName(), QString::fromUtf8("(6 + 2) × 1 × 3 = 24"));
}

// Checks that closing without Apply leaves the settings and the table as they were.
TEST_F(WindowPreferences, CloseWithoutApplyChangesNothing)
{
    const TSettings before = Objects.Settings.Get();
    const QImage back = Objects.Pictures.Get(picDeckBack).Image;
    Seam.AnswerDialog([this](QDialog& shown) {
        auto& dialog = static_cast<TFormOptions&>(shown);
        Choose(dialog, {"Decks", "Animal", "Horse"});
        // Leaving the Decks page without Apply must not commit its choice.
        Choose(dialog, {"General"});
        Tick(Control<QCheckBox>(dialog, "CK_FlatButton"));
        Click(dialog.CloseButton());
        return dialog.result();
    });
    Acts().ActionToolsOptions->trigger();
    Settle();
    // Every field must be unchanged, including the Flat button box ticked on General.
    EXPECT_EQ(Objects.Settings.Get(), before);
    EXPECT_EQ(Objects.Pictures.Get(picDeckBack).Image, back);
}

// Checks what the dialog does when the module has none of the pictures it needs.
TEST_F(WindowPreferences, AMissingPictureIsReportedAndTheDialogStaysOpen)
{
    // A module with none of the table's pictures.
    ui::TResourceModule bare(QStringLiteral(ZX_TEST_BARE_MODULE));
    // A copy of the fixture's targets with only the module replaced.
    ui::TPreferencesTargets targets = Targets();
    targets.Module = &bare;
    TFormOptions dialog(targets, Form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::size_t before = Seam.Requests().size();
    Choose(dialog, {"Decks", "Animal", "Horse"});
    // Choosing the back records at least one dialog request; the last one must be a message.
    ASSERT_GT(Seam.Requests().size(), before);
    EXPECT_EQ(Seam.Requests().back().Kind, ui::TScriptedDialogSeam::TKind::Message);
    // 123 is Horse's id, which the message names.
    EXPECT_TRUE(Seam.Requests().back().Text.contains(QStringLiteral("123")))
        << Seam.Requests().back().Text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // The tree and the title still move to the chosen item even though its picture failed.
    EXPECT_EQ(dialog.TitleText(), QStringLiteral("Decks:Animal:Horse"));
    // The preview still shows the background.
    EXPECT_EQ(QColor(dialog.Preview()->grab().toImage().pixel(8 + 100, 8 + 1)),
        ColorFromRef(DefaultBackgroundColor));
}

// Checks that arrow keys step through the leaves of the tree and that the selection follows the
// current item.
TEST_F(WindowPreferences, TheKeysWalkTheTreeAndTheMarkFollows)
{
    auto dialog = OpenDialog();
    QTreeWidget* tree = dialog->Tree();
    // Each key must leave exactly one selected item, the current one, and the lambda returns the
    // new path.
    auto key = [&](Qt::Key k) {
        QTest::keyClick(tree, k);
        QCoreApplication::processEvents();
        const QList<QTreeWidgetItem*> marked = tree->selectedItems();
        EXPECT_EQ(marked.size(), 1);
        EXPECT_EQ(marked.value(0), tree->currentItem()) << "the highlight is on the item shown";
        return Current(*dialog);
    };
    EXPECT_EQ(key(Qt::Key_Down), QStringLiteral("Backgrounds:Colors:Blue"));
    EXPECT_EQ(key(Qt::Key_Down), QStringLiteral("Backgrounds:Colors:Green"));
    EXPECT_EQ(key(Qt::Key_Up), QStringLiteral("Backgrounds:Colors:Blue"));
    // Up from the first leaf skips the group rows and lands on General.
    EXPECT_EQ(key(Qt::Key_Up), QStringLiteral("General")) << "up past the groups";
    Choose(*dialog, {"Backgrounds", "Wood", "Dark brown"});
    // Dark brown is Wood's first item, so Up crosses into the last item of the Nature group.
    EXPECT_EQ(key(Qt::Key_Up), QStringLiteral("Backgrounds:Nature:Meadow"));
    EXPECT_EQ(key(Qt::Key_Down), QStringLiteral("Backgrounds:Wood:Dark brown"));
}

// Rows of the sample box that hold the text's colour (white), inside its frame.
int TextRows(QWidget& sample)
{
    // Rows are scanned inside a 2-pixel border so the frame's own pixels are not counted.
    const QImage image = sample.grab().toImage();
    int rows = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (QColor(image.pixel(x, y)) == QColor(Qt::white)) {
                // A row counts once, at its first white pixel, so the total measures the text's
                // height in rows.
                ++rows;
                break;
            }
    return rows;
}

// Checks that the sample box is redrawn in the chosen font and colour, and that OK stores them.
TEST_F(WindowPreferences, TheSampleIsDrawnInTheChosenFont)
{
    auto dialog = OpenDialog();
    QWidget* sample = Control<QWidget>(*dialog, "PB_Sample");
    // The height of the default text, used as the baseline for the larger font.
    const int before = TextRows(*sample);
    EXPECT_GT(before, 3) << "the sample shows its text";
    QFont chosen(QStringLiteral("DejaVu Sans"), 22);
    chosen.setBold(true);
    // Queued before the click, so it answers the font dialog the button opens.
    Seam.AnswerFont(chosen);
    Click(Control<QPushButton>(*dialog, "ButtonFont"));
    const TExpressionFont& font = dialog->Pending().Settings.gExpressionFont;
    EXPECT_EQ(font.Name, "DejaVu Sans");
    EXPECT_EQ(font.Size, 22);
    EXPECT_EQ(font.Style, fsBold);
    // The 22-point bold font must span more than five extra rows.
    EXPECT_GT(TextRows(*sample), before + 5) << "larger letters";
    // The colour, which Qt's font dialog leaves out, has a button of its own.
    Seam.AnswerColor(QColor(Qt::yellow));
    Click(Control<QPushButton>(*dialog, "ButtonColor"));
    // 0x00FFFF is the stored form of the yellow answered above, the same form ColorFromRef reads.
    EXPECT_EQ(font.Color, 0x00FFFFu);
    const QImage shown = sample->grab().toImage();
    bool yellow = false;
    // The scan stops at the first yellow pixel inside the frame.
    for (int y = 2; y < shown.height() - 2 && !yellow; ++y)
        for (int x = 2; x < shown.width() - 2 && !yellow; ++x)
            yellow = QColor(shown.pixel(x, y)) == QColor(Qt::yellow);
    EXPECT_TRUE(yellow);
    ShotOf(*dialog, "general");
    Click(dialog->OkButton());
    // OK closes the dialog and commits the pending font, including its colour.
    EXPECT_EQ(Objects.Settings.Get().gExpressionFont.Name, "DejaVu Sans");
    EXPECT_EQ(Objects.Settings.Get().gExpressionFont.Color, 0x00FFFFu);
}

// Every visible control of the page lies inside the dialog, shows its whole
// text and overlaps no other control.
void ExpectLaidOut(TFormOptions& dialog, const std::string& where)
{
    // Only visible buttons, labels and spin boxes, plus the two named sample widgets, are checked.
    std::vector<QWidget*> controls;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // isVisibleTo leaves out controls on pages the stacked widget is not showing.
        if (!w->isVisibleTo(&dialog)) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QSpinBox*>(w)
            || w->objectName() == QLatin1String("PB_Sample") || w->objectName() == QLatin1String("PB_Pub"))
            controls.push_back(w);
    }
    const QRect inside = dialog.rect();
    for (QWidget* w : controls) {
        // Each control's rectangle is mapped into dialog coordinates so it can be compared with
        // the dialog's rectangle and with the others.
        const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        const std::string name = where + " " + w->objectName().toStdString();
        EXPECT_TRUE(inside.contains(r)) << name;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
            // A control narrower or shorter than its minimum size hint is taken as cutting off its
            // text.
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name << " clipped";
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name << " clipped";
        }
        for (QWidget* other : controls) {
            // A control and its own ancestor always overlap, so nested pairs are skipped.
            if (other == w || w->isAncestorOf(other) || other->isAncestorOf(w)) continue;
            const QRect o(other->mapTo(&dialog, QPoint(0, 0)), other->size());
            EXPECT_FALSE(r.intersects(o)) << name << " overlaps " << other->objectName().toStdString();
        }
    }
}

// Checks every page for overlap and clipping at the dialog's minimum size and at 1200 by 900.
TEST_F(WindowPreferences, NothingOverlapsOrIsClippedAtTheSmallestAndALargeSize)
{
    auto dialog = OpenDialog();
    const QList<QStringList> pages {{"General"}, {"Backgrounds", "Nature", "Water"}, {"Cards", "Default"},
        {"Decks", "Nature", "Sea"}, {"Sounds", "Time out"}};
    for (const QSize size : {dialog->minimumSize(), QSize(1200, 900)}) {
        dialog->resize(size);
        for (const QStringList& page : pages) {
            Choose(*dialog, page);
            QCoreApplication::processEvents();
            // Switching pages must not change the dialog's size.
            EXPECT_EQ(dialog->size(), size);
            ExpectLaidOut(*dialog, page.join('/').toStdString() + " at " + std::to_string(size.width()));
        }
    }
}

// Checks that Tab reaches every focusable button and spin box on each page, and that a mnemonic
// toggles its box.
TEST_F(WindowPreferences, TabReachesEveryControlOfThePage)
{
    auto dialog = OpenDialog();
    dialog->activateWindow();
    // Keyboard focus moves only inside the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    for (const QStringList& page :
        QList<QStringList> {{"General"}, {"Sounds", "Win"}, {"Decks", "Nature", "Sea"}}) {
        Choose(*dialog, page);
        // Each page's walk starts from the tree.
        dialog->Tree()->setFocus();
        std::set<QWidget*> reached;
        // Thirty Tabs is the number of presses each page gets. Every widget that takes focus on
        // the way is recorded.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dialog.get()) || w->focusPolicy() == Qt::NoFocus) continue;
            // Only buttons and spin boxes that accept focus are required to be reached.
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QSpinBox*>(w)) continue;
            EXPECT_TRUE(reached.count(w))
                << page.join('/').toStdString() << " " << w->objectName().toStdString();
        }
    }
    // A mnemonic reaches its box.
    Choose(*dialog, {"General"});
    auto* splash = Control<QCheckBox>(*dialog, "CK_ShowSplash");
    const bool was = splash->isChecked();
    // Alt+H is the mnemonic expected to toggle Show splash. The result is waited for rather than
    // read at once.
    QTest::keyClick(dialog.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash->isChecked() != was; }, 5000));
}

} // namespace
} // namespace zx::table::test
