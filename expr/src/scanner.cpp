/*
 * Compiles infix expression text into a postfix queue of literals, variable references, operators
 * and function calls, using explicit stacks of operators and scan frames. Run scans the top frame
 * token by token. A name followed by "(" becomes a call: its argument text, bounded through a
 * lazily built parenthesis match table, is pushed as a child frame that reads as if followed by
 * ",", so each comma closes and counts one argument. When a child frame is exhausted, FinishCall
 * checks the count against the function, emits the call and resumes the parent after the ")".
 * Literals are typed on the way as Int32, Int64, double or Boolean, and the emit helpers record
 * the deepest evaluator stack the queue needs.
 */
#include "scanner.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zx::expr {

namespace {

// The same five characters that the parser's blank-text test accepts.
inline bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}
inline bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}
inline bool IsLetter(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool IsIdentChar(char c) noexcept
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}
inline bool IsComparison(char c) noexcept
{
    return c == '<' || c == '=' || c == '>';
}
// ASCII-only upper-casing, enough for keywords and hex digits.
inline char Upper(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline int HexValue(char c) noexcept
{
    if (IsDigit(c)) return c - '0';
    c = Upper(c);
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// s must hold len characters, and upper must already be upper case.
bool SameWord(const char* s, const char* upper, std::int32_t len) noexcept
{
    for (std::int32_t i = 0; i < len; ++i)
        if (Upper(s[i]) != upper[i]) return false;
    return true;
}

// Keywords in any case; anything else is an identifier (tkNumber).
std::uint8_t LookupWord(const char* s, std::int32_t len) noexcept
{
    struct Word {
        const char* Text;
        std::uint8_t Code;
    };
    static constexpr Word words[] = {{"E", tkE}, {"PI", tkPi}, {"OR", tkOr}, {"DIV", tkDiv}, {"MOD", tkMod},
        {"AND", tkAnd}, {"SHR", tkShr}, {"SHL", tkShl}, {"XOR", tkXor}, {"NOT", tkNot}, {"TRUE", tkTrue},
        {"FALSE", tkFalse}, {"MAXINT", tkMaxInt}, {"ENDOFPERIOD", tkEndOfPeriod},
        {"STARTOFPERIOD", tkStartOfPeriod}};
    // 13 is the length of the longest keyword, STARTOFPERIOD, so longer words skip the table.
    if (len > 13) return tkNumber;
    for (const Word& w : words)
        if (std::char_traits<char>::length(w.Text) == static_cast<std::size_t>(len)
            && SameWord(s, w.Text, len))
            return w.Code;
    return tkNumber;
}

std::uint8_t LookupChar(char c) noexcept
{
    switch (c) {
    case ',':
        return tkComma;
    case '%':
        return tkPercent;
    case '^':
        return tkPower;
    case '*':
        return tkMul;
    case '/':
        return tkSlash;
    case '+':
        return tkPlus;
    case '-':
        return tkMinus;
    case '=':
        return tkEq;
    case '>':
        return tkGt;
    case '<':
        return tkLt;
    case '(':
        return tkOpen;
    case ')':
        return tkClose;
    default:
        return tkNumber; // "@" too: the unary minus is never typed
    }
}

// Length of the character starting at s: a whole UTF-8 sequence, so that
// messages never quote half a character.
std::int32_t CharLength(const char* s, std::int32_t avail) noexcept
{
    auto b = static_cast<unsigned char>(s[0]);
    // Lead bytes F0 to F4 start four bytes, other bytes from E0 up three, and C2 to DF two; a
    // sequence cut off by avail or lacking continuation bytes counts as one byte, e.g. C3 A9 gives
    // 2.
    std::int32_t len = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    if (len > avail) return 1;
    for (std::int32_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return len;
}

bool IsValidIdentifier(std::string_view s) noexcept
{
    // Names handed in by the default case of Token, such as "==" or a UTF-8 character, fail here.
    if (s.empty() || !(IsLetter(s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!IsIdentChar(c)) return false;
    return true;
}

TVariant TypedInteger(std::uint64_t v) noexcept
{
    // Hexadecimal and octal texts read as 32-bit only below 2147483647.
    if (v < 2147483647u) return TVariant(static_cast<std::int32_t>(v));
    return TVariant(static_cast<std::int64_t>(v));
}

// Whether a decimal text that overflowed or underflowed a double is large
// (at least 1) rather than tiny.
bool AboveOne(std::string_view t) noexcept
{
    // Adds the decimal exponent of the first significant digit to the written exponent: "123.4e-2"
    // gives 2 - 2 = 0, so true, while "0.00012e-400" gives -4 - 400, so false.
    std::size_t i = 0;
    std::int64_t intDigits = 0, fracZeros = 0;
    bool seen = false;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
        if (seen || t[i] != '0') {
            seen = true;
            ++intDigits;
        }
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && IsDigit(t[i]); ++i) {
            if (!seen && t[i] == '0')
                ++fracZeros;
            else
                seen = true;
        }
    }
    std::int64_t exp10 = intDigits > 0 ? intDigits - 1 : -(fracZeros + 1);
    std::int64_t e = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        // Capping the accumulated exponent keeps the sum within 64 bits however many exponent
        // digits are written.
        for (; i < t.size() && IsDigit(t[i]); ++i)
            if (e < 1000000000) e = e * 10 + (t[i] - '0');
    }
    return exp10 + (negative ? -e : e) >= 0;
}

} // namespace

TExpScanner::TExpScanner(TExpParser& parser)
    : P(parser)
    , W(*parser.FWork)
{
}

void TExpScanner::Fail(
    const TScanFrame& f, std::int32_t code, std::string_view text, std::int32_t local) const
{
    // Frame positions are local; AbsStart turns them into whole-text positions for the exception,
    // while the message template receives the local one.
    P.RaiseError(code, text, f.AbsStart + local, local);
}

void TExpScanner::FailChar(const TScanFrame& f, std::int32_t local) const
{
    if (local >= f.Length) Fail(f, errInvalidChar, ",", local); // the implied "," after an argument text
    Fail(f, errInvalidChar, std::string_view(f.Text + local, CharLength(f.Text + local, f.Length - local)),
        local);
}

void TExpScanner::EmitValue(const TVariant& v)
{
    W.Queue.push_back(TQueueItem {0, 0, v});
    if (++FDepth > W.MaxDepth) W.MaxDepth = FDepth;
}

void TExpScanner::EmitOp(std::uint8_t code)
{
    W.Queue.push_back(TQueueItem {code, 0, TVariant()});
    if (code >= tkPower) --FDepth; // two operands in, one out
}

void TExpScanner::EmitVariable(std::int32_t index)
{
    W.Queue.push_back(TQueueItem {tkNumber, index, TVariant()});
    if (++FDepth > W.MaxDepth) W.MaxDepth = FDepth;
}

void TExpScanner::EmitCall(std::int32_t funcIndex, std::int32_t argc)
{
    W.Queue.push_back(TQueueItem {tkFunction, funcIndex, TVariant(argc)});
    // A call pops argc values and pushes one, so Max(1,2,3) lowers the depth by two and a
    // zero-argument call raises it by one.
    FDepth += 1 - argc;
    if (FDepth > W.MaxDepth) W.MaxDepth = FDepth;
}

void TExpScanner::PopToParen(const TScanFrame& f)
{
    // Stops at OpBase so a child frame never emits its parent's operators; the "(" is consumed,
    // not emitted.
    while (static_cast<std::int32_t>(W.Ops.size()) > f.OpBase) {
        std::uint8_t op = W.Ops.back();
        W.Ops.pop_back();
        if (op == tkOpen) break;
        EmitOp(op);
    }
}

// Right after an operand: a waiting unary minus, NOT or "^" takes it (one
// of them only; after True and False only NOT).
void TExpScanner::PendingUnary(const TScanFrame& f, bool notOnly)
{
    if (static_cast<std::int32_t>(W.Ops.size()) <= f.OpBase) return;
    std::uint8_t top = W.Ops.back();
    if (top == tkNot || (!notOnly && (top == tkNeg || top == tkPower))) {
        W.Ops.pop_back();
        EmitOp(top);
    }
}

std::int32_t TExpScanner::MatchOf(std::int32_t absOpen)
{
    if (!W.MatchBuilt) {
        // One pass over the whole text. While it runs, the entry of an open
        // "(" links to the previous open one, so the array is its own stack.
        const std::string& e = P.FExpression;
        W.Match.assign(e.size(), -1);
        std::int32_t top = -1;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(e.size()); ++i) {
            // A ")" with no open "(" is skipped here; the paren count in Token reports it.
            if (e[i] == '(') {
                W.Match[i] = top;
                top = i;
            } else if (e[i] == ')' && top >= 0) {
                std::int32_t open = top;
                top = W.Match[open];
                W.Match[open] = i;
            }
        }
        // Opens still on the stack have no ")" and are reset to -1, which Identifier reports as a
        // missing ")"; e.g. "((a)" ends with entry 1 = 3 and entry 0 = -1.
        while (top >= 0) {
            std::int32_t below = W.Match[top];
            W.Match[top] = -1;
            top = below;
        }
        W.MatchBuilt = true;
    }
    // The table is built once per Run, so nested calls share one linear pass over the text.
    return W.Match[absOpen];
}

