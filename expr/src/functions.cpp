/*
 * Keeps a registry of named functions and computes the built-in ones. TFunctions holds
 * heap-allocated TFunction items, and each item records its own position. Items that share a name
 * also share one set of settings (argument count, fixed-argument flag, ID), stored on the earliest
 * of them, and every TFunction accessor reaches it through First(). AddBuiltIns registers the
 * built-in table with IDs equal to table positions. ComputeBuiltIn dispatches on such an ID over
 * TVariant arguments, keeping integer kinds where it can and throwing standard exceptions for
 * domain and range errors.
 */
#include "zx/expr/functions.h"

#include "zx/expr/variables.h"

#include <cmath>
#include <stdexcept>

namespace zx::expr {

// --- TFunction ---

TFunction& TFunction::First() const
{
    // Resolves the name to the earliest item carrying it, since IndexOf returns the first match;
    // an item whose name is not found keeps its own settings.
    std::int32_t first = FCollection->IndexOf(FName);
    return first < 0 ? const_cast<TFunction&>(*this) : (*FCollection)[first];
}

void TFunction::SetName(std::string name)
{
    FName = std::move(name);
}

std::int32_t TFunction::Argc() const
{
    return First().FArgc;
}

void TFunction::SetArgc(std::int32_t value)
{
    TFunction& first = First();
    // AddBuiltIns numbers built-ins from 0, so only functions whose owning item has a negative ID
    // accept a new count; a negative count clamps to 0.
    if (first.FID < 0) first.FArgc = value < 0 ? 0 : value;
}

bool TFunction::IsFixedArg() const
{
    return First().FIsFixedArg;
}

void TFunction::SetIsFixedArg(bool value)
{
    First().FIsFixedArg = value;
}

std::int32_t TFunction::ID() const
{
    return First().FID;
}

void TFunction::Assign(const TFunction& source)
{
    FName = source.FName;
    // The name is copied first so that First() resolves with the new name; the settings then land
    // on whichever item owns that name, which may be another item in the collection.
    TFunction& first = First();
    first.FArgc = source.Argc();
    first.FIsFixedArg = source.IsFixedArg();
    first.FID = source.ID();
}

// --- TFunctions ---

TFunctions::~TFunctions() = default;

TFunction& TFunctions::Add(std::string_view name, std::int32_t argc, bool isFixedArg)
{
    auto index = static_cast<std::int32_t>(FItems.size());
    FItems.emplace_back(new TFunction(this, index, std::string(name)));
    TFunction& item = *FItems.back();
    if (&item.First() == &item) { // a duplicate name shares the first item's settings
        item.FArgc = argc < 0 ? 0 : argc;
        item.FIsFixedArg = isFixedArg;
    }
    return item;
}

void TFunctions::AddBuiltIns()
{
    struct Entry {
        const char* Name;
        std::int32_t Argc;
        bool Fixed;
    };
    // Rows are in ID order, so a row's position is its ID; Min and Max need one argument and
    // accept any number more.
    static constexpr Entry table[bfCount] = {{"Abs", 1, true}, {"Sqrt", 1, true}, {"Min", 1, false},
        {"Max", 1, false}, {"Round", 1, true}, {"Trunc", 1, true}, {"Sin", 1, true}, {"Cos", 1, true},
        {"Tan", 1, true}, {"ArcTan", 1, true}, {"Ln", 1, true}, {"Exp", 1, true}};
    for (std::int32_t id = 0; id < bfCount; ++id) {
        TFunction& f = Add(table[id].Name, table[id].Argc, table[id].Fixed);
        // A name already registered, such as a function added earlier, keeps its own ID.
        if (&f.First() == &f) f.FID = id;
    }
}

std::int32_t TFunctions::IndexOf(std::string_view name) const noexcept
{
    for (const auto& item : FItems)
        if (TNameEqual {}(item->FName, name)) return item->FIndex;
    return -1;
}

TFunction* TFunctions::Find(std::string_view name) noexcept
{
    std::int32_t index = IndexOf(name);
    return index < 0 ? nullptr : FItems[static_cast<std::size_t>(index)].get();
}

void TFunctions::Delete(std::int32_t index)
{
    // Later items are renumbered so each index stays equal to its position; removing the first of
    // a duplicated name hands the settings to the next one's own fields.
    if (index < 0 || index >= Count()) throw std::out_of_range("function index out of range");
    FItems.erase(FItems.begin() + index);
    for (std::size_t i = static_cast<std::size_t>(index); i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<std::int32_t>(i);
}

void TFunctions::Clear()
{
    FItems.clear();
}

// --- built-ins ---

namespace {

TVariant IntegerOf(double v)
{
    // The negated test also rejects NaN; 2^63 is the first value past the int64 range, so 1e19
    // throws while 3e9 becomes an Int64.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        throw std::range_error("value out of the integer range");
    auto i = static_cast<std::int64_t>(v);
    if (i >= INT32_MIN && i <= INT32_MAX) return TVariant(static_cast<std::int32_t>(i));
    return TVariant(i);
}

TVariant Real(double v)
{
    if (std::isnan(v)) throw std::domain_error("argument out of the function's domain");
    if (std::isinf(v)) throw std::range_error("result out of range");
    return TVariant(v);
}

// Numeric order across the value kinds; long double holds every 64-bit
// integer exactly.
long double Numeric(const TVariant& v)
{
    return v.Type() == TVarType::Int64 ? static_cast<long double>(v.Int64()) : v.ToDouble();
}

} // namespace

bool ComputeBuiltIn(std::int32_t id, std::span<const TVariant> args, TVariant& result)
{
    if (id < 0 || id >= bfCount) return false;
    if (args.empty()) throw std::invalid_argument("missing argument");
    const TVariant& x = args[0];
    double d = x.ToDouble();
    switch (id) {
    case bfAbs:
        // Negating INT64_MIN would overflow, so it yields the double 2^63; non-double kinds other
        // than Int64 go through IntegerOf, so Int32 -2147483648 gives Int64 2147483648.
        if (x.Type() == TVarType::Int64)
            result = x.Int64() == INT64_MIN ? TVariant(-static_cast<double>(x.Int64()))
                                            : TVariant(x.Int64() < 0 ? -x.Int64() : x.Int64());
        else if (x.Type() == TVarType::Double)
            result = TVariant(std::fabs(d));
        else
            result = IntegerOf(std::fabs(d));
        break;
    case bfSqrt:
        if (d < 0) throw std::domain_error("square root of a negative number");
        result = TVariant(std::sqrt(d));
        break;
    case bfMin:
    case bfMax: {
        // Strict comparisons keep the earliest of equal values, and the chosen argument is
        // returned as it is, so Max(1, 2.0) gives the double 2.0.
        const TVariant* best = &args[0];
        for (const TVariant& a : args.subspan(1))
            if (id == bfMin ? Numeric(a) < Numeric(*best) : Numeric(a) > Numeric(*best)) best = &a;
        result = *best;
        break;
    }
    case bfRound:
    case bfTrunc:
        // Integers pass through unchanged; nearbyint uses the current rounding mode, which by
        // default sends halves to even (2.5 gives 2), and trunc cuts toward zero (-2.7 gives -2).
        if (x.Type() == TVarType::Int32 || x.Type() == TVarType::Int64)
            result = x;
        else
            result = IntegerOf(id == bfRound ? std::nearbyint(d) : std::trunc(d));
        break;
    case bfSin:
        result = Real(std::sin(d));
        break;
    case bfCos:
        result = Real(std::cos(d));
        break;
    case bfTan:
        result = Real(std::tan(d));
        break;
    case bfArcTan:
        result = Real(std::atan(d));
        break;
    case bfLn:
        if (d <= 0) throw std::domain_error("logarithm of a number not above zero");
        result = Real(std::log(d));
        break;
    case bfExp:
        result = Real(std::exp(d));
        break;
    }
    return true;
}

} // namespace zx::expr
