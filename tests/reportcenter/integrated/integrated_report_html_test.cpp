// The integrated report document: composition, resource embedding and the
// outline script run in headless Chromium.
#include "reportcenter/integrated/integrated_report_html.h"

#include "reportcenter/integrated/integrated_report_records.h"
#include "tests/support/report_browser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds small report drafts by hand, passes them to the composer and compares the resulting HTML
// with literal fragments. Chapters are held by shared pointer, so a test keeps its own handle and
// sees what composing did to a chapter's status and content. The resource tests call the resolving
// and embedding helpers directly, against a base document under :/historical/. The last test
// writes a composed document to a temporary directory and loads it in the browser twice, the
// second time with a probe script added that reports back through attributes of the root element.
QSharedPointer<IntegratedReportChapter> Chapter(const char *key, const char *title, const char *status,
                                                const QString &content = QString())
{
    auto chapter = QSharedPointer<IntegratedReportChapter>::create();
    chapter->key = QString::fromLatin1(key);
    chapter->title = QString::fromUtf8(title);
    chapter->status = QString::fromLatin1(status);
    chapter->content = content;
    return chapter;
}

// Returns an empty string when the resource cannot be opened, so a build without it shows up as a
// failed check on the exchange chapter, not as an error here.
QString ExchangeForm()
{
    QFile file(QStringLiteral(":/report-center/exchange.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Input for both the composing and the browser test. The same script is referenced twice, with a
// query and a fragment, so replacing one occurrence is not enough. The picture is already a data:
// address in single quotes. The h1 repeats the chapter title, and an h3 stands between the two h2
// headings, which matters for the outline's numbering.
const char kFinancial[] =
    "<html><head><script src=\"assets/historical/themes/roma.js?v=2#top\"></script></head><body>"
    "<h1>财务状况分析报告</h1><h2>一、偿债能力</h2><p>流动比率</p><h3>1. 短期</h3><h2>二、盈利能力</h2>"
    "<img src='data:image/png;base64,AAAA'><script src=\"assets/historical/themes/roma.js?v=2#top\"></script>"
    "</body></html>";

}   // namespace

// QtTest calls the private slots as tests, in the order they are declared. ResourceReferences runs
// once for each row that ResourceReferences_data adds.
class IntegratedReportHtmlTest : public QObject
{
    Q_OBJECT
private slots:
    void ComposesTheDocument();
    void NothingToShow();
    void ResourceReferences_data();
    void ResourceReferences();
    void StyleSheetEmbedsItsFonts();
    void Panels();
    void OutlineRunsInChromium();
};

// One chapter each of the statuses ready, missing and template, so that a single document shows
// how they differ. The fragments are compared literally, down to the quotes and the order of
// attributes, so a change to the composer's markup has to be made here too.
void IntegratedReportHtmlTest::ComposesTheDocument()
{
    IntegratedReportDraft draft;
    draft.company = QStringLiteral("甲乙******公司");
    draft.note = QStringLiteral("软件和信息技术服务业｜一般纳税人");
    // The cover prints draft.company as given, here already masked. The flag acts on the chapter's
    // own company name: 甲乙科技有限公司 appears in the context line as 甲乙******有限公司, with the legal form
    // kept.
    draft.hideCompany = true;
    auto financial = Chapter("financial", "财务状况分析报告", "ready", QString::fromUtf8(kFinancial));
    financial->company = QStringLiteral("甲乙科技有限公司");
    financial->period = QStringLiteral("2024年12月31日");
    auto invoices = Chapter("invoices", "进销项分析报告", "missing");
    // Holds the characters <, >, & and the double quote, so the notice check further down proves
    // that chapter text is escaped before it enters the markup.
    invoices->notice = QStringLiteral("未上传<进项>或销项明细 & \"说明\"");
    draft.chapters << financial << invoices << Chapter("exchange", "客户日常交流", "template", ExchangeForm());
    QString error;
    QVERIFY2(ComposeIntegratedReportHtml(&draft, &error), qPrintable(error));
    const QString &html = draft.document;
    QVERIFY(html.startsWith(QStringLiteral("<!doctype html><html lang='zh-CN'><head>")));
    QVERIFY(html.contains(QStringLiteral("<p class='company'>甲乙******公司</p><p class='subtitle'>财务分析 · 进销项分析 · 客户日常交流</p>")));
    // The first period comes from financial->period. The invoices chapter sets none, so its entry
    // shows the placeholder instead of being left out.
    QVERIFY(html.contains(QStringLiteral("<div><dt>财务资料期间</dt><dd>2024年12月31日</dd></div>"
                                         "<div><dt>发票资料期间</dt><dd>未提供／未识别</dd></div>")));
    // The inner list is composed empty. The document's script fills it in the browser, which
    // OutlineRunsInChromium checks.
    QVERIFY(html.contains(QStringLiteral("<li><a href='#chapter-financial'>一、财务状况分析报告<span class='toc-status'>已生成</span></a>"
                                         "<ol data-toc-children='financial'></ol></li>")));
    QVERIFY(html.contains(QStringLiteral("<h2>三、客户日常交流</h2><span>填写模板</span>")));
    QVERIFY(html.contains(QStringLiteral("<p class='notice'>未上传&lt;进项&gt;或销项明细 &amp; &quot;说明&quot;</p>")));
    QVERIFY(html.contains(QStringLiteral("<p class='context'>企业：甲乙******有限公司 · 资料期间：2024年12月31日</p>")));
    // A chapter without data keeps its place in the document as long as another chapter can be
    // shown.
    QVERIFY(html.contains(QStringLiteral("data-report-key='invoices' data-status='missing'")));
    // Both references embedded, the data: picture left alone, nothing external.
    QCOMPARE(financial->content.count(QStringLiteral("src=\"data:application/javascript;base64,")), 2);
    QVERIFY(financial->content.contains(QStringLiteral("src='data:image/png;base64,AAAA'")));
    QVERIFY(!html.contains(QStringLiteral("assets/historical")));
    QVERIFY(html.contains(QStringLiteral("<pre>")));   // licence texts
    // OutlineRunsInChromium inserts its probe in front of these closing tags, so it depends on
    // this ending.
    QVERIFY(html.endsWith(QStringLiteral("</script></body></html>")));

    // A tenth chapter is numbered with the decimal.
    IntegratedReportDraft many;
    // Chinese numerals reach up to nine: i = 8 gives 九、 and i = 9 gives 10、. The repeated key does
    // no harm, as only the headings are looked at.
    for (int i = 0; i < 10; ++i)
        many.chapters << Chapter("exchange", "章节", "template", QStringLiteral("<p>x</p>"));
    QVERIFY(ComposeIntegratedReportHtml(&many, &error));
    QVERIFY(many.document.contains(QStringLiteral("<h2>10、章节</h2>")));
    QVERIFY(many.document.contains(QStringLiteral("<h2>九、章节</h2>")));
}

// None of the three chapters can be shown: one fails while being composed, one arrives failed and
// one has no data. Composing must then report failure and give the reasons.
void IntegratedReportHtmlTest::NothingToShow()
{
    IntegratedReportDraft draft;
    draft.document = QStringLiteral("before");
    // Arrives as ready, but its script reference climbs out of the resource directory and cannot
    // be embedded.
    auto broken = Chapter("financial", "财务状况分析报告", "ready",
                          QStringLiteral("<script src='../../etc/passwd'></script>"));
    auto failed = Chapter("tax", "税务风险评估报告", "error");
    failed->notice = QStringLiteral("税务风险规则引擎执行失败");
    draft.chapters << broken << failed << Chapter("invoices", "进销项分析报告", "missing");
    QString error;
    QVERIFY(!ComposeIntegratedReportHtml(&draft, &error));
    // A headline, then one line of title and reason per failed chapter, in chapter order. The
    // missing invoices chapter has no notice and adds no line.
    QCOMPARE(error, QStringLiteral("没有可生成的章节，请补充有效资料或检查组件。\n"
                                   "财务状况分析报告：报告依赖资源不可用：../../etc/passwd\n"
                                   "税务风险评估报告：税务风险规则引擎执行失败"));
    // The change is visible through the test's own pointer: the status went from ready to error
    // and the content was emptied, so no half-embedded report remains.
    QCOMPARE(broken->status, QStringLiteral("error"));
    QVERIFY(broken->content.isEmpty());
    // A failed run leaves the earlier document as it was.
    QCOMPARE(draft.document, QStringLiteral("before"));
}

// An empty second column means that the reference must be refused.
void IntegratedReportHtmlTest::ResourceReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("resolved");
    // The leading assets/ is replaced by the resource root, and everything from the question mark
    // on is dropped.
    QTest::newRow("assets with query") << "assets/historical/echarts.min.js?v=5#x" << ":/historical/echarts.min.js";
    // Without the assets/ prefix the path is taken from the directory of the base document,
    // :/historical/.
    QTest::newRow("relative") << "themes/roma.js" << ":/historical/themes/roma.js";
    QTest::newRow("climbs out") << "../report-center/batch.py" << "";
    QTest::newRow("web address") << "https://cdn.example/echarts.js" << "";
    QTest::newRow("drive") << "C:/echarts.js" << "";
    QTest::newRow("absolute") << "/historical/echarts.min.js" << "";
    // Starts with the accepted prefix and leaves the directory afterwards, so a check of the
    // prefix alone would let it through.
    QTest::newRow("assets climbing out") << "assets/historical/../../report-center/batch.py" << "";
}

// Resolving and embedding must agree: a data address is made exactly when the reference resolves.
// The accepted rows therefore need their files present among the built-in resources.
void IntegratedReportHtmlTest::ResourceReferences()
{
    QFETCH(QString, reference);
    QFETCH(QString, resolved);
    QCOMPARE(ResolveHistoricalResource(reference, QStringLiteral(":/historical/report.html")), resolved);
    QString uri;
    QString error;
    QCOMPARE(ResourceDataUri(reference, QStringLiteral(":/historical/report.html"), &uri, &error), !resolved.isEmpty());
    // The message quotes the reference as written in the report, not a resolved path.
    if (resolved.isEmpty())
        QCOMPARE(error, QStringLiteral("报告依赖资源不可用：") + reference);
}

// Embedding has to go one level deeper for a style sheet: the fonts it names by relative path must
// become data addresses too, since a path such as ../webfonts/ leads nowhere from inside a data
// address.
void IntegratedReportHtmlTest::StyleSheetEmbedsItsFonts()
{
    QString uri;
    QString error;
    QVERIFY2(ResourceDataUri(QStringLiteral("assets/historical/fontawesome/css/all.min.css"),
                             QStringLiteral(":/historical/report.html"), &uri, &error),
             qPrintable(error));
    QVERIFY(uri.startsWith(QStringLiteral("data:text/css;base64,")));
    // The prefix checked above is 21 characters long, 5 for data:, 8 for text/css and 8 for
    // ;base64, with its comma, so the rest is pure base64.
    const QString css = QString::fromUtf8(QByteArray::fromBase64(uri.mid(21).toLatin1()));
    QVERIFY(css.contains(QStringLiteral("url(\"data:")));
    QVERIFY(!css.contains(QStringLiteral("../webfonts/")));
}

// The section is matched whatever the case of its tag, the kind of quotes, further attributes or a
// space in the closing tag, and both copies go. That applies to the equity chapter; the same text
// under the tax key comes back unchanged.
void IntegratedReportHtmlTest::Panels()
{
    const QString equity = QStringLiteral("<body><section id='smart-tax-context'>参数</section><p>股权</p>"
                                          "<SECTION class='x' id=\"smart-tax-context\">再一次</section ></body>");
    QCOMPARE(ExtractRequestedPanels(QStringLiteral("equity"), equity), QStringLiteral("<body><p>股权</p></body>"));
    QCOMPARE(ExtractRequestedPanels(QStringLiteral("tax"), equity), equity);
    QCOMPARE(ChapterStatusLabel(QStringLiteral("inapplicable")), QStringLiteral("不适用"));
    QCOMPARE(ChapterStatusLabel(QStringLiteral("missing")), QStringLiteral("缺少资料"));
}

void IntegratedReportHtmlTest::OutlineRunsInChromium()
{
    IntegratedReportDraft draft;
    draft.company = QStringLiteral("甲乙科技有限公司");
    draft.hideCompany = false;
    draft.chapters << Chapter("financial", "财务状况分析报告", "ready", QString::fromUtf8(kFinancial))
                   << Chapter("exchange", "客户日常交流", "template", ExchangeForm());
    QString error;
    QVERIFY2(ComposeIntegratedReportHtml(&draft, &error), qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(draft.document.toUtf8());
    // Closing flushes the buffered text, so the browser reads the whole page.
    file.close();
    const QString dom = DumpRenderedDom(path, {QStringLiteral("data-integrated-report-ready=true")}, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QVERIFY2(dom.contains(QStringLiteral("data-integrated-report-ready=\"true\"")), qPrintable(dom.left(400)));
    // The second-level headings of the chapter in the table of contents,
    // renumbered; the repeated report title is dropped.
    QVERIFY2(dom.contains(QStringLiteral("<a href=\"#outline-financial-0\">（一）偿债能力</a>")), qPrintable(dom.right(3000)));
    // The index in the anchor counts h3 headings as well: the h3 took 1, so the second h2 is 2,
    // although its printed number is （二）.
    QVERIFY(dom.contains(QStringLiteral("<a href=\"#outline-financial-2\">（二）盈利能力</a>")));
    QVERIFY(dom.contains(QStringLiteral("data-outline-ready=\"true\"")));

    // The exchange copy: typed text goes into the saved copy, which carries
    // no readiness flag and no filled table of contents.
    const QString probe = QStringLiteral(
        "<script>(function(){var root=document.documentElement;function typed(){"
        "var frame=document.querySelector('[data-report-key=\"exchange\"] iframe');"
        "var field=frame.contentDocument.querySelector('[data-exchange-field=\"record\"]');"
        "field.textContent='第一行\\n第二行';"
        "window.integratedReportCompleteCopy().text().then(function(text){"
        "var copy=new DOMParser().parseFromString(text,'text/html');"
        "var inner=new DOMParser().parseFromString(copy.querySelector('[data-report-key=\"exchange\"] iframe')"
        ".getAttribute('srcdoc'),'text/html');"
        "document.documentElement.dataset.copyRecord=inner.querySelector('[data-exchange-field=\"record\"]').textContent;"
        "document.documentElement.dataset.copyReady=String(copy.documentElement.hasAttribute('data-integrated-report-ready'));"
        "document.documentElement.dataset.copyToc=String(copy.querySelectorAll('[data-toc-children] li').length);"
        "});}"
        "if(root.dataset.integratedReportReady==='true')typed();"
        "else new MutationObserver(function(changes,observer){if(root.dataset.integratedReportReady!=='true')return;"
        "observer.disconnect();typed();}).observe(root,{attributes:true});})();</script>");
    // Placed last in the body, the probe runs after the document's own scripts. The readiness flag
    // may be set before or after that, so it checks the flag first and otherwise watches the
    // root's attributes until it turns true.
    QString withProbe = draft.document;
    withProbe.replace(QStringLiteral("</body></html>"), probe + QStringLiteral("</body></html>"));
    QFile probed(path);
    QVERIFY(probed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    probed.write(withProbe.toUtf8());
    probed.close();
    // The copy is read asynchronously, so the probe leaves its findings on the root element, where
    // the dumped DOM shows them.
    const QString copied = DumpRenderedDom(
        path, {QStringLiteral("data-copy-record"), QStringLiteral("data-copy-ready"), QStringLiteral("data-copy-toc")},
        &error);
    // The typed line break must survive two levels of escaping, the form inside srcdoc and srcdoc
    // inside the copy.
    QVERIFY2(copied.contains(QStringLiteral("data-copy-record=\"第一行\n第二行\"")), qPrintable(copied.left(600)));
    QVERIFY(copied.contains(QStringLiteral("data-copy-ready=\"false\"")));
    QVERIFY(copied.contains(QStringLiteral("data-copy-toc=\"0\"")));
}

QTEST_GUILESS_MAIN(IntegratedReportHtmlTest)
#include "integrated_report_html_test.moc"