void TExpScanner::Run()
{
    const std::string& e = P.FExpression;
    if (e.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2))
        throw EExpressionError(errException, "Expression is too long.", -1);
    const auto n = static_cast<std::int32_t>(e.size());
    W.Queue.clear();
    W.Ops.clear();
    W.Frames.clear();
    // Until it is rebuilt, the table may still describe a previous text.
    W.MatchBuilt = false;
    W.MaxDepth = FDepth = 1; // the evaluator's stack starts with one empty value
    // The root frame scans exactly the text, and its argument counter of -1 makes any comma
    // outside a call an error.
    W.Frames.push_back(TScanFrame {e.data(), n, n, 0, -1});
    W.Frames.back().OpBase = 0;
    // The marker sits at OpBase; since "(" ranks above every operator limit in Token, the popping
    // loops stop on it, and EndOfText discards it.
    Push(tkOpen); // bottom marker
    for (;;) {
        TScanFrame& f = W.Frames.back();
        while (f.I < f.N && IsBlank(At(f, f.I))) ++f.I;
        if (f.I < f.N) {
            Token(f);
            continue;
        }
        EndOfText(f);
        // Only the root frame ends the scan; a finished child frame becomes a call in its parent.
        if (W.Frames.size() == 1) break;
        FinishCall();
    }
    W.Ops.clear();
    W.Frames.clear();
}

