// Loading and saving the settings: defaults, validations, value types.
#include "settings_test_util.h"

#include "zx/settings/settings.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

using namespace zx;

namespace {

const std::string& Key = test::SettingsKeyPath;
using test::DoubleBytes;

class SettingsStore : public test::SettingsStoreTest {
protected:
    void SetUp() override
    {
        SettingsStoreTest::SetUp();
        ResetSettings();
    }
};

void ExpectFreshInstallation()
{
    EXPECT_EQ(gBackgroundId, 0);
    EXPECT_EQ(gBackgroundColor, 0xFF0000u);
    EXPECT_EQ(gCardsId, 101);
    EXPECT_EQ(gDecksId, 114);
    EXPECT_TRUE(gFadeBackground);
    EXPECT_FALSE(gRandomBackgrounds);
    EXPECT_FALSE(gRandomDecks);
    EXPECT_FALSE(gRandomCards);
    EXPECT_FALSE(gAutoDeal);
    EXPECT_TRUE(gExpressionHint);
    EXPECT_TRUE(gToolbarHints);
    EXPECT_TRUE(gFlatButtons);
    EXPECT_EQ(gTotalPuzzles, 0.0);
    EXPECT_EQ(gTotalWins, 0.0);
    EXPECT_TRUE(gShowSplash);
    EXPECT_EQ(gExpressionFont.Name, "Tahoma");
    EXPECT_EQ(gExpressionFont.Size, 10);
    EXPECT_EQ(gExpressionFont.Charset, 1);
    EXPECT_EQ(gExpressionFont.Style, 0u);
    EXPECT_EQ(gExpressionFont.Color, 0xFFFFFFu);
    EXPECT_EQ(gDeckCount, 1);
    EXPECT_EQ(gLanguage, "");
    EXPECT_TRUE(gTutorialOffer);
}

} // namespace

TEST_F(SettingsStore, NoKeyGivesAFreshInstallation)
{
    gAutoDeal = true; // whatever the variables held before
    gDeckCount = 4;
    LoadSettings(Store);
    ExpectFreshInstallation();
    EXPECT_TRUE(Store->keyExists(Key)); // the key is created
}

TEST_F(SettingsStore, ValidationsAtLoad)
{
    struct Case {
        const char* what;
        std::function<void(reg::RegistryStore&)> store;
        std::function<bool()> loaded;
    } cases[] = {
        {"picture 141 without colour stays",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 141);
                s.setDword(Key, "Backgrounds Color", 0);
            },
            [] { return gBackgroundId == 141 && gBackgroundColor == 0; }},
        {"picture 136 without colour stays", [](auto& s) { s.setDword(Key, "Backgrounds ID", 136); },
            [] { return gBackgroundId == 136 && gBackgroundColor == 0; }},
        {"unknown picture 142 without colour becomes blue",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 142);
                s.setDword(Key, "Backgrounds Color", 0);
            },
            [] { return gBackgroundId == 0 && gBackgroundColor == 0xFF0000; }},
        {"picture 142 with colour 0x8000 stays",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 142);
                s.setDword(Key, "Backgrounds Color", 0x8000);
            },
            [] { return gBackgroundId == 142 && gBackgroundColor == 0x8000; }},
        {"plain teal stays",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 0);
                s.setDword(Key, "Backgrounds Color", 0x808000);
            },
            [] { return gBackgroundId == 0 && gBackgroundColor == 0x808000; }},
        {"cards 103 become 101", [](auto& s) { s.setDword(Key, "Cards ID", 103); },
            [] { return gCardsId == 101; }},
        {"cards 109 stay", [](auto& s) { s.setDword(Key, "Cards ID", 109); }, [] { return gCardsId == 109; }},
        {"card back 100 becomes 114", [](auto& s) { s.setDword(Key, "Decks ID", 100); },
            [] { return gDecksId == 114; }},
        {"card back 136 becomes 114", [](auto& s) { s.setDword(Key, "Decks ID", 136); },
            [] { return gDecksId == 114; }},
        {"card back 135 stays", [](auto& s) { s.setDword(Key, "Decks ID", 135); },
            [] { return gDecksId == 135; }},
        {"0 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 0); }, [] { return gDeckCount == 1; }},
        {"6 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 6); }, [] { return gDeckCount == 1; }},
        {"-1 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 0xFFFFFFFF); },
            [] { return gDeckCount == 1; }},
        {"5 packs stay", [](auto& s) { s.setDword(Key, "Decks", 5); }, [] { return gDeckCount == 5; }},
        {"font style keeps bits 0 to 3", [](auto& s) { s.setDword(Key, "Font Style", 0xFF); },
            [] { return gExpressionFont.Style == 0xFu; }},
        {"font size 0 becomes 10", [](auto& s) { s.setDword(Key, "Font Size", 0); },
            [] { return gExpressionFont.Size == 10; }},
        {"font size 2^31 becomes 10", [](auto& s) { s.setDword(Key, "Font Size", 0x80000000); },
            [] { return gExpressionFont.Size == 10; }},
        {"font size 14 stays", [](auto& s) { s.setDword(Key, "Font Size", 14); },
            [] { return gExpressionFont.Size == 14; }},
        {"charset beyond a byte becomes 1", [](auto& s) { s.setDword(Key, "Font Charset", 300); },
            [] { return gExpressionFont.Charset == 1; }},
        {"charset 238 stays", [](auto& s) { s.setDword(Key, "Font Charset", 238); },
            [] { return gExpressionFont.Charset == 238; }},
        {"any non-zero flag is true", [](auto& s) { s.setDword(Key, "Auto Deal", 7); },
            [] { return gAutoDeal; }},
        {"flag 0 is false", [](auto& s) { s.setDword(Key, "Expression Hint", 0); },
            [] { return !gExpressionHint; }},
        {"fractional totals stay", [](auto& s) { s.setBinary(Key, "Total puzzles", DoubleBytes(12.5)); },
            [] { return gTotalPuzzles == 12.5; }},
        {"texts are UTF-8",
            [](auto& s) {
                s.setString(Key, "Font Name", "DejaVu Sans \xC3\x9C");
                s.setString(Key, "Language", "DEU");
            },
            [] { return gExpressionFont.Name == "DejaVu Sans \xC3\x9C" && gLanguage == "DEU"; }},
    };
    for (const auto& c : cases) {
        Store->deleteKey(Key);
        c.store(*Store);
        LoadSettings(Store);
        EXPECT_TRUE(c.loaded()) << c.what;
    }
}

