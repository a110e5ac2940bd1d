// TFormMain: construction, actions, menus, toolbar, texts and the parts of
// the table view that are not drawing.
#include "zx/table/form_main.h"

#include "table_widgets.h"

#include "zx/table/kept_game.h"

#include <zx/control/help_window.h>
#include <zx/control/hist_menu.h>
#include <zx/control/web_links.h>
#include <zx/registry.h>
#include <zx/settings/settings.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/gameinfo.h>
#include <zx/ui/splash.h>
#include <zx/ui/strings.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace zx::table {

namespace {

const std::string HistoryKey = SettingsSubkey("History");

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

// Main-list actions in the order of TAction, by object name.
constexpr const char* ModelActionNames[ActionCount]
    = {"Action_Deal", "Action_Ok", "Action_NoAnswer", "Action_GiveUp", "ActionGameGo", "ActionGamePause",
        "ActionGameEnd", "Action_WorldChampion", "ActionToolsLearn", "FileSave1", "FileSaveAs1"};

// The keyboard's signs as the typeset ones the player reads; a language's
// own signs pass unchanged.
QString ShownSign(const QString& sign)
{
    if (sign == QLatin1String("-")) return QStringLiteral("\u2212");
    if (sign == QLatin1String("*")) return QStringLiteral("\u00d7");
    if (sign == QLatin1String("/")) return QStringLiteral("\u00f7");
    return sign;
}

} // namespace

TFormMain::TFormMain(TGameObjects& objects, QWidget* parent)
    : QMainWindow(parent)
    , FObjects(objects)
{
    Q_ASSERT(objects.Started());
    setObjectName(QStringLiteral("frmMain"));
    FDialogs = std::make_unique<TWindowDialogs>(this, *objects.Scores);
    FTimerSource = std::make_unique<TQtTimerSource>([this] {
        if (FModel) FModel->OnClockTimer();
    });
    TTableServices services;
    services.Cards = objects.Cards.get();
    services.Solver = objects.Solver.get();
    services.Evaluator = objects.Parser.get();
    services.Theme = objects.Theme.get();
    services.Dialogs = FDialogs.get();
    services.Timer = FTimerSource.get();
    services.Scores = objects.Scores.get();
    services.Settings = &objects.Settings;
    FModel = std::make_unique<TTableModel>(services, *this);
    FModel->SetPauseBounce(objects.PauseBounce);

    FTable = new TTableWidget(*this);
    setCentralWidget(FTable);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateBoardControls();
    LayoutBoard();
    setMinimumSize(640, 480);
    resize(800, 600);

    FModel->Send(gcApplyOptions);
    FModel->ClearBoard();
    ApplyTexts();
    LoadToolbarImages();
    MoveBoard(QPoint(5, 200));
    TableResized();

    FHistory = new control::THistMenu(this);
    FHistory->SetHotKey(true);
    FHistory->OnClick = [this](int index) {
        const QString file = FHistory->GetFile(index);
        if (file != QString::fromStdString(FObjects.Scores->FileName())) FModel->Send(gcOpenGame, 0, file);
    };
    FHistory->OnLoadHis = [this](QStringList& files) { LoadHistory(files); };
    FHistory->OnSaveHis = [this] { SaveHistory(); };
    FHistory->AttachTo(FFileMenu, FHistoryAfter);
    FHistory->LoadHistory();
    ActionsChanged();
}

