// The regsvr tool: registration keys, unregistration, its failures, hostile
// library paths and registrations cut short.
#include "../child_process.h"
#include "test_support.h"
#include "testserver.h"

#include <zx/com/registration.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;

struct Result {
    int exitCode;
    std::string output;
};

// Runs the tool through the shell with stderr merged into the captured output. The exit code stays
// -1 when the pipe cannot be opened or the tool does not exit normally.
Result run(const std::string& args)
{
    std::string cmd = std::string(ZX_REGSVR_PATH) + " " + args + " 2>&1";
    Result r {-1, {}};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) r.output += buf;
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Regsvr : public ::testing::Test {
protected:
    // dir is declared before xdg, so it exists when XDG_CONFIG_HOME is pointed at it. The tool
    // then keeps its registry at dir/zentorix/registry.reg.
    zx::test::TTempDir dir;
    zx::test::TScopedEnv xdg {"XDG_CONFIG_HOME", dir.path().string()};
    std::string clsKey = "Software\\Classes\\CLSID\\" + zx::com::guidToString(CLSID_TestCounter);
};

TEST_F(Regsvr, RegistersAndUnregistersTheServersKeys)
{
    // Given only a library path, the tool registers it and prints the name of the entry point it
    // called.
    Result r = run(ZX_TEST_SERVER_PATH);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("DllRegisterServer"), std::string::npos);

    zx::reg::RegistryStore store(dir.path() / "zentorix" / "registry.reg");
    EXPECT_EQ(store.getString(clsKey, ""), "Test counter object");
    // The default value of InprocServer32 is the library's canonical absolute path.
    EXPECT_EQ(store.getString(clsKey + "\\InprocServer32", ""),
        std::filesystem::canonical(ZX_TEST_SERVER_PATH).string());
    EXPECT_EQ(store.getString(clsKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(store.getString(clsKey + "\\ProgID", ""), "TestServer.TestCounter");
    EXPECT_EQ(store.getString("Software\\Classes\\TestServer.TestCounter\\CLSID", ""),
        zx::com::guidToString(CLSID_TestCounter));
    std::string lib = "Software\\Classes\\TypeLib\\" + zx::com::guidToString(LIBID_TestServer);
    EXPECT_EQ(store.getString(lib + "\\1.0", ""), "Test server library");
    EXPECT_EQ(store.getString(clsKey + "\\TypeLib", ""), zx::com::guidToString(LIBID_TestServer));

    CLSID byName {};
    // CLSIDFromProgID reads the same registry the tool wrote, through the environment set by the
    // fixture.
    EXPECT_EQ(CLSIDFromProgID(u"TestServer.TestCounter", &byName), S_OK);
    EXPECT_EQ(byName, CLSID_TestCounter);

    // -u unregisters and -s keeps the tool silent, so the output must be empty.
    r = run(std::string("-u -s ") + ZX_TEST_SERVER_PATH);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, ""); // silent
    // The store loaded its contents before the second run, so it must reload to see the removals.
    store.reload();
    EXPECT_FALSE(store.keyExists(clsKey));
    EXPECT_FALSE(store.keyExists("Software\\Classes\\TestServer.TestCounter"));
    EXPECT_FALSE(store.keyExists(lib));
    EXPECT_EQ(CLSIDFromProgID(u"TestServer.TestCounter", &byName), CO_E_CLASSSTRING);
}

