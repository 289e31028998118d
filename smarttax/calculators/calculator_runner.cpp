#include "smarttax/calculators/calculator_runner.h"

#include "smarttax/calculators/calculator_markup.h"
#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/intermediary.h"
#include "smarttax/calculators/planning.h"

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

void Procurement(RunnerCall &call)
{
    const bool withSale = call.Value("withSale") == 1;
    if (withSale && call.Value("salePrice") <= 0)
        return call.Refuse("有销售价模式请填写大于 0 的销售价格。");
    if (call.Value("general") == 1 && call.Value("invoiceType") > 3)
        return call.Refuse("一般纳税人请选择 13%、9%、6% 或免税发票。");
    bool quoted = false;
    for (int j = 2; j <= 8; ++j)
        quoted = quoted || call.values.value(QStringLiteral("quote%1").arg(j)) > 0;
    if (!quoted)
        return call.Refuse("请至少填写一种供应商报价。");
    QList<QStringList> table;
    int best = 0;
    CalculateProcurement(call.values, table, best);
    const QStringList columns = QString::fromUtf8("13%专票|9%专票|6%专票|3%专票|1%专票|普通发票|无发票").split(QLatin1Char('|'));
    const QStringList rows =
        QString::fromUtf8(withSale ? "供应商报价|应缴增值税|应缴附加税|税前利润|企业所得税|净利润|分红个税|老板实际到手"
                                   : "供应商报价|不含税成本|抵扣增值税|减少附加税|减少企业所得税|实际采购支出")
            .split(QLatin1Char('|'));
    call.result.html = RenderProcurementTable(columns, rows, table, best);
    call.result.ok = true;
    call.result.summary = best == 0 ? QString()
                                    : QString::fromUtf8("本次比较中，%1 对应的%2最优。")
                                          .arg(columns.value(best - 2), QString::fromUtf8(withSale ? "老板到手" : "实际采购支出"));
}

