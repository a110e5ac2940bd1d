// Board texts read as the expression board reads them: "+", "-", "*", "/"
// with the usual precedence, operators of one level from left to right, and
// parentheses taken as the characters stand in the text. Operands are
// decimal integers or the slot letters A..D of a template.
#pragma once

#include "vorlatex/core/board.h"
#include "vorlatex/core/rational.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlatex {

struct ExprNode {
    char op = 0; // '+', '-', '*', '/'; 0 for an operand
    int slot = -1; // operand: slot 0..3 for a letter, -1 for a literal
    int literal = 0; // operand: the literal's value
    int left = -1; // operator: node indexes of the two operands
    int right = -1;
};

struct ExprTree {
    std::vector<ExprNode> nodes;
    int root = -1;
};

struct EvalResult {
    EvalStatus status = EvalStatus::Ok;
    Rational value;
};

// Parses a board text or template; nullopt when it is not a well-formed
// expression of that small grammar.
std::optional<ExprTree> parseExpression(std::string_view text);

// Letters take their value from `values` (slot order A..D).
EvalResult evaluate(const ExprTree& tree, const SlotValues& values = {});

// The fully parenthesised form with letters kept, e.g. "((A+B)*C)-D": two
// texts whose trees are the same give the same string.
std::string treeKey(const ExprTree& tree);

// The normal form used to tell solutions apart: a chain of "+" and "-" is the
// multiset of its signed terms and a chain of "*" and "/" the multiset of its
// factors with exponent +1 or -1, applied recursively; nothing else is merged.
// Two expressions are the same solution exactly when these strings are equal.
std::string normalForm(const ExprTree& tree, const SlotValues& values = {});

} // namespace vorlatex
