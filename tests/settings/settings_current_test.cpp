// The program's current settings: one commit, one signal.
#include <zx/settings/current_settings.h>

#include <gtest/gtest.h>

#include <vector>

using namespace zx;

namespace {

struct TRecorder {
    // Records every Changed signal with the values before and after it.
    explicit TRecorder(TCurrentSettings& settings)
    {
        QObject::connect(
            &settings, &TCurrentSettings::Changed, [this](const TSettings& old, const TSettings& now) {
                Calls.push_back({old, now});
            });
    }
    struct TCall {
        TSettings Old, Now;
    };
    std::vector<TCall> Calls;
};

TEST(CurrentSettings, ACommitIsOneChangeWithTheOldAndTheNewValue)
{
    TCurrentSettings settings;
    TRecorder seen(settings);
    TSettings edited = settings.Get();
    edited.gAutoDeal = true;
    edited.gDeckCount = 3;
    edited.gExpressionFont.Size = 14;
    settings.Commit(edited);
    ASSERT_EQ(seen.Calls.size(), 1u);
    // A default-constructed TCurrentSettings starts from TSettings {}.
    EXPECT_EQ(seen.Calls[0].Old, TSettings {});
    EXPECT_EQ(seen.Calls[0].Now, edited);
    EXPECT_EQ(settings.Get(), edited);

    // Committing an equal value, or a change that alters nothing, emits no signal.
    settings.Commit(edited); // nothing differs
    settings.Change([](TSettings&) {});
    EXPECT_EQ(seen.Calls.size(), 1u);
}

TEST(CurrentSettings, TotalsAreAddedAsOneChange)
{
    TSettings start;
    start.gTotalPuzzles = 12.5;
    start.gTotalWins = 4;
    TCurrentSettings settings(start);
    TRecorder seen(settings);
    // 12.5 + 10 gives 22.5 puzzles and 4 + 7 gives 11 wins, all in one signal.
    settings.AddTotals(10, 7);
    EXPECT_EQ(settings.Get().gTotalPuzzles, 22.5);
    EXPECT_EQ(settings.Get().gTotalWins, 11.0);
    // Adding zeros changes nothing, so no second signal follows.
    settings.AddTotals(0, 0);
    ASSERT_EQ(seen.Calls.size(), 1u);
    EXPECT_EQ(seen.Calls[0].Old.gTotalPuzzles, 12.5);
}

} // namespace
