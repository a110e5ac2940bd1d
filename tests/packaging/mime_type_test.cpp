// The MIME type of saved games, as a file manager sees it through the
// shared MIME database: the package's definition is compiled with
// update-mime-database into a private data folder, and Qt's MIME database
// (which reads the same files as the desktop) must give
// application/x-zentorix-game for a *.vtx name and for a saved game's
// contents under any name, and nothing of ours for other files.
#include <zx/scores/game_record.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr const char* GameType = "application/x-zentorix-game";

class MimeTypeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());
        const QString packages = s_dir->path() + QStringLiteral("/mime/packages");
        ASSERT_TRUE(QDir().mkpath(packages));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZX_MIME_XML), packages + QStringLiteral("/zentorix.xml")));
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {s_dir->path() + QStringLiteral("/mime")});
        ASSERT_TRUE(update.waitForFinished(60000)) << "update-mime-database did not end";
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
        // Before the database's first use: ours first, then the system's.
        qputenv("XDG_DATA_DIRS", (s_dir->path() + QStringLiteral(":/usr/share")).toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = s_dir->path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A saved game's header as the score manager writes it, and one hand.
    static QByteArray SavedGame()
    {
        zx::scores::TGameHeader header;
        header.InUse = 1;
        header.Signature = zx::scores::GameSignature;
        std::array<std::uint8_t, zx::scores::HeaderSize> bytes {};
        zx::scores::WriteGameHeader(header, bytes);
        QByteArray out(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        out.append(QByteArray(qsizetype(zx::scores::PuzzleRecordSize), '\0'));
        return out;
    }

    static inline QTemporaryDir* s_dir = nullptr;
};

TEST_F(MimeTypeTest, SavedGamesAreKnownByNameAndByContent)
{
    const QMimeDatabase db;
    struct Case {
        const char* file;
        QByteArray bytes;
        bool ours;
    } cases[] = {
        {"game.vtx", SavedGame(), true},
        {"renamed.dat", SavedGame(), true}, // the signature alone
        {"empty.vtx", QByteArray(), true}, // the name alone
        {"notes.txt", QByteArray("Vorlatex is not at offset one\n"), false},
        {"other.dat", QByteArray(300, '\x07'), false},
    };
    for (const auto& c : cases) {
        const QString path = Write(QString::fromLatin1(c.file), c.bytes);
        const QString type = db.mimeTypeForFile(path).name();
        EXPECT_EQ(type == QLatin1String(GameType), c.ours) << c.file << " is " << type.toStdString();
    }
    const QMimeType type = db.mimeTypeForName(QString::fromLatin1(GameType));
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.preferredSuffix(), QStringLiteral("vtx"));
    EXPECT_EQ(type.comment(), QStringLiteral("Zentorix saved game"));
}

} // namespace
