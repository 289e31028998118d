#include "smarttax/workspace/workspace_values.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace smarttax::workspace {

namespace {

struct CategoryRow {
    const char *id;
    const char *title;
    const char *scenarioIds;
};

const CategoryRow kCategories[] = {
    {"salary", "工资个税规划",
     "annual-planning|batch-planning|salary|bonus-planning|salary-raise|boss-income|multi-source-income|"
     "people-planning|income-forms|severance|monthly-payroll|bonus|salary-bonus|allocation"},
    {"retirement", "退休年龄/养老金", "retirement-age|pension"},
    {"personal-invoice", "个人代开发票算税",
     "labor|labor-payments|labor-settlement|labor-net|personal-business|personal-business-net"},
    {"internet-labor", "劳务报酬算税（互联网）", "internet-labor"},
    {"individual", "个体户算税", "individual-fixed|individual-profit|individual-levy|individual-books|business-income"},
    {"business-comparison", "个体/公司缴税对比", "individual-company"},
    {"equity-structure", "合伙创业股权评估", "equity-structure"},
    {"equity-income", "股权分红转让算税", "equity-income|dividend"},
    {"business-entity", "开公司类型选择", "business-entity"},
    {"capital", "出资方式评估", "capital-assessment"},
    {"reduction", "企业减资算税", "capital-reduction"},
    {"closure", "企业注销算税", "company-closure"},
    {"intermediary", "居间费算税", "intermediary"},
    {"invoice-uplift", "开票加点测算", "invoice-uplift"},
    {"tax-burden", "税负率控制测算", "vat-sales|vat-credit"},
    {"tax-cost", "税负率倒算成本", "vat-cost|income-cost"},
    {"invoice-tax", "开票缴税测算", "invoice-general|invoice-small|corporate-income"},
    {"procurement", "采购比价", "procurement"},
    {"loan", "借款利息算税", "loan-personal|loan-corporate"},
    {"construction", "建筑业挂靠算税", "affiliation"},
    {"property-sale", "个人卖房算税", "property-sale"},
    {"property-rental", "房屋出租算税", "property-rental"},
    {"vehicle-rental", "租车租金算税", "vehicle-rental"},
    {"vehicle-trade", "买车/卖车算税", "vehicle-purchase|vehicle-sale"},
};

constexpr int kCategoryCount = int(sizeof(kCategories) / sizeof(kCategories[0]));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Escape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString OptionText(const ScenarioField &field, double value)
{
    for (int i = 0; i < field.optionValues.size() && i < field.options.size(); ++i) {
        if (field.optionValues.at(i) == value)
            return field.options.at(i);
    }
    return QString();
}

QString DateText(double value)
{
    const int n = int(value);
    const QDate date(n / 10000, (n / 100) % 100, n % 100);
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString::number(n);
}

}   // namespace

int CategoryCount()
{
    return kCategoryCount;
}

QString CategoryId(int index)
{
    return index >= 0 && index < kCategoryCount ? QLatin1String(kCategories[index].id) : QString();
}

QString CategoryTitle(int index)
{
    return index >= 0 && index < kCategoryCount ? Text(kCategories[index].title) : QString();
}

QStringList CategoryScenarioIds(int index)
{
    if (index < 0 || index >= kCategoryCount)
        return {};
    return QString::fromLatin1(kCategories[index].scenarioIds).split(QLatin1Char('|'));
}

int CategoryOfScenario(const QString &scenarioId)
{
    for (int i = 0; i < kCategoryCount; ++i) {
        if (CategoryScenarioIds(i).contains(scenarioId))
            return i;
    }
    return -1;
}

const QList<QPair<QString, QList<int>>> &SmartTaxCategoryGroups()
{
    static const QList<QPair<QString, QList<int>>> groups {
        {Text("个人与薪酬"), {0, 1, 2, 3}},
        {Text("经营与主体"), {4, 5, 8, 12}},
        {Text("股权与退出"), {6, 7, 9, 10, 11}},
        {Text("发票与税负"), {13, 14, 15, 16, 17, 18, 19}},
        {Text("房产与车辆"), {20, 21, 22, 23}}};
    return groups;
}

bool ReadPlainNumber(const QString &text, double *value)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    const double number = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}

QString FormatGroupedAmount(double value)
{
    // Whatever rounds to zero cents is zero, so no "-0.00" appears.
    if (!std::isfinite(value) || std::fabs(value) < 0.005)
        value = 0;
    QLocale english(QLocale::English, QLocale::AnyCountry);
    return english.toString(value, 'f', 2);
}

