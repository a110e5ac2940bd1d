/*
 * Makes fixed panel tool bars whose icon size and minimum button size follow a scale factor.
 * MakePanelBar keeps the background in a property, so ScalePanelBar can rebuild the style sheet at
 * any later scale.
 */
#include "zx/table/panel_bar.h"

#include <QString>
#include <QToolBar>

#include <cmath>

namespace zx::table {

QToolBar* MakePanelBar(QWidget* parent, const char* name, const QString& background)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setProperty("PanelBackground", background);
    ScalePanelBar(*bar, 1);
    return bar;
}

void ScalePanelBar(QToolBar& bar, double scale)
{
    const int icon = static_cast<int>(std::lround(20 * scale));
    // Skips the work when the size is unchanged and a style sheet is already set. Scale 1.5 gives
    // 30 px icons and buttons of at least 35 by 33 px.
    if (bar.iconSize() == QSize(icon, icon) && !bar.styleSheet().isEmpty()) return;
    bar.setIconSize(QSize(icon, icon));
    bar.setStyleSheet(QStringLiteral("QToolBar#%1 { background: %2; border: 0; padding: 0; spacing: 0; }"
                                     "QToolButton { min-width: %3px; min-height: %4px; }")
                          .arg(bar.objectName(), bar.property("PanelBackground").toString())
                          .arg(std::lround(23 * scale))
                          .arg(std::lround(22 * scale)));
}

} // namespace zx::table
