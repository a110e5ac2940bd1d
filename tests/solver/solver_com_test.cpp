// The module's contract through COM: registration with regsvr, creation with
// CoCreateInstance, the binary slot order, set ids, the solution list and
// its failures.
#include "solver_com_fixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

using namespace solver_test;
using zx::com::Bstr;

namespace {

// Calls slot `slot` of an interface's table the way a client that knows only
// the table layout does.
template <class... Args> HRESULT callSlot(void* object, int slot, Args... args)
{
    using Fn = HRESULT (*)(void*, Args...);
    // The object's first word points to its function table; slot n is entry n of that table,
    // called with the object as its first argument.
    void** table = *static_cast<void***>(object);
    // Arguments are passed exactly as typed, so callers cast literals such as int32_t(8) to the
    // width the slot expects.
    return reinterpret_cast<Fn>(table[slot])(object, args...);
}

std::string boardText(const std::string& templ, const TVtxSolution& s)
{
    // Fills a template by replacing the letters A..D with the solution's four values and dropping
    // blanks, so the template "A+B" with values 1 and 2 becomes "1+2".
    std::string out;
    for (char c : templ)
        if (c >= 'A' && c <= 'D')
            out += std::to_string(s.Values[c - 'A']);
        else if (c != ' ')
            out += c;
    return out;
}

std::string templateOf(IVtxSolver* solver, uint16_t pattern)
{
    ComPtr<IVtxPattern> p;
    EXPECT_EQ(solver->GetPattern(pattern, p.put()), S_OK);
    // When GetPattern gives no object, the failure is already recorded and an empty string is
    // returned.
    if (!p) return {};
    Bstr text;
    EXPECT_EQ(p->GetTemplate(text.put()), S_OK);
    return text.utf8();
}

} // namespace

// The class is unknown before regsvr -s; after it, the ProgID resolves to the CLSID and the object
// answers for IDispatch, IUnknown and ISupportErrorInfo but not IVtxSolutions; after -u -s the
// class is unknown again.
TEST_F(SolverCom, RegistersAndUnregistersThroughRegsvr)
{
    ComPtr<IVtxSolver> solver;
    EXPECT_EQ(
        CoCreateInstance(CLSID_CoVorlatex, nullptr, CLSCTX_INPROC_SERVER, IID_IVtxSolver, solver.putVoid()),
        REGDB_E_CLASSNOTREG);

    ASSERT_EQ(runRegsvr("-s"), 0);
    CLSID clsid = GUID_NULL;
    EXPECT_EQ(CLSIDFromProgID(u"Vorlatex.CoVorlatex", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_CoVorlatex);
    solver = createSolver();
    ASSERT_TRUE(solver);
    EXPECT_TRUE(solver.as<IDispatch>());
    EXPECT_TRUE(solver.as<IUnknown>());
    EXPECT_TRUE(solver.as<ISupportErrorInfo>());
    HRESULT hr = S_OK;
    // as<> reports the failing HRESULT through hr.
    EXPECT_FALSE(solver.as<IVtxSolutions>(&hr));
    EXPECT_EQ(hr, E_NOINTERFACE);
    // The object is released before the class is unregistered.
    solver.reset();

    ASSERT_EQ(runRegsvr("-u -s"), 0);
    EXPECT_EQ(
        CoCreateInstance(CLSID_CoVorlatex, nullptr, CLSCTX_INPROC_SERVER, IID_IVtxSolver, solver.putVoid()),
        REGDB_E_CLASSNOTREG);
}

TEST_F(SolverCom, SlotsFollowTheDeclaredTableOrder)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    void* s = solver.get();

    // Preset to 99 so the check shows that the call wrote 0.
    uint32_t typeInfos = 99;
    EXPECT_EQ(callSlot(s, 3, &typeInfos), S_OK); // IDispatch::GetTypeInfoCount
    EXPECT_EQ(typeInfos, 0u);

    uint32_t id = 0;
    // Slots 3..6 belong to IDispatch and the solver's own methods start at slot 7; the four cards
    // are passed as int32 values.
    EXPECT_EQ(callSlot(s, 7, int32_t(8), int32_t(3), int32_t(8), int32_t(3), &id), S_OK); // GetSetId
    IVtxPattern* pattern = nullptr;
    EXPECT_EQ(callSlot(s, 8, uint32_t(0x1F), &pattern), S_OK); // GetPattern
    ASSERT_NE(pattern, nullptr);
    BSTR text = nullptr;
    EXPECT_EQ(callSlot(pattern, 7, &text), S_OK); // IVtxPattern::GetTemplate
    EXPECT_EQ(zx::com::utf8FromBstr(text), "((A+((B)+(C))+D))");
    SysFreeString(text);
    pattern->Release();

    IVtxSolutions* list = nullptr;
    EXPECT_EQ(callSlot(s, 9, &list), S_OK); // GetSolutions
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(callSlot(list, 8, id), S_OK); // SelectSet
    uint32_t selected = 0, count = 0;
    EXPECT_EQ(callSlot(list, 7, &selected), S_OK); // GetSelectedSet
    EXPECT_EQ(selected, id);
    EXPECT_EQ(callSlot(list, 9, &count), S_OK); // SolutionCount
    EXPECT_EQ(count, 1u);
    // A solution is read as 6 raw bytes: the four values, then a 16-bit pattern number.
    uint8_t raw[6] = {};
    EXPECT_EQ(callSlot(list, 10, int32_t(0), raw), S_OK); // GetSolution
    EXPECT_EQ(raw[0], 8);
    EXPECT_EQ(raw[1], 3);
    EXPECT_EQ(raw[2], 8);
    EXPECT_EQ(raw[3], 3);
    // The low byte comes first, so the bytes 0x34, 0x12 give 0x1234.
    const uint16_t patternNumber = uint16_t(raw[4] | raw[5] << 8); // little-endian
    list->Release();

    const std::string templ = templateOf(solver.get(), patternNumber);
    TVtxSolution sol {{8, 3, 8, 3}, patternNumber};
    // The only solution for 8,3,8,3 is 8/(3-8/3) = 8/(1/3) = 24.
    EXPECT_EQ(boardText(templ, sol), "8/(3-8/3)");
}

