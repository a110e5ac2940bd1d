/*
 * Builds and runs the preferences dialog. The constructor copies the stored settings and sound
 * flags into FPending, fills the option tree and every page from that copy, and selects the tree's
 * first item. Selecting a tree item writes theme choices straight into the pending copy and
 * switches the right-hand stack. Check boxes and buttons report through OnClick with a tag and
 * also change only the pending copy. Nothing reaches the settings until OnApply or OnOk: these
 * read the stored settings afresh, overwrite only the chosen pages' fields through TakePage,
 * commit, and then let PageApplied mark the tree and commit the sound flags.
 */
#include "zx/ui/preferences.h"

#include "option_pages.h"
#include "option_tree.h"

#include <zx/settings/background.h>
#include <zx/settings/expression_font.h>
#include <zx/settings/sound.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>
#include <zx/ui/strings.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLoggingCategory>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace zx::ui {

namespace {
// Warnings about backgrounds the preview cannot load go to this category.
Q_LOGGING_CATEGORY(lcPreferences, "zx.ui.preferences")
} // namespace
namespace {

constexpr int PreviewWidth = 640;
constexpr int PreviewHeight = 480;
constexpr int TreeWidth = 193;
// Resource number of the play button's icon on the sound page; when it cannot be loaded, the
// button shows its text instead.
constexpr int PlayIcon = 107;
// Where a card back and the part of a face sheet sit in the preview.
constexpr QPoint BackOffset {20, 20};
constexpr QPoint FaceOffset {10, 10};
// The part of the set's third sheet the preview shows.
constexpr QRect FaceArea {0, 96, 213, 192};

} // namespace

TFormOptions::TFormOptions(const TPreferencesTargets& targets, QWidget* parent)
    : QDialog(parent)
    , FTargets(targets)
{
    setObjectName(QStringLiteral("TFormOptions"));
    // Targets.Settings and Targets.Module are dereferenced without a check, so both must be set
    // before the dialog is built.
    FPending.Settings = FTargets.Settings->Get();
    // Without a SoundFlags callback, the pending flags keep their default values.
    if (FTargets.SoundFlags) FPending.Sounds = FTargets.SoundFlags();
    BuildPages();

    FOptionTree->Build(*FTargets.Module, FPending.Settings, FPending.Sounds);
    // The pages are filled with setChecked and setValue, which do not emit clicked, so none of
    // these calls reaches OnClick.
    FGeneral->Load(FPending.Settings);
    FFade->setChecked(FPending.Settings.gFadeBackground);
    FRandomBackgrounds->setChecked(FPending.Settings.gRandomBackgrounds);
    FRandomCards->setChecked(FPending.Settings.gRandomCards);
    FRandomDecks->setChecked(FPending.Settings.gRandomDecks);
    FSoundFrame->CK_DisableAll->setChecked(FPending.Sounds.DisableAll);
    try {
        // On an EResourceError the catch switches the button to text only, so its "&Play" label
        // shows in place of the missing icon.
        FSoundFrame->SetPlayIcon(QIcon(QPixmap::fromImage(LoadIconImage(*FTargets.Module, PlayIcon))));
    } catch (const EResourceError&) {
        // The button keeps its text.
        FSoundFrame->ToolButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    ApplyTexts();

    // The general page is the largest: the dialog never gets smaller than it.
    FStack->setCurrentWidget(FGeneral);
    // Activating the layout while the general page is current makes minimumSize() count that page.
    // 537 by 409 and 640 by 480 are only floors, so a larger page raises both.
    layout()->activate();
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(537, 409)));
    resize(minimumSize().expandedTo(QSize(640, 480)));
    // Centred on the desktop, not on the table.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Select refreshes only while the preview is visible, so this first call is what gives the
    // general page's sample box a background.
    RefreshPreview();
    connect(Tree(), &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { Select(current, previous); });
    // The filter raises FMovingUp for Up and PageUp before the tree handles the key.
    Tree()->installEventFilter(this);
    QTreeWidgetItem* first = Tree()->topLevelItem(0);
    // currentItemChanged fires only on a change, so when the first item is already current, Select
    // is called directly to show its page.
    if (Tree()->currentItem() == first)
        Select(first, nullptr);
    else
        Tree()->setCurrentItem(first);
}

