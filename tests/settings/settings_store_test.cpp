// Loading and saving the settings: defaults, validations, value types.
#include "settings_test_util.h"
#include "test_env.h"

#include "zx/settings/settings.h"
#include "zx/settings/settings_table.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace zx;

namespace {

// A reference to the shared key path, so each value below is read and written under the same key
// that the store itself uses.
const std::string& Key = test::SettingsKeyPath;
using test::DoubleBytes;

using SettingsStore = test::SettingsStoreTest;

// A fresh installation, validated: blue plain background, cards 101, back
// 114, faded, nothing random, no auto deal, hints and flat buttons on,
// totals 0, white 10-point Tahoma, one pack, no language, tutorial offered.
void ExpectFreshInstallation(const TSettings& s)
{
    EXPECT_EQ(s.gBackgroundId, 0);
    EXPECT_EQ(s.gBackgroundColor, 0xFF0000u);
    EXPECT_EQ(s.gCardsId, 101);
    EXPECT_EQ(s.gDecksId, 114);
    EXPECT_TRUE(s.gFadeBackground);
    EXPECT_FALSE(s.gRandomBackgrounds);
    EXPECT_FALSE(s.gRandomDecks);
    EXPECT_FALSE(s.gRandomCards);
    EXPECT_FALSE(s.gAutoDeal);
    EXPECT_TRUE(s.gExpressionHint);
    EXPECT_TRUE(s.gToolbarHints);
    EXPECT_TRUE(s.gFlatButtons);
    EXPECT_EQ(s.gTotalPuzzles, 0.0);
    EXPECT_EQ(s.gTotalWins, 0.0);
    EXPECT_TRUE(s.gShowSplash);
    // The fields go name, size, charset, style, colour. This order shows in the tests below: a
    // charset beyond a byte falls back to 1, and fsBold | fsStrikeOut is read back from "Font
    // Style" as 9.
    EXPECT_EQ(s.gExpressionFont, (TExpressionFont {"Tahoma", 10, 1, 0, 0xFFFFFF}));
    EXPECT_EQ(s.gDeckCount, 1);
    EXPECT_EQ(s.gLanguage, "");
    EXPECT_TRUE(s.gTutorialOffer);
    EXPECT_FALSE(s.gSolvableOnly);
    // Grades run from 0 to 5, and grade 0 takes in hands without a solution, so the default range
    // deals every grade.
    EXPECT_EQ(s.gDealGradeFirst, 0);
    EXPECT_EQ(s.gDealGradeLast, 5);
}

} // namespace

TEST_F(SettingsStore, DefaultsAreAFreshInstallation)
{
    // A default-built TSettings must equal what loading an empty store gives. The validation table
    // below relies on this when it starts each expected value from TSettings {}.
    ExpectFreshInstallation(TSettings {});
}

TEST_F(SettingsStore, NoKeyGivesAFreshInstallation)
{
    // The store comes from SetUp and points at Dir()/registry.reg, which does not exist yet, so
    // Load has to fall back to every default.
    TSettingsStore file(Store);
    TSettings loaded = file.Load();
    ExpectFreshInstallation(loaded);
    // Reading writes nothing: neither the key nor the file (nor its lock)
    // comes into being until the settings are first saved.
    EXPECT_FALSE(Store->keyExists(Key));
    // Dir() holds nothing at all, so loading created neither the file nor any lock file beside it.
    EXPECT_TRUE(std::filesystem::is_empty(Dir()));
    loaded.gAutoDeal = true;
    ASSERT_TRUE(file.Save(loaded));
    // Reopen reads the file through a second store, so this checks what reached the disk and not
    // what the first store holds in memory.
    EXPECT_EQ(Reopen()->getDword(Key, "Auto Deal"), 1u);
}

