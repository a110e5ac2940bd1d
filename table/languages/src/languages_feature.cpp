#include "zx/table/languages_feature.h"

#include <zx/ui/languages.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace zx::table {

TLanguagesFeature::~TLanguagesFeature()
{
    // The modules outlive the window the repairs work on.
    if (FModules) FModules->SetRepairs({});
}

void TLanguagesFeature::Install(table::TFeatureContext& context)
{
    FHost = &context.Host;
    FModules = FHost->Languages();
    FEntry = context.Actions.at(0);
    // Which languages there are is read from their modules: not at start,
    // but when the Tools menu first opens.
    FEntry->setVisible(false);
    if (FModules) FModules->SetRepairs([this] { FHost->LanguageSwitched(); });
    if (QMenu* tools = FHost->Menu(table::TTableMenu::Tools))
        connect(tools, &QMenu::aboutToShow, this, &TLanguagesFeature::Populate);
}

QMenu* TLanguagesFeature::Menu()
{
    Populate();
    return FMenu;
}

void TLanguagesFeature::Populate()
{
    if (FPopulated || !FHost) return;
    FPopulated = true;
    QAction* entry = FEntry;
    QMenu* tools = FHost->Menu(table::TTableMenu::Tools);
    const bool choice = FModules && FModules->Codes().size() > 1;
    entry->setVisible(choice);
    if (!tools || !choice) return;
    QAction* separator = tools->addSeparator();
    separator->setObjectName(QStringLiteral("MenuItem_LangSeperator"));
    tools->addAction(entry);

    FMenu = new QMenu(FHost->DialogParent());
    FMenu->setObjectName(QStringLiteral("MenuItemLanguages"));
    // One language of several: radio marks, one checked at a time.
    auto* group = new QActionGroup(FMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const QStringList names = ui::TLanguageModules::ShownNames(FModules->Names(), FModules->Codes());
    for (int i = 0; i < names.size(); ++i) {
        // A name is shown as it is: no access key of its own.
        QAction* item
            = FMenu->addAction(QString(names.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setCheckable(true);
        item->setData(i);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { Choose(i); });
    }
    entry->setMenu(FMenu);
    Mark();
}

void TLanguagesFeature::Execute(QAction&, const table::TFeatureCommand&)
{
    // The entry only opens its submenu.
}

void TLanguagesFeature::Choose(int index)
{
    if (!FModules) return;
    Populate();
    if (FModules->Choose(index) == ui::TLanguageModules::TChoice::Switched) {
        const std::string code = FModules->Language().toStdString();
        FHost->Settings().Change([&code](TSettings& s) { s.gLanguage = code; });
    }
    Mark();
}

void TLanguagesFeature::Mark()
{
    // With one language there is no submenu to mark.
    if (!FMenu || !FModules) return;
    const QList<QAction*> items = FMenu->actions();
    for (QAction* item : items)
        item->setChecked(FModules->Codes().value(item->data().toInt()) == FModules->Language());
}

} // namespace zx::table
