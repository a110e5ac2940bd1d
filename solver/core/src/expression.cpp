/*
 * Parses board text into an ExprTree, whose nodes sit in a vector and refer to their children by
 * index, and walks that tree in three ways. evaluate computes it in exact rationals. treeKey
 * writes it fully bracketed, so texts that differ only in redundant parentheses share a key.
 * normalForm writes a form in which reordered terms of + and - chains, or factors of * and /
 * chains, come out equal. The parser is recursive descent with the usual precedence,
 * left-associative within each level, and reports any failure as a node index of -1.
 */
#include "vorlatex/core/expression.h"

#include <algorithm>

namespace vorlatex {

namespace {

// Holds one parse: the read position, the current parenthesis depth and the nodes built so far.
// run moves the nodes out, so each Parser serves one text.
class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    std::optional<ExprTree> run()
    {
        const int root = parseSum();
        skipBlanks();
        // A parse that stops before the end of the text, as "A+B)" leaving ")", is refused rather
        // than read as a prefix.
        if (root < 0 || m_pos != m_text.size()) return std::nullopt;
        m_tree.root = root;
        return std::move(m_tree);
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
        while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    }

    bool peekOneOf(std::string_view ops)
    {
        skipBlanks();
        return m_pos < m_text.size() && ops.find(m_text[m_pos]) != std::string_view::npos;
    }

    int addNode(ExprNode node)
    {
        // Past the limit it returns -1, which every caller passes up as a failure.
        if (m_tree.nodes.size() >= kMaxNodes) return -1;
        m_tree.nodes.push_back(node);
        return static_cast<int>(m_tree.nodes.size()) - 1;
    }

    int parseSum()
    {
        int left = parseProduct();
        // Each loop turn wraps the tree built so far as the left child, so "A-B-C" becomes
        // (A-B)-C.
        while (left >= 0 && peekOneOf("+-")) {
            const char op = m_text[m_pos++];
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
            const char op = m_text[m_pos++];
            const int right = parseOperand();
            if (right < 0) return -1;
            left = addNode({op, -1, 0, left, right});
        }
        return left;
    }

    int parseOperand()
    {
        skipBlanks();
        if (m_pos >= m_text.size()) return -1;
        const char c = m_text[m_pos];
        if (c == '(') {
            if (++m_depth > kMaxDepth) return -1;
            ++m_pos;
            const int inner = parseSum();
            skipBlanks();
            if (inner < 0 || m_pos >= m_text.size() || m_text[m_pos] != ')') return -1;
            ++m_pos;
            --m_depth;
            // A parenthesis pair creates no node; the inner index is returned as is, which is why
            // redundant pairs give the same tree.
            return inner;
        }
        if (c >= 'A' && c <= 'D') {
            ++m_pos;
            // A letter leaf stores its slot ('C' is 2) and a number leaf stores its literal with
            // slot -1.
            return addNode({0, c - 'A', 0, -1, -1});
        }
        if (c >= '0' && c <= '9') {
            int value = 0;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
                if (value > 100000) return -1; // card values are tiny; refuse anything long
                value = value * 10 + (m_text[m_pos++] - '0');
            }
            return addNode({0, -1, value, -1, -1});
        }
        return -1;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_depth = 0;
    ExprTree m_tree;
};

// Evaluates the left child, then the right, and returns the first failure unchanged. Any operator
// other than + - * is taken as division, which is the only other operator the parser produces.
EvalResult evalNode(const ExprTree& tree, int index, const SlotValues& values)
{
    const ExprNode& n = tree.nodes[index];
    if (n.op == 0) return {EvalStatus::Ok, Rational(n.slot >= 0 ? values[n.slot] : n.literal)};
    const EvalResult l = evalNode(tree, n.left, values);
    if (l.status != EvalStatus::Ok) return l;
    const EvalResult r = evalNode(tree, n.right, values);
    if (r.status != EvalStatus::Ok) return r;
    EvalResult out;
    switch (n.op) {
    case '+':
        out.status = Rational::add(l.value, r.value, out.value);
        break;
    case '-':
        out.status = Rational::subtract(l.value, r.value, out.value);
        break;
    case '*':
        out.status = Rational::multiply(l.value, r.value, out.value);
        break;
    default:
        out.status = Rational::divide(l.value, r.value, out.value);
        break;
    }
    return out;
}

// Every operator node gets one pair of brackets. So "(A+B)*C" and "((A+B))*C" both give
// "((A+B)*C)", while "A+B*C" gives "(A+(B*C))".
std::string keyOf(const ExprTree& tree, int index)
{
    const ExprNode& n = tree.nodes[index];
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

std::string normalOf(const ExprTree& tree, int index, const SlotValues& values);

// Collects the terms (or factors) of a chain, flipping the sign under the
// right operand of "-" (or "/").
void collectChain(const ExprTree& tree, int index, bool inverted, bool additive, const SlotValues& values,
    std::vector<std::string>& items)
{
    const ExprNode& n = tree.nodes[index];
    const bool sameChain = additive ? isAdditive(n.op) : isMultiplicative(n.op);
    if (sameChain) {
        // An item's sign flips once for each time it lies under the right operand of - (or /). For
        // a-(b-c) this gives +a, -b and +c.
        const bool flipsRight = n.op == '-' || n.op == '/';
        collectChain(tree, n.left, inverted, additive, values, items);
        collectChain(tree, n.right, inverted != flipsRight, additive, values, items);
        return;
    }
    // A node that does not belong to this chain ends it, and normalOf writes it with its own
    // brackets.
    const char mark = additive ? (inverted ? '-' : '+') : (inverted ? '/' : '*');
    items.push_back(mark + normalOf(tree, index, values));
}

std::string normalOf(const ExprTree& tree, int index, const SlotValues& values)
{
    const ExprNode& n = tree.nodes[index];
    // Leaves become their values, not their letters, so orderings that swap equal cards give the
    // same form.
    if (n.op == 0) return std::to_string(n.slot >= 0 ? values[n.slot] : n.literal);
    const bool additive = isAdditive(n.op);
    std::vector<std::string> items;
    collectChain(tree, index, false, additive, values, items);
    // Sorting the signed items removes their order: 8-3+1 and 1+8-3 both become "(+1+8-3)".
    std::sort(items.begin(), items.end());
    // Every item starts with its sign and nested chains are bracketed, so
    // the concatenation is unambiguous.
    std::string out(1, additive ? '(' : '[');
    for (const std::string& item : items) out += item;
    out += additive ? ')' : ']';
    return out;
}

} // namespace

std::optional<ExprTree> parseExpression(std::string_view text)
{
    return Parser(text).run();
}

EvalResult evaluate(const ExprTree& tree, const SlotValues& values)
{
    return evalNode(tree, tree.root, values);
}

std::string treeKey(const ExprTree& tree)
{
    return keyOf(tree, tree.root);
}

std::string normalForm(const ExprTree& tree, const SlotValues& values)
{
    return normalOf(tree, tree.root, values);
}

} // namespace vorlatex
