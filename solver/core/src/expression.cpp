#include "vorlatex/core/expression.h"

#include <algorithm>

namespace vorlatex {

namespace {

class TParser {
public:
    explicit TParser(std::string_view text)
        : FText(text)
    {
    }

    std::optional<TExprTree> run()
    {
        const int root = parseSum();
        skipBlanks();
        if (root < 0 || FPos != FText.size()) return std::nullopt;
        FTree.root = root;
        return std::move(FTree);
    }

private:
    // Recursion depth is bounded by the nesting of parentheses; refuse texts
    // nested deeper than any board could show so hostile input cannot
    // exhaust the stack.
    static constexpr int kMaxDepth = 64;
    // Evaluation recurses along operator chains too; bound their length.
    static constexpr size_t kMaxNodes = 255;

    void skipBlanks()
    {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }

    bool peekOneOf(std::string_view ops)
    {
        skipBlanks();
        return FPos < FText.size() && ops.find(FText[FPos]) != std::string_view::npos;
    }

    int addNode(TExprNode node)
    {
        if (FTree.nodes.size() >= kMaxNodes) return -1;
        FTree.nodes.push_back(node);
        return static_cast<int>(FTree.nodes.size()) - 1;
    }

    int parseSum()
    {
        int left = parseProduct();
        while (left >= 0 && peekOneOf("+-")) {
            const char op = FText[FPos++];
            const int right = parseProduct();
            if (right < 0) return -1;
            left = addNode({op, -1, 0, left, right});
        }
        return left;
    }

    int parseProduct()
    {
        int left = parseOperand();
        while (left >= 0 && peekOneOf("*/")) {
            const char op = FText[FPos++];
            const int right = parseOperand();
            if (right < 0) return -1;
            left = addNode({op, -1, 0, left, right});
        }
        return left;
    }

    int parseOperand()
    {
        skipBlanks();
        if (FPos >= FText.size()) return -1;
        const char c = FText[FPos];
        if (c == '(') {
            if (++FDepth > kMaxDepth) return -1;
            ++FPos;
            const int inner = parseSum();
            skipBlanks();
            if (inner < 0 || FPos >= FText.size() || FText[FPos] != ')') return -1;
            ++FPos;
            --FDepth;
            return inner;
        }
        if (c >= 'A' && c <= 'D') {
            ++FPos;
            return addNode({0, c - 'A', 0, -1, -1});
        }
        if (c >= '0' && c <= '9') {
            int value = 0;
            while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
                if (value > 100000) return -1; // card values are tiny; refuse anything long
                value = value * 10 + (FText[FPos++] - '0');
            }
            return addNode({0, -1, value, -1, -1});
        }
        return -1;
    }

    std::string_view FText;
    size_t FPos = 0;
    int FDepth = 0;
    TExprTree FTree;
};

TEvalResult evalNode(const TExprTree& tree, int index, const TSlotValues& values)
{
    const TExprNode& n = tree.nodes[index];
    if (n.op == 0) return {EEvalStatus::Ok, TRational(n.slot >= 0 ? values[n.slot] : n.literal)};
    const TEvalResult l = evalNode(tree, n.left, values);
    if (l.status != EEvalStatus::Ok) return l;
    const TEvalResult r = evalNode(tree, n.right, values);
    if (r.status != EEvalStatus::Ok) return r;
    TEvalResult out;
    switch (n.op) {
    case '+':
        out.status = TRational::add(l.value, r.value, out.value);
        break;
    case '-':
        out.status = TRational::subtract(l.value, r.value, out.value);
        break;
    case '*':
        out.status = TRational::multiply(l.value, r.value, out.value);
        break;
    default:
        out.status = TRational::divide(l.value, r.value, out.value);
        break;
    }
    return out;
}

std::string keyOf(const TExprTree& tree, int index)
{
    const TExprNode& n = tree.nodes[index];
    if (n.op == 0) return n.slot >= 0 ? std::string(1, char('A' + n.slot)) : std::to_string(n.literal);
    return "(" + keyOf(tree, n.left) + n.op + keyOf(tree, n.right) + ")";
}

bool isAdditive(char op)
{
    return op == '+' || op == '-';
}
bool isMultiplicative(char op)
{
    return op == '*' || op == '/';
}

std::string normalOf(const TExprTree& tree, int index, const TSlotValues& values);

// Collects the terms (or factors) of a chain, flipping the sign under the
// right operand of "-" (or "/").
void collectChain(const TExprTree& tree, int index, bool inverted, bool additive, const TSlotValues& values,
    std::vector<std::string>& items)
{
    const TExprNode& n = tree.nodes[index];
    const bool sameChain = additive ? isAdditive(n.op) : isMultiplicative(n.op);
    if (sameChain) {
        const bool flipsRight = n.op == '-' || n.op == '/';
        collectChain(tree, n.left, inverted, additive, values, items);
        collectChain(tree, n.right, inverted != flipsRight, additive, values, items);
        return;
    }
    const char mark = additive ? (inverted ? '-' : '+') : (inverted ? '/' : '*');
    items.push_back(mark + normalOf(tree, index, values));
}

std::string normalOf(const TExprTree& tree, int index, const TSlotValues& values)
{
    const TExprNode& n = tree.nodes[index];
    if (n.op == 0) return std::to_string(n.slot >= 0 ? values[n.slot] : n.literal);
    const bool additive = isAdditive(n.op);
    std::vector<std::string> items;
    collectChain(tree, index, false, additive, values, items);
    std::sort(items.begin(), items.end());
    // Every item starts with its sign and nested chains are bracketed, so
    // the concatenation is unambiguous.
    std::string out(1, additive ? '(' : '[');
    for (const std::string& item : items) out += item;
    out += additive ? ')' : ']';
    return out;
}

} // namespace

std::optional<TExprTree> parseExpression(std::string_view text)
{
    return TParser(text).run();
}

TEvalResult evaluate(const TExprTree& tree, const TSlotValues& values)
{
    return evalNode(tree, tree.root, values);
}

std::string treeKey(const TExprTree& tree)
{
    return keyOf(tree, tree.root);
}

std::string normalForm(const TExprTree& tree, const TSlotValues& values)
{
    return normalOf(tree, tree.root, values);
}

} // namespace vorlatex