bool IsExactAmount(const QString &text, int unit)
{
    double value = 0;
    if (!ReadPlainNumber(text, &value))
        return false;
    const double scaled = value * (unit == 1 ? 1000000.0 : 100.0);
    if (!std::isfinite(scaled))
        return false;
    return std::fabs(scaled - std::round(scaled)) <= 0.0001;
}

bool ConvertAmountText(QString *text, int targetUnit)
{
    double value = 0;
    if (!ReadPlainNumber(*text, &value))
        return false;
    *text = targetUnit == 1 ? QString::number(value * 0.0001, 'f', 6) : QString::number(value * 10000, 'f', 2);
    return true;
}

QString UnitLabel(const QString &label, int unit)
{
    return label + (unit == 1 ? Text("（万元）") : Text("（元）"));
}

ShareCheck CheckShares(const QList<ShareRow> &rows, int targetType)
{
    ShareCheck check;
    const int n = rows.size();
    if (n < 1 || n > 10)
        check.error = Text("请填写 1 至 10 位股东。");
    else if (targetType == 1 && n < 2)
        check.error = Text("合伙企业请填写至少两位合伙人。");
    for (int r = 0; r < n; ++r) {
        double share = 0;
        const bool number = ReadPlainNumber(rows.at(r).share, &share);
        const double hundredfold = share * 100;
        if (number && share > 0 && share <= 100 && std::fabs(hundredfold - std::round(hundredfold)) <= 0.000001)
            check.totalHundredths += qint64(std::floor(hundredfold + 0.5));
        else if (check.error.isEmpty())
            check.error = Text("第 %1 位股东比例须大于 0、不超过 100%，最多两位小数。").arg(r + 1);
        if (rows.at(r).role == 1)
            ++check.gpCount;
    }
    check.valid = check.error.isEmpty() && check.totalHundredths == 10000;
    if (!check.error.isEmpty()) {
        check.summary = check.error;
        return check;
    }
    const auto percent = [](qint64 hundredths) { return QString::number(double(hundredths) / 100.0, 'f', 2); };
    check.summary = Text("%1 位股东，持股合计 %2%。").arg(n).arg(percent(check.totalHundredths));
    if (check.totalHundredths < 10000)
        check.summary += Text("还差 %1%，请核对后调整。").arg(percent(10000 - check.totalHundredths));
    else if (check.totalHundredths > 10000)
        check.summary += Text("超出 %1%，请核对后调整。").arg(percent(check.totalHundredths - 10000));
    else
        check.summary += Text("仅分析一层直接持股关系。");
    if (targetType == 1) {
        check.summary += Text(" GP 普通合伙人 %1 位，LP 有限合伙人 %2 位。").arg(check.gpCount).arg(n - check.gpCount);
        if (check.gpCount == 0)
            check.summary += Text("全部合伙人均为 LP 时，按公司股权结构分析。结果不能证明该合伙结构有效。");
    }
    return check;
}

RecordPaging PageRecords(int rowCount, int requestedPage, bool peoplePage)
{
    RecordPaging paging;
    paging.pageSize = peoplePage ? 5 : 2;
    paging.pageCount = qMax(1, (qMax(0, rowCount) + paging.pageSize - 1) / paging.pageSize);
    paging.currentPage = qBound(0, requestedPage, paging.pageCount - 1);
    paging.previousEnabled = paging.currentPage > 0;
    paging.nextEnabled = paging.currentPage + 1 < paging.pageCount;
    paging.controlsVisible = paging.pageCount > 1;
    paging.label = Text("%1 / %2 页").arg(paging.currentPage + 1).arg(paging.pageCount);
    return paging;
}

int PageAfterAdding(int rowIndex, int currentPage)
{
    return rowIndex > 1 ? rowIndex / 2 : currentPage;
}

QStringList RememberRecent(QStringList entries, const QString &scenarioId, const QDateTime &nowUtc)
{
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).section(QLatin1Char('|'), 0, 0) == scenarioId)
            entries.removeAt(i);
    }
    entries.prepend(scenarioId + QLatin1Char('|') + nowUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    while (entries.size() > 8)
        entries.removeLast();
    return entries;
}

