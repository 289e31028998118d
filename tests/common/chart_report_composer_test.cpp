#include "tests/support/report_browser.h"

#include "common/chart_report_composer.h"
#include "common/report_asset_inliner.h"
#include "common/report_cdn_links.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool SaveText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

QString Doubled(QString text)
{
    text.replace(QLatin1String("{"), QLatin1String("{{"));
    text.replace(QLatin1String("}"), QLatin1String("}}"));
    return text;
}

// Every chart kind the reports use. The self-contained form carries only the
// core chart library, so it leaves out the 3D, liquid-fill and word-cloud
// charts (the lines marked "@").
QString BrowserScript(bool withExtensions)
{
    QString script = QStringLiteral(R"(
bar = Bar(init_opts=opts.InitOpts(theme='macarons', width='600px', height='300px'))
bar = bar.add_xaxis(['一月', '二月']).add_yaxis('收入', [1, 2.5], label_opts=opts.LabelOpts(formatter=JsCode("function(p){return p.value + '万';}")))
bar = bar.set_global_opts(title_opts=opts.TitleOpts(title='收入'), tooltip_opts=opts.TooltipOpts(trigger='axis'), yaxis_opts=opts.AxisOpts(name='万元'))
bar_html = bar.render_embed()
line = Line(init_opts=opts.InitOpts(theme='walden', width='600px', height='300px')).add_xaxis(['a', 'b', 'c']).add_yaxis('L', [3, 4, 2], is_smooth=True)
line_html = line.render_embed()
pie_html = Pie(init_opts=opts.InitOpts(width='500px', height='300px')).add('P', [['甲', 1], ['乙', 2]]).set_series_opts(label_opts=opts.LabelOpts(formatter='{b}: {d}%')).render_embed()
@liquid_html = Liquid(init_opts=opts.InitOpts(width='300px', height='300px')).add('lq', [0.6], is_outline_show=False).render_embed()
@cloud_html = WordCloud(init_opts=opts.InitOpts(width='400px', height='300px')).add('w', [['税', 10], ['费', 5], ['票', 7]], shape=SymbolType.RECT).render_embed()
gauge_html = Gauge(init_opts=opts.InitOpts(width='300px', height='300px')).add('g', [['得分', 85]]).render_embed()
radar_html = Radar(init_opts=opts.InitOpts(width='400px', height='300px')).add_schema(schema=[{'name': 'a', 'max': 10}, {'name': 'b', 'max': 10}, {'name': 'c', 'max': 10}]).add('r', [[5, 6, 7]]).render_embed()
treemap_html = TreeMap(init_opts=opts.InitOpts(width='400px', height='300px')).add('t', [{'name': 'a', 'value': 3}, {'name': 'b', 'value': 2}]).render_embed()
tree_html = Tree(init_opts=opts.InitOpts(width='400px', height='300px')).add('t', [{'name': 'root', 'children': [{'name': 'x'}, {'name': 'y'}]}]).render_embed()
top = Bar().add_xaxis(['a', 'b']).add_yaxis('A', [1, 2])
bottom = Line().add_xaxis(['a', 'b']).add_yaxis('B', [2, 1])
grid_html = Grid(init_opts=opts.InitOpts(width='600px', height='400px', theme='chalk')).add(top, grid_opts=opts.GridOpts(pos_bottom='60%')).add(bottom, grid_opts=opts.GridOpts(pos_top='60%')).render_embed()
@bars_html = Bar3D(init_opts=opts.InitOpts(width='600px', height='400px')).add('b', [[0, 0, 1], [1, 1, 2]], xaxis3d_opts={'type': 'category', 'data': ['a', 'b']}, yaxis3d_opts={'type': 'category', 'data': ['x', 'y']}, zaxis3d_opts={'type': 'value'}, grid3d_opts={'boxWidth': 100}).render_embed()
scatter_html = Scatter(init_opts=opts.InitOpts(width='400px', height='300px', theme='dark')).add_xaxis(['a', 'b']).add_yaxis('s', [1, 3]).render_embed()
note_html = f'<p class="text-primary font-bold">共 {len_text} 张图表</p>'
)");
    script.replace(QLatin1String("{len_text}"), QString::number(withExtensions ? 12 : 9));
    if (withExtensions)
        return script.replace(QLatin1String("@"), QString());
    QStringList lines = script.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1Char('@')))
            line = line.mid(1, line.indexOf(QLatin1Char(' ')) - 1) + QStringLiteral(" = ''");
    }
    return lines.join(QLatin1Char('\n'));
}

