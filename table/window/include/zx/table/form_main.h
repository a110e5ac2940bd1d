// TFormMain: the game table's window. It carries the menus, toolbar and
// shortcuts, the features and the session, and forwards every input to the
// model, which runs the game through its command message; the board view
// (board_view.h) shows the model's state on the table.
#pragma once

#include "zx/table/game_objects.h"
#include "zx/table/main_actions.h"
#include "zx/table/table_feature.h"
#include "zx/table/table_layout.h"
#include "zx/table/table_model.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

namespace zx::control {
class THelpWindow;
class THistMenu;
} // namespace zx::control

namespace zx::table {

class TBoardKeys;
class TBoardView;
class TBoxWidget;
class TFormHost;
class TPresence;
class TRecentGames;
class TStartSequence;
class TTableSpeech;
class TReadoutWidget;
class TWindowDialogs;

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Objects must have been started and outlive the window. Services: what
    // a caller puts in place of the window's own (a test's dialogs or timer);
    // every field left null comes from Objects or the window (its dialogs on
    // the dialog seam, its Qt timer, the string table's texts).
    explicit TFormMain(TGameObjects& objects, const TTableServices& services = {}, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The end of start-up: opens the command-line file, or posts the first
    // new game of the marked type; then offers a game kept by an earlier run
    // that was ended without questions. When hi-scores cannot be kept
    // (Objects' HiScoreProblem), the first-run prompt tells it.
    void StartTable(const QString& commandLineFile = {});

    // Ends the game as Exit would, without a question (a signal, a logout):
    // a game with hands not yet saved is kept (KeepUnsavedGame), the window
    // closes and Finished follows. Nothing when the window is already done.
    void EndSession();
    // The window is done: closed, or its session ended.
    bool IsFinished() const { return FFinished; }
    // Writes what the run keeps when the player closes the window and
    // answers what could not be kept (empty: everything), which the window
    // shows before it goes. Not run when the session ends without questions.
    void SetClosingSave(std::function<QString()> save) { FClosingSave = std::move(save); }
    // Writes the recent-files list now; false when it could not be written.
    bool SaveRecentGames();

    TTableModel& Model() { return *FModel; }
    TGameObjects& Objects() { return FObjects; }
    const TMainActions& Actions() const { return FActions; }
    control::THistMenu& History();
    control::THelpWindow* HelpWindow() const;
    // The clock's timer (tests drive a faster one).
    void SetClockSource(ITimerSource& source);

    // Installs a feature: its actions show and run it. False (and the
    // feature is dropped) when one of its kind is installed already.
    bool InstallFeature(std::unique_ptr<ITableFeature> feature);
    ITableFeature* Feature(TFeatureKind kind) const;
    // After the open windows took the texts of another language (the
    // window's own texts and expression came with its LanguageChange): lays
    // the table out for the new texts and has the other code-set texts
    // (title, site label, features) read again.
    void RepairAfterLanguageSwitch();
    // The wait between two steps of a card flight (10 ms; tests speed it up).
    void SetFlightStepDelay(int milliseconds);
    // The start-up splash, closed by the first-run prompt. Once a splash is
    // coming (SplashComing), the offer of a kept game waits for it to close:
    // the splash never covers a question.
    void SplashComing();
    // A line a feature adds to Game Information (read each time the dialog
    // writes its texts); empty text: none.
    void SetGameInfoNote(std::function<QString()> note) { FGameInfoNote = std::move(note); }
    void SetSplash(QWidget* splash);
    // The application went to this state (another program active, the
    // screen locked, hidden): a running game pauses while the player is away.
    void ApplicationStateChanged(Qt::ApplicationState state);

    // Controls, for tests and the tutorial.
    QWidget* Table() const;
    QWidget* CardBox(int slot) const;
    QWidget* OperatorBox(int index) const;
    // Opening boxes 0..4 then closing boxes 5..9, each group left to right.
    QWidget* ParenBox(int index) const;
    QWidget* Shoe() const;
    QWidget* MoveBox() const;
    QLabel* HintLabel() const;
    // What a screen reader was last told without asking (an outcome, the time).
    QWidget* Announcer() const;
    QWidget* Readout() const;
    QPoint BoardOrigin() const;
    // The table's geometry at its present size and scale.
    const TTableLayout& Layout() const;
    // The board's keyboard: focus, tab order and the boxes' names.
    TBoardKeys* BoardKeys() const;

    // Painting, called by the box widgets.
    void PaintBox(TBoxWidget& box, QPainter& painter);
    void ClickBox(TBoxWidget& box);
    void TableResized();
    void PaintTable(QPainter& painter, const QRect& area);

signals:
    // Emitted once, when the window is done.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class TFormHost;
    friend class TBoardView;

    static std::span<const TActionRow> ActionTable();
    void CreateActions();
    void RunAction(const TActionRow& row);
    bool SwallowsMainAction(const TActionRow& row);
    void ConnectModel();
    void ApplyActionStates();
    // The commands of the window's own action rows (main_commands.h).
    struct TCommands;
    void CreateMenus();
    void CreateToolBar();
    void LoadToolbarImages();
    void ApplyTexts();
    void Finish();
    void PlaceReadout();
    // What the model asks of the window itself, through the board view.
    void ApplyToolbarOptions();
    void GameFileOpened(const QString& fileName);
    void NewGameHintChanged(const QString& hint);
    void CloseSplash();

    TGameObjects& FObjects;
    std::unique_ptr<TWindowDialogs> FDialogs;
    std::unique_ptr<ITimerSource> FTimerSource;
    std::unique_ptr<ITableTexts> FTexts;
    TTableServices FServices;
    // Before the model, which draws through it, and after the window's own
    // parts (destroyed before them).
    std::unique_ptr<TBoardView> FBoard;
    std::unique_ptr<TTableModel> FModel;
    TMainActions FActions;
    std::unique_ptr<TFormHost> FHost;
    std::array<std::unique_ptr<ITableFeature>, FeatureKindCount> FFeatures;
    std::unique_ptr<TRecentGames> FRecent;
    std::unique_ptr<TTableSpeech> FSpeech;
    TPresence* FPresence = nullptr;
    TStartSequence* FStart = nullptr;
    QPointer<control::THelpWindow> FHelp;
    std::function<QString()> FGameInfoNote;

    TReadoutWidget* FReadout = nullptr;
    QToolBar* FToolBar = nullptr;
    QMenu* FFileMenu = nullptr;
    QMenu* FToolsMenu = nullptr;
    QMenu* FGameTypeMenu = nullptr; // PopupMenuGameType
    QAction* FHistoryAfter = nullptr; // MenuItemHistoryAfter
    QActionGroup* FTypeGroup = nullptr;

    std::function<QString()> FClosingSave;
    bool FSessionEnding = false;
    bool FFinished = false;
};

} // namespace zx::table
