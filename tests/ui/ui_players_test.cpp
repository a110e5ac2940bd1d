/*
 * Tests how player names are remembered and asked for: the list rules of FileRecentName,
 * LoadPlayers and SavePlayers against a registry file, and the AskPlayerName dialog in
 * congratulation and plain mode. Each fixture test works on a RegistryStore in a temporary
 * directory, seeds names through Remember and reads them back as values "1", "2", and so on under
 * PlayersKey. Dialogs are answered by a TScriptedDialogSeam callback that edits the combo and
 * clicks a button. The last tests check that saving merges with names that other stores or child
 * processes filed while a dialog was open.
 */
#include "../child_process.h"
#include "ui_test_support.h"

#include "zx/registry.h"
#include "zx/settings/sound.h"
#include "zx/ui/players.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/scripteddialogseam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

struct RecentCase {
    const char* Name;
    QStringList Before;
    const char* Typed;
    bool Result;
    QStringList After;
};

// Each case starts from Before, files Typed, and compares both the return value and the list.
// Names go in at index 1, behind Anonymous, and are matched without regard to case; the list never
// grows past 21 entries, Anonymous plus 20.
TEST(UiPlayers, FileRecentNameRules)
{
    // full already holds the maximum of Anonymous plus p1 to p20; fullAfter is the same list with
    // new at index 1 and p20 dropped.
    QStringList full {"Anonymous"};
    for (int i = 1; i <= 20; ++i) full << QStringLiteral("p%1").arg(i);
    QStringList fullAfter = full;
    fullAfter.insert(1, QStringLiteral("new"));
    fullAfter.removeLast();

    // Typing A while a already sits first returns true and leaves the list untouched; anonymous in
    // any case returns false and adds nothing.
    const RecentCase cases[] = {
        {"new name goes first", {"Anonymous", "a", "b"}, "c", true, {"Anonymous", "c", "a", "b"}},
        {"known name moves first, keeps its case", {"Anonymous", "a", "Bob", "c"}, "BOB", true,
            {"Anonymous", "Bob", "a", "c"}},
        {"first name stays", {"Anonymous", "a", "b"}, "A", true, {"Anonymous", "a", "b"}},
        {"anonymous is never filed", {"Anonymous", "a"}, "anonymous", false, {"Anonymous", "a"}},
        {"the 21st name drops the oldest", full, "new", true, fullAfter},
        {"an empty name is filed too", {"Anonymous", "a"}, "", true, {"Anonymous", "", "a"}},
        {"only Anonymous", {"Anonymous"}, "x", true, {"Anonymous", "x"}},
    };
    for (const auto& k : cases) {
        QStringList list = k.Before;
        EXPECT_EQ(FileRecentName(list, QString::fromUtf8(k.Typed), 20, 1), k.Result) << k.Name;
        EXPECT_EQ(list, k.After) << k.Name;
    }
}

class UiPlayersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zx::test::App();
        // Each test gets its own registry file inside the temporary directory.
        store = std::make_shared<zx::reg::RegistryStore>(
            dir.filePath(QStringLiteral("registry.reg")).toStdString());
        // Points the module directory at the test share directory; TearDown clears it so later
        // tests start without it.
        SetModuleDirectory(zx::test::FixtureShareDir());
    }
    void TearDown() override { SetModuleDirectory({}); }
    // Writes names[i] as value i + 1, the layout LoadPlayers reads; values above the list's size
    // that are already present are not removed.
    void Remember(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            store->setString(PlayersKey, std::to_string(i + 1), names[i].toStdString());
    }
    QString Value(int i) const
    {
        return QString::fromStdString(store->getString(PlayersKey, std::to_string(i)).value_or("<none>"));
    }

    QTemporaryDir dir;
    std::shared_ptr<zx::reg::RegistryStore> store;
};