void TExpScanner::Token(TScanFrame& f)
{
    const std::int32_t s = f.I;
    const char c = At(f, s);
    std::int32_t len = 1;
    std::uint8_t code;
    // Two comparison characters form one token, but only ">=", "<=" and "<>" are operators; a pair
    // such as "==" goes to the default case and fails there.
    if (IsComparison(c) && s + 1 < f.N && IsComparison(At(f, s + 1))) {
        len = 2;
        char d = At(f, s + 1);
        code = c == '>' && d == '=' ? tkGe
            : c == '<' && d == '='  ? tkLe
            : c == '<' && d == '>'  ? tkNe
                                    : tkNumber;
    } else if (c == '.' && s + 2 < f.N
        && std::string_view("FNTYfnty").find(At(f, s + 1)) != std::string_view::npos) {
        // A dot, then T or Y (true) or F or N (false) in any case, then a closing dot form a
        // Boolean literal such as ".y."; without the closing dot the three characters go to the
        // default case.
        len = 3;
        char u = Upper(At(f, s + 1));
        code = At(f, s + 2) != '.' ? tkNumber : (u == 'T' || u == 'Y') ? tkTrue : tkFalse;
    } else if (c == '$' || c == '.' || IsDigit(c)) {
        // "$" starts a hexadecimal number and a leading "." a decimal one such as ".5".
        Number(f);
        return;
    } else if (IsLetter(c) || c == '_') {
        while (s + len < f.N && IsIdentChar(At(f, s + len))) ++len;
        // Keywords match in any case; other words are coded tkNumber and handled as names by the
        // default case.
        code = LookupWord(f.Text + s, len);
    } else {
        // A byte from 0x80 up is taken with its whole UTF-8 sequence and, like an unknown ASCII
        // character, is handled as a name by the default case.
        len = s < f.Length && static_cast<unsigned char>(c) >= 0x80 ? CharLength(f.Text + s, f.Length - s)
                                                                    : 1;
        code = len == 1 ? LookupChar(c) : std::uint8_t(tkNumber);
    }
    f.I = s + len;
    // done means the last token completed an operand, a value or ")", so a binary or postfix
    // operator may follow but a new operand may not.
    const bool done = f.State == tkNumber || f.State == tkClose;

    switch (code) {
    case tkPlus:
    case tkMinus:
        if (!done) {
            // Sign folding: a run of signs and blanks is one unary minus or nothing.
            std::int32_t k = s, minus = 0;
            // E.g. "- -+-3" holds three minuses and pushes one unary minus, while "+-+-3" pushes
            // none.
            for (; k < f.N && (At(f, k) == '+' || At(f, k) == '-' || IsBlank(At(f, k))); ++k)
                minus += At(f, k) == '-';
            f.I = k;
            if (minus & 1) {
                f.State = tkNeg;
                Push(tkNeg);
            }
            return;
        }
        // After an operand, "+" and "-" are binary.
        [[fallthrough]];
    case tkMul:
    case tkDiv:
    case tkSlash:
    case tkMod:
    case tkAnd:
    case tkShr:
    case tkShl:
    case tkOr:
    case tkXor:
    case tkEq:
    case tkGe:
    case tkLe:
    case tkNe:
    case tkGt:
    case tkLt: {
        if (!done) FailChar(f, s);
        // There are three levels, with lower codes binding tighter: up to tkShl, up to tkXor, and
        // the comparisons. Popping equal levels too makes them left-associative, so "1-2-3" gives
        // "1 2 - 3 -" and "1+2*3" gives "1 2 3 * +".
        const std::uint8_t limit = code <= tkShl ? tkShl : code <= tkXor ? tkXor : tkLt;
        while (static_cast<std::int32_t>(W.Ops.size()) > f.OpBase && W.Ops.back() <= limit) {
            EmitOp(W.Ops.back());
            W.Ops.pop_back();
        }
        f.State = code;
        Push(code);
        return;
    }
    case tkNot:
        // NOT is prefix: it may not follow an operand and waits on the stack until PendingUnary or
        // a later operator emits it.
        if (done) FailChar(f, s);
        f.State = tkNot;
        Push(tkNot);
        return;
    case tkPower:
        // "^" waits on the stack until PendingUnary emits it right after its right operand, so
        // "2^3*4" gives "2 3 ^ 4 *".
        if (!done) FailChar(f, s);
        f.State = tkPower;
        Push(tkPower);
        return;
    case tkPercent:
        if (!done) FailChar(f, s);
        // "%" is postfix: it is emitted at once on the operand just finished, which stays an
        // operand, so "50%*2" gives "50 % 2 *".
        EmitOp(tkPercent);
        f.State = tkNumber;
        return;
    case tkOpen:
        // There is no implied multiplication, so "2(3)" fails here.
        if (done) FailChar(f, s);
        ++f.Parens;
        f.State = tkOpen;
        Push(tkOpen);
        return;
    case tkClose:
        if (--f.Parens < 0) Fail(f, errMissingOpen, "(", s);
        if (!done) FailChar(f, s);
        PopToParen(f);
        f.State = tkClose;
        return;
    case tkComma:
        // Commas are valid only inside a call's argument text and after an operand. Each one
        // counts an argument and closes it down to its "(" marker, then opens the next argument
        // unless it is the final, implied comma.
        if (f.ArgCounter == -1 || !done) FailChar(f, s);
        ++f.ArgCounter;
        PopToParen(f);
        if (s == f.N - 1) {
            f.State = tkClose;
        } else {
            f.State = tkOpen;
            Push(tkOpen);
        }
        return;
    case tkPi:
    case tkE:
    case tkMaxInt:
    case tkTrue:
    case tkFalse:
    case tkEndOfPeriod:
    case tkStartOfPeriod: {
        if (done) FailChar(f, s);
        static constexpr double pi = 3.1415926535897932385;
        TVariant v = code == tkPi ? TVariant(pi)
            : code == tkE         ? TVariant(std::exp(1.0))
            : code == tkMaxInt    ? TVariant(2147483647)
            : code == tkTrue      ? TVariant(true)
            : code == tkFalse     ? TVariant(false)
                                  : TVariant(code == tkEndOfPeriod ? 0 : 1);
        EmitValue(v);
        f.State = tkNumber;
        PendingUnary(f, code == tkTrue || code == tkFalse);
        return;
    }
    default: {
        if (done) FailChar(f, s);
        if (s + len <= f.Length) {
            Identifier(f, s, std::string_view(f.Text + s, len));
        } else {
            // A three-character token ending in the implied ",".
            std::string text(f.Text + s, f.Length - s);
            text += ',';
            Identifier(f, s, text);
        }
        return;
    }
    }
}

