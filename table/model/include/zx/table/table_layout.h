// The table's geometry at any window size: one scale for everything on the
// table, taken from the table's client size, the board kept centred. The
// rects are counted in "units" (the table's pixels at scale 1, a 640x480
// window) relative to the board's top-left corner, and mapped to the
// table's pixels at the current scale. QtCore only: tests drive it directly.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace zx::table {

class TTableLayout {
public:
    static constexpr int BoardWidth = 629;
    static constexpr int BoardHeight = 96;
    static constexpr int CardWidth = 71;
    static constexpr int CardHeight = 96;
    static constexpr int OperatorSide = 47;
    static constexpr int ParenWidth = 20;
    // The table a 640x480 window leaves below its menu and tool bars, with
    // some room to spare: the size at which the scale is 1.
    static constexpr QSize BaseTable {640, 400};

    TTableLayout();

    // The scale for a table of this size: the largest that keeps the base
    // table's proportions inside it, never below 1 (the window's minimum).
    static double ScaleFor(QSize tableSize);

    // Takes the table's size: scale and board origin follow.
    void SetTableSize(QSize size);
    QSize TableSize() const { return FTableSize; }
    double Scale() const { return FScale; }
    // The board's top-left corner in table pixels.
    QPoint Origin() const { return FOrigin; }

    // Units to pixels at the current scale.
    int Px(double units) const;
    QSize Px(QSize units) const;
    // A rect in board units to table pixels: edges are rounded, not sizes,
    // so neighbours that touch at scale 1 touch at every scale.
    QRect Map(const QRect& units) const;

    // The board's places in board units (scale 1, origin 0, 0).
    const QRect& SlotUnits(int slot) const { return FSlots[slot]; }
    const QRect& OperatorUnits(int index) const { return FOperators[index]; }
    // Opening boxes 0..4, then closing boxes 5..9, each group left to right.
    const QRect& ParenUnits(int index) const { return FParens[index]; }

    // The same places in table pixels.
    QRect Slot(int slot) const { return Map(FSlots[slot]); }
    QRect Operator(int index) const { return Map(FOperators[index]); }
    QRect Paren(int index) const { return Map(FParens[index]); }
    QRect Board() const { return Map(QRect(0, 0, BoardWidth, BoardHeight)); }

private:
    std::array<QRect, 4> FSlots;
    std::array<QRect, 3> FOperators;
    std::array<QRect, 10> FParens;
    QSize FTableSize;
    double FScale = 1;
    QPoint FOrigin;
};

} // namespace zx::table
