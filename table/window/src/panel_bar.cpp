#include "zx/table/panel_bar.h"

#include <QString>
#include <QToolBar>

namespace zx::table {

QToolBar* MakePanelBar(QWidget* parent, const char* name, const QString& background)
{
    auto* bar = new QToolBar(parent);
    const QString id = QString::fromLatin1(name);
    bar->setObjectName(id);
    bar->setIconSize(QSize(20, 20));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setStyleSheet(QStringLiteral("QToolBar#%1 { background: %2; border: 0; padding: 0; spacing: 0; }"
                                      "QToolButton { min-width: 23px; min-height: 22px; }")
                           .arg(id, background));
    return bar;
}

} // namespace zx::table
