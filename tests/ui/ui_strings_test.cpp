/*
 * Tests the string table and the printf-like formatter. LoadStr answers the text for a numeric id,
 * or empty for an unknown id. A translator installed in QCoreApplication replaces texts by id,
 * while SourceStr gives null for unknown ids. Format and FmtLoadStr fill %-specifiers from a list
 * of TFormatArg values under a given QLocale, leaving faulty specifiers in the output rather than
 * failing.
 */
#include "ui_test_support.h"

#include "zx/ui/strings.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

TEST(UiStringTable, TextsByIdAsTheProgramShowsThem)
{
    // Texts keep the table's own line breaks, "\r\n" in one and "\n" in another.
    const std::pair<int, const char*> cases[] = {
        {65040, "Error occurred in loading game.\r\nError message: %s"},
        {65065, "English"},
        {65066, "+"},
        {65069, "/"},
        {65080,
            "The parentheses should be assigned in pairs. The link relationships of them are:\nThe 1st and "
            "the "
            "8th..."},
        {65118, "Win"},
        {65167, "Default"},
        {65170, "Overall Game"},
        {65174, "120 Minutes Challenge"},
        {65175, "Net Challenge"},
        {65198, "Win"},
        {65207, "Time used: %.2d:%.2d:%.2d"},
        {65213, "Total puzzles played: %d"},
        {65219, "Zentorix Game (*.vtx)|*.vtx"},
        {65240, "Anonymous"},
        {65246, "Please enter your name:"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(LoadStr(id), QString::fromUtf8(text)) << id;
    EXPECT_EQ(GameTypeName(3), QStringLiteral("60 Minutes Challenge"));
}

TEST(UiStringTable, UnknownIdsAreEmpty)
{
    // Ids just below, between and above the known ranges, plus 0 and one far past the end.
    for (int id : {0, 65039, 65070, 65081, 65155, 65201, 65248, 70000}) {
        EXPECT_TRUE(LoadStr(id).isEmpty()) << id;
        EXPECT_EQ(SourceStr(id), nullptr) << id;
    }
}

TEST(UiStringTable, EveryIdTheWindowsUseHasAText)
{
    // Each range the program indexes by arithmetic must be complete.
    for (int id = 65170; id <= 65175; ++id) EXPECT_FALSE(LoadStr(id).isEmpty()) << id;
    for (int id = 65066; id <= 65069; ++id) EXPECT_FALSE(LoadStr(id).isEmpty()) << id;
    for (int id = 65104; id <= 65154; ++id) EXPECT_FALSE(LoadStr(id).isEmpty()) << id; // catalogue names
    for (int id = 65205; id <= 65216; ++id) EXPECT_FALSE(LoadStr(id).isEmpty()) << id;
    // Rights notice: a "_" for the copyright sign and one place for the company.
    EXPECT_TRUE(LoadStr(65200).contains(QLatin1Char('_')));
    EXPECT_EQ(LoadStr(65200).count(QStringLiteral("%s")), 1);
    EXPECT_FALSE(LoadStr(65202).isEmpty());
}

TEST(UiStringTable, TranslatorReplacesTextsByIdEvenWhenEnglishTextsAgree)
{
    zx::test::App();
    QTranslator translator;
    ASSERT_TRUE(translator.load(zx::test::FixtureDir() + QStringLiteral("/strings_de.qm")));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(LoadStr(65065), QStringLiteral("Deutsch"));
    // 65118 and 65198 share the English "Win" but get different German texts, so translations are
    // looked up by id, not by source text.
    EXPECT_EQ(LoadStr(65118), QStringLiteral("Gewinn"));
    EXPECT_EQ(LoadStr(65198), QStringLiteral("Gewonnen"));
    EXPECT_EQ(LoadStr(65170), QStringLiteral("Overall Game")) << "untranslated ids keep their English text";
    // The German locale turns the decimal point into a comma.
    EXPECT_EQ(FmtLoadStr(65210, {25.0}, QLocale(QLocale::German)), QStringLiteral("Gewinnrate: 25,00%"));
    QCoreApplication::removeTranslator(&translator);
    // After the translator is removed the English text comes back at once, so a translated text is
    // not kept.
    EXPECT_EQ(LoadStr(65065), QStringLiteral("English"));
}

struct FormatCase {
    const char* Format;
    std::vector<TFormatArg> Args;
    const char* Expected;
};

// Format takes a braced list, so the vector is spread into one by its size. Arguments past the
// third are dropped; no case below has more than three.
QString RunFormat(const char* format, const std::vector<TFormatArg>& args, const QLocale& locale)
{
    switch (args.size()) {
    case 0:
        return Format(QString::fromUtf8(format), {}, locale);
    case 1:
        return Format(QString::fromUtf8(format), {args[0]}, locale);
    case 2:
        return Format(QString::fromUtf8(format), {args[0], args[1]}, locale);
    default:
        return Format(QString::fromUtf8(format), {args[0], args[1], args[2]}, locale);
    }
}

TEST(UiFormat, SpecifiersOfTheStringTable)
{
    const QLocale c(QLocale::C);
    // %.2d pads with zeros after the sign, so -5 gives "-05". %x is upper case and gives -1 as
    // eight hex digits, and %f with no precision gives two decimals. "%.4x%.4x" of 1033 and 1200
    // gives "040904B0".
    const FormatCase cases[] = {
        {"Time used: %.2d:%.2d:%.2d", {0, 15, 0}, "Time used: 00:15:00"},
        {"Win rate: %5.2f%%", {25.0}, "Win rate: 25.00%"},
        {"Win rate: %5.2f%%", {0.0}, "Win rate:  0.00%"},
        {"Win rate: %5.2f%%", {100.0}, "Win rate: 100.00%"},
        {"%s: %f%%", {"Lose", 75.0}, "Lose: 75.00%"},
        {"Puzzles per minute: %.2f", {1.0 / 3}, "Puzzles per minute: 0.33"},
        {"Score: %d", {-5}, "Score: -5"},
        {"%.2d", {-5}, "-05"},
        {"%d", {123456789012LL}, "123456789012"},
        {"%d", {2.5}, "3"}, // a double for %d is rounded
        {"%.4x%.4x", {1033, 1200}, "040904B0"},
        {"%x", {-1}, "FFFFFFFF"},
        {"[%-5s]", {"ab"}, "[ab   ]"},
        {"[%5s]", {"ab"}, "[   ab]"},
        {"%.3s", {"abcdef"}, "abc"},
        {"Players: %s .VS. %s", {"Ann", "Bob"}, "Players: Ann .VS. Bob"},
        {"100%%", {}, "100%"},
        // Faulty formats show the fault and never fail.
        {"%s and %s", {"one"}, "one and %s"},
        {"%d", {"text"}, "%d"},
        {"%q", {1}, "%q"},
        {"tail %", {1}, "tail %"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(RunFormat(k.Format, k.Args, c), QString::fromUtf8(k.Expected)) << k.Format;
}

TEST(UiFormat, NumbersFollowTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Format(QStringLiteral("%5.2f"), {3.14159}, german), QStringLiteral(" 3,14"));
    EXPECT_EQ(Format(QStringLiteral("%d"), {1234567}, german), QStringLiteral("1234567"))
        << "no grouping for %d";
    // %n groups thousands with the locale's separator and shows two decimals.
    EXPECT_EQ(Format(QStringLiteral("%n"), {1234567.0}, german), QStringLiteral("1.234.567,00"));
}

TEST(UiFormat, HugeWidthIsBounded)
{
    // The width is capped: the result stays at most 1000 characters and still ends with the
    // right-aligned digit.
    const QString s = Format(QStringLiteral("%99999999d"), {1}, QLocale::c());
    EXPECT_LE(s.size(), 1000);
    EXPECT_TRUE(s.endsWith(QLatin1Char('1')));
}

} // namespace
