/*
 * Turns a prepared calculation result into a finished HTML report, either on equity design or on
 * closing a company, chosen by the scenario id. Input is checked first, then a builder fills a
 * script and a template, the two are inlined into one document, and a section listing the
 * parameters used is inserted before the closing body tag. Notes, rows and summary gather in one
 * working result along the way. Each path ends by moving that result into the output, with
 * failures passing through a common exit that removes rows and report.
 */
#include "reports/special/equity_or_closure_report.h"

#include "reports/special/deregistration_report.h"
#include "reports/special/equity_design_report.h"

#include "common/report_asset_inliner.h"

#include <QSet>

#include <cmath>
#include <utility>

using namespace smarttax;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A missing key reads as 0, so callers cannot tell an absent figure from one entered as zero.
double Figure(const QMap<QString, double> &figures, const QString &key)
{
    return figures.value(key, 0);
}

// Truncates toward zero and clamps, since converting an out-of-range double to int is undefined
// behaviour. 2.9 gives 2, -2.9 gives -2, 3e9 gives 2147483647, and NaN or infinity gives 0.
int WholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    if (t > 2147483647.0)
        return 2147483647;
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal.
    if (t < -2147483648.0)
        return -2147483647 - 1;
    return int(t);
}

// Covers the same 0 to 3 range that ReadShareholders accepts; other values give an empty name.
QString IdentityName(int kind)
{
    switch (kind) {
    case 0:
        return U("自然人");
    case 1:
        return U("有限公司");
    case 2:
        return U("个人独资企业");
    case 3:
        return U("合伙企业");
    default:
        return QString();
    }
}

// A choice is matched by exact comparison and shown by its option label, or as empty text when no
// option has that value. Other fields are treated as amounts, so 1234.5 becomes "1234.50 元".
QString FieldValueText(const ScenarioField &field, double value)
{
    if (field.kind == FieldKind::Choice) {
        for (int i = 0; i < field.optionValues.size(); ++i) {
            if (field.optionValues.at(i) == value)
                return field.options.value(i);
        }
        return QString();
    }
    return QString::number(value, 'f', 2) + U(" 元");
}

// Holders and seats run in parallel: index i in both belongs to input row i, whatever seat that
// row received.
struct EquityInput {
    QList<EquityShareholder> holders;
    QList<int> seats;
    bool asCompany = true;
};

