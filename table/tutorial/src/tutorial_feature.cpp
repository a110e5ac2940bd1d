#include "zx/table/tutorial_feature.h"

#include "demo_pointer.h"
#include "tutorial_panel.h"

#include "zx/table/panel_bar.h"
#include "zx/table/pictures.h"
#include "zx/table/tutorial_script.h"

#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>
#include <zx/ui/strings.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>

namespace zx::table {

namespace {

constexpr int TextMargin = 16;

QToolBar* MakeBar(QWidget* parent, const char* name)
{
    QToolBar* bar = MakePanelBar(parent, name, QStringLiteral("palette(tooltip-base)"));
    // The bars fill their background with their own colour, the panel's.
    bar->setAutoFillBackground(true);
    return bar;
}

} // namespace

TTutorialFeature::TTutorialFeature() = default;

TTutorialFeature::~TTutorialFeature()
{
    Uncover();
}

void TTutorialFeature::Install(TFeatureContext& context)
{
    // The window: its model, actions, table, boxes, pictures and its end.
    FHost = &context.Host;
    FModel = &context.Model;
    FEntry = context.Actions.at(0);
    for (int i = 0; i < 6; ++i) FSteps[i] = context.Actions.at(1 + i);
    FController = std::make_unique<TTutorialController>(*FModel, static_cast<ITutorialView&>(*this));
    FPointer = std::make_unique<TDemoPointer>(FHost->DialogParent());
    // The panel is built when the tutorial first shows: most starts never
    // show it.
    ApplyStepTips();

    // Esc without Shift closes the tutorial.
    FEscape = new QShortcut(QKeySequence(Qt::Key_Escape), FHost->DialogParent());
    FEscape->setContext(Qt::WindowShortcut);
    FEscape->setEnabled(false);
    connect(FEscape, &QShortcut::activated, this, [this] {
        if (Running()) FSteps[ttClose]->trigger();
    });
    // The window closing cuts a demonstration short.
    FHost->WhenFinished(this, [this] { FController->WindowFinished(); });
    // The panel follows the board.
    if (QWidget* card = FHost->Place(TTablePlace::Card, 0)) card->installEventFilter(this);
    FHost->Place(TTablePlace::Table)->installEventFilter(this);
}

void TTutorialFeature::CreatePanel()
{
    if (FPanel) return;
    QWidget* table = FHost->Place(TTablePlace::Table);
    FPanel = new TTutorialPanel(
        table, [this](QPainter& painter, const QRect& area) { FHost->PaintTable(painter, area); });
    FTitle = new QLabel(FPanel);
    FTitle->setObjectName(QStringLiteral("LabelTitle"));
    FTitle->setTextFormat(Qt::PlainText);
    FText = new QLabel(FPanel);
    FText->setObjectName(QStringLiteral("LabelText"));
    FText->setTextFormat(Qt::PlainText);
    FText->setWordWrap(true);
    FText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FNote = new QLabel(FPanel);
    FNote->setObjectName(QStringLiteral("LabelNote"));
    FNote->setTextFormat(Qt::PlainText);
    FNote->setWordWrap(true);
    FNote->hide();
    FPanel->SetKeyHandler([this](int key) { return StepKey(key); });
    FCloseBar = MakeBar(FPanel, "ToolBarTutorClose");
    FCloseBar->addAction(FSteps[ttClose]);
    FStepBar = MakeBar(FPanel, "ToolBarTutorial");
    for (int t = ttFirst; t <= ttReplay; ++t) FStepBar->addAction(FSteps[t]);
    // The step bars' pictures and the shadow are drawn nowhere else: they
    // come with the panel instead of costing every start.
    LoadPictures();
}

void TTutorialFeature::LoadPictures()
{
    const ui::TResourceModule* module = FHost->Module();
    if (!module) return;
    try {
        ui::TPicture shadow;
        ui::LoadPicture(*module, shadow, 167, 1);
        FPanel->SetShadow(shadow.ToPixmap());
    } catch (const ui::EResourceError&) {
        // A panel without its shadow still works.
    }
    // The step bar: light pictures normally, the full ones under the mouse,
    // gray ones when disabled; the close bar the full ones, light under the
    // mouse.
    static constexpr TIconStrip StepStrips[]
        = {{116, QIcon::Normal}, {117, QIcon::Active}, {118, QIcon::Disabled}};
    static constexpr TIconStrip CloseStrips[] = {{117, QIcon::Normal}, {116, QIcon::Active}};
    std::array<QIcon, 6> icons;
    MakeStripIcons(*module, StepStrips, 20, icons);
    for (int t = ttFirst; t <= ttReplay; ++t) FSteps[t]->setIcon(icons[t]);
    std::array<QIcon, 6> closeIcons;
    MakeStripIcons(*module, CloseStrips, 20, closeIcons);
    FSteps[ttClose]->setIcon(closeIcons[ttClose]);
}

void TTutorialFeature::ForceDrawnPointer(bool on)
{
    TDemoPointer::ForceDrawn(on);
}

QWidget* TTutorialFeature::Panel() const
{
    return FPanel;
}

bool TTutorialFeature::Running() const
{
    return FController && FController->Running();
}

void TTutorialFeature::Execute(QAction&, const TFeatureCommand& command)
{
    static constexpr std::pair<TTutorialCommand, TTutorTag> Steps[] = {{TTutorialCommand::First, ttFirst},
        {TTutorialCommand::Previous, ttPrev}, {TTutorialCommand::Next, ttNext}, {TTutorialCommand::Last, ttLast},
        {TTutorialCommand::Replay, ttReplay}, {TTutorialCommand::Close, ttClose}};
    const TTutorialCommand step = std::get<TTutorialCommand>(command);
    if (step == TTutorialCommand::Start) {
        FController->StartFromHelp();
        return;
    }
    if (!Running()) return;
    for (const auto& [which, tag] : Steps)
        if (which == step) FController->Execute(tag);
}

void TTutorialFeature::ShowPanel(bool shown)
{
    SetStepShortcuts(shown);
    if (!shown) {
        if (FPanel) FPanel->hide();
        FEscape->setEnabled(false);
        return;
    }
    CreatePanel();
    LayoutTutorialPanel();
    FPanel->show();
    FPanel->raise();
    // The keyboard goes to the panel: its keys step through the tutorial.
    FPanel->setFocus(Qt::OtherFocusReason);
    FEscape->setEnabled(true);
}

void TTutorialFeature::ApplyStepActions()
{
    FSteps[ttFirst]->setEnabled(FController->CanGoBack());
    FSteps[ttPrev]->setEnabled(FController->CanGoBack());
    FSteps[ttNext]->setEnabled(FController->CanGoOn());
    FSteps[ttLast]->setEnabled(FController->CanGoOn());
}

void TTutorialFeature::ShowStep(int step)
{
    ApplyStepActions();
    if (step < 0) return;
    CreatePanel();
    FTitle->setText(ui::LoadStr(TutorialTitleId(step)));
    FTitle->adjustSize();
    FText->setText(ui::LoadStr(TutorialTextId(step)));
    FNote->clear();
    FNote->hide();
    // What a screen reader says when the panel has the keyboard.
    FPanel->setAccessibleName(FTitle->text());
    FPanel->setAccessibleDescription(FText->text());
}

void TTutorialFeature::ShowNote(const QString& note)
{
    CreatePanel();
    FNote->setText(note);
    FNote->show();
}

void TTutorialFeature::LanguageChanged()
{
    ApplyStepTips();
    if (!Running()) return;
    LayoutTutorialPanel();
    ShowStep(FController->Step());
}

void TTutorialFeature::LayoutTutorialPanel()
{
    if (!FPanel) return;
    // Counted in units, grown with the table.
    const TTableLayout& layout = FHost->Layout();
    const auto px = [&layout](int units) { return layout.Px(units); };
    const int width = px(TTutorialPanel::Width);
    QFont font = FHost->DialogParent()->font();
    font.setPointSizeF(10 * layout.Scale());
    FText->setFont(font);
    const int textWidth = width - px(40);
    FText->setFixedWidth(textWidth);
    QFont titleFont = font;
    titleFont.setBold(true);
    FTitle->setFont(titleFont);
    // The first line's accents ("À noter…", "Échangez…") keep their room.
    FTitle->setContentsMargins(0, TTutorialPanel::AccentRoom(titleFont), 0, 0);
    FText->setContentsMargins(0, TTutorialPanel::AccentRoom(font), 0, 0);
    FNote->setContentsMargins(0, TTutorialPanel::AccentRoom(font), 0, 0);
    FTitle->adjustSize();
    // Room for the longest text of the script.
    int textHeight = 0;
    for (int step = 0; step < TutorialStepCount; ++step) {
        FText->setText(ui::LoadStr(TutorialTextId(step)));
        textHeight = std::max(textHeight, FText->heightForWidth(textWidth));
    }
    const int step = FController->Step();
    FText->setText(step >= 0 ? ui::LoadStr(TutorialTextId(step)) : QString());
    ScalePanelBar(*FCloseBar, layout.Scale());
    ScalePanelBar(*FStepBar, layout.Scale());
    FCloseBar->adjustSize();
    FCloseBar->move(width - FCloseBar->width() - px(9), 1);
    FTitle->move(px(TextMargin), px(8));
    FText->setFixedHeight(textHeight);
    FText->move(px(TextMargin), FCloseBar->y() + FCloseBar->height() + px(4));
    FStepBar->adjustSize();
    FStepBar->move(px(TextMargin), FText->y() + textHeight + px(8));
    // The note of what is still to do: two lines beside the step buttons.
    FNote->setFont(font);
    const int noteLeft = FStepBar->x() + FStepBar->width() + px(8);
    FNote->setFixedWidth(std::max(px(80), px(TextMargin) + textWidth - noteLeft));
    const int noteHeight = 2 * QFontMetrics(font).lineSpacing() + TTutorialPanel::AccentRoom(font);
    FNote->setFixedHeight(noteHeight);
    FNote->move(noteLeft, FStepBar->y());
    const int height = std::max(FStepBar->y() + FStepBar->height(), FNote->y() + noteHeight) + px(16);
    const QWidget* table = FHost->Place(TTablePlace::Table);
    int left = (table->width() - width) / 2;
    int top = FHost->BoardOrigin().y() - height - px(15);
    // On a small window the panel stays whole on the table.
    left = std::max(0, left);
    top = std::clamp(top, 0, std::max(0, table->height() - height));
    FPanel->setGeometry(left, top, width, height);
    FPanel->update();
}

bool TTutorialFeature::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && Running())
        LayoutTutorialPanel();
    return QObject::eventFilter(watched, event);
}

} // namespace zx::table
