/*
 * Builds the preferences pages' widgets and paints the dialog's title bar, preview and font
 * sample. Each check box and button calls one shared TClickHandler with a tag; the pages hold no
 * settings of their own and leave every change to that handler's owner. The general page carries
 * the deck count, the grade range and a sample whose background and font are handed in from
 * outside. The theme pages are empty frames that take check boxes on demand, and the sound page
 * holds the per-sound and global switches and a play button. Texts come from ApplyTexts under the
 * dialog's translation context, so they can be set again on a language change.
 */
#include "option_pages.h"

#include <zx/settings/background.h>
#include <zx/settings/expression_font.h>
#include <zx/ui/strings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zx::ui {
namespace {

// Where the sample takes its part of the background from.
constexpr QPoint SampleOrigin {50, 280};

// A 1- or 2-pixel sunken frame around Rect, in the palette's shadow and
// highlight colours.
void DrawSunken(QPainter& painter, const QRect& rect, const QPalette& palette, int width)
{
    // Each pass draws one ring just outside rect, a pixel further out each time. Width 2 gives an
    // inner Dark/Midlight ring and an outer Mid/Light ring; width 1 gives a single Mid/Light ring.
    // Top and left take the darker colour of each pair.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(-1 - i, -1 - i, i, i);
        painter.setPen(palette.color(i == 0 && width > 1 ? QPalette::Dark : QPalette::Mid));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette.color(i == 0 && width > 1 ? QPalette::Midlight : QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

} // namespace

// The box is connected to clicked, which Qt emits only when the user activates it, so setChecked
// during loading reports nothing. Because the parent is the connection's context, the connection
// ends with the parent.
QCheckBox* MakeCheck(
    QWidget* parent, const char* name, int tag, int helpContext, const TClickHandler& onClick)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setProperty("HelpContext", helpContext);
    QObject::connect(check, &QCheckBox::clicked, parent, [onClick, tag] { onClick(tag); });
    return check;
}

// ---- TTitleBar ---------------------------------------------------------------

TTitleBar::TTitleBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PB_Title"));
    // Fixed at 27 pixels high, with its width ignored by the layout, so a long title never widens
    // the dialog.
    setFixedHeight(27);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TTitleBar::SetText(const QString& text)
{
    FText = text;
    update();
}

void TTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient between 0x000000 and 0xC0C0C0 fills the bar inset by two pixels and shifted one
    // pixel right and down.
    PaintGradient(painter, 0, 0x000000, rect().adjusted(2, 2, -2, -2).translated(1, 1), 0xC0C0C0);
    QFont font = this->font();
    font.setPointSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    // m centres the line vertically and also sets the left indent. With a 27-pixel bar and a
    // 19-pixel line, m is 4, so the text starts at x 8 with its baseline at 4 plus the ascent.
    const int m = (height() - metrics.height()) / 2;
    painter.drawText(QPoint(2 * m, m + metrics.ascent()), FText);
}

// ---- TPicsFrame --------------------------------------------------------------

TPicsFrame::TPicsFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PB_Pub"));
    // At least 240 by 200, and it takes any spare room.
    setMinimumSize(240, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPicsFrame::SetState(TPreviewState state)
{
    FState = std::move(state);
    update();
}

void TPicsFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect inner = Inner();
    DrawSunken(painter, inner, palette(), 2);
    // Before the first SetState, the background is null and only the window colour and frame show.
    if (FState.Background.isNull()) return;
    painter.setClipRect(inner);
    // A picture is drawn unscaled, taking the same rectangle of the image that inner covers. A
    // colour background is scaled to fill inner.
    if (FState.Picture)
        painter.drawImage(inner.topLeft(), FState.Background, inner);
    else
        painter.drawImage(inner, FState.Background);
    // The overlay sits at its page's offset from inner's corner and is clipped to inner.
    if (!FState.Overlay.isNull()) painter.drawImage(inner.topLeft() + FState.OverlayOffset, FState.Overlay);
}

// ---- TSampleBox --------------------------------------------------------------

TSampleBox::TSampleBox(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PB_Sample"));
    // Between 44 and 120 pixels high, growing into spare height up to that.
    setMinimumHeight(44);
    setMaximumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(SampleText());
}

void TSampleBox::changeEvent(QEvent* event)
{
    // The sample's signs are the language's; a screen reader reads it.
    if (event->type() == QEvent::LanguageChange) setAccessibleName(SampleText());
    QFrame::changeEvent(event);
}

