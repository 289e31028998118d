#include "tests/support/period_layouts.h"

#include "reports/commentary/indicator_commentary.h"
#include "tests/support/fixture_script.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const char *const kLineNames[kIncomeLineCount] = {"Revenue",
                                                  "CostOfRevenue",
                                                  "TaxesAndSurcharges",
                                                  "CityConstructionTax",
                                                  "SellingExpenses",
                                                  "AdministrativeExpenses",
                                                  "EntertainmentExpenses",
                                                  "ResearchExpenses",
                                                  "FinanceExpenses",
                                                  "InterestExpense",
                                                  "InterestIncome",
                                                  "InvestmentIncome",
                                                  "OtherIncome",
                                                  "NetExposureHedgingGain",
                                                  "FairValueChangeGain",
                                                  "CreditImpairmentLoss",
                                                  "AssetImpairmentLoss",
                                                  "AssetDisposalGain",
                                                  "OperatingProfit",
                                                  "NonOperatingIncome",
                                                  "NonOperatingExpense",
                                                  "TotalProfit",
                                                  "IncomeTaxExpense",
                                                  "NetProfit"};

QMap<QString, double> Numbers(const QJsonValue &value)
{
    QMap<QString, double> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), it.value().toDouble());
    return out;
}

QDate Day(const QJsonObject &entry, const char *key)
{
    return QDate::fromString(entry.value(QLatin1String(key)).toString(), Qt::ISODate);
}

bool Same(double got, double want)
{
    return std::fabs(got - want) <= 0.005;
}

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

QString Iso(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("none");
}

const StatementItem *FindItem(const QList<StatementItem> &items, const QString &name)
{
    for (const StatementItem &item : items) {
        if (item.name.trimmed() == name)
            return &item;
        if (const StatementItem *child = FindItem(item.children, name))
            return child;
    }
    return nullptr;
}

}   // namespace

QString MakePeriodLayouts(const QString &folder)
{
    return RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_period_layouts.py"), {folder});
}

QList<PeriodLayout> ReadPeriodLayouts(const QString &folder, QString *error)
{
    QFile file(folder + QStringLiteral("/manifest.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no manifest in ") + folder;
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        *error = QStringLiteral("manifest.json is no array");
        return {};
    }
    QList<PeriodLayout> layouts;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject entry = value.toObject();
        PeriodLayout layout;
        layout.name = entry.value(QStringLiteral("name")).toString();
        layout.writer = entry.value(QStringLiteral("writer")).toString();
        for (const QJsonValue &name : entry.value(QStringLiteral("files")).toArray())
            layout.files << folder + QLatin1Char('/') + name.toString();
        layout.company = entry.value(QStringLiteral("company")).toString();
        layout.currentLabel = entry.value(QStringLiteral("currentLabel")).toString();
        layout.comparisonLabel = entry.value(QStringLiteral("comparisonLabel")).toString();
        layout.cumulative = entry.value(QStringLiteral("cumulative")).toBool();
        layout.current = Numbers(entry.value(QStringLiteral("current")));
        layout.comparison = Numbers(entry.value(QStringLiteral("comparison")));
        layout.start = Day(entry, "start");
        layout.end = Day(entry, "end");
        layout.date = Day(entry, "date");
        layout.label = entry.value(QStringLiteral("label")).toString();
        layout.balanceDay = Day(entry, "balanceDay");
        const QJsonObject balance = entry.value(QStringLiteral("balance")).toObject();
        for (auto it = balance.begin(); it != balance.end(); ++it) {
            const QJsonArray pair = it.value().toArray();
            layout.balance.insert(it.key(), {pair.at(0).toDouble(), pair.at(1).toDouble()});
        }
        layouts << layout;
    }
    if (layouts.isEmpty())
        *error = QStringLiteral("no layout in ") + folder;
    return layouts;
}

QStringList PeriodLayoutMismatches(const PeriodLayout &layout, const FinancialStatementSet &set)
{
    QStringList out;
    const StatementFigures &f = set.figures;
    const double perUnit = set.figures.unit == QStringLiteral("万元") ? 10000.0 : 1.0;
    for (int i = 0; i < kIncomeLineCount; ++i) {
        const QString name = QString::fromLatin1(kLineNames[i]);
        const IncomeLineAmounts &line = f.lines[static_cast<size_t>(i)];
        if (!Same(line.current * perUnit, layout.current.value(name)))
            out << QStringLiteral("%1 current %2 for %3")
                       .arg(name, Money(line.current * perUnit), Money(layout.current.value(name)));
        if (!Same(line.comparison * perUnit, layout.comparison.value(name)))
            out << QStringLiteral("%1 comparison %2 for %3")
                       .arg(name, Money(line.comparison * perUnit), Money(layout.comparison.value(name)));
    }
    if (f.currentLabel != layout.currentLabel || f.comparisonLabel != layout.comparisonLabel)
        out << QStringLiteral("columns \"%1\" against \"%2\"").arg(f.currentLabel, f.comparisonLabel);
    if (f.comparisonCumulative != layout.cumulative)
        out << QStringLiteral("the comparison %1 the year to date").arg(f.comparisonCumulative ? "read as" : "not");
    if (f.periodStart != layout.start || f.periodEnd != layout.end || f.reportDate != layout.date)
        out << QStringLiteral("income period %1 to %2, dated %3")
                   .arg(Iso(f.periodStart), Iso(f.periodEnd), Iso(f.reportDate));
    const QDate balanceDay = set.reportDate.isValid() ? set.reportDate : set.periodEnd;
    if (balanceDay != layout.balanceDay)
        out << QStringLiteral("balance sheet dated %1").arg(Iso(balanceDay));
    for (auto it = layout.balance.begin(); it != layout.balance.end(); ++it) {
        const StatementItem *item = FindItem(set.items, it.key());
        if (!item)
            out << QStringLiteral("no balance line %1").arg(it.key());
        else if (!Same(item->opening, it.value().first) || !Same(item->closing, it.value().second))
            out << QStringLiteral("%1 %2 / %3").arg(it.key(), Money(item->opening), Money(item->closing));
    }
    if (set.companyName != layout.company)
        out << QStringLiteral("company \"%1\"").arg(set.companyName);
    const FinancialVavorariResult result =
        BuildIndicatorCommentary(set, FinancialRuleResults(), TaxRiskScore(), QString());
    if (result.periodLabel != layout.label)
        out << QStringLiteral("period label \"%1\"").arg(result.periodLabel);
    // The analysis compares the reported column with its own counterpart.
    const QString reported = layout.cumulative ? layout.comparisonLabel : layout.currentLabel;
    if (result.currentLabel != reported)
        out << QStringLiteral("the commentary reports \"%1\"").arg(result.currentLabel);
    const double revenue = (layout.cumulative ? layout.comparison : layout.current).value(QStringLiteral("Revenue"));
    if (result.incomeItems.isEmpty() || !Same(result.incomeItems.first().closing * 10000.0, revenue))
        out << QStringLiteral("the commentary's revenue is not the reported column's");
    return out;
}
