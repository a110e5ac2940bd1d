/*
 * Keeps the process-wide sound player as an unowned pointer and answers a silent player while it
 * is null; the scoped guard restores the previous pointer when it ends.
 */
#include "zx/settings/sound.h"

namespace zx {

namespace {

TNullSoundPlayer gSilence;
ISoundPlayer* gPlayer = nullptr;

} // namespace

ISoundPlayer& SoundPlayer()
{
    return gPlayer ? *gPlayer : gSilence;
}

void SetSoundPlayer(ISoundPlayer* player)
{
    gPlayer = player;
}

TScopedSoundPlayer::TScopedSoundPlayer(ISoundPlayer& player)
    : FPrevious(gPlayer)
{
    gPlayer = &player;
}

TScopedSoundPlayer::~TScopedSoundPlayer()
{
    gPlayer = FPrevious;
}

} // namespace zx