// The first sign comes from ShownSign(0), and both later ones come from ShownSign(2), since %2
// fills two places.
QString TSampleBox::SampleText()
{
    // Spaced and signed as the board shows its expressions.
    return QStringLiteral("(6 %1 2) %2 1 %2 3 = 24").arg(ShownSign(0), ShownSign(2));
}

void TSampleBox::SetBackground(const QImage& background)
{
    FBackground = background;
    update();
}

void TSampleBox::SetExpressionFont(const TExpressionFont& font)
{
    FFont = font;
    setFont(ExpressionQFont(font));
    update();
}

void TSampleBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!FBackground.isNull()) {
        // The part of the background the table shows there; a box larger
        // than what is left of the picture gets that part stretched.
        const QRect source = QRect(SampleOrigin, size()).intersected(FBackground.rect());
        if (source.size() == size())
            painter.drawImage(QPoint(0, 0), FBackground, source);
        else
            painter.drawImage(rect(), FBackground, source);
    }
    // Font and colour are taken from FFont at each paint, so SetExpressionFont only has to store
    // the font and call update.
    painter.setFont(ExpressionQFont(FFont));
    painter.setPen(ColorFromRef(FFont.Color));
    painter.drawText(rect(), Qt::AlignCenter, SampleText());
    // The frame is drawn last, so it lies over the background and text along the box's edge.
    DrawSunken(painter, rect().adjusted(1, 1, -1, -1), palette(), 1);
}

// ---- TGeneralFrame -----------------------------------------------------------

