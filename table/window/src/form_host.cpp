#include "form_host.h"

#include "board_view.h"
#include "zx/table/form_main.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace zx::table {

TTableModel& TFormHost::Model()
{
    return FForm.Model();
}

TCurrentSettings& TFormHost::Settings()
{
    return FForm.Objects().Settings;
}

const TPictureTable& TFormHost::Pictures() const
{
    return FForm.Objects().Pictures;
}

const ui::TResourceModule* TFormHost::Module() const
{
    return FForm.Objects().Module.get();
}

QWidget* TFormHost::DialogParent()
{
    return &FForm;
}

QWidget* TFormHost::Place(TTablePlace place, int index) const
{
    switch (place) {
    case TTablePlace::Table:
        return FForm.Table();
    case TTablePlace::Card:
        return FForm.CardBox(index);
    case TTablePlace::Operator:
        return FForm.OperatorBox(index);
    case TTablePlace::Paren:
        return FForm.ParenBox(index);
    case TTablePlace::Shoe:
        return FForm.Shoe();
    case TTablePlace::Outcome:
        return FForm.MoveBox();
    case TTablePlace::HintLine:
        return FForm.HintLabel();
    case TTablePlace::ResultLine:
        return FForm.FBoard->ResultLabel();
    }
    return nullptr;
}

QMenu* TFormHost::Menu(TTableMenu menu) const
{
    switch (menu) {
    case TTableMenu::Tools:
        return FForm.FToolsMenu;
    }
    return nullptr;
}

const TTableLayout& TFormHost::Layout() const
{
    return FForm.Layout();
}

QPoint TFormHost::BoardOrigin() const
{
    return FForm.BoardOrigin();
}

void TFormHost::PaintTable(QPainter& painter, const QRect& area)
{
    FForm.PaintTable(painter, area);
}

void TFormHost::SetGameInfoNote(std::function<QString()> note)
{
    FForm.SetGameInfoNote(std::move(note));
}

bool TFormHost::Finished() const
{
    return FForm.IsFinished();
}

void TFormHost::WhenFinished(QObject* receiver, std::function<void()> then)
{
    QObject::connect(&FForm, &TFormMain::Finished, receiver, std::move(then));
}

ui::TLanguageModules* TFormHost::Languages() const
{
    return FForm.Objects().Languages.get();
}

void TFormHost::LanguageSwitched()
{
    FForm.RepairAfterLanguageSwitch();
}

QString TFormHost::LibraryDir() const
{
    return FForm.Objects().LibraryDir;
}

} // namespace zx::table