QString BrowserTemplate(const QString &tailwindLink)
{
    return QStringLiteral(
               "<!DOCTYPE html>\\n<html lang=\\\"zh-CN\\\">\\n<head>\\n<meta charset=\\\"utf-8\\\">\\n%1\\n"
               "<script src=\\\"%2\\\"></script>\\n"
               "<script>tailwind.config = {{ theme: {{ extend: {{ colors: {{ primary: '#165DFF' }} }} }} }};</script>\\n"
               "<link rel=\\\"stylesheet\\\" href=\\\"%3\\\">\\n<link rel=\\\"stylesheet\\\" href=\\\"%4\\\">\\n"
               "<script src=\\\"%5\\\"></script>\\n<script src=\\\"%6\\\"></script>\\n</head>\\n<body>\\n"
               "<h1><i class=\\\"fa fa-bar-chart\\\"></i>报告</h1>{note_html}\\n"
               "{bar_html}{line_html}{pie_html}{liquid_html}{cloud_html}{gauge_html}{radar_html}{treemap_html}"
               "{tree_html}{grid_html}{bars_html}{scatter_html}\\n"
               "<div style=\\\"width:400px;height:200px\\\"><canvas id=\\\"cjs\\\"></canvas></div>\\n"
               "<script>new Chart(document.getElementById('cjs'), {{type: 'bar', data: {{labels: ['a', 'b'], "
               "datasets: [{{label: 'x', data: [1, 2]}}]}}, plugins: [ChartDataLabels]}});</script>\\n%7\\n"
               "</body>\\n</html>\\n")
        .arg(Doubled(ScriptErrorMarker()), tailwindLink, QLatin1String(kFontAwesome6CdnLink),
             QLatin1String(kFontAwesome4CdnLink), QLatin1String(kChartJsCdnLink), QLatin1String(kDataLabelsCdnLink),
             Doubled(ChartCheckScript()));
}

const QString kMinimalTemplate = QStringLiteral("<html lang=\\\"zh-CN\\\"><head></head><body>{a_html}</body></html>");

} // namespace

class ChartReportComposerTest : public QObject
{
    Q_OBJECT
private slots:
    void FillsTemplate_data();
    void FillsTemplate();
    void ComposesWithoutCharts();
    void ThemeTags_data();
    void ThemeTags();
    void EscapesScriptEnd();
    void MarkersFollowTheThreadSwitch();
    void KeepsDocumentsWithoutAnchors();
    void CopiesAssetsOnce();
    void ComposedReportRendersInBrowser();
    void InlinedReportRendersInBrowser();
    void BrowserCheckSeesFaults();
    void InlinesFontsAndTailwind();
    void MissingAssetNamesThePath();
};

void ChartReportComposerTest::FillsTemplate_data()
{
    QTest::addColumn<QString>("reportTemplate");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::newRow("braces escapes placeholder") << "a{{b}}c\\n{x_html}" << "a{b}c\n<div></div>" << "";
    QTest::newRow("other escapes") << "\\t\\r\\\\\\'\\\"" << "\t\r\\'\"" << "";
    QTest::newRow("unknown escape kept") << "\\q" << "\\q" << "";
    QTest::newRow("backslash at end") << "a\\" << "a\\" << "";
    QTest::newRow("value inserted unchanged") << "{raw}" << "{x}\\n" << "";
    QTest::newRow("single closing brace") << "a}b" << "" << QString::fromUtf8("报告模板存在未配对的括号");
    QTest::newRow("unclosed placeholder") << "a{chart" << "" << QString::fromUtf8("报告缺少图表内容：chart");
    QTest::newRow("unknown placeholder") << "{y_html}" << "" << QString::fromUtf8("报告缺少图表内容：y_html");
    QTest::newRow("names taken exactly") << "{ x_html}" << "" << QString::fromUtf8("报告缺少图表内容： x_html");
}