// Checks the shareholders and settles their seats; on failure *message is set.
bool ReadShareholders(const SmartTaxRequest &request, SmartTaxResult &working, EquityInput &input, QString *message)
{
    const QList<ShareholderEntry> &entries = request.shareholders;
    if (entries.isEmpty() || entries.size() > 10) {
        *message = U("请填写 1 至 10 位股东。");
        return false;
    }
    // Explicit seats are all reserved before any automatic one is handed out, so a later row's
    // choice cannot be taken by an earlier row. A slot of -1 asks for automatic seating.
    QSet<int> taken;
    for (const ShareholderEntry &e : entries) {
        if (e.slot == -1)
            continue;
        if (e.slot < 0 || e.slot > 9 || taken.contains(e.slot)) {
            *message = U("股东席位须在 1 至 10 号之间且不能重复。");
            return false;
        }
        taken.insert(e.slot);
    }
    // The total is kept in whole hundredths of a percent so that rounding in doubles cannot spoil
    // the test for 100%. Shares of 33.33, 33.33 and 33.34 add up to exactly 10000, while three of
    // 33.33 give 9999 and are refused as 99.99%.
    qint64 hundredths = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const ShareholderEntry &e = entries.at(i);
        const double scaled = e.share * 100;
        // The tolerance absorbs binary rounding after the multiplication. 33.335 scales to about
        // 3333.5, half a unit from a whole number, and is rejected.
        const bool twoDecimals = std::isfinite(e.share) && std::fabs(scaled - std::round(scaled)) <= 1e-6;
        if (e.kind < 0 || e.kind > 3 || !std::isfinite(e.share) || !(e.share > 0) || e.share > 100 || !twoDecimals) {
            *message = U("股东身份须有效，持股比例须大于 0、不超过 100%，最多两位小数。");
            return false;
        }
        int seat = e.slot;
        // Takes the lowest free seat. Slots -1, 0, -1 become seats 1, 0, 2. With at most ten rows
        // and explicit seats limited to 0 to 9, the search ends by seat 9.
        if (seat == -1) {
            seat = 0;
            while (taken.contains(seat))
                ++seat;
            taken.insert(seat);
        }
        input.seats << seat;
        EquityShareholder holder;
        holder.kind = e.kind;
        holder.row = i;
        holder.ratio = e.share;
        holder.isGeneralPartner = e.partnerRole;
        input.holders << holder;
        working.rows << SmartTaxResultRow {QStringLiteral("owner%1").arg(seat + 1),
                                           U("第 %1 号股东持股比例").arg(seat + 1), QString(), e.share, true};
        hundredths += std::llround(scaled);
    }
    if (hundredths != 10000) {
        *message = U("持股比例合计为 %1%，请调整为 100%。").arg(QString::number(double(hundredths) / 100, 'f', 2));
        return false;
    }
    const int targetType = WholeNumber(Figure(working.figures, QStringLiteral("targetType")));
    bool allLimited = true;
    for (const ShareholderEntry &e : entries)
        allLimited = allLimited && !e.partnerRole;
    // A partnership target is still analysed as a company when no holder is a general partner; one
    // partnerRole set to true is enough to keep the partnership view.
    input.asCompany = allLimited || targetType == 0;
    if (targetType == 1 && allLimited)
        working.notes << U("全部合伙人均为 LP 时，按公司股权结构分析。结果不能证明该合伙结构有效。");
    if (targetType == 1 && entries.size() == 1) {
        *message = U("合伙企业请填写至少两位合伙人。");
        return false;
    }
    return true;
}

// Reads the notes and figures as they stand at the call, so notes must be added to the working
// result beforehand. Labels, notes and values are escaped because they go straight into markup.
QString ParameterSection(const SmartTaxRequest &request, const SmartTaxResult &working,
                         const QList<SmartTaxScenario> &catalogue, const QList<int> &seats)
{
    QString html = U("<section class='smart-tax-context' id='smart-tax-context'><h2>本次分析参数与口径</h2><p>%1</p>")
                       .arg(working.basis.toHtmlEscaped());
    for (const QString &note : working.notes)
        html += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    html += QStringLiteral("<table>");
    for (const SmartTaxScenario &scenario : catalogue) {
        if (scenario.id != request.scenarioId)
            continue;
        for (const ScenarioField &field : scenario.fields)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(field.label.toHtmlEscaped(),
                             FieldValueText(field, Figure(working.figures, field.key)).toHtmlEscaped());
    }
    if (request.scenarioId == QLatin1String("equity-structure")) {
        const bool partnership = WholeNumber(Figure(working.figures, QStringLiteral("targetType"))) == 1;
        for (int i = 0; i < request.shareholders.size(); ++i) {
            const ShareholderEntry &e = request.shareholders.at(i);
            const QString role = !partnership ? QString() : e.partnerRole ? U("，GP 普通合伙人") : U("，LP 有限合伙人");
            // The first arg fills only the seat number; the remaining three are replaced together.
            // A general partner with half the shares reads "50.00%，GP 普通合伙人", and a company target
            // leaves the role empty.
            html += U("<tr><td>第 %1 号股东</td><td>%2，%3%%4</td></tr>")
                        .arg(seats.value(i) + 1)
                        .arg(IdentityName(e.kind), QString::number(e.share, 'f', 2), role);
        }
    }
    html += U("</table><p>各项测算仅供参考，请结合实际业务和适用政策复核。</p></section>");
    return html;
}

}   // namespace

// Clears the rows because some may have been added before the check that failed; figures and notes
// are kept. The working result is moved from, so the caller must return without using it again.
void FailReportResult(SmartTaxResult *output, SmartTaxResult &working, const QString &message,
                      const QString &failingKey)
{
    working.ok = false;
    working.message = message;
    working.failingKey = failingKey;
    working.rows.clear();
    working.reportHtml.clear();
    *output = std::move(working);
}