TEST_F(SettingsStore, ValidationsAtLoad)
{
    // One case per rule: the raw values written to the store, and a change to a fresh installation
    // that gives the settings Load must return.
    struct Case {
        const char* what;
        std::function<void(reg::RegistryStore&)> store;
        // The expected value: a fresh installation changed by this.
        std::function<void(TSettings&)> expected;
    } cases[] = {
        {"an older file's solvable-only deals grades 1 to 5",
            [](auto& s) { s.setDword(Key, "Deal Only Solvable", 1); },
            [](TSettings& s) {
                s.gSolvableOnly = true;
                // Solvable-only with no grades stored lifts the first grade from 0 to 1; the last
                // grade keeps its default of 5.
                s.gDealGradeFirst = 1;
            }},
        {"a practice range stays",
            [](auto& s) {
                s.setDword(Key, "Deal Only Solvable", 1);
                s.setDword(Key, "Deal Grade First", 3);
                s.setDword(Key, "Deal Grade Last", 4);
            },
            [](TSettings& s) {
                s.gSolvableOnly = true;
                s.gDealGradeFirst = 3;
                s.gDealGradeLast = 4;
            }},
        {"without solvable-only the range takes hands without a solution",
            [](auto& s) {
                // Without solvable-only the stored first grade 3 is not kept, because the expected
                // value changes only the last grade: the range becomes 0 to 4.
                s.setDword(Key, "Deal Grade First", 3);
                s.setDword(Key, "Deal Grade Last", 4);
            },
            [](TSettings& s) { s.gDealGradeLast = 4; }},
        {"solvable-only lifts a range from no solution to grade 1",
            [](auto& s) {
                s.setDword(Key, "Deal Only Solvable", 1);
                s.setDword(Key, "Deal Grade Last", 2);
            },
            [](TSettings& s) {
                s.gSolvableOnly = true;
                s.gDealGradeFirst = 1;
                s.gDealGradeLast = 2;
            }},
        {"a damaged range deals every grade",
            [](auto& s) {
                // A last grade of 9 lies outside 0 to 5, so the whole range falls back to 0 to 5
                // and the valid first grade 4 is dropped with it.
                s.setDword(Key, "Deal Grade First", 4);
                s.setDword(Key, "Deal Grade Last", 9);
            },
            [](TSettings&) {}},
        {"solvable-only with only no-solution hands deals grades 1 to 5",
            [](auto& s) {
                s.setDword(Key, "Deal Only Solvable", 1);
                // Solvable-only would raise the first grade to 1, which leaves the empty range 1
                // to 0, so the range becomes 1 to 5 instead.
                s.setDword(Key, "Deal Grade Last", 0);
            },
            [](TSettings& s) {
                s.gSolvableOnly = true;
                s.gDealGradeFirst = 1;
            }},
        {"picture 141 without colour stays",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 141);
                s.setDword(Key, "Backgrounds Color", 0);
            },
            [](TSettings& s) {
                s.gBackgroundId = 141;
                s.gBackgroundColor = 0;
            }},
        {"picture 136 without colour stays", [](auto& s) { s.setDword(Key, "Backgrounds ID", 136); },
            [](TSettings& s) {
                // Only the picture id is written, yet the colour loads as 0 and not as the
                // default. A known picture stands in for the colour.
                s.gBackgroundId = 136;
                s.gBackgroundColor = 0;
            }},
        {"unknown picture 142 without colour becomes blue",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 142);
                // An unknown picture with colour 0 would leave nothing to show, so both values
                // fall back to their defaults (the empty expectation).
                s.setDword(Key, "Backgrounds Color", 0);
            },
            [](TSettings&) {}},
        {"picture 142 with colour 0x8000 stays",
            [](auto& s) {
                s.setDword(Key, "Backgrounds ID", 142);
                s.setDword(Key, "Backgrounds Color", 0x8000);
            },
            [](TSettings& s) {
                s.gBackgroundId = 142;
                s.gBackgroundColor = 0x8000;
            }},
        {"plain teal stays",
            [](auto& s) {
                // Id 0 is the plain background, so any stored colour is kept.
                s.setDword(Key, "Backgrounds ID", 0);
                s.setDword(Key, "Backgrounds Color", 0x808000);
            },
            [](TSettings& s) { s.gBackgroundColor = 0x808000; }},
        {"cards 103 become 101", [](auto& s) { s.setDword(Key, "Cards ID", 103); }, [](TSettings&) {}},
        {"cards 109 stay", [](auto& s) { s.setDword(Key, "Cards ID", 109); },
            [](TSettings& s) { s.gCardsId = 109; }},
        {"card back 100 becomes 114", [](auto& s) { s.setDword(Key, "Decks ID", 100); }, [](TSettings&) {}},
        {"card back 136 becomes 114", [](auto& s) { s.setDword(Key, "Decks ID", 136); }, [](TSettings&) {}},
        {"card back 135 stays", [](auto& s) { s.setDword(Key, "Decks ID", 135); },
            [](TSettings& s) { s.gDecksId = 135; }},
        {"0 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 0); }, [](TSettings&) {}},
        {"6 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 6); }, [](TSettings&) {}},
        {"-1 packs become 1", [](auto& s) { s.setDword(Key, "Decks", 0xFFFFFFFF); }, [](TSettings&) {}},
        {"5 packs stay", [](auto& s) { s.setDword(Key, "Decks", 5); },
            [](TSettings& s) { s.gDeckCount = 5; }},
        {"font style keeps bits 0 to 3", [](auto& s) { s.setDword(Key, "Font Style", 0xFF); },
            [](TSettings& s) { s.gExpressionFont.Style = 0xF; }},
        {"font size 0 becomes 10", [](auto& s) { s.setDword(Key, "Font Size", 0); }, [](TSettings&) {}},
        {"font size 2^31 becomes 10", [](auto& s) { s.setDword(Key, "Font Size", 0x80000000); },
            [](TSettings&) {}},
        {"font size 400 becomes the largest offered, 72", [](auto& s) { s.setDword(Key, "Font Size", 400); },
            [](TSettings& s) { s.gExpressionFont.Size = 72; }},
        {"font size 2 becomes the smallest offered, 6", [](auto& s) { s.setDword(Key, "Font Size", 2); },
            [](TSettings& s) { s.gExpressionFont.Size = 6; }},
        {"font size 14 stays", [](auto& s) { s.setDword(Key, "Font Size", 14); },
            [](TSettings& s) { s.gExpressionFont.Size = 14; }},
        {"charset beyond a byte becomes 1", [](auto& s) { s.setDword(Key, "Font Charset", 300); },
            [](TSettings&) {}},
        {"charset 238 stays", [](auto& s) { s.setDword(Key, "Font Charset", 238); },
            [](TSettings& s) { s.gExpressionFont.Charset = 238; }},
        {"any non-zero flag is true", [](auto& s) { s.setDword(Key, "Auto Deal", 7); },
            [](TSettings& s) { s.gAutoDeal = true; }},
        {"flag 0 is false", [](auto& s) { s.setDword(Key, "Expression Hint", 0); },
            [](TSettings& s) { s.gExpressionHint = false; }},
        {"fractional totals stay", [](auto& s) { s.setBinary(Key, "Total puzzles", DoubleBytes(12.5)); },
            [](TSettings& s) { s.gTotalPuzzles = 12.5; }},
        {"a window left of the primary screen stays",
            [](auto& s) {
                // As a signed 32-bit value, 0xFFFFFF38 is 2^32 − 200, which reads as −200, and
                // 0xFFFFFFF6 reads as −10. Negative positions are kept, since a screen may lie
                // left of or above the primary one.
                s.setDword(Key, "Window Left", 0xFFFFFF38);
                s.setDword(Key, "Window Top", 0xFFFFFFF6);
            },
            [](TSettings& s) {
                s.gWindowLeft = -200;
                s.gWindowTop = -10;
            }},
        {"a position beyond any screen is none", [](auto& s) { s.setDword(Key, "Window Left", 0x7FFFFFFF); },
            [](TSettings&) {}},
        {"a window 0 or 40000 wide is none",
            [](auto& s) {
                // Both sizes are rejected, so the expected value keeps the defaults for the
                // window.
                s.setDword(Key, "Window Width", 0);
                s.setDword(Key, "Window Height", 40000);
            },
            [](TSettings&) {}},
        {"texts are UTF-8",
            [](auto& s) {
                // The escaped bytes must come back byte for byte, so the string value is neither
                // converted nor narrowed on the way.
                s.setString(Key, "Font Name", "DejaVu Sans \xC3\x9C");
                s.setString(Key, "Language", "DEU");
            },
            [](TSettings& s) {
                s.gExpressionFont.Name = "DejaVu Sans \xC3\x9C";
                s.gLanguage = "DEU";
            }},
    };
    for (const auto& c : cases) {
        // The same store serves every case, so the key is cleared first to keep one case's values
        // out of the next.
        Store->deleteKey(Key);
        c.store(*Store);
        TSettings expected;
        c.expected(expected);
        // A new TSettingsStore for each case means no earlier Load can colour the result, and
        // c.what names the failing case.
        EXPECT_EQ(TSettingsStore(Store).Load(), expected) << c.what;
    }
}

