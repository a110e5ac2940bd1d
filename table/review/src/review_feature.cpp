#include "zx/table/review_feature.h"

#include "zx/table/panel_bar.h"
#include "zx/table/pictures.h"

#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>
#include <zx/ui/strings.h>

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zx::table {

namespace {

constexpr int RowHeight = 18;
// A row: the mark, a gap, the four ranks, a gap, five dots.
constexpr int MarkWidth = 16;
constexpr int TextLeft = 1 + MarkWidth + 5;
constexpr int Dot = 5, DotGap = 2, Dots = 5;
constexpr int DotsWidth = Dots * (Dot + DotGap) + 2;
// The widest hand the list can show.
const char* const WidestHand = "10, 10, 10, 10";
// The board's first card slot sits 40 pixels right of its origin.
constexpr int SlotAOffset = 40;

// One row: the won or lost mark, the four ranks and the hand's difficulty
// as five dots, the filled ones counting.
class TPlayedHandDelegate : public QStyledItemDelegate {
public:
    // Scale: the table's, which the rows follow.
    TPlayedHandDelegate(
        const std::array<ui::TPicture, 2>& marks, std::function<double()> scale, QObject* parent)
        : QStyledItemDelegate(parent)
        , FMarks(marks)
        , FScale(std::move(scale))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), static_cast<int>(std::lround(RowHeight * FScale()))};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& shown, const QModelIndex& index) const override
    {
        const bool selected = shown.state & QStyle::State_Selected;
        const QPalette& pal = shown.palette;
        painter->save();
        painter->fillRect(shown.rect, selected ? pal.highlight() : pal.base());
        // The row is drawn in units and shown at the table's scale.
        const double scale = FScale();
        painter->translate(shown.rect.topLeft());
        painter->scale(scale, scale);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        QStyleOptionViewItem option = shown;
        option.rect = QRect(0, 0, static_cast<int>(shown.rect.width() / scale), RowHeight);
        const QColor textColor = selected ? pal.highlightedText().color() : pal.text().color();
        const int mark = index.data(TPlayedHandsModel::MarkRole).toInt();
        if (mark != TPlayedHandsModel::NoMark) {
            const int i = mark == TPlayedHandsModel::WonMark ? 1 : 0;
            // The 2x picture where there is one, made when first shown: the
            // rows grow with the table.
            if (FPixmaps[i].isNull() && !FMarks[i].IsEmpty()) FPixmaps[i] = FMarks[i].ToPixmap(2.0);
            painter->drawPixmap(option.rect.left() + 1, option.rect.top() + 1, FPixmaps[i]);
        }
        constexpr int dot = Dot, gap = DotGap, dots = Dots;
        QRect text = option.rect.adjusted(TextLeft, 1, -(DotsWidth + 4), 0);
        painter->setPen(textColor);
        painter->setClipRect(text);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        painter->setClipping(false);
        const int grade = index.data(TPlayedHandsModel::GradeRole).toInt();
        int x = option.rect.right() - dots * (dot + gap);
        const int y = option.rect.top() + (option.rect.height() - dot) / 2;
        painter->setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < dots; ++i, x += dot + gap) {
            painter->setPen(textColor);
            painter->setBrush(i < grade ? QBrush(textColor) : Qt::NoBrush);
            painter->drawEllipse(QRect(x, y, dot, dot));
        }
        painter->restore();
    }

private:
    std::array<ui::TPicture, 2> FMarks;
    mutable std::array<QPixmap, 2> FPixmaps;
    std::function<double()> FScale;
};

} // namespace

TReviewFeature::TReviewFeature() = default;

TReviewFeature::~TReviewFeature()
{
    // The widgets belong to the table; the controller to this feature.
    FController.reset();
}

