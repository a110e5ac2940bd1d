// Fuzz target: the first byte chooses the parser's options, the rest is the
// expression. Any exception other than EExpressionError, a sanitizer report
// or a broken invariant below is a finding.
#include "zx/expr/expr.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace zx::expr;

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

void Setup(TExpParser& p, std::uint8_t flags)
{
    p.SetAutoCompile(flags & 1);
    p.SetObliged(flags & 2);
    p.SetEnableInt64(flags & 4);
    if (flags & 8) p.Functions().AddBuiltIns();
    p.Functions().Add("f", 1, true);
    p.Functions().Add("g", 0, false);
    p.Functions().Add("h", 2, false);
    p.Variables().Add("x").SetValue(3);
    p.Variables().Add("y").SetValue(2.5);
    p.Variables().Add("b").SetValue(true);
    p.Variables().Add("big").SetValue(std::int64_t(1) << 40);
    p.Variables().Add("u"); // no value
    if (flags & 32) {
        // Names move between items: a duplicate, a rename onto an earlier
        // name, and a deletion.
        p.Variables().Add("X").SetValue(7); // writes x
        p.Variables()[0].SetName("Y"); // x (7) becomes the first y
        p.Variables().Delete(1); // the old y goes; "y" now reads 7
    }
    if (flags & 16) {
        p.OnCustomFunction = [](TExpParser&, std::int32_t index, const std::string&,
                                 std::span<const TVariant> args, TVariant& result) {
            if (index == 2 && args.size() > 3) throw std::runtime_error("too many");
            if (index == 1 && args.empty()) return; // not implemented
            double sum = 0;
            for (const TVariant& a : args) sum += a.ToDouble();
            result = sum;
        };
    }
}

void CheckError(const EExpressionError& e, std::size_t length)
{
    const std::int32_t code = e.ErrorCode();
    if (code >= 1 && code <= 9) {
        // Code 8 is also a run-time error (a function gone or unhandled): -1.
        const std::int32_t lowest = code == errEmptyExpression ? -1 : code == errFunctionNotDefined ? -1 : 0;
        const std::int64_t highest = code == errEmptyExpression ? -1 : static_cast<std::int64_t>(length);
        Require(e.Position() >= lowest && e.Position() <= highest);
    } else {
        Require((code >= errVariableNotAssigned && code <= errFunctionFailed) || code == errException);
        Require(e.Position() == -1);
    }
    Require(*e.what() != '\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    TExpParser p;
    Setup(p, flags);
    std::string first;
    bool ok = false;
    try {
        p.SetExpression(text);
        Require(p.Compile());
        first = p.Result().AsString();
        ok = true;
        Require(!p.Result().IsEmpty());
        // Evaluating again gives the same value.
        p.SetObliged(true);
        Require(p.Result().AsString() == first);
    } catch (const EExpressionError& e) {
        CheckError(e, text.size());
    }

    // A second, warm parser reusing its buffers agrees with the fresh one.
    TExpParser warm;
    Setup(warm, flags);
    warm.SetAutoCompile(true);
    try {
        warm.SetExpression("((3+((8)*(2))-5))");
        Require(warm.Result().AsString() == "14");
        warm.SetExpression(text);
        warm.Compile();
        std::string again = warm.Result().AsString();
        Require(ok && again == first);
    } catch (const EExpressionError& e) {
        CheckError(e, text.size());
        Require(!ok);
    }
    return 0;
}