// A scenario id other than equity-structure takes the closure branch. The output is assigned once,
// at the end of whichever path is taken.
void BuildEquityOrClosureReport(SmartTaxResult *output, const SmartTaxRequest &request, SmartTaxResult prepared,
                                const QList<SmartTaxScenario> &catalogue)
{
    SmartTaxResult working = std::move(prepared);
    const QMap<QString, double> figures = working.figures;
    QString script;
    QString reportTemplate;
    QString error;
    QList<int> seats;

    if (request.scenarioId == QLatin1String("equity-structure")) {
        EquityInput input;
        QString message;
        if (!ReadShareholders(request, working, input, &message))
            return FailReportResult(output, working, message, QStringLiteral("shareholders"));
        seats = input.seats;
        if (!BuildEquityDesignReportHtml(input.holders, input.seats, input.asCompany, &script, &reportTemplate))
            return FailReportResult(output, working, U("股权设计分析报告生成失败。"), QString());
        working.summary = U("股权设计分析报告已生成，包含持股结构、控制权及股东身份分析。");
        bool inOrder = true;
        // Seats 0, 1, 2 match the table rows, so the note refers to row numbers; 1, 0, 2 do not,
        // and the note refers to seats in the chart instead.
        for (int i = 0; i < seats.size(); ++i)
            inOrder = inOrder && seats.at(i) == i;
        working.notes << (inOrder ? U("此处分析一层直接持股关系；各股东编号与输入表格行号一致。")
                                  : U("此处分析一层直接持股关系；各股东编号与股权图中的席位一致。"));
    } else {
        // Balances are passed by position, so they must follow the order of the key list.
        QVector<double> balances;
        for (const QString &key : DeregistrationBalanceKeys())
            balances << Figure(figures, key);
        const double totalAssets = Figure(figures, QStringLiteral("totalAssets"));
        const double totalLiabilities = Figure(figures, QStringLiteral("totalLiabilities"));
        const QString refusal = U("生成注销报告时，资产合计和负债合计均须大于 0。零负债企业暂不适用。");
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // totals. The failing key names the total at fault.
        if (!(totalAssets > 0))
            return FailReportResult(output, working, refusal, QStringLiteral("totalAssets"));
        if (!(totalLiabilities > 0))
            return FailReportResult(output, working, refusal, QStringLiteral("totalLiabilities"));
        if (!BuildDeregistrationReportHtml(balances, WholeNumber(Figure(figures, QStringLiteral("taxpayer"))),
                                           WholeNumber(Figure(figures, QStringLiteral("enterprise"))),
                                           WholeNumber(Figure(figures, QStringLiteral("region"))), &script,
                                           &reportTemplate, &error))
            return FailReportResult(output, working, error, QString());
        working.rows << SmartTaxResultRow {QStringLiteral("totalAssets"), U("资产合计"), QString(), totalAssets, false}
                     << SmartTaxResultRow {QStringLiteral("totalLiabilities"), U("负债合计"), QString(),
                                           totalLiabilities, false};
        working.summary = U("企业注销清账分析报告已生成，按本次余额展示科目清理方案。");
        working.notes << U("报告中的处置价格、回收比例等部分数值为示例；不同方案互斥，不能将其税额直接相加。")
                      << U("仅含所列常用科目；总额使用本次输入值，不自动补平资产负债表。固定资产余额不超过 10 "
                           "元时，报告不显示该章节。");
    }

    QString document;
    if (!InlineReportAssets(script, reportTemplate, &document, &error))
        return FailReportResult(output, working, error, QString());
    // Searches from the end so that the same text earlier in the document, for instance inside an
    // inlined script, is not chosen. If the tag is absent, the report goes out without the
    // parameter section.
    const int bodyEnd = document.lastIndexOf(QStringLiteral("</body>"));
    if (bodyEnd >= 0)
        document.insert(bodyEnd, ParameterSection(request, working, catalogue, seats));
    working.reportHtml = document;
    working.ok = true;
    *output = std::move(working);
}