void ChartReportComposerTest::FillsTemplate()
{
    QFETCH(QString, reportTemplate);
    QFETCH(QString, output);
    QFETCH(QString, error);
    const QMap<QString, QString> placeholders{{QStringLiteral("x_html"), QStringLiteral("<div></div>")},
                                              {QStringLiteral("raw"), QStringLiteral("{x}\\n")}};
    QString filled = QStringLiteral("stale");
    QString message;
    QCOMPARE(FillReportTemplate(reportTemplate, placeholders, &filled, &message), error.isEmpty());
    QCOMPARE(message, error);
    if (error.isEmpty())
        QCOMPARE(filled, output);
}

void ChartReportComposerTest::ComposesWithoutCharts()
{
    QString document;
    QString error;
    QVERIFY2(ComposeChartReport(QStringLiteral("a_html = '<p>x</p>'"), kMinimalTemplate, -2, &document, &error),
             qPrintable(error));
    QVERIFY(document.contains(QLatin1String("<html lang=\"zh-CN\" data-report-theme=\"-2\">")));
    QVERIFY(document.contains(QLatin1String("<script>\nwindow.historicalReportCharts=[];\n"
                                            "document.documentElement.dataset.reportChartsReady='true';\n</script>\n</body>")));
    for (const char *library : {"echarts.min.js", "echarts-gl.min.js", "echarts-liquidfill.min.js", "echarts-wordcloud.min.js"})
        QVERIFY(document.contains(QStringLiteral("<script src=\"assets/historical/%1\"></script>\n").arg(QLatin1String(library))));
    QVERIFY(document.indexOf(QLatin1String("echarts-wordcloud.min.js")) < document.indexOf(QLatin1String("</head>")));
}

void ChartReportComposerTest::ThemeTags_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("themeTags");
    QTest::addColumn<QString>("error");
    QTest::newRow("two macarons charts") << "a_html = Bar(init_opts=opts.InitOpts(theme='macarons')).render_embed()\n"
                                            "b = Pie(init_opts=opts.InitOpts(theme='macarons')).render_embed()"
                                         << 1 << "";
    QTest::newRow("dark is built in") << "a_html = Bar(init_opts=opts.InitOpts(theme='dark')).render_embed()" << 0 << "";
    QTest::newRow("unknown theme") << "a_html = Bar(init_opts=opts.InitOpts(theme='neon')).render_embed()" << 0
                                   << QString::fromUtf8("图表主题资源缺失：neon");
    QTest::newRow("compile error") << "a_html = Bar().nope()" << 0
                                   << QString::fromUtf8("报告图表转换失败：unsupported chart operation: nope");
}

void ChartReportComposerTest::ThemeTags()
{
    QFETCH(QString, script);
    QFETCH(int, themeTags);
    QFETCH(QString, error);
    QString document;
    QString message;
    QCOMPARE(ComposeChartReport(script, kMinimalTemplate, 0, &document, &message), error.isEmpty());
    QCOMPARE(message, error);
    if (error.isEmpty())
        QCOMPARE(document.count(QLatin1String("assets/historical/themes/")), themeTags);
}

void ChartReportComposerTest::EscapesScriptEnd()
{
    QString document;
    QString error;
    QVERIFY(ComposeChartReport(QStringLiteral("a_html = Bar().set_global_opts(title_opts=opts.TitleOpts(title='</script><b>')).render_embed()"),
                               kMinimalTemplate, 0, &document, &error));
    QVERIFY(document.contains(QLatin1String("\"text\":\"<\\/script><b>\"")));
    QCOMPARE(document.count(QLatin1String("</script>")), 5);   // four library tags and the chart script
}

void ChartReportComposerTest::MarkersFollowTheThreadSwitch()
{
    const QString script = QStringLiteral("a_html = Bar().render_embed()");
    QString plain;
    QString marked;
    QString error;
    QVERIFY(!ReportBlockMarkers());
    QVERIFY(ComposeChartReport(script, kMinimalTemplate, 0, &plain, &error));
    const bool previous = ReportBlockMarkers();
    ReportBlockMarkers() = true;
    bool otherThread = true;
    QThread *thread = QThread::create([&otherThread] { otherThread = ReportBlockMarkers(); });
    thread->start();
    thread->wait();
    delete thread;
    QVERIFY(ComposeChartReport(script, kMinimalTemplate, 0, &marked, &error));
    ReportBlockMarkers() = previous;
    QVERIFY(!otherThread);
    QVERIFY(!plain.contains(QLatin1String("/*report-chart:")));
    const int begin = marked.indexOf(QLatin1String("/*report-chart:historical_chart_1:begin*/var historical_chart_1=echarts.init("));
    const int end = marked.indexOf(QLatin1String("window.historicalReportCharts.push(historical_chart_1);\n/*report-chart:historical_chart_1:end*/"));
    QVERIFY(begin > 0);
    QVERIFY(end > begin);
}

