// TFormMain: construction, menus, toolbar, texts and the parts of the table
// view that are not drawing.
#include "zx/table/form_main.h"
#include "zx/table/window_placement.h"

#include "table_widgets.h"

#include "zx/table/board_keys.h"
#include "zx/table/kept_game.h"
#include "zx/table/string_table_texts.h"

#include <zx/control/help_window.h>
#include <zx/control/hist_menu.h>
#include <zx/control/web_links.h>
#include <zx/registry.h>
#include <zx/settings/expression_font.h>
#include <zx/settings/settings.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/gameinfo.h>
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

const std::string HistoryKey = SettingsSubkey("History");

// How long the program must stay inactive before a game pauses for it: a
// glance at another window, or focus passing between the program's own
// windows, is no absence; a locked screen or another program in use is.
constexpr int AwayDelayMs = 1500;

// The stored names "0", "1", ... up to the first missing one; blank ones left out.
QStringList ReadHistoryNames(const reg::RegKey& key)
{
    QStringList files;
    for (int n = 0;; ++n) {
        const auto value = key.readString(std::to_string(n));
        if (!value) break;
        const QString file = QString::fromStdString(*value);
        if (!file.trimmed().isEmpty()) files.append(file);
    }
    return files;
}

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
    FModel = std::make_unique<TTableModel>(FServices, *this);
    FPause.SetBounce(objects.PauseBounce);
    ConnectModel();

    FTable = new TTableWidget(*this);
    setCentralWidget(FTable);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateBoardControls();
    setMinimumSize(640, 480);
    resize(800, 600);

    FModel->Send(gcApplyOptions);
    FModel->ClearBoard();
    ApplyTexts();
    LoadToolbarImages();
    TableResized();

    FHistory = new control::THistMenu(this);
    FHistory->SetHotKey(true);
    FHistory->OnClick = [this](int index) {
        const QString file = FHistory->GetFile(index);
        if (file != QString::fromStdString(FServices.Scores->FileName())) FModel->Send(gcOpenGame, 0, file);
    };
    FHistory->OnLoadHis = [this](QStringList& files) { LoadHistory(files); };
    FHistory->OnSaveHis = [this] { SaveHistory(); };
    FHistory->AttachTo(FFileMenu, FHistoryAfter);
    FHistory->LoadHistory();
    ApplyActionStates();

    FAwayCheck = new QTimer(this);
    FAwayCheck->setSingleShot(true);
    FAwayCheck->setInterval(AwayDelayMs);
    connect(FAwayCheck, &QTimer::timeout, this, &TFormMain::FollowPresence);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFormMain::ApplicationStateChanged);
}

TFormMain::~TFormMain()
{
    if (FHistory) FHistory->SaveHistory();
    // Features hold the model; the model calls back into some of them.
    for (auto& feature : FFeatures) feature.reset();
    FModel.reset();
}

void TFormMain::ConnectModel()
{
    TTableModel* model = FModel.get();
    connect(model, &TTableModel::BoardChanged, this, &TFormMain::RepaintBoard);
    connect(model, &TTableModel::ReadoutChanged, this, &TFormMain::ShowReadout);
    connect(model, &TTableModel::ActionsChanged, this, &TFormMain::ApplyActionStates);
    connect(model, &TTableModel::TitleChanged, this, &QWidget::setWindowTitle);
    connect(model, &TTableModel::HandDecided, this, &TFormMain::AnnounceOutcome);
}

void TFormMain::StartTable(const QString& commandLineFile)
{
    if (!commandLineFile.isEmpty()) {
        ShowBoard(false);
        FModel->Send(gcOpenGame, 0, commandLineFile);
    } else {
        FModel->ActionNewGame();
    }
    // After the first game is made (it is posted).
    QMetaObject::invokeMethod(this, &TFormMain::OfferKeptGame, Qt::QueuedConnection);
}

QString SaveRunSettings(TFormMain& form, TGameObjects& objects, const std::function<bool()>& saveSounds)
{
    QString reason;
    auto note = [&reason](bool kept) {
        if (!kept && reason.isEmpty())
            reason = QString::fromStdString(reg::RegistryStore::user()->lastError());
        return kept;
    };
    TKeptAtExit kept;
    kept.History = note(form.SaveRecentGames());
    kept.Sounds = note(!saveSounds || saveSounds());
    kept.Settings = note(KeepWindowPlacement(form) && objects.SaveSettings());
    return NotKeptMessage(kept, reason);
}

void TFormMain::ReportHiScoreProblem()
{
    if (FFinished || FHiScoreProblemTold || FObjects.HiScoreProblem.isEmpty()) return;
    FHiScoreProblemTold = true;
    ui::Ask(this, FObjects.HiScoreProblem, QMessageBox::Ok, QMessageBox::Ok, ui::TMsgKind::Warning);
}

