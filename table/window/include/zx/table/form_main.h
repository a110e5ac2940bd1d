// TFormMain: the game table's window. It shows the table model's state
// (cards, boxes, shoe, flights, outcome and pause pictures, the readout),
// carries the menus, toolbar and shortcuts, and forwards every input to the
// model, which runs the game through its command message.
#pragma once

#include "zx/table/game_objects.h"
#include "zx/table/main_actions.h"
#include "zx/table/pause_animation.h"
#include "zx/table/table_feature.h"
#include "zx/table/table_layout.h"
#include "zx/table/table_model.h"

#include <QFont>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace zx::control {
class THelpWindow;
class THistMenu;
} // namespace zx::control

namespace zx::table {

class TBoardKeys;
class TFormHost;
class TPresence;
class TRecentGames;
class TStartSequence;
class TTableSpeech;
class TAnnouncer;
class TBoxWidget;
class TFaceRenderer;
class TReadoutWidget;
class TTableWidget;
class TWindowDialogs;

class TFormMain : public QMainWindow, public ITableView {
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
    void SetFlightStepDelay(int milliseconds) { FFlightDelay = milliseconds; }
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
    QLabel* HintLabel() const { return FHintLabel; }
    // What a screen reader was last told without asking (an outcome, the time).
    QWidget* Announcer() const;
    QWidget* Readout() const;
    QPoint BoardOrigin() const { return FLayout.Origin(); }
    // The table's geometry at its present size and scale.
    const TTableLayout& Layout() const { return FLayout; }
    // The board's keyboard: focus, tab order and the boxes' names.
    TBoardKeys* BoardKeys() const { return FKeys; }

    // Painting, called by the box widgets.
    void PaintBox(TBoxWidget& box, QPainter& painter);
    void ClickBox(TBoxWidget& box);
    void TableResized();
    void PaintTable(QPainter& painter, const QRect& area);

    // ---- ITableView --------------------------------------------------------
    void ShowBoard(bool visible) override;
    void RenderFace(int dealtIndex, int code) override;
    void SetHintText(const QString& text) override;
    void RepaintShoe() override;
    void LayoutShoe() override;
    void RepaintAll() override;
    void FlyFromShoe(int dealtIndex, int slot) override;
    void FlyBetweenSlots(int dealtIndex, int fromSlot, int toSlot) override;
    void ShowOutcomePicture(bool won) override;
    void HideMove() override;
    void ShowPausePicture() override;
    void HidePausePicture() override;
    void PauseStep() override;
    void ApplyOptions() override;
    void GameFileOpened(const QString& fileName) override;
    void NewGameHintChanged(const QString& hint) override;
    void CloseSplash() override;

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

    static std::span<const TActionRow> ActionTable();
    void CreateActions();
    void RunAction(const TActionRow& row);
    bool SwallowsMainAction(const TActionRow& row);
    void ConnectModel();
    void RepaintBoard();
    void ApplyActionStates();
    // The commands of the window's own action rows (main_commands.h).
    struct TCommands;
    void CreateMenus();
    void CreateToolBar();
    void LoadToolbarImages();
    void CreateBoardControls();
    void ApplyTexts();
    void Finish();

    void PlaceBoard();
    void PlaceControls();
    void PlaceSiteLabel();
    void PlaceReadout();
    void UpdateShoeGeometry();
    // The dealt cards' faces again, at the table's present size.
    void RefreshFaces();
    void FlyPicture(QPoint from, QPoint to, const QPixmap& picture, const QRect& source);
    void PlacePausePictures();

    TGameObjects& FObjects;
    std::unique_ptr<TWindowDialogs> FDialogs;
    std::unique_ptr<ITimerSource> FTimerSource;
    std::unique_ptr<ITableTexts> FTexts;
    TTableServices FServices;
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

    TTableWidget* FTable = nullptr;
    std::array<TBoxWidget*, 4> FCardBoxes {};
    std::array<TBoxWidget*, 3> FOperatorBoxes {};
    std::array<TBoxWidget*, 10> FParenBoxes {};
    TBoxWidget* FShoeBox = nullptr; // PB_Cards
    TBoxWidget* FMoveBox = nullptr; // PB_Move
    QLabel* FHintLabel = nullptr; // LabelExp_Local_Client
    QLabel* FResultLabel = nullptr; // LabelResult
    QLabel* FSiteLabel = nullptr; // LabelMySite
    std::array<QPushButton*, 4> FAnswerButtons {}; // Btn_Deal, Btn_Calculate, Btn_NoAnswer, Btn_GiveUp
    TReadoutWidget* FReadout = nullptr;
    TAnnouncer* FAnnouncer = nullptr;
    TBoardKeys* FKeys = nullptr; // the keyboard and the accessible names of the board
    QToolBar* FToolBar = nullptr;
    QMenu* FFileMenu = nullptr;
    QMenu* FToolsMenu = nullptr;
    QMenu* FGameTypeMenu = nullptr; // PopupMenuGameType
    QAction* FHistoryAfter = nullptr; // MenuItemHistoryAfter
    QActionGroup* FTypeGroup = nullptr;

    TTableLayout FLayout;
    // The shoe in board units, and its present inset (a thinner shoe sits
    // further in).
    QRect FShoeRect;
    int FShoeMaxShrink = 0;
    int FShoeInset = 0;
    // The expression's font as the options give it, before the table's scale.
    QFont FExpressionFont;
    std::array<QPixmap, 4> FFaces; // dealt order, drawn at 71 x 96 units
    std::array<QImage, 4> FFaceImages;
    std::array<int, 4> FFaceCodes {}; // the card each face shows, 0: none
    TFaceRenderer* FFaceRenderer = nullptr;
    double FFacesScale = 1; // the scale the faces were made for
    QPixmap FMoveBitmap;
    QRect FMoveSource;
    TPauseAnimation FPause;
    int FFlightDelay = 10;
    std::function<QString()> FClosingSave;
    bool FSessionEnding = false;
    bool FFinished = false;
};

} // namespace zx::table