TFormMain::~TFormMain()
{
    if (FHistory) FHistory->SaveHistory();
    FModel.reset();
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

void TFormMain::OfferKeptGame()
{
    if (FFinished) return;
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
    KeepUnsavedGame(*FObjects.Scores, FModel->GameTime());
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

QAction* TFormMain::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

void TFormMain::SetClockSource(ITimerSource& source)
{
    FModel->SetTimer(source);
}

control::THelpWindow* TFormMain::HelpWindow() const
{
    return FHelp.data();
}

ITimerSource& TFormMain::DefaultClockSource()
{
    return *FTimerSource;
}

// ---- Actions and menus --------------------------------------------------------

void TFormMain::RunMainAction(void (TTableModel::*handler)())
{
    // While paused every action of the main list only resumes the game.
    if (FModel->InterceptMainAction()) return;
    (FModel.get()->*handler)();
}

void TFormMain::CreateActions()
{
    auto make = [this](const char* name, const QKeySequence& key = {}) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) action->setShortcut(key);
        addAction(action); // shortcuts work without a menu
        return action;
    };
    auto main = [this, make](const char* name, void (TTableModel::*handler)(), const QKeySequence& key = {}) {
        QAction* action = make(name, key);
        connect(action, &QAction::triggered, this, [this, handler] { RunMainAction(handler); });
        return action;
    };
    main("FileNew1", &TTableModel::ActionNewGame);
    main("FileOpen1", &TTableModel::ActionOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    main("FileSave1", &TTableModel::ActionSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    main("FileSaveAs1", &TTableModel::ActionSaveAs);
    QAction* exit = make("FileExit1");
    connect(exit, &QAction::triggered, this, [this] {
        if (FModel->InterceptMainAction()) return;
        if (FHelp) FHelp->close();
        close();
    });
    main("ActionGameGo", &TTableModel::ActionStart, QKeySequence(Qt::Key_F4));
    main("ActionGamePause", &TTableModel::ActionPause, QKeySequence(Qt::CTRL | Qt::Key_P));
    main("ActionGameScoreTable", &TTableModel::ActionHiScores);
    main("ActionGameEnd", &TTableModel::ActionStop, QKeySequence(Qt::CTRL | Qt::Key_F4));
    QAction* world = make("Action_WorldChampion");
    world->setVisible(false);
    auto plain = [this, make](const char* name, void (TFormMain::*handler)(), const QKeySequence& key = {}) {
        QAction* action = make(name, key);
        connect(action, &QAction::triggered, this, [this, handler] {
            if (FModel->InterceptMainAction()) return;
            (this->*handler)();
        });
        return action;
    };
    plain("ActionGameInfo", &TFormMain::OnGameInfo);
    main("ActionToolsSetPlayer", &TTableModel::ActionSelectPlayer);
    plain("HelpRules1", &TFormMain::OnHelpRules, QKeySequence(Qt::Key_F1));
    make("HelpContents1")->setEnabled(false);
    plain("ActionInternetWeb", &TFormMain::OnOpenWeb);
    plain("ActionInternetSendMail", &TFormMain::OnSendMail);
    QAction* about = make("HelpAbout1");
    connect(about, &QAction::triggered, this, [this] {
        if (FModel->InterceptMainAction()) return;
        FModel->SuspendClock();
        ui::ShowAbout(this);
        FModel->ResumeClock();
    });
    // Review, preferences, languages and the tutorial join with their features.
    for (const char* name :
        {"ActionToolsOptions", "ActionToolsLearn", "ActionTools_Languages", "ActionHelp_Turtor"})
        make(name)->setVisible(false);
    Action(QStringLiteral("ActionToolsLearn"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Action(QStringLiteral("ActionHelp_Turtor"))->setShortcut(QKeySequence(Qt::Key_F2));

    // The game types: not intercepted while paused.
    FTypeGroup = new QActionGroup(this);
    static constexpr const char* TypeNames[6] = {"Action_GameOverall", "Action_Game15", "Action_Game30",
        "Action_Game60", "Action_Game120", "Action_GameNet"};
    for (int t = 0; t < 6; ++t) {
        QAction* action = make(TypeNames[t]);
        FTypeActions[t] = action;
        if (t < 5) {
            action->setCheckable(true);
            FTypeGroup->addAction(action);
            connect(action, &QAction::triggered, this, [this, t] { FModel->ActionNewGameType(t); });
        } else {
            action->setVisible(false); // a net game cannot be started
        }
    }
    FTypeActions[0]->setChecked(true);

    // The answer actions; Give up's button is never shown, but its key works.
    static constexpr std::array<std::pair<const char*, Qt::Key>, 4> Answers {{{"Action_Deal", Qt::Key_F5},
        {"Action_Ok", Qt::Key_F6}, {"Action_NoAnswer", Qt::Key_F7}, {"Action_GiveUp", Qt::Key_F8}}};
    for (int tag = 0; tag < 4; ++tag) {
        QAction* action = make(Answers[tag].first, QKeySequence(Answers[tag].second));
        connect(action, &QAction::triggered, this, [this, tag] { FModel->ActionAnswer(tag); });
    }
    for (int a = 0; a < ActionCount; ++a) FModelActions[a] = Action(QString::fromLatin1(ModelActionNames[a]));
}

void TFormMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("ToolBarMenu"));
    bar->installEventFilter(this);
    FFileMenu = bar->addMenu(QString());
    FFileMenu->setObjectName(QStringLiteral("MenuFile"));
    QMenu* newMenu = FFileMenu->addMenu(QString());
    newMenu->setObjectName(QStringLiteral("MenuNew"));
    for (int t = 0; t < 5; ++t) newMenu->addAction(FTypeActions[t]);
    newMenu->addSeparator();
    newMenu->addAction(FTypeActions[5]);
    FFileMenu->addAction(Action(QStringLiteral("FileOpen1")));
    FFileMenu->addAction(Action(QStringLiteral("FileSave1")));
    FFileMenu->addAction(Action(QStringLiteral("FileSaveAs1")));
    FHistoryAfter = FFileMenu->addSeparator();
    FHistoryAfter->setObjectName(QStringLiteral("MenuItemHistoryAfter"));
    FFileMenu->addAction(Action(QStringLiteral("FileExit1")));

    QMenu* game = bar->addMenu(QString());
    game->setObjectName(QStringLiteral("MenuGame"));
    for (const char* name : {"ActionGameGo", "ActionGameEnd", "ActionGamePause"})
        game->addAction(Action(name));
    game->addSeparator();
    for (const char* name : {"ActionGameScoreTable", "ActionGameInfo", "Action_WorldChampion"})
        game->addAction(Action(name));

    QMenu* tools = bar->addMenu(QString());
    tools->setObjectName(QStringLiteral("MenuTools"));
    for (const char* name : {"ActionToolsOptions", "ActionToolsLearn", "ActionToolsSetPlayer"})
        tools->addAction(Action(name));

    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("MenuHelp"));
    for (const char* name : {"HelpRules1", "HelpContents1", "ActionHelp_Turtor"})
        help->addAction(Action(name));
    help->addSeparator()->setVisible(false);
    help->addAction(Action(QStringLiteral("ActionInternetWeb")));
    help->addAction(Action(QStringLiteral("ActionInternetSendMail")));
    help->addSeparator();
    help->addAction(Action(QStringLiteral("HelpAbout1")));

    // Opened from the keyboard while paused: the menu only resumes the game.
    for (QMenu* top : {FFileMenu, game, tools, help})
        connect(top, &QMenu::aboutToShow, this, [this, top] {
            if (FModel->ResumeIfPaused()) QMetaObject::invokeMethod(top, &QMenu::close, Qt::QueuedConnection);
        });

    FGameTypeMenu = new QMenu(this);
    FGameTypeMenu->setObjectName(QStringLiteral("PopupMenuGameType"));
    for (int t = 0; t < 5; ++t) FGameTypeMenu->addAction(FTypeActions[t]);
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
    QAction* newGame = Action(QStringLiteral("FileNew1"));
    FToolBar->addAction(newGame);
    if (auto* button = qobject_cast<QToolButton*>(FToolBar->widgetForAction(newGame))) {
        button->setMenu(FGameTypeMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    FToolBar->addAction(Action(QStringLiteral("FileOpen1")));
    FToolBar->addAction(Action(QStringLiteral("FileSave1")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("ActionGameGo")));
    FToolBar->addAction(Action(QStringLiteral("ActionGameEnd")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("ActionGameScoreTable")));
    FToolBar->addAction(Action(QStringLiteral("ActionToolsOptions")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("ActionToolsLearn")));
    FToolBar->addAction(Action(QStringLiteral("ActionHelp_Turtor")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("HelpRules1")));
    auto* spacer = new QWidget(FToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    FReadout = new TReadoutWidget(FToolBar);
    FToolBar->addWidget(FReadout);
}

void TFormMain::LoadToolbarImages()
{
    // Strips of 24 x 24 cells: light (normal), full (under the mouse), grey.
    struct TStrip {
        int id;
        QIcon::Mode mode;
    };
    static constexpr TStrip Strips[] = {{114, QIcon::Normal}, {113, QIcon::Active}, {115, QIcon::Disabled}};
    static constexpr std::pair<const char*, int> Images[] = {{"ActionGameGo", 0}, {"FileNew1", 1},
        {"FileOpen1", 2}, {"FileSave1", 3}, {"ActionGameEnd", 4}, {"ActionToolsLearn", 5},
        {"ActionGameScoreTable", 6}, {"ActionToolsOptions", 7}, {"HelpRules1", 8}, {"ActionHelp_Turtor", 9}};
    std::array<QIcon, 10> icons;
    for (const TStrip& strip : Strips) {
        ui::TPicture picture;
        try {
            ui::LoadInvertedPicture(picture, *FObjects.Module, strip.id);
        } catch (const ui::EResourceError&) {
            continue; // a toolbar without pictures still works
        }
        for (int i = 0; i < 10 && (i + 1) * 24 <= picture.Width(); ++i)
            icons[i].addPixmap(MaskedByCorner(picture.Image.copy(i * 24, 0, 24, 24)), strip.mode);
    }
    for (auto [name, index] : Images)
        if (QAction* action = Action(QString::fromLatin1(name))) action->setIcon(icons[index]);
}

void TFormMain::ApplyTexts()
{
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuFile"))->setTitle(tr("&File"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"))->setTitle(tr("&Game"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuTools"))->setTitle(tr("&Tools"));
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuHelp"))->setTitle(tr("&Help"));
    FFileMenu->findChild<QMenu*>(QStringLiteral("MenuNew"))->setTitle(tr("&New"));
    const std::pair<const char*, QString> texts[] = {{"FileNew1", tr("&New Game")},
        {"FileOpen1", tr("&Open...")}, {"FileSave1", tr("&Save")}, {"FileSaveAs1", tr("Save &As...")},
        {"FileExit1", tr("E&xit")}, {"ActionGameGo", tr("&Start")}, {"ActionGamePause", tr("&Pause")},
        {"ActionGameScoreTable", tr("&Hi-Scores...")}, {"ActionGameEnd", tr("S&top")},
        {"Action_WorldChampion", tr("&Send to World")}, {"ActionGameInfo", tr("Game &Information...")},
        {"ActionToolsOptions", tr("&Preferences...")}, {"ActionToolsLearn", tr("&Review...")},
        {"ActionToolsSetPlayer", tr("&Select Player...")}, {"ActionTools_Languages", tr("&Languages")},
        {"HelpRules1", tr("&Rules")}, {"HelpContents1", tr("&Contents")},
        {"ActionHelp_Turtor", tr("Start &Tutorial...")}, {"ActionInternetWeb", tr("Zentorix On the &Web...")},
        {"ActionInternetSendMail", tr("&Send Mail...")}, {"HelpAbout1", tr("&About...")},
        {"Action_Deal", tr("&Deal")}, {"Action_Ok", tr("&OK")}, {"Action_NoAnswer", tr("&No Solution")},
        {"Action_GiveUp", tr("&Give up")}};
    for (const auto& [name, text] : texts) Action(QString::fromLatin1(name))->setText(text);
    Action(QStringLiteral("HelpRules1"))->setToolTip(tr("Game rules"));
    Action(QStringLiteral("ActionGameScoreTable"))->setToolTip(tr("Hi-Scores"));
    for (int t = 0; t < 6; ++t) {
        FTypeActions[t]->setText(ui::GameTypeName(t));
        FTypeActions[t]->setToolTip(ui::FmtLoadStr(ui::sid::StartNewGame, {ui::GameTypeName(t)}));
    }
    Action(QStringLiteral("FileNew1"))->setToolTip(FTypeActions[FModel->CheckedGameType()]->toolTip());
    const char* buttons[4] = {"Action_Deal", "Action_Ok", "Action_NoAnswer", "Action_GiveUp"};
    for (int i = 0; i < 4; ++i)
        if (FAnswerButtons[i]) FAnswerButtons[i]->setText(Action(QString::fromLatin1(buttons[i]))->text());
    FModel->SetSignTexts(
        {ShownSign(ui::LoadStr(ui::sid::SignPlus)), ShownSign(ui::LoadStr(ui::sid::SignPlus + 1)),
            ShownSign(ui::LoadStr(ui::sid::SignPlus + 2)), ShownSign(ui::LoadStr(ui::sid::SignPlus + 3))});
    setWindowTitle(FModel->Title());
}

void TFormMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && FModel) {
        ApplyTexts();
        FModel->RefreshExpression(false);
    }
    QMainWindow::changeEvent(event);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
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

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (!FSessionEnding && !FFinished && !FModel->CanClose()) {
        event->ignore();
        return;
    }
    if (FHelp) FHelp->close();
    event->accept();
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

void TFormMain::OnHelpRules()
{
    FModel->SuspendClock();
    if (!FHelp) FHelp = new control::THelpWindow(this);
    FHelp->ShowTopic(QString::fromLatin1(control::HelpRulesTopic));
    FModel->ResumeClock();
}

void TFormMain::OnGameInfo()
{
    // The clock goes on while the dialog is open: the hand stays in view.
    ui::ShowGameInfo(FObjects.Scores->Header(), FObjects.Settings.Get().gTotalPuzzles,
        FObjects.Settings.Get().gTotalWins, this);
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

void TFormMain::SaveHistory()
{
    QStringList files;
    for (int i = 0; i < FHistory->ItemCount(); ++i) files.append(FHistory->GetFile(i));
    // A run that opened nothing leaves the list another instance may have
    // written since this one started.
    if (files == FLoadedHistory) return;
    reg::RegistryBatch batch;
    auto key = reg::RegKey::open(HistoryKey, true, batch.store());
    if (!key) return;
    // Names another instance filed meanwhile follow this run's own.
    for (const QString& file : ReadHistoryNames(*key)) {
        if (files.size() >= FHistory->MaxHistory()) break;
        if (!files.contains(file) && !FLoadedHistory.contains(file)) files.append(file);
    }
    for (int i = 0; i < files.size(); ++i) key->writeString(std::to_string(i), files.at(i).toStdString());
    key.reset();
    if (batch.commit()) FLoadedHistory = files;
}

// ---- The view: texts and actions ----------------------------------------------

void TFormMain::ReadoutChanged()
{
    if (FReadout) FReadout->SetTexts(FModel->TimeText(), FModel->WinLoseText());
}

void TFormMain::TitleChanged(const QString& title)
{
    setWindowTitle(title);
}

void TFormMain::ActionsChanged()
{
    if (!FModel) return;
    for (int a = 0; a < ActionCount; ++a)
        if (FModelActions[a]) FModelActions[a]->setEnabled(FModel->ActionEnabled(static_cast<TAction>(a)));
}

void TFormMain::GameFileOpened(const QString& fileName)
{
    if (FHistory) FHistory->AddFile(fileName);
}

void TFormMain::NewGameHintChanged(const QString& hint)
{
    Action(QStringLiteral("FileNew1"))->setToolTip(hint);
}

void TFormMain::ApplyOptions()
{
    for (QToolButton* button : FToolBar->findChildren<QToolButton*>())
        button->setAutoRaise(FObjects.Settings.Get().gFlatButtons);
    const TExpressionFont& expressionFont = FObjects.Settings.Get().gExpressionFont;
    QFont font(QString::fromStdString(expressionFont.Name));
    font.setPointSize(std::max(1, expressionFont.Size));
    font.setBold(expressionFont.Style & fsBold);
    font.setItalic(expressionFont.Style & fsItalic);
    font.setUnderline(expressionFont.Style & fsUnderline);
    font.setStrikeOut(expressionFont.Style & fsStrikeOut);
    QPalette palette = FHintLabel->palette();
    palette.setColor(QPalette::WindowText, ColorFromRef(expressionFont.Color));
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
