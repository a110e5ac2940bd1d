// The exprcalc tool, run as the staged program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct TRun {
    std::string Out;
    int Status = -1;
};

// Runs the staged exprcalc with each argument in single quotes and stderr discarded, and collects
// stdout. Status is the exit code, or -1 if popen fails or the program does not exit normally.
TRun RunExprcalc(const std::vector<std::string>& args)
{
    const char* stage = std::getenv("ZX_STAGE_DIR");
    std::string cmd = std::string(stage ? stage : ".") + "/bin/exprcalc";
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " 2>/dev/null";
    TRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) run.Out += buf;
    int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(ExprCalc, PrintsOneLinePerExpression)
{
    struct Case {
        std::vector<std::string> Args;
        const char* Out;
        int Status;
    };
    // Each expression prints one line, and a failure prints "error code position: text" and makes
    // the exit status 1. Assignments print nothing, and after "--" the text "x=2" is a comparison,
    // so it prints True. No arguments, or a failing assignment, gives status 2 and no output.
    const Case cases[] = {
        {{"--type", "6*4", "8/(3-8/3)", "1=1", "2147483648"},
            "int32 24\ndouble 24\nboolean True\nint64 2147483648\n", 0},
        {{"1/3", "1+", "2"}, "0.333333333333333\nerror 4 1: Invalid character '+'.\n2\n", 1},
        {{"5 DIV 0"}, "error 4099 -1: Division by zero\n", 1},
        {{"x=2", "y=x*1.5", "x+y", "y"}, "5\n3\n", 0}, // VALUE is an expression over earlier variables
        {{"x=2", "--", "x=2"}, "True\n", 0},
        {{"a+1"}, "error 4097 -1: Variable 'a' was not assigned.\n", 1},
        {{"--functions", "Sqrt(2)^2"}, "2\n", 0},
        {{"Sqrt(2)"}, "error 8 0: Function 'Sqrt' was not defined.\n", 1},
        {{}, "", 2},
        {{"x=1+"}, "", 2},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.Args) joined += a + " ";
        TRun r = RunExprcalc(c.Args);
        EXPECT_EQ(r.Out, c.Out) << joined;
        EXPECT_EQ(r.Status, c.Status) << joined;
    }
}
