#include "reportcenter/integrated/integrated_report_html.h"

#include "common/mask_company_name.h"
#include "reportcenter/integrated/integrated_report_records.h"
#include "smarttax/engine/scenario_catalogue.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace {

const QString kUnknown = QStringLiteral("未提供／未识别");

QString Escape(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

QString Numeral(int position)
{
    static const QStringList numerals{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                      QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
    return position <= 9 ? numerals.at(position - 1) : QString::number(position);
}

bool ReadResource(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// "." and ".." segments and doubled separators resolved.
QString CleanPath(const QString &path)
{
    const bool resource = path.startsWith(QStringLiteral(":/"));
    const QStringList parts = path.mid(resource ? 2 : 0).split(QLatin1Char('/'));
    QStringList kept;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (kept.isEmpty())
                return QString();
            kept.removeLast();
            continue;
        }
        kept << part;
    }
    return (resource ? QStringLiteral(":/") : QString()) + kept.join(QLatin1Char('/'));
}

QString ClosureSourceReference()
{
    for (const smarttax::SmartTaxScenario &scenario : smarttax::OwnScenarioCatalogue())
        if (scenario.id == QLatin1String("company-closure"))
            return scenario.source;
    return QString();
}

}   // namespace

QString ChapterStatusLabel(const QString &status)
{
    if (status == QLatin1String("ready"))
        return QStringLiteral("已生成");
    if (status == QLatin1String("partial"))
        return QStringLiteral("部分资料已展示");
    if (status == QLatin1String("template"))
        return QStringLiteral("填写模板");
    if (status == QLatin1String("error"))
        return QStringLiteral("生成失败");
    if (status == QLatin1String("inapplicable"))
        return QStringLiteral("不适用");
    return QStringLiteral("缺少资料");
}

QString ResolveHistoricalResource(const QString &reference, const QString &basePath)
{
    QString path = reference;
    const int query = path.indexOf(QLatin1Char('?'));
    if (query >= 0)
        path.truncate(query);
    const int fragment = path.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        path.truncate(fragment);
    QString resolved;
    if (path.startsWith(QStringLiteral("assets/historical/")))
        resolved = CleanPath(QStringLiteral(":/historical/") + path.mid(18));
    else if (path.contains(QLatin1Char(':')) || path.startsWith(QLatin1Char('/')))
        return QString();
    else
        resolved = CleanPath(QFileInfo(basePath).path() + QLatin1Char('/') + path);
    return resolved.startsWith(QStringLiteral(":/historical/")) ? resolved : QString();
}

bool ResourceDataUri(const QString &reference, const QString &basePath, QString *uri, QString *error)
{
    if (reference.startsWith(QStringLiteral("data:"))) {
        *uri = reference;
        return true;
    }
    const QString path = ResolveHistoricalResource(reference, basePath);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("报告依赖资源不可用：%1").arg(reference.left(160));
        return false;
    }
    QByteArray bytes = file.readAll();
    QString type;
    if (path.endsWith(QStringLiteral(".js"))) {
        type = QStringLiteral("application/javascript");
    } else if (path.endsWith(QStringLiteral(".css"))) {
        type = QStringLiteral("text/css");
        static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^)'\"\\s]+)['\"]?\\s*\\)"));
        QString text = QString::fromUtf8(bytes);
        const QString original = text;
        for (auto it = url.globalMatch(original); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString inner = match.captured(1);
            if (inner.startsWith(QStringLiteral("data:")) || inner.startsWith(QLatin1Char('#')))
                continue;
            QString nested;
            if (!ResourceDataUri(inner, path, &nested, error))
                return false;
            text.replace(match.captured(0), QStringLiteral("url(\"") + nested + QStringLiteral("\")"));
        }
        bytes = text.toUtf8();
    } else {
        type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    }
    *uri = QStringLiteral("data:") + type + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
    return true;
}

