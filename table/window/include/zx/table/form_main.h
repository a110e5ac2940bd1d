// TFormMain: the game table's window. It shows the table model's state
// (cards, boxes, shoe, flights, outcome and pause pictures, the readout),
// carries the menus, toolbar and shortcuts, and forwards every input to the
// model, which runs the game through its command message.
#pragma once

#include "zx/table/game_objects.h"
#include "zx/table/table_model.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <array>
#include <memory>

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

class TBoxWidget;
class TReadoutWidget;
class TTableWidget;
class TWindowDialogs;

class TFormMain : public QMainWindow, public ITableView {
    Q_OBJECT

public:
    // Objects must have been started and outlive the window.
    explicit TFormMain(TGameObjects& objects, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The end of start-up: opens the command-line file, or posts the first
    // new game of the marked type; then offers a game kept by an earlier run
    // that was ended without questions.
    void StartTable(const QString& commandLineFile = {});

    // Ends the game as Exit would, without a question (a signal, a logout):
    // a game with hands not yet saved is kept (KeepUnsavedGame), the window
    // closes and Finished follows. Nothing when the window is already done.
    void EndSession();
    // The window is done: closed, or its session ended.
    bool IsFinished() const { return FFinished; }

    TTableModel& Model() { return *FModel; }
    TGameObjects& Objects() { return FObjects; }
    // An action of the window by its object name ("ActionGameGo").
    QAction* Action(const QString& name) const;
    control::THistMenu& History() { return *FHistory; }
    control::THelpWindow* HelpWindow() const;
    // The clock's timer (tests drive a faster one).
    void SetClockSource(ITimerSource& source);
    ITimerSource& DefaultClockSource();
    // The wait between two steps of a card flight (10 ms; tests speed it up).
    void SetFlightStepDelay(int milliseconds) { FFlightDelay = milliseconds; }

    // Controls, for tests and the tutorial.
    QWidget* Table() const;
    QWidget* CardBox(int slot) const;
    QWidget* OperatorBox(int index) const;
    // Opening boxes 0..4 then closing boxes 5..9, each group left to right.
    QWidget* ParenBox(int index) const;
    QWidget* Shoe() const;
    QWidget* MoveBox() const;
    QLabel* HintLabel() const { return FHintLabel; }
    QLabel* SiteLabel() const { return FSiteLabel; }
    QWidget* Readout() const;
    QPoint BoardOrigin() const { return FBoardOrigin; }
    const std::array<QRect, 4>& SlotRects() const { return FSlotRects; }

    // Painting, called by the box widgets.
    void PaintBox(TBoxWidget& box, QPainter& painter);
    void ClickBox(TBoxWidget& box);
    void TableResized();
    void PaintTable(QPainter& painter, const QRect& area);

    // ---- ITableView --------------------------------------------------------
    void ShowBoard(bool visible) override;
    void RepaintCard(int slot) override;
    void RepaintOperator(int index) override;
    void RepaintParenPair(int pair) override;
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
    void ReadoutChanged() override;
    void TitleChanged(const QString& title) override;
    void ActionsChanged() override;
    void ApplyOptions() override;
    void GameFileOpened(const QString& fileName) override;
    void NewGameHintChanged(const QString& hint) override;

signals:
    // Emitted once, when the window is done.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void LoadToolbarImages();
    void CreateBoardControls();
    void ApplyTexts();
    void RunMainAction(void (TTableModel::*handler)());
    void OnHelpRules();
    void OnGameInfo();
    void OnOpenWeb();
    void OnSendMail();
    void LoadHistory(QStringList& files);
    void SaveHistory();
    void OfferKeptGame();
    void Finish();

    void LayoutBoard();
    void MoveBoard(QPoint origin);
    void PlaceControls();
    void PlaceSiteLabel();
    void UpdateShoeGeometry();
    void FlyPicture(QPoint from, QPoint to, const QPixmap& picture, const QRect& source);
    void PlacePausePictures();

    TGameObjects& FObjects;
    std::unique_ptr<TWindowDialogs> FDialogs;
    std::unique_ptr<ITimerSource> FTimerSource;
    std::unique_ptr<TTableModel> FModel;
    control::THistMenu* FHistory = nullptr;
    QPointer<control::THelpWindow> FHelp;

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
    QToolBar* FToolBar = nullptr;
    QMenu* FFileMenu = nullptr;
    QMenu* FGameTypeMenu = nullptr; // PopupMenuGameType
    QAction* FHistoryAfter = nullptr; // MenuItemHistoryAfter
    QActionGroup* FTypeGroup = nullptr;
    std::array<QAction*, 6> FTypeActions {};
    std::array<QAction*, ActionCount> FModelActions {};

    // Board geometry in table coordinates.
    std::array<QRect, 4> FSlotRects;
    std::array<QRect, 10> FParenRects;
    std::array<QRect, 3> FOperatorRects;
    QPoint FBoardOrigin {0, 0};
    QRect FShoeRect;
    int FShoeMaxShrink = 0;
    std::array<QPixmap, 4> FFaces; // dealt order
    std::array<QImage, 4> FFaceImages;
    QPixmap FMoveBitmap;
    QRect FMoveSource;
    bool FOutcomeShown = false;
    int FFlightDelay = 10;
    QStringList FLoadedHistory; // as read at start or last written
    bool FSessionEnding = false;
    bool FFinished = false;
};

} // namespace zx::table
