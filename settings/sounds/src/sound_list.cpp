/*
 * Implements the sound table: per-event flags loaded from and saved to the registry through the
 * sound-flag helpers, and WAV clips read lazily. LoadSounds only records each event's file name in
 * FUnread; Wave reads the file on first request and caches the result, even a failed read. Play
 * checks the flags, hands the clip to the output and, with wait, runs a bounded nested event loop.
 * The output's OnEnded and any newer Play quit all such loops, and FStarts tells each waiter
 * whether its clip has been replaced.
 */
#include "zx/settings/sound_list.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSounds, "zx.settings.sounds")

namespace zx {

namespace {

// Every indexed access below passes this check first, so the arrays are only indexed below
// SoundEventCount.
bool ValidEvent(TSoundEvent e)
{
    return static_cast<int>(e) < SoundEventCount;
}

std::optional<TWave> ReadWave(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSounds) << "no sound" << fileName;
        return std::nullopt;
    }
    // ReadWaveInfo fills in the samples; on failure the whole wave is dropped, and nothing partly
    // read is kept.
    TWave wave {fileName, {}, {}};
    const std::optional<TWaveInfo> info = ReadWaveInfo(file.readAll(), &wave.Samples);
    if (!info) {
        qCWarning(lcSounds) << "not a playable WAV file:" << fileName;
        return std::nullopt;
    }
    wave.Info = *info;
    return wave;
}

QString WaveFileName(const QString& moduleRoot, int resourceId)
{
    return QStringLiteral("%1/WAVE/%2").arg(moduleRoot).arg(resourceId);
}

} // namespace

TSoundList::TSoundList(std::unique_ptr<ISoundOutput> output)
    : FOutput(std::move(output))
{
    // The output reports every stop, whether at the end or cut off, so any waiting Play wakes and
    // checks its condition again.
    if (FOutput) FOutput->OnEnded = [this] { WakeWaits(); };
}

TSoundList::~TSoundList()
{
    // The output is destroyed after this body runs, so nothing it reports during its own teardown
    // may reach WakeWaits.
    if (FOutput) FOutput->OnEnded = nullptr;
}

void TSoundList::LoadSounds(std::shared_ptr<reg::RegistryStore> store)
{
    FFlags = LoadSoundFlags(std::move(store));
    // This is the baseline for SaveSounds: only flags that differ from it are written.
    FStoredFlags = FFlags;
    const QString root = QString::fromLatin1(ProgramModuleRoot);
    for (int i = 0; i < SoundEventCount; ++i) {
        FWaves[i].reset();
        // Any clip read before is forgotten, so the next Wave reads the resource again.
        FUnread[i] = WaveFileName(root, SoundResourceIds[i]);
    }
}

bool TSoundList::SaveSounds(std::shared_ptr<reg::RegistryStore> store)
{
    if (!SaveSoundFlagChanges(FFlags, FStoredFlags, std::move(store))) return false;
    // The baseline moves only after a successful write, so after a failed save the changes are
    // still written next time.
    FStoredFlags = FFlags;
    return true;
}

bool TSoundList::LoadWave(TSoundEvent e, const QString& moduleRoot, int resourceId)
{
    if (!ValidEvent(e)) return false;
    // The pending name is cleared first so that Wave does not later replace this explicit load
    // with the default resource.
    FUnread[e].clear();
    FWaves[e] = ReadWave(WaveFileName(moduleRoot, resourceId));
    return FWaves[e].has_value();
}

bool TSoundList::HasWave(TSoundEvent e) const
{
    return Wave(e) != nullptr;
}

const TWave* TSoundList::Wave(TSoundEvent e) const
{
    if (!ValidEvent(e)) return nullptr;
    if (!FUnread[e].isEmpty()) {
        // A failed read still clears the name, so the file is tried once and the event then stays
        // silent until it is loaded again.
        FWaves[e] = ReadWave(FUnread[e]);
        FUnread[e].clear();
    }
    return FWaves[e] ? &*FWaves[e] : nullptr;
}

bool TSoundList::Enabled(TSoundEvent e) const
{
    return ValidEvent(e) && FFlags.Enabled[e];
}

void TSoundList::SetEnabled(TSoundEvent e, bool enabled)
{
    if (ValidEvent(e)) FFlags.Enabled[e] = enabled;
}

void TSoundList::Play(TSoundEvent e, bool wait, bool force)
{
    // Force overrides both the global switch and the per-event switch, but not an invalid event.
    if (!ValidEvent(e) || !((!FFlags.DisableAll && FFlags.Enabled[e]) || force)) return;
    const TWave* wave = Wave(e);
    if (!wave || !FOutput || !FOutput->Available()) return;
    // Each start gets a new number. Example: a Play waiting with start 3 is followed by another
    // Play, which sets FStarts to 4, so the first wait ends.
    const unsigned start = ++FStarts;
    // A caller still waiting for the clip this one cuts off goes on.
    WakeWaits();
    FOutput->Start(*wave);
    // Example: a 700 ms clip waits at most 3700 ms.
    if (wait) WaitForEnd(start, wave->Info.DurationMs() + WaitMarginMs);
}

void TSoundList::WaitForEnd(unsigned start, int boundMs)
{
    // Without an application object there is no event loop to run, so the wait returns at once.
    if (!QCoreApplication::instance()) return;
    // A nested loop sleeps between events; its own timer bounds it, so an
    // output that never reports the end cannot hold the game.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(boundMs);
    // The loop is registered before exec so that WakeWaits can quit it. The while condition is
    // tested again after each quit, because quits also come from nested waits and other clips'
    // ends.
    FWaits.push_back(&loop);
    while (start == FStarts && FOutput->Playing() && deadline.isActive()) loop.exec();
    // Removal searches by address, so it does not depend on the order in which nested waits
    // finish.
    FWaits.erase(std::find(FWaits.begin(), FWaits.end(), &loop));
}

void TSoundList::WakeWaits()
{
    // Every waiting loop is quit, not just the innermost one; each then tests its own condition
    // again and goes back into exec if its clip is still playing.
    for (QEventLoop* loop : FWaits) loop->quit();
}

} // namespace zx