bool EmbedChapterResources(QString *html, QString *error)
{
    static const QRegularExpression tag(
        QStringLiteral("<(?:script|link|img)\\b[^>]*\\b(?:src|href)\\s*=\\s*([\"'])([^\"']+)\\1[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    const QString original = *html;
    for (auto it = tag.globalMatch(original); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString reference = match.captured(2);
        if (reference.startsWith(QStringLiteral("data:")))
            continue;
        QString uri;
        if (!ResourceDataUri(reference, QStringLiteral(":/historical/report.html"), &uri, error))
            return false;
        QString replaced = match.captured(0);
        replaced.replace(match.capturedStart(2) - match.capturedStart(0), reference.size(), uri);
        html->replace(match.captured(0), replaced);
    }
    return true;
}

QString ExtractRequestedPanels(const QString &key, const QString &html)
{
    QString out = html;
    if (key == QLatin1String("equity")) {
        static const QRegularExpression panel(
            QStringLiteral("<section\\b[^>]*\\bid\\s*=\\s*(['\"])smart-tax-context\\1[^>]*>[\\s\\S]*?</section\\s*>"),
            QRegularExpression::CaseInsensitiveOption);
        for (QRegularExpressionMatch match = panel.match(out); match.hasMatch(); match = panel.match(out))
            out.remove(match.capturedStart(0), match.capturedLength(0));
    } else if (key == QLatin1String("closure")) {
        const QRegularExpression note(QStringLiteral("<p>来源：") + QRegularExpression::escape(ClosureSourceReference())
                                      + QStringLiteral("。保留[^<>。；]*报告逻辑和措辞；未据此核准现行政策或个案适用性。</p>"));
        const QRegularExpressionMatch match = note.match(out);
        if (match.hasMatch())
            out.replace(match.captured(0), QString());
    }
    return out;
}

bool ComposeIntegratedReportHtml(IntegratedReportDraft *draft, QString *error)
{
    for (const QSharedPointer<IntegratedReportChapter> &chapter : draft->chapters) {
        if (chapter->content.isEmpty())
            continue;
        QString content = ExtractRequestedPanels(chapter->key, chapter->content);
        QString failure;
        if (!EmbedChapterResources(&content, &failure)) {
            chapter->status = QStringLiteral("error");
            chapter->notice = failure;
            chapter->content.clear();
            continue;
        }
        chapter->content = content;
    }
    bool usable = false;
    for (const QSharedPointer<IntegratedReportChapter> &chapter : draft->chapters)
        usable = usable || chapter->status == QLatin1String("ready") || chapter->status == QLatin1String("partial")
                 || chapter->status == QLatin1String("template");
    if (!usable) {
        QString message = QStringLiteral("没有可生成的章节，请补充有效资料或检查组件。");
        for (const QSharedPointer<IntegratedReportChapter> &chapter : draft->chapters)
            if (chapter->status != QLatin1String("missing"))
                message += QLatin1Char('\n') + chapter->title + QStringLiteral("：") + chapter->notice;
        *error = message;
        return false;
    }
    QString css;
    QString outline;
    if (!ReadResource(QStringLiteral(":/report-center/document.css"), &css)
        || !ReadResource(QStringLiteral(":/report-center/outline.js"), &outline)) {
        *error = QStringLiteral("报告排版资源缺失。");
        return false;
    }

    static const QList<QPair<QString, QString>> subtitleLabels{
        {QStringLiteral("financial"), QStringLiteral("财务分析")}, {QStringLiteral("tax"), QStringLiteral("税务分析")},
        {QStringLiteral("invoices"), QStringLiteral("进销项分析")}, {QStringLiteral("closure"), QStringLiteral("科目建议")},
        {QStringLiteral("equity"), QStringLiteral("股权结构")},   {QStringLiteral("appendix"), QStringLiteral("上传资料附件")},
        {QStringLiteral("exchange"), QStringLiteral("客户日常交流")}};
    QStringList subtitle;
    bool statementChapters = false;
    QString statementPeriod;
    const IntegratedReportChapter *invoices = nullptr;
    for (const QSharedPointer<IntegratedReportChapter> &chapter : draft->chapters) {
        for (const auto &label : subtitleLabels)
            if (label.first == chapter->key)
                subtitle << label.second;
        if (chapter->key == QLatin1String("financial") || chapter->key == QLatin1String("tax")
            || chapter->key == QLatin1String("closure")) {
            statementChapters = true;
            if (statementPeriod.isEmpty())
                statementPeriod = chapter->period;
        }
        if (chapter->key == QLatin1String("invoices") && !invoices)
            invoices = chapter.data();
    }

    QString html;
    html += QStringLiteral("<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><meta name='viewport' "
                           "content='width=device-width,initial-scale=1'><title>企业综合分析报告</title><style>")
            + css
            + QStringLiteral("</style></head><body><header class='cover'><div><h1>企业综合<br>分析报告</h1>"
                             "<p class='company'>")
            + Escape(draft->company) + QStringLiteral("</p><p class='subtitle'>")
            + Escape(subtitle.join(QStringLiteral(" · "))) + QStringLiteral("</p><dl>");
    if (statementChapters)
        html += QStringLiteral("<div><dt>财务资料期间</dt><dd>")
                + Escape(statementPeriod.isEmpty() ? kUnknown : statementPeriod) + QStringLiteral("</dd></div>");
    if (invoices)
        html += QStringLiteral("<div><dt>发票资料期间</dt><dd>")
                + Escape(invoices->period.isEmpty() ? kUnknown : invoices->period) + QStringLiteral("</dd></div>");
    html += QStringLiteral("<div><dt>出具日期</dt><dd>%1</dd></div></dl></div><div class='cover-foot'>"
                           "本报告依据所提供资料生成，各章节保留自身资料期间与适用口径。</div></header>")
                .arg(QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")));
    html += QStringLiteral("<div class='report-actions'><button type='button' id='report-save-copy'>另存完整报告</button>"
                           "<span id='report-save-status' role='status'>交流内容可填写；修改后请另存。</span></div>"
                           "<nav class='toc' id='report-toc' aria-label='报告目录'><h2>目录</h2>"
                           "<p>点击章节或子项目查看内容 · 目录列至二级</p><ol>");
    for (int i = 0; i < draft->chapters.size(); ++i) {
        const IntegratedReportChapter &chapter = *draft->chapters.at(i);
        html += QStringLiteral("<li><a href='#chapter-") + chapter.key + QStringLiteral("'>") + Numeral(i + 1)
                + QStringLiteral("、") + Escape(chapter.title) + QStringLiteral("<span class='toc-status'>")
                + ChapterStatusLabel(chapter.status) + QStringLiteral("</span></a><ol data-toc-children='")
                + chapter.key + QStringLiteral("'></ol></li>");
    }
    html += QStringLiteral("</ol></nav><main><p class='context'>") + Escape(draft->note) + QStringLiteral("</p>");
    for (int i = 0; i < draft->chapters.size(); ++i) {
        const IntegratedReportChapter &chapter = *draft->chapters.at(i);
        const QString company = MaskCompanyName(chapter.company, draft->hideCompany);
        html += QStringLiteral("<section class='chapter' id='chapter-") + chapter.key
                + QStringLiteral("' data-report-key='") + chapter.key + QStringLiteral("' data-status='")
                + chapter.status + QStringLiteral("'><div class='chapter-head'><h2>") + Numeral(i + 1)
                + QStringLiteral("、") + Escape(chapter.title) + QStringLiteral("</h2><span>")
                + ChapterStatusLabel(chapter.status)
                + QStringLiteral("</span><a href='#report-toc'>返回目录</a></div><p class='context'>企业：")
                + Escape(company.isEmpty() ? kUnknown : company) + QStringLiteral(" · 资料期间：")
                + Escape(chapter.period.isEmpty() ? kUnknown : chapter.period) + QStringLiteral("</p>");
        if (!chapter.notice.isEmpty())
            html += QStringLiteral("<p class='notice'>") + Escape(chapter.notice) + QStringLiteral("</p>");
        if (!chapter.content.isEmpty())
            html += QStringLiteral("<iframe title='") + Escape(chapter.title) + QStringLiteral("' srcdoc=\"")
                    + Escape(chapter.content) + QStringLiteral("\"></iframe>");
        html += QStringLiteral("</section>");
    }
    html += QStringLiteral("</main><footer><p>本报告按所提供资料分别生成各章节。缺失、失败或不适用的章节不代表没有风险；"
                           "财务、税务、注销及股权建议保留原报告的适用范围和免责声明，不作为纳税申报或最终应缴税额凭证。"
                           "</p><details><summary>图表与字体资源许可</summary>");
    for (QDirIterator it(QStringLiteral(":/historical/licenses"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QString text;
        if (ReadResource(it.next(), &text))
            html += QStringLiteral("<pre>") + Escape(text) + QStringLiteral("</pre>");
    }
    QString exchange;
    if (!ReadResource(QStringLiteral(":/report-center/exchange.js"), &exchange)) {
        *error = QStringLiteral("报告另存组件缺失。");
        return false;
    }
    html += QStringLiteral("</details></footer><script>") + outline + QStringLiteral("</script><script>") + exchange
            + QStringLiteral("</script></body></html>");
    draft->document = html;
    return true;
}
