// Where the game's own resources live inside the program: the nine sounds as
// WAVE resources named by their resource id, and the HTML help pages.
#pragma once

#include <QString>

namespace zx::res {

// ":/WAVE/<id>" for a sound's resource id (101..107, 112, 113).
QString wavePath(int resourceId);

// The help pages: the table of contents and the rules topic.
QString helpIndexPath();
QString helpRulesPath();

} // namespace zx::res
