#include "zx/gameresources.h"

namespace zx::res {

QString wavePath(int resourceId)
{
    return QStringLiteral(":/WAVE/%1").arg(resourceId);
}

QString helpIndexPath()
{
    return QStringLiteral(":/help/index.htm");
}

QString helpRulesPath()
{
    return QStringLiteral(":/help/rule.htm");
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zentorix-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zx::res