TFormOptions::~TFormOptions() = default;

// All widgets are owned through their Qt parents, except the TOptionTree helper over FTree, which
// the unique_ptr holds.
void TFormOptions::BuildPages()
{
    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("TreeView1"));
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setMinimumWidth(120);
    FOptionTree = std::make_unique<TOptionTree>(*FTree);

    // Every page reports its controls through this one handler with an ot tag, and OnClick decides
    // which pending field each tag changes.
    const TClickHandler onClick = [this](int tag) { OnClick(tag); };
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    FTitle = new TTitleBar(right);
    FPics = new TPicsFrame(right);
    FStack = new QStackedWidget(right);
    FGeneral = new TGeneralFrame(onClick, FStack);
    FBackground = new TThemeFrame("TBackgroundFrame", FStack);
    // The theme pages start empty and get their check boxes here. The tag goes to OnClick, and the
    // number becomes the box's HelpContext property.
    FFade = FBackground->AddCheck("CK_Fade", otFade, 1008, onClick);
    FRandomBackgrounds = FBackground->AddCheck("CK_RandBack", otRandBack, 1009, onClick);
    FCards = new TThemeFrame("TCardsFrame", FStack);
    FRandomCards = FCards->AddCheck("CK_RandCards", otRandCards, 1010, onClick);
    FDecks = new TThemeFrame("TDecksFrame", FStack);
    FRandomDecks = FDecks->AddCheck("CK_RandDecks", otRandDecks, 1011, onClick);
    FSoundFrame = new TSoundFrame(onClick, FStack);
    // Pages are later chosen by pointer, not by index, so this order only fixes their place in the
    // stack.
    for (QWidget* page : std::initializer_list<QWidget*> {FGeneral, FBackground, FCards, FDecks, FSoundFrame})
        FStack->addWidget(page);
    rightLayout->addWidget(FTitle);
    // The preview and the stack share the spare height. ShowPage hides the preview for pages
    // without one and fixes the stack's height for pages with one.
    rightLayout->addWidget(FPics, 1);
    rightLayout->addWidget(FStack, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(FTree);
    splitter->addWidget(right);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    // 517 is the split's starting total: the tree gets 193 pixels and the right side the remaining
    // 324.
    splitter->setSizes({TreeWidth, 517 - TreeWidth});

    auto* buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FApply = buttons->addButton(QDialogButtonBox::Apply);
    FClose = buttons->addButton(QDialogButtonBox::Close);
    FOk->setObjectName(QStringLiteral("Btn_OK"));
    FApply->setObjectName(QStringLiteral("Btn_Apply"));
    FClose->setObjectName(QStringLiteral("Btn_Close"));
    connect(FOk, &QPushButton::clicked, this, &TFormOptions::OnOk);
    connect(FApply, &QPushButton::clicked, this, &TFormOptions::OnApply);
    // Close rejects without applying; pages applied earlier stay committed.
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
}

// Runs at construction and on every LanguageChange. The title bar keeps its own copy of the text,
// so it is set again from the current item.
void TFormOptions::ApplyTexts()
{
    setWindowTitle(tr("Preferences"));
    FOk->setText(tr("OK"));
    FApply->setText(LoadStr(65194));
    FClose->setText(PlatformButtonText(QDialogButtonBox::Close));
    FGeneral->ApplyTexts();
    FSoundFrame->ApplyTexts();
    FFade->setText(tr("&Fade background"));
    FRandomBackgrounds->setText(tr("&Random backgrounds"));
    FRandomCards->setText(tr("&Random cards"));
    FRandomDecks->setText(tr("&Random decks"));
    FOptionTree->Retranslate();
    if (QTreeWidgetItem* item = Tree()->currentItem()) FTitle->SetText(TOptionTree::Title(item));
}

