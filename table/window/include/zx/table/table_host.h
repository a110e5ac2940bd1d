// What a feature of the table may use of the window that installs it: the
// model, the current settings, the pictures, a parent for its dialogs on the
// dialog seam, named places on the table, the board's geometry and painting,
// the Game Information note and the language switch. Nothing else: a feature
// never sees the window's class, so tests install it into a fake host.
#pragma once

#include "zx/table/table_layout.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QMenu;
class QObject;
class QPainter;
class QWidget;

namespace zx {
class TCurrentSettings;
}

namespace zx::ui {
class TLanguageModules;
class TResourceModule;
} // namespace zx::ui

namespace zx::table {

class TPictureTable;
class TTableModel;

// The places on the table a feature may show itself in or follow.
enum class TTablePlace {
    Table, // the table area under the menus; the features' widgets live on it
    Card, // a card slot, index 0..3
    Operator, // an operator box, index 0..2
    Paren, // opening boxes 0..4, then closing boxes 5..9
    Shoe,
    Outcome, // the outcome picture of a decided hand
    HintLine, // the expression under the board
    ResultLine, // the line under the cards that review writes its result on
};

// The window's menus a feature may add an entry to.
enum class TTableMenu { Tools };

class ITableHost {
public:
    virtual ~ITableHost() = default;

    virtual TTableModel& Model() = 0;
    virtual TCurrentSettings& Settings() = 0;
    virtual const TPictureTable& Pictures() const = 0;
    // The resource module the pictures and icons come from (null: none).
    virtual const ui::TResourceModule* Module() const = 0;
    // The window as the parent of a feature's dialogs and shortcuts.
    virtual QWidget* DialogParent() = 0;
    // Null where the table has no such place.
    virtual QWidget* Place(TTablePlace place, int index = 0) const = 0;
    virtual QMenu* Menu(TTableMenu menu) const = 0;
    // The board's top left corner in table coordinates.
    virtual QPoint BoardOrigin() const = 0;
    // The table's geometry at its present scale: features size and place
    // what they lay on the table by it.
    virtual const TTableLayout& Layout() const = 0;
    // Paints the table's background (as under the board) into area.
    virtual void PaintTable(QPainter& painter, const QRect& area) = 0;
    // A line added to Game Information, read each time the dialog writes its
    // texts; empty text: none.
    virtual void SetGameInfoNote(std::function<QString()> note) = 0;
    // The window is done (closed, or its session ended).
    virtual bool Finished() const = 0;
    // Runs then once, in receiver's lifetime, when the window is done.
    virtual void WhenFinished(QObject* receiver, std::function<void()> then) = 0;
    // The language modules (null: English only) and what follows a switch:
    // the table lays itself out again for the texts of the new language.
    virtual ui::TLanguageModules* Languages() const = 0;
    virtual void LanguageSwitched() = 0;
    // Where the program's own libraries are looked for (empty: beside it).
    virtual QString LibraryDir() const = 0;
};

} // namespace zx::table
