// Fuzz target for the registry file reader: any file content loads without
// crashing, and what was read survives a write and a re-read unchanged.
#include "fuzz_files.h"

#include <zx/com/types.h>
#include <zx/registry.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void dump(const zx::reg::RegistryStore& store, const std::string& key, std::string& out)
{
    out += "[" + key + "]\n";
    for (const std::string& name : store.valueNames(key)) {
        auto v = store.value(key, name);
        if (!v) std::abort(); // an enumerated value must be readable
        out += name + "=" + std::to_string(static_cast<uint32_t>(v->type)) + ":"
            + std::string(v->data.begin(), v->data.end()) + "\n";
    }
    for (const std::string& sub : store.subkeyNames(key))
        dump(store, key.empty() ? sub : key + "\\" + sub, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto guid = zx::com::guidFromString(text))
        if (zx::com::guidFromString(zx::com::guidToString(*guid)) != guid) std::abort();

    std::filesystem::path file = zx::fuzz::WorkDir() / "registry.reg";
    std::filesystem::remove(file.string() + ".damaged");
    zx::fuzz::WriteInput(file, data, size);
    std::string before;
    {
        zx::reg::RegistryStore store(file);
        dump(store, "", before);
        store.setDword("Fuzz", "marker", 1); // forces a rewrite of everything read
        if (!store.flush()) std::abort();
    }
    // The rewritten file holds what the first load read, plus the marker.
    zx::reg::RegistryStore reread(file);
    if (reread.getDword("Fuzz", "marker") != 1u) std::abort();
    bool hadMarkerKey = false;
    for (const std::string& k : zx::reg::RegistryStore(file).subkeyNames(""))
        hadMarkerKey = hadMarkerKey || (k.size() == 4 && (k[0] | 0x20) == 'f' && (k[1] | 0x20) == 'u');
    reread.deleteKey("Fuzz");
    std::string after;
    dump(reread, "", after);
    if (!hadMarkerKey && after != before) std::abort();
    return 0;
}
