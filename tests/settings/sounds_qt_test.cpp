// The sound table on Qt Multimedia where the system has no audio device.
#include "settings_test_util.h"
#include "sounds_test_util.h"

#include <zx/settings/qt_sound_output.h>
#include <zx/settings/sound_list.h>

using namespace zx;

namespace {

class sounds_qt : public test::SettingsStoreTest {
protected:
    static void SetUpTestSuite()
    {
        // No sound server: what a machine without an audio device looks like.
        qputenv("PULSE_SERVER", "unix:/nonexistent/zentorix-test/native");
        test::EnsureCoreApplication();
    }
};

TEST_F(sounds_qt, WithoutADeviceEverySoundIsSilentAndNothingWaits)
{
    TSoundList list(CreateQtSoundOutput());
    list.LoadSounds(Store);
    ASSERT_NE(list.Output(), nullptr);
    ASSERT_FALSE(list.Output()->Available());
    // Qt would report these as playing for ever had they been started.
    list.Play(seShuffle, true, false);
    list.Play(seTimeOut, true, true);
    list.Play(seWin, false, true);
    EXPECT_FALSE(list.Output()->Playing());
}

} // namespace