void ChartReportComposerTest::KeepsDocumentsWithoutAnchors()
{
    QString document;
    QString error;
    QVERIFY(ComposeChartReport(QStringLiteral("a_html = 'x'"), QStringLiteral("<html><p>{a_html}</p></html>"), 3,
                               &document, &error));
    QCOMPARE(document, QStringLiteral("<html><p>x</p></html>"));
}

void ChartReportComposerTest::CopiesAssetsOnce()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY2(CopyReportAssets(folder.path(), &error), qPrintable(error));
    const QString root = folder.filePath(QStringLiteral("assets/historical/"));
    for (const char *file : {"echarts.min.js", "themes/walden.js", "fontawesome4/fonts/fontawesome-webfont.woff2",
                             "fontawesome/webfonts/fa-solid-900.woff2", "provenance.json", "tailwind.js"})
        QVERIFY2(QFile::exists(root + QLatin1String(file)), file);
    QVERIFY(!QFile::exists(root + QLatin1String("historical-chart-schema.json")));
    QFile provenance(root + QLatin1String("provenance.json"));
    QVERIFY(provenance.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(provenance.readAll()).array();
    QVERIFY(entries.size() > 40);
    for (const QJsonValue &entry : entries) {
        const QString file = entry.toObject().value(QStringLiteral("file")).toString();
        QFile copy(root + file);
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(file));
        QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(copy.readAll(), QCryptographicHash::Sha256).toHex()),
                 entry.toObject().value(QStringLiteral("sha256")).toString());
    }
    QVERIFY(!CopyReportAssets(folder.path(), &error));
    QVERIFY2(error.startsWith(QString::fromUtf8("无法写入报告资源：")), qPrintable(error));
}

