// TFormMain: construction, menus, toolbar, texts and the parts of the table
// view that are not drawing.
#include "zx/table/form_main.h"
#include "zx/table/window_placement.h"

#include "board_view.h"
#include "form_host.h"
#include "main_commands.h"
#include "main_menus.h"
#include "presence.h"
#include "recent_games.h"
#include "settings_follower.h"
#include "start_sequence.h"
#include "table_speech.h"
#include "table_widgets.h"

#include "zx/table/board_keys.h"
#include "zx/table/kept_game.h"
#include "zx/table/string_table_texts.h"

#include <zx/control/help_window.h>
#include <zx/control/hist_menu.h>
#include <zx/settings/expression_font.h>
#include <zx/settings/settings.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/gameinfo.h>
#include <zx/ui/languages.h>
#include <zx/ui/strings.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace zx::table {

namespace {

// A caption as it is read out: without its access key, also where a language
// writes the key after the text ("发牌(&D)").
QString SpokenText(QString text)
{
    static const QRegularExpression suffix(QStringLiteral("\\s*[(\uff08]&[^)\uff09][)\uff09]"));
    text.remove(suffix);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

TFormMain::TFormMain(TGameObjects& objects, const TTableServices& services, QWidget* parent)
    : QMainWindow(parent)
    , FObjects(objects)
    , FServices(services)
{
    Q_ASSERT(objects.Started());
    setObjectName(QStringLiteral("frmMain"));
    auto fill = [](auto*& field, auto* own) {
        if (!field) field = own;
    };
    fill(FServices.Cards, objects.Cards.get());
    fill(FServices.Solver, objects.Solver.get());
    fill(FServices.Evaluator, objects.Parser.get());
    fill(FServices.Theme, objects.Theme.get());
    fill(FServices.Scores, objects.Scores.get());
    fill(FServices.Settings, &objects.Settings);
    if (!FServices.Dialogs) {
        FDialogs = std::make_unique<TWindowDialogs>(this, *FServices.Scores);
        FServices.Dialogs = FDialogs.get();
    }
    if (!FServices.Timer) {
        FTimerSource = std::make_unique<TQtTimerSource>([this] {
            if (FModel) FModel->OnClockTimer();
        });
        FServices.Timer = FTimerSource.get();
    }
    if (!FServices.Texts) {
        FTexts = CreateStringTableTexts();
        FServices.Texts = FTexts.get();
    }
    FBoard = std::make_unique<TBoardView>(*this, objects, FServices);
    FModel = std::make_unique<TTableModel>(FServices, *FBoard);
    FHost = std::make_unique<TFormHost>(*this);
    ConnectModel();

    setCentralWidget(FBoard->CreateTable());
    CreateActions();
    CreateMenus();
    CreateToolBar();
    FBoard->CreateControls();
    FSpeech = std::make_unique<TTableSpeech>(*FModel, FServices, FReadout, FBoard->Announcer());
    setMinimumSize(640, 480);
    resize(800, 600);

    FModel->Send(gcApplyOptions);
    FModel->ClearBoard();
    ApplyTexts();
    LoadToolbarImages();
    TableResized();

    FRecent = std::make_unique<TRecentGames>(this, FFileMenu, FHistoryAfter, [this](const QString& file) {
        if (file != QString::fromStdString(FServices.Scores->FileName())) FModel->Send(gcOpenGame, 0, file);
    });
    ApplyActionStates();

    auto finished = [this] { return FFinished; };
    FPresence = new TPresence(*this, *FModel, finished);
    FStart = new TStartSequence(*this, *FModel, FObjects.HiScoreProblem, finished);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFormMain::ApplicationStateChanged);
    // From here on every change of the settings shows on the table.
    TBasicTheme* theme = FObjects.Theme.get();
    new TSettingsFollower(*FServices.Settings, *FModel, [theme] { return theme && theme->Picking(); }, this);
}

TFormMain::~TFormMain()
{
    if (FRecent) FRecent->Menu().SaveHistory();
    // Features hold the model; the model calls back into some of them.
    for (auto& feature : FFeatures) feature.reset();
    FModel.reset();
}

void TFormMain::ConnectModel()
{
    TTableModel* model = FModel.get();
    connect(model, &TTableModel::BoardChanged, FBoard.get(), &TBoardView::RepaintBoard);
    connect(model, &TTableModel::ReadoutChanged, this, [this] {
        if (FSpeech) FSpeech->ShowReadout();
    });
    connect(model, &TTableModel::ActionsChanged, this, &TFormMain::ApplyActionStates);
    connect(model, &TTableModel::TitleChanged, this, &QWidget::setWindowTitle);
    connect(model, &TTableModel::HandDecided, this, [this](int answer, bool won) {
        if (FSpeech) FSpeech->AnnounceOutcome(answer, won);
    });
}

void TFormMain::StartTable(const QString& commandLineFile)
{
    if (!commandLineFile.isEmpty()) {
        FBoard->ShowBoard(false);
        FModel->Send(gcOpenGame, 0, commandLineFile);
    } else {
        FModel->ActionNewGame();
    }
    // After the first game is made (it is posted).
    QMetaObject::invokeMethod(FStart, &TStartSequence::OfferKeptGame, Qt::QueuedConnection);
}

void TFormMain::EndSession()
{
    if (FFinished || FSessionEnding) return;
    FSessionEnding = true;
    FModel->SuspendClock();
    KeepUnsavedGame(*FServices.Scores, FModel->GameTime());
    if (FHelp) FHelp->close();
    close();
    // A close already in progress (its question is open) holds the window:
    // the session ends all the same.
    Finish();
}

void TFormMain::Finish()
{
    if (FFinished) return;
    FFinished = true;
    emit Finished();
}

void TFormMain::SetClockSource(ITimerSource& source)
{
    FModel->SetTimer(source);
}

control::THelpWindow* TFormMain::HelpWindow() const
{
    return FHelp.data();
}

// ---- Actions and menus --------------------------------------------------------

void TFormMain::CreateMenus()
{
    const TMainMenus menus = CreateMainMenus(*this, FActions);
    FFileMenu = menus.File;
    FToolsMenu = menus.Tools;
    FGameTypeMenu = menus.GameType;
    FHistoryAfter = menus.HistoryAfter;
    menuBar()->installEventFilter(this);
    // Opened from the keyboard while paused: the menu only resumes the game.
    for (QMenu* top : menus.Top)
        connect(top, &QMenu::aboutToShow, this, [this, top] {
            if (FModel->ResumeIfPaused()) QMetaObject::invokeMethod(top, &QMenu::close, Qt::QueuedConnection);
        });
}

void TFormMain::CreateToolBar()
{
    FToolBar = CreateMainToolBar(*this, FActions, FGameTypeMenu);
    FToolBar->installEventFilter(this);
    // The clock, wins and score over the right end of the menu bar: a narrow
    // window folds tool buttons away, never the readout. A child of the
    // window itself, so that a screen reader finds it in the window.
    FReadout = new TReadoutWidget(this);
}

void TFormMain::LoadToolbarImages()
{
    // Strips of 24 x 24 cells: light (normal), full (under the mouse), grey.
    static constexpr TIconStrip Strips[]
        = {{114, QIcon::Normal}, {113, QIcon::Active}, {115, QIcon::Disabled}};
    std::array<QIcon, 10> icons;
    MakeStripIcons(*FObjects.Module, Strips, 24, icons);
    // Review's and the tutorial's pictures are their own strips.
    for (const TActionRow& row : ActionTable())
        if (row.Image >= 0 && row.Image < 10 && row.Category != TActionCategory::Learn
            && row.Category != TActionCategory::Tutorial)
            (FActions.*row.Member)->setIcon(icons[row.Image]);
}

void TFormMain::ApplyTexts()
{
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuFile"))->setTitle(tr("&File"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"))->setTitle(tr("&Game"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuTools"))->setTitle(tr("&Tools"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuHelp"))->setTitle(tr("&Help"));
    FFileMenu->findChild<QMenu*>(QStringLiteral("MenuNew"))->setTitle(tr("&New"));
    for (const TActionRow& row : ActionTable()) {
        QAction* action = FActions.*row.Member;
        if (row.Text) action->setText(tr(row.Text));
        if (!row.Hint) continue;
        const QStringList hint = tr(row.Hint).split(QLatin1Char('|'));
        // A button with only a picture still has a name for a screen reader.
        if (!row.Text) action->setText(hint.front());
        // The tooltip names the key, so a player learns it where it shows.
        action->setToolTip(TipWithKeys(hint.front(), action->shortcuts()));
        action->setStatusTip(hint.back());
    }
    for (int t = 0; t < 6; ++t) {
        FActions.GameType(t)->setText(ui::GameTypeName(t));
        FActions.GameType(t)->setToolTip(FServices.Texts->NewGameHint(t));
    }
    FActions.FileNew1->setToolTip(FActions.GameType(FModel->CheckedGameType())->toolTip());
    for (int i = 0; i < 4; ++i)
        if (QPushButton* button = FBoard->AnswerButtons()[i]) {
            button->setText(FActions.Answer(i)->text());
            button->setAccessibleName(SpokenText(button->text()));
            QString tip = FActions.Answer(i)->text();
            tip.remove(QLatin1Char('&'));
            button->setToolTip(QStringLiteral("%1 (%2)").arg(
                tip, FActions.Answer(i)->shortcut().toString(QKeySequence::NativeText)));
        }
    FModel->SetSignTexts({ui::ShownSign(0), ui::ShownSign(1), ui::ShownSign(2), ui::ShownSign(3)});
    setWindowTitle(FModel->Title());
}

void TFormMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && FModel) {
        ui::RunLanguageChange([this] {
            ApplyTexts();
            FModel->RefreshExpression(false);
        });
    }
    if (event->type() == QEvent::WindowStateChange && FPresence) FPresence->Follow();
    QMainWindow::changeEvent(event);
}

void TFormMain::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (FPresence) FPresence->ApplicationStateChanged(state);
}

void TFormMain::PlaceReadout()
{
    if (!FReadout) return;
    QMenuBar* bar = menuBar();
    const QSize size = FReadout->sizeHint();
    const QPoint barTopLeft = bar->mapTo(this, QPoint(0, 0));
    FReadout->setGeometry(barTopLeft.x() + bar->width() - size.width() - 4,
        barTopLeft.y() + (bar->height() - size.height()) / 2, size.width(), size.height());
    FReadout->raise();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceReadout();
    if (watched == menuBar() && event->type() == QEvent::MouseButtonPress) {
        // While paused a click on a menu only resumes the game.
        if (FModel->ResumeIfPaused()) return true;
    }
    if (watched == FToolBar && event->type() == QEvent::ToolTip && !FObjects.Settings.Get().gToolbarHints)
        return true;
    if (watched == FBoard->SiteLabel() && event->type() == QEvent::MouseButtonRelease) {
        if (!FModel->ResumeIfPaused()) TCommands::Web(*this);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::focusNextPrevChild(bool next)
{
    // The table's own order: the board first, then its other controls.
    if (TBoardKeys* keys = FBoard->BoardKeys(); keys && keys->FocusNextPrev(next)) return true;
    return QMainWindow::focusNextPrevChild(next);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (!FSessionEnding && !FFinished && !FModel->CanClose()) {
        event->ignore();
        return;
    }
    if (FHelp) FHelp->close();
    event->accept();
    if (!FSessionEnding && !FFinished && FClosingSave) {
        // Told while the table is still in view; a failed write is not
        // worth a question, only the news of what was lost.
        const QString lost = FClosingSave();
        if (!lost.isEmpty()) ui::Ask(this, lost, QMessageBox::Ok, QMessageBox::Ok, ui::TMsgKind::Warning);
    }
    Finish();
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The resize that comes with the first showing arrives before the window
    // counts as visible: lay out now.
    TableResized();
}

// ---- The view: texts and actions ----------------------------------------------

void TFormMain::ApplyActionStates()
{
    for (int a = 0; a < ActionCount; ++a)
        if (QAction* action = FActions.ForModel(static_cast<TAction>(a)))
            action->setEnabled(FModel->ActionEnabled(static_cast<TAction>(a)));
}

void TFormMain::GameFileOpened(const QString& fileName)
{
    if (FRecent) FRecent->Menu().AddFile(fileName);
}

void TFormMain::CloseSplash()
{
    FStart->CloseSplash();
}

void TFormMain::SplashComing()
{
    FStart->SplashComing();
}

void TFormMain::SetSplash(QWidget* splash)
{
    FStart->SetSplash(splash);
}

control::THistMenu& TFormMain::History()
{
    return FRecent->Menu();
}

bool TFormMain::SaveRecentGames()
{
    return FRecent->Save();
}

void TFormMain::NewGameHintChanged(const QString& hint)
{
    FActions.FileNew1->setToolTip(hint);
}

void TFormMain::ApplyToolbarOptions()
{
    for (QToolButton* button : FToolBar->findChildren<QToolButton*>())
        button->setAutoRaise(FObjects.Settings.Get().gFlatButtons);
}

// ---- The board, as tests and the tutorial see it ------------------------------

// clang-format off
QWidget* TFormMain::Table() const { return FBoard->Table(); }
QWidget* TFormMain::CardBox(int slot) const { return FBoard->CardBox(slot); }
QWidget* TFormMain::OperatorBox(int index) const { return FBoard->OperatorBox(index); }
QWidget* TFormMain::ParenBox(int index) const { return FBoard->ParenBox(index); }
QWidget* TFormMain::Shoe() const { return FBoard->Shoe(); }
QWidget* TFormMain::MoveBox() const { return FBoard->MoveBox(); }
QLabel* TFormMain::HintLabel() const { return FBoard->HintLabel(); }
QWidget* TFormMain::Announcer() const { return FBoard->Announcer(); }
QWidget* TFormMain::Readout() const { return FReadout; }
QPoint TFormMain::BoardOrigin() const { return FBoard->Layout().Origin(); }
const TTableLayout& TFormMain::Layout() const { return FBoard->Layout(); }
TBoardKeys* TFormMain::BoardKeys() const { return FBoard->BoardKeys(); }
void TFormMain::SetFlightStepDelay(int milliseconds) { FBoard->SetFlightStepDelay(milliseconds); }
void TFormMain::PaintBox(TBoxWidget& box, QPainter& painter) { FBoard->PaintBox(box, painter); }
void TFormMain::ClickBox(TBoxWidget& box) { FBoard->ClickBox(box); }
void TFormMain::TableResized() { FBoard->TableResized(); }
void TFormMain::PaintTable(QPainter& painter, const QRect& area) { FBoard->PaintTable(painter, area); }
// clang-format on

} // namespace zx::table