void TExpScanner::Identifier(TScanFrame& f, std::int32_t s, std::string_view name)
{
    // The implied comma is never "(", so a name ending an argument text is read as a variable.
    std::int32_t la = f.I;
    while (la < f.N && IsBlank(At(f, la))) ++la;
    const bool call = la < f.N && At(f, la) == '(';
    const std::int32_t fi = P.FFunctions.IndexOf(name);
    if (!call) {
        // A function name without "(" is reported as lacking arguments, even when it takes none.
        if (fi >= 0) Fail(f, errNotEnoughArgs, P.FFunctions[fi].Name(), s);
        if (!IsValidIdentifier(name)) Fail(f, errInvalidIdentifier, name, s);
        std::int32_t vi = P.FVariables.IndexOf(name);
        // Unknown names are added to the parser's variables, so compiling can grow that
        // collection.
        if (vi < 0) vi = P.FVariables.Add(name).Index();
        EmitVariable(vi);
        f.State = tkNumber;
        PendingUnary(f, false);
        return;
    }
    if (fi < 0) Fail(f, errFunctionNotDefined, name, s);
    // The whole-text match table pairs the "(" with its ")", balancing any parentheses inside the
    // arguments; the frame resumes after the ")", so its own paren count never sees the call's
    // pair.
    const std::int32_t absClose = MatchOf(f.AbsStart + la);
    if (absClose < 0) Fail(f, errMissingClose, ")", f.N);
    const std::int32_t close = absClose - f.AbsStart;
    const std::int32_t argStart = la + 1;
    std::int32_t k = argStart;
    while (k < close && IsBlank(f.Text[k])) ++k;
    // Only blanks between the parentheses: the count is checked against Argc at once, with no
    // child frame.
    if (k == close) { // no arguments
        CheckArgs(f, fi, 0, argStart);
        EmitCall(fi, 0);
        f.I = close + 1;
        f.State = tkNumber;
        PendingUnary(f, false);
        return;
    }
    // Scan the argument text as a text of its own followed by ",".
    TScanFrame child {f.Text + argStart, close - argStart, close - argStart + 1, f.AbsStart + argStart, 0};
    // OpBase is taken before the marker is pushed, so the marker belongs to the child and the
    // first comma closes against it.
    child.OpBase = static_cast<std::int32_t>(W.Ops.size());
    child.FuncIndex = fi;
    child.ArgPos = argStart;
    child.ResumeAt = close + 1;
    Push(tkOpen);
    W.Frames.push_back(child); // f is not used after this
}

