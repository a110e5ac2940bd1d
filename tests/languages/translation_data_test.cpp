// The checks a language module passes before Qt reads it: a good module
// loads; damaged offsets and lengths, dependencies and truncations are
// refused without reading outside the data (the asan preset sees any read).
#include "language_fixture.h"

#include <zx/ui/strings.h>
#include <zx/ui/translation_data.h>

#include <QTranslator>

#include <functional>

namespace zx::ui {
namespace {

constexpr int MagicLength = 16;

// The offset of the block with Tag (its first data byte), -1 when absent.
int BlockAt(const QByteArray& qm, std::uint8_t tag)
{
    int pos = MagicLength;
    while (pos + 5 <= qm.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(qm.constData() + pos);
        const int len = int((p[1] << 24) | (p[2] << 16) | (p[3] << 8) | p[4]);
        if (p[0] == tag) return pos + 5;
        pos += 5 + len;
    }
    return -1;
}

void Put32(QByteArray& qm, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) qm[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

QByteArray Block(std::uint8_t tag, const QByteArray& data)
{
    QByteArray block(5, '\0');
    block[0] = char(tag);
    Put32(block, 1, std::uint32_t(data.size()));
    return block + data;
}

// Every lookup a module answers, as the program makes them.
void LookUpAll(const QTranslator& translator)
{
    for (int id = 65040; id < 65260; ++id)
        if (const char* source = SourceStr(id))
            (void)translator.translate(StringTableContext, source, QByteArray::number(id).constData());
    (void)translator.translate("zx::table::TFormMain", "&File", nullptr);
    (void)translator.translate("TFormScores", "Hi-Scores", nullptr);
}

TEST(TranslationData, AGoodModuleLoadsAndNamesItself)
{
    const QByteArray german = test::FixtureModule("zentorix.DEU");
    ASSERT_TRUE(IsSoundTranslation(german));
    const auto translator = LoadTranslation(german);
    ASSERT_TRUE(translator);
    EXPECT_EQ(TranslationLanguageName(*translator), QStringLiteral("Deutsch"));
    EXPECT_EQ(translator->language(), QStringLiteral("de_DE"));
    // Another program's translation loads but has no name of ours.
    const auto foreign = LoadTranslation(test::FixtureModule("foreign.qm"));
    ASSERT_TRUE(foreign);
    EXPECT_EQ(TranslationLanguageName(*foreign), QString());
}

TEST(TranslationData, DamagedStructuresAreRefused)
{
    const QByteArray good = test::FixtureModule("zentorix.DEU");
    const int hashes = BlockAt(good, 0x42);
    const int messages = BlockAt(good, 0x69);
    ASSERT_GT(hashes, 0);
    ASSERT_GT(messages, 0);
    ASSERT_EQ(good.at(messages), char(3)); // the first record starts with its translation
    const std::pair<const char*, std::function<void(QByteArray&)>> cases[] = {
        {"empty", [](QByteArray& qm) { qm.clear(); }},
        {"no magic", [](QByteArray& qm) { qm[0] = 'x'; }},
        {"hash offset past the messages", [&](QByteArray& qm) { Put32(qm, hashes + 4, 0x00ffff00); }},
        {"hash offset inside a record", [&](QByteArray& qm) { Put32(qm, hashes + 4, 1); }},
        {"translation longer than its block", [&](QByteArray& qm) { Put32(qm, messages + 1, 0x7ffffff0); }},
        {"odd translation length", [&](QByteArray& qm) { Put32(qm, messages + 1, 3); }},
        {"unknown record", [&](QByteArray& qm) { qm[messages] = char(0x42); }},
        {"block longer than the file", [&](QByteArray& qm) { Put32(qm, hashes - 4, 0x7fffffff); }},
        {"dependencies", [](QByteArray& qm) { qm += Block(0x96, QByteArray("\0\0\0\x04\0a\0b", 8)); }},
        {"contexts without buckets", [](QByteArray& qm) { qm += Block(0x2f, QByteArray(4, '\0')); }},
        {"context chain past its block",
            [](QByteArray& qm) {
                qm += Block(0x2f,
                    QByteArray("\0\x01\0\x01\0\0\x05"
                               "ab",
                        9));
            }},
    };
    for (const auto& [name, damage] : cases) {
        QByteArray qm = good;
        damage(qm);
        EXPECT_FALSE(IsSoundTranslation(qm)) << name;
        EXPECT_FALSE(LoadTranslation(qm)) << name;
    }
    // A sound context table passes.
    QByteArray withContexts = good
        + Block(0x2f,
            QByteArray("\0\x01\0\x01\0\0\x02"
                       "ab\0",
                10));
    EXPECT_TRUE(IsSoundTranslation(withContexts));
}

TEST(TranslationData, NoTruncationOrFlippedBitIsReadOutsideTheData)
{
    const QByteArray good = test::FixtureModule("zentorix.DEU");
    for (int n = 0; n < good.size(); ++n)
        if (const auto translator = LoadTranslation(good.left(n))) LookUpAll(*translator);
    int accepted = 0;
    for (int at = 0; at < good.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray qm = good;
            qm[at] = char(qm.at(at) ^ (1 << bit));
            if (const auto translator = LoadTranslation(qm)) {
                ++accepted;
                LookUpAll(*translator);
            }
        }
    // Flips inside texts and hashes keep a sound module.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace zx::ui