void TFormMain::OfferKeptGame()
{
    if (FFinished) return;
    // The splash closes first; the offer follows it.
    if (FSplashComing) {
        FKeptOfferWaiting = true;
        return;
    }
    const QString file = TakeKeptGame();
    if (file.isEmpty()) return;
    const QString question = tr("Zentorix was ended while a game was not saved. The game was kept in "
                                "\"%1\".\n\nDo you want to open it now?")
                                 .arg(QDir::toNativeSeparators(file));
    if (ui::Ask(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::TMsgKind::Question)
        == QMessageBox::Yes)
        FModel->Send(gcOpenGame, 0, file);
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
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("ToolBarMenu"));
    bar->installEventFilter(this);
    FFileMenu = bar->addMenu(QString());
    FFileMenu->setObjectName(QStringLiteral("MenuFile"));
    QMenu* newMenu = FFileMenu->addMenu(QString());
    newMenu->setObjectName(QStringLiteral("MenuNew"));
    const TMainActions& a = FActions;
    for (int t = 0; t < 5; ++t) newMenu->addAction(a.GameType(t));
    newMenu->addSeparator();
    newMenu->addActions({a.ActionNumberedDeal, a.ActionDailyDeal});
    newMenu->addSeparator();
    newMenu->addAction(a.Action_GameNet);
    FFileMenu->addActions({a.FileOpen1, a.FileSave1, a.FileSaveAs1});
    FHistoryAfter = FFileMenu->addSeparator();
    FHistoryAfter->setObjectName(QStringLiteral("MenuItemHistoryAfter"));
    FFileMenu->addAction(a.FileExit1);

    QMenu* game = bar->addMenu(QString());
    game->setObjectName(QStringLiteral("MenuGame"));
    game->addActions({a.ActionGameGo, a.ActionGameEnd, a.ActionGamePause, a.ActionGameHint});
    game->addSeparator();
    game->addActions(
        {a.ActionGameScoreTable, a.ActionGameInfo, a.ActionGameStatistics, a.Action_WorldChampion});

    QMenu* tools = bar->addMenu(QString());
    tools->setObjectName(QStringLiteral("MenuTools"));
    tools->addActions({a.ActionToolsOptions, a.ActionToolsLearn, a.ActionToolsSetPlayer});

    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("MenuHelp"));
    help->addActions({a.HelpRules1, a.HelpContents1, a.ActionHelp_Turtor});
    help->addSeparator()->setVisible(false);
    help->addActions({a.ActionInternetWeb, a.ActionInternetSendMail});
    help->addSeparator();
    help->addAction(a.HelpAbout1);

    // Opened from the keyboard while paused: the menu only resumes the game.
    for (QMenu* top : {FFileMenu, game, tools, help})
        connect(top, &QMenu::aboutToShow, this, [this, top] {
            if (FModel->ResumeIfPaused()) QMetaObject::invokeMethod(top, &QMenu::close, Qt::QueuedConnection);
        });

    FGameTypeMenu = new QMenu(this);
    FGameTypeMenu->setObjectName(QStringLiteral("PopupMenuGameType"));
    for (int t = 0; t < 5; ++t) FGameTypeMenu->addAction(a.GameType(t));
    FGameTypeMenu->addSeparator();
    FGameTypeMenu->addActions({a.ActionNumberedDeal, a.ActionDailyDeal});
}

