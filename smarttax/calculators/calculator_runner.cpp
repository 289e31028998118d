#include "smarttax/calculators/calculator_runner.h"

#include "smarttax/calculators/calculator_markup.h"
#include "smarttax/calculators/calculators.h"

#include <QLocale>

namespace smarttax {

namespace {

struct RunnerCall {
    CalculatorValues values;   // the runner's own copy
    const QList<QMap<QString, double>> &rows;
    SmartTaxResult &result;
    const std::optional<SocialContributionChoice> &social;
    const std::optional<DeductionAmounts> &deductions;
    QStringList lines;
    QString error;

    double Value(const char *key) const { return values.value(QLatin1String(key), 0); }
    // A failed check: the message, and the result stays as the dispatcher prepared it.
    void Refuse(const char *message) { result.message = QString::fromUtf8(message); }
    void Finish() { FinishCalculatorResult(result, lines, error); }
};

using Branch = void (*)(RunnerCall &call);

template <void (*Calculate)(const CalculatorValues &, QStringList &, QString &)>
void Finished(RunnerCall &call)
{
    Calculate(call.values, call.lines, call.error);
    call.Finish();
}

void EquityIncome(RunnerCall &call)
{
    if (call.Value("target") == 2 && call.Value("investor") != 0)
        return call.Refuse("被投资主体选择个人独资企业时，请将投资人改为自然人。");
    Finished<CalculateEquityIncome>(call);
}

void InvoiceUplift(RunnerCall &call)
{
    if (call.Value("general") == 1 && call.Value("invoiceType") > 2)
        return call.Refuse("一般纳税人请选择前三项 13%、9% 或 6% 发票。");
    if (call.Value("burden") >= 100 || call.Value("supplierUplift") >= 100)
        return call.Refuse("本模型的税负率、毛利率及采购加点须低于 100%。");
    CalculateInvoiceUplift(call.values, call.lines, call.error, &call.result.upliftRate);
    call.Finish();
}

template <void (*Calculate)(const CalculatorValues &, QStringList &)>
void FinishedLines(RunnerCall &call)
{
    Calculate(call.values, call.lines);
    call.Finish();
}

void CopyProfitRate(RunnerCall &call)
{
    if (call.Value("assessed") == 1)
        call.values.insert(QStringLiteral("costOrProfitRate"), call.Value("profitRate"));
}

void PersonalBusiness(RunnerCall &call)
{
    CopyProfitRate(call);
    FinishedLines<CalculatePersonalBusiness>(call);
}

void PersonalBusinessNet(RunnerCall &call)
{
    if (call.Value("net") <= 0)
        return call.Refuse("请填写大于 0 的到手金额。");
    call.values.insert(QStringLiteral("gross"), call.Value("net"));
    CopyProfitRate(call);
    if (call.Value("assessed") == 1)
        FinishedLines<CalculatePersonalBusinessNetAssessed>(call);
    else
        FinishedLines<CalculatePersonalBusinessNet>(call);
}

void InternetLabor(RunnerCall &call)
{
    QString table;
    if (!InternetLaborTable(call.values, call.result, table))
        return;
    call.values.insert(QStringLiteral("gross"), call.result.rows.value(0).amount);
    CalculateInternetLabor(call.values, call.lines, call.error);
    call.Finish();
    if (call.result.ok)
        call.result.html.prepend(table);
}

void BusinessEntity(RunnerCall &call)
{
    CalculateBusinessEntity(call.values, call.lines, call.error);
    if (!call.error.isEmpty()) {
        call.result.message = call.error;
        return;
    }
    call.result.html = RenderBusinessEntityExplanation(call.lines);
    call.result.ok = true;
}

struct CalculatorBranch {
    const char *id;
    Branch run;
};

const CalculatorBranch kBranches[] = {
    {"equity-income", EquityIncome},
    {"invoice-uplift", InvoiceUplift},
    {"labor-net", Finished<CalculateLaborNet>},
    {"personal-business", PersonalBusiness},
    {"personal-business-net", PersonalBusinessNet},
    {"internet-labor", InternetLabor},
    {"capital-assessment", Finished<CalculateCapitalAssessment>},
    {"business-entity", BusinessEntity},
    {"retirement-age", Finished<CalculateRetirementAge>},
    {"pension", Finished<CalculatePension>},
    {"property-sale", Finished<CalculatePropertySale>},
    {"severance", Finished<CalculateSeverance>},
};

} // namespace

bool RunCalculator(const QString &scenarioId, const QMap<QString, double> &values,
                   const QList<QMap<QString, double>> &rows, SmartTaxResult &result,
                   const std::optional<SocialContributionChoice> &social,
                   const std::optional<DeductionAmounts> &deductions)
{
    for (const CalculatorBranch &branch : kBranches) {
        if (scenarioId == QLatin1String(branch.id)) {
            RunnerCall call{values, rows, result, social, deductions, {}, {}};
            branch.run(call);
            return true;
        }
    }
    return false;
}

void FinishCalculatorResult(SmartTaxResult &result, const QStringList &lines, const QString &error)
{
    if (!error.isEmpty()) {
        result.ok = false;
        result.message = error;
        result.rows.clear();
        result.html.clear();
        return;
    }
    result.html = QString::fromUtf8("<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;"
                                    "padding:18px;line-height:1.8'>")
                  + lines.join(QLatin1Char('\n')) + QStringLiteral("</div>");
    result.ok = true;
}

QString FormatCalculatorAmount(double amount)
{
    QLocale english(QLocale::English);
    return english.toString(amount, 'f', 2);
}

void CalculateLoanOrRental(const QString &scenarioId, QMap<QString, double> values, SmartTaxResult &result)
{
    QStringList lines;
    QString error;
    if (scenarioId == QLatin1String("vehicle-rental")) {
        CalculateVehicleRental(values, lines, error);
    } else if (scenarioId == QLatin1String("loan-personal")) {
        CalculatePersonalLoan(values, lines, error);
    } else if (scenarioId == QLatin1String("loan-corporate")) {
        values.insert(QStringLiteral("general"), values.value(QStringLiteral("vatRate")) == 6 ? 1 : 0);
        CalculateCorporateLoan(values, lines, error);
    } else {
        return;
    }
    FinishCalculatorResult(result, lines, error);
}

} // namespace smarttax
