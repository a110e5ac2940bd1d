// Named variables of a parser. Names compare case-insensitively (ASCII) and
// items of one name share the value of the first of them.
#pragma once

#include "zx/expr/variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zx::expr {

class TExpParser;
class TVariables;

class TVariable {
public:
    const std::string& Name() const noexcept { return FName; }
    void SetName(std::string name);

    // Reads and writes go to the first item of the same name.
    TVariant Value() const;
    // Sets the changed flag of the collection and fires the owner's
    // OnVariableChanged. An Empty or Null value marks "no value".
    void SetValue(const TVariant& value);
    // A text is stored as the double it spells; anything else throws
    // std::invalid_argument.
    void SetValueText(std::string_view text);
    bool HasValue() const;

    std::int32_t Index() const noexcept { return FIndex; }

    // Copies the name and the value, or "no value" when the source has none.
    void Assign(const TVariable& source);

private:
    friend class TVariables;
    TVariable(TVariables* collection, std::int32_t index, std::string name)
        : FCollection(collection)
        , FIndex(index)
        , FName(std::move(name))
    {
    }
    TVariable& First() const;

    TVariables* FCollection;
    std::int32_t FIndex;
    std::string FName;
    TVariant FValue;
    bool FNoValue = true;
    // The items of this name, in index order (see TVariables::FByName).
    TVariable* FPrevOfName = nullptr;
    TVariable* FNextOfName = nullptr;
    // First() cached until the collection's generation moves on.
    mutable std::uint64_t FFirstGeneration = 0; // 0: not looked up yet
    mutable TVariable* FFirst = nullptr;
};

// ASCII case-insensitive hash and equality of names, for lookups by
// std::string_view in containers keyed by std::string.
struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept;
};
struct TNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

class TVariables {
public:
    explicit TVariables(TExpParser* owner = nullptr)
        : FOwner(owner)
    {
    }
    TVariables(const TVariables& other);
    // Copies the items; the owner stays.
    TVariables& operator=(const TVariables& other);
    ~TVariables();

    // Appends an item and sets its value to Null (which notifies).
    TVariable& Add(std::string_view name);
    TVariable* Find(std::string_view name) noexcept;
    std::int32_t IndexOf(std::string_view name) const;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(FItems.size()); }
    TVariable& operator[](std::int32_t index) { return *FItems.at(static_cast<std::size_t>(index)); }
    const TVariable& operator[](std::int32_t index) const
    {
        return *FItems.at(static_cast<std::size_t>(index));
    }
    void Delete(std::int32_t index);
    void Clear();

    // Set by every write of a Value, cleared by each successful evaluation.
    bool Changed() const noexcept { return FChanged; }
    void SetChanged(bool changed) noexcept { FChanged = changed; }

    TExpParser* Owner() const noexcept { return FOwner; }

private:
    friend class TVariable;
    struct TNameChain {
        TVariable* First;
        TVariable* Last;
    };
    TVariable& Append(std::string_view name);
    // Puts an item into, or takes it out of, the chain of its name.
    void Link(TVariable& item);
    void Unlink(TVariable& item);
    // Renames, deletions and copies may change which item is first of a name.
    void FirstsMoved() noexcept { ++FGeneration; }
    void ValueWritten();

    TExpParser* FOwner;
    std::vector<std::unique_ptr<TVariable>> FItems;
    bool FChanged = false;
    std::uint64_t FGeneration = 1;
    // Every item is in the chain of its name, kept at all times: lookups,
    // appends and renames cost no pass over the collection.
    std::unordered_map<std::string, TNameChain, TNameHash, TNameEqual> FByName;
};

} // namespace zx::expr
