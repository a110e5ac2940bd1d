// The registry store's REGEDIT4 file: round trip, exact form, damaged and
// half-written files, and failed writes.
#include "registry_fixture.h"
#include "test_support.h"

#include <zx/registry.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using zx::reg::RegistryStore;
using zx::reg::Value;
using zx::reg::ValueType;

namespace {

// The file one folder down, so that the store must create its folder.
class RegistryFile : public zxtest::RegistryFileTest {
protected:
    // The file sits one folder below the temporary directory, so the store's first write must
    // create that folder.
    RegistryFile()
        : RegistryFileTest(std::filesystem::path("zentorix") / "registry.reg")
    {
    }
};

// Key paths are given relative to HKEY_CURRENT_USER; the written file shows that prefix being
// added.
const std::string kKey = "Software\\QK\\Zentorix";

TEST_F(RegistryFile, RoundTripKeepsEveryValueExactly)
{
    // Each row isolates one encoding hazard: escapes, empty data, multibyte UTF-8, embedded line
    // breaks, the largest DWORD, the default value, and a quote and backslash inside a value name.
    struct Row {
        std::string name;
        Value value;
    } rows[] = {
        {"plain", Value::string("Tahoma")},
        {"escapes", Value::string("C:\\dir\\\"quoted\" \\")},
        {"empty text", Value::string("")},
        {"non-ascii",
            Value::string("Gr\xC3\xBC\xC3\x9F"
                          "e \xE2\x9C\x93 \xF0\x9F\x83\x8F")},
        {"line break", Value::string("two\nlines\r\n")},
        {"dword", Value::dword(0x1e)},
        {"dword max", Value::dword(0xFFFFFFFF)},
        {"binary", Value::binary({0x00, 0x01, 0xFE, 0xFF})},
        {"empty binary", Value::binary({})},
        {"", Value::string("the default value")},
        {"quote\"and\\slash", Value::dword(7)},
        {"other type", Value {static_cast<ValueType>(2), {'%', 'H', '%', 0}}},
    };
    {
        RegistryStore store(file);
        for (const Row& r : rows) store.setValue(kKey, r.name, r.value);
        // An empty nested key holds no values but must still be written and read back.
        store.createKey(kKey + "\\Empty\\Deeper");
        ASSERT_TRUE(store.flush());
    }
    // The loader reports every line it cannot read on stderr, so empty output means the file was
    // understood in full.
    testing::internal::CaptureStderr();
    RegistryStore reread(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // value() returns type and bytes together, so any change to either fails the row.
    for (const Row& r : rows) EXPECT_EQ(reread.value(kKey, r.name), r.value) << r.name;
    EXPECT_TRUE(reread.keyExists(kKey + "\\Empty\\Deeper"));
}

TEST_F(RegistryFile, WritesTheRegedit4Form)
{
    {
        RegistryStore store(file);
        // Nothing is flushed explicitly here; the file is read after the store leaves scope, which
        // shows that its destructor writes pending changes.
        store.setDword(kKey, "Decks", 0x1e);
        store.setString(kKey, "Name", "a\\b\"c");
        store.setBinary(kKey, "Bytes", {1, 2});
        store.setString(kKey, "", "d");
    }
    // Every parent key gets its own section, even with no values. Values are sorted by name with
    // the default value "@" first, strings escape backslash and quote, DWORDs are 8 lowercase hex
    // digits, binary is comma-separated hex pairs, and a blank line ends each section.
    EXPECT_EQ(zxtest::readText(file),
        "REGEDIT4\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software]\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\QK]\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\QK\\Zentorix]\n"
        "@=\"d\"\n"
        "\"Bytes\"=hex:01,02\n"
        "\"Decks\"=dword:0000001e\n"
        "\"Name\"=\"a\\\\b\\\"c\"\n"
        "\n");
}

TEST_F(RegistryFile, ReadsHandWrittenVariants)
{
    std::filesystem::create_directories(file.parent_path());
    // Hand-written input adds a UTF-8 byte order mark, CRLF line ends, a comment, a lowercase
    // hive, a hex value continued with a trailing backslash, an uppercase DWORD, a "=-" value
    // deletion and a "[-...]" key deletion.
    zxtest::writeText(file,
        "\xEF\xBB\xBFREGEDIT4\r\n"
        "; a comment\r\n"
        "[hkey_current_user\\SOFTWARE\\qk]\r\n"
        "\"Long\"=hex:01,02,\\\r\n"
        "  03,04\r\n"
        "\"Path\"=\"C:\\\\\"\r\n"
        "\"Num\"=DWORD:0000000A\r\n"
        "\"Gone\"=dword:00000001\r\n"
        "\"Gone\"=-\r\n"
        "[HKEY_CURRENT_USER\\Software\\QK\\Old]\r\n"
        "[-HKEY_CURRENT_USER\\Software\\QK\\Old]\r\n");
    testing::internal::CaptureStderr();
    RegistryStore store(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The continuation line joins 01,02 with 03,04 into one four-byte value.
    EXPECT_EQ(store.getBinary("Software\\QK", "Long"), (std::vector<uint8_t> {1, 2, 3, 4}));
    EXPECT_EQ(store.getString("Software\\QK", "Path"), "C:\\");
    EXPECT_EQ(store.getDword("Software\\QK", "Num"), 10u);
    // Lines apply in order, so "Gone"=- removes the value set on the line before it.
    EXPECT_FALSE(store.value("Software\\QK", "Gone").has_value());
    EXPECT_FALSE(store.keyExists("Software\\QK\\Old"));
}

// warnedLines are 1-based line numbers that must each appear in a "path:line:" warning, and
// readable lists the values that must still load despite the damage.
struct DamageCase {
    const char* what;
    std::string text;
    std::vector<int> warnedLines;
    std::vector<std::pair<std::string, uint32_t>> readable; // DWORD values of kKey that must survive
};

// gtest prints only the case's label, instead of dumping text that may hold binary bytes.
void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.what;
}

class RegistryDamage : public RegistryFile, public ::testing::WithParamInterface<DamageCase> { };

TEST_P(RegistryDamage, WarnsWithFileAndLineAndKeepsWhatCouldBeRead)
{
    const DamageCase& c = GetParam();
    std::filesystem::create_directories(file.parent_path());
    zxtest::writeText(file, c.text);
    testing::internal::CaptureStderr();
    RegistryStore store(file);
    std::string err = testing::internal::GetCapturedStderr();
    for (int line : c.warnedLines)
        EXPECT_NE(err.find(file.string() + ":" + std::to_string(line) + ":"), std::string::npos)
            << "no warning for line " << line << " in:\n"
            << err;
    for (const auto& [name, value] : c.readable) EXPECT_EQ(store.getDword(kKey, name), value) << name;
}

const std::string kHead = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\QK\\Zentorix]\n\"A\"=dword:00000001\n";

INSTANTIATE_TEST_SUITE_P(Cases, RegistryDamage,
    ::testing::Values(DamageCase {"cut inside a string", kHead + "\"B\"=dword:00000002\n\"Name\"=\"Taho", {6},
                          {{"A", 1}, {"B", 2}}},
        DamageCase {"cut inside a dword", kHead + "\"B\"=dword:0000001", {5}, {{"A", 1}}},
        DamageCase {"cut inside a key name", kHead + "[HKEY_CURRENT_USER\\Soft", {5}, {{"A", 1}}},
        DamageCase {"cut inside hex", kHead + "\"H\"=hex:01,0", {5}, {{"A", 1}}},
        DamageCase {"garbage lines", kHead + "%%garbage%%\n\"B\"=dword:00000002\n\"C\"=qword:1\n", {5, 7},
            {{"A", 1}, {"B", 2}}},
        DamageCase {"binary noise", kHead + std::string("\0\xff\xfe\x01", 4) + "\n\"B\"=dword:00000002\n",
            {5}, {{"A", 1}, {"B", 2}}},
        DamageCase {"no header", "[HKEY_CURRENT_USER\\Software\\QK\\Zentorix]\n\"A\"=dword:00000001\n", {1},
            {{"A", 1}}},
        DamageCase {
            "values before any key", "REGEDIT4\n\"X\"=dword:00000001\n" + kHead.substr(10), {2}, {{"A", 1}}},
        DamageCase {"another hive",
            "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n\"X\"=dword:00000001\n" + kHead.substr(10), {2, 3},
            {{"A", 1}}}),
    [](const auto& info) {
        // Test names may contain only letters, digits and underscores, so every other character of
        // the label becomes '_'.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(RegistryFile, RewritingADamagedFileKeepsACopyOfIt)
{
    std::filesystem::create_directories(file.parent_path());
    std::string damaged = kHead + "\"Name\"=\"Taho";
    zxtest::writeText(file, damaged);
    testing::internal::CaptureStderr();
    {
        RegistryStore store(file);
        store.setDword(kKey, "B", 2);
        EXPECT_TRUE(store.flush());
    }
    std::string err = testing::internal::GetCapturedStderr();
    // The store names the copy it kept on stderr.
    EXPECT_NE(err.find("registry.reg.damaged"), std::string::npos) << err;
    // The damaged file is copied byte for byte to the ".damaged" name before the rewrite replaces
    // it.
    EXPECT_EQ(zxtest::readText(file.string() + ".damaged"), damaged);
    RegistryStore reread(file);
    // A, read from before the damage, is carried into the rewritten file along with the new B.
    EXPECT_EQ(reread.getDword(kKey, "A"), 1u);
    EXPECT_EQ(reread.getDword(kKey, "B"), 2u);
}

TEST_F(RegistryFile, UnwritableTempFileLeavesTheOldFileAndKeepsChangesPending)
{
    RegistryStore store(file);
    store.setDword(kKey, "A", 1);
    ASSERT_TRUE(store.flush());
    std::string before = zxtest::readText(file);

    // The store writes the new contents to a ".tmp" file first. A directory with that name makes
    // the temp file impossible to create, so the flush fails before the old file is touched.
    std::filesystem::create_directory(file.string() + ".tmp"); // the temp file cannot be created
    store.setDword(kKey, "B", 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("old file is kept"), std::string::npos);
    EXPECT_EQ(zxtest::readText(file), before);
    // A failed flush leaves the change pending, so a later flush can write it.
    EXPECT_TRUE(store.hasPendingChanges());

    std::filesystem::remove(file.string() + ".tmp");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(RegistryStore(file).getDword(kKey, "B"), 2u);
}

TEST_F(RegistryFile, WriteFailingHalfwayLeavesTheOldFileWhole)
{
    {
        RegistryStore store(file);
        store.setDword(kKey, "A", 1);
        ASSERT_TRUE(store.flush());
    }
    std::string before = zxtest::readText(file);
    // Flushing stdio before fork keeps buffered output from being written by both processes.
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit makes the write of the new contents fail midway.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is only 10 bytes above the old file's size, so the hex text of the 4096-byte
        // value cannot fit.
        rlimit limit {static_cast<rlim_t>(before.size() + 10), static_cast<rlim_t>(before.size() + 10)};
        setrlimit(RLIMIT_FSIZE, &limit);
        RegistryStore store(file);
        store.setBinary(kKey, "Big", std::vector<uint8_t>(4096, 0xAB));
        bool ok = store.flush();
        // The exit code is inverted, so 0 means the flush failed as intended. _exit does not
        // unwind the stack, so the store's destructor does not run in the child.
        _exit(ok ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the flush should have failed";
    EXPECT_EQ(zxtest::readText(file), before);
    // A failed write removes its temp file as well as leaving the old file intact.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

} // namespace
