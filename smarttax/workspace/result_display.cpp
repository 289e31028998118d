// The finished calculation on the page: what each page family shows in the
// result view, the checks that the confirmed choices still hold, and the
// annual-planning placeholder that folds away once a plan is shown.

#include "smarttax/workspace/result_display.h"

#include "smarttax/panels/transactions/invoice_uplift_page.h"
#include "smarttax/panels/transactions/tax_burden_ui.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QVariantAnimation>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

const QColor kIdleColour(QStringLiteral("#315A80"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

QString Elided(const QString &text, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(text.simplified(), Qt::ElideRight, width).toHtmlEscaped();
}

QString RowText(const SmartTaxResultRow &row)
{
    return row.label + Text("：") + FormatGroupedAmount(row.amount) + (row.percent ? QStringLiteral("%") : Text(" 元"));
}

const QRegularExpression::PatternOptions kBlock =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

}   // namespace

namespace smarttax::workspace {

QString ResultCardHtml(const SmartTaxResult &result, const QFontMetrics &metrics, int viewWidth)
{
    const int width = qMax(80, viewWidth - 28);
    QString card = QStringLiteral("<div style='background-color:#103D6B;color:#FFFFFF;font-size:16px;font-weight:700'>"
                                  "%1</div>")
                       .arg(Elided(result.title, metrics, width));
    int lines = 0;
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String("tax")) {
            card += QStringLiteral("<div style='color:#FFFFFF;font-size:16px'>%1</div>")
                        .arg(Elided(RowText(row), metrics, width));
            ++lines;
            break;
        }
    }
    for (const SmartTaxResultRow &row : result.rows) {
        if (lines >= 3)
            break;
        if (row.key == QLatin1String("tax"))
            continue;
        card += QStringLiteral("<div style='color:#D6EAFF;font-size:14px'>%1</div>")
                    .arg(Elided(RowText(row), metrics, width));
        ++lines;
    }
    if (lines < 3 && !result.summary.isEmpty())
        card += QStringLiteral("<div style='color:#D6EAFF;font-size:13px'>%1</div>")
                    .arg(Elided(result.summary, metrics, width));
    if (lines > 0 || !result.summary.isEmpty())
        return card;
    // Neither rows nor a summary: the first clauses of the explanation.
    QString explanation = result.html;
    const int table = explanation.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    if (table >= 0)
        explanation.truncate(table);
    explanation.remove(QRegularExpression(QStringLiteral("<h3[^>]*>.*?</h3>"), kBlock));
    QTextDocument document;
    document.setHtml(explanation);
    QString plain = document.toPlainText();
    for (const QString &mark : {Text("。"), Text("；"), Text("，")})
        plain.replace(mark, mark + QLatin1Char('\n'));
    int shown = 0;
    for (const QString &piece : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (piece.simplified().isEmpty() || shown == 3)
            continue;
        card += QStringLiteral("<div style='color:%1;font-size:%2px;line-height:135%;margin:3px 6px 0'>%3</div>")
                    .arg(shown == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#D6EAFF"),
                         shown == 0 ? QStringLiteral("15") : QStringLiteral("14"),
                         Elided(piece, metrics, qMax(80, viewWidth - 32)));
        ++shown;
    }
    return card;
}

QString RecordSummaryHtml(const SmartTaxResult &result, const QFontMetrics &metrics, int viewWidth)
{
    const int width = qMax(80, viewWidth - 28);
    const SmartTaxResultRow *headline = nullptr;
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String("tax")) {
            headline = &row;
            break;
        }
    }
    if (!headline && !result.rows.isEmpty())
        headline = &result.rows.first();
    const QString first = headline ? RowText(*headline) : result.title;
    return QStringLiteral("<div style='font-size:15px;font-weight:700;color:#F7FBFF'>%1</div><div "
                          "style='font-size:13px;color:#D6EAFF'>%2</div>")
        .arg(Elided(first, metrics, width), Elided(result.summary, metrics, width));
}

