// TFormMain: construction, menus, toolbar, texts and the parts of the table
// view that are not drawing.
#include "form_parts.h"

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
#include "zx/table/board_view.h"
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
#include <QToolBar>
#include <QToolButton>

namespace zx::table {

namespace {

// A caption as it is read out: without its access key, also where a language
// writes the key after the text ("发牌(&D)"). By hand, not by a regular
// expression: its engine would be the start's only user of PCRE's JIT.
QString SpokenText(QString text)
{
    const auto opens = [](QChar c) { return c == QLatin1Char('(') || c == QChar(0xFF08); };
    const auto closes = [](QChar c) { return c == QLatin1Char(')') || c == QChar(0xFF09); };
    for (qsizetype i = 0; i + 3 < text.size(); ++i) {
        if (!opens(text[i]) || text[i + 1] != QLatin1Char('&') || closes(text[i + 2]) || !closes(text[i + 3]))
            continue;
        qsizetype from = i;
        while (from > 0 && text[from - 1].isSpace()) --from;
        text.remove(from, i + 4 - from);
        i = from - 1;
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

TFormMain::TParts::TParts(TFormMain& window)
    : Window(window)
{
}

TFormMain::TParts::~TParts() = default;

TFormMain::TFormMain(TGameObjects& objects, const TTableServices& services, QWidget* parent)
    : QMainWindow(parent)
    , FObjects(objects)
    , FServices(services)
    , FParts(std::make_unique<TParts>(*this))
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
        FParts->Dialogs = std::make_unique<TWindowDialogs>(this, *FServices.Scores);
        FServices.Dialogs = FParts->Dialogs.get();
    }
    if (!FServices.Timer) {
        FParts->TimerSource = std::make_unique<TQtTimerSource>([this] {
            if (FModel) FModel->OnClockTimer();
        });
        FServices.Timer = FParts->TimerSource.get();
    }
    if (!FServices.Texts) {
        FParts->Texts = CreateStringTableTexts();
        FServices.Texts = FParts->Texts.get();
    }
    FBoard = std::make_unique<TBoardView>(*this, objects, FServices);
    FModel = std::make_unique<TTableModel>(FServices, *FBoard);
    FHost = std::make_unique<TFormHost>(*this);
    TTableModel* model = FModel.get();
    connect(model, &TTableModel::BoardChanged, FBoard.get(), &TBoardView::RepaintBoard);
    connect(model, &TTableModel::ReadoutChanged, this, [this] {
        if (FParts->Speech) FParts->Speech->ShowReadout();
    });
    connect(model, &TTableModel::ActionsChanged, this, &TFormMain::ApplyActionStates);
    connect(model, &TTableModel::TitleChanged, this, &QWidget::setWindowTitle);
    connect(model, &TTableModel::HandDecided, this, [this](int answer, bool won) {
        if (FParts->Speech) FParts->Speech->AnnounceOutcome(answer, won);
    });

    setCentralWidget(FBoard->CreateTable());
    CreateActions();
    FParts->CreateMenus();
    FParts->CreateToolBar();
    FBoard->CreateControls();
    FParts->Speech = std::make_unique<TTableSpeech>(
        *FModel, FServices, FParts->Readout, qobject_cast<TAnnouncer*>(FBoard->Announcer()));
    setMinimumSize(640, 480);
    resize(800, 600);

    FModel->Send(gcApplyOptions);
    FModel->ClearBoard();
    ApplyTexts();
    FParts->LoadToolbarImages();
    FBoard->TableResized();

    FParts->Recent = std::make_unique<TRecentGames>(
        this, FParts->FileMenu, FParts->HistoryAfter, [this](const QString& file) {
            if (file != QString::fromStdString(FServices.Scores->FileName()))
                FModel->Send(gcOpenGame, 0, file);
        });
    ApplyActionStates();

    auto finished = [this] { return FFinished; };
    FParts->Presence = new TPresence(*this, *FModel, finished);
    FParts->Start = new TStartSequence(*this, *FModel, FObjects.HiScoreProblem, finished);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFormMain::ApplicationStateChanged);
    // From here on every change of the settings shows on the table.
    TBasicTheme* theme = FObjects.Theme.get();
    new TSettingsFollower(*FServices.Settings, *FModel, [theme] { return theme && theme->Picking(); }, this);
}

TFormMain::~TFormMain()
{
    if (FParts->Recent) FParts->Recent->Menu().SaveHistory();
    // Features hold the model; the model calls back into some of them.
    for (auto& feature : FFeatures) feature.reset();
    FModel.reset();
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
    QMetaObject::invokeMethod(FParts->Start, &TStartSequence::OfferKeptGame, Qt::QueuedConnection);
}

void TFormMain::EndSession()
{
    if (FFinished || FSessionEnding) return;
    FSessionEnding = true;
    FModel->SuspendClock();
    KeepUnsavedGame(*FServices.Scores, FModel->GameTime());
    if (FParts->Help) FParts->Help->close();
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

control::THelpWindow* TFormMain::HelpWindow() const
{
    return FParts->Help.data();
}

QWidget* TFormMain::Readout() const
{
    return FParts->Readout;
}

void TFormMain::SetClosingSave(std::function<QString()> save)
{
    FParts->ClosingSave = std::move(save);
}

void TFormMain::SetGameInfoNote(std::function<QString()> note)
{
    FParts->GameInfoNote = std::move(note);
}

// ---- Actions and menus --------------------------------------------------------

void TFormMain::TParts::CreateMenus()
{
    const TMainMenus menus = CreateMainMenus(Window, Window.FActions);
    FileMenu = menus.File;
    ToolsMenu = menus.Tools;
    GameTypeMenu = menus.GameType;
    HistoryAfter = menus.HistoryAfter;
    Window.menuBar()->installEventFilter(&Window);
    // Opened from the keyboard while paused: the menu only resumes the game.
    for (QMenu* top : menus.Top)
        connect(top, &QMenu::aboutToShow, &Window, [this, top] {
            if (Window.FModel->ResumeIfPaused())
                QMetaObject::invokeMethod(top, &QMenu::close, Qt::QueuedConnection);
        });
}

void TFormMain::TParts::CreateToolBar()
{
    ToolBar = CreateMainToolBar(Window, Window.FActions, GameTypeMenu);
    ToolBar->installEventFilter(&Window);
    // The clock, wins and score over the right end of the menu bar: a narrow
    // window folds tool buttons away, never the readout. A child of the
    // window itself, so that a screen reader finds it in the window.
    Readout = new TReadoutWidget(&Window);
}

void TFormMain::TParts::LoadToolbarImages()
{
    // Strips of 24 x 24 cells: light (normal), full (under the mouse), grey.
    static constexpr TIconStrip Strips[]
        = {{114, QIcon::Normal}, {113, QIcon::Active}, {115, QIcon::Disabled}};
    std::array<QIcon, 10> icons;
    MakeStripIcons(*Window.FObjects.Module, Strips, 24, icons);
    // Review's and the tutorial's pictures are their own strips.
    for (const TActionRow& row : ActionTable())
        if (row.Image >= 0 && row.Image < 10 && row.Category != TActionCategory::Learn
            && row.Category != TActionCategory::Tutorial)
            (Window.FActions.*row.Member)->setIcon(icons[row.Image]);
}

void TFormMain::ApplyTexts()
{
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuFile"))->setTitle(tr("&File"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"))->setTitle(tr("&Game"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuTools"))->setTitle(tr("&Tools"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuHelp"))->setTitle(tr("&Help"));
    FParts->FileMenu->findChild<QMenu*>(QStringLiteral("MenuNew"))->setTitle(tr("&New"));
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
    if (event->type() == QEvent::WindowStateChange && FParts->Presence) FParts->Presence->Follow();
    QMainWindow::changeEvent(event);
}