TEST_F(Regsvr, FailuresExitNonZeroWithAClearMessage)
{
    struct Row {
        std::string args;
        int exitCode;
        const char* mentions;
    } rows[] = {
        {"", 1, "usage"},
        {"-x lib.so", 1, "usage"},
        {(dir.path() / "nothing.so").string(), 2, "library not found"},
        {ZX_PLATFORM_LIB_PATH, 3, "does not export DllRegisterServer"},
    };
    for (const Row& row : rows) {
        Result r = run(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << "\n" << r.output;
        EXPECT_NE(r.output.find(row.mentions), std::string::npos) << r.output;
    }
    zx::test::TTempDir other;
    // A file that exists but is not a library also gives exit code 2, with a load error.
    zxtest::writeText(other.path() / "fake.so", "not a library");
    Result fake = run((other.path() / "fake.so").string());
    EXPECT_EQ(fake.exitCode, 2);
    EXPECT_NE(fake.output.find("cannot load"), std::string::npos) << fake.output;
}

TEST_F(Regsvr, ReportsTheFailingHresult)
{
    // Setting the variable named by kTestServerFailRegister makes the test server refuse to
    // register.
    zx::test::TScopedEnv fail(kTestServerFailRegister, "1");
    Result r = run(ZX_TEST_SERVER_PATH);
    EXPECT_EQ(r.exitCode, 4);
    // The tool reports the HRESULT in hex, its symbolic name and the server's description.
    EXPECT_NE(r.output.find("0x80040201"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("SELFREG_E_CLASS"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("registration refused on request"), std::string::npos) << r.output;
}

// The first bytes of the test server: a library cut short.
std::filesystem::path truncatedServer(const std::filesystem::path& dir, size_t bytes)
{
    // Copies the first bytes of the real server into a new file.
    const std::string whole = zxtest::readText(ZX_TEST_SERVER_PATH);
    const auto path = dir / ("truncated" + std::to_string(bytes) + ".so");
    zxtest::writeText(path, whole.substr(0, bytes));
    return path;
}

TEST_F(Regsvr, HostileLibraryPathsFailWithAClearMessage)
{
    zx::test::TTempDir other;
    const auto& d = other.path();
    // The 300-character name is longer than the usual 255-byte file name limit.
    const auto longName = d / (std::string(300, 'a') + ".so");
    std::filesystem::create_symlink(d / "loop2.so", d / "loop1.so");
    std::filesystem::create_symlink(d / "loop1.so", d / "loop2.so");
    // Opening a FIFO for reading would wait for a writer, so it must be turned away as not a
    // regular file.
    ASSERT_EQ(::mkfifo((d / "fifo.so").c_str(), 0600), 0);
    std::filesystem::create_directory(d / "dir.so");
    zxtest::writeText(d / "empty.so", "");
    std::filesystem::create_symlink(ZX_TEST_SERVER_PATH, d / "link.so");

    // 40 bytes is shorter than a 64-bit ELF header, so it is not an ELF file at all. 64 bytes is
    // exactly that header, and 3000 is cut inside the body, so both report truncation.
    struct Row {
        std::filesystem::path path;
        int exitCode;
        const char* mentions;
    } rows[] = {
        {longName, 2, "File name too long"}, {d / "loop1.so", 2, "Too many levels of symbolic links"},
        {truncatedServer(d, 3000), 2, "truncated"},
        {truncatedServer(d, 64), 2, "truncated"}, // the ELF header alone
        {truncatedServer(d, 40), 2, "not an ELF file"}, {d / "fifo.so", 2, "not a regular file"},
        {d / "dir.so", 2, "not a regular file"}, {"/dev/zero", 2, "not a regular file"},
        {d / "empty.so", 2, "not an ELF file"},
        {d / "link.so", 0, "succeeded"}, // a link to a library is fine
    };
    for (const Row& row : rows) {
        // The tool is run from an argument list without a shell, so the odd paths reach it
        // unchanged.
        auto child = zxtest::ChildProcess::exec({ZX_REGSVR_PATH, row.path.string()});
        const std::string output = child.readAll(20s);
        EXPECT_EQ(child.wait(20s), row.exitCode) << row.path << "\n" << output;
        EXPECT_NE(output.find(row.mentions), std::string::npos) << row.path << "\n" << output;
        if (row.exitCode != 0) {
            // rfind at position 0 checks that the output starts with the tool's "regsvr: " prefix.
            EXPECT_EQ(output.rfind("regsvr: ", 0), 0u) << output;
        }
    }
}

TEST_F(Regsvr, TheGamesOwnRegistrationRefusesATruncatedLibrary)
{
    zx::test::TTempDir other;
    // The in-process registration applies the same checks and reports the truncated library as not
    // loadable.
    const auto result = zx::com::registerServerLibrary(truncatedServer(other.path(), 3000).string());
    EXPECT_EQ(result.outcome, zx::com::ServerRegistration::Outcome::NotLoadable);
    EXPECT_NE(result.detail.find("truncated"), std::string::npos) << result.detail;
}

// Which of the server's keys exist: all or none, never some.
std::vector<std::string> serverKeys()
{
    const std::string classes = "Software\\Classes\\";
    const std::string clsid = classes + "CLSID\\" + zx::com::guidToString(CLSID_TestCounter);
    // A partial registration would show as only some of these five keys existing.
    return {clsid, clsid + "\\InprocServer32", classes + "TestServer.TestCounter",
        classes + "TypeLib\\" + zx::com::guidToString(LIBID_TestServer),
        classes + "Interface\\" + zx::com::guidToString(IID_ITestCounter)};
}

TEST_F(Regsvr, KilledRegistrationsNeverLeaveAServerHalfRegistered)
{
    const auto file = dir.path() / "zentorix" / "registry.reg";
    auto runToEnd = [](bool unregister) {
        auto child = zxtest::ChildProcess::exec(
            {ZX_REGSVR_PATH, unregister ? "-u" : "-s", "-s", ZX_TEST_SERVER_PATH});
        return child.wait(20s);
    };
    // How long a whole run takes here: the kills fall inside that span.
    const auto start = std::chrono::steady_clock::now();
    // Four full runs alternate register and unregister, so the last one leaves the server
    // unregistered; their mean duration sets the kill window.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(runToEnd(i % 2 == 1), 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - start) / 4);

    // The fixed seed makes the kill times repeat from run to run.
    std::mt19937 random(20240601);
    int partial = 0, killedMidway = 0;
    for (int round = 0; round < 80; ++round) {
        auto child = zxtest::ChildProcess::exec(
            {ZX_REGSVR_PATH, round % 2 ? "-u" : "-s", "-s", ZX_TEST_SERVER_PATH});
        // The sleep is between 0 and span microseconds; the +1 keeps the modulus nonzero when span
        // rounds down to 0.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (span.count() + 1)));
        if (!child.wait(0ms)) ++killedMidway; // still running: killed now

        zx::reg::RegistryStore store(file);
        int present = 0;
        // Each true result of keyExists adds 1.
        for (const std::string& key : serverKeys()) present += store.keyExists(key);
        // A run counts as partial when some of the server's keys exist but not all of them.
        if (present != 0 && present != int(serverKeys().size())) ++partial;
    }
    EXPECT_EQ(partial, 0) << "of 80 runs, " << killedMidway << " killed while running";
    // At least one run must have been killed while still running, or the check above tested
    // nothing.
    EXPECT_GT(killedMidway, 0);
}

TEST_F(Regsvr, AFailingClassLeavesNothingOfItsServerRegistered)
{
    const zx::com::CoclassDesc good {
        "Good", zx::com::makeGuid("{0C7E1C55-0000-4000-8000-000000000001}"), "good"};
    // A control character cannot be a key name: registering this class fails.
    const zx::com::CoclassDesc bad {
        "Ba\nd", zx::com::makeGuid("{0C7E1C55-0000-4000-8000-000000000002}"), "bad"};
    // The good class comes before the bad one, so its keys are written first and must then be
    // undone.
    const zx::com::TypeLibDesc lib {"Half", zx::com::makeGuid("{0C7E1C55-0000-4000-8000-000000000003}"),
        "half", 1, 0, 0, {}, {&good, &bad}};
    auto store = std::make_shared<zx::reg::RegistryStore>(dir.path() / "half.reg");
    // A value flushed beforehand gives the file contents the failed registration must leave
    // unchanged.
    store->setDword("Software\\Before", "v", 1);
    ASSERT_TRUE(store->flush());
    const std::string before = zxtest::readText(store->path());

    // The bad class's name makes registration fail with SELFREG_E_CLASS.
    EXPECT_EQ(zx::com::registerServer(lib, "/lib/half.so", "Apartment", store), SELFREG_E_CLASS);
    // Error infos are drained so none are left over for later tests.
    while (zx::com::takeErrorInfo()) { }
    EXPECT_EQ(zxtest::readText(store->path()), before);
    EXPECT_FALSE(store->keyExists("Software\\Classes")) << "nothing of the server, in memory either";
    store.reset(); // its destructor flushes whatever was left pending
    // The destructor's flush leaves the file unchanged, which shows the failed registration left
    // nothing pending.
    EXPECT_EQ(zxtest::readText(dir.path() / "half.reg"), before);
}

} // namespace