// Each value is stored with a type other than the one the loader reads. Each one must be skipped
// so that its default stands, and the load must not fail.
TEST_F(SettingsStore, ValuesOfAnotherTypeTakeTheirDefault)
{
    Store->setString(Key, "Decks", "3");
    Store->setString(Key, "Auto Deal", "1");
    Store->setDword(Key, "Font Name", 5);
    // The colour is stored as binary while a DWORD is expected, so it must not be read from the
    // raw bytes.
    Store->setBinary(Key, "Backgrounds Color", {0x00, 0x80, 0x00, 0x00});
    Store->setDword(Key, "Total wins", 9);
    Store->setBinary(Key, "Total puzzles", {1, 2, 3, 4}); // not 8 bytes
    // "Tutorial" given as the string "0" does not count, so the offer stays true.
    Store->setString(Key, "Tutorial", "0");
    Store->setBinary(Key, "Language", {'D', 'E', 'U'});
    Store->setString(Key, "Deal Only Solvable", "1");
    ExpectFreshInstallation(TSettingsStore(Store).Load());

    // Correctly sized doubles that are not finite are rejected too, and the total falls back to 0.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Store->setBinary(Key, "Total wins", DoubleBytes(bad));
        EXPECT_EQ(TSettingsStore(Store).Load().gTotalWins, 0.0) << bad;
    }
}

