/*
 * Keeps a collection of named variables whose names match without regard to ASCII case, through a
 * lowercasing FNV-1a hash and a matching equality. Several items may share a name. Each name has a
 * chain in FByName that links its items in index order, and only the first item of a chain holds
 * the value that every item of that name reads and writes. Each item caches its first-of-name
 * pointer and refreshes it when the collection's FGeneration differs from the one it saw.
 * FirstsMoved is called after renames, deletes, clears and copies, and ValueWritten is called
 * after writes.
 */
#include "zx/expr/variables.h"

#include "zx/expr/parser.h"

#include <charconv>
#include <stdexcept>

namespace zx::expr {

namespace {

// Folds only ASCII 'A'..'Z'. Other bytes, including non-ASCII ones, pass through unchanged, so 'X'
// becomes 'x' but accented letters stay distinct.
constexpr unsigned char Lower(char c) noexcept
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

} // namespace

std::size_t TNameHash::operator()(std::string_view name) const noexcept
{
    // The hash is taken over the lowercased bytes, so "Abc" and "aBC" hash alike, which keeps it
    // consistent with TNameEqual.
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (char c : name) h = (h ^ Lower(c)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}

bool TNameEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// --- TVariable ---

TVariable& TVariable::First() const
{
    const TVariables& owner = *FCollection;
    // The lookup can find nothing only if this item is not linked under its own name. Append and
    // SetName always link it.
    if (FFirstGeneration != owner.FGeneration) {
        FFirst = owner.FByName.find(FName)->second.First;
        FFirstGeneration = owner.FGeneration;
    }
    return *FFirst;
}

void TVariable::SetName(std::string name)
{
    // This must run before FName changes, because Unlink finds the chain by the current name. Link
    // then inserts the item by FIndex into the new name's chain.
    FCollection->Unlink(*this);
    FName = std::move(name);
    FCollection->Link(*this);
    FCollection->FirstsMoved();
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
    // The write lands on the first item of the name, so every item sharing the name sees it.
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
    // This rejects a second sign. For "+-5", stripping '+' leaves "-5", which from_chars would
    // accept.
    bool signTwice = digits.size() < t.size() && !digits.empty() && digits.front() == '-';
    // The whole trimmed text must parse. For example, " +2.5 " gives 2.5, while "", "+" or "1.5x"
    // throw.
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
        // This branch writes the fields directly, so unlike SetValue it raises no ValueWritten
        // notification.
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
    // The map is cleared first because its chains point into the items about to be destroyed.
    FByName.clear();
    FItems.clear();
    FItems.reserve(other.FItems.size());
    // Each name's value goes to the first item of that name; a later item of
    // the name holds none of its own, as if each were added and then assigned.
    for (const auto& src : other.FItems) {
        // Append is used here rather than Add, so no per-item null write or notification happens.
        // One ValueWritten at the end covers the copy.
        TVariable& item = Append(src->FName);
        if (&src->First() == src.get() && src->HasValue()) {
            item.FValue = src->FValue;
            item.FNoValue = false;
        }
    }
    FirstsMoved();
    ValueWritten();
    return *this;
}

std::int32_t TVariables::IndexOf(std::string_view name) const
{
    auto it = FByName.find(name);
    // Returns the index of the first item with this name, or -1 when the name is absent.
    return it == FByName.end() ? -1 : it->second.First->FIndex;
}

TVariable* TVariables::Find(std::string_view name) noexcept
{
    auto it = FByName.find(name);
    return it == FByName.end() ? nullptr : it->second.First;
}

TVariable& TVariables::Add(std::string_view name)
{
    TVariable& item = Append(name);
    // Through SetValue, this overwrites the shared value of an existing item of the same name.
    item.SetValue(TVariant::Null());
    return item;
}

TVariable& TVariables::Append(std::string_view name)
{
    auto index = static_cast<std::int32_t>(FItems.size());
    FItems.emplace_back(new TVariable(this, index, std::string(name)));
    // The last index: no earlier item's first-of-name changes.
    Link(*FItems.back());
    return *FItems.back();
}

void TVariables::Link(TVariable& item)
{
    auto it = FByName.find(item.FName);
    if (it == FByName.end()) {
        FByName.emplace(item.FName, TNameChain {&item, &item});
        return;
    }
    TNameChain& chain = it->second;
    TVariable* before = chain.Last; // the item goes after `before`
    while (before && before->FIndex > item.FIndex) before = before->FPrevOfName;
    TVariable* after = before ? before->FNextOfName : chain.First;
    item.FPrevOfName = before;
    item.FNextOfName = after;
    (before ? before->FNextOfName : chain.First) = &item;
    (after ? after->FPrevOfName : chain.Last) = &item;
}

void TVariables::Unlink(TVariable& item)
{
    auto it = FByName.find(item.FName);
    TNameChain& chain = it->second;
    (item.FPrevOfName ? item.FPrevOfName->FNextOfName : chain.First) = item.FNextOfName;
    (item.FNextOfName ? item.FNextOfName->FPrevOfName : chain.Last) = item.FPrevOfName;
    item.FPrevOfName = item.FNextOfName = nullptr;
    // An emptied chain's map entry is removed, so Find and IndexOf report the name as absent.
    if (!chain.First) FByName.erase(it);
}

void TVariables::Delete(std::int32_t index)
{
    if (index < 0 || index >= Count()) throw std::out_of_range("variable index out of range");
    Unlink(*FItems[static_cast<std::size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    // Later items shift down one place and are renumbered to match. Their relative order is
    // unchanged, so the chains stay sorted.
    for (std::size_t i = static_cast<std::size_t>(index); i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<std::int32_t>(i);
    FirstsMoved();
}

void TVariables::Clear()
{
    FByName.clear();
    FItems.clear();
    FirstsMoved();
}

void TVariables::ValueWritten()
{
    // FChanged is set even when no owner is attached.
    FChanged = true;
    if (FOwner) FOwner->VariableChanged();
}

} // namespace zx::expr
