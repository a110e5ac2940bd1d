#include "zx/settings/player_names.h"

#include <zx/registry.h>

#include <algorithm>
#include <optional>

namespace zx {

namespace {

bool SameTextAscii(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::vector<std::string> LoadPlayerNames(std::shared_ptr<reg::RegistryStore> store)
{
    std::vector<std::string> names;
    const std::optional<reg::RegKey> key = reg::RegKey::open(PlayersKey, false, std::move(store));
    if (!key) return names;
    for (int i = 1; i <= RememberedPlayerNames; ++i) {
        const auto name = key->readString(std::to_string(i));
        if (name && !name->empty()) names.push_back(*name);
    }
    return names;
}

bool SavePlayerNames(const std::vector<std::string>& names, std::shared_ptr<reg::RegistryStore> store)
{
    std::optional<reg::RegKey> key = reg::RegKey::open(PlayersKey, true, std::move(store));
    if (!key) return false;
    const std::size_t count = std::min<std::size_t>(names.size(), RememberedPlayerNames);
    for (std::size_t i = 0; i < count; ++i) key->writeString(std::to_string(i + 1), names[i]);
    return key->flush();
}

bool FileRecentName(std::vector<std::string>& list, std::string_view name, int maxCount, int firstIndex)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& s) { return SameTextAscii(s, name); });
    const std::ptrdiff_t index = it == list.end() ? -1 : it - list.begin();
    firstIndex = std::clamp(firstIndex, 0, static_cast<int>(list.size()));
    if (index >= 0 && index < firstIndex) return false;
    if (index < 0) {
        list.insert(list.begin() + firstIndex, std::string(name));
        if (static_cast<std::ptrdiff_t>(list.size()) > static_cast<std::ptrdiff_t>(maxCount) + firstIndex)
            list.pop_back();
    } else {
        std::rotate(list.begin() + firstIndex, list.begin() + index, list.begin() + index + 1);
    }
    return true;
}

} // namespace zx
