#include "zx/expr/variables.h"

#include "zx/expr/parser.h"

#include <charconv>
#include <stdexcept>

namespace zx::expr {

std::string FoldName(std::string_view name)
{
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// --- TVariable ---

TVariable& TVariable::First() const
{
    TVariables& owner = *FCollection;
    if (FFirstGeneration != owner.FGeneration) {
        FFirstIndex = owner.FirstIndexOf(*this);
        FFirstGeneration = owner.FGeneration;
    }
    return *owner.FItems[static_cast<std::size_t>(FFirstIndex)];
}

void TVariable::SetName(std::string name)
{
    FName = std::move(name);
    FCollection->Invalidate();
}

TVariant TVariable::Value() const
{
    return First().FValue;
}

bool TVariable::HasValue() const
{
    const TVariable& first = First();
    return !first.FNoValue && !first.FValue.IsEmpty();
}

void TVariable::SetValue(const TVariant& value)
{
    TVariable& first = First();
    first.FNoValue = value.IsEmpty();
    first.FValue = value;
    FCollection->ValueWritten();
}

void TVariable::SetValueText(std::string_view text)
{
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // from_chars reads a "-" itself but no "+".
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    bool signTwice = digits.size() < t.size() && !digits.empty() && digits.front() == '-';
    if (digits.empty() || signTwice || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value");
    SetValue(TVariant(v));
}

void TVariable::Assign(const TVariable& source)
{
    SetName(source.FName);
    if (source.HasValue()) {
        SetValue(source.Value());
    } else {
        TVariable& first = First();
        first.FValue = TVariant();
        first.FNoValue = true;
    }
}

// --- TVariables ---

TVariables::TVariables(const TVariables& other)
    : FOwner(nullptr)
{
    *this = other;
}

TVariables::~TVariables() = default;

TVariables& TVariables::operator=(const TVariables& other)
{
    if (this == &other) return *this;
    FItems.clear();
    Invalidate();
    FItems.reserve(other.FItems.size());
    for (const auto& src : other.FItems) {
        auto index = static_cast<std::int32_t>(FItems.size());
        FItems.emplace_back(new TVariable(this, index, src->FName));
        TVariable& item = *FItems.back();
        item.FNoValue = !src->HasValue();
        if (!item.FNoValue) item.FValue = src->Value();
    }
    Invalidate();
    ValueWritten();
    return *this;
}

void TVariables::Invalidate() noexcept
{
    ++FGeneration;
    FNameIndexValid = false;
}

std::int32_t TVariables::IndexOf(std::string_view name) const
{
    if (!FNameIndexValid) {
        FNameIndex.clear();
        for (const auto& item : FItems) FNameIndex.try_emplace(FoldName(item->FName), item->FIndex);
        FNameIndexValid = true;
    }
    auto it = FNameIndex.find(FoldName(name));
    return it == FNameIndex.end() ? -1 : it->second;
}

std::int32_t TVariables::FirstIndexOf(const TVariable& item) const
{
    std::int32_t first = IndexOf(item.FName);
    return first < 0 ? item.FIndex : first;
}

TVariable* TVariables::Find(std::string_view name) noexcept
{
    std::int32_t index = IndexOf(name);
    return index < 0 ? nullptr : FItems[static_cast<std::size_t>(index)].get();
}

TVariable& TVariables::Add(std::string_view name)
{
    auto index = static_cast<std::int32_t>(FItems.size());
    FItems.emplace_back(new TVariable(this, index, std::string(name)));
    // Appending changes no earlier item's first-of-name, so the caches stay.
    if (FNameIndexValid) FNameIndex.try_emplace(FoldName(name), index);
    TVariable& item = *FItems.back();
    item.SetValue(TVariant::Null());
    return item;
}

void TVariables::Delete(std::int32_t index)
{
    if (index < 0 || index >= Count()) throw std::out_of_range("variable index out of range");
    FItems.erase(FItems.begin() + index);
    for (std::size_t i = static_cast<std::size_t>(index); i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<std::int32_t>(i);
    Invalidate();
}

void TVariables::Clear()
{
    FItems.clear();
    Invalidate();
}

void TVariables::ValueWritten()
{
    FChanged = true;
    if (FOwner) FOwner->VariableChanged();
}

} // namespace zx::expr
