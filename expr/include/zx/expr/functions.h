// Functions a parser can call: custom ones evaluated by the host's
// OnCustomFunction, and an optional set of built-ins.
#pragma once

#include "zx/expr/variant.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx::expr {

// IDs of the built-in functions (TFunctions::AddBuiltIns). Integer
// arguments keep their kind where the result is an integer; booleans count
// -1 or 0.
enum TBuiltInFunction : std::int32_t {
    bfAbs = 0, // Abs(x): integers stay integers
    bfSqrt, // Sqrt(x), x >= 0
    bfMin, // Min(a, b, ...): at least one argument, returned as given
    bfMax, // Max(a, b, ...)
    bfRound, // Round(x): nearest integer, ties to even
    bfTrunc, // Trunc(x): toward zero
    bfSin,
    bfCos,
    bfTan,
    bfArcTan,
    bfLn, // Ln(x), x > 0
    bfExp,
    bfCount
};

class TFunctions;

class TFunction {
public:
    const std::string& Name() const noexcept { return FName; }
    void SetName(std::string name);

    // Argc, IsFixedArg and ID live on the first item of the same name.
    std::int32_t Argc() const;
    // Stores max(value, 0); ignored for a built-in function.
    void SetArgc(std::int32_t value);
    bool IsFixedArg() const;
    void SetIsFixedArg(bool value);
    // >= 0: a built-in (TBuiltInFunction); < 0: a custom function.
    std::int32_t ID() const;

    std::int32_t Index() const noexcept { return FIndex; }
    void Assign(const TFunction& source);

private:
    friend class TFunctions;
    TFunction(TFunctions* collection, std::int32_t index, std::string name)
        : FCollection(collection)
        , FIndex(index)
        , FName(std::move(name))
    {
    }
    TFunction& First() const;

    TFunctions* FCollection;
    std::int32_t FIndex;
    std::string FName;
    std::int32_t FArgc = 0;
    bool FIsFixedArg = false;
    std::int32_t FID = -1;
};

class TFunctions {
public:
    TFunctions() = default;
    TFunctions(const TFunctions&) = delete;
    TFunctions& operator=(const TFunctions&) = delete;
    ~TFunctions();

    // A custom function (ID -1).
    TFunction& Add(std::string_view name, std::int32_t argc = 0, bool isFixedArg = false);
    // Adds the built-in set under the names Abs, Sqrt, Min, Max, Round,
    // Trunc, Sin, Cos, Tan, ArcTan, Ln, Exp.
    void AddBuiltIns();
    TFunction* Find(std::string_view name) noexcept;
    std::int32_t IndexOf(std::string_view name) const noexcept;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(FItems.size()); }
    TFunction& operator[](std::int32_t index) { return *FItems.at(static_cast<std::size_t>(index)); }
    const TFunction& operator[](std::int32_t index) const
    {
        return *FItems.at(static_cast<std::size_t>(index));
    }
    void Delete(std::int32_t index);
    void Clear();

private:
    friend class TFunction;
    std::vector<std::unique_ptr<TFunction>> FItems;
};

// Computes built-in function `id` (argument counts already checked by the
// compiler). Throws std::domain_error or std::range_error when the function
// is undefined for the arguments; returns false for an unknown ID.
bool ComputeBuiltIn(std::int32_t id, std::span<const TVariant> args, TVariant& result);

} // namespace zx::expr
