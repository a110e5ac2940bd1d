// Evaluation of the compiled queue: one pass with a value stack that the
// parser keeps between evaluations.
#include "arith.h"
#include "workspace.h"
#include "zx/expr/parser.h"

#include <string>

namespace zx::expr {

namespace {

// A value stack that works in place on the vector the parser keeps between evaluations. Storage is
// reused, and the data pointer and capacity are cached, so a push within capacity does not touch
// the vector.
class TValueStack {
public:
    explicit TValueStack(std::vector<TVariant>& store, std::size_t need)
        : FStore(store)
    {
        // The one extra slot holds the Empty value pushed before the queue runs.
        if (FStore.size() < need) FStore.resize(need);
        FData = FStore.data();
        FCap = FStore.size();
    }
    void Push(TVariant v)
    {
        if (FTop == FCap) { // only for a queue deeper than the compiler counted
            // A resize moves the storage, so pointers taken earlier from Top or At no longer hold.
            // Growth doubles the capacity plus 4.
            FStore.resize(FCap * 2 + 4);
            FData = FStore.data();
            FCap = FStore.size();
        }
        FData[FTop++] = v;
    }
    // A missing operand reads as an empty value.
    TVariant Pop() noexcept { return FTop ? FData[--FTop] : TVariant(); }
    TVariant* Top() noexcept { return FTop ? &FData[FTop - 1] : nullptr; }
    std::size_t Size() const noexcept { return FTop; }
    TVariant* At(std::size_t i) noexcept { return FData + i; }
    // n must not exceed Size().
    void Drop(std::size_t n) noexcept { FTop -= n; }

private:
    std::vector<TVariant>& FStore;
    TVariant* FData;
    std::size_t FCap;
    std::size_t FTop = 0;
};

} // namespace

TVariant TExpParser::Evaluate()
{
    TExpWorkspace& w = *FWork;
    TValueStack stack(w.Values, static_cast<std::size_t>(w.MaxDepth) + 1);
    // This bottom Empty makes a queue that pushes nothing evaluate to Empty.
    stack.Push(TVariant());
    for (const TQueueItem& item : w.Queue) {
        const std::uint8_t code = item.Code;
        // Code 0 is a literal, and its value travels in the item.
        if (code == 0) {
            stack.Push(item.Value);
            continue;
        }
        if (code == tkFunction) {
            const std::int32_t fi = item.Aux;
            if (fi < 0 || fi >= FFunctions.Count())
                RaiseError(errFunctionNotDefined, std::to_string(fi), -1, -1);
            // The argument count travels in the item's value as an Int32.
            std::size_t argc = static_cast<std::size_t>(item.Value.Int32());
            while (stack.Size() < argc) stack.Push(TVariant()); // never with a queue the compiler made
            // The arguments are the top argc slots, in the order written, and are handed over in
            // place. Without EnableInt64, an Int64 argument such as 5000000000 is replaced by the
            // double 5E9.
            TVariant* args = stack.At(stack.Size() - argc);
            if (!FEnableInt64)
                for (std::size_t i = 0; i < argc; ++i)
                    if (args[i].Type() == TVarType::Int64)
                        args[i] = TVariant(static_cast<double>(args[i].Int64()));
            const std::span<const TVariant> argArray(args, argc);
            const TFunction& fn = FFunctions[fi];
            const std::string name = fn.Name(); // the handler may rename or delete the item
            const std::int32_t id = fn.ID();
            TVariant result;
            // A function with an ID of 0 or more is built in. The host handler gets the first
            // chance, and an Empty result falls back to the built-in. Any exception from either
            // one becomes errFunctionFailed.
            if (id >= 0) {
                try {
                    if (OnPredefiendFunction) OnPredefiendFunction(*this, id, name, argArray, result);
                    if (result.IsEmpty()) ComputeBuiltIn(id, argArray, result);
                } catch (...) {
                    RaiseError(errFunctionFailed, name, -1, -1);
                }
            } else {
                // A custom function needs a handler, and that handler must produce a non-empty
                // result.
                if (!OnCustomFunction) RaiseError(errFunctionNotDefined, name, -1, -1);
                try {
                    OnCustomFunction(*this, fi, name, argArray, result);
                } catch (...) {
                    RaiseError(errFunctionFailed, name, -1, -1);
                }
                if (result.IsEmpty()) RaiseError(errFunctionNotImplemented, name, -1, -1);
            }
            // The arguments collapse into the single result.
            stack.Drop(argc);
            stack.Push(result);
            continue;
        }
        // Operators other than NOT, AND, OR, XOR and the comparisons (and the
        // variable marker) read a boolean on top of the stack as a 64-bit -1 or 0.
        if (code != tkNot && code != tkAnd && (code < tkOr || code > tkLt)) {
            // Only the top value is converted, so the left operand of a binary operator stays
            // Boolean.
            TVariant* top = stack.Top();
            if (top && top->Type() == TVarType::Boolean)
                *top = TVariant(static_cast<std::int64_t>(top->Boolean() ? -1 : 0));
        }
        TVariant out;
        std::int32_t error = 0;
        switch (code) {
        case tkNumber: {
            // This item refers to a variable by index, so its value is read afresh on each
            // evaluation.
            const std::int32_t vi = item.Aux;
            if (vi >= 0 && vi < FVariables.Count() && FVariables[vi].HasValue()) {
                stack.Push(FVariables[vi].Value());
                continue;
            }
            // RaiseError does not return, so control never falls into the next case.
            RaiseError(errVariableNotAssigned,
                vi >= 0 && vi < FVariables.Count() ? FVariables[vi].Name() : std::to_string(vi), -1, -1);
        }
        case tkNeg:
        case tkNot:
        case tkPercent:
            error = UnaryOp(code, stack.Pop(), out);
            break;
        case tkPower: {
            // The right operand was pushed last, so it is popped first.
            TVariant exponent = stack.Pop();
            error = PowerOp(stack.Pop(), exponent, out);
            break;
        }
        default:
            if (code >= tkMul && code <= tkLt) {
                TVariant right = stack.Pop();
                error = BinaryOp(code, stack.Pop(), right, out);
                break;
            }
            // An unknown code leaves the stack as it is.
            continue; // no operator: ignored
        }
        // Run-time errors carry no position, hence -1.
        if (error) RaiseError(error, "", -1, -1);
        stack.Push(out);
    }
    // The value on top is the result. With an empty queue, this is the Empty pushed at the start.
    return stack.Pop();
}

} // namespace zx::expr