void TExpScanner::CheckArgs(const TScanFrame& f, std::int32_t fi, std::int32_t count, std::int32_t pos) const
{
    const TFunction& fn = P.FFunctions[fi];
    // Fewer than Argc always fails, more only for fixed-argument functions, so Sqrt(1,2) is too
    // many while Max(1,2,3) passes.
    if (count < fn.Argc()) Fail(f, errNotEnoughArgs, fn.Name(), pos);
    if (fn.IsFixedArg() && count > fn.Argc()) Fail(f, errTooManyArgs, fn.Name(), pos);
}

void TExpScanner::EndOfText(TScanFrame& f)
{
    if (f.Parens > 0) Fail(f, errMissingClose, ")", f.N - 1);
    // The text must end on an operand, so "1+" fails quoting "+".
    if (f.State != tkNumber && f.State != tkClose) FailChar(f, f.N - 1);
    // Pops everything above OpBase, dropping "(" markers; for the root this includes the bottom
    // marker, leaving the stack empty.
    while (static_cast<std::int32_t>(W.Ops.size()) > f.OpBase) {
        std::uint8_t op = W.Ops.back();
        W.Ops.pop_back();
        if (op != tkOpen) EmitOp(op);
    }
}

void TExpScanner::FinishCall()
{
    // A copy, because popping the frame destroys it.
    const TScanFrame child = W.Frames.back();
    W.Frames.pop_back();
    W.Ops.resize(static_cast<std::size_t>(child.OpBase));
    TScanFrame& f = W.Frames.back();
    // ArgPos is a position in the parent's text, so errors point at the start of the argument
    // text.
    CheckArgs(f, child.FuncIndex, child.ArgCounter, child.ArgPos);
    EmitCall(child.FuncIndex, child.ArgCounter);
    // The parent skips past the call's ")" and treats the call as a finished operand.
    f.I = child.ResumeAt;
    f.State = tkNumber;
    PendingUnary(f, false);
}