// The filter only observes: the key still goes on to the tree.
bool TFormOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_PageUp) {
            // The move happens while the view handles this key.
            FMovingUp = true;
            // Being queued, the reset runs after the tree has handled the key and the
            // currentItemChanged it raises, so Select sees true only for a move made by this key.
            QMetaObject::invokeMethod(
                this, [this] { FMovingUp = false; }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormOptions::changeEvent(QEvent* event)
{
    // FOk is null until BuildPages has run, so an early language change does nothing here.
    if (event->type() == QEvent::LanguageChange && FOk) ApplyTexts();
    QDialog::changeEvent(event);
}

QWidget* TFormOptions::CurrentPage() const
{
    return FStack->currentWidget();
}

QWidget* TFormOptions::Preview() const
{
    return FPics;
}

QString TFormOptions::TitleText() const
{
    return FTitle->Text();
}

// Walks the path one level at a time and takes the first child whose column-0 text equals the
// name. An empty path returns null, and so does any name that is not found.
QTreeWidgetItem* TFormOptions::Item(const QStringList& path) const
{
    QTreeWidgetItem* found = nullptr;
    for (const QString& name : path) {
        QTreeWidgetItem* next = nullptr;
        const int count = found ? found->childCount() : Tree()->topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* child = found ? found->child(i) : Tree()->topLevelItem(i);
            if (child->text(0) == name) next = child;
        }
        if (!next) return nullptr;
        found = next;
    }
    return found;
}

void TFormOptions::Select(QTreeWidgetItem* item, QTreeWidgetItem* previous)
{
    if (!item) return;
    // The old item's ancestor marks are cleared first; the new item's are set at the end, after
    // its page is shown.
    FOptionTree->MarkAncestors(previous, false);
    // When Redirect returns another item, this call only moves the selection there, and the nested
    // Select triggered by that does the work.
    QTreeWidgetItem* target = FOptionTree->Redirect(item);
    if (target != item) {
        // Moving up with the keys onto a group that would lead straight back
        // goes on to the next item above that is no group.
        if (FMovingUp && target == previous) {
            target = Tree()->itemAbove(item);
            while (target && TOptionTree::IsGroup(target) && TOptionTree::Kind(target) != okGeneral)
                target = Tree()->itemAbove(target);
        }
        // Selecting the group's item runs this again. The view marks the
        // item it moved to after this returns: mark the one chosen again.
        if (target) {
            Tree()->setCurrentItem(target);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QTreeWidgetItem* current = Tree()->currentItem()) Tree()->setCurrentItem(current);
                },
                Qt::QueuedConnection);
        }
        return;
    }
    TSettings& s = FPending.Settings;
    // The kind decides how this number is read in each case below.
    const std::int64_t value = TOptionTree::Value(item);
    switch (TOptionTree::Kind(item)) {
    case okGeneral:
        ShowPage(FGeneral, false);
        break;
    case okPicture:
        // A picture and a colour exclude each other, so the other field is zeroed. Fade is enabled
        // only for a colour.
        s.gBackgroundId = static_cast<std::int32_t>(value);
        s.gBackgroundColor = 0;
        FFade->setEnabled(false);
        FOptionTree->Choose(item);
        ShowPage(FBackground, true);
        break;
    case okColor:
        s.gBackgroundId = 0;
        s.gBackgroundColor = static_cast<TColorRef>(value);
        FFade->setEnabled(true);
        FOptionTree->Choose(item);
        ShowPage(FBackground, true);
        break;
    case okCardFace:
        // The tree's value is two above the stored id, and RefreshPreview adds the two back. For
        // example, a value of 5 stores 3 and the preview loads 5.
        s.gCardsId = static_cast<std::int32_t>(value) - 2;
        // These flags pick the preview's overlay and keep it until the other theme is chosen, so
        // background pages still show the last card overlay.
        FShowFace = true;
        FShowBack = false;
        FOptionTree->Choose(item);
        ShowPage(FCards, true);
        break;
    case okCardBack:
        s.gDecksId = static_cast<std::int32_t>(value);
        FShowBack = true;
        FShowFace = false;
        FOptionTree->Choose(item);
        ShowPage(FDecks, true);
        break;
    case okSound:
        // FSound stays set after leaving the sound page. OnClick therefore checks the current
        // item's kind before using it.
        FSound = static_cast<int>(value);
        FSoundFrame->CK_DisableOne->setChecked(!FPending.Sounds.Enabled[static_cast<std::size_t>(FSound)]);
        ShowPage(FSoundFrame, false);
        break;
    }
    FTitle->SetText(TOptionTree::Title(item));
    FOptionTree->MarkAncestors(item, true);
    // Pages without a preview skip the refresh, and the sample box keeps the background drawn
    // last.
    if (FPics->isVisibleTo(this)) RefreshPreview();
}

