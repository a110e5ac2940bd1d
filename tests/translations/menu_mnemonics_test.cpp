// Keyboard mnemonics of the real main window's menus: its menu bar with the
// answer buttons on the table, and each menu and submenu as the player opens
// them, in English and in each shipped translation.
#include "ts_check.h"

#include "window_fixture.h"

#include <zx/table/languages_feature.h>

#include <QMenu>
#include <QMenuBar>

namespace zx::table::test {
namespace {

using zx::test::CheckMnemonics;
using zx::test::Mnemonics;
using zx::test::ReadTs;
using zx::test::TMnemonicGroup;
using zx::test::TMnemonicItem;
using zx::test::TTsFile;

const QString Main = QStringLiteral("zx::table::TFormMain");

// A feature that only makes its actions show, as the program's do.
class TShownFeature : public ITableFeature {
public:
    explicit TShownFeature(TFeatureKind kind)
        : FKind(kind)
    {
    }
    TFeatureKind Kind() const override { return FKind; }
    void Install(TFeatureContext&) override { }
    void Execute(QAction&, const TFeatureCommand&) override { }

private:
    TFeatureKind FKind;
};

// The texts that share one keyboard, as shown (English: the sources).
struct TShownGroup {
    QString Name;
    QStringList Texts;
};

QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void WalkMenu(QMenu& menu, std::vector<TShownGroup>& groups)
{
    // As opening it does: a menu may fill itself then (Tools lists the
    // languages on its first opening).
    emit menu.aboutToShow();
    TShownGroup group {Plain(menu.title()) + QStringLiteral(" menu"), {}};
    std::vector<QMenu*> submenus;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        group.Texts << action->text();
        if (action->menu()) submenus.push_back(action->menu());
    }
    groups.push_back(group);
    for (QMenu* submenu : submenus) WalkMenu(*submenu, groups);
}

class MenuMnemonics : public TWindowFixture {
protected:
    bool InstallsFeatures() const override { return false; }
    // The shipped language modules: the languages feature shows its entry
    // only when there is more than one language.
    void ConfigureSettings() override { Objects.LanguageDirs = {QStringLiteral(ZX_TEST_STAGE_DIR "/bin")}; }

    // The window with every feature installed and a hand on the table, so
    // that every action and answer button the player can meet shows.
    std::vector<TShownGroup> Walk()
    {
        // The languages feature puts its entry into the Tools menu itself.
        EXPECT_TRUE(Form->InstallFeature(std::make_unique<TLanguagesFeature>()));
        for (int kind = 1; kind < FeatureKindCount; ++kind)
            if (static_cast<TFeatureKind>(kind) != TFeatureKind::Languages)
                EXPECT_TRUE(
                    Form->InstallFeature(std::make_unique<TShownFeature>(static_cast<TFeatureKind>(kind))));
        Settle();
        Trigger(Acts().ActionGameGo);
        EXPECT_TRUE(WaitHand());
        std::vector<TShownGroup> groups;
        TShownGroup window {QStringLiteral("main window"), {}};
        std::vector<QMenu*> menus;
        for (QAction* action : Form->menuBar()->actions()) {
            if (!action->isVisible() || !action->menu()) continue;
            window.Texts << action->text();
            menus.push_back(action->menu());
        }
        for (QPushButton* button : Board().Table()->findChildren<QPushButton*>())
            if (button->isVisible()) window.Texts << button->text();
        groups.push_back(window);
        for (QMenu* menu : menus) WalkMenu(*menu, groups);
        return groups;
    }

    // The groups with each text found in a translation: the window's own
    // texts first, else the string table's (game types). A text no
    // translation holds is shown as it is (a language's own name): with no
    // mnemonic it cannot clash.
    static std::vector<TMnemonicGroup> InFile(const std::vector<TShownGroup>& shown, const TTsFile& file)
    {
        std::vector<TMnemonicGroup> groups;
        for (const TShownGroup& group : shown) {
            TMnemonicGroup items {group.Name, {}};
            for (const QString& text : group.Texts) {
                QString context = Main;
                const auto own = std::find_if(file.Messages.begin(), file.Messages.end(),
                    [&](const auto& m) { return m.Context == Main && m.Source == text; });
                if (own == file.Messages.end()) {
                    const auto other = std::find_if(file.Messages.begin(), file.Messages.end(),
                        [&](const auto& m) { return m.Source == text; });
                    if (other != file.Messages.end())
                        context = other->Context;
                    else if (Mnemonics(text).isEmpty())
                        continue;
                }
                items.Items.push_back(TMnemonicItem {context, text, {}});
            }
            groups.push_back(items);
        }
        return groups;
    }
};

// The walk reaches what the player reaches: a broken walk fails here, not
// silently passes the checks below.
TEST_F(MenuMnemonics, TheWalkFindsEveryMenuAndTheAnswerButtons)
{
    const std::vector<TShownGroup> groups = Walk();
    QStringList names;
    for (const TShownGroup& group : groups) names << group.Name;
    EXPECT_EQ(names,
        (QStringList {"main window", "File menu", "New menu", "Game menu", "Tools menu", "Languages menu", "Help menu"}));
    ASSERT_FALSE(groups.empty());
    for (const char* text : {"&File", "&Help", "&Deal", "&OK", "&No Solution", "Give &up"})
        EXPECT_TRUE(groups[0].Texts.contains(QLatin1String(text))) << text;
    for (const TShownGroup& group : groups) {
        if (group.Name == QLatin1String("Game menu")) {
            EXPECT_TRUE(group.Texts.contains(QStringLiteral("St&atistics..."))) << "a feature's action";
            EXPECT_FALSE(group.Texts.contains(QStringLiteral("&Send to World"))) << "hidden";
        }
        if (group.Name == QLatin1String("Tools menu"))
            EXPECT_TRUE(group.Texts.contains(QStringLiteral("&Languages")));
    }
}

TEST_F(MenuMnemonics, UniqueInEveryMenuInEnglish)
{
    QStringList clashes;
    for (const TShownGroup& group : Walk()) {
        QHash<QChar, QString> taken;
        for (const QString& text : group.Texts)
            for (const QChar key : Mnemonics(text)) {
                if (taken.contains(key))
                    clashes << QStringLiteral("%1: '%2' of \"%3\" and \"%4\"").arg(group.Name, key, text, taken[key]);
                else
                    taken.insert(key, text);
            }
    }
    EXPECT_EQ(clashes.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(MenuMnemonics, UniqueInEveryMenuOfEachTranslation)
{
    const std::vector<TShownGroup> shown = Walk();
    for (const char* code : {"DEU", "FRA", "CHS"}) {
        SCOPED_TRACE(code);
        QString error;
        const std::optional<TTsFile> file
            = ReadTs(QStringLiteral(ZX_TRANSLATIONS_DIR "/zentorix_%1.ts").arg(QLatin1String(code)), &error);
        ASSERT_TRUE(file) << error.toStdString();
        EXPECT_EQ(CheckMnemonics(*file, InFile(shown, *file)).join(QLatin1Char('\n')).toStdString(), "");
    }
}

} // namespace
} // namespace zx::table::test
