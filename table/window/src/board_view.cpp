// TBoardView: the board's controls, their layout at the table's size, the
// options and texts they show.
#include "zx/table/board_view.h"

#include "face_renderer.h"
#include "form_parts.h"
#include "table_widgets.h"

#include "zx/table/board_keys.h"
#include "zx/table/form_main.h"

#include <zx/control/web_links.h>
#include <zx/settings/expression_font.h>
#include <zx/settings/settings.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zx::table {

namespace {

// The right and bottom edges the way the board's geometry counts them
// (one past the last pixel).
int Right(const QRect& r)
{
    // Example: x 10 and width 5 give 15, where QRect::right() would give 14.
    return r.x() + r.width();
}

// The font at the table's scale, however its size is given.
QFont Scaled(QFont font, double scale)
{
    // Example: a font of 9 points at scale 1.5 becomes 13.5 points, and one of 13 pixels becomes
    // 20 pixels (19.5 rounded by lround). A font with neither size set comes back unchanged.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    return font;
}

} // namespace

TBoardView::TBoardView(TFormMain& form, TGameObjects& objects, const TTableServices& services)
    : FForm(form)
    , FObjects(objects)
    , FServices(services)
{
    FPause.SetBounce(objects.PauseBounce);
}

TBoardView::~TBoardView() = default;

TTableModel& TBoardView::Model() const
{
    return FForm.Model();
}

TTableWidget* TBoardView::CreateTable()
{
    // The table is parented to the form, and every control made in CreateControls is parented to
    // FTable, so this must run first.
    FTable = new TTableWidget(*this, &FForm);
    return FTable;
}

