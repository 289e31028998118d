#include "reports/templates/tax/tax_template_program.h"

#include "common/chart_report_composer.h"
#include "common/company_city.h"
#include "common/report_palette.h"
#include "common/report_styles.h"
#include "reports/templates/tax/tax_template_sections.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QDateTime>

#include <chrono>

namespace {

// Guarded by the template route's lock.
TaxRiskScore &StoredScore()
{
    static TaxRiskScore score;
    return score;
}

QList<int> &StoredOrder()
{
    static QList<int> order;
    return order;
}

// The minimal standard generator (16807 x mod 2^31 - 1), seeded from the
// clock's nanoseconds for each build.
class MinimalStandardGenerator
{
public:
    MinimalStandardGenerator()
    {
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        m_state = static_cast<quint32>(nanoseconds) % 2147483647u;
        if (m_state == 0)
            m_state = 1;
    }

    // Uniform in 0..k.
    int UpTo(int k)
    {
        const quint64 n = static_cast<quint64>(k) + 1;
        const quint64 bucket = (2147483648ull - 3) / n;
        quint64 v = 0;
        do {
            v = Next() - 1;
        } while (v >= n * bucket);
        return static_cast<int>(v / bucket);
    }

private:
    quint64 Next()
    {
        m_state = static_cast<quint32>(16807ull * m_state % 2147483647ull);
        return m_state;
    }

    quint32 m_state = 1;
};

QStringList Footer(int theme, const QString &year)
{
    const QString note = QStringLiteral("<p class=\"text-gray-400 text-sm mt-4\">税务风险评估报告 &copy; ") + year
                         + QStringLiteral(" | 本测评结果基于企业提供的财务数据及既定AI模型生成，仅供税务风险管理参考，不构成税务鉴证意见</p>");
    const QString bar = QStringLiteral(
        "<div class=\"w-full h-1 bg-gradient-to-r from-success via-primary to-danger rounded-full\"></div>");
    if (theme == 2 || theme == 5)
        return {QStringLiteral("    </div>"), QStringLiteral("    <div class=\"mt-12 text-center\">"),
                QStringLiteral("        ") + bar, QStringLiteral("        ") + note, QStringLiteral("    </div>")};
    return {QStringLiteral("        <div class=\"mt-12 text-center\">"), QStringLiteral("            ") + bar,
            QStringLiteral("            ") + note, QStringLiteral("        </div>"), QStringLiteral("    </div>")};
}

} // namespace

const TaxRiskScore &CurrentTaxScore()
{
    return StoredScore();
}

const QList<int> &TaxSectionOrder()
{
    return StoredOrder();
}

int RandomPoolIndex(int size)
{
    return size > 1 ? RandomUpTo(size - 1) : 0;
}

QString SectionPaletteColor(int theme, int position)
{
    static const char *const light[] = {"#316BF3", "#2EA3BF", "#95b20b", "#EF4444", "#800080",
                                        "#ea50f0", "#0c4c8a", "#F59E0B", "#0bc325", "#4b2ff2",
                                        "#8f40f2", "#036d64", "#9a5f0a", "#a22200", "#2196f3"};
    static const char *const dark[] = {"#83a8fe", "#2EA3BF", "#95b20b", "#EF4444", "#ffa2ff",
                                       "#ea50f0", "#006fda", "#F59E0B", "#0bc325", "#8874ff",
                                       "#8f40f2", "#036d64", "#ffeb3b", "#a22200", "#2196f3"};
    if (position < 0 || position > 14)
        return QString();
    if (theme == 1)
        return QLatin1String(dark[position]);
    if (theme == 3 && position == 11)
        return QStringLiteral("#0e1a79");
    return QLatin1String(light[position]);
}

int AdvanceRotation(int &counter, bool &started, int count, int *before)
{
    if (!started) {
        counter = RandomUpTo(count - 1);
        started = true;
    }
    if (before)
        *before = counter;
    counter = counter + 1 >= count ? 0 : counter + 1;
    return counter;
}

void AppendRiskBanner(QStringList &page, int level, int marginTop)
{
    static const char *const classes[] = {"risk-safe", "risk-alert", "risk-danger"};
    static const char *const headings[] = {
        "                    <h2><i class=\"fa fa-leaf mr-2\" style=\"color: #16a113;\"></i>税务风险等级：健康</h2>",
        "                    <h2><i class=\"fa fa-warning mr-2\" style=\"color: #e1951c;\"></i>税务风险等级：低风险</h2>",
        "                    <h2><i class=\"fa fa-ambulance mr-2\" style=\"color: #d21e10;\"></i>税务风险等级：高风险</h2>",
    };
    const int at = level < 0 ? 0 : (level > 2 ? 2 : level);
    QString open = QStringLiteral("            <div class=\"%1\"").arg(QLatin1String(classes[at]));
    if (marginTop > 0)
        open += QStringLiteral(" style=\"margin-top: %1px;\"").arg(marginTop);
    page << open + QLatin1Char('>') << QStringLiteral("                <div class=\"gradient-underline\">")
         << QString::fromUtf8(headings[at]) << QStringLiteral("                </div>");
}

bool BuildTaxRiskTemplateProgram(const FinancialStatementSet &input, const TaxRiskScore &score,
                                 bool hideCompany, QString &program, QString &page, QString &error,
                                 int industryIndex, int themeIndex, int taxpayerTypeIndex, int enterpriseSizeIndex,
                                 int regionIndex)
{
    StoredScore() = score;
    const FinancialStatementSet statements = WithColumnLabels(input);

    const QString period = ReportPeriodText(statements);

    QStringList chart;
    QStringList lines = ReportHeadLines(ReportPageStyles(static_cast<ReportStyleIndex>(themeIndex)), statements,
                                        hideCompany, QStringLiteral("税务风险评估报告"),
                                        NarrativePhrases().TaxReportSubtitle());
    lines << StatementCheckLines(statements);
    QStringList scripts;

    QList<int> &order = StoredOrder();
    if (order.isEmpty())
        order = {0, 1, 2, 3, 4, 5};
    MinimalStandardGenerator generator;
    for (int i = 1; i < order.size(); ++i)
        order.swapItemsAt(i, generator.UpTo(i));

    TaxSectionContext context {statements, chart, lines, scripts, error, industryIndex, themeIndex,
                               taxpayerTypeIndex, enterpriseSizeIndex, regionIndex};
    using Builder = bool (*)(TaxSectionContext &);
    static const Builder builders[] = {EmitTaxBurdenSection,     EmitCurrentAccountsSection,
                                       EmitRevenueCostExpenseSection, EmitEquityTaxRiskSection,
                                       EmitAssetTaxRiskSection,  EmitTaxesPayableSection};
    for (int id : qAsConst(order)) {
        if (!builders[id](context))
            return false;
    }
    if (!EmitProfitItemsSection(context))
        return false;

    const bool markers = ReportBlockMarkers();
    if (markers) {
        lines << QStringLiteral("<!--report-block:tax-score:begin-->");
        scripts << QStringLiteral("<!--report-block:tax-score-script:begin-->");
    }
    EmitTaxScoreSection(context);
    if (markers) {
        lines << QStringLiteral("<!--report-block:tax-score:end-->");
        scripts << QStringLiteral("<!--report-block:tax-score-script:end-->");
    }

    lines << Footer(themeIndex, period.left(4)) << scripts << QStringLiteral("</body>") << QStringLiteral("</html>");
    program = JoinedLines(chart);
    page = JoinedLines(lines);
    return true;
}