QStringList RecentLinkIds(const QStringList &entries, const QStringList &catalogueIds)
{
    QStringList ids;
    for (const QString &entry : entries) {
        const QString id = entry.section(QLatin1Char('|'), 0, 0);
        if (!catalogueIds.contains(id))
            continue;
        ids << id;
        if (ids.size() == 4)
            break;
    }
    return ids;
}

QStringList ToggleFavoriteKey(QStringList favorites, const QString &key)
{
    if (favorites.contains(key))
        favorites.removeAll(key);
    else
        favorites << key;
    return favorites;
}

QVariantMap DefaultInputValues(const SmartTaxScenario &scenario)
{
    QVariantMap values;
    values.insert(QStringLiteral("_unit"), 0);
    const bool annual = scenario.id == QLatin1String("annual-planning");
    for (const ScenarioField &field : scenario.fields) {
        if (field.kind == FieldKind::Choice || (annual && field.key == QLatin1String("months"))) {
            values.insert(field.key, field.defaultValue);
        } else if (field.kind == FieldKind::Date) {
            const int n = int(field.defaultValue);
            values.insert(field.key, QDate(n / 10000, (n / 100) % 100, n % 100));
        } else if (field.optional) {
            values.insert(field.key,
                          field.kind == FieldKind::Amount ? QString::number(field.defaultValue, 'f', 2)
                                                          : QString::number(field.defaultValue, 'g', 12));
        } else {
            values.insert(field.key, QString());
        }
    }
    if (scenario.id == QLatin1String("invoice-uplift")) {
        values.insert(QStringLiteral("incomeRate"), 5.0);
        values.insert(QStringLiteral("general"), 0.0);
        values.insert(QStringLiteral("gross"), QString());
        values.insert(QStringLiteral("invoiceType"), 0.0);
        values.insert(QStringLiteral("region"), 1.0);
        values.insert(QStringLiteral("burden"), QStringLiteral("15"));
        values.insert(QStringLiteral("supplierUplift"), QStringLiteral("5"));
        values.insert(QStringLiteral("_invoiceVatIndustry"), -1);   // as the untouched page captures it
    } else if (annual) {
        values.insert(QStringLiteral("gross"), QString());
        values.insert(QStringLiteral("social"), QString());
        values.insert(QStringLiteral("fund"), QString());
        values.insert(QStringLiteral("special"), QStringLiteral("3000"));
    }
    return values;
}