void TFormMain::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (FParts->Presence) FParts->Presence->ApplicationStateChanged(state);
}

void TFormMain::TParts::PlaceReadout()
{
    if (!Readout) return;
    QMenuBar* bar = Window.menuBar();
    const QSize size = Readout->sizeHint();
    const QPoint barTopLeft = bar->mapTo(&Window, QPoint(0, 0));
    Readout->setGeometry(barTopLeft.x() + bar->width() - size.width() - 4,
        barTopLeft.y() + (bar->height() - size.height()) / 2, size.width(), size.height());
    Readout->raise();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        FParts->PlaceReadout();
    if (watched == menuBar() && event->type() == QEvent::MouseButtonPress) {
        // While paused a click on a menu only resumes the game.
        if (FModel->ResumeIfPaused()) return true;
    }
    if (watched == FParts->ToolBar && event->type() == QEvent::ToolTip
        && !FObjects.Settings.Get().gToolbarHints)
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
    if (FParts->Help) FParts->Help->close();
    event->accept();
    if (!FSessionEnding && !FFinished && FParts->ClosingSave) {
        // Told while the table is still in view; a failed write is not
        // worth a question, only the news of what was lost.
        const QString lost = FParts->ClosingSave();
        if (!lost.isEmpty()) ui::Ask(this, lost, QMessageBox::Ok, QMessageBox::Ok, ui::TMsgKind::Warning);
    }
    Finish();
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A resize that came while the window was hidden (before its first
    // showing) was put off: lay out now. One laid out by the showing's own
    // resize is not laid out again.
    FBoard->LayOutIfPending();
}

// ---- The view: texts and actions ----------------------------------------------

void TFormMain::ApplyActionStates()
{
    for (int a = 0; a < ActionCount; ++a)
        if (QAction* action = FActions.ForModel(static_cast<TAction>(a)))
            action->setEnabled(FModel->ActionEnabled(static_cast<TAction>(a)));
}

void TFormMain::TParts::GameFileOpened(const QString& fileName)
{
    if (Recent) Recent->Menu().AddFile(fileName);
}

void TFormMain::TParts::CloseSplash()
{
    Start->CloseSplash();
}

void TFormMain::SplashComing()
{
    FParts->Start->SplashComing();
}

void TFormMain::SetSplash(QWidget* splash)
{
    FParts->Start->SetSplash(splash);
}

control::THistMenu& TFormMain::History()
{
    return FParts->Recent->Menu();
}

bool TFormMain::SaveRecentGames()
{
    return FParts->Recent->Save();
}

void TFormMain::TParts::NewGameHintChanged(const QString& hint)
{
    Window.FActions.FileNew1->setToolTip(hint);
}

void TFormMain::TParts::ApplyToolbarOptions()
{
    for (QToolButton* button : ToolBar->findChildren<QToolButton*>())
        button->setAutoRaise(Window.FObjects.Settings.Get().gFlatButtons);
}

} // namespace zx::table
