#include "zx/table/tutorial_feature.h"

#include "demo_pointer.h"
#include "tutorial_panel.h"

#include "zx/table/form_main.h"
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
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setIconSize(QSize(20, 20));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The bars fill their background with their own colour, the panel's.
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("QToolBar { background: palette(tooltip-base); border: 0; padding: 0; "
                                      "spacing: 0; } QToolButton { min-width: 23px; min-height: 22px; }"));
    return bar;
}

} // namespace

TTutorialFeature::TTutorialFeature() = default;

TTutorialFeature::~TTutorialFeature()
{
    // A demonstration still waiting finds the feature gone and stops.
    ++FGeneration;
    if (FModel) FModel->SetTutorial(nullptr);
}

void TTutorialFeature::Install(TFeatureContext& context)
{
    FWindow = &context.Window;
    FModel = &context.Model;
    FEntry = context.Actions.at(0);
    for (int i = 0; i < 6; ++i) FSteps[i] = context.Actions.at(1 + i);
    FPointer = std::make_unique<TDemoPointer>(FWindow);
    CreatePanel();
    LoadPictures();
    FModel->SetTutorial(this);
    ApplyStepTips();

    // Esc without Shift closes the tutorial.
    FEscape = new QShortcut(QKeySequence(Qt::Key_Escape), FWindow);
    FEscape->setContext(Qt::WindowShortcut);
    FEscape->setEnabled(false);
    connect(FEscape, &QShortcut::activated, this, [this] {
        if (Running()) FSteps[tagClose]->trigger();
    });
    // The window closing cuts a demonstration short.
    connect(FWindow, &TFormMain::Finished, this, [this] { ++FGeneration; });
    // The panel follows the board.
    if (QWidget* card = FWindow->CardBox(0)) card->installEventFilter(this);
    FWindow->Table()->installEventFilter(this);
}

void TTutorialFeature::CreatePanel()
{
    QWidget* table = FWindow->Table();
    FPanel = new TTutorialPanel(
        table, [this](QPainter& painter, const QRect& area) { FWindow->PaintTable(painter, area); });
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
    FCloseBar->addAction(FSteps[tagClose]);
    FStepBar = MakeBar(FPanel, "ToolBarTutorial");
    for (int t = tagFirst; t <= tagReplay; ++t) FStepBar->addAction(FSteps[t]);
}

void TTutorialFeature::LoadPictures()
{
    const ui::TResourceModule* module = FWindow->Objects().Module.get();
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
    for (const TIconStrip& strip : StepStrips) AddStripIcons(*module, strip, 20, icons);
    for (int t = tagFirst; t <= tagReplay; ++t) FSteps[t]->setIcon(icons[t]);
    std::array<QIcon, 6> closeIcons;
    for (const TIconStrip& strip : CloseStrips) AddStripIcons(*module, strip, 20, closeIcons);
    FSteps[tagClose]->setIcon(closeIcons[tagClose]);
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
    return FPanel && !FPanel->isHidden();
}

bool TTutorialFeature::WantsStart() const
{
    return Running() && FStep == DealStep;
}

void TTutorialFeature::Execute(QAction& action, int tag)
{
    if (&action == FEntry)
        StartFromHelp();
    else if (Running())
        OnTutorialExecute(tag);
}

void TTutorialFeature::StartFromHelp()
{
    if (FModel->ReviewMode()) {
        FModel->SetReviewMode(false);
        FModel->ShowBoard(false);
    }
    // Ends a running game properly, after the player agreed (the high word
    // asks); No leaves the game as it was.
    if (FModel->Send(gcStopGame, std::intptr_t {1} << 16) != 0) StartTutorial(true);
}

void TTutorialFeature::StartTutorial(bool show)
{
    ++FGeneration;
    SetStepShortcuts(show);
    if (!show) {
        FPanel->hide();
        FEscape->setEnabled(false);
        return;
    }
    LayoutTutorialPanel();
    FStepDone = true;
    FStep = -1;
    OnTutorialExecute(tagFirst);
    FPanel->show();
    FPanel->raise();
    // The keyboard goes to the panel: its keys step through the tutorial.
    FPanel->setFocus(Qt::OtherFocusReason);
    FEscape->setEnabled(true);
}

