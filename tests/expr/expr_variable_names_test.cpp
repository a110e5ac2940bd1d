// The variables' names: order, case-insensitive lookup, and duplicate names
// sharing the first item's value, through every change of the collection.
// A plain list with linear search is the reference the indexed collection
// must agree with.
#include "zx/expr/expr.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace zx::expr;

namespace {

// The reference: items in order, each with the value stored on it; reads and
// writes go to the first item whose name matches case-insensitively (ASCII).
class TReference {
public:
    void Add(const std::string& name)
    {
        FItems.push_back({name, std::nullopt});
        Write(static_cast<int>(FItems.size()) - 1, std::nullopt); // Add stores Null
    }
    void Write(int i, std::optional<int> v) { FItems[static_cast<std::size_t>(First(i))].Stored = v; }
    std::optional<int> Read(int i) const { return FItems[static_cast<std::size_t>(First(i))].Stored; }
    void Rename(int i, const std::string& name) { FItems[static_cast<std::size_t>(i)].Name = name; }
    void Delete(int i) { FItems.erase(FItems.begin() + i); }
    void Clear() { FItems.clear(); }
    // A copy holds each name's value on the first item of that name only.
    void Copy()
    {
        std::vector<TItem> copy;
        for (int i = 0; i < Count(); ++i) copy.push_back({Name(i), First(i) == i ? Read(i) : std::nullopt});
        FItems = std::move(copy);
    }
    int Find(const std::string& name) const
    {
        for (std::size_t j = 0; j < FItems.size(); ++j)
            if (Same(FItems[j].Name, name)) return static_cast<int>(j);
        return -1;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Name(int i) const { return FItems[static_cast<std::size_t>(i)].Name; }

private:
    static bool Same(const std::string& a, const std::string& b)
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (lower(a[k]) != lower(b[k])) return false;
        return true;
    }
    int First(int i) const { return Find(FItems[static_cast<std::size_t>(i)].Name); }

    struct TItem {
        std::string Name;
        std::optional<int> Stored;
    };
    std::vector<TItem> FItems;
};

std::string Show(const TVariable& v)
{
    return v.Name() + ":" + (v.HasValue() ? v.Value().ToString() : "-");
}

std::string Show(const TVariables& vars)
{
    std::string out;
    for (std::int32_t i = 0; i < vars.Count(); ++i) out += (i ? " " : "") + Show(vars[i]);
    return out;
}

// Runs a script of space-separated steps: "+NAME" adds, "#I=V" writes V to
// item I, "#I=" writes Null, "#I:NAME" renames item I, "-I" deletes item I,
// "clear" empties, "copy" replaces the collection by a copy of itself.
void RunScript(TVariables& vars, const std::string& script)
{
    std::istringstream in(script);
    std::string step;
    while (in >> step) {
        if (step == "clear") {
            vars.Clear();
        } else if (step == "copy") {
            TVariables copy(vars);
            vars = copy;
        } else if (step[0] == '+') {
            vars.Add(step.substr(1));
        } else if (step[0] == '-') {
            vars.Delete(std::stoi(step.substr(1)));
        } else if (step[0] == '#') {
            const std::size_t sep = step.find_first_of("=:");
            TVariable& item = vars[std::stoi(step.substr(1, sep - 1))];
            const std::string rest = step.substr(sep + 1);
            if (step[sep] == ':')
                item.SetName(rest);
            else if (rest.empty())
                item.SetValue(TVariant::Null());
            else
                item.SetValue(std::stoi(rest));
        } else {
            FAIL() << "bad step " << step;
        }
    }
}

} // namespace

