/*
 * TFormHost answers each ITableHost request by forwarding it to the TFormMain it was given. The
 * model, settings, pictures, module, language modules and library directory come from the form's
 * game objects; places, layout, origin and painting go to the form's board view; the tools menu
 * comes from the form's parts. It keeps no state besides that form reference, so every answer
 * reflects the form as it is now.
 */
#include "form_host.h"

#include "form_parts.h"

#include "zx/table/board_view.h"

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

// The index picks which card, operator or paren box is meant, and the other places ignore it. A
// value outside the listed cases falls through to null.
QWidget* TFormHost::Place(TTablePlace place, int index) const
{
    switch (place) {
    case TTablePlace::Table:
        return FForm.Board().Table();
    case TTablePlace::Card:
        return FForm.Board().CardBox(index);
    case TTablePlace::Operator:
        return FForm.Board().OperatorBox(index);
    case TTablePlace::Paren:
        return FForm.Board().ParenBox(index);
    case TTablePlace::Shoe:
        return FForm.Board().Shoe();
    case TTablePlace::Outcome:
        return FForm.Board().MoveBox();
    case TTablePlace::HintLine:
        return FForm.Board().HintLabel();
    case TTablePlace::ResultLine:
        return FForm.Board().ResultLabel();
    }
    return nullptr;
}

// Tools is the only menu handed out, so any other value gives null.
QMenu* TFormHost::Menu(TTableMenu menu) const
{
    switch (menu) {
    case TTableMenu::Tools:
        return FForm.FParts->ToolsMenu;
    }
    return nullptr;
}

const TTableLayout& TFormHost::Layout() const
{
    return FForm.Board().Layout();
}

QPoint TFormHost::BoardOrigin() const
{
    return FForm.Board().Layout().Origin();
}

void TFormHost::PaintTable(QPainter& painter, const QRect& area)
{
    FForm.Board().PaintTable(painter, area);
}

void TFormHost::SetGameInfoNote(std::function<QString()> note)
{
    FForm.SetGameInfoNote(std::move(note));
}

bool TFormHost::Finished() const
{
    return FForm.IsFinished();
}

// The receiver is the connection's context, so the callback is dropped with it. TFormMain::Finish
// emits Finished at most once, because it returns early once FFinished is set.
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