void TFormOptions::ShowPage(QWidget* page, bool preview)
{
    FStack->setCurrentWidget(page);
    FPics->setVisible(preview);
    if (preview) {
        // The theme pages are a strip under the preview.
        FStack->setFixedHeight(std::max(56, page->sizeHint().height()));
    } else {
        // Removes the fixed height left behind by a preview page.
        FStack->setMinimumHeight(0);
        FStack->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TFormOptions::RefreshPreview()
{
    const TSettings& s = FPending.Settings;
    const TResourceModule& module = *FTargets.Module;
    // Tiles are loaded with 0 as the last argument. A load failure throws to the try blocks below.
    const TPictureSource pictures = [&module](int id) {
        TPicture tile;
        LoadPicture(module, tile, id, 0);
        return tile.Image;
    };
    TPreviewState state;
    // A nonzero id means a picture, which the preview frame draws unscaled instead of stretching.
    state.Picture = s.gBackgroundId != 0;
    try {
        state.Background = ComposeBackground(
            pictures, s.gBackgroundId, s.gBackgroundColor, s.gFadeBackground, PreviewWidth, PreviewHeight);
    } catch (const EResourceError& e) {
        // As on the table: a stored picture that is not there shows its
        // colour, without a message at every opening.
        qCWarning(lcPreferences) << "background" << s.gBackgroundId << "unavailable:" << e.Message();
        // The retry with id 0 gives the colour alone, so the background is always set unless this
        // retry throws too.
        state.Background = ComposeBackground(
            pictures, 0, s.gBackgroundColor, s.gFadeBackground, PreviewWidth, PreviewHeight);
    }
    try {
        if (FShowBack) {
            TPicture back;
            LoadPicture(module, back, s.gDecksId, 1);
            state.Overlay = back.Masked();
            state.OverlayOffset = BackOffset;
        } else if (FShowFace) {
            TPicture sheet;
            // Adding 2 undoes the offset that Select subtracts. The area is then cut from the
            // sheet, and the pixel at the part's top-left corner sets its transparent colour.
            LoadInvertedPicture(sheet, module, s.gCardsId + 2);
            TPicture part;
            part.Image = sheet.Image.copy(FaceArea);
            part.SetTransparentPixel(0, 0);
            state.Overlay = part.Masked();
            state.OverlayOffset = FaceOffset;
        }
    } catch (const EResourceError& e) {
        // The dialog stays open; the preview shows what could be drawn.
        ShowError(this, e.Message());
    }
    // The sample box on the general page gets the same composed background, so a theme change
    // shows there as well.
    FGeneral->PB_Sample->SetBackground(state.Background);
    FPics->SetState(std::move(state));
}

void TFormOptions::OnClick(int tag)
{
    // Each tag reads its own control and writes pending fields only; nothing is committed here.
    TSettings& s = FPending.Settings;
    switch (tag) {
    case otToolbarHint:
        s.gToolbarHints = FGeneral->CK_ToolbarHint->isChecked();
        break;
    case otFlatButton:
        s.gFlatButtons = FGeneral->CK_FlatButton->isChecked();
        break;
    case otAutoDeal:
        s.gAutoDeal = FGeneral->CK_AutoDeal->isChecked();
        break;
    case otExpression:
        s.gExpressionHint = FGeneral->CK_Expression->isChecked();
        break;
    case otShowSplash:
        s.gShowSplash = FGeneral->CK_ShowSplash->isChecked();
        break;
    case otSolvableOnly:
        // Solvable hands only are the grades 1..5: the range follows.
        s.gSolvableOnly = FGeneral->CK_SolvableOnly->isChecked();
        // Turning the option on lifts a "No solution" start to grade 1, and last is kept at or
        // above first. Turning it off puts first back to 0. For example, 0..0 becomes 1..1 when
        // checked, and 2..4 becomes 0..4 when unchecked.
        s.gDealGradeFirst = s.gSolvableOnly ? std::max(s.gDealGradeFirst, 1) : 0;
        s.gDealGradeLast = std::max(s.gDealGradeLast, s.gDealGradeFirst);
        FGeneral->SetGradeRange(s.gDealGradeFirst, s.gDealGradeLast);
        break;
    case otGradeRange:
        // A range without "No solution" deals solvable hands only.
        s.gDealGradeFirst = FGeneral->GradeFirst();
        s.gDealGradeLast = FGeneral->GradeLast();
        // For example, choosing 0..3 clears the check, and 1..3 sets it.
        s.gSolvableOnly = s.gDealGradeFirst >= 1;
        FGeneral->CK_SolvableOnly->setChecked(s.gSolvableOnly);
        break;
    case otFont:
        ChooseFont();
        break;
    case otFontColor:
        ChooseFontColor();
        break;
    case otFade:
        // Fade changes only the drawn background, so the preview is redrawn at once.
        s.gFadeBackground = FFade->isChecked();
        RefreshPreview();
        break;
    case otRandBack:
        s.gRandomBackgrounds = FRandomBackgrounds->isChecked();
        break;
    case otRandCards:
        s.gRandomCards = FRandomCards->isChecked();
        break;
    case otRandDecks:
        s.gRandomDecks = FRandomDecks->isChecked();
        break;
    case otDisableOne:
        // Acts only while a sound item is current, because FSound keeps the last sound selected.
        if (TOptionTree::Kind(Tree()->currentItem()) == okSound) {
            const bool enabled = !FSoundFrame->CK_DisableOne->isChecked();
            FPending.Sounds.Enabled[static_cast<std::size_t>(FSound)] = enabled;
            FOptionTree->SetSoundImage(FSound, enabled);
        }
        break;
    case otDisableAll:
        FPending.Sounds.DisableAll = FSoundFrame->CK_DisableAll->isChecked();
        break;
    case otPlay:
        SoundPlayer().Play(static_cast<TSoundEvent>(FSound), false, true);
        break;
    }
}

void TFormOptions::ChooseFont()
{
    TExpressionFont& font = FPending.Settings.gExpressionFont;
    const std::optional<QFont> chosen
        = DialogSeam().ChooseFont(this, ExpressionQFont(font), FGeneral->ButtonFont->text().remove('&'));
    if (!chosen) return;
    font = WithQFont(font, *chosen);
    FGeneral->PB_Sample->SetExpressionFont(font);
}

void TFormOptions::ChooseFontColor()
{
    TExpressionFont& font = FPending.Settings.gExpressionFont;
    const std::optional<QColor> chosen
        = DialogSeam().ChooseColor(this, ColorFromRef(font.Color), FGeneral->ButtonColor->text().remove('&'));
    if (!chosen) return;
    // Red goes in the low byte, so QColor(255, 128, 0) is stored as 0x0080FF.
    font.Color = TColorRef(chosen->red()) | TColorRef(chosen->green()) << 8 | TColorRef(chosen->blue()) << 16;
    FGeneral->PB_Sample->SetExpressionFont(font);
}

void TFormOptions::OnApply()
{
    // Apply acts only on the page shown. Each kind applies only at the level checked here, so a
    // current item at any other level applies nothing.
    QTreeWidgetItem* item = Tree()->currentItem();
    const int level = TOptionTree::Level(item);
    switch (TOptionTree::Kind(item)) {
    case okGeneral:
        ApplyPage(TOptionsPage::General);
        break;
    case okPicture:
    case okColor:
        if (level == 2) ApplyPage(TOptionsPage::Backgrounds);
        break;
    case okCardFace:
        if (level == 1) ApplyPage(TOptionsPage::Cards);
        break;
    case okCardBack:
        if (level == 2) ApplyPage(TOptionsPage::Decks);
        break;
    case okSound:
        if (level == 1) ApplyPage(TOptionsPage::Sounds);
        break;
    }
}

void TFormOptions::OnOk()
{
    // Every page in one commit: the table refreshes once, in its order.
    TSettings now = FTargets.Settings->Get();
    for (TOptionsPage page : {TOptionsPage::General, TOptionsPage::Backgrounds, TOptionsPage::Cards,
             TOptionsPage::Decks, TOptionsPage::Sounds})
        TakePage(page, now);
    FTargets.Settings->Commit(now);
    // The marks are set after the commit, and the Sounds pass is where the sound flags are
    // committed.
    for (TOptionsPage page : {TOptionsPage::General, TOptionsPage::Backgrounds, TOptionsPage::Cards,
             TOptionsPage::Decks, TOptionsPage::Sounds})
        PageApplied(page);
    accept();
}

void TFormOptions::ApplyPage(TOptionsPage page)
{
    // Settings are read afresh, so only this page's fields change. Pending edits on other pages
    // stay pending until they are applied.
    TSettings now = FTargets.Settings->Get();
    TakePage(page, now);
    FTargets.Settings->Commit(now);
    PageApplied(page);
}

void TFormOptions::TakePage(TOptionsPage page, TSettings& s) const
{
    const TSettings& p = FPending.Settings;
    switch (page) {
    case TOptionsPage::General:
        s.gExpressionHint = p.gExpressionHint;
        s.gAutoDeal = p.gAutoDeal;
        s.gToolbarHints = p.gToolbarHints;
        s.gFlatButtons = p.gFlatButtons;
        s.gShowSplash = p.gShowSplash;
        s.gSolvableOnly = p.gSolvableOnly;
        s.gDealGradeFirst = p.gDealGradeFirst;
        s.gDealGradeLast = p.gDealGradeLast;
        // The deck count is read from the spin box itself: the box has no click tag, so the
        // pending copy never holds it.
        s.gDeckCount = FGeneral->Packs();
        s.gExpressionFont = p.gExpressionFont;
        break;
    case TOptionsPage::Backgrounds:
        s.gFadeBackground = p.gFadeBackground;
        s.gRandomBackgrounds = p.gRandomBackgrounds;
        s.gBackgroundId = p.gBackgroundId;
        s.gBackgroundColor = p.gBackgroundColor;
        break;
    case TOptionsPage::Cards:
        s.gCardsId = p.gCardsId;
        s.gRandomCards = p.gRandomCards;
        break;
    case TOptionsPage::Decks:
        s.gRandomDecks = p.gRandomDecks;
        s.gDecksId = p.gDecksId;
        break;
    case TOptionsPage::Sounds:
        // Sound flags are not part of TSettings; PageApplied commits them.
        break;
    }
}

void TFormOptions::PageApplied(TOptionsPage page)
{
    switch (page) {
    case TOptionsPage::Backgrounds:
        FOptionTree->MarkChosenApplied(tpBackground);
        break;
    case TOptionsPage::Cards:
        FOptionTree->MarkChosenApplied(tpCards);
        break;
    case TOptionsPage::Decks:
        FOptionTree->MarkChosenApplied(tpDecks);
        break;
    case TOptionsPage::Sounds:
        if (FTargets.CommitSoundFlags) FTargets.CommitSoundFlags(FPending.Sounds);
        break;
    case TOptionsPage::General:
        break;
    }
    // Set for every page, General included, so ShowPreferences reports true even if the dialog is
    // later closed.
    FApplied = true;
}

bool ShowPreferences(QWidget* parent, const TPreferencesTargets& targets)
{
    // The dialog lives on the stack and is destroyed on return. The result tells whether any apply
    // happened, whichever button closed the dialog.
    TFormOptions form(targets, parent);
    DialogSeam().ExecDialog(form);
    return form.Applied();
}

} // namespace zx::ui