QString AnnualPlanningResultHtml(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("^\\s*<h3[^>]*>.*?</h3>"), kBlock));
    text.replace(QStringLiteral("<table width='100%'"), QStringLiteral("<table width='1000'"), Qt::CaseInsensitive);
    static const char *const headers[][2] = {{"<th>提取的税前利润</th>", "<th>提取利润金额</th>"},
                                             {"<th>企业属性</th>", "<th>企业类型</th>"},
                                             {"<th>企业所得税</th>", "<th>交所得税</th>"},
                                             {"<th>分红个税</th>", "<th>交分红个税20%</th>"},
                                             {"<th>税费合计</th>", "<th>合计交税</th>"}};
    for (const auto &header : headers)
        text.replace(Text(header[0]), Text(header[1]));
    const int table = text.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    if (table < 0)
        return text;
    const QString head = text.left(table);
    QString tail = text.mid(table);
    const int div = head.indexOf(QLatin1String("<div"), 0, Qt::CaseInsensitive);
    const int open = div >= 0 ? head.indexOf(QLatin1Char('>'), div) : -1;
    const int close = head.lastIndexOf(QLatin1String("</div>"), -1, Qt::CaseInsensitive);
    if (div < 0 || open < 0 || close <= open)
        return text;
    const QString prefix = head.left(div);
    const QString inner = head.mid(open + 1, close - open - 1);
    QString paragraphs;
    int restFrom = 0;
    int taken = 0;
    auto matches = QRegularExpression(QStringLiteral("<p[^>]*>.*?</p>"), kBlock).globalMatch(inner);
    while (matches.hasNext() && taken < 5) {
        const QRegularExpressionMatch match = matches.next();
        paragraphs += match.captured(0);
        restFrom = match.capturedEnd(0);
        ++taken;
    }
    paragraphs.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin:1px 0'>"), Qt::CaseInsensitive);
    QString rest = inner.mid(restFrom).trimmed();
    rest.replace(QLatin1Char('\r'), QLatin1Char(' '));
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    rest = rest.simplified();
    tail.replace(QStringLiteral("cellpadding='6'"), QStringLiteral("cellpadding='2'"), Qt::CaseInsensitive);
    tail.replace(QStringLiteral("<th>"), QStringLiteral("<th bgcolor='#315979'>"), Qt::CaseInsensitive);
    QString shown = QStringLiteral("%1<div style='background-color:#103D6B;color:#F7FBFF;border:1px solid "
                                   "#1768B3;padding:4px 8px;font-size:14px'>%2</div><p style='margin:2px 0;"
                                   "color:#D6EAFF;font-size:13px'>%3</p>%4")
                        .arg(prefix, paragraphs, rest, tail);
    shown.replace(QStringLiteral("font-size:14px"), QStringLiteral("font-size:13px"), Qt::CaseInsensitive);
    return DarkenResultHtml(shown);
}

QString BossIncomeResultHtml(const QString &html)
{
    QString text = DarkenResultHtml(html);
    text.replace(QStringLiteral("font-size:15px"), QStringLiteral("font-size:14px"), Qt::CaseInsensitive);
    text.remove(Text("<h3>计算过程与说明</h3>"));
    text.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin-top:3px;margin-bottom:3px;line-height:125%'>"));
    return text;
}

QString PeoplePlanningResultHtml(const QString &html)
{
    QString text = html;
    const int table = text.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    if (table >= 0)
        text.truncate(table);
    text.remove(QRegularExpression(QStringLiteral("<h3[^>]*>.*?</h3>"), kBlock));
    text.replace(QStringLiteral("padding:18px;line-height:1.8"),
                 QStringLiteral("padding:4px 8px;line-height:125%;font-size:14px"));
    text.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin:1px 0'>"));
    text.replace(QStringLiteral("font-size:16px"), QStringLiteral("font-size:14px"));
    text = DarkenResultHtml(text);
    text.replace(QStringLiteral("font-size:15px"), QStringLiteral("font-size:13px"));
    return text;
}

}   // namespace smarttax::workspace

bool SmartTaxWorkspace::ReferenceChoicesStillCurrent(const SmartTaxResult &result)
{
    if (!result.ok)
        return true;
    // A dialog may have changed the regional data or the deduction rules
    // while the calculation ran.
    QString message;
    QString key;
    const QString &id = m_currentId;
    if ((Is(id, "intermediary") || Is(id, "income-forms") || Is(id, "internet-labor"))
        && !CheckPageChoices(&message, &key)) {
        ShowInputError(message, key);
        return false;
    }
    if (result.socialRegionVersion > 0 && !VerifySocialRegionCurrent(m_hosts->annualSocialChoice, &message)) {
        ShowInputError(message, QStringLiteral("social"));
        return false;
    }
    if (result.deductionRulesVersion > 0 && !m_hosts->annualDeductionChoice.MatchesCurrentRules(&message)) {
        ShowInputError(message, QStringLiteral("special"));
        return false;
    }
    return true;
}

