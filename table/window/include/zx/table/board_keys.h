// Play without the mouse: the board's boxes take the keyboard focus in board
// order, keys act on the focused box or on the board as a whole, and every
// box carries an accessible name that tells what it shows. Tab leaves the
// board for the other controls on the table (answer buttons, review's list
// and bar, the tutorial's buttons); the arrows stay on the board.
#pragma once

#include "zx/table/board.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QKeyEvent;

namespace zx::table {

class TBoxWidget;
class TFormMain;

class TBoardKeys : public QObject {
    Q_OBJECT
public:
    // Boxes: the 17 places of the template from left to right.
    TBoardKeys(TFormMain& form, const std::array<TBoxWidget*, TemplateLength>& boxes);

    // Gives the keyboard to the board when a hand is open and nothing else
    // holds it (a dialog, the review list).
    void TakeFocusForHand();
    // Puts the ring on the board (the box it was last on) when a box shows.
    void FocusBoard();
    // Tab and Shift+Tab on the table: the visible boxes in board order, then
    // every other control of the table that takes the keyboard, in reading
    // order from the board down, then those above it, then the readout.
    // False when there is none.
    bool FocusNextPrev(bool next);
    std::vector<QWidget*> TabChain() const;
    // The accessible names and the tooltips of every box.
    void UpdateNames();
    // The other box of the pair under the pointer or the keyboard.
    bool LitAsPartner(const TBoxWidget& box) const;
    // The box at a place of the template.
    TBoxWidget* BoxAt(int place) const { return FBoxes[place]; }

    // "ten of diamonds": a card's point (1..13) and design (club, diamond,
    // heart, spade).
    static QString CardName(int point, int design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handles(const QKeyEvent& key, const TBoxWidget& box) const;
    void Press(const QKeyEvent& key, TBoxWidget& box);
    void Move(const TBoxWidget& from, int step);
    void RepaintParens();
    int PlaceOf(const TBoxWidget& box) const;
    QString NameOf(const TBoxWidget& box) const;

    TFormMain& FForm;
    std::array<TBoxWidget*, TemplateLength> FBoxes;
    int FLastPlace = 2; // the first card
    bool FHandWasOpen = false;
    std::array<bool, TemplateLength> FChecked {}; // as a screen reader last heard
    const TBoxWidget* FHovered = nullptr;
    bool FTornDown = false; // a box is being destroyed: the table goes
};

} // namespace zx::table
