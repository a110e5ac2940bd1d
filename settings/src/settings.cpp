#include "zx/settings/settings.h"

#include "zx/settings/settings_table.h"

#include <zx/registry.h>

#include <bit>
#include <cmath>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

namespace zx {

namespace {

namespace table = settings_table;

template <class> inline constexpr bool AlwaysFalse = false;

// An 8-byte IEEE double, little-endian; any other length, or a value that
// is not a finite number, counts as missing.
std::optional<double> ReadDouble(const reg::RegKey& key, std::string_view name)
{
    const auto bytes = key.readBinary(name);
    if (!bytes || bytes->size() != 8) return std::nullopt;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t {(*bytes)[static_cast<std::size_t>(i)]} << (8 * i);
    const double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::uint8_t> DoubleBytes(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::vector<std::uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

// Reads one row into its member; a value that is missing, stored with
// another type or refused by the row's rule takes the row's default.
class TLoader {
public:
    explicit TLoader(const reg::RegKey& key)
        : FKey(key)
    {
    }

    template <class T> void operator()(const table::TDword<T>& row, T& value) const
    {
        value = row.Default;
        const std::optional<std::uint32_t> stored = FKey.readDword(row.Name);
        if (!stored) return;
        if (!row.Rule)
            value = static_cast<T>(*stored);
        else if (const std::optional<T> accepted = row.Rule(*stored))
            value = *accepted;
    }
    void operator()(const table::TFlag& row, bool& value) const
    {
        const std::optional<std::uint32_t> stored = FKey.readDword(row.Name);
        value = stored ? *stored != 0 : row.Default;
    }
    void operator()(const table::TTotal& row, double& value) const
    {
        value = ReadDouble(FKey, row.Name).value_or(0);
    }
    void operator()(const table::TText& row, std::string& value) const
    {
        value = FKey.readString(row.Name).value_or(std::string(row.Default));
    }

private:
    const reg::RegKey& FKey;
};

// Writes the rows whose member differs from the baseline.
class TSaver {
public:
    explicit TSaver(reg::RegKey& key)
        : FKey(key)
    {
    }

    template <class T> void operator()(const table::TDword<T>& row, const T& now, const T& was) const
    {
        if (now != was) FKey.writeDword(row.Name, static_cast<std::uint32_t>(now));
    }
    // A flag with a value of its own is written while the file holds
    // another (the baseline keeps what the file holds).
    void operator()(const table::TFlag& row, const bool& now, const bool& was) const
    {
        const bool value = row.Saved.value_or(now);
        if (value != was) FKey.writeDword(row.Name, value ? 1 : 0);
    }
    // The file's total (another instance may have added to it) plus this
    // run's increment; Now takes the sum.
    void operator()(const table::TTotal& row, double& now, const double& was) const
    {
        if (now == was) return;
        now = ReadDouble(FKey, row.Name).value_or(0) + (now - was);
        FKey.writeBinary(row.Name, DoubleBytes(now));
    }
    void operator()(const table::TText& row, const std::string& now, const std::string& was) const
    {
        if (now != was) FKey.writeString(row.Name, now);
    }

private:
    reg::RegKey& FKey;
};

} // namespace

std::string SettingsSubkey(std::string_view name)
{
    std::string key(SettingsKey);
    key += '\\';
    key += name;
    return key;
}

void SettleLoadedSettings(TSettings& s)
{
    if (s.gBackgroundColor == 0 && (s.gBackgroundId < 136 || s.gBackgroundId > 141)) {
        s.gBackgroundId = 0;
        s.gBackgroundColor = DefaultBackgroundColor;
    }
    if (s.gDealGradeFirst > s.gDealGradeLast) s.gDealGradeFirst = 0;
    if (!s.gSolvableOnly) s.gDealGradeFirst = 0;
    if (s.gSolvableOnly && s.gDealGradeFirst == 0) s.gDealGradeFirst = 1;
    if (s.gDealGradeLast < s.gDealGradeFirst) s.gDealGradeLast = 5;
}

std::string SettingsText(const TSettings& settings)
{
    std::ostringstream text;
    const char* separator = "";
    table::ForEachSetting(
        [&](const auto& row, const auto& value) {
            using T = std::decay_t<decltype(value)>;
            text << separator << row.Name << '=';
            separator = " ";
            if constexpr (std::is_same_v<T, std::string>)
                text << '"' << value << '"';
            else if constexpr (std::is_same_v<T, bool>)
                text << (value ? "true" : "false");
            else if constexpr (std::is_same_v<T, double>)
                text << value;
            else if constexpr (std::is_integral_v<T>)
                text << +value;
            else
                static_assert(AlwaysFalse<T>, "a row type without a printed form");
        },
        settings);
    return text.str();
}

TSettingsStore::TSettingsStore(std::shared_ptr<reg::RegistryStore> store)
    : FStore(std::move(store))
{
}

TSettings TSettingsStore::Load()
{
    TSettings s;
    FBaseline = s;
    // Reading must not write: a missing key reads as the defaults, and Save
    // creates it.
    const std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, false, FStore);
    if (!key) return s;
    table::ForEachSetting(TLoader(*key), s);
    SettleLoadedSettings(s);
    FBaseline = s;
    return s;
}

bool TSettingsStore::Save(TSettings& settings)
{
    TSettings now = settings;
    // Under the file's lock from here to the commit: the totals read are the
    // file's as it is now.
    reg::RegistryBatch batch(FStore);
    {
        std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, true, batch.store());
        if (!key) return false;
        table::ForEachSetting(TSaver(*key), now, std::as_const(FBaseline));
    }
    if (!batch.commit()) return false;
    // The totals now include what other instances added meanwhile.
    settings.gTotalPuzzles = now.gTotalPuzzles;
    settings.gTotalWins = now.gTotalWins;
    FBaseline = now;
    // What the file now holds of the flags with a value of their own: a
    // save with nothing else changed then writes nothing at all.
    table::ForEachSetting(
        [](const auto& row, auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(row)>, table::TFlag>)
                if (row.Saved) value = *row.Saved;
        },
        FBaseline);
    return true;
}

} // namespace zx
