// TBoardView: the board of the table window. It owns the board's widgets
// (card, operator and parenthesis boxes, the shoe, the flying card, the
// expression and result lines, the answer buttons), the dealt cards' faces,
// the flights, the outcome and pause pictures and the board's placement at
// the table's size. It is the view the table model draws through; what the
// model asks of the window itself it passes on. Tests and the window's
// features reach the board through it (TFormMain::Board).
#pragma once

#include "zx/table/pause_animation.h"
#include "zx/table/table_layout.h"
#include "zx/table/table_model.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include <array>

class QLabel;
class QPainter;
class QPushButton;

namespace zx::table {

class TAnnouncer;
class TBoardKeys;
class TBoxWidget;
class TFaceRenderer;
class TFormMain;
class TTableWidget;
struct TGameObjects;

class TBoardView : public QObject, public ITableView {
    Q_OBJECT

public:
    // Services: the window's, filled in; both outlive the view.
    TBoardView(TFormMain& form, TGameObjects& objects, const TTableServices& services);
    ~TBoardView() override;

    // The table: the window's central widget (the window takes it).
    TTableWidget* CreateTable();
    // The boxes, labels and buttons on the table, once the model and the
    // window's actions exist.
    void CreateControls();

    TTableModel& Model() const;
    QWidget* Table() const;
    QWidget* CardBox(int slot) const;
    QWidget* OperatorBox(int index) const;
    // Opening boxes 0..4 then closing boxes 5..9, each group left to right.
    QWidget* ParenBox(int index) const;
    QWidget* Shoe() const;
    QWidget* MoveBox() const;
    QLabel* HintLabel() const { return FHintLabel; }
    QLabel* ResultLabel() const { return FResultLabel; }
    QLabel* SiteLabel() const { return FSiteLabel; }
    const std::array<QPushButton*, 4>& AnswerButtons() const { return FAnswerButtons; }
    // What a screen reader was last told without asking (an outcome, the time).
    QWidget* Announcer() const;
    // The board's keyboard: focus, tab order and the boxes' names.
    TBoardKeys* BoardKeys() const { return FKeys; }
    // The table's geometry at its present size and scale.
    const TTableLayout& Layout() const { return FLayout; }
    // The wait between two steps of a card flight (10 ms; tests speed it up).
    void SetFlightStepDelay(int milliseconds) { FFlightDelay = milliseconds; }

    void PaintBox(TBoxWidget& box, QPainter& painter);
    void ClickBox(TBoxWidget& box);
    // Lays the table out at its present size; put off while the window is
    // hidden, until LayOutIfPending.
    void TableResized();
    void LayOutIfPending();
    void PaintTable(QPainter& painter, const QRect& area);
    void RepaintBoard();
    void PlaceControls();
    void PlaceSiteLabel();
    // After a switch of language: the buttons' sizes, the boxes' names, the
    // site's address.
    void LanguageChanged();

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

private:
    void PlaceBoard();
    void UpdateShoeGeometry();
    // The dealt cards' faces again, at the table's present size.
    void RefreshFaces();
    void FlyPicture(QPoint from, QPoint to, const QPixmap& picture, const QRect& source);
    void PlacePausePictures();

    TFormMain& FForm;
    TGameObjects& FObjects;
    const TTableServices& FServices;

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
    TAnnouncer* FAnnouncer = nullptr;
    TBoardKeys* FKeys = nullptr; // the keyboard and the accessible names of the board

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
    bool FLayoutPending = true; // a resize came while the window was hidden
    QPixmap FMoveBitmap;
    QRect FMoveSource;
    TPauseAnimation FPause;
    int FFlightDelay = 10;
};

} // namespace zx::table
