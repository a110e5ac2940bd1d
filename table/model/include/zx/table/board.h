// The expression board: four card slots, three operator boxes and five
// parenthesis pairs laid over the fixed template "((A+((B)+(C))+D))". The
// board turns its state into an expression text, evaluates it and gives the
// texts shown under the cards.
#pragma once

#include "zx/table/services.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace zx::table {

inline constexpr int TemplateLength = 17;
inline constexpr int TemplateSize = 18; // with the NUL
inline constexpr const char* BaseTemplate = "((A+((B)+(C))+D))";
using TTemplate = std::array<char, TemplateSize>;

inline constexpr int PairCount = 5;
inline constexpr int OperatorCount = 3;
inline constexpr int SlotCount = 4;
inline constexpr int FirstCardTag = 10;

// Template places of each pair, of each operator and of each card slot.
inline constexpr std::array<int, PairCount> OpenPosition {0, 1, 4, 5, 9};
inline constexpr std::array<int, PairCount> ClosePosition {12, 7, 16, 11, 15};
inline constexpr std::array<int, OperatorCount> OperatorPosition {3, 8, 13};
inline constexpr std::array<int, SlotCount> CardPosition {2, 6, 10, 14};
// The closing boxes from left to right name these pairs.
inline constexpr std::array<int, PairCount> ClosingBoxPair {1, 3, 0, 4, 2};

// The next sign of an operator box: '?' and '/' become '+', then '-', '*',
// '/'; any other character stays.
char NextOperator(char sign);

// What the board shows after BuildExpression.
struct TBoardTexts {
    std::string Expression; // the text handed to the parser
    QString Display; // with the language's sign texts
    std::string Value; // the parser's result text, "?" on error
};

class TExpressionBoard {
public:
    TExpressionBoard();

    // Pairs off, operators '?', identity card order; codes and values 0.
    void Clear();

    std::array<int, SlotCount> CardCodes {}; // dealt order; negative = face down
    std::array<int, SlotCount> CardValues {}; // dealt order
    std::array<int, SlotCount> CardOrder {0, 1, 2, 3}; // slot -> dealt index
    std::array<bool, PairCount> ParenOn {};
    std::array<char, OperatorCount> Operators {'?', '?', '?'};
    TTemplate Template {};
    std::string ResultText;
    int SelectedCard = -1; // Tag of the selected card box or -1

    // Fills the template from the pairs and operators.
    void FillTemplate();
    // Fills the template and builds the three texts; the evaluator's
    // exception becomes the value "?".
    TBoardTexts BuildExpression(IExpressionEvaluator& evaluator, const std::array<QString, 4>& signs);

    // The expression text of the current template and card order.
    std::string ExpressionText() const;

    // Loads a stored template's pairs and operators (no cards).
    void LoadTemplate(const TTemplate& stored);

    // Point of the card shown in a slot; code of that card (absolute).
    int SlotValue(int slot) const { return CardValues[CardOrder[slot]]; }
    int SlotCode(int slot) const;
};

// The expression as the player reads it: "+", "-", "*", "/" replaced by the
// given sign texts, one blank around each operator, no other blanks
// ("  8+( 10 - 6) *4  " shows as "8 + (10 - 6) * 4").
QString DisplayText(const std::string& expression, const std::array<QString, 4>& signs);

} // namespace zx::table
