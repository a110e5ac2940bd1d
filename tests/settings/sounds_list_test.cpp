// The sound table: flags in the registry, which events play, waiting for a
// sound's end, and silence without a device.
#include "settings_test_util.h"
#include "sounds_test_util.h"

#include <zx/registry.h>
#include <zx/settings/sound_list.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zx;
using zx::test::TClipRescue;
using zx::test::TScriptedOutput;
using zx::test::TWaveFixture;

namespace {

class SoundsList : public test::SettingsStoreTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it creates Store, which LoadSounds reads below.
        test::SettingsStoreTest::SetUp();
        test::EnsureCoreApplication();
        auto output = std::make_unique<TScriptedOutput>();
        // The raw pointer stays valid only while List owns the output, and the fixture holds both
        // for the whole test.
        Output = output.get();
        List = std::make_unique<TSoundList>(std::move(output));
        List->LoadSounds(Store);
    }

    // Puts a WAV file under the module root Sounds as "WAVE/<id>".
    void PutWave(int id, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir(Sounds.path()).mkpath(QStringLiteral("WAVE")));
        QFile file(QStringLiteral("%1/WAVE/%2").arg(Sounds.path()).arg(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The ":/" prefix names a file compiled into the program's Qt resources and not one on disk.
    static QString ProgramWave(int id) { return QStringLiteral(":/WAVE/%1").arg(id); }

    // The temporary directory is removed together with the fixture, so each test writes its WAV
    // files afresh.
    QTemporaryDir Sounds;
    TScriptedOutput* Output = nullptr;
    std::unique_ptr<TSoundList> List;
};

TEST_F(SoundsList, FreshStartEnablesEverySoundAndLoadsTheProgramsOwn)
{
    EXPECT_FALSE(List->DisableAll());
    for (int i = 0; i < SoundEventCount; ++i) {
        const auto e = static_cast<TSoundEvent>(i);
        EXPECT_TRUE(List->Enabled(e)) << i;
        ASSERT_TRUE(List->HasWave(e)) << i;
        EXPECT_EQ(List->Wave(e)->FileName, ProgramWave(SoundResourceIds[i]));
        EXPECT_GE(List->Wave(e)->Info.DurationMs(), 250) << i;
    }
    // LoadSounds on an empty store writes no key, just as loading the settings writes nothing.
    EXPECT_FALSE(Store->keyExists(std::string(SoundsKey)));
}

TEST_F(SoundsList, FlagsSurviveARun)
{
    List->SetDisableAll(true);
    List->SetEnabled(seWin, false);
    List->SetEnabled(seTimeOut, false);
    ASSERT_TRUE(List->SaveSounds(Store));
    auto next = Reopen();
    EXPECT_EQ(next->valueNames(std::string(SoundsKey)).size(), 10u);
    // With no output at all, flags can still be loaded and compared.
    TSoundList again(nullptr);
    again.LoadSounds(next);
    EXPECT_EQ(again.Flags(), List->Flags());
    EXPECT_TRUE(again.DisableAll());
    EXPECT_FALSE(again.Enabled(seWin));
    EXPECT_TRUE(again.Enabled(seLose));
}

TEST_F(SoundsList, PlayHonoursTheFlagsUnlessForced)
{
    struct TCase {
        // A clip is heard when Force is set, or when DisableAll is off and Win is on. For example
        // {true, false, true} is heard only because it is forced.
        bool DisableAll, WinEnabled, Force, Heard;
    } cases[] = {
        {false, true, false, true},
        {false, false, false, false},
        {true, true, false, false},
        {true, false, false, false},
        {false, true, true, true},
        {false, false, true, true},
        {true, true, true, true},
        {true, false, true, true},
    };
    for (const TCase& c : cases) {
        Output->Started.clear();
        List->SetDisableAll(c.DisableAll);
        List->SetEnabled(seWin, c.WinEnabled);
        List->Play(seWin, false, c.Force);
        EXPECT_EQ(Output->Started.size(), c.Heard ? 1u : 0u) << c.DisableAll << c.WinEnabled << c.Force;
    }
    // "Win" off alone: a won hand is silent, a lost one plays its own sound.
    List->SetDisableAll(false);
    Output->Started.clear();
    List->Play(seWin, false, false);
    List->Play(seLose, false, false);
    // Only seLose's clip starts, because switching Win off leaves every other event alone.
    EXPECT_EQ(Output->Started, std::vector<QString> {ProgramWave(103)});
}

TEST_F(SoundsList, MissingOrDamagedWaveLeavesTheEventSilent)
{
    PutWave(7, TWaveFixture {}.Bytes());
    // A RIFF header followed by junk, which LoadWave must reject as a wave.
    PutWave(8, QByteArrayLiteral("RIFF....WAVEjunk"));
    ASSERT_TRUE(List->LoadWave(seDeal, Sounds.path(), 7));
    List->Play(seDeal, false, false);
    EXPECT_EQ(Output->Started, std::vector<QString> {Sounds.path() + QStringLiteral("/WAVE/7")});

    // A failed load releases the sound that was there.
    for (int id : {8, 9}) {
        // Id 7 is reloaded each round, so the failed load always has a loaded sound to release.
        ASSERT_TRUE(List->LoadWave(seDeal, Sounds.path(), 7));
        EXPECT_FALSE(List->LoadWave(seDeal, Sounds.path(), id)) << id;
        EXPECT_FALSE(List->HasWave(seDeal)) << id;
        Output->Started.clear();
        // Even forced and waited for, the event starts nothing once its wave is gone.
        List->Play(seDeal, true, true);
        EXPECT_TRUE(Output->Started.empty()) << id;
    }
    // An event outside the table is ignored.
    EXPECT_FALSE(List->LoadWave(static_cast<TSoundEvent>(9), Sounds.path(), 7));
    List->Play(static_cast<TSoundEvent>(9), false, true);
    EXPECT_TRUE(Output->Started.empty());
}

TEST_F(SoundsList, NoAudioDeviceMeansSilenceAndNoWait)
{
    Output->Device = false;
    // If Play waited here it would never return, so returning proves that no device means no wait.
    Output->EndsByItself = false; // a clip would never end
    List->Play(seShuffle, true, false);
    List->Play(seTimeOut, true, true);
    EXPECT_TRUE(Output->Started.empty());
    EXPECT_FALSE(Output->Playing());
}

TEST_F(SoundsList, WaitLastsUntilTheSoundHasEnded)
{
    // With wait set, Play returns only after the output has reported the end, so Ends is already
    // 1.
    List->Play(seTimeOut, true, false);
    EXPECT_EQ(Output->Started.size(), 1u);
    EXPECT_EQ(Output->Ends, 1);
    EXPECT_FALSE(Output->Playing());
    // Without waiting the call returns while the sound plays.
    List->Play(seCountDown, false, false);
    EXPECT_TRUE(Output->Playing());
    EXPECT_EQ(Output->Ends, 1);
}

TEST_F(SoundsList, WaitIsBoundedWhenTheOutputNeverReportsTheEnd)
{
    TWaveFixture shortClip;
    shortClip.DataBytes = 88; // 1 ms
    PutWave(1, shortClip.Bytes());
    ASSERT_TRUE(List->LoadWave(seShuffle, Sounds.path(), 1));
    Output->EndsByItself = false;
    // After 20 s the rescue ends the clip so that the test cannot hang. Fired means Play's wait
    // was not bounded by the clip's length.
    const TClipRescue rescue(*Output, 20000);
    List->Play(seShuffle, true, false);
    EXPECT_FALSE(rescue.Fired()) << "Play waited 20 s for a 1 ms clip that never reports its end";
    // The end was never reported, so the output still counts the clip as playing after the bounded
    // wait.
    EXPECT_TRUE(Output->Playing());
    EXPECT_EQ(Output->Started.size(), 1u);
}

TEST_F(SoundsList, ANewSoundEndsTheWaitForTheOneItCutsOff)
{
    TWaveFixture longClip;
    longClip.Bits = 8;
    longClip.Rate = 8000;
    longClip.DataBytes = 8000 * 120; // two minutes
    PutWave(1, longClip.Bytes());
    ASSERT_TRUE(List->LoadWave(seShuffle, Sounds.path(), 1));
    Output->EndsByItself = false;
    // While the shuffle is waited for, a queued event plays a card's flight.
    QTimer::singleShot(0, [this] { List->Play(seDeal, false, false); });
    // The rescue comes well before the clip's two minutes, so a wait that ended only through the
    // rescue still fails.
    const TClipRescue rescue(*Output, 60000);
    List->Play(seShuffle, true, false);
    EXPECT_FALSE(rescue.Fired()) << "the wait went on after the deal sound cut the shuffle off";
    EXPECT_EQ(Output->Started,
        (std::vector<QString> {Sounds.path() + QStringLiteral("/WAVE/1"), ProgramWave(106)}));
    EXPECT_TRUE(Output->Playing()); // the deal sound goes on
}

} // namespace