QString Cents(qint64 cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

// The rows, notes and table an annual or people plan adds once it is finished.
void PlanningTail(RunnerCall &call, const QList<QStringList> &table, const QMap<QString, double> &figures,
                  bool people)
{
    call.Finish();
    SmartTaxResult &result = call.result;
    if (!result.ok)
        return;
    if (!people && call.deductions) {
        const DeductionAmounts &d = *call.deductions;
        const int months = static_cast<int>(call.Value("months"));
        AddResultRow(result, QStringLiteral("deductionMonthlySpecial"), QString::fromUtf8("每月专项附加扣除"),
                     d.monthlyCents / 100.0);
        AddResultRow(result, QStringLiteral("deductionMonthlyOther"), QString::fromUtf8("每月其他扣除"),
                     d.supplementMonthlyCents / 100.0);
        AddResultRow(result, QStringLiteral("deductionAnnualCertificate"), QString::fromUtf8("职业资格年度扣除"),
                     d.certificateAnnualCents / 100.0);
        AddResultRow(result, QStringLiteral("deductionAnnualMedical"), QString::fromUtf8("大病医疗年度汇算扣除"),
                     d.medicalAnnualCents / 100.0);
        AddResultRow(result, QStringLiteral("deductionAnnualTotal"), QString::fromUtf8("本方案年度扣除合计"),
                     d.TotalCents(months) / 100.0);
        result.notes << QString::fromUtf8("逐月项目暂按发薪 %1 个月适用；职业资格和大病医疗只计一次。大病医疗仅用于年度汇算测算，"
                                          "结果不是月度预扣税额。其他扣除须核对资格及工资占比。")
                            .arg(months);
        result.html.prepend(QString::fromUtf8("<p>扣除项规则：月度专项附加 %1 元、月度其他扣除 %2 元 × %3 月；职业资格 %4 元/年、"
                                              "大病医疗 %5 元/年。大病医疗仅计年度汇算；月度预扣税额未在此结果中单列。</p>")
                                .arg(Cents(d.monthlyCents), Cents(d.supplementMonthlyCents))
                                .arg(months)
                                .arg(Cents(d.certificateAnnualCents), Cents(d.medicalAnnualCents)));
    }
    if (figures.contains(QStringLiteral("sb")))
        AddResultRow(result, QStringLiteral("adjustedSocial"), QString::fromUtf8("规划后每月个人社保"),
                     figures.value(QStringLiteral("sb")));
    if (figures.contains(QStringLiteral("gjj")))
        AddResultRow(result, QStringLiteral("adjustedFund"), QString::fromUtf8("规划后每月个人公积金"),
                     figures.value(QStringLiteral("gjj")));
    QList<QStringList> rows = table;
    if (people) {
        for (int i = 4; i >= call.rows.size(); --i) {
            if (i < rows.size())
                rows.removeAt(i);
        }
        for (int i = 0; i < call.rows.size() && i + 1 < rows.size(); ++i) {
            const QString name = result.recordNames.value(i);
            if (!name.isEmpty())
                rows[i][0] = name;
        }
        if (!rows.isEmpty())
            rows.last()[0] = QString::fromUtf8("合计");
    }
    result.table = rows;
    const char *header = people ? "人员|个人社保|个人公积金|专项附加扣除|月工资|年终奖|个税|税负率|税后收入|公司实际支出"
                                : "提取的税前利润|企业属性|企业所得税|分红个税|税费合计|税负率";
    result.html += RenderCalculatorTable(QString::fromUtf8(header).split(QLatin1Char('|')), rows);
}

void AnnualPlanning(RunnerCall &call)
{
    if (call.Value("linked") > 0 && !call.social) {
        const bool bad = call.Value("socialMin") <= 0 || call.Value("socialMin") > call.Value("socialMax")
                         || call.Value("pensionRate") + call.Value("medicalRate") + call.Value("unemploymentRate") <= 0
                         || (call.Value("linked") == 2
                             && (call.Value("fundMin") <= 0 || call.Value("fundMin") > call.Value("fundMax")
                                 || call.Value("fundRate") + call.Value("extraFundRate") <= 0));
        if (bad)
            return call.Refuse("社保联动请填写实际地区的基数上下限和个人缴费比例。");
    }
    QList<QStringList> table;
    QMap<QString, double> figures;
    PlanAnnualIncome(call.values, call.social, call.deductions, table, call.lines, figures, call.error);
    PlanningTail(call, table, figures, false);
}

void PeoplePlanning(RunnerCall &call)
{
    if (call.rows.size() < 2 || call.rows.size() > 5)
        return call.Refuse("多人规划须填写 2—5 位人员。");
    QList<QStringList> table;
    QMap<QString, double> figures;
    PlanPeopleIncome(call.values, call.rows, table, call.lines, figures, call.error);
    PlanningTail(call, table, figures, true);
}

void BatchPlanning(RunnerCall &call)
{
    QList<QStringList> table;
    double sums[5] = {};
    for (int n = 1; n <= call.rows.size(); ++n) {
        const QMap<QString, double> &row = call.rows.at(n - 1);
        const double gross = row.value(QStringLiteral("gross"));
        double salary = 0, bonus = 0, tax = 0, rate = 0, net = 0;
        if (gross > 1000000000
            || !PlanBatchPerson(gross, row.value(QStringLiteral("social")), row.value(QStringLiteral("fund")),
                                row.value(QStringLiteral("special")), salary, bonus, tax, rate, net)) {
            call.result.message =
                QString::fromUtf8("第 %1 行收入须大于 0、不超过 10 亿元，且足够支付全年个人社保公积金。").arg(n);
            return;
        }
        call.result.planEntries << QList<double>{salary, bonus, tax, rate, net};
        const QString name = call.result.recordNames.value(n - 1);
        table << QStringList{name.isEmpty() ? QString::number(n) : name, FormatCalculatorAmount(gross),
                             FormatCalculatorAmount(salary), FormatCalculatorAmount(bonus), FormatCalculatorAmount(tax),
                             FormatCalculatorAmount(rate) + QLatin1Char('%'), FormatCalculatorAmount(net)};
        sums[0] += gross;
        sums[1] += salary;
        sums[2] += bonus;
        sums[3] += tax;
        sums[4] += net;
    }
    table << QStringList{QString::fromUtf8("合计"), FormatCalculatorAmount(sums[0]), FormatCalculatorAmount(sums[1]),
                         FormatCalculatorAmount(sums[2]), FormatCalculatorAmount(sums[3]),
                         FormatCalculatorAmount(sums[3] / sums[0] * 100) + QLatin1Char('%'),
                         FormatCalculatorAmount(sums[4])};
    call.result.html = RenderCalculatorTable(
        QString::fromUtf8("人员|年收入|月工资|年终奖|个税|税负率|税后年收入").split(QLatin1Char('|')), table);
    call.result.ok = true;
}

void IncomeForms(RunnerCall &call)
{
    if (call.Value("gross") <= 0 || (call.Value("social") + call.Value("fund")) * 12 > call.Value("gross"))
        return call.Refuse("全年收入须大于 0，且不低于全年个人社保公积金合计。");
    if (call.Value("assessedRate") == 0)
        call.values.insert(QStringLiteral("assessedRate"), 1.5);
    using Column = void (*)(const CalculatorValues &, QStringList &, QString &);
    const Column columns[] = {IncomeFormSalaryBonus, IncomeFormLabour, IncomeFormAssessedBusiness,
                              IncomeFormBooksBusiness};
    const QStringList titles = QString::fromUtf8("工资与年终奖|劳务报酬|核定征收个体户|查账征收个体户").split(QLatin1Char('|'));
    for (int i = 0; i < 4; ++i) {
        QStringList lines;
        columns[i](call.values, lines, call.error);
        if (!call.error.isEmpty())
            break;
        call.lines << QStringLiteral("<h3>") + titles.at(i) + QStringLiteral("</h3>") << lines;
    }
    call.Finish();
}

void BossIncome(RunnerCall &call)
{
    CalculateBossIncome(call.values, call.lines, call.error);
    if (call.error.isEmpty() && call.Value("incomeRate") == 5 && call.Value("profit") > 3000000)
        call.result.notes << QString::fromUtf8("预计利润超过 300 万元，请核实小型微利企业优惠的适用条件。");
    call.Finish();
}

void IndividualCompany(RunnerCall &call)
{
    if (call.Value("gross") > 5000000)
        return call.Refuse("个体户与小规模公司对比模型支持年收入不超过 500 万元。");
    Finished<CalculateIndividualCompany>(call);
}

void CapitalReduction(RunnerCall &call)
{
    for (int n = 1; n <= call.rows.size(); ++n) {
        const QMap<QString, double> &row = call.rows.at(n - 1);
        if (row.value(QStringLiteral("paid")) > row.value(QStringLiteral("investment"))) {
            call.result.message = QString::fromUtf8("第 %1 位股东的实缴额不能超过投资额。").arg(n);
            return;
        }
    }
    QList<QStringList> table;
    CalculateCapitalReduction(call.values, call.rows, table, call.error);
    if (!call.error.isEmpty()) {
        call.result.message = call.error;
        return;
    }
    for (int i = 0; i < call.rows.size(); ++i) {
        const QString name = call.result.recordNames.value(i);
        if (!name.isEmpty())
            table[i][2] = name;
    }
    call.result.table = table;
    call.result.html = RenderShareholderTable(
        QString::fromUtf8("序号|身份|股东|投资额|投资比例|实缴额|实缴比例|减资额|实际到手|税费判断与说明").split(QLatin1Char('|')), table);
    call.result.ok = true;
}

void Intermediary(RunnerCall &call)
{
    if (call.Value("assessedRate") == 0)
        call.values.insert(QStringLiteral("assessedRate"), 1.5);
    QStringList report;
    CalculateIntermediary(call.values, call.lines, call.error, &report);
    if (call.error.isEmpty()) {
        QString problem;
        call.result.reportHtml = RenderCalculatorMarkup(report, &problem);
        if (!problem.isEmpty())
            call.result.notes << problem;
    }
    call.Finish();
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
    {"procurement", Procurement},
    {"annual-planning", AnnualPlanning},
    {"people-planning", PeoplePlanning},
    {"batch-planning", BatchPlanning},
    {"income-forms", IncomeForms},
    {"salary-raise", Finished<CalculateSalaryRaise>},
    {"bonus-planning", Finished<CalculateBonusPlanning>},
    {"boss-income", BossIncome},
    {"individual-company", IndividualCompany},
    {"capital-reduction", CapitalReduction},
    {"multi-source-income", Finished<CalculateMultiSourceIncome>},
    {"intermediary", Intermediary},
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
