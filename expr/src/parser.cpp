/*
 * Holds an expression text, compiles it into a postfix queue in a workspace shared with the
 * scanner, and caches the evaluated result. SetExpression clears the queue and result, and
 * compiles at once when auto-compile is on. Compile runs the scanner and leaves no partial queue
 * on failure. Result evaluates only when the text is compiled and the cache is empty, the
 * variables changed or FObliged is set. A busy flag held by TBusyScope during compile and
 * evaluation rejects re-entrant calls from host events, and RaiseError builds its messages from a
 * provider or default template.
 */
#include "zx/expr/parser.h"

#include "scanner.h"
#include "workspace.h"

#include <stdexcept>

namespace zx::expr {

namespace {

// Uses the same five blank characters as the scanner, and an empty string counts as blank.
bool IsBlankText(const std::string& s) noexcept
{
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\r') return false;
    return true;
}

// Marks the parser busy for one compile or evaluation. Host events that
// try to change or re-read the parser meanwhile get std::logic_error, since
// they would pull the text or the stacks from under the running pass.
class TBusyScope {
public:
    explicit TBusyScope(bool& busy)
        : FBusy(busy)
    {
        if (busy) throw std::logic_error("TExpParser used from inside its own event");
        busy = true;
    }
    ~TBusyScope() { FBusy = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FBusy;
};

} // namespace

const char* TokenText(std::uint8_t code) noexcept
{
    static constexpr const char* texts[] = {"Function", "Number", "@", ",", "NOT", "%", "^", "*", "DIV", "/",
        "MOD", "AND", "SHR", "SHL", "+", "-", "OR", "XOR", "=", ">=", "<=", "<>", ">", "<", "(", ")", "Pi",
        "E", "MaxInt", "True", "False", "EndOfPeriod", "StartOfPeriod"};
    // The table follows the token codes from tkFunction to tkStartOfPeriod, so its order must
    // match theirs; other codes give "?".
    return code >= tkFunction && code <= tkStartOfPeriod ? texts[code - tkFunction] : "?";
}

TExpParser::TExpParser()
    : FWork(std::make_unique<TExpWorkspace>())
{
}

TExpParser::~TExpParser() = default;

void TExpParser::SetExpression(std::string_view text)
{
    // Setting the same text keeps the compiled queue and the cached result.
    if (text == FExpression) return;
    if (FBusy) throw std::logic_error("TExpParser used from inside its own event");
    FExpression.assign(text);
    // An empty queue is what marks the parser as not compiled.
    FWork->Queue.clear();
    FResult.FValue = TVariant();
    if (FAutoCompile) Compile();
}

void TExpParser::SetVariables(const TVariables& variables)
{
    FVariables = variables;
}

bool TExpParser::Compiled() const noexcept
{
    return !FWork->Queue.empty();
}

bool TExpParser::Compile()
{
    if (Compiled()) return true;
    TBusyScope busy(FBusy);
    if (IsBlankText(FExpression)) RaiseError(errEmptyExpression, "", -1, -1);
    try {
        TExpScanner(*this).Run();
    } catch (...) {
        // Without this, a partial queue would count as compiled.
        FWork->Queue.clear();
        throw;
    }
    return Compiled();
}

const TResult& TExpParser::Result()
{
    // When the text is not compiled, the cached result is returned as it is.
    if (Compiled() && (FResult.IsEmpty() || FVariables.Changed() || FObliged)) {
        TBusyScope busy(FBusy);
        TVariant value;
        try {
            value = Evaluate();
        } catch (const EExpressionError&) {
            throw;
        } catch (const std::exception& e) {
            throw EExpressionError(errException, e.what(), -1);
        } catch (...) {
            throw EExpressionError(errException, "Unknown exception", -1);
        }
        // The cache and the changed flag change only after an evaluation succeeds, so a failure
        // leaves both as they were.
        FResult.FValue = value;
        FVariables.SetChanged(false);
    }
    return FResult;
}

void TExpParser::RaiseError(
    std::int32_t code, std::string_view text, std::int32_t position, std::int32_t messagePosition) const
{
    std::string templ;
    if (FMessageProvider) templ = FMessageProvider(code);
    // An empty template from the provider falls back to the default one.
    if (templ.empty()) templ = DefaultMessageTemplate(code);
    throw EExpressionError(code, FormatMessageTemplate(templ, text, messagePosition), position);
}

void TExpParser::VariableChanged()
{
    if (OnVariableChanged) OnVariableChanged(*this);
}

std::string TExpParser::PostfixText() const
{
    std::string out;
    for (const TQueueItem& item : FWork->Queue) {
        if (!out.empty()) out += ' ';
        // Code 0 is a literal, tkNumber a variable index and tkFunction a function index with its
        // argument count in Value, so Max(a, 1) prints "a 1 Max/2"; an index past its collection
        // prints as "#n".
        switch (item.Code) {
        case 0:
            out += item.Value.ToString();
            break;
        case tkNumber:
            out += item.Aux < FVariables.Count() ? FVariables[item.Aux].Name()
                                                 : "#" + std::to_string(item.Aux);
            break;
        case tkFunction:
            out += item.Aux < FFunctions.Count() ? FFunctions[item.Aux].Name()
                                                 : "#" + std::to_string(item.Aux);
            out += '/' + std::to_string(item.Value.Int32());
            break;
        default:
            out += TokenText(item.Code);
            break;
        }
    }
    return out;
}

} // namespace zx::expr
