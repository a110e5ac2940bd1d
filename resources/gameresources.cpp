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

} // namespace zx::res