void TReviewFeature::Install(TFeatureContext& context)
{
    FHost = &context.Host;
    FController = std::make_unique<TReviewController>(context.Model);
    FEntry = context.Actions.at(0);
    for (int i = 0; i < 4; ++i) FLearn[i] = context.Actions.at(1 + i);
    // The list and its bar are built when review or a decided hand's
    // solutions first show: most starts never show them.
    QWidget* table = FHost->Place(TTablePlace::Table);
    FResult = qobject_cast<QLabel*>(FHost->Place(TTablePlace::ResultLine));
    connect(FController.get(), &TReviewController::StateChanged, this, [this] { ApplyState(); });
    connect(FController.get(), &TReviewController::ModeChanged, this, [this](bool on) {
        if (!on) FEntry->setChecked(false);
        ApplyState();
        // The list takes the keyboard: the arrows walk the played hands.
        if (on && FList && FList->isVisible()) FList->setFocus(Qt::OtherFocusReason);
    });
    for (QObject* watched :
        {static_cast<QObject*>(FHost->Place(TTablePlace::Card, 0)), static_cast<QObject*>(table),
            static_cast<QObject*>(FResult), static_cast<QObject*>(FHost->Place(TTablePlace::HintLine))})
        if (watched) watched->installEventFilter(this);
    ApplyState();
}

void TReviewFeature::CreateWidgets()
{
    if (FList) return;
    LoadPictures();
    QWidget* table = FHost->Place(TTablePlace::Table);
    FRows = new TPlayedHandsModel(*FController, this);
    FList = new QListView(table);
    FList->setObjectName(QStringLiteral("ListBoxTheme"));
    QFont font = FList->font();
    font.setPointSize(10);
    FList->setFont(font);
    FList->setUniformItemSizes(true);
    // Sized to its rows: no sideways scrolling.
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setItemDelegate(new TPlayedHandDelegate(
        FMarks, [host = FHost] { return host->Layout().Scale(); }, FList));
    FList->setModel(FRows);
    FList->hide();
    // A click or a key that moves the current row shows that hand.
    connect(FList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            FChangedRow = current.row();
            FController->ShowRow(current.row());
        });
    // A click on the current row (after a failed attempt) tries again; the
    // click that made a row current has shown it already.
    connect(FList, &QListView::clicked, this, [this](const QModelIndex& index) {
        const bool handled = index.row() == FChangedRow;
        FChangedRow = -1;
        if (!handled) FController->ShowRow(index.row());
    });

    FBar = MakePanelBar(table, "ToolBarLearn", QStringLiteral("#FFF8DC"));
    for (QAction* action : FLearn) FBar->addAction(action);
    FBar->hide();
    // Placed while still hidden, so that they show laid out.
    Place();
}

void TReviewFeature::LoadPictures()
{
    const ui::TResourceModule* module = FHost->Module();
    if (!module) return;
    for (int i = 0; i < 2; ++i) {
        try {
            ui::LoadPicture(*module, FMarks[i], i == 0 ? 161 : 160, 3);
        } catch (const ui::EResourceError&) {
            // A row without its mark still shows its cards.
        }
    }
    // The learn bar, shown nowhere else.
    static constexpr TIconStrip Strips[]
        = {{116, QIcon::Normal}, {117, QIcon::Active}, {118, QIcon::Disabled}};
    std::array<QIcon, 4> icons;
    MakeStripIcons(*module, Strips, 20, icons);
    for (int i = 0; i < 4; ++i) FLearn[i]->setIcon(icons[i]);
}

void TReviewFeature::Execute(QAction& action, const TFeatureCommand& command)
{
    switch (std::get<TReviewCommand>(command)) {
    case TReviewCommand::Toggle:
        FController->Toggle(action.isChecked());
        break;
    case TReviewCommand::First:
        FController->Navigate(ltFirst);
        break;
    case TReviewCommand::Previous:
        FController->Navigate(ltPrev);
        break;
    case TReviewCommand::Next:
        FController->Navigate(ltNext);
        break;
    case TReviewCommand::Last:
        FController->Navigate(ltLast);
        break;
    }
}

void TReviewFeature::LanguageChanged()
{
    // The rows' tooltips and the result label come back in the new language.
    if (FRows) FRows->Reset();
    FController->Retranslate();
    ApplyState();
}

