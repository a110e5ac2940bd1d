/*
 * Plays the sound table's clips through QSoundEffect, with one effect per file name. Each effect
 * is created and given its source on first use and is kept until the output is destroyed. Start
 * stops the effect that played last and plays the new one; Playing and the end notice both come
 * from the effects' playing state.
 */
#include "zx/settings/qt_sound_output.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace zx {

namespace {

// A name with a leading colon is a Qt resource; any other name is taken as a path on disk.
QUrl SourceUrl(const QString& fileName)
{
    // ":/WAVE/101" is the resource URL "qrc:/WAVE/101".
    if (fileName.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + fileName);
    return QUrl::fromLocalFile(fileName);
}

class TQtSoundOutput final : public ISoundOutput {
public:
    ~TQtSoundOutput() override
    {
        // Stopping on the way out must not call back into the sound table.
        OnEnded = nullptr;
        for (QSoundEffect* effect : std::as_const(FEffects)) delete effect;
    }

    bool Available() override
    {
        // With no device QSoundEffect reports playing for ever.
        return !QMediaDevices::defaultAudioOutput().isNull();
    }

    void Start(const TWave& wave) override
    {
        // The clip being cut off stops here, and its playingChanged handler reports the stop
        // through OnEnded.
        if (FCurrent && FCurrent->isPlaying()) FCurrent->stop();
        FCurrent = Effect(wave.FileName);
        FCurrent->play();
    }

    bool Playing() const override { return FCurrent && FCurrent->isPlaying(); }

private:
    QSoundEffect* Effect(const QString& fileName)
    {
        // operator[] inserts a null entry for a new name, and the reference lets the new effect be
        // stored in that entry.
        QSoundEffect*& effect = FEffects[fileName];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(SourceUrl(fileName));
            // The effect is the connection's context object, so the connection goes away when the
            // destructor deletes it. Only a change to not playing counts as an end.
            QObject::connect(effect, &QSoundEffect::playingChanged, effect, [this, effect] {
                if (!effect->isPlaying() && OnEnded) OnEnded();
            });
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> FEffects;
    QSoundEffect* FCurrent = nullptr;
};

} // namespace

std::unique_ptr<ISoundOutput> CreateQtSoundOutput()
{
    return std::make_unique<TQtSoundOutput>();
}

} // namespace zx