void TExpScanner::Number(TScanFrame& f)
{
    const std::int32_t s = f.I;
    // Two operands in a row, as in "2 3", fail at the second.
    if (f.State == tkNumber || f.State == tkClose) FailChar(f, s);
    const char c = At(f, s);
    const char next = s + 1 < f.N ? At(f, s + 1) : '\0';
    TVariant value;
    std::int32_t k;
    // "$", "0x", "0X" and "0$" start hexadecimal; a prefix with no digits fails quoting the
    // prefix, so "$G" quotes "$".
    if (c == '$' || (c == '0' && (next == 'x' || next == 'X' || next == '$'))) {
        k = s + (c == '$' ? 1 : 2);
        const std::int32_t digits = k;
        std::uint64_t v = 0;
        // Stops at 2^59, so the 64 bits never overflow.
        for (int d; k < f.N && v < (std::uint64_t(1) << 59) && (d = HexValue(At(f, k))) >= 0; ++k)
            v = v * 16 + d;
        if (k == digits) Fail(f, errInvalidNumber, std::string_view(f.Text + s, k - s), s);
        value = TypedInteger(v);
    } else if (c == '0' && IsDigit(next)) {
        // Octal; the digit after the "0" counts at its decimal value.
        std::uint64_t v = static_cast<std::uint64_t>(next - '0');
        constexpr std::uint64_t limit = std::uint64_t(1) << 60, max = INT64_MAX;
        // E.g. "017" gives 1*8+7 = 15 and "09" gives 9; a digit 8 or 9 after the first ends the
        // number, and so does a digit that would leave the 64-bit range.
        for (k = s + 2; k < f.N && At(f, k) >= '0' && At(f, k) <= '7' && v <= limit; ++k) {
            std::uint64_t d = static_cast<std::uint64_t>(At(f, k) - '0');
            if (v > (max - d) / 8) break; // the next digit would leave the 64-bit range
            v = v * 8 + d;
        }
        value = TypedInteger(v);
    } else {
        value = DecimalNumber(f, s);
        k = f.I;
    }
    f.I = k;
    EmitValue(value);
    f.State = tkNumber;
    PendingUnary(f, false);
}