void SmartTaxWorkspace::ShowPageResult(const SmartTaxResult &result)
{
    const SmartTaxScenario &scenario = CurrentScenario();
    const QString id = m_currentId;
    // What copy, export and the report use: the report itself where the
    // calculation wrote one.
    m_resultHtml = result.reportHtml.isEmpty()
        ? ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime(), PageChoiceTexts())
        : result.reportHtml;
    m_lastResult = result;
    if (Is(id, "annual-planning"))
        UpdateAnnualPlanningHints();
    ShowPeopleResults(result);
    m_resultBrowser->SetStatus(QString(), kIdleColour);
    if (IsUpliftOrAnnualPlanning(id)) {
        const bool annual = Is(id, "annual-planning");
        StyleResultBrowser(m_resultBrowser, annual ? 1 : 0);
        if (annual) {
            m_annualMonthly->show();
            m_lastFittedWidth = 0;
            m_resultBrowser->setHtml(AnnualPlanningResultHtml(result.html));
        } else {
            m_resultBrowser->setHtml(RestyleTaxBurdenResult(DarkenResultHtml(result.html)));
        }
        m_resultBrowser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_resultBrowser->horizontalScrollBar()->setValue(0);
        m_resultBrowser->verticalScrollBar()->setValue(0);
    } else {
        StyleResultBrowser(m_resultBrowser, 1);
        const QFontMetrics metrics(m_resultBrowser->font());
        const int width = m_resultBrowser->width();
        if (Is(id, "equity-structure")) {
            m_resultBrowser->setPlainText(Text("分析报告已生成。"));
        } else if (Is(id, "boss-income")) {
            m_resultBrowser->setHtml(BossIncomeResultHtml(result.html));
            m_resultBrowser->setWordWrapMode(QTextOption::WrapAnywhere);
            m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_resultBrowser->verticalScrollBar()->setValue(0);
            ShowCalculationTime();
            ArrangeBossIncomeResult();
        } else if (Is(id, "people-planning")) {
            m_resultBrowser->setHtml(PeoplePlanningResultHtml(result.html));
            FitPeoplePlanningResult();
        } else if (IsVatDualPage(id)) {
            m_resultBrowser->setHtml(TaxBurdenUi::ResultHtml(result, Is(id, "vat-sales")));
        } else if (!scenario.extraFields.isEmpty()) {
            m_resultBrowser->setHtml(RecordSummaryHtml(result, metrics, width));
        } else {
            m_resultBrowser->setHtml(ResultCardHtml(result, metrics, width));
        }
        m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    ShowModeCardResults(result);
    if (Is(id, "boss-income") || Is(id, "multi-source-income") || Is(id, "people-planning"))
        m_resultBrowser->FinishReveal();
    else
        m_resultBrowser->StartReveal();
    m_reportButton->setEnabled(true);
    if (Is(id, "intermediary")) {
        const bool report = !result.reportHtml.isEmpty();
        m_reportButton->show();
        m_reportButton->setEnabled(report);
        m_reportButton->setToolTip(report ? QString() : result.notes.join(QLatin1Char('\n')));
    }
    m_copyButton->setEnabled(true);
    m_exportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    m_statusLabel->setText(Text("计算完成；更改任一参数后需重新计算。"));
    if (Is(id, "equity-structure")) {
        // The report opens at once and its link goes; the page's save button,
        // whose pane the page hides, takes the link's place to keep the report.
        m_reportButton->hide();
        PlaceEquityExportLink();
        OpenReport();
    } else if (Is(id, "company-closure")) {
        LayoutScenarioPage();
        OpenReport();
    } else if (IsUpliftOrAnnualPlanning(id)) {
        LayoutScenarioPage();
        if (Is(id, "annual-planning")) {
            CollapseAnnualPlaceholder();
            QTimer::singleShot(0, this, &SmartTaxWorkspace::FitAnnualPlanningResult);
        }
    } else {
        LayoutScenarioPage();
    }
}

void SmartTaxWorkspace::CollapseAnnualPlaceholder()
{
    if (m_placeholderAnimation) {
        m_placeholderAnimation->stop();
        delete m_placeholderAnimation;
    }
    if (qgetenv("QRX_REDUCE_MOTION") == "1") {
        m_headerSpacer->setFixedHeight(0);
        return;
    }
    auto animation = new QVariantAnimation(this);
    animation->setStartValue(m_headerSpacer->minimumHeight());
    animation->setEndValue(0);
    animation->setDuration(240);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, &SmartTaxWorkspace::SetAnnualPreviewHeight);
    m_placeholderAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SmartTaxWorkspace::SetAnnualPreviewHeight(const QVariant &height)
{
    if (Is(m_currentId, "annual-planning") && !m_resultHtml.isEmpty())
        m_headerSpacer->setFixedHeight(height.toInt());
}

void SmartTaxWorkspace::FitAnnualPlanningResult()
{
    if (Is(m_currentId, "annual-planning"))
        FitResultViewHeight();
}

void SmartTaxWorkspace::StopAnnualPlaceholder()
{
    if (m_placeholderAnimation) {
        m_placeholderAnimation->stop();
        delete m_placeholderAnimation;
    }
}
