// The regsvr tool: registration keys, unregistration, and its failures.
#include "test_support.h"
#include "testserver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

struct Result {
    int exitCode;
    std::string output;
};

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
    zxtest::TempDir dir;
    zxtest::ScopedEnv xdg {"XDG_CONFIG_HOME", dir.path().string()};
    std::string clsKey = "Software\\Classes\\CLSID\\" + zx::com::guidToString(CLSID_TestCounter);
};

TEST_F(Regsvr, RegistersAndUnregistersTheServersKeys)
{
    Result r = run(ZX_TEST_SERVER_PATH);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("DllRegisterServer"), std::string::npos);

    zx::reg::RegistryStore store(dir.path() / "zentorix" / "registry.reg");
    EXPECT_EQ(store.getString(clsKey, ""), "Test counter object");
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
    EXPECT_EQ(CLSIDFromProgID(u"TestServer.TestCounter", &byName), S_OK);
    EXPECT_EQ(byName, CLSID_TestCounter);

    r = run(std::string("-u -s ") + ZX_TEST_SERVER_PATH);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, ""); // silent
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
    zxtest::TempDir other;
    zxtest::writeText(other.path() / "fake.so", "not a library");
    Result fake = run((other.path() / "fake.so").string());
    EXPECT_EQ(fake.exitCode, 2);
    EXPECT_NE(fake.output.find("cannot load"), std::string::npos) << fake.output;
}

TEST_F(Regsvr, ReportsTheFailingHresult)
{
    zxtest::ScopedEnv fail(kTestServerFailRegister, "1");
    Result r = run(ZX_TEST_SERVER_PATH);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.output.find("0x80040201"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("SELFREG_E_CLASS"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("registration refused on request"), std::string::npos) << r.output;
}

} // namespace
