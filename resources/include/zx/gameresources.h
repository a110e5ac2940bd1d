// Where the game's own resources live inside the program: the nine sounds as
// WAVE resources named by their resource id, and the HTML help pages.
#pragma once

#include <QIcon>
#include <QString>

namespace zx::res {

// ":/WAVE/<id>" for a sound's resource id (101..107, 112, 113).
QString wavePath(int resourceId);

// The help pages: the table of contents and the rules topic.
QString helpIndexPath();
QString helpRulesPath();

// The program's icon at every size it is drawn in (":/icons/zentorix-<N>.png").
QIcon programIcon();

} // namespace zx::res
