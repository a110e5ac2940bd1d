/*
 * Builds the translated deal label from the header's deal mark: a numbered deal gives its number
 * and pack count, a daily deal gives the date derived from its number, and any other kind gives an
 * empty string.
 */
#include "zx/ui/deal_name.h"

#include <zx/deals/deal_date.h>

#include <QCoreApplication>

namespace zx::ui {

QString DealName(const zx::scores::TGameHeader& header)
{
    const zx::scores::TDealMark deal = zx::scores::DealOf(header);
    QString name;
    if (deal.Kind == zx::scores::dkNumbered) {
        name = QCoreApplication::translate("TDeals", "Deal %1, packs: %2")
                   .arg(QString::number(deal.Number), QString::number(deal.Packs));
    } else if (deal.Kind == zx::scores::dkDaily) {
        const QString date = QString::fromStdString(zx::deals::DateText(zx::deals::DateOfDailyNumber(deal.Number)));
        name = QCoreApplication::translate("TDeals", "Daily deal %1").arg(date);
    } else {
        return {};
    }
    // A replay wraps the label, e.g. "Deal 4711, packs: 2 (practice)".
    if (deal.Replay) name = QCoreApplication::translate("TDeals", "%1 (practice)").arg(name);
    return name;
}

} // namespace zx::ui