TEST_F(SettingsStore, SaveWritesTheChangedValuesWithTheirTypesAndTutorialAsZero)
{
    TSettingsStore file(Store);
    TSettings s = file.Load();
    EXPECT_TRUE(s.gTutorialOffer);
    s.gBackgroundId = 138;
    // Picture 138 is saved with colour 0, the form in which the validation above keeps a known
    // picture.
    s.gBackgroundColor = 0;
    s.gCardsId = 105;
    s.gDecksId = 127;
    s.gFadeBackground = false;
    s.gRandomBackgrounds = true;
    s.gRandomDecks = true;
    s.gRandomCards = true;
    s.gAutoDeal = true;
    s.gExpressionHint = false;
    s.gToolbarHints = false;
    s.gFlatButtons = false;
    s.gTotalPuzzles = 1234.5;
    s.gTotalWins = 1000;
    s.gShowSplash = false;
    s.gExpressionFont = {"DejaVu Sans", 16, 0, fsBold | fsStrikeOut, 0x00FF00};
    s.gDeckCount = 3;
    s.gLanguage = "ENU";
    s.gSolvableOnly = true;
    s.gDealGradeFirst = 2;
    s.gDealGradeLast = 4;
    ASSERT_TRUE(file.Save(s));

    auto next = Reopen();
    EXPECT_EQ(next->getDword(Key, "Backgrounds ID"), 138u);
    EXPECT_EQ(next->getDword(Key, "Backgrounds Color"), 0u);
    EXPECT_EQ(next->getDword(Key, "Fade Desktop"), 0u);
    EXPECT_EQ(next->getDword(Key, "Random Cards"), 1u);
    // Totals are written as 8-byte little-endian doubles, the same encoding DoubleBytes builds.
    EXPECT_EQ(next->getBinary(Key, "Total puzzles"), DoubleBytes(1234.5));
    EXPECT_EQ(next->getBinary(Key, "Total wins"), DoubleBytes(1000));
    EXPECT_EQ(next->getString(Key, "Font Name"), "DejaVu Sans");
    EXPECT_EQ(next->getDword(Key, "Font Style"), 9u);
    EXPECT_EQ(next->getString(Key, "Language"), "ENU");
    // Save writes "Tutorial" as 0 even though s still offers the tutorial, so the next run does
    // not offer it again.
    EXPECT_EQ(next->getDword(Key, "Tutorial"), 0u);
    EXPECT_EQ(next->getDword(Key, "Deal Only Solvable"), 1u);
    EXPECT_EQ(next->getDword(Key, "Deal Grade First"), 2u);
    EXPECT_EQ(next->getDword(Key, "Deal Grade Last"), 4u);
    // There are 25 settings changed from a fresh installation, from "Backgrounds ID" to "Deal
    // Grade Last", plus "Tutorial": 26 values. The player name and the window, left at their
    // defaults, are not written.
    EXPECT_EQ(next->valueNames(Key).size(), 26u);

    TSettings expected = s;
    expected.gTutorialOffer = false; // offered on the first run only
    EXPECT_EQ(TSettingsStore(next).Load(), expected);
}

