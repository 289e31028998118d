#include "vavorari/statement/statement_column_labels.h"

#include "vavorari/statement/strip_measure_suffix.h"

namespace {

void NameColumn(QString &label, const char *fallback)
{
    if (StripMeasureSuffix(label.trimmed()).isEmpty())
        label = QString::fromUtf8(fallback);
}

}   // namespace

FinancialStatementSet WithColumnLabels(const FinancialStatementSet &statements)
{
    FinancialStatementSet named = statements;
    NameColumn(named.openingLabel, "期初余额");
    NameColumn(named.closingLabel, "期末余额");
    NameColumn(named.figures.currentLabel, "本期金额");
    NameColumn(named.figures.comparisonLabel, named.figures.comparisonCumulative ? "本年累计金额" : "上期金额");
    return named;
}