TEST_F(SolverCom, SetIdsFromValuesAndFromCodesAgree)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    struct Case {
        int32_t points[4];
        int32_t codes[4];
        uint32_t id;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {1, 14, 27, 40}, 0},
        {{1, 1, 1, 2}, {27, 1, 2, 40}, 1},
        {{13, 13, 13, 13}, {52, 39, 26, 13}, 1819},
        {{3, 8, 3, 8}, {16, 34, 42, 8}, 864},
        {{1, 2, 3, 4}, {40, 28, 3, 17}, 104},
        {{12, 11, 1, 13}, {51, 24, 27, 13}, 449},
    };
    for (const Case& c : cases) {
        // The outputs start at different values so that a call that leaves its output untouched
        // cannot pass by chance.
        uint32_t fromPoints = 0xDEAD, fromCodes = 0xBEEF, reordered = 0;
        ASSERT_EQ(solver->GetSetId(c.points[0], c.points[1], c.points[2], c.points[3], &fromPoints), S_OK);
        ASSERT_EQ(solver->GetSetId(c.codes[0], c.codes[1], c.codes[2], c.codes[3], &fromCodes), S_OK);
        // The same points passed in a third order.
        ASSERT_EQ(solver->GetSetId(c.points[3], c.points[2], c.points[0], c.points[1], &reordered), S_OK);
        EXPECT_EQ(fromPoints, c.id);
        EXPECT_EQ(fromCodes, c.id);
        EXPECT_EQ(reordered, c.id);
    }
}

TEST_F(SolverCom, KnownFactsThroughTheSolutionList)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    ComPtr<IVtxSolutions> list;
    ASSERT_EQ(solver->GetSolutions(list.put()), S_OK);

    uint32_t solvable = 0;
    // Counts the set ids with at least one solution; 1362 of the kVtxHandCount hands are solvable.
    for (uint32_t id = 0; id < kVtxHandCount; ++id) {
        ASSERT_EQ(list->SelectSet(id), S_OK);
        uint32_t n = 0;
        ASSERT_EQ(list->SolutionCount(&n), S_OK);
        solvable += n > 0;
    }
    EXPECT_EQ(solvable, 1362u);

    const std::pair<std::array<int32_t, 4>, uint32_t> hands[]
        = {{{3, 3, 8, 8}, 1}, {{1, 2, 3, 4}, 4}, {{1, 1, 1, 1}, 0}};
    for (const auto& [cards, expected] : hands) {
        uint32_t id = 0, n = 99;
        ASSERT_EQ(solver->GetSetId(cards[0], cards[1], cards[2], cards[3], &id), S_OK);
        ASSERT_EQ(list->SelectSet(id), S_OK);
        ASSERT_EQ(list->SolutionCount(&n), S_OK);
        EXPECT_EQ(n, expected) << cards[0] << cards[1] << cards[2] << cards[3];
    }
}

TEST_F(SolverCom, TheSolutionListIsSharedAndKeepsItsSelection)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    ComPtr<IVtxSolutions> first, second;
    ASSERT_EQ(solver->GetSolutions(first.put()), S_OK);
    uint32_t selected = 0;
    EXPECT_EQ(first->GetSelectedSet(&selected), S_OK);
    // A list with nothing selected reports kVtxNoSet.
    EXPECT_EQ(selected, kVtxNoSet);

    uint32_t id = 0;
    ASSERT_EQ(solver->GetSetId(1, 2, 3, 4, &id), S_OK);
    ASSERT_EQ(first->SelectSet(id), S_OK);
    ASSERT_EQ(solver->GetSolutions(second.put()), S_OK);
    EXPECT_EQ(first.get(), second.get());
    uint32_t n = 0;
    EXPECT_EQ(second->SolutionCount(&n), S_OK);
    EXPECT_EQ(n, 4u);
}

