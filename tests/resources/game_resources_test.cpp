// The game's own resources: the nine sounds, the help pages and the
// program's icon.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QUrl>

#include "zx/gameresources.h"

#include <cstdint>

namespace {

// Holds the fmt fields the tests check and a copy of the data chunk's sample bytes.
struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    QByteArray data;
};

uint32_t le32(const QByteArray& b, qsizetype at)
{
    // Assembles four bytes little-endian; each byte goes through uchar so bytes above 0x7F do not
    // sign-extend. The caller keeps at + 3 inside b.
    return uint32_t(uchar(b[at])) | uint32_t(uchar(b[at + 1])) << 8 | uint32_t(uchar(b[at + 2])) << 16
        | uint32_t(uchar(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray& b, qsizetype at)
{
    return uint16_t(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

// Walks the RIFF chunks; false when the file is not a well-formed WAVE.
bool parseWav(const QByteArray& b, Wav& out)
{
    // A RIFF WAVE file starts with 12 bytes: "RIFF", a size, then "WAVE".
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return false;
    // The size field counts everything after its first eight bytes: a 1000-byte file must say 992.
    if (le32(b, 4) != uint32_t(b.size() - 8)) return false;
    bool fmt = false, data = false;
    // Each chunk is a 4-byte id, a 4-byte length and its body; the walk stops when no full 8-byte
    // header is left.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const uint32_t len = le32(b, at + 4);
        // A chunk claiming more bytes than remain makes the file invalid.
        if (at + 8 + qsizetype(len) > b.size()) return false;
        // The fmt body holds the format at offset 0, channels at 2, rate at 4 and bits per sample
        // at 14, hence at + 22.
        if (id == "fmt " && len >= 16) {
            out.format = le16(b, at + 8);
            out.channels = le16(b, at + 10);
            out.rate = le32(b, at + 12);
            out.bits = le16(b, at + 22);
            fmt = true;
        } else if (id == "data") {
            out.data = b.mid(at + 8, len);
            data = true;
        }
        // Bodies are padded to even length: a 15-byte chunk advances 8 + 15 + 1 = 24 bytes.
        at += 8 + len + (len & 1);
    }
    // Both chunks must be present; a repeated chunk overwrites the earlier values.
    return fmt && data;
}

// Every sound event's resource, in event order.
const int kSoundIds[] = {101, 106, 107, 102, 103, 104, 105, 112, 113};

TEST(ResourcesSounds, EachIsPcmOfTheRequiredForm)
{
    for (int id : kSoundIds) {
        SCOPED_TRACE(id);
        QFile f(zx::res::wavePath(id));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Wav w;
        ASSERT_TRUE(parseWav(f.readAll(), w));
        EXPECT_EQ(w.format, 1); // PCM
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_EQ(w.rate, 44100u);
        EXPECT_EQ(w.bits, 16);
        // At 16 bits, a frame is 2 bytes per channel: 4 for stereo.
        const int frame = 2 * w.channels;
        ASSERT_EQ(w.data.size() % frame, 0);
        const qsizetype frames = w.data.size() / frame;
        // 44100 / 4 = 11025 frames, i.e. 250 ms at 44.1 kHz.
        EXPECT_GE(frames, 44100 / 4) << "shorter than 250 ms";
        // 30 ms of silence first, then an audible sound that does not clip.
        const qsizetype lead = 44100 * 30 / 1000;
        int leadPeak = 0, peak = 0;
        // Steps over interleaved samples, not frames; the int16_t cast makes each pair of bytes
        // signed before abs.
        for (qsizetype i = 0; i < frames * w.channels; ++i) {
            const int s = std::abs(int(int16_t(le16(w.data, i * 2))));
            // The lead is 44100 * 30 / 1000 = 1323 frames, so 2646 samples in stereo.
            if (i < lead * w.channels)
                leadPeak = std::max(leadPeak, s);
            else
                peak = std::max(peak, s);
        }
        EXPECT_EQ(leadPeak, 0);
        // Audible means above a tenth of full scale (3276); the upper bound also rejects 32768
        // from abs(-32768).
        EXPECT_GT(peak, 32767 / 10);
        EXPECT_LT(peak, 32767);
    }
}

TEST(ResourcesSounds, ResourcePathsFollowTheWaveNames)
{
    EXPECT_EQ(zx::res::wavePath(113), QStringLiteral(":/WAVE/113"));
    // Checks that no resource exists for id 108.
    EXPECT_FALSE(QFile::exists(zx::res::wavePath(108))); // no event uses 108
}

// The help pages exist and every local link or picture they use is there.
TEST(ResourcesHelp, PagesAndTheirLinksResolve)
{
    for (const QString& page : {zx::res::helpIndexPath(), zx::res::helpRulesPath()}) {
        SCOPED_TRACE(page.toStdString());
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        // Captures href or src targets up to any fragment; targets starting with '#' or containing
        // ':' (URLs with a scheme) never match, so only local files are checked.
        static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#[^\"]*)?\""));
        int links = 0;
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target)) << target.toStdString();
            ++links;
        }
        EXPECT_GE(links, 1);
    }
    // The rules page lists the keyboard shortcuts of the main window.
    QFile rules(zx::res::helpRulesPath());
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(rules.readAll());
    // Each shortcut must appear wrapped in its own kbd element.
    for (const char* key :
        {"F1", "F2", "F4", "Ctrl+F4", "Ctrl+P", "Ctrl+O", "Ctrl+S", "Ctrl+L", "F5", "F6", "F7", "F8"})
        EXPECT_TRUE(text.contains(QStringLiteral("<kbd>%1</kbd>").arg(QLatin1String(key)))) << key;
}

