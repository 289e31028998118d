#include "smarttax/engine/monthly_payroll.h"

#include "smarttax/engine/cumulative_withholding.h"

#include <QSet>

#include <cmath>

namespace smarttax {

namespace {

const char kBasis[] =
    "2018年第61号：累计预扣，负余额暂不退税。2020年第13号：当年首次取得工资，是指当年首次任职前没有取得工资薪金，"
    "也未按累计预扣法预扣连续性劳务报酬；此前偶然取得的按次劳务报酬不影响资格。2020年第19号：须上年度1月至12月均在同一单位任职"
    "且由该单位申报工资薪金个税，上年工资薪金收入（含全年一次性奖金等）不超过6万元，本年1月起仍在该单位任职并取得工资，才可自1月"
    "减除全年6万元。选择优惠即确认已核对这些资格。本次为居民个人预扣测算，不含非居民、年终奖单独计税和汇算退税。金额四舍五入到分。"
    "规则核查截至2026-09-22。";

qint64 Cents(const QMap<QString, double> &map, const char *key)
{
    return static_cast<qint64>(std::round(map.value(QLatin1String(key), 0) * 100));
}

int Whole(const QMap<QString, double> &map, const char *key)
{
    const double value = map.value(QLatin1String(key), 0);
    return std::isfinite(value) && std::fabs(value) < 1e9 ? static_cast<int>(value) : 0;
}

QString Yuan(qint64 cents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

ScenarioField MakePayrollNumberField(const char *key, const char *label, double defaultValue,
                                     bool amount, double minimum, double maximum)
{
    ScenarioField field = MakeField(key, label, "", true);
    field.defaultValue = defaultValue;
    field.minimum = minimum;
    field.maximum = maximum;
    if (!amount) {
        field.kind = FieldKind::Number;
        field.wholeNumber = true;
    }
    return field;
}

ScenarioField MakePayrollChoiceField(const char *key, const char *label, const QStringList &options)
{
    ScenarioField field = MakeField(key, label, "", true);
    field.kind = FieldKind::Choice;
    field.options = options;
    for (int i = 0; i < options.size(); ++i)
        field.optionValues << i;
    field.minimum = 0;
    field.maximum = options.size() - 1;
    field.defaultValue = 0;
    field.wholeNumber = true;
    return field;
}

SmartTaxScenario MonthlyPayrollScenario()
{
    QList<ScenarioField> fields;
    fields << MakePayrollNumberField("year", "纳税年度", 2026, false, 2019, 2026)
           << MakePayrollNumberField("entryMonth", "本年度在本单位开始任职月份", 1, false, 1, 12);
    ScenarioField mode = MakePayrollChoiceField(
        "deductionMode", "减除费用口径（选择即确认符合条件）",
        {QString::fromUtf8("普通：按本单位任职月份"), QString::fromUtf8("符合当年首次取得工资条件"),
         QString::fromUtf8("符合全年6万元预扣优化条件")});
    mode.help = QString::fromUtf8(kBasis);
    fields << mode
           << MakePayrollNumberField("priorGross", "前期累计税前收入", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorExempt", "前期累计免税收入", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorSocial", "前期累计社保公积金个人扣除", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorSpecial", "前期累计专项附加扣除", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorOther", "前期累计其他依法扣除", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorRelief", "前期累计减免税额", 0, true, 0, 1e9)
           << MakePayrollNumberField("priorPaid", "前期累计已预扣税额", 0, true, 0, 1e9);
    SmartTaxScenario scenario = MakeScenarioRecord(
        "monthly-payroll", "工资个税规划", "逐月工资累计预扣与到手倒算",
        "同一居民个人、同一单位、同一年度，按月连续填写；无发放月份明确填零。社保公积金为个人实际扣款。"
        "前期累计只填本单位起算月之前的数据，不能跨单位相加。到手倒算逐月回代到分。",
        kBasis, "STA-2018-61 / STA-2020-13 / STA-2020-19; independent rebuild (QGZMonthDlg source unavailable)",
        fields);
    scenario.extraFields
        << MakePayrollNumberField("month", "月份", 1, false, 1, 12)
        << MakePayrollChoiceField("direction", "计算方向",
                                  {QString::fromUtf8("税前正算"), QString::fromUtf8("到手倒算")})
        << MakePayrollNumberField("amount", "本月税前或目标到手金额", 10000, true, 0, 1e9)
        << MakePayrollNumberField("exempt", "本月免税收入", 0, true, 0, 1e9)
        << MakePayrollNumberField("social", "本月个人社保公积金扣款", 0, true, 0, 1e9)
        << MakePayrollNumberField("special", "本月专项附加扣除", 0, true, 0, 1e9)
        << MakePayrollNumberField("other", "本月其他依法扣除", 0, true, 0, 1e9)
        << MakePayrollNumberField("relief", "本月新增减免税额", 0, true, 0, 1e9);
    return scenario;
}

void MonthlyPayrollCalculation(const QMap<QString, double> &values,
                               const QList<QMap<QString, double>> &records, SmartTaxResult &result)
{
    QSet<QString> names;
    for (const QString &name : qAsConst(result.recordNames)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            names.insert(trimmed);
    }
    if (names.size() >= 2) {
        result.message = QString::fromUtf8("逐月累计只处理同一员工，请将不同人员分开测算。");
        return;
    }
    WithholdingInput input;
    input.year = Whole(values, "year");
    input.entryMonth = Whole(values, "entryMonth");
    input.deductionMode = Whole(values, "deductionMode");
    input.priorGross = Cents(values, "priorGross");
    input.priorExempt = Cents(values, "priorExempt");
    input.priorSocial = Cents(values, "priorSocial");
    input.priorSpecial = Cents(values, "priorSpecial");
    input.priorOther = Cents(values, "priorOther");
    input.priorRelief = Cents(values, "priorRelief");
    input.priorPaid = Cents(values, "priorPaid");
    for (const QMap<QString, double> &record : records) {
        WithholdingMonthRow row;
        row.month = Whole(record, "month");
        row.netTarget = record.value(QStringLiteral("direction"), 0) == 1;
        row.amount = Cents(record, "amount");
        row.exempt = Cents(record, "exempt");
        row.social = Cents(record, "social");
        row.special = Cents(record, "special");
        row.other = Cents(record, "other");
        row.relief = Cents(record, "relief");
        input.rows << row;
    }
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    if (!outcome.ok) {
        result.message = outcome.message;
        return;
    }
    QString html = QString::fromUtf8(
        "<h3>逐月预扣结果（元）</h3><table border='1' cellpadding='6'><tr><th>月份</th><th>税前收入</th>"
        "<th>到手收入</th><th>本月预扣</th><th>累计应纳税所得额</th><th>累计减除费用</th><th>累计已扣税</th></tr>");
    for (const WithholdingMonthResult &month : outcome.months) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>")
                    .arg(QString::number(month.month), Yuan(month.gross), Yuan(month.net),
                         Yuan(month.monthTax), Yuan(month.cumulativeTaxable),
                         Yuan(month.cumulativeBasicDeduction), Yuan(month.cumulativeWithheld));
    }
    html += QString::fromUtf8(
        "</table><p>负的累计应补预扣余额不在本月退税；如有多缴，按年度汇算处理。社保公积金按个人实际扣款影响到手金额，"
        "专项附加等扣除不从到手金额重复扣减。</p>");
    html += QString::fromUtf8(
        "<p>依据：<a href='https://fgk.chinatax.gov.cn/'>国家税务总局公告2018年第61号</a>、"
        "<a href='https://fgk.chinatax.gov.cn/'>国家税务总局公告2020年第13号</a>、"
        "<a href='https://fgk.chinatax.gov.cn/'>国家税务总局公告2020年第19号</a>"
        "。本地计算不依赖网络。</p>");
    result.html = html;
    AddFigureRow(result, QStringLiteral("tax"), QString::fromUtf8("本次各月预扣税额合计"),
                 static_cast<double>(outcome.withheld - input.priorPaid) / 100.0);
    result.summary = QString::fromUtf8("已计算 %1 个月；每行按前期累计和本月数据连续计算。")
                         .arg(outcome.months.size());
    result.ok = true;
}

} // namespace smarttax
