// The sound table through the audio library on a real (null) audio device:
// a private PulseAudio server, started when the machine has pulseaudio
// (skipped otherwise), whose sink is recorded to count the clips heard.
#include "settings_test_util.h"
#include "sounds_sink.h"
#include "sounds_test_util.h"

#include <zx/settings/sound_list.h>

#include <QElapsedTimer>
#include <QTimer>

using namespace zx;

namespace {

// Counts the clips the output reports as stopped.
class TCountingOutput final : public ISoundOutput {
public:
    explicit TCountingOutput(std::unique_ptr<ISoundOutput> inner)
        : FInner(std::move(inner))
    {
        FInner->OnEnded = [this] {
            ++Ends;
            if (OnEnded) OnEnded();
        };
    }
    bool Available() override { return FInner->Available(); }
    void Start(const TWave& wave) override { FInner->Start(wave); }
    bool Playing() const override { return FInner->Playing(); }
    int Ends = 0;

private:
    std::unique_ptr<ISoundOutput> FInner;
};

class SoundsDevice : public test::SettingsStoreTest {
protected:
    static void SetUpTestSuite()
    {
        test::EnsureCoreApplication();
        FServer = new test::TNullSinkServer;
        if (!FServer->Start()) FSkipReason = FServer->Error().toStdString();
    }

    static void TearDownTestSuite()
    {
        delete FServer;
        FServer = nullptr;
    }

    void SetUp() override
    {
        if (!FSkipReason.empty()) GTEST_SKIP() << FSkipReason;
        test::SettingsStoreTest::SetUp();
        auto output = std::make_unique<TCountingOutput>(CreateDeferredSoundOutput(test::AudioLibraryDir()));
        Output = output.get();
        List = std::make_unique<TSoundList>(std::move(output));
        List->LoadSounds(Store);
        ASSERT_TRUE(Output->Available()) << "the null sink is not the default device";
        ASSERT_TRUE(Recording.Start()) << "parec (pulseaudio-utils) records nothing";
    }

    void TearDown() override
    {
        List.reset();
        test::SettingsStoreTest::TearDown();
    }

    // Plays Events one after another, IntervalMs apart, from the event loop.
    void PlayEvery(const std::vector<TSoundEvent>& events, int intervalMs)
    {
        std::size_t next = 0;
        QTimer timer;
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next < events.size()) List->Play(events[next++], false, false);
        });
        timer.start();
        const int limit = static_cast<int>(events.size()) * intervalMs + 10000;
        EXPECT_TRUE(test::ProcessEventsUntil([&] { return next == events.size(); }, limit));
        timer.stop();
    }

    // The bursts recorded once Count have been heard; after the output says
    // its last clip ended the sink may still lag behind by up to its buffer.
    std::vector<test::TBurst> Heard(std::size_t count)
    {
        EXPECT_TRUE(test::ProcessEventsUntil([&] { return !Output->Playing(); }, 15000));
        test::ProcessEventsUntil([&] { return test::FindBursts(Recording.Samples()).size() >= count; }, 8000);
        return test::FindBursts(Recording.Samples());
    }

    // The clip of E is one burst of sound: one clip played, one burst heard.
    void ExpectOneBurst(TSoundEvent e)
    {
        ASSERT_NE(List->Wave(e), nullptr);
        ASSERT_EQ(List->Wave(e)->Info, (TWaveInfo {1, 44100, 16, List->Wave(e)->Info.DataBytes}));
        EXPECT_EQ(test::FindBursts(List->Wave(e)->Samples).size(), 1u) << int(e);
    }

    static inline test::TNullSinkServer* FServer = nullptr;
    static inline std::string FSkipReason;

    TCountingOutput* Output = nullptr;
    std::unique_ptr<TSoundList> List;
    test::TSinkRecording Recording;
};

TEST_F(SoundsDevice, EverySoundPlayedIsHeard)
{
    struct TCase {
        const char* Name;
        std::vector<TSoundEvent> Events;
        int IntervalMs;
    };
    const std::vector<TSoundEvent> deals(20, seDeal);
    const std::vector<TSoundEvent> ticks(9, seCountDown);
    const TCase cases[] = {
        {"the cards of five deals", deals, 200},
        {"a challenge's last seconds", ticks, 400},
        {"each cut off at once by the next", {seLose, seSwitch, seDeal, seHiScore, seCountDown, seTimeOut},
            0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (TSoundEvent e : c.Events) ExpectOneBurst(e);
        const std::size_t before = test::FindBursts(Recording.Samples()).size();
        if (c.IntervalMs == 0) {
            for (TSoundEvent e : c.Events) List->Play(e, false, false);
        } else {
            PlayEvery(c.Events, c.IntervalMs);
        }
        EXPECT_EQ(Heard(before + c.Events.size()).size() - before, c.Events.size());
    }
}

TEST_F(SoundsDevice, WaitReturnsOnceTheWholeSoundHasBeenHeard)
{
    ExpectOneBurst(seTimeOut);
    const int length = test::FindBursts(List->Wave(seTimeOut)->Samples).front().LengthMs;
    List->Play(seTimeOut, true, false);
    EXPECT_FALSE(Output->Playing()); // ended, not given up on
    EXPECT_EQ(Output->Ends, 1);
    // What follows at once does not cut into it.
    List->Play(seDeal, false, false);
    const auto bursts = Heard(2);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_GE(bursts[0].LengthMs, length * 9 / 10);
}

TEST_F(SoundsDevice, ANewSoundCutsOffTheOneStillPlaying)
{
    List->Play(seTimeOut, false, false);
    EXPECT_TRUE(Output->Playing());
    EXPECT_EQ(Output->Ends, 0);
    List->Play(seWin, false, false);
    EXPECT_EQ(Output->Ends, 1); // the time-out sound stopped
    EXPECT_TRUE(Output->Playing());
    // Switched off: nothing starts, the win sound plays on.
    List->SetEnabled(seLose, false);
    List->Play(seLose, true, false);
    EXPECT_TRUE(Output->Playing());
    List->Play(seLose, true, true);
    EXPECT_FALSE(Output->Playing());
    EXPECT_EQ(Output->Ends, 3);
    // The time-out sound was heard only in part.
    const auto bursts = Heard(3);
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_LT(bursts[0].LengthMs, test::FindBursts(List->Wave(seTimeOut)->Samples).front().LengthMs / 2);
}

TEST_F(SoundsDevice, AfterAQuietSpellTheStreamClosesAndTheNextSoundIsHeard)
{
    List->Play(seDeal, false, false);
    ASSERT_EQ(Heard(1).size(), 1u);
    // Closed, so the sound server can let the device sleep.
    QElapsedTimer asked;
    int streams = -1;
    EXPECT_TRUE(test::ProcessEventsUntil(
        [&] {
            if (!asked.isValid() || asked.elapsed() > 250) {
                asked.start();
                streams = FServer->PlaybackStreams();
            }
            return streams == 0;
        },
        20000));
    List->Play(seCountDown, false, false);
    EXPECT_EQ(Heard(2).size(), 2u);
}

} // namespace