// Each translated help page mirrors the English one: the same sections, the
// same keys, and links that resolve from its language's folder.
TEST(ResourcesHelp, TranslatedPagesMirrorTheEnglishOnes)
{
    static const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
    static const QRegularExpression key(QStringLiteral("<kbd>(F\\d+)</kbd>"));
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#[^\"]*)?\""));
    const auto read = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const auto all = [](const QRegularExpression& re, const QString& html) {
        QStringList found;
        for (auto it = re.globalMatch(html); it.hasNext();) found << it.next().captured(1);
        return found;
    };
    for (const char* page : {"index.htm", "rule.htm"}) {
        const QString english = read(QStringLiteral(":/help/") + QLatin1String(page));
        for (const char* code : {"DEU", "FRA", "CHS"}) {
            SCOPED_TRACE(std::string(code) + "/" + page);
            // A qrc URL per translated page, so relative links resolve from its folder: "../x.png"
            // on qrc:/help/DEU/index.htm becomes /help/x.png.
            const QUrl base(QStringLiteral("qrc:/help/%1/%2").arg(QLatin1String(code), QLatin1String(page)));
            const QString html = read(QStringLiteral(":") + base.path());
            EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
            // The ids are compared as ordered lists, so the sections must also come in the same
            // order.
            EXPECT_EQ(all(id, html), all(id, english));
            // The pattern catches only F keys; the kbd count below covers the Ctrl shortcuts as
            // well.
            EXPECT_EQ(all(key, html), all(key, english));
            EXPECT_EQ(html.count(QStringLiteral("<kbd>")), english.count(QStringLiteral("<kbd>")));
            EXPECT_EQ(all(link, html).size(), all(link, english).size());
            for (const QString& target : all(link, html)) {
                const QString resolved = QStringLiteral(":") + base.resolved(QUrl(target)).path();
                EXPECT_TRUE(QFile::exists(resolved)) << resolved.toStdString();
            }
        }
    }
}

TEST(ResourcesIcon, EverySizeIsItsOwnPictureAndNoneIsLargerThanAskedFor)
{
    // Pixmaps need a QGuiApplication. It is static so it is built once, and argc and argv are
    // static because it must outlive them.
    static int argc = 1;
    static char name[] = "resources_game_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const QIcon icon = zx::res::programIcon();
    const QList<int> sides {16, 22, 24, 32, 48, 64, 128, 256};
    // Offered up to 128 px, the sizes a window hands the window manager.
    ASSERT_EQ(icon.availableSizes().size(), sides.size() - 1);
    EXPECT_EQ(icon.availableSizes().back(), QSize(128, 128));
    // Twice each: the 256 px picture is read again for the second asking.
    for (int round = 0; round < 2; ++round)
        for (int side : sides) {
            SCOPED_TRACE(side);
            const QImage own(QStringLiteral(":/icons/zentorix-%1.png").arg(side));
            ASSERT_FALSE(own.isNull());
            // Each size must match its own picture exactly, not a scaled copy of another size.
            const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
            EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), own.convertToFormat(QImage::Format_ARGB32));
        }
    struct TCase {
        QSize asked;
        QSize given;
    };
    // 40 is drawn at 40, 300 is capped at 256, 10x20 gives a square 10x10, and 1x1 stays 1x1.
    for (const TCase& c : {TCase {{40, 40}, {40, 40}}, TCase {{300, 300}, {256, 256}}, TCase {{10, 20}, {10, 10}},
             TCase {{1, 1}, {1, 1}}})
        EXPECT_EQ(icon.pixmap(c.asked).size(), c.given) << c.asked.width() << "x" << c.asked.height();
    EXPECT_EQ(icon.actualSize(QSize(300, 300)), QSize(256, 256));
}

} // namespace
