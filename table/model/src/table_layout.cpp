/*
 * Lays out the expression board in base units from the template and maps those units to window
 * pixels. The constructor walks BaseTemplate once: card places get the card size, '+' places the
 * operator square, and the rest the parenthesis width, all centred on the board's height. Open
 * parentheses fill FParens from 0 and closing ones from 5. SetTableSize picks the scale that fits
 * the base table, never below 1, and centres the scaled board.
 */
#include "zx/table/table_layout.h"

#include "zx/table/board.h"

#include <algorithm>
#include <cmath>

namespace zx::table {

TTableLayout::TTableLayout()
{
    // The template's places left to right: cards with a pixel between them
    // and the next place, the operator and parenthesis boxes centred on the
    // board's height.
    int x = 0;
    int slot = 0, op = 0, open = 0, close = 5;
    for (int place = 0; place < TemplateLength; ++place) {
        const char c = BaseTemplate[place];
        const bool card = c >= 'A' && c <= 'D';
        const int w = card ? CardWidth : c == '+' ? OperatorSide : ParenWidth;
        const int h = card ? CardHeight : OperatorSide;
        const QRect r(x, (BoardHeight - h) >> 1, w, h);
        if (card)
            FSlots[slot++] = r;
        else if (c == '+')
            FOperators[op++] = r;
        else if (c == '(')
            FParens[open++] = r;
        else
            FParens[close++] = r;
        x += w + (card ? 1 : 0);
    }
}

double TTableLayout::ScaleFor(QSize tableSize)
{
    const double s = std::min(double(tableSize.width()) / BaseTable.width(),
        double(tableSize.height()) / BaseTable.height());
    return std::max(1.0, s);
}

void TTableLayout::SetTableSize(QSize size)
{
    FTableSize = size;
    FScale = ScaleFor(size);
    FOrigin = QPoint((size.width() - Px(BoardWidth)) / 2, (size.height() - Px(BoardHeight)) / 2);
}

int TTableLayout::Px(double units) const
{
    return static_cast<int>(std::lround(units * FScale));
}

QSize TTableLayout::Px(QSize units) const
{
    return {Px(units.width()), Px(units.height())};
}

QRect TTableLayout::Map(const QRect& units) const
{
    // Each edge is scaled and rounded on its own, so neighbouring boxes meet without gaps. At
    // scale 1.5, a box from 1 to 2 maps to 2 to 3.
    const int left = Px(units.x()), top = Px(units.y());
    const int right = Px(units.x() + units.width()), bottom = Px(units.y() + units.height());
    return {FOrigin.x() + left, FOrigin.y() + top, right - left, bottom - top};
}

} // namespace zx::table
