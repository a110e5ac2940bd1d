// The pages of the preferences dialog and its painted boxes: the title bar,
// the preview of a theme and the sample of the expression font.
#pragma once

#include <zx/settings/settings.h>

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

namespace zx::ui {

// The tags of the pages' controls; one handler takes every click.
enum TOptionTag : int {
    otToolbarHint = 1,
    otFlatButton = 2,
    otAutoDeal = 3,
    otExpression = 4,
    otShowSplash = 5,
    otFont = 6,
    otFade = 7,
    otRandBack = 8,
    otRandCards = 9,
    otRandDecks = 10,
    otDisableOne = 11,
    otDisableAll = 12,
    otPlay = 13,
    otFontColor = 14, // the expression's colour, which Qt's font dialog does not offer
    otSolvableOnly = 15,
    otGradeRange = 16, // either end of the practice's grades
};

using TClickHandler = std::function<void(int tag)>;

// A check box of a page, reporting its clicks by tag.
QCheckBox* MakeCheck(
    QWidget* parent, const char* name, int tag, int helpContext, const TClickHandler& onClick);

// The title: a black to silver gradient with the page's path in white.
class TTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TTitleBar(QWidget* parent = nullptr);
    void SetText(const QString& text);
    const QString& Text() const { return FText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FText;
};

// What the preview shows over the background.
struct TPreviewState {
    QImage Background; // 640 x 480
    bool Picture = false; // a picture background is copied 1:1, a colour stretched
    QImage Overlay; // a card back or a part of a face sheet, transparent
    QPoint OverlayOffset;
};

// PB_Pub: the live preview of the theme pages.
class TPicsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TPicsFrame(QWidget* parent = nullptr);
    void SetState(TPreviewState state);
    const TPreviewState& State() const { return FState; }
    // The area inside the sunken frame.
    QRect Inner() const { return rect().adjusted(8, 8, -8, -8); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPreviewState FState;
};

// PB_Sample: the sample expression in the pending font over the background.
class TSampleBox : public QFrame {
    Q_OBJECT
public:
    explicit TSampleBox(QWidget* parent = nullptr);
    void SetBackground(const QImage& background);
    void SetExpressionFont(const TExpressionFont& font);
    static QString SampleText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage FBackground;
    TExpressionFont FFont;
};

class TGeneralFrame : public QWidget {
    Q_OBJECT
public:
    TGeneralFrame(const TClickHandler& onClick, QWidget* parent = nullptr);
    void Load(const TSettings& settings);
    int Packs() const;
    // The group of the game's options; later options join it.
    QVBoxLayout* GameOptions() const { return FGameOptions; }
    void ApplyTexts();
    // The practice's grades: 0 hands without a solution, 1..5 the grades of
    // solvable hands; set without reporting a click.
    void SetGradeRange(int first, int last);
    int GradeFirst() const;
    int GradeLast() const;

    QCheckBox* CK_ToolbarHint;
    QCheckBox* CK_FlatButton;
    QLabel* LE_Decks;
    QSpinBox* UpDownDecks;
    QCheckBox* CK_AutoDeal;
    QCheckBox* CK_Expression;
    QPushButton* ButtonFont;
    QPushButton* ButtonColor;
    QCheckBox* CK_ShowSplash;
    QCheckBox* CK_SolvableOnly;
    QLabel* LE_GradeFirst;
    QComboBox* CB_GradeFirst;
    QLabel* LE_GradeLast;
    QComboBox* CB_GradeLast;
    TSampleBox* PB_Sample;

private:
    QGroupBox* FToolbarGroup;
    QGroupBox* FGameGroup;
    QGroupBox* FStartGroup;
    QVBoxLayout* FGameOptions;
};

// The background, cards and decks pages: their check boxes under the preview.
class TThemeFrame : public QWidget {
    Q_OBJECT
public:
    TThemeFrame(const char* name, QWidget* parent = nullptr);
    QCheckBox* AddCheck(const char* name, int tag, int helpContext, const TClickHandler& onClick);
};

class TSoundFrame : public QWidget {
    Q_OBJECT
public:
    TSoundFrame(const TClickHandler& onClick, QWidget* parent = nullptr);
    void SetPlayIcon(const QIcon& icon);
    void ApplyTexts();

    QCheckBox* CK_DisableOne;
    QCheckBox* CK_DisableAll;
    QToolButton* ToolButton1;
    QLabel* FPlayLabel;
};

} // namespace zx::ui
