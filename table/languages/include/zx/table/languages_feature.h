// The main window's Languages submenu (Tools): one item a language found,
// the one in use marked. Choosing another re-translates every open window
// and repairs the table; the choice is kept in the setting "Language". With
// only the program's own texts the item and its separator stay hidden.
#pragma once

#include <zx/table/table_feature.h>

#include <QObject>

class QMenu;

namespace zx::ui {
class TLanguageModules;
}

namespace zx::table {

class TLanguagesFeature : public QObject, public table::ITableFeature {
    Q_OBJECT

public:
    TLanguagesFeature() = default;
    ~TLanguagesFeature() override;

    table::TFeatureKind Kind() const override { return table::TFeatureKind::Languages; }
    void Install(table::TFeatureContext& context) override;
    void Execute(QAction& action, const table::TFeatureCommand& command) override;

    // MenuItemLanguages, made on first use (or when Tools first opens);
    // null when there is nothing to choose.
    QMenu* Menu();
    // The item of entry Index was chosen.
    void Choose(int index);

private:
    void Populate();
    void Mark();

    table::ITableHost* FHost = nullptr;
    ui::TLanguageModules* FModules = nullptr;
    QMenu* FMenu = nullptr;
    QAction* FEntry = nullptr;
    bool FPopulated = false;
};

} // namespace zx::table
