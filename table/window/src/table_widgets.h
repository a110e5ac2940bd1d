// The small widgets of the table window: the table itself, the paint boxes
// of the board, the toolbar readout, the clock's Qt timer and the dialogs of
// the game commands on the dialog seam.
#pragma once

#include "zx/table/board_view.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace zx::table {

class TTableWidget : public QWidget {
    Q_OBJECT
public:
    // Window: its parent until the window takes it as its central widget.
    TTableWidget(TBoardView& board, QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TBoardView& FBoard;
};

// A line of text on the table, drawn over a translucent plate of the colour
// opposite to the text's, so that it stays legible on every background.
class TPlateLabel : public QLabel {
    Q_OBJECT
public:
    // Room between the text and the plate's edge, left and right.
    static constexpr int Padding = 4;
    explicit TPlateLabel(QWidget* parent);
    // The plate for text of this colour.
    static QColor PlateColor(const QColor& text);
    // The widest the label may grow; a longer text wraps onto more lines.
    // 0: no limit.
    void SetRoom(int width);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FRoom = 0;
};

enum class TBoxKind { Card, Operator, OpenParen, CloseParen, Shoe, Move };

// A paint box: drawn and clicked through the board view.
class TBoxWidget : public QWidget {
    Q_OBJECT
public:
    TBoxWidget(TBoardView& board, QWidget* parent, TBoxKind kind, int tag);
    TBoxKind Kind() const { return FKind; }
    int Tag() const { return FTag; }
    // Cards and parenthesis boxes are toggles: a card selected for a swap,
    // a pair switched on.
    bool Toggles() const;
    bool Checked() const;
    // What a click does (a screen reader's press).
    void Press();
    // Puts the box at Geometry (table pixels) showing a drawing of Units
    // (its size at scale 1): the painter is scaled from one to the other.
    void Place(const QRect& geometry, QSize units);
    QSize Units() const { return FUnits; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TBoardView& FBoard;
    TBoxKind FKind;
    int FTag;
    QSize FUnits;
    bool FPressed = false;
};

// Gives the board's boxes, the readout and the announcer their accessible
// interfaces (once per program).
void InstallBoxAccessibility();

// What a screen reader says without the player's asking: an outcome, the
// time left. A notification that shows anew with each text (Qt 6.4 has no
// announcement event): hidden, renamed, shown, so that the bridge reports
// the name and the showing; nothing is painted.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* table);
    void Announce(const QString& text);
    const QString& LastText() const { return FText; }

private:
    QString FText;
};

// The clock, win/lose and score boxes at the right end of the main toolbar.
class TReadoutWidget : public QWidget {
    Q_OBJECT
public:
    explicit TReadoutWidget(QWidget* parent);
    // The score runs beside Win/Lose; empty hides its box.
    void SetTexts(const QString& time, const QString& winLose, const QString& score = {});
    const QString& TimeText() const { return FTime; }
    const QString& WinLoseText() const { return FWinLose; }
    const QString& ScoreText() const { return FScore; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FTime;
    QString FWinLose;
    QString FScore;
};

// The clock's 100 ms timer.
class TQtTimerSource : public QObject, public ITimerSource {
    Q_OBJECT
public:
    explicit TQtTimerSource(std::function<void()> onTimer);
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

class TWindowDialogs : public IGameDialogs {
public:
    TWindowDialogs(QWidget* parent, scores::TGameScoreMng& scores)
        : FParent(parent)
        , FScores(scores)
    {
    }
    bool Confirm(const QString& text) override;
    TAnswer AskYesNoCancel(const QString& text) override;
    void ShowError(const QString& text) override;
    void ShowInformation(const QString& text) override;
    QString OpenFileName(const QString& filter, const QString& defaultExt) override;
    QString SaveFileName(const QString& filter, const QString& defaultExt) override;
    bool AskPlayerName(QString& name, bool congratulation, int gameType) override;
    void ShowHiScores(int gameType, int rank) override;

private:
    QWidget* FParent;
    scores::TGameScoreMng& FScores;
};

} // namespace zx::table
