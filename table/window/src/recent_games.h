// The File menu's recently opened games, stored in the registry under
// History as "0", "1", ... Another instance may write the same list: a run
// keeps the names it did not open itself behind its own.
#pragma once

#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QObject;

namespace zx::control {
class THistMenu;
}

namespace zx::table {

class TRecentGames {
public:
    // The items follow After in Menu; Open runs for a chosen item's file.
    TRecentGames(QObject* owner, QMenu* menu, QAction* after, std::function<void(const QString&)> open);

    control::THistMenu& Menu() { return *FMenu; }
    // Writes the list now; false when it could not be written.
    bool Save();

private:
    void Load(QStringList& files);

    control::THistMenu* FMenu;
    QStringList FLoaded; // as read at start or last written
};

} // namespace zx::table