void TBoardView::CreateControls()
{
    for (int s = 0; s < 4; ++s) {
        // Card box tags run from FirstCardTag to FirstCardTag + 3.
        FCardBoxes[s] = new TBoxWidget(*this, FTable, TBoxKind::Card, FirstCardTag + s);
        FCardBoxes[s]->setObjectName(QStringLiteral("CardBox%1").arg(s));
    }
    for (int k = 0; k < 3; ++k) {
        FOperatorBoxes[k] = new TBoxWidget(*this, FTable, TBoxKind::Operator, k);
        FOperatorBoxes[k]->setObjectName(QStringLiteral("OperatorBox%1").arg(k));
    }
    for (int i = 0; i < 5; ++i) {
        FParenBoxes[i] = new TBoxWidget(*this, FTable, TBoxKind::OpenParen, i);
        FParenBoxes[i]->setObjectName(QStringLiteral("ParenBox%1").arg(i));
        // Indices 0 to 4 hold the opening boxes, tagged 0 to 4. Indices 5 to 9 hold the closing
        // ones, tagged with the pair each closes, from ClosingBoxPair.
        FParenBoxes[5 + i] = new TBoxWidget(*this, FTable, TBoxKind::CloseParen, ClosingBoxPair[i]);
        FParenBoxes[5 + i]->setObjectName(QStringLiteral("ParenBox%1").arg(5 + i));
    }
    // The boxes in the template's order: the keyboard walks them so.
    std::array<TBoxWidget*, TemplateLength> places {};
    // Each template character takes the next unused box of its kind: letters A to D take card
    // boxes, '+' takes operator boxes, '(' takes opening boxes, and any other character takes
    // closing boxes from index 5. The counters only move forward, so the template can hold at most
    // four letters, three '+', five '(' and five other characters.
    for (int place = 0, slot = 0, op = 0, open = 0, close = 5; place < TemplateLength; ++place) {
        const char c = BaseTemplate[place];
        places[place] = c >= 'A' && c <= 'D' ? FCardBoxes[slot++]
            : c == '+'                       ? FOperatorBoxes[op++]
            : c == '('                       ? FParenBoxes[open++]
                                             : FParenBoxes[close++];
    }
    FKeys = new TBoardKeys(FForm, places);
    // Box names follow the board, and the keys take focus when the available actions change; the
    // call below sets the names for the starting board.
    connect(&Model(), &TTableModel::BoardChanged, FKeys, &TBoardKeys::UpdateNames);
    connect(&Model(), &TTableModel::ActionsChanged, FKeys, &TBoardKeys::TakeFocusForHand);
    FKeys->UpdateNames();

    FShoeBox = new TBoxWidget(*this, FTable, TBoxKind::Shoe, 0);
    FShoeBox->setObjectName(QStringLiteral("PB_Cards"));
    FMoveBox = new TBoxWidget(*this, FTable, TBoxKind::Move, 0);
    FMoveBox->setObjectName(QStringLiteral("PB_Move"));
    // Unlike the other settings here, this keeps the move box receiving mouse events.
    FMoveBox->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    FHintLabel = new TPlateLabel(FTable);
    FHintLabel->setObjectName(QStringLiteral("LabelExp_Local_Client"));
    FHintLabel->hide();
    FResultLabel = new TPlateLabel(FTable);
    FResultLabel->setObjectName(QStringLiteral("LabelResult"));
    FResultLabel->hide();
    FAnnouncer = new TAnnouncer(FTable);

    FSiteLabel = new QLabel(FTable);
    FSiteLabel->setObjectName(QStringLiteral("LabelMySite"));
    FSiteLabel->setTextFormat(Qt::PlainText);
    // Plain text keeps the address from being read as rich text.
    FSiteLabel->setText(control::WebSiteAddress());
    QFont siteFont = FForm.font();
    siteFont.setBold(true);
    siteFont.setUnderline(true);
    FSiteLabel->setFont(siteFont);
    QPalette sitePalette = FSiteLabel->palette();
    sitePalette.setColor(QPalette::WindowText, Qt::white);
    FSiteLabel->setPalette(sitePalette);
    FSiteLabel->setCursor(Qt::PointingHandCursor);
    FSiteLabel->adjustSize();
    // A click on the address opens the web site, as the Web action does.
    FSiteLabel->installEventFilter(&FForm);

    // Button i is wired to FForm.Actions().Answer(i), so these names must stay in the order of the
    // answer actions.
    static constexpr const char* Names[4] = {"Btn_Deal", "Btn_Calculate", "Btn_NoAnswer", "Btn_GiveUp"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(FTable);
        button->setObjectName(QString::fromLatin1(Names[i]));
        // Tab reaches it after the board; a click leaves the ring on the board.
        button->setFocusPolicy(Qt::TabFocus);
        QAction* action = FForm.Actions().Answer(i);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // Its key, for the tooltip and a screen reader.
        button->setAccessibleDescription(action->shortcut().toString(QKeySequence::NativeText));
        connect(
            action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        button->setEnabled(action->isEnabled());
        button->hide();
        FAnswerButtons[i] = button;
    }

    FFaceRenderer = new TFaceRenderer(TFaceRenderer::BuiltDecks(), this);
    // Faces are rendered off the window's thread; each Ready redraws with whatever faces are made
    // by then.
    connect(FFaceRenderer, &TFaceRenderer::Ready, this, &TBoardView::RefreshFaces);
}

QWidget* TBoardView::Table() const
{
    return FTable;
}
QWidget* TBoardView::CardBox(int slot) const
{
    return FCardBoxes[slot];
}
QWidget* TBoardView::OperatorBox(int index) const
{
    return FOperatorBoxes[index];
}
QWidget* TBoardView::ParenBox(int index) const
{
    return FParenBoxes[index];
}
QWidget* TBoardView::Shoe() const
{
    return FShoeBox;
}
QWidget* TBoardView::MoveBox() const
{
    return FMoveBox;
}
QWidget* TBoardView::Announcer() const
{
    return FAnnouncer;
}

// ---- Geometry -------------------------------------------------------------------

void TBoardView::PlaceBoard()
{
    // Nothing to place before CreateControls has made the boxes.
    if (!FCardBoxes[0]) return;
    // Each box gets its rectangle in pixels and its size in board units.
    for (int s = 0; s < 4; ++s) FCardBoxes[s]->Place(FLayout.Slot(s), FLayout.SlotUnits(s).size());
    for (int k = 0; k < 3; ++k) FOperatorBoxes[k]->Place(FLayout.Operator(k), FLayout.OperatorUnits(k).size());
    for (int i = 0; i < 10; ++i) FParenBoxes[i]->Place(FLayout.Paren(i), FLayout.ParenUnits(i).size());
    PlaceControls();
    LayoutShoe();
}

void TBoardView::PlaceControls()
{
    // Before the table's first layout its scale is not known yet: texts
    // measured now would load fonts of sizes never shown.
    if (!FCardBoxes[0] || FLayoutPending) return;
    const double scale = FLayout.Scale();
    const int ox = FLayout.Origin().x(), oy = FLayout.Origin().y();
    FMoveBox->raise();
    // The buttons' and the expression's texts grow with the table.
    const QFont buttonFont = Scaled(FTable->font(), scale);
    int buttonWidth = 0;
    for (QPushButton* button : FAnswerButtons) {
        button->setFont(buttonFont);
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    }
    // The column's right edge sits 10 units inside the right edge of the last closing box.
    // Example: that edge at 800 px, widest button 120 px and Px(10) of 15 px give a left of 665.
    const int buttonsLeft = Right(FLayout.Paren(9)) - buttonWidth - FLayout.Px(10);
    // The buttons stack from 10 units below the board, 2 units apart.
    int top = oy + FLayout.Px(TTableLayout::BoardHeight + 10);
    for (QPushButton* button : FAnswerButtons) {
        button->resize(buttonWidth, button->sizeHint().height());
        button->move(buttonsLeft, top);
        top += button->height() + FLayout.Px(2);
    }
    // The texts start 10 units in; their plates reach a little further
    // out, and end short of the buttons: a long line wraps instead.
    const QFont expressionFont = Scaled(FExpressionFont, scale);
    const int left = ox + FLayout.Px(10) - TPlateLabel::Padding;
    // The labels end 10 units short of the buttons but get at least 120 units, even when the
    // buttons reach further left.
    const int room = std::max(FLayout.Px(120), buttonsLeft - FLayout.Px(10) - left);
    for (TPlateLabel* label : {static_cast<TPlateLabel*>(FHintLabel), static_cast<TPlateLabel*>(FResultLabel)}) {
        label->setFont(expressionFont);
        label->SetRoom(room);
        label->adjustSize();
    }
    FHintLabel->move(left, oy + FLayout.Px(TTableLayout::BoardHeight + 10));
    // The result label goes 5 units under the hint label, so it must be placed after the hint
    // label's adjustSize.
    FResultLabel->move(left, FHintLabel->y() + FHintLabel->height() + FLayout.Px(5));
}

void TBoardView::PlaceSiteLabel()
{
    QFont siteFont = FTable->font();
    siteFont.setBold(true);
    siteFont.setUnderline(true);
    FSiteLabel->setFont(Scaled(siteFont, FLayout.Scale()));
    FSiteLabel->adjustSize();
    // The label sits in the table's bottom-right corner, 2 units from the right and 4 from the
    // bottom.
    FSiteLabel->move(FTable->width() - FSiteLabel->width() - FLayout.Px(2),
        FTable->height() - FSiteLabel->height() - FLayout.Px(4));
}

void TBoardView::LayoutShoe()
{
    const TPictureTable& pics = FObjects.Pictures;
    // With more than two decks the shoe is drawn as for two. One deck uses the bottom picture's
    // width plus 2 and the right picture's height; a second deck adds the other picture to each.
    const int n = std::min(2, FObjects.Settings.Get().gDeckCount);
    int w = pics.Width(picShoeBottom) + 2;
    int h = pics.Height(picShoeRight);
    if (n == 2) {
        w += pics.Width(picShoeRight) + 2;
        h += pics.Height(picShoeBottom);
    }
    // The shoe's rectangle is in board units, above the board (negative y), with its right edge 80
    // units left of the last closing box's right edge.
    FShoeRect = QRect(Right(FLayout.ParenUnits(9)) - w - 80, -h - 20, w, h);
    // The largest inset the shoe can take before it is smaller than a card in either direction.
    FShoeMaxShrink = std::max(w - TTableLayout::CardWidth, h - TTableLayout::CardHeight);
    if (!Model().Paused()) UpdateShoeGeometry();
}

void TBoardView::UpdateShoeGeometry()
{
    // The thicker the remaining shoe, the smaller the inset.
    const int q = static_cast<int>(std::nearbyint(Model().ShoeCount() / 4.0));
    int s = std::max(FShoeMaxShrink - q, 0);
    if (s % 2 == 1 && s < 13) ++s;
    FShoeInset = s;
    // Only the left and top move in, so the shoe keeps its bottom-right corner as it empties.
    const QRect units = FShoeRect.adjusted(s, s, 0, 0);
    FShoeBox->Place(FLayout.Map(units), units.size());
}

void TBoardView::TableResized()
{
    // While the form is hidden the layout waits; LayOutIfPending runs it once the form can show
    // it.
    if (!FForm.isVisible()) {
        FLayoutPending = true;
        return;
    }
    FLayoutPending = false;
    FLayout.SetTableSize(FTable->size());
    const double scale = FLayout.Scale();
    // Pictures and theme take the new scale before the boxes are placed, since placing and
    // painting use them.
    FObjects.Pictures.SetDrawRatio(scale);
    FObjects.Theme->Recompose(FTable->size());
    FTable->update();
    Model().UpdateReadout();
    PlaceBoard();
    PlaceSiteLabel();
    // Faces are asked for again only when the scale really changed, not on every resize.
    if (scale != FFacesScale) {
        FFacesScale = scale;
        RefreshFaces();
    }
    if (Model().Paused()) Model().Send(gcPause);
}

void TBoardView::LayOutIfPending()
{
    if (FLayoutPending) TableResized();
}

// ---- Options, texts and the window's part --------------------------------------

void TBoardView::ApplyOptions()
{
    FForm.FParts->ApplyToolbarOptions();
    const TExpressionFont& expressionFont = FObjects.Settings.Get().gExpressionFont;
    // The colour goes to both labels now. The font is kept unscaled in FExpressionFont, and
    // PlaceControls scales it.
    const QFont font = ExpressionQFont(expressionFont);
    QPalette palette = FHintLabel->palette();
    palette.setColor(QPalette::WindowText, ColorFromRef(expressionFont.Color));
    FExpressionFont = font;
    // Their font, at the table's scale, and their size come with the
    // placing below.
    for (QLabel* label : {FHintLabel, FResultLabel}) label->setPalette(palette);
    FHintLabel->setVisible(
        (FHintLabel->isVisible() && FObjects.Settings.Get().gExpressionHint) || Model().ReviewMode());
    PlaceControls();
}

void TBoardView::LanguageChanged()
{
    // The buttons take the size of their translated texts.
    for (QPushButton* button : FAnswerButtons)
        if (button) button->adjustSize();
    // The boxes' names and keys in the new language.
    FKeys->UpdateNames();
    FSiteLabel->setText(control::WebSiteAddress());
    FSiteLabel->adjustSize();
}

void TBoardView::GameFileOpened(const QString& fileName)
{
    // The window's parts handle the file name; the board only passes it on.
    FForm.FParts->GameFileOpened(fileName);
}

void TBoardView::NewGameHintChanged(const QString& hint)
{
    FForm.FParts->NewGameHintChanged(hint);
}

void TBoardView::CloseSplash()
{
    FForm.FParts->CloseSplash();
}

} // namespace zx::table