QString ComposeCalculationSheetHtml(const SmartTaxResult &result, const SmartTaxScenario &scenario,
                                    const QDateTime &now, const ChoiceTexts &pageChoices)
{
    const bool tenThousand = scenario.id == QLatin1String("affiliation");
    const double scale = tenThousand ? 10000 : 1;
    const QString unit = tenThousand ? Text("万元") : Text("元");
    QString html =
        Text("<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><meta name='viewport' "
             "content='width=device-width, initial-scale=1'><title>智能算税测算单</title></head><body "
             "style='font-family:Microsoft YaHei, sans-serif;color:#24313E;font-size:14px;max-width:960px;margin:0;"
             "padding:0'>");
    html += Text("<h2 style='font-size:21px;color:#17212B'>%1</h2><p style='color:#185FAF'>%2</p><p "
                 "style='color:#596572;font-size:12px'>测算时间：%3 · 金额单位：%4</p>")
                .arg(Escape(result.title), Escape(result.summary),
                     QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")), unit);
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key != QLatin1String("tax"))
            continue;
        html += Text("<p style='color:#596572;margin-bottom:4px'>%1</p><p "
                     "style='font-size:28px;font-weight:700;color:#185FAF;margin-top:0'>%2 <span "
                     "style='font-size:13px'>元</span></p>")
                    .arg(Escape(row.label), FormatGroupedAmount(row.amount));
        break;
    }
    if (!result.rows.isEmpty()) {
        html += Text("<table width='100%' cellspacing='0' cellpadding='9' style='border-collapse:collapse'><tr "
                     "bgcolor='#F3F6FA'><th align='left'>项目</th><th align='right'>金额 / 比例</th></tr>");
        for (const SmartTaxResultRow &row : result.rows) {
            html += QStringLiteral("<tr><td style='border-bottom:1px solid #E2E6EB'>%1</td><td align='right' "
                                   "style='border-bottom:1px solid #E2E6EB;font-weight:600'>%2%3</td></tr>")
                        .arg(Escape(row.label), FormatGroupedAmount(row.percent ? row.amount : row.amount / scale),
                             row.percent ? QStringLiteral("%") : QString());
            if (!row.note.isEmpty())
                html += QStringLiteral("<tr><td colspan='2' style='font-size:12px;color:#596572'>%1</td></tr>")
                            .arg(Escape(row.note));
        }
        html += QStringLiteral("</table>");
    }
    html += result.html;
    for (const QString &note : result.notes)
        html += QStringLiteral("<p style='color:#805500;background:#FFF8E8;padding:10px'>%1</p>").arg(Escape(note));
    html += Text("<h3>计税口径</h3><p>%1</p><h3>本次参数</h3><table width='100%' cellspacing='0' cellpadding='6'>")
                .arg(Escape(result.basis));
    for (const ScenarioField &field : scenario.fields) {
        const double value = result.figures.value(field.key, 0);
        QString shown;
        if (field.kind == FieldKind::Choice)
            shown = pageChoices.value(field.key).value(value, OptionText(field, value));
        else if (field.kind == FieldKind::Date)
            shown = DateText(value);
        else if (field.kind == FieldKind::Amount)
            shown = FormatGroupedAmount(value / scale) + QLatin1Char(' ') + unit;
        else
            shown = QString::number(value, 'g', 6);
        html += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td></tr>").arg(Escape(field.label), Escape(shown));
    }
    html += QStringLiteral("</table>");
    if (!result.recordFigures.isEmpty()) {
        html += scenario.id == QLatin1String("monthly-payroll") ? Text("<h3>本次月度参数（金额：元）</h3>")
                                                                : Text("<h3>本次人员／股东参数（元）</h3>");
        html += Text("<table width='1000' border='1' cellspacing='0' cellpadding='6'><tr><th>序号</th><th>名称</th>");
        for (const ScenarioField &column : scenario.extraFields)
            html += QStringLiteral("<th>%1</th>").arg(Escape(column.label));
        html += QStringLiteral("</tr>");
        for (int r = 0; r < result.recordFigures.size(); ++r) {
            html += QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(r + 1).arg(Escape(result.recordNames.value(r)));
            for (const ScenarioField &column : scenario.extraFields) {
                const double value = result.recordFigures.at(r).value(column.key, 0);
                html += QStringLiteral("<td>%1</td>")
                            .arg(column.kind == FieldKind::Choice ? Escape(OptionText(column, value))
                                                                  : FormatGroupedAmount(value));
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    html += Text(
        "<p style='font-size:12px;color:#596572'>测算结果需结合实际业务、优惠资格及申报口径复核。</p></body></html>");
    return html;
}

QString DarkenResultHtml(QString html)
{
    html.replace(QStringLiteral("background-color:#050f28;"),
                 QStringLiteral("background-color:#103D6B;border:1px solid #1768B3;"), Qt::CaseInsensitive);
    static const char *const kPairs[][2] = {
        {"#050f28", "#103D6B"}, {"#F0F0F0", "#F7FBFF"}, {"#e8e810", "#FFFFFF"}, {"#01c5e0", "#8DE5F4"},
        {"#d87819", "#D6EAFF"}, {"#f4550c", "#9FDBFF"}, {"#e3dfdc", "#F7FBFF"}, {"#ef63fc", "#B8DFFF"},
        {"#24313E", "#F7FBFF"}, {"#17212B", "#FFFFFF"}, {"#185FAF", "#9FDBFF"}, {"#596572", "#D6EAFF"},
        {"#F3F6FA", "#164B82"}, {"#E2E6EB", "#4779A3"}, {"#805500", "#D6EAFF"}, {"#FFF8E8", "#164B82"},
    };
    for (const auto &pair : kPairs)
        html.replace(QLatin1String(pair[0]), QLatin1String(pair[1]), Qt::CaseInsensitive);
    html.replace(QStringLiteral("background-color:white"), QStringLiteral("background-color:#103D6B"),
                 Qt::CaseInsensitive);
    html.replace(QStringLiteral("line-height:1.8"), QStringLiteral("line-height:150%"), Qt::CaseInsensitive);
    html.replace(QStringLiteral("font-size:14px"), QStringLiteral("font-size:15px"), Qt::CaseInsensitive);
    return html;
}

QString RecordCellDefaultText(const ScenarioField &column, int unit)
{
    const double value =
        unit == 1 && column.kind == FieldKind::Amount ? column.defaultValue / 10000 : column.defaultValue;
    return QString::number(value, 'f', column.wholeNumber ? 0 : unit != 0 ? 6 : 2);
}

}   // namespace smarttax::workspace