TEST_F(SettingsStore, ValuesOfAnotherTypeTakeTheirDefault)
{
    Store->setString(Key, "Decks", "3");
    Store->setString(Key, "Auto Deal", "1");
    Store->setDword(Key, "Font Name", 5);
    Store->setBinary(Key, "Backgrounds Color", {0x00, 0x80, 0x00, 0x00});
    Store->setDword(Key, "Total wins", 9);
    Store->setBinary(Key, "Total puzzles", {1, 2, 3, 4}); // not 8 bytes
    Store->setString(Key, "Tutorial", "0");
    Store->setBinary(Key, "Language", {'D', 'E', 'U'});
    LoadSettings(Store);
    ExpectFreshInstallation();

    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Store->setBinary(Key, "Total wins", DoubleBytes(bad));
        LoadSettings(Store);
        EXPECT_EQ(gTotalWins, 0.0);
    }
}

TEST_F(SettingsStore, SaveWritesTheChangedValuesWithTheirTypesAndTutorialAsZero)
{
    LoadSettings(Store);
    EXPECT_TRUE(gTutorialOffer);
    gBackgroundId = 138;
    gBackgroundColor = 0;
    gCardsId = 105;
    gDecksId = 127;
    gFadeBackground = false;
    gRandomBackgrounds = true;
    gRandomDecks = true;
    gRandomCards = true;
    gAutoDeal = true;
    gExpressionHint = false;
    gToolbarHints = false;
    gFlatButtons = false;
    gTotalPuzzles = 1234.5;
    gTotalWins = 1000;
    gShowSplash = false;
    gExpressionFont = {"DejaVu Sans", 16, 0, fsBold | fsStrikeOut, 0x00FF00};
    gDeckCount = 3;
    gLanguage = "ENU";
    ASSERT_TRUE(SaveSettings(Store));

    auto next = Reopen();
    EXPECT_EQ(next->getDword(Key, "Backgrounds ID"), 138u);
    EXPECT_EQ(next->getDword(Key, "Backgrounds Color"), 0u);
    EXPECT_EQ(next->getDword(Key, "Fade Desktop"), 0u);
    EXPECT_EQ(next->getDword(Key, "Random Cards"), 1u);
    EXPECT_EQ(next->getBinary(Key, "Total puzzles"), DoubleBytes(1234.5));
    EXPECT_EQ(next->getBinary(Key, "Total wins"), DoubleBytes(1000));
    EXPECT_EQ(next->getString(Key, "Font Name"), "DejaVu Sans");
    EXPECT_EQ(next->getDword(Key, "Font Style"), 9u);
    EXPECT_EQ(next->getString(Key, "Language"), "ENU");
    EXPECT_EQ(next->getDword(Key, "Tutorial"), 0u);
    EXPECT_EQ(next->valueNames(Key).size(), 23u);

    ResetSettings();
    LoadSettings(next);
    EXPECT_EQ(gBackgroundId, 138);
    EXPECT_EQ(gBackgroundColor, 0u);
    EXPECT_EQ(gCardsId, 105);
    EXPECT_EQ(gDecksId, 127);
    EXPECT_FALSE(gFadeBackground);
    EXPECT_TRUE(gRandomBackgrounds && gRandomDecks && gRandomCards && gAutoDeal);
    EXPECT_FALSE(gExpressionHint || gToolbarHints || gFlatButtons || gShowSplash);
    EXPECT_EQ(gTotalPuzzles, 1234.5);
    EXPECT_EQ(gTotalWins, 1000.0);
    EXPECT_EQ(gExpressionFont, (TExpressionFont {"DejaVu Sans", 16, 0, fsBold | fsStrikeOut, 0x00FF00}));
    EXPECT_EQ(gDeckCount, 3);
    EXPECT_EQ(gLanguage, "ENU");
    EXPECT_FALSE(gTutorialOffer); // offered on the first run only
}

TEST_F(SettingsStore, UserStoreFollowsXdgConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", Dir().c_str(), 1);
    LoadSettings();
    gDeckCount = 2;
    const bool ok = SaveSettings();
    const auto file = Dir() / "zentorix" / "registry.reg";
    const bool written = std::filesystem::exists(file);
    auto fromFile = std::make_shared<reg::RegistryStore>(file);
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(written);
    EXPECT_EQ(fromFile->getDword(Key, "Decks"), 2u);
}

TEST_F(SettingsStore, FailedSaveIsReported)
{
    // The store's directory cannot be created: a file stands in its place.
    std::filesystem::create_directory(Dir() / "blocked");
    {
        std::ofstream(Dir() / "blocked" / "zentorix") << "x";
    }
    auto blocked = std::make_shared<reg::RegistryStore>(Dir() / "blocked" / "zentorix" / "registry.reg");
    EXPECT_FALSE(SaveSettings(blocked));
}
