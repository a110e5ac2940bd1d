// Several instances of the program with one settings file: each saves what
// it changed, on top of what the others saved meanwhile.
#include "../child_process.h"
#include "settings_test_util.h"

#include "zx/settings/settings.h"

#include <algorithm>
#include <array>
#include <bit>

using namespace zx;

namespace {

const std::string& Key = test::SettingsKeyPath;
using test::DoubleBytes;

// Rebuilds a stored double from its 8 little-endian bytes. A missing value or one of any other
// size gives nullopt.
std::optional<double> Total(reg::RegistryStore& store, const char* name)
{
    const auto bytes = store.getBinary(Key, name);
    if (!bytes || bytes->size() != 8) return std::nullopt;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t {(*bytes)[static_cast<std::size_t>(i)]} << (8 * i);
    return std::bit_cast<double>(bits);
}

using SettingsInstances = test::SettingsStoreTest;

// Instance i plays i + 1 games of 10 hands and changes one option of its own.
void PlayAsInstance(int i, TSettings& s)
{
    s.gTotalPuzzles += 10 * (i + 1);
    s.gTotalWins += i + 1;
    if (i == 0) s.gAutoDeal = true;
    if (i == 1) s.gDecksId = 120;
    if (i == 2) s.gLanguage = "DEU";
}

TEST_F(SettingsInstances, ThreeInstancesFinishingInAnyOrderLoseNothing)
{
    const auto file = Dir() / "registry.reg";
    std::vector<std::array<int, 3>> orders;
    std::array<int, 3> order {0, 1, 2};
    // Starting from the sorted order, next_permutation yields all six orders before it returns
    // false.
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));

    for (const auto& finishing : orders) {
        SCOPED_TRACE(
            ::testing::Message() << "finishing order " << finishing[0] << finishing[1] << finishing[2]);
        // Each order starts from a fresh file.
        std::filesystem::remove(file);
        {
            reg::RegistryStore seed(file);
            seed.setBinary(Key, "Total puzzles", DoubleBytes(9000));
            seed.setBinary(Key, "Total wins", DoubleBytes(5003));
            seed.setDword(Key, "Decks", 2);
            seed.setDword(Key, "Cards ID", 105);
        }
        // All three start (and read the file) before any of them ends.
        std::vector<zxtest::ChildProcess> instances;
        for (int i = 0; i < 3; ++i) {
            // Each child loads, reports, waits for one byte, then plays and saves. It exits with 3
            // or 4 when the pipe fails and with 1 when the save fails.
            instances.push_back(zxtest::ChildProcess::fork([&, i](int in, int out) {
                TSettingsStore store(std::make_shared<reg::RegistryStore>(file));
                TSettings settings = store.Load();
                if (::write(out, "loaded\n", 7) != 7) return 3;
                char go = 0;
                if (::read(in, &go, 1) != 1) return 4;
                PlayAsInstance(i, settings);
                return store.Save(settings) ? 0 : 1;
            }));
            // Each child must report "loaded" before the next is forked, so all three read the
            // seeded file before any of them saves.
            ASSERT_EQ(instances.back().readLine(), "loaded");
        }
        // Meanwhile a fourth instance, already gone, changed the packs.
        {
            reg::RegistryStore other(file);
            // None of the three changes Decks, so their saves must keep this 4 and not write back
            // the 2 they loaded.
            other.setDword(Key, "Decks", 4);
        }
        for (int i : finishing) {
            // The children are released and waited for one at a time, in this round's order.
            instances[static_cast<std::size_t>(i)].send("g");
            EXPECT_EQ(instances[static_cast<std::size_t>(i)].wait(), 0);
        }

        reg::RegistryStore result(file);
        // Each instance adds only its own games: 10 + 20 + 30 puzzles and 1 + 2 + 3 wins.
        EXPECT_EQ(Total(result, "Total puzzles"), 9000.0 + 10 + 20 + 30);
        EXPECT_EQ(Total(result, "Total wins"), 5003.0 + 1 + 2 + 3);
        EXPECT_EQ(result.getDword(Key, "Decks"), 4u) << "changed by another instance, by none of these";
        EXPECT_EQ(result.getDword(Key, "Cards ID"), 105u);
        // Each instance's own option survives the later saves of the others.
        EXPECT_EQ(result.getDword(Key, "Auto Deal"), 1u);
        EXPECT_EQ(result.getDword(Key, "Decks ID"), 120u);
        EXPECT_EQ(result.getString(Key, "Language"), "DEU");
        EXPECT_EQ(result.getDword(Key, "Tutorial"), 0u);
    }
}

TEST_F(SettingsInstances, EachSaveAddsOnlyTheGamesSinceTheLastOne)
{
    Store->setBinary(Key, "Total wins", DoubleBytes(100));
    TSettingsStore file(Store);
    TSettings s = file.Load();
    // 100 + 2 = 102 is saved.
    s.gTotalWins += 2;
    ASSERT_TRUE(file.Save(s));
    // Another instance adds 5 wins.
    {
        auto other = Reopen();
        // The other instance reads 102 from the file and writes 107.
        other->setBinary(Key, "Total wins", DoubleBytes(*Total(*other, "Total wins") + 5));
    }
    // Only the one win since the last save is added to the file's 107.
    s.gTotalWins += 1;
    ASSERT_TRUE(file.Save(s));
    EXPECT_EQ(s.gTotalWins, 108.0) << "the value holds the file's sum after a save";
    EXPECT_EQ(Total(*Reopen(), "Total wins"), 108.0);
    // Saving again without new games leaves 108.
    ASSERT_TRUE(file.Save(s));
    EXPECT_EQ(Total(*Reopen(), "Total wins"), 108.0) << "a save without new games adds nothing";
}

} // namespace
