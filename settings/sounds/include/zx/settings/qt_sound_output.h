// The sound table's output on Qt Multimedia.
#pragma once

#include <zx/settings/sound_list.h>

#include <memory>

namespace zx {

// Plays through QSoundEffect on the default audio device; Available() is
// false while the system has none. Each sound file gets one effect, made on
// its first play.
std::unique_ptr<ISoundOutput> CreateQtSoundOutput();

} // namespace zx
