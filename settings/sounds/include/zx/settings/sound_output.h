// Where the sound table's clips are heard. The audio output itself lives in
// a library of its own (lib/zentorix/libzxaudio.so) that the program loads
// on its first sound, so that starting the game does not pay for the audio
// stack; without that library the game is silent.
#pragma once

#include <zx/settings/wave_file.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace zx {

// A loaded sound.
struct TWave {
    QString FileName; // ":/WAVE/101", or a file on disk
    TWaveInfo Info;
    QByteArray Samples; // the PCM samples, Info.DataBytes of them
};

class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    // False when nothing can be heard (no audio device): the table then stays
    // silent instead of waiting for a clip that would never end.
    virtual bool Available() = 0;
    // Plays Wave from its start; the clip still playing stops.
    virtual void Start(const TWave& wave) = 0;
    // True until the clip's last sample has been heard.
    virtual bool Playing() const = 0;

    // Called from the event loop whenever a clip stops, at its end or cut off.
    std::function<void()> OnEnded;
};

// The audio library's file name and its one export, a function that makes
// an output (owned by the caller) or returns null.
inline constexpr const char* AudioLibraryName = "libzxaudio.so";
inline constexpr const char* AudioLibraryFactory = "zx_CreateAudioOutput";
using TCreateAudioOutput = ISoundOutput* (*)();

// An output that loads the audio library from LibraryDir (empty: the
// program's own lib/zentorix) when it is first asked to play. When the
// library is missing or cannot be loaded it is never available.
std::unique_ptr<ISoundOutput> CreateDeferredSoundOutput(const QString& libraryDir = {});

} // namespace zx