TEST_F(SolverCom, UnknownSetsAreEmptyAndBadIndexesFailWithErrorInfo)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    ComPtr<IVtxSolutions> list;
    ASSERT_EQ(solver->GetSolutions(list.put()), S_OK);

    TVtxSolution sol {};
    // kVtxHandCount is one past the last id; selecting any of these succeeds but gives an empty
    // list, and index 0 is then out of range.
    for (uint32_t unknown : {kVtxHandCount, kVtxNoSet, 0xFFFFFFFFu}) {
        ASSERT_EQ(list->SelectSet(unknown), S_OK);
        uint32_t n = 99;
        EXPECT_EQ(list->SolutionCount(&n), S_OK);
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(list->GetSolution(0, &sol), E_INVALIDARG);
    }

    uint32_t id = 0, n = 0;
    ASSERT_EQ(solver->GetSetId(1, 2, 3, 4, &id), S_OK);
    ASSERT_EQ(list->SelectSet(id), S_OK);
    ASSERT_EQ(list->SolutionCount(&n), S_OK);
    ASSERT_EQ(n, 4u);
    // Index 3 is the last valid one for four solutions.
    EXPECT_EQ(list->GetSolution(3, &sol), S_OK);
    for (int32_t bad : {4, -1, INT32_MAX, INT32_MIN}) {
        // Clears any pending error info so that the info read after the call belongs to that call.
        zx::com::takeErrorInfo();
        EXPECT_EQ(list->GetSolution(bad, &sol), E_INVALIDARG) << bad;
        const auto info = zx::com::takeErrorInfo();
        ASSERT_TRUE(info.has_value()) << bad;
        EXPECT_EQ(info->iid, IID_IVtxSolutions);
        // The description must contain the bad index as decimal text.
        EXPECT_NE(info->description.find(std::to_string(bad)), std::string::npos) << info->description;
    }
    EXPECT_EQ(list->GetSolution(0, nullptr), E_POINTER);
    EXPECT_EQ(list->SolutionCount(nullptr), E_POINTER);
}

TEST_F(SolverCom, BadCardsAndPatternsFailWithErrorInfo)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);

    // Card codes run from 1 to 52; on failure the id is overwritten with kVtxNoSet and error info
    // names IVtxSolver.
    for (int32_t bad : {0, -1, 53, 54, 255}) {
        uint32_t id = 7;
        zx::com::takeErrorInfo();
        EXPECT_EQ(solver->GetSetId(1, bad, 3, 4, &id), E_INVALIDARG) << bad;
        EXPECT_EQ(id, kVtxNoSet);
        const auto info = zx::com::takeErrorInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->iid, IID_IVtxSolver);
    }

    for (uint32_t bad : {kVtxPatternCount, 0xFFFFu, 0xFFFFFFFFu}) {
        // Preset to a non-null value to show that GetPattern clears its output on failure.
        IVtxPattern* p = reinterpret_cast<IVtxPattern*>(0x1);
        zx::com::takeErrorInfo();
        EXPECT_EQ(solver->GetPattern(bad, &p), E_INVALIDARG);
        EXPECT_EQ(p, nullptr);
        EXPECT_TRUE(zx::com::takeErrorInfo().has_value());
    }
    // The last pattern has every bracket pair and '/' in each place; 0x7E0 gives no brackets and
    // '/' in each place.
    EXPECT_EQ(templateOf(solver.get(), kVtxPatternCount - 1), "((A/((B)/(C))/D))");
    EXPECT_EQ(templateOf(solver.get(), 0x7E0), "  A/  B / C  /D  ");
    EXPECT_EQ(solver->GetSetId(1, 2, 3, 4, nullptr), E_POINTER);
    EXPECT_EQ(solver->GetSolutions(nullptr), E_POINTER);
}

TEST_F(SolverCom, ModuleCanUnloadOnlyWhenNoObjectIsAlive)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    // RTLD_NOLOAD gives a handle only if the library is already loaded, which creating the solver
    // has done; the extra reference is dropped by dlclose at the end.
    void* handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    const auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);

    ComPtr<IVtxSolutions> list;
    ASSERT_EQ(solver->GetSolutions(list.put()), S_OK);
    ComPtr<IVtxPattern> pattern;
    ASSERT_EQ(solver->GetPattern(0, pattern.put()), S_OK);
    EXPECT_EQ(canUnload(), S_FALSE);
    solver.reset();
    EXPECT_EQ(canUnload(), S_FALSE); // the list outlives the solver
    list.reset();
    // The pattern alone still keeps the module loaded.
    EXPECT_EQ(canUnload(), S_FALSE);
    pattern.reset();
    EXPECT_EQ(canUnload(), S_OK);
    dlclose(handle);
}