TGeneralFrame::TGeneralFrame(const TClickHandler& onClick, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TGeneralFrame"));
    auto* layout = new QVBoxLayout(this);

    FToolbarGroup = new QGroupBox(this);
    auto* toolbar = new QVBoxLayout(FToolbarGroup);
    CK_ToolbarHint = MakeCheck(FToolbarGroup, "CK_ToolbarHint", otToolbarHint, 1001, onClick);
    CK_FlatButton = MakeCheck(FToolbarGroup, "CK_FlatButton", otFlatButton, 1002, onClick);
    toolbar->addWidget(CK_ToolbarHint);
    toolbar->addWidget(CK_FlatButton);

    FGameGroup = new QGroupBox(this);
    FGameOptions = new QVBoxLayout(FGameGroup);
    auto* packs = new QHBoxLayout;
    LE_Decks = new QLabel(FGameGroup);
    LE_Decks->setObjectName(QStringLiteral("LE_Decks"));
    UpDownDecks = new QSpinBox(FGameGroup);
    UpDownDecks->setObjectName(QStringLiteral("UpDownDecks"));
    // Values run from 1 to 5; QSpinBox clamps a stored count outside that range when Load sets it.
    // Packs reads the box back when the page is applied.
    UpDownDecks->setRange(1, 5);
    UpDownDecks->setProperty("HelpContext", 1003);
    LE_Decks->setBuddy(UpDownDecks);
    packs->addWidget(LE_Decks);
    packs->addWidget(UpDownDecks);
    packs->addStretch(1);
    CK_AutoDeal = MakeCheck(FGameGroup, "CK_AutoDeal", otAutoDeal, 1004, onClick);
    CK_Expression = MakeCheck(FGameGroup, "CK_Expression", otExpression, 1005, onClick);
    ButtonFont = new QPushButton(FGameGroup);
    ButtonFont->setObjectName(QStringLiteral("ButtonFont"));
    ButtonFont->setProperty("HelpContext", 1006);
    // The font and colour buttons send otFont and otFontColor, and OnClick answers them by opening
    // the choosers.
    connect(ButtonFont, &QPushButton::clicked, this, [onClick] { onClick(otFont); });
    ButtonColor = new QPushButton(FGameGroup);
    ButtonColor->setObjectName(QStringLiteral("ButtonColor"));
    connect(ButtonColor, &QPushButton::clicked, this, [onClick] { onClick(otFontColor); });
    auto* font = new QHBoxLayout;
    font->addWidget(CK_Expression, 1);
    font->addWidget(ButtonFont);
    font->addWidget(ButtonColor);
    // The packs' label lines up with the check boxes below it.
    FGameOptions->addLayout(packs);
    FGameOptions->addWidget(CK_AutoDeal);
    FGameOptions->addLayout(font);
    CK_SolvableOnly = MakeCheck(FGameGroup, "CK_SolvableOnly", otSolvableOnly, 1004, onClick);
    FGameOptions->addWidget(CK_SolvableOnly);
    // Practice by grade: "No solution", then the grades 1..5; one end moved
    // past the other takes the other along.
    auto* grades = new QHBoxLayout;
    LE_GradeFirst = new QLabel(FGameGroup);
    LE_GradeFirst->setObjectName(QStringLiteral("LE_GradeFirst"));
    CB_GradeFirst = new QComboBox(FGameGroup);
    CB_GradeFirst->setObjectName(QStringLiteral("CB_GradeFirst"));
    LE_GradeLast = new QLabel(FGameGroup);
    LE_GradeLast->setObjectName(QStringLiteral("LE_GradeLast"));
    CB_GradeLast = new QComboBox(FGameGroup);
    CB_GradeLast->setObjectName(QStringLiteral("CB_GradeLast"));
    for (QComboBox* box : {CB_GradeFirst, CB_GradeLast}) {
        // Each item's index equals its grade, and its data holds the same number. SetGradeRange
        // can therefore set items by index, while GradeFirst and GradeLast read the data.
        for (int grade = 0; grade <= 5; ++grade) box->addItem(QString::number(grade), grade);
        box->setProperty("HelpContext", 1004);
    }
    LE_GradeFirst->setBuddy(CB_GradeFirst);
    LE_GradeLast->setBuddy(CB_GradeLast);
    grades->addWidget(LE_GradeFirst);
    grades->addWidget(CB_GradeFirst);
    grades->addWidget(LE_GradeLast);
    grades->addWidget(CB_GradeLast);
    grades->addStretch(1);
    FGameOptions->addLayout(grades);
    // activated fires only for a user choice, so the setCurrentIndex calls here and in
    // SetGradeRange do not loop back. Example: with the range 2..3, choosing 4 as first moves last
    // to 4 before the handler reads both.
    connect(CB_GradeFirst, &QComboBox::activated, this, [this, onClick] {
        if (GradeLast() < GradeFirst()) CB_GradeLast->setCurrentIndex(CB_GradeFirst->currentIndex());
        onClick(otGradeRange);
    });
    // Example: with the range 2..3, choosing 1 as last moves first down to 1.
    connect(CB_GradeLast, &QComboBox::activated, this, [this, onClick] {
        if (GradeFirst() > GradeLast()) CB_GradeFirst->setCurrentIndex(CB_GradeLast->currentIndex());
        onClick(otGradeRange);
    });

    FStartGroup = new QGroupBox(this);
    auto* start = new QVBoxLayout(FStartGroup);
    CK_ShowSplash = MakeCheck(FStartGroup, "CK_ShowSplash", otShowSplash, 1007, onClick);
    start->addWidget(CK_ShowSplash);

    PB_Sample = new TSampleBox(this);
    layout->addWidget(FToolbarGroup);
    layout->addWidget(FGameGroup);
    layout->addWidget(FStartGroup);
    layout->addWidget(PB_Sample, 1);
    layout->addStretch(0);
    // The texts are set once here; the dialog calls ApplyTexts again on each language change.
    ApplyTexts();
}

void TGeneralFrame::ApplyTexts()
{
    // Uses the same translation context as the dialog's tr(), so these strings translate with the
    // dialog's own.
    FToolbarGroup->setTitle(QCoreApplication::translate("zx::ui::TFormOptions", "Toolbar"));
    FGameGroup->setTitle(QCoreApplication::translate("zx::ui::TFormOptions", "Game"));
    FStartGroup->setTitle(QCoreApplication::translate("zx::ui::TFormOptions", "Start-up"));
    CK_ToolbarHint->setText(QCoreApplication::translate("zx::ui::TFormOptions", "&Show Hint on Toolbar"));
    CK_FlatButton->setText(QCoreApplication::translate("zx::ui::TFormOptions", "&Flat Button"));
    LE_Decks->setText(QCoreApplication::translate("zx::ui::TFormOptions", "&Decks:"));
    CK_AutoDeal->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Deal &Cards automatically"));
    CK_Expression->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Display &Expression"));
    ButtonFont->setText(QCoreApplication::translate("zx::ui::TFormOptions", "F&ont"));
    ButtonColor->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Co&lour"));
    CK_ShowSplash->setText(QCoreApplication::translate("zx::ui::TFormOptions", "S&how Splash Screen on Startup"));
    CK_SolvableOnly->setText(
        QCoreApplication::translate("zx::ui::TFormOptions", "Deal only sol&vable hands (practice, no hi-scores)"));
    LE_GradeFirst->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Deal only hands of &grades from"));
    LE_GradeLast->setText(QCoreApplication::translate("zx::ui::TFormOptions", "to"));
    for (QComboBox* box : {CB_GradeFirst, CB_GradeLast})
        box->setItemText(0, QCoreApplication::translate("zx::ui::TFormOptions", "No solution"));
}

