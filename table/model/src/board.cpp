/*
 * Keeps a four-card arithmetic expression as a fixed character template, where the letters A to D
 * mark card places and other places hold operators or parentheses. FillTemplate writes the
 * switched-on parenthesis pairs and the current operators into Template. ExpressionText then swaps
 * each card letter for its slot's value. BuildExpression chains these, has DisplayText space the
 * string for the window, and asks an evaluator for the result. LoadTemplate reads a stored
 * template back into the parenthesis and operator state, the reverse of FillTemplate.
 */
#include "zx/table/board.h"

#include <cstdlib>
#include <cstring>
#include <exception>

namespace zx::table {

// Cycles an operator box through + - * / and back to +. An unset '?' starts the cycle at +, and
// any other character comes back unchanged.
char NextOperator(char sign)
{
    switch (sign) {
    case '?':
    case '/':
        return '+';
    case '+':
        return '-';
    case '-':
        return '*';
    case '*':
        return '/';
    default:
        return sign;
    }
}

TExpressionBoard::TExpressionBoard()
{
    std::memcpy(Template.data(), BaseTemplate, TemplateSize);
}

void TExpressionBoard::Clear()
{
    CardOrder = {0, 1, 2, 3};
    ParenOn.fill(false);
    CardCodes.fill(0);
    CardValues.fill(0);
    Operators.fill('?');
}

// Card codes may be stored negative, so the absolute value is returned. CardOrder maps the slot to
// the card shown in it.
int TExpressionBoard::SlotCode(int slot) const
{
    return std::abs(CardCodes[CardOrder[slot]]);
}

void TExpressionBoard::FillTemplate()
{
    for (int p = 0; p < PairCount; ++p) {
        Template[OpenPosition[p]] = ParenOn[p] ? '(' : ' ';
        Template[ClosePosition[p]] = ParenOn[p] ? ')' : ' ';
    }
    for (int k = 0; k < OperatorCount; ++k) Template[OperatorPosition[k]] = Operators[k];
}

std::string TExpressionBoard::ExpressionText() const
{
    std::string text;
    text.reserve(32);
    for (int i = 0; i < TemplateLength; ++i) {
        const char c = Template[i];
        if (c >= 'A' && c <= 'D')
            text += std::to_string(SlotValue(c - 'A'));
        else
            text += c;
    }
    return text;
}

QString DisplayText(const std::string& expression, const std::array<QString, 4>& signs)
{
    // Evenly spaced: one blank on each side of an operator and none inside
    // parentheses. The template's blanks (pairs switched off) are not shown.
    static constexpr char Plain[4] = {'+', '-', '*', '/'};
    QString out;
    out.reserve(static_cast<qsizetype>(expression.size()) + 8);
    for (char c : expression) {
        if (c == ' ') continue;
        const char* hit = static_cast<const char*>(std::memchr(Plain, c, 4));
        if (hit || c == '?') {
            out += QLatin1Char(' ');
            out += hit ? signs[hit - Plain].trimmed() : QStringLiteral("?");
            out += QLatin1Char(' ');
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

TBoardTexts TExpressionBoard::BuildExpression(
    IExpressionEvaluator& evaluator, const std::array<QString, 4>& signs)
{
    FillTemplate();
    TBoardTexts texts;
    texts.Expression = ExpressionText();
    texts.Display = DisplayText(texts.Expression, signs);
    // Any std::exception from the evaluator gives the value "?", so building an expression never
    // passes one on. ResultText keeps the same value.
    try {
        texts.Value = evaluator.Evaluate(texts.Expression);
    } catch (const std::exception&) {
        texts.Value = "?";
    }
    ResultText = texts.Value;
    return texts;
}

void TExpressionBoard::LoadTemplate(const TTemplate& stored)
{
    for (int p = 0; p < PairCount; ++p) ParenOn[p] = stored[OpenPosition[p]] == '(';
    for (int k = 0; k < OperatorCount; ++k) Operators[k] = stored[OperatorPosition[k]];
}

} // namespace zx::table