TEST_F(UiPlayersTest, LoadSkipsEmptyAndForeignValuesAndSaveLeavesTheRest)
{
    QStringList list;
    // With no key present yet, the list holds just Anonymous.
    LoadPlayers(list, store);
    EXPECT_EQ(list, QStringList({"Anonymous"})) << "no key: only Anonymous";

    // Value 2 is empty and value 3 is a number rather than a string; neither shows up, nor does
    // value 21, while Zoe and Max keep their order.
    store->setString(PlayersKey, "1", "Zoe");
    store->setString(PlayersKey, "2", "");
    store->setDword(PlayersKey, "3", 7);
    store->setString(PlayersKey, "4", "Max");
    store->setString(PlayersKey, "21", "beyond");
    LoadPlayers(list, store);
    EXPECT_EQ(list, QStringList({"Anonymous", "Zoe", "Max"}));

    // SavePlayers writes the names after Anonymous to values 1 and 2 only; values 4 and 9 are left
    // as they were.
    store->setString(PlayersKey, "9", "old");
    SavePlayers({"Anonymous", "Ann", "Ben"}, store);
    EXPECT_EQ(Value(1), QStringLiteral("Ann"));
    EXPECT_EQ(Value(2), QStringLiteral("Ben"));
    EXPECT_EQ(Value(4), QStringLiteral("Max")) << "values beyond the list stay";
    EXPECT_EQ(Value(9), QStringLiteral("old"));
}

