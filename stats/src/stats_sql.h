// The statistics file's schema and the SQL the queries share.
#pragma once

#include "zx/stats/hand_row.h"

#include <QStringList>
#include <QVariantList>

class QSqlQuery;

namespace zx::stats {

// The statements that bring a file from schema version From to To.
QStringList SchemaSteps(int from, int to);

// The columns a THandRow is read from, in RowFrom's order.
extern const char* const RowColumns;
THandRow RowFrom(const QSqlQuery& query);

// A local day as the file keeps it (played_day): yyyymmdd.
int DayNumber(const QDate& day);
QDate DayOfNumber(int number);

// A player's name as a value: never NULL (the anonymous player's name is
// the empty text).
QVariant NameValue(const QString& name);

// A filter as a WHERE clause with its values; Extra conditions are joined
// with AND.
struct TWhere {
    QString Sql;
    QVariantList Values;
};
TWhere WhereOf(const TStatsFilter& filter, const QString& extra = {});

} // namespace zx::stats