void TFormMain::CreateToolBar()
{
    FToolBar = addToolBar(QString());
    FToolBar->setObjectName(QStringLiteral("ToolBarMain"));
    FToolBar->setMovable(false);
    FToolBar->setFloatable(false);
    FToolBar->setIconSize(QSize(24, 24));
    FToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    FToolBar->installEventFilter(this);
    const TMainActions& a = FActions;
    FToolBar->addAction(a.FileNew1);
    if (auto* button = qobject_cast<QToolButton*>(FToolBar->widgetForAction(a.FileNew1))) {
        button->setMenu(FGameTypeMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    FToolBar->addActions({a.FileOpen1, a.FileSave1});
    FToolBar->addSeparator();
    FToolBar->addActions({a.ActionGameGo, a.ActionGameEnd, a.ActionGameHint});
    FToolBar->addSeparator();
    FToolBar->addActions({a.ActionGameScoreTable, a.ActionToolsOptions});
    FToolBar->addSeparator();
    FToolBar->addActions({a.ActionToolsLearn, a.ActionHelp_Turtor});
    FToolBar->addSeparator();
    FToolBar->addAction(a.HelpRules1);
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
    for (const TIconStrip& strip : Strips) AddStripIcons(*FObjects.Module, strip, 24, icons);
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
        if (QPushButton* button = FAnswerButtons[i]) {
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
        ApplyTexts();
        FModel->RefreshExpression(false);
    }
    if (event->type() == QEvent::WindowStateChange && FModel) FollowPresence();
    QMainWindow::changeEvent(event);
}

void TFormMain::ApplicationStateChanged(Qt::ApplicationState state)
{
    FAppState = state;
    if (state == Qt::ApplicationActive)
        FollowPresence();
    else if (FAwayCheck)
        FAwayCheck->start();
}

void TFormMain::FollowPresence()
{
    if (!FModel || !FAwayCheck || FFinished) return;
    const bool away = (windowState() & Qt::WindowMinimized) || FAppState != Qt::ApplicationActive;
    if (!away) {
        FAwayCheck->stop();
        FModel->ResumeOnReturn();
        return;
    }
    // Cards in flight finish first; the check comes again.
    if (!FModel->PauseWhileAway() && FModel->Running() && !FModel->Paused() && !FModel->TutorialRunning())
        FAwayCheck->start();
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
    if (watched == FSiteLabel && event->type() == QEvent::MouseButtonRelease) {
        if (!FModel->ResumeIfPaused()) OnOpenWeb();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::focusNextPrevChild(bool next)
{
    // The table's own order: the board first, then its other controls.
    if (FKeys && FKeys->FocusNextPrev(next)) return true;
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

// ---- Help, links, information -------------------------------------------------

void TFormMain::OnHelpTopic(const char* topic)
{
    FModel->SuspendClock();
    if (!FHelp) FHelp = new control::THelpWindow(this);
    FHelp->ShowTopic(QString::fromLatin1(topic));
    FModel->ResumeClock();
}

void TFormMain::OnGameInfo()
{
    // The clock goes on while the dialog is open: the hand stays in view.
    // The record's clock is as of its last stop or pause; the table's is now.
    scores::TGameHeader header = FServices.Scores->Header();
    header.Clock = FModel->GameTime();
    ui::ShowGameInfo(header, FServices.Settings->Get().gTotalPuzzles, FServices.Settings->Get().gTotalWins, this,
        FGameInfoNote);
}

void TFormMain::OnOpenWeb()
{
    control::OpenExternalUrl(QUrl(control::WebSiteAddress()));
}

void TFormMain::OnSendMail()
{
    control::OpenExternalUrl(control::MailUrl(control::SupportMailAddress()));
}

void TFormMain::LoadHistory(QStringList& files)
{
    // The file as it is now: another instance may have written it since
    // this process first read it.
    reg::RegistryBatch reading;
    auto key = reg::RegKey::open(HistoryKey, true, reading.store());
    if (!key) return;
    files.append(ReadHistoryNames(*key));
    FLoadedHistory = files;
}

bool TFormMain::SaveHistory()
{
    QStringList files;
    for (int i = 0; i < FHistory->ItemCount(); ++i) files.append(FHistory->GetFile(i));
    // A run that opened nothing leaves the list another instance may have
    // written since this one started.
    if (files == FLoadedHistory) return true;
    reg::RegistryBatch batch;
    auto key = reg::RegKey::open(HistoryKey, true, batch.store());
    if (!key) return false;
    // Names another instance filed meanwhile follow this run's own.
    for (const QString& file : ReadHistoryNames(*key)) {
        if (files.size() >= FHistory->MaxHistory()) break;
        if (!files.contains(file) && !FLoadedHistory.contains(file)) files.append(file);
    }
    for (int i = 0; i < files.size(); ++i) key->writeString(std::to_string(i), files.at(i).toStdString());
    key.reset();
    if (!batch.commit()) return false;
    FLoadedHistory = files;
    return true;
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
    if (FHistory) FHistory->AddFile(fileName);
}

void TFormMain::CloseSplash()
{
    if (FSplash) {
        // Hidden now: the splash refuses to close by itself (Esc does not
        // end it), and its deletion waits for the question that follows.
        FSplash->hide();
        FSplash->deleteLater();
        FSplash = nullptr;
    }
    FSplashComing = false;
    if (FKeptOfferWaiting) {
        FKeptOfferWaiting = false;
        OfferKeptGame();
    }
    // The first-run prompt closes the splash (there may be none): the
    // start's news comes now, with nothing standing over it.
    ReportHiScoreProblem();
}

void TFormMain::NewGameHintChanged(const QString& hint)
{
    FActions.FileNew1->setToolTip(hint);
}

void TFormMain::ApplyOptions()
{
    for (QToolButton* button : FToolBar->findChildren<QToolButton*>())
        button->setAutoRaise(FObjects.Settings.Get().gFlatButtons);
    const TExpressionFont& expressionFont = FObjects.Settings.Get().gExpressionFont;
    const QFont font = ExpressionQFont(expressionFont);
    QPalette palette = FHintLabel->palette();
    palette.setColor(QPalette::WindowText, ColorFromRef(expressionFont.Color));
    FExpressionFont = font;
    for (QLabel* label : {FHintLabel, FResultLabel}) {
        label->setFont(font);
        label->setPalette(palette);
        label->adjustSize();
    }
    FHintLabel->setVisible(
        (FHintLabel->isVisible() && FObjects.Settings.Get().gExpressionHint) || FModel->ReviewMode());
    PlaceControls();
}

} // namespace zx::table
