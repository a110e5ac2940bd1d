// The sound table on Qt Multimedia with a real (null) audio device: a
// private PulseAudio server with a null sink, started when the machine has
// pulseaudio; skipped otherwise.
#include "settings_test_util.h"
#include "sounds_test_util.h"

#include <zx/settings/qt_sound_output.h>
#include <zx/settings/sound_list.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace zx;

namespace {

// Counts the clips the Qt output reports as stopped.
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

class sounds_device : public test::SettingsStoreTest {
protected:
    static void SetUpTestSuite()
    {
        test::EnsureCoreApplication();
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (server.isEmpty()) {
            FSkipReason = "pulseaudio is not installed";
            return;
        }
        FRuntime = new QTemporaryDir;
        QFile::setPermissions(FRuntime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = FRuntime->filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), FRuntime->path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime->path());
        FServer = new QProcess;
        FServer->setProcessEnvironment(env);
        FServer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FServer->start(server,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        // The limit only ends a server that never comes up; nothing is timed.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && FServer->state() != QProcess::NotRunning && waited.elapsed() < 20000)
            QThread::msleep(20);
        if (!QFile::exists(socket)) {
            FSkipReason = "the null-sink sound server did not start";
            return;
        }
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    }

    static void TearDownTestSuite()
    {
        if (FServer) {
            FServer->terminate();
            if (!FServer->waitForFinished(5000)) FServer->kill();
            FServer->waitForFinished(5000);
        }
        delete FServer;
        delete FRuntime;
        FServer = nullptr;
        FRuntime = nullptr;
    }

    void SetUp() override
    {
        if (FSkipReason) GTEST_SKIP() << FSkipReason;
        test::SettingsStoreTest::SetUp();
        auto output = std::make_unique<TCountingOutput>(CreateQtSoundOutput());
        Output = output.get();
        List = std::make_unique<TSoundList>(std::move(output));
        List->LoadSounds(Store);
        ASSERT_TRUE(Output->Available()) << "the null sink is not the default device";
    }

    static inline QProcess* FServer = nullptr;
    static inline QTemporaryDir* FRuntime = nullptr;
    static inline const char* FSkipReason = nullptr;

    TCountingOutput* Output = nullptr;
    std::unique_ptr<TSoundList> List;
};

TEST_F(sounds_device, WaitReturnsOnceTheSoundHasEnded)
{
    for (TSoundEvent e : {seDeal, seShuffle}) {
        List->Play(e, true, false);
        EXPECT_FALSE(Output->Playing()) << int(e); // ended, not given up on
    }
    EXPECT_EQ(Output->Ends, 2);
}

TEST_F(sounds_device, ANewSoundCutsOffTheOneStillPlaying)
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
}

} // namespace
