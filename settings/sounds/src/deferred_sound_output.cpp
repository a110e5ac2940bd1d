/*
 * Wraps the audio library's output so that the library is loaded only when a sound is first
 * checked or started. Available and Start both go through Load, which runs once. Playing never
 * loads, and it stays false until a load has succeeded. The inner output's end notices are passed
 * on to this wrapper's own OnEnded, which the sound table sets.
 */
#include "zx/settings/sound_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAudioLibrary, "zx.settings.sounds.library")

namespace zx {

namespace {

class TDeferredSoundOutput final : public ISoundOutput {
public:
    explicit TDeferredSoundOutput(QString libraryDir)
        : FLibraryDir(std::move(libraryDir))
    {
    }

    ~TDeferredSoundOutput() override
    {
        // The library stays loaded: the audio stack's own globals outlive us.
        if (FOutput) FOutput->OnEnded = nullptr;
    }

    bool Available() override { return Load() && FOutput->Available(); }

    void Start(const TWave& wave) override
    {
        if (Load()) FOutput->Start(wave);
    }

    bool Playing() const override { return FOutput && FOutput->Playing(); }

private:
    // Runs only once: after the first call the outcome is remembered, whether the load worked or
    // not, so a missing library is not searched for again on every sound.
    bool Load()
    {
        if (FTried) return FOutput != nullptr;
        FTried = true;
        // An empty directory falls back to a lib folder one level above the executable's
        // directory.
        const QString dir = FLibraryDir.isEmpty()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zentorix")
            : FLibraryDir;
        QLibrary library(QDir(dir).absoluteFilePath(QString::fromLatin1(AudioLibraryName)));
        const auto create = reinterpret_cast<TCreateAudioOutput>(library.resolve(AudioLibraryFactory));
        if (!create) {
            qCWarning(lcAudioLibrary) << "no sound:" << library.errorString();
            return false;
        }
        // The factory may return null; FTried is already set, so this output then stays
        // unavailable for good.
        FOutput.reset(create());
        if (!FOutput) return false;
        // The forwarding lambda reads OnEnded when it is called, so the table may set or clear it
        // after the load. The destructor clears this lambda so that the inner output cannot call
        // back into a destroyed wrapper.
        FOutput->OnEnded = [this] {
            if (OnEnded) OnEnded();
        };
        return true;
    }

    QString FLibraryDir;
    bool FTried = false;
    std::unique_ptr<ISoundOutput> FOutput;
};

} // namespace

std::unique_ptr<ISoundOutput> CreateDeferredSoundOutput(const QString& libraryDir)
{
    return std::make_unique<TDeferredSoundOutput>(libraryDir);
}

} // namespace zx