TEST_F(SettingsStore, EverySettingIsSavedAndReadBackAlone)
{
    // One change a member, each saved alone from a fresh installation: a
    // member the store leaves out, or writes under another's name, fails.
    struct Change {
        const char* name;
        std::function<void(TSettings&)> change;
        // Some changes move a second setting away from its default, and those cases pass 2.
        std::size_t written = 1; // values besides "Tutorial"
    } changes[] = {
        {"Backgrounds ID",
            [](TSettings& s) {
                s.gBackgroundId = 139;
                // Colour 0 is a second change from the default colour, hence the 2 written values.
                s.gBackgroundColor = 0;
            },
            2},
        {"Backgrounds Color", [](TSettings& s) { s.gBackgroundColor = 0x00FF00; }},
        {"Cards ID", [](TSettings& s) { s.gCardsId = 109; }},
        {"Decks ID", [](TSettings& s) { s.gDecksId = 102; }},
        {"Fade Desktop", [](TSettings& s) { s.gFadeBackground = false; }},
        {"Random Backgrounds", [](TSettings& s) { s.gRandomBackgrounds = true; }},
        {"Random Decks", [](TSettings& s) { s.gRandomDecks = true; }},
        {"Random Cards", [](TSettings& s) { s.gRandomCards = true; }},
        {"Auto Deal", [](TSettings& s) { s.gAutoDeal = true; }},
        {"Expression Hint", [](TSettings& s) { s.gExpressionHint = false; }},
        {"Toolbar Hints", [](TSettings& s) { s.gToolbarHints = false; }},
        {"Flat Buttons", [](TSettings& s) { s.gFlatButtons = false; }},
        {"Total puzzles", [](TSettings& s) { s.gTotalPuzzles = 3; }},
        {"Total wins", [](TSettings& s) { s.gTotalWins = 2; }},
        {"Show Splash", [](TSettings& s) { s.gShowSplash = false; }},
        {"Font Name", [](TSettings& s) { s.gExpressionFont.Name = "DejaVu Serif"; }},
        {"Font Size", [](TSettings& s) { s.gExpressionFont.Size = 20; }},
        {"Font Charset", [](TSettings& s) { s.gExpressionFont.Charset = 204; }},
        {"Font Style", [](TSettings& s) { s.gExpressionFont.Style = fsItalic; }},
        {"Font Color", [](TSettings& s) { s.gExpressionFont.Color = 0x0000FF; }},
        {"Decks", [](TSettings& s) { s.gDeckCount = 4; }},
        {"Language", [](TSettings& s) { s.gLanguage = "FRA"; }},
        {"Deal Only Solvable",
            [](TSettings& s) {
                s.gSolvableOnly = true;
                // Solvable-only at load lifts the first grade to at least 1, so the first grade
                // changes too and two values are written.
                s.gDealGradeFirst = 1;
            },
            2},
        {"Deal Grade Last", [](TSettings& s) { s.gDealGradeLast = 3; }},
        {"Player Name", [](TSettings& s) { s.gPlayerName = "Ann"; }},
        {"Window Left", [](TSettings& s) { s.gWindowLeft = -120; }},
        {"Window Top", [](TSettings& s) { s.gWindowTop = 40; }},
        {"Window Width", [](TSettings& s) { s.gWindowWidth = 900; }},
        {"Window Height", [](TSettings& s) { s.gWindowHeight = 650; }},
        {"Window Maximized", [](TSettings& s) { s.gWindowMaximized = true; }},
    };
    int run = 0;
    for (const auto& [name, change, written] : changes) {
        // Each change gets its own numbered subdirectory and file, so no case sees another's
        // values. Save has to create that directory itself.
        const auto path = Dir() / std::to_string(++run) / "registry.reg";
        TSettingsStore file(std::make_shared<reg::RegistryStore>(path));
        TSettings s = file.Load();
        change(s);
        // SettingsText must show the change; a change equal to a default, or one the text leaves
        // out, is caught here before anything is saved.
        EXPECT_NE(SettingsText(s), SettingsText(TSettings {})) << name;
        ASSERT_TRUE(file.Save(s)) << name;
        auto next = std::make_shared<reg::RegistryStore>(path);
        // The value must exist under exactly this name, so a setting written under another
        // member's name fails even if it loads back.
        EXPECT_TRUE(next->value(Key, name).has_value()) << name;
        TSettings expected = s;
        expected.gTutorialOffer = false;
        EXPECT_EQ(TSettingsStore(next).Load(), expected) << name;
        // Only the change and the tutorial's offer are written.
        EXPECT_EQ(next->valueNames(Key).size(), written + 1) << name;
    }
}

