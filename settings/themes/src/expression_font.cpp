/*
 * Converts the settings' expression font to a Qt font and back, mapping the four style bits to
 * Qt's bold, italic, underline and strike-out.
 */
#include "zx/settings/expression_font.h"

#include <algorithm>

namespace zx {

QFont ExpressionQFont(const TExpressionFont& expressionFont)
{
    QFont font(QString::fromStdString(expressionFont.Name));
    // A size of 0 or below becomes 1 point.
    font.setPointSize(std::max(1, expressionFont.Size));
    font.setBold(expressionFont.Style & fsBold);
    font.setItalic(expressionFont.Style & fsItalic);
    font.setUnderline(expressionFont.Style & fsUnderline);
    font.setStrikeOut(expressionFont.Style & fsStrikeOut);
    return font;
}

TExpressionFont WithQFont(TExpressionFont into, const QFont& font)
{
    into.Name = font.family().toStdString();
    // A font chosen in pixels has no point size; keep the old size then.
    if (font.pointSize() > 0)
        into.Size = std::clamp(font.pointSize(), MinExpressionFontSize, MaxExpressionFontSize);
    // The style is rebuilt from the four flags alone, so any other bits that Into held are
    // cleared.
    into.Style = (font.bold() ? fsBold : 0u) | (font.italic() ? fsItalic : 0u)
        | (font.underline() ? fsUnderline : 0u) | (font.strikeOut() ? fsStrikeOut : 0u);
    return into;
}

} // namespace zx