void TReviewFeature::ApplyState()
{
    const bool review = FController->ReviewMode();
    const bool stepping = FController->SteppingDecidedHand();
    for (int i = 0; i < 4; ++i) FLearn[i]->setEnabled(FController->LearnEnabled(i));
    if (review || stepping) CreateWidgets();
    if (FList) {
        const int hands = FController->Scores().Header().Puzzles;
        FList->setToolTip(ui::FmtLoadStr(ui::sid::PuzzleCount, {hands}));
        FList->setVisible(review);
    }
    if (review) {
        const QModelIndex shown = FRows->index(FController->ShownRecord(), 0);
        if (FList->currentIndex() != shown) {
            const QSignalBlocker block(FList->selectionModel());
            FList->setCurrentIndex(shown);
        }
        FList->viewport()->update();
    }
    if (FBar) FBar->setVisible(review || stepping);
    if (FResult) {
        FResult->setText(FController->ResultText());
        FResult->adjustSize();
        FResult->setVisible(review || stepping);
    }
    // The solution's expression is shown while stepping even with the hint
    // setting off; afterwards the label goes back to that setting.
    QWidget* hint = FHost->Place(TTablePlace::HintLine);
    if (stepping) {
        hint->show();
    } else if (FStepping && !review) {
        hint->setVisible(FHost->Model().Running() && FHost->Settings().Get().gExpressionHint);
    }
    FStepping = stepping;
    Place();
}

void TReviewFeature::Place()
{
    QWidget* first = FHost->Place(TTablePlace::Card, 0);
    QWidget* second = FHost->Place(TTablePlace::Card, 1);
    if (!first || !second || !FList) return;
    const QRect slotA = first->geometry();
    const QRect slotB = second->geometry();
    // Above the cards, ending at the second slot's left edge; as wide as its
    // rows and as many rows as there are, as far as they fit between the
    // table's top and the cards (then a scroll bar, never a hidden part).
    // Counted in units at the table's scale.
    const TTableLayout& layout = FHost->Layout();
    const int frame = 2 * FList->frameWidth();
    const int rowHeight = layout.Px(RowHeight);
    const int room = slotA.top() - layout.Px(10) - 2;
    const int fit = std::max(1, (room - frame) / rowHeight);
    const int rows = std::clamp(FRows->rowCount(), 1, fit);
    const bool scrolls = FRows->rowCount() > fit;
    const int rowWidth = layout.Px(TextLeft
        + QFontMetrics(FList->font()).horizontalAdvance(QLatin1String(WidestHand)) + 4 + DotsWidth + 4);
    const int width = rowWidth + frame
        + (scrolls ? FList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FList) : 0);
    const int height = rows * rowHeight + frame;
    FList->setGeometry(
        std::max(2, slotB.left() - width), slotA.top() - height - layout.Px(10), width, height);
    const int left = slotA.left() - layout.Px(SlotAOffset) + layout.Px(10);
    const int resultBottom = FResult ? FResult->geometry().bottom() + 1 : slotA.bottom() + layout.Px(40);
    ScalePanelBar(*FBar, layout.Scale());
    FBar->adjustSize();
    FBar->move(left, resultBottom + layout.Px(10));
    // The outcome picture of a reviewed hand: under the expression, right of
    // the result label and the bar so that it never covers them.
    QWidget* outcome = FHost->Place(TTablePlace::Outcome);
    QWidget* hint = FHost->Place(TTablePlace::HintLine);
    if (FController->ReviewMode() && outcome->isVisible()) {
        const int textRight = std::max(FResult ? FResult->geometry().right() : 0, FBar->geometry().right());
        const int x = std::max(
            ((FHost->Place(TTablePlace::Table)->width() - outcome->width()) >> 1) + 20, textRight + 10);
        outcome->move(x, hint->y() + hint->height() + 10);
    }
}

bool TReviewFeature::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Place();
    return QObject::eventFilter(watched, event);
}

} // namespace zx::table