void ChartReportComposerTest::ComposedReportRendersInBrowser()
{
    QTemporaryDir folder;
    folder.setAutoRemove(false);   // kept for a look when a check fails
    QString error;
    QVERIFY2(CopyReportAssets(folder.path(), &error), qPrintable(error));
    QString document;
    QVERIFY2(ComposeChartReport(BrowserScript(true), BrowserTemplate(QLatin1String(kTailwindCdnLink)), 2, &document, &error),
             qPrintable(error));
    QVERIFY(!document.contains(QLatin1String("https://")));
    const QString path = folder.filePath(QString::fromUtf8("财务状况分析报告.html"));
    QVERIFY(SaveText(path, document));
    const QString dom = DumpRenderedDom(path, ChartCheckRecords(), &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QString why;
    QVERIFY2(ChartsRendered(dom, 12, &why), qPrintable(why + QStringLiteral(" in ") + path));
    QVERIFY2(dom.contains(QLatin1String("text-primary")), "tailwind page kept");
    folder.setAutoRemove(true);
}

void ChartReportComposerTest::InlinedReportRendersInBrowser()
{
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    QString document;
    QString error;
    // The Font Awesome 6 link is not inlined; this page does without it.
    QString reportTemplate = BrowserTemplate(QLatin1String(kTailwindCdnLink));
    reportTemplate.remove(QStringLiteral("<link rel=\\\"stylesheet\\\" href=\\\"%1\\\">\\n").arg(QLatin1String(kFontAwesome6CdnLink)));
    QVERIFY(reportTemplate.contains(QLatin1String(kFontAwesome4CdnLink)));
    QVERIFY(!reportTemplate.contains(QLatin1String(kFontAwesome6CdnLink)));
    QVERIFY2(InlineReportAssets(BrowserScript(false), reportTemplate, &document, &error), qPrintable(error));
    QVERIFY(!document.contains(QLatin1String("https://")));
    QVERIFY(!document.contains(QLatin1String("assets/historical")));
    const QString path = folder.filePath(QStringLiteral("report.html"));
    QVERIFY(SaveText(path, document));
    const QString dom = DumpRenderedDom(path, ChartCheckRecords(), &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QString why;
    QVERIFY2(ChartsRendered(dom, 9, &why), qPrintable(why + QStringLiteral(" in ") + path));
    folder.setAutoRemove(true);
}

void ChartReportComposerTest::BrowserCheckSeesFaults()
{
    // A page whose script fails and whose second container stays empty: the
    // check must report it rather than pass.
    QTemporaryDir folder;
    QString error;
    QVERIFY(CopyReportAssets(folder.path(), &error));
    const QString reportTemplate = QStringLiteral("<html lang=\\\"zh-CN\\\"><head><meta charset=\\\"utf-8\\\">%1</head><body>{a_html}"
                                                  "<div class=\\\"chart-container\\\" id=\\\"empty\\\"></div>"
                                                  "<script>notDefinedAnywhere();</script>%2</body></html>")
                                      .arg(Doubled(ScriptErrorMarker()), Doubled(ChartCheckScript()));
    QString document;
    QVERIFY2(ComposeChartReport(QStringLiteral("a_html = Bar().render_embed()"), reportTemplate, 0, &document, &error),
             qPrintable(error));
    const QString path = folder.filePath(QStringLiteral("broken.html"));
    QVERIFY(SaveText(path, document));
    const QString dom = DumpRenderedDom(path, ChartCheckRecords(), &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QString why;
    QVERIFY(!ChartsRendered(dom, 2, &why));
    QVERIFY2(why.contains(QLatin1String("notDefinedAnywhere")), qPrintable(why));
    document.remove(QLatin1String("<script>notDefinedAnywhere();</script>"));
    QVERIFY(SaveText(path, document));
    const QString second = DumpRenderedDom(path, ChartCheckRecords(), &error);
    QVERIFY(!ChartsRendered(second, 2, &why));
    QVERIFY2(why.contains(QLatin1String("chart empty not rendered")), qPrintable(why));
}

void ChartReportComposerTest::InlinesFontsAndTailwind()
{
    QString document;
    QString error;
    const QString withoutLink = QStringLiteral(
        "<html><head><link href=\\\"%1\\\"></head><body><script>tailwind.config = {{}};</script>{a_html}</body></html>")
                                    .arg(QLatin1String(kFontAwesome4CdnLink));
    QVERIFY2(InlineReportAssets(QStringLiteral("a_html = 'x'"), withoutLink, &document, &error), qPrintable(error));
    QVERIFY(document.startsWith(QLatin1String("<html><head><script src=\"data:application/javascript;base64,")));
    QCOMPARE(document.count(QLatin1String("<meta name=\"viewport\"")), 1);
    QVERIFY(!document.contains(QLatin1String("echarts")));
    QVERIFY(document.contains(QLatin1String("<script>window.historicalReportCharts=[];\nwindow.addEventListener('resize'")));
    const QString sheetUri =
        ReportAssetDataUri(QStringLiteral("fontawesome4/css/font-awesome.min.css"), QStringLiteral("text/css"), &error);
    const QString sheet = QString::fromUtf8(QByteArray::fromBase64(sheetUri.section(QLatin1Char(','), 1).toLatin1()));
    QVERIFY(!sheet.contains(QLatin1String("../fonts/")));
    QCOMPARE(sheet.count(QLatin1String("url('data:application/octet-stream;base64,")), 6);
    QVERIFY(document.contains(sheetUri));
    QString second;
    const QString withLink = QStringLiteral("<html><head><meta name=\\\"viewport\\\" content=\\\"x\\\"><script src=\\\"%1\\\"></script>"
                                            "</head><body><script>tailwind.config = {{}};</script></body></html>")
                                 .arg(QLatin1String(kTailwindCdnLink));
    QVERIFY(InlineReportAssets(QString(), withLink, &second, &error));
    QCOMPARE(second.count(QLatin1String("<script src=\"data:application/javascript;base64,")), 1);
    QCOMPARE(second.count(QLatin1String("name=\"viewport\"")), 1);
}

void ChartReportComposerTest::MissingAssetNamesThePath()
{
    QString error;
    QVERIFY(ReportAssetDataUri(QStringLiteral("fontawesome4/fonts/nothing.woff"), QStringLiteral("application/octet-stream"), &error).isNull());
    QCOMPARE(error, QString::fromUtf8("离线报告资源缺失：fontawesome4/fonts/nothing.woff"));
}

QTEST_GUILESS_MAIN(ChartReportComposerTest)
#include "chart_report_composer_test.moc"