void TGeneralFrame::SetGradeRange(int first, int last)
{
    // Grades outside 0..5 are clamped, so a stored 7 shows as 5 and -1 shows as "No solution".
    CB_GradeFirst->setCurrentIndex(std::clamp(first, 0, 5));
    CB_GradeLast->setCurrentIndex(std::clamp(last, 0, 5));
}

int TGeneralFrame::GradeFirst() const
{
    return CB_GradeFirst->currentData().toInt();
}

int TGeneralFrame::GradeLast() const
{
    return CB_GradeLast->currentData().toInt();
}

void TGeneralFrame::Load(const TSettings& s)
{
    // These setters emit neither clicked nor activated, so loading reports no change to the
    // handler.
    CK_ToolbarHint->setChecked(s.gToolbarHints);
    CK_FlatButton->setChecked(s.gFlatButtons);
    UpDownDecks->setValue(s.gDeckCount);
    CK_AutoDeal->setChecked(s.gAutoDeal);
    CK_Expression->setChecked(s.gExpressionHint);
    CK_ShowSplash->setChecked(s.gShowSplash);
    CK_SolvableOnly->setChecked(s.gSolvableOnly);
    SetGradeRange(s.gDealGradeFirst, s.gDealGradeLast);
    PB_Sample->SetExpressionFont(s.gExpressionFont);
}

int TGeneralFrame::Packs() const
{
    return UpDownDecks->value();
}

// ---- TThemeFrame -------------------------------------------------------------

TThemeFrame::TThemeFrame(const char* name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The layout pointer is not kept here. AddCheck reaches the layout through layout() and casts
    // it to QVBoxLayout.
    new QVBoxLayout(this);
}

QCheckBox* TThemeFrame::AddCheck(const char* name, int tag, int helpContext, const TClickHandler& onClick)
{
    QCheckBox* check = MakeCheck(this, name, tag, helpContext, onClick);
    // The cast holds only because the constructor installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(check);
    return check;
}

// ---- TSoundFrame -------------------------------------------------------------

TSoundFrame::TSoundFrame(const TClickHandler& onClick, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TSoundFrame"));
    auto* layout = new QVBoxLayout(this);
    CK_DisableOne = MakeCheck(this, "CK_DisableOne", otDisableOne, 1012, onClick);
    CK_DisableAll = MakeCheck(this, "CK_DisableAll", otDisableAll, 1013, onClick);
    ToolButton1 = new QToolButton(this);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    // The icon is shown at 48 pixels; the dialog makes the button text-only when the icon cannot
    // be loaded.
    ToolButton1->setIconSize(QSize(48, 48));
    ToolButton1->setAutoRaise(true);
    connect(ToolButton1, &QToolButton::clicked, this, [onClick] { onClick(otPlay); });
    FPlayLabel = new QLabel(this);
    FPlayLabel->setWordWrap(true);
    auto* play = new QHBoxLayout;
    play->addWidget(ToolButton1);
    play->addWidget(FPlayLabel, 1);
    layout->addWidget(CK_DisableOne);
    layout->addWidget(CK_DisableAll);
    layout->addLayout(play);
    layout->addStretch(1);
    ApplyTexts();
}

void TSoundFrame::SetPlayIcon(const QIcon& icon)
{
    ToolButton1->setIcon(icon);
}

void TSoundFrame::ApplyTexts()
{
    CK_DisableOne->setText(QCoreApplication::translate("zx::ui::TFormOptions", "&Disable this sound"));
    CK_DisableAll->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Disable a&ll sounds"));
    ToolButton1->setToolTip(QCoreApplication::translate("zx::ui::TFormOptions", "Click to play the sound"));
    ToolButton1->setText(QCoreApplication::translate("zx::ui::TFormOptions", "&Play"));
    // The label and the tooltip share one translated string.
    FPlayLabel->setText(QCoreApplication::translate("zx::ui::TFormOptions", "Click to play the sound"));
}

} // namespace zx::ui
