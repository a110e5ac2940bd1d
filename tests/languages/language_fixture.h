// Language modules for tests: a private folder per test into which the
// compiled fixtures (German, French, another program's translation) are
// copied under the names a test wants.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zx::test {

inline void EnsureApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "languages_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// A compiled fixture's bytes: "zentorix.DEU", "zentorix.FRA", "foreign.qm".
inline QByteArray FixtureModule(const char* name)
{
    QFile file(QStringLiteral(ZX_LANG_FIXTURE_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class TModuleFolder {
public:
    QString Path() const { return FDir.path(); }
    void Put(const QString& fileName, const QByteArray& bytes) const
    {
        QFile out(QDir(FDir.path()).filePath(fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    void PutFixture(const char* fixture, const QString& fileName) const
    {
        Put(fileName, FixtureModule(fixture));
    }

private:
    QTemporaryDir FDir;
};

} // namespace zx::test
