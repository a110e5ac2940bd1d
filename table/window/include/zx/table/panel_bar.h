// The small tool bars that features lay on the table (review's navigation,
// the tutorial's step and close buttons): 20-pixel pictures, fixed in place,
// flat on a background of their own, buttons of the same size everywhere.
#pragma once

class QString;
class QToolBar;
class QWidget;

namespace zx::table {

// Background: a style-sheet colour ("#FFF8DC", "palette(tooltip-base)").
QToolBar* MakePanelBar(QWidget* parent, const char* name, const QString& background);
// Its pictures and buttons at the table's scale (1 when made).
void ScalePanelBar(QToolBar& bar, double scale);

} // namespace zx::table