TEST_F(SettingsStore, ASaveWithNothingChangedLeavesTheFileAlone)
{
    // Every save at the program's end (the window's close, the session's
    // save, the shutdown) would else replace the file for "Tutorial" alone.
    TSettingsStore file(Store);
    TSettings s = file.Load();
    s.gAutoDeal = true;
    ASSERT_TRUE(file.Save(s));
    const auto path = Store->path();
    // Returns 0 when stat fails, which the ASSERT_NE below rejects, so a missing file cannot pass
    // as an unchanged inode.
    const auto inode = [&path] {
        struct stat st { };
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto written = inode();
    ASSERT_NE(written, 0u);
    // The same settings are saved again with "Tutorial" already 0 on disk. An unchanged inode
    // shows the file was not replaced by a new one.
    ASSERT_TRUE(file.Save(s));
    EXPECT_EQ(inode(), written) << "not replaced";
    // A store that finds the tutorial offered (another run's first start
    // wrote nothing yet) still writes its 0.
    Store->setDword(Key, "Tutorial", 1);
    // The 1 is flushed so that the next TSettingsStore loads a tutorial offer from the file
    // itself.
    ASSERT_TRUE(Store->flush());
    TSettingsStore again(Store);
    TSettings t = again.Load();
    // t is saved unchanged, yet "Tutorial" must go from 1 to 0. The comparison that skips the
    // write has to include the offer.
    ASSERT_TRUE(again.Save(t));
    EXPECT_EQ(Reopen()->getDword(Key, "Tutorial"), 0u);
}

TEST_F(SettingsStore, UserStoreFollowsXdgConfigHome)
{
    bool ok = false;
    bool written = false;
    std::shared_ptr<reg::RegistryStore> fromFile;
    {
        // The variable is set only inside this block. The results are kept in locals and checked
        // after it.
        const zx::test::TScopedEnv config("XDG_CONFIG_HOME", Dir().string());
        // A store built without arguments resolves its file under
        // $XDG_CONFIG_HOME/zentorix/registry.reg, the path checked below.
        TSettingsStore user;
        TSettings s = user.Load();
        s.gDeckCount = 2;
        ok = user.Save(s);
        const auto file = Dir() / "zentorix" / "registry.reg";
        written = std::filesystem::exists(file);
        // A separate store opened on the written file, whose value is read after the block has
        // ended.
        fromFile = std::make_shared<reg::RegistryStore>(file);
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(written);
    EXPECT_EQ(fromFile->getDword(Key, "Decks"), 2u);
}

TEST_F(SettingsStore, FailedSaveIsReported)
{
    // The store's directory cannot be created: a file stands in its place.
    std::filesystem::create_directory(Dir() / "blocked");
    {
        // A regular file named "zentorix" takes the place of the directory the store would create,
        // so the save cannot create its path.
        std::ofstream(Dir() / "blocked" / "zentorix") << "x";
    }
    auto blocked = std::make_shared<reg::RegistryStore>(Dir() / "blocked" / "zentorix" / "registry.reg");
    TSettings s;
    s.gDeckCount = 2;
    // The failure comes back as false from Save; no exception reaches the test.
    EXPECT_FALSE(TSettingsStore(blocked).Save(s));
}
