/*
 * Loads an in-process server library named by a path and either runs its self-registration export
 * or makes one object through its class factory. Both public functions first resolve the path to
 * an absolute one and run checkLibraryFile, which opens the file and reads the ELF header and
 * program headers with pread. Only then do they dlopen with RTLD_NOW | RTLD_LOCAL and look up the
 * export. Registration runs the export while a RegistryBatch is alive and commits it only after
 * success. The result reports an outcome, the export's HRESULT and a detail text.
 */
#include <zx/com/runtime.h>
#include <zx/file_access.h>
#include <zx/registry.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zx::com {

namespace {

using Outcome = ServerRegistration::Outcome;

// The default value, Done with no detail, is what checkLibraryFile returns when every check
// passes.
struct FileCheck {
    Outcome outcome = Outcome::Done;
    std::string detail;
};

FileCheck refuse(std::string detail)
{
    return {Outcome::NotLoadable, std::move(detail)};
}

// pread may return fewer bytes than asked, so it loops and advances the offset. It retries on
// EINTR and fails on end of file (0) or any other error.
bool readAt(int fd, void* buffer, size_t size, uint64_t offset)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

// True when [offset, offset + length) lies inside a file of fileSize bytes.
bool inside(uint64_t offset, uint64_t length, uint64_t fileSize)
{
    // offset is compared first, so fileSize - offset cannot wrap. With fileSize 100, offset 90 and
    // length 20, 20 <= 10 fails.
    return offset <= fileSize && length <= fileSize - offset;
}

// The loader maps a library's segments straight from the file: one that
// ends beyond the file's end faults (SIGBUS) when touched, and opening a
// FIFO or a device may block for ever. So before dlopen: a regular,
// readable file of this machine's ELF class whose header, program headers
// and segments all lie inside it. Never throws.
FileCheck checkLibraryFile(const std::filesystem::path& file)
{
    const zx::io::RegularFile opened = zx::io::RegularFile::open(file);
    // A missing file is reported as NotFound so that callers can tell it from an unusable one.
    if (opened.status() == zx::io::FileStatus::Missing) return {Outcome::NotFound, {}};
    if (opened.status() == zx::io::FileStatus::NotRegular || opened.error() == EISDIR)
        return refuse("not a regular file");
    if (!opened.ok()) return refuse(opened.reason());
    const int fd = opened.fd();
    const uint64_t size = opened.size();

    ElfW(Ehdr) header {};
    if (!readAt(fd, &header, sizeof header, 0)) return refuse("not an ELF file (too short)");
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return refuse("not an ELF file");
    // The expected class follows the pointer size and the expected byte order follows the
    // compiler's, so only libraries this process could load pass.
    const unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const unsigned char nativeData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeData)
        return refuse("an ELF file for another kind of machine");
    if (header.e_type != ET_DYN) return refuse("not a shared library");
    // The entry size must match ElfW(Phdr) so that the table can be read straight into an array;
    // PN_XNUM means the real count is stored elsewhere, so it is refused.
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return refuse("damaged ELF header");
    // At most 65535 entries, so the 64-bit product cannot overflow.
    const uint64_t tableSize = uint64_t {header.e_phnum} * sizeof(ElfW(Phdr));
    if (!inside(header.e_phoff, tableSize, size)) return refuse("truncated: the program headers are missing");

    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), tableSize, header.e_phoff)) return refuse(std::strerror(errno));
    // Checks only each segment's file bytes. A segment with p_filesz 0 passes whenever its offset
    // is within the file.
    for (const ElfW(Phdr) & segment : segments)
        if (!inside(segment.p_offset, segment.p_filesz, size))
            return refuse("truncated: " + std::to_string(size) + " bytes, but a segment ends at byte "
                + std::to_string(uint64_t {segment.p_offset} + segment.p_filesz));
    return {};
}

} // namespace

ServerRegistration registerServerLibrary(const std::string& path, bool unregister)
{
    ServerRegistration result;
    // Set before any check, so even an early failure names the export that was wanted.
    result.exportName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // A bare file name would make dlopen search the library path; the caller
    // means the file named.
    std::error_code ec;
    // The error_code overload does not throw; a failure becomes NotLoadable with its message.
    const std::filesystem::path file = std::filesystem::absolute(path, ec);
    FileCheck check = ec ? FileCheck {Outcome::NotLoadable, ec.message()} : checkLibraryFile(file);
    if (check.outcome != Outcome::Done) {
        result.outcome = check.outcome;
        result.detail = std::move(check.detail);
        return result;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        result.outcome = Outcome::NotLoadable;
        result.detail = why ? why : "unknown error";
        return result;
    }
    auto entry = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, result.exportName.c_str()));
    if (!entry) {
        result.outcome = Outcome::NoExport;
        return result;
    }
    // Everything the export writes to the user's registry is one change of
    // the file: a kill or a failure midway leaves the old registration whole.
    zx::reg::RegistryBatch batch;
    // The export runs while the batch is alive; returning on failure without commit leaves the old
    // registration whole, as above.
    result.hr = entry();
    if (FAILED(result.hr)) {
        result.outcome = Outcome::Failed;
        // Uses the description from the error object the export set, when it set one.
        if (auto info = takeErrorInfo()) result.detail = info->description;
        return result;
    }
    // A failed write is reported as SELFREG_E_CLASS, and the detail names the store's file.
    if (!batch.commit()) {
        result.outcome = Outcome::Failed;
        result.hr = SELFREG_E_CLASS;
        result.detail = "cannot write " + batch.store()->path().string();
    }
    return result;
}

// Makes one object from the library at path without consulting the registry or recording the
// library in the class table. The factory is released once CreateInstance returns, and the library
// stays loaded for the object's code.
HRESULT createFromServerLibrary(const std::string& path, REFCLSID clsid, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    const char* source = "createFromServerLibrary";
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(path, ec);
    const FileCheck check = ec ? FileCheck {Outcome::NotLoadable, ec.message()} : checkLibraryFile(file);
    if (check.outcome != Outcome::Done)
        return reportError(
            CO_E_DLLNOTFOUND, IID_IClassFactory, source, "Cannot load server " + path + ": " + check.detail);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return reportError(CO_E_DLLNOTFOUND, IID_IClassFactory, source,
            "Cannot load server " + path + ": " + (why ? why : "unknown error"));
    }
    auto getClass = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!getClass)
        return reportError(CO_E_ERRORINDLL, IID_IClassFactory, source,
            "Server " + path + " does not export DllGetClassObject");
    IClassFactory* factory = nullptr;
    HRESULT hr = getClass(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    // A success that still leaves the factory null is turned into E_UNEXPECTED.
    if (FAILED(hr) || !factory) return FAILED(hr) ? hr : E_UNEXPECTED;
    hr = factory->CreateInstance(nullptr, iid, object);
    factory->Release();
    return hr;
}

} // namespace zx::com
