// The command-line tool vtxsolve, run as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// status stays -1 when popen fails or the child does not exit normally.
struct VtxsolveRun {
    int status = -1;
    std::string out;
};

// The binary path is ZX_STAGE_DIR plus /bin/vtxsolve, or just /bin/vtxsolve when the variable is
// unset, and it is single-quoted so spaces in it survive. args are passed unquoted, so the shell
// splits them, and '' passes an empty argument. stderr is discarded, so out holds stdout only.
VtxsolveRun vtxsolve(const std::string& args)
{
    const char* stage = std::getenv("ZX_STAGE_DIR");
    const std::string cmd
        = std::string("'") + (stage ? stage : "") + "/bin/vtxsolve' " + args + " 2>/dev/null";
    VtxsolveRun r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    // WEXITSTATUS is meaningful only when WIFEXITED holds; any other ending is recorded as -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Splits on newlines; a final newline does not produce an empty last line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

} // namespace

TEST(SolverVtxsolve, ListsTheSolutionsOfAHandThenTheirCount)
{
    // The tool prints each solution on its own line, then the count; an unsolvable hand prints
    // only 0, and the order the cards are given in does not change the output.
    const std::pair<const char*, const char*> cases[] = {
        {"3 3 8 8", "8/(3-8/3)\n1\n"},
        {"8 3 8 3", "8/(3-8/3)\n1\n"},
        {"1 1 1 1", "0\n"},
        {"4 3 2 1", "1*2*3*4\n2*3*4/1\n(1+2+3)*4\n(1+3)*(2+4)\n4\n"},
    };
    for (const auto& [args, expected] : cases) {
        const VtxsolveRun r = vtxsolve(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out, expected) << args;
    }
}

TEST(SolverVtxsolve, AcceptsCardNames)
{
    const VtxsolveRun numbers = vtxsolve("1 11 12 13");
    ASSERT_EQ(numbers.status, 0);
    EXPECT_EQ(lines(numbers.out).back(), "6");
    // Card names are accepted in either case and may be mixed with numbers; the output must match
    // the numeric form exactly.
    for (const char* args : {"A J Q K", "k q j a", "K 12 j 1"}) {
        const VtxsolveRun named = vtxsolve(args);
        EXPECT_EQ(named.status, 0) << args;
        EXPECT_EQ(named.out, numbers.out) << args;
    }
}

TEST(SolverVtxsolve, AllListsEveryHandOnceInOrder)
{
    const VtxsolveRun r = vtxsolve("--all");
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    // One row per hand: four cards, then the solution count.
    ASSERT_EQ(rows.size(), 1820u);
    std::array<int, 4> previous {0, 0, 0, 0};
    int solvable = 0;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::array<int, 4> hand {};
        int count = -1;
        in >> hand[0] >> hand[1] >> hand[2] >> hand[3] >> count;
        ASSERT_FALSE(in.fail()) << row;
        EXPECT_TRUE(
            hand[0] >= 1 && hand[0] <= hand[1] && hand[1] <= hand[2] && hand[2] <= hand[3] && hand[3] <= 13)
            << row;
        // std::array compares lexicographically, so the rows must strictly increase, with no
        // duplicates; previous starts at 0 0 0 0, below any hand.
        EXPECT_LT(previous, hand) << row;
        previous = hand;
        solvable += count > 0;
    }
    EXPECT_EQ(solvable, 1362);
    EXPECT_EQ(rows.front(), "1 1 1 1 0");
    // Row indices count from 0.
    EXPECT_EQ(rows[864], "3 3 8 8 1");
    EXPECT_EQ(rows[104], "1 2 3 4 4");
    EXPECT_EQ(rows.back(), "13 13 13 13 0");
}

TEST(SolverVtxsolve, BadArgumentsExitWithStatus2)
{
    // Covers missing and extra cards, cards out of range (0 and 14), an unknown option, a bad
    // name, a negative card, --all with a card, and an empty argument; each must exit 2 with
    // nothing on stdout.
    for (const char* args : {"", "1 2 3", "1 2 3 4 5", "0 1 2 3", "1 2 3 14", "--bogus", "X 1 2 3",
             "1 2 3 -4", "--all 1", "'' 1 2 3"}) {
        const VtxsolveRun r = vtxsolve(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

TEST(SolverVtxsolve, GradesOneHandOrEveryHand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--difficulty 3 3 8 8", "5\n"},
        {"--difficulty K q 1 2", nullptr}, // any grade; names as the player types them
        {"--difficulty 1 1 1 1", "1\n"}, // no solution, and plainly so
    };
    for (const auto& [args, expected] : cases) {
        const VtxsolveRun r = vtxsolve(args);
        EXPECT_EQ(r.status, 0) << args;
        if (expected) EXPECT_EQ(r.out, expected) << args;
        // One grade digit plus a newline makes exactly two characters.
        ASSERT_EQ(r.out.size(), 2u) << args;
        EXPECT_TRUE(r.out[0] >= '1' && r.out[0] <= '5') << args;
    }
    // Without cards, --difficulty grades every hand, one row each: four cards, then the grade.
    const auto all = lines(vtxsolve("--difficulty").out);
    ASSERT_EQ(all.size(), 1820u);
    EXPECT_EQ(all.front(), "1 1 1 1 1");
    EXPECT_EQ(all.back(), "13 13 13 13 2");
    EXPECT_EQ(vtxsolve("--difficulty 1 2 3").status, 2);
    EXPECT_EQ(vtxsolve("--difficulty 1 2 3 X").status, 2);
}

TEST(SolverVtxsolve, HintPrintsTheStepsOfTheEasiestWay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--hint 3 3 8 8", "8/3\n3-(8/3)\n8/(1/3)\n"},
        {"--hint 8 3 8 3", "8/3\n3-(8/3)\n8/(1/3)\n"}, // any order
        {"--hint A 5 5 5", "1/5\n5-(1/5)\n(24/5)*5\n"},
        {"--hint 4 4 10 10", "10*10\n100-4\n96/4\n"},
    };
    for (const auto& [args, expected] : cases) {
        const VtxsolveRun r = vtxsolve(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out, expected) << args;
    }
    // No solution: status 1 and the message on stderr only.
    const VtxsolveRun none = vtxsolve("--hint 1 1 1 1");
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.out.empty());
    for (const char* bad : {"--hint", "--hint 1 2 3", "--hint 1 2 3 14", "--hint 1 2 3 4 5"})
        EXPECT_EQ(vtxsolve(bad).status, 2) << bad;
}