void TTutorialFeature::OnTutorialExecute(int tag)
{
    int k = -1;
    switch (tag) {
    case tagFirst:
        k = 0;
        break;
    case tagPrev:
        k = FStep - 1;
        break;
    case tagNext:
        k = FStep + 1;
        break;
    case tagLast:
        k = LastTutorialStep;
        break;
    case tagReplay:
        RunStep(FStep + 1);
        break;
    case tagClose:
        Close();
        break;
    default:
        break;
    }
    if (k < 0 || k == FStep) return;
    // Back always goes; on only when the step's task is done. A
    // demonstration still playing is cut short by moving on.
    const bool forward = k > FStep;
    if (!RunStep(-(FStep + 1)) && forward && AdvancesOnTask(FStep)) {
        ShowStillToDo(FStep);
        return;
    }
    const QPointer<TTutorialFeature> self(this);
    const int from = FStep;
    if (!PrepareStep(from, std::clamp(k, 0, LastTutorialStep)) || !self || FStep != from) return;
    FStep = std::clamp(k, 0, LastTutorialStep);
    ApplyStepActions();
    ShowStepTexts();
    RunStep(FStep + 1);
}

void TTutorialFeature::Close()
{
    StartTutorial(false);
    FModel->CloseTutorialTable();
}

void TTutorialFeature::ApplyStepActions()
{
    FSteps[tagFirst]->setEnabled(FStep > 0);
    FSteps[tagPrev]->setEnabled(FStep > 0);
    FSteps[tagNext]->setEnabled(FStep < LastTutorialStep);
    FSteps[tagLast]->setEnabled(FStep < LastTutorialStep);
}

void TTutorialFeature::ShowStepTexts()
{
    if (FStep < 0) return;
    FTitle->setText(ui::LoadStr(TutorialTitleId(FStep)));
    FTitle->adjustSize();
    FText->setText(ui::LoadStr(TutorialTextId(FStep)));
    FNote->clear();
    FNote->hide();
    // What a screen reader says when the panel has the keyboard.
    FPanel->setAccessibleName(FTitle->text());
    FPanel->setAccessibleDescription(FText->text());
}

void TTutorialFeature::LanguageChanged()
{
    ApplyStepTips();
    if (!Running()) return;
    LayoutTutorialPanel();
    ApplyStepActions();
    ShowStepTexts();
}

bool TTutorialFeature::TaskMet(int step) const
{
    return TutorialTaskMet(step, {FModel->Board(), FModel->Running()});
}

void TTutorialFeature::AutoAdvance()
{
    if (!Running() || FPreparing) return;
    const int step = FStep;
    const bool go = step == DealStep || (AdvancesOnTask(step) && TaskMet(step))
        || (step == OkStep && !FModel->ActionEnabled(TAction::Ok));
    if (!go) return;
    const QPointer<TTutorialFeature> self(this);
    WaitPumpingEvents(100 * FWaitPercent / 100);
    if (!self || !Running() || FStep != step) return;
    // Moves on only if the step's task test passes.
    FSteps[tagNext]->trigger();
}

void TTutorialFeature::AnswerAction(int tag)
{
    // Only OK at its step does anything, and it judges nothing.
    if (tag != 1 || FStep != OkStep) return;
    ShowWin();
    AutoAdvance();
}

void TTutorialFeature::ShowWin()
{
    FModel->SetAnswerActionsEnabled(false);
    FModel->ShowOutcome(true);
    FModel->SetActionEnabled(TAction::Deal, true);
}

void TTutorialFeature::LayoutTutorialPanel()
{
    if (!FPanel) return;
    // Counted in units, grown with the table.
    const TTableLayout& layout = FWindow->Layout();
    const auto px = [&layout](int units) { return layout.Px(units); };
    const int width = px(TTutorialPanel::Width);
    QFont font = FWindow->font();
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
    FText->setText(FStep >= 0 ? ui::LoadStr(TutorialTextId(FStep)) : QString());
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
    const QWidget* table = FWindow->Table();
    int left = (table->width() - width) / 2;
    int top = FWindow->BoardOrigin().y() - height - px(15);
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