TEST(ExprVariableNames, OrderCaseAndDuplicates)
{
    struct Case {
        const char* Script;
        const char* Items; // name:value of each item in order, "-" for no value
        std::vector<std::pair<const char*, int>> Finds; // name -> index, -1 none
    };
    const Case cases[] = {
        // Items keep the order they were added in; lookup ignores ASCII case.
        {"+x +Y +z", "x:- Y:- z:-", {{"X", 0}, {"y", 1}, {"Z", 2}, {"w", -1}, {"", -1}}},
        {"+_x1 +_X1 #1=4", "_x1:4 _X1:4", {{"_X1", 0}}},
        {"+\xc3\x89 +\xc3\xa9 #1=1", "\xc3\x89:- \xc3\xa9:1", {{"\xc3\xa9", 1}}}, // only ASCII folds
        // A duplicate reads and writes the first item of its name.
        {"+A +b +a #2=7", "A:7 b:- a:7", {{"a", 0}, {"B", 1}}},
        // Adding a duplicate stores Null on the first: the shared value goes.
        {"+A #0=5 +a", "A:- a:-", {{"a", 0}}}, {"+v #0=3 +w +V #2=", "v:- w:- V:-", {}},
        // Deleting the first hands the name to the next item, with the value
        // stored on that item itself (none here), and shifts later indices.
        {"+A +b +a #0=5 -0", "b:- a:-", {{"A", 1}, {"b", 0}}},
        {"+A +b +a #0=5 -0 #1=3", "b:- a:3", {{"a", 1}}}, {"+p +q +r -1", "p:- r:-", {{"r", 1}, {"q", -1}}},
        {"+p +q +r -2 +R", "p:- q:- R:-", {{"r", 2}}},
        // Renaming the first away does the same; the renamed item keeps its value.
        {"+k +K #1=4 #0:j", "j:4 K:-", {{"k", 1}, {"J", 0}}},
        // Renaming an item onto an earlier name makes it share that value...
        {"+a +b #0=1 #1=2 #1:A", "a:1 A:1", {{"A", 0}, {"b", -1}}},
        // ... and onto a later one makes it the first of that name.
        {"+b +a #1=9 #0:A", "A:- a:-", {{"a", 0}, {"b", -1}}},
        {"+b +a #1=9 #0:A #0:c", "c:- a:9", {{"a", 1}, {"C", 0}}},
        // A rename to the same name in another case changes nothing shared.
        {"+m +M #1=6 #0:M", "M:6 M:6", {{"m", 0}}},
        // Clearing forgets every name; a copy keeps order, names and values.
        {"+a +b clear +B", "B:-", {{"b", 0}, {"a", -1}}},
        {"+a +B +A #0=2 +c #3=1 copy", "a:2 B:- A:2 c:1", {{"b", 1}, {"C", 3}}},
        {"+a +b +A #1=8 -0 copy +a", "b:8 A:- a:-", {{"a", 1}}},
        {"+a +A #0=4 copy -0", "A:-", {{"a", 0}}}, // the duplicate itself held nothing
    };
    for (const Case& c : cases) {
        TVariables vars;
        RunScript(vars, c.Script);
        EXPECT_EQ(Show(vars), c.Items) << c.Script;
        for (const auto& [name, index] : c.Finds) {
            EXPECT_EQ(vars.IndexOf(name), index) << c.Script << " find " << name;
            TVariable* found = vars.Find(name);
            EXPECT_EQ(found ? found->Index() : -1, index) << c.Script << " find " << name;
        }
    }
}

TEST(ExprVariableNames, CompiledNamesResolveToTheFirstOfTheirName)
{
    TExpParser p;
    RunScript(p.Variables(), "+q +X +x #2=5 -0");
    p.SetExpression("x * 10 + X");
    p.Compile();
    EXPECT_EQ(p.PostfixText(), "X 10 * X +");
    EXPECT_EQ(p.Result().AsString(), "55");
    EXPECT_EQ(p.Variables().Count(), 2); // nothing added: both spellings were known
}

// Many random steps over few names (so duplicates are frequent) and many
// names (so the index grows and rehashes), checked against the reference.
TEST(ExprVariableNames, AgreesWithALinearListThroughRandomChanges)
{
    std::mt19937 random(20240611);
    const std::vector<std::string> common = {"a", "A", "b", "B", "ab", "Ab", "aB", "AB", "_", "x1", "X1"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto name = [&] {
        return pick(3) ? common[static_cast<std::size_t>(pick(static_cast<int>(common.size())))]
                       : "n" + std::to_string(pick(5000)) + (pick(2) ? "K" : "k");
    };

    TVariables vars;
    TReference ref;
    for (int step = 0; step < 30000; ++step) {
        const int roll = pick(100);
        const int n = ref.Count();
        if (roll < 45 || n == 0) {
            const std::string s = name();
            vars.Add(s);
            ref.Add(s);
        } else if (roll < 70) {
            const int i = pick(n), v = pick(1000);
            vars[i].SetValue(v);
            ref.Write(i, v);
        } else if (roll < 80) {
            const int i = pick(n);
            const std::string s = name();
            vars[i].SetName(s);
            ref.Rename(i, s);
        } else if (roll < 90) {
            const int i = pick(n);
            vars.Delete(i);
            ref.Delete(i);
        } else if (roll < 91) {
            TVariables copy(vars);
            vars = copy;
            ref.Copy();
        } else if (roll < 92 && n > 3000) {
            vars.Clear();
            ref.Clear();
        } else {
            const std::string s = name();
            ASSERT_EQ(vars.IndexOf(s), ref.Find(s)) << "step " << step << " find " << s;
        }
        if (step % 500 == 0 || ref.Count() < 20) {
            ASSERT_EQ(vars.Count(), ref.Count()) << "step " << step;
            for (int i = 0; i < ref.Count(); ++i) {
                ASSERT_EQ(vars[i].Name(), ref.Name(i)) << "step " << step << " item " << i;
                ASSERT_EQ(vars[i].Index(), i) << "step " << step;
                const std::optional<int> want = ref.Read(i);
                ASSERT_EQ(vars[i].HasValue(), want.has_value()) << "step " << step << " item " << i;
                if (want) {
                    ASSERT_EQ(vars[i].Value(), TVariant(*want)) << "step " << step << " item " << i;
                }
            }
        }
    }
}
