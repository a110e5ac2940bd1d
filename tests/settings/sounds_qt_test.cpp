// The sound table on the audio library where nothing can be heard: no audio
// device, or no audio library.
#include "settings_test_util.h"
#include "sounds_test_util.h"

#include <zx/settings/sound_list.h>

using namespace zx;

namespace {

class SoundsSilent : public test::SettingsStoreTest {
protected:
    static void SetUpTestSuite()
    {
        // No sound server: what a machine without an audio device looks like.
        qputenv("PULSE_SERVER", "unix:/nonexistent/zentorix-test/native");
        test::EnsureCoreApplication();
    }
};

TEST_F(SoundsSilent, EverySoundIsSilentAndNothingWaits)
{
    struct TCase {
        const char* Name;
        QString LibraryDir;
    } cases[] = {
        {"no audio device", test::AudioLibraryDir()},
        {"no audio library", QStringLiteral("/nonexistent/zentorix-test/lib")},
    };
    for (const TCase& c : cases) {
        TSoundList list(CreateDeferredSoundOutput(c.LibraryDir));
        list.LoadSounds(Store);
        ASSERT_NE(list.Output(), nullptr) << c.Name;
        EXPECT_FALSE(list.Output()->Available()) << c.Name;
        // A stream without a device would take the samples and never end.
        list.Play(seShuffle, true, false);
        list.Play(seTimeOut, true, true);
        list.Play(seWin, false, true);
        EXPECT_FALSE(list.Output()->Playing()) << c.Name;
    }
}

} // namespace