TEST_F(UiPlayersTest, CongratulationModeLayoutIconSoundAndOk)
{
    // Congratulation mode with type 2 gives a message naming the 30 minutes challenge.
    Remember({"alice", "bob"});
    zx::TRecordingSoundPlayer sounds;
    zx::TScopedSoundPlayer soundScope(sounds);
    TScriptedDialogSeam script;
    script.AnswerDialog([&](QDialog& d) {
        auto& form = zx::test::FormOf<TFormPlayer>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Congratulation!"));
        EXPECT_EQ(form.Message()->text(),
            QStringLiteral("You have got the high score for\n30 MINUTES CHALLENGE!\n"
                           "Please enter your name:"));
        EXPECT_TRUE(form.Icon()->isVisible());
        EXPECT_EQ(form.ComboBox()->currentText(), QStringLiteral("Anonymous"));
        // Layout: icon, message beside it, combo under the message, the
        // buttons centred under the combo, 12-pixel margins.
        const QRect icon = form.Icon()->geometry();
        const QRect msg = form.Message()->geometry();
        const QRect combo = form.ComboBox()->geometry();
        const QRect ok = form.OkButton()->geometry();
        const QRect cancel = form.CancelButton()->geometry();
        EXPECT_EQ(icon, QRect(12, 12, 48, 48));
        // QRect::right() is left + width - 1, so adding 1 gives the first pixel after the widget,
        // and 12 is the gap.
        EXPECT_EQ(msg.left(), icon.right() + 1 + 12);
        EXPECT_EQ(combo.top(), msg.bottom() + 1 + 12);
        EXPECT_EQ(combo.left(), msg.left());
        EXPECT_GE(combo.width(), msg.width());
        EXPECT_EQ(ok.top(), combo.bottom() + 1 + 12);
        EXPECT_EQ(cancel.top(), ok.top());
        EXPECT_EQ(d.width(), combo.right() + 1 + 12);
        EXPECT_EQ(d.height(), ok.bottom() + 1 + 12);
        // The gaps to the left and right of the button pair may differ by at most one pixel.
        EXPECT_LE(std::abs(ok.left() - (d.width() - cancel.right() - 1)), 1) << "buttons centred as a pair";
        zx::test::SaveScreenshot(d, QStringLiteral("player_congratulation"));
        form.ComboBox()->setEditText(QStringLiteral("Zoe"));
        form.OkButton()->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    QString name = QStringLiteral("Anonymous");
    // OK returns true, hands back the typed name and files it first, moving alice and bob down one
    // value; one new-record sound plays.
    EXPECT_TRUE(AskPlayerName(name, true, 2, nullptr, store));
    EXPECT_EQ(name, QStringLiteral("Zoe"));
    EXPECT_EQ(Value(1), QStringLiteral("Zoe"));
    EXPECT_EQ(Value(2), QStringLiteral("alice"));
    EXPECT_EQ(Value(3), QStringLiteral("bob"));
    ASSERT_EQ(sounds.Calls.size(), 1u);
    EXPECT_EQ(sounds.Calls[0].Event, zx::seNewRecord);
    EXPECT_EQ(script.UnexpectedCount(), 0);
}

TEST_F(UiPlayersTest, TheDialogOpensCentredOverItsWindow)
{
    QWidget window;
    window.setGeometry(40, 60, 700, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TScriptedDialogSeam script;
    QPoint centre;
    script.AnswerDialog([&](QDialog& d) {
        // The centre is captured while the dialog is shown, before the dialog is rejected.
        centre = d.frameGeometry().center();
        return int(QDialog::Rejected);
    });
    TScopedDialogSeam scope(script);
    QString name = QStringLiteral("Anonymous");
    AskPlayerName(name, false, 0, &window, store);
    // The allowed difference is 4 pixels, summed over x and y.
    EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 4)
        << centre.x() << "," << centre.y() << " over " << window.frameGeometry().center().x();
}

TEST_F(UiPlayersTest, PlainModeCancelStoresNothing)
{
    Remember({"alice"});
    zx::TRecordingSoundPlayer sounds;
    zx::TScopedSoundPlayer soundScope(sounds);
    TScriptedDialogSeam script;
    script.AnswerDialog([&](QDialog& d) {
        auto& form = zx::test::FormOf<TFormPlayer>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Player name"));
        EXPECT_EQ(form.Message()->text(), QStringLiteral("Please enter your name:"));
        EXPECT_FALSE(form.Icon()->isVisible());
        EXPECT_EQ(form.Message()->x(), 12);
        EXPECT_EQ(form.ComboBox()->currentText(), QStringLiteral("Newbie")) << "an unknown name is offered";
        zx::test::SaveScreenshot(d, QStringLiteral("player_plain"));
        form.ComboBox()->setEditText(QStringLiteral("Typed"));
        form.CancelButton()->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    QString name = QStringLiteral("Newbie");
    // Cancel returns false, leaves name as it was and writes nothing, so value 2 stays absent.
    EXPECT_FALSE(AskPlayerName(name, false, 0, nullptr, store));
    EXPECT_EQ(name, QStringLiteral("Newbie"));
    EXPECT_EQ(Value(1), QStringLiteral("alice"));
    EXPECT_EQ(Value(2), QStringLiteral("<none>"));
    EXPECT_TRUE(sounds.Calls.empty()) << "plain mode is silent";
}

struct TypedCase {
    const char* What;
    QStringList Remembered;
    const char* Prefill;
    const char* Typed;
    const char* Preselected;
    QStringList Stored; // values "1".. after OK
};

// Each case starts from an empty key, remembers a list, prefills the name, checks which entry the
// combo preselects, then types and presses OK.
TEST_F(UiPlayersTest, WhatOkStores)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("p%1").arg(i);
    // twentyAfter puts p21 in front and drops p20, since 20 stored names is the limit.
    QStringList twentyAfter = twenty;
    twentyAfter.prepend(QStringLiteral("p21"));
    twentyAfter.removeLast();

    // A prefill that differs only in case preselects the remembered spelling. Typing BOB moves the
    // stored bob to the front, while name returns the typed BOB. A prefill of two spaces
    // preselects an empty entry.
    const TypedCase cases[] = {
        {"another case moves the remembered name", {"alice", "bob"}, "ALICE", "BOB", "alice",
            {"bob", "alice"}},
        {"anonymous adds nothing", {"alice"}, "Anonymous", "anonymous", "Anonymous", {"alice"}},
        {"a 21st name drops the oldest", twenty, "p1", "p21", "p1", twentyAfter},
        {"an empty name is filed first", {"alice"}, "  ", "", "", {"", "alice"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.What);
        // Clears what the previous case stored, so each case starts from its Remembered list
        // alone.
        store->deleteKey(PlayersKey);
        Remember(k.Remembered);
        TScriptedDialogSeam script;
        script.AnswerDialog([&](QDialog& d) {
            auto& form = zx::test::FormOf<TFormPlayer>(d);
            EXPECT_EQ(form.ComboBox()->currentText(), QString::fromUtf8(k.Preselected));
            form.ComboBox()->setEditText(QString::fromUtf8(k.Typed));
            form.OkButton()->click();
            return d.result();
        });
        TScopedDialogSeam scope(script);
        QString name = QString::fromUtf8(k.Prefill);
        ASSERT_TRUE(AskPlayerName(name, false, 0, nullptr, store));
        EXPECT_EQ(name, QString::fromUtf8(k.Typed)) << "the typed form is the player's name";
        // Only the first Stored.size() values are checked.
        for (int i = 0; i < k.Stored.size(); ++i) EXPECT_EQ(Value(i + 1), k.Stored[i]) << "value " << i + 1;
    }
    // The empty value written last is skipped when the list is read again.
    QStringList list;
    // The empty string the last case filed as value 1 is skipped here, leaving Anonymous and
    // alice.
    LoadPlayers(list, store);
    EXPECT_EQ(list, QStringList({"Anonymous", "alice"}));
}

TEST_F(UiPlayersTest, NamesAreLimitedTo60Characters)
{
    // Built directly with an empty name, a list holding only Anonymous and plain mode, without
    // running the dialog.
    TFormPlayer form(QString(), {QStringLiteral("Anonymous")}, false, 0);
    EXPECT_EQ(form.ComboBox()->lineEdit()->maxLength(), 60);
}

TEST_F(UiPlayersTest, OkKeepsNamesAnotherInstanceFiledWhileTheDialogWasOpen)
{
    Remember({"alice"});
    // Flushed so that the file already holds alice before another store opens it.
    ASSERT_TRUE(store->flush());
    TScriptedDialogSeam script;
    script.AnswerDialog([&](QDialog& d) {
        auto& form = zx::test::FormOf<TFormPlayer>(d);
        // Another instance, on its own store of the file, files "bob".
        zx::reg::RegistryStore other(store->path());
        // The other store writes bob and alice and flushes while this dialog is still open.
        other.setString(PlayersKey, "1", "bob");
        other.setString(PlayersKey, "2", "alice");
        EXPECT_TRUE(other.flush());
        form.ComboBox()->setEditText(QStringLiteral("carol"));
        form.OkButton()->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    QString name;
    ASSERT_TRUE(AskPlayerName(name, false, 0, nullptr, store));
    QStringList list;
    // A fresh store on the same path reads what is actually in the file. The result shows that OK
    // merged with bob rather than overwriting him: carol first, then the other instance's order.
    LoadPlayers(list, std::make_shared<zx::reg::RegistryStore>(store->path()));
    EXPECT_EQ(list.join(',').toStdString(), "Anonymous,carol,bob,alice");
}

TEST_F(UiPlayersTest, ThreeInstancesFilingNamesInAnyOrderLoseNone)
{
    // Each child runs the players instance program on this file with its own name. It prints ready
    // once its dialog is open and files its name when sent ok.
    const std::string file = store->path().string();
    const std::vector<std::vector<int>> orders {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (const auto& finishing : orders) {
        SCOPED_TRACE(
            ::testing::Message() << "finishing order " << finishing[0] << finishing[1] << finishing[2]);
        store->deleteKey(PlayersKey);
        Remember({"alice"});
        ASSERT_TRUE(store->flush());
        // Every dialog is open (has read the list) before any is answered.
        std::vector<zxtest::ChildProcess> instances;
        for (int i = 0; i < 3; ++i) {
            instances.push_back(zxtest::ChildProcess::exec(
                {ZX_PLAYERS_INSTANCE_PATH, file, "player" + std::to_string(i)}, false));
            ASSERT_EQ(instances.back().readLine(), "ready");
        }
        // Answered one at a time in the given order, each waited for and expected to exit with 0.
        for (int i : finishing) {
            instances[static_cast<std::size_t>(i)].send("ok\n");
            EXPECT_EQ(instances[static_cast<std::size_t>(i)].wait(), 0);
        }
        // The last to finish comes first: for the order 2, 1, 0 the list is Anonymous, player0,
        // player1, player2, alice.
        QStringList expected {QStringLiteral("Anonymous")};
        for (auto it = finishing.rbegin(); it != finishing.rend(); ++it)
            expected << QStringLiteral("player%1").arg(*it);
        expected << QStringLiteral("alice");
        QStringList list;
        LoadPlayers(list, store);
        EXPECT_EQ(list.join(',').toStdString(), expected.join(',').toStdString());
    }
}

} // namespace