TVariant TExpScanner::DecimalNumber(TScanFrame& f, std::int32_t s)
{
    // The common case first: up to nine digits, then no ".", "E" or "e".
    {
        std::int32_t k = s;
        // Nine digits always fit Int32; reading stops at Length, so the implied comma counts as an
        // end.
        std::int32_t v = 0;
        while (k < f.Length && k - s < 9 && IsDigit(f.Text[k])) v = v * 10 + (f.Text[k++] - '0');
        const char stop = k < f.Length ? f.Text[k] : '\0';
        if (!IsDigit(stop) && stop != '.' && stop != 'e' && stop != 'E') {
            f.I = k;
            return TVariant(v);
        }
    }
    // Otherwise all digits are rescanned; a pure integer becomes Int32 up to 2147483647 and Int64
    // up to INT64_MAX, e.g. "2147483648" gives Int64.
    std::int32_t k = s;
    while (k < f.N && IsDigit(At(f, k))) ++k;
    const char stop = k < f.N ? At(f, k) : '\0';
    if (stop != '.' && stop != 'e' && stop != 'E') {
        f.I = k;
        std::uint64_t v = 0;
        std::int32_t i = s;
        // While v is this small any digit fits; the next loop checks digit by digit and leaves i
        // short of k once the value would pass INT64_MAX.
        for (; i < k && v <= (std::uint64_t(INT64_MAX) - 9) / 10; ++i) v = v * 10 + (f.Text[i] - '0');
        for (; i < k; ++i) {
            std::uint64_t d = static_cast<std::uint64_t>(f.Text[i] - '0');
            if (v > (std::uint64_t(INT64_MAX) - d) / 10) break;
            v = v * 10 + d;
        }
        if (i == k) {
            if (v <= 2147483647u) return TVariant(static_cast<std::int32_t>(v));
            return TVariant(static_cast<std::int64_t>(v));
        }
        // Beyond the 64-bit range: the digits as a double.
        double d = 0;
        auto r = std::from_chars(f.Text + s, f.Text + k, d);
        if (r.ec != std::errc()) Fail(f, errInvalidNumber, std::string_view(f.Text + s, k - s), s);
        return TVariant(d);
    }
    // A floating-point number: digits, one ".", an exponent with optional sign.
    std::int32_t mantissa = k - s;
    if (k < f.N && At(f, k) == '.')
        for (++k; k < f.N && IsDigit(At(f, k)); ++k) ++mantissa;
    // A "." with no digits on either side fails.
    if (mantissa == 0) Fail(f, errInvalidNumber, std::string_view(f.Text + s, k - s), s);
    if (k < f.N && (At(f, k) == 'e' || At(f, k) == 'E')) {
        ++k;
        if (k < f.N && (At(f, k) == '+' || At(f, k) == '-')) ++k;
        const std::int32_t digits = k;
        while (k < f.N && IsDigit(At(f, k))) ++k;
        // The exponent needs a digit after "e" and its sign, so "1e+" fails.
        if (k == digits) Fail(f, errInvalidNumber, std::string_view(f.Text + s, k - s), s);
    }
    f.I = k;
    const std::string_view text(f.Text + s, k - s);
    double d = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    // Out of range is either overflow or underflow; AboveOne tells them apart, so "1e999" fails
    // and "1e-999" reads as 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (AboveOne(text)) Fail(f, errInvalidNumber, text, s);
        d = 0; // below the smallest double
    } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        Fail(f, errInvalidNumber, text, s);
    }
    return TVariant(d);
}

} // namespace zx::expr
