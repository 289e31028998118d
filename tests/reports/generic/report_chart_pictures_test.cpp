#include "reports/generic/report_chart_pictures.h"

#include "reports/commentary/indicator_commentary.h"
#include "reports/generic/generic_report_html.h"
#include "reports/pptx/pptx_report_writer.h"
#include "reports/pptx/report_slides.h"
#include "tests/reports/pptx/package_reader.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementTrendRow Row(const QString &name, double opening, double closing)
{
    StatementTrendRow row;
    row.name = name;
    row.opening = opening;
    row.closing = closing;
    return row;
}

// Pixels that are not white.
int Ink(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

FinancialStatementSet Statements()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("测试制造有限公司");
    set.unit = QStringLiteral("元");
    set.reportDate = QDate(2024, 12, 31);
    const QList<QPair<QString, QPair<double, double>>> items = {
        {QStringLiteral("货币资金"), {1.2e6, 1.5e6}},
        {QStringLiteral("应收账款"), {8e5, 9e5}},
        {QStringLiteral("存货"), {6e5, 4e5}},
        {QStringLiteral("流动资产合计"), {2.6e6, 2.8e6}},
        {QStringLiteral("资产总计"), {5e6, 5.6e6}},
        {QStringLiteral("应付账款"), {7e5, 8e5}},
        {QStringLiteral("流动负债合计"), {1.5e6, 1.6e6}},
        {QStringLiteral("负债合计"), {2e6, 2.1e6}},
        {QStringLiteral("实收资本(或股本)"), {2e6, 2e6}},
        {QStringLiteral("所有者权益(或股东权益)合计"), {3e6, 3.5e6}},
    };
    for (const auto &entry : items) {
        StatementItem item;
        item.name = entry.first;
        item.opening = entry.second.first;
        item.closing = entry.second.second;
        set.items << item;
    }
    set.figures.Line(IncomeLine::Revenue) = IncomeLineAmounts {6e6, 5e6};
    set.figures.Line(IncomeLine::CostOfRevenue) = IncomeLineAmounts {4e6, 3.6e6};
    set.figures.Line(IncomeLine::OperatingProfit) = IncomeLineAmounts {8e5, 6e5};
    set.figures.Line(IncomeLine::NetProfit) = IncomeLineAmounts {-2e5, 4.5e5};
    return set;
}

}   // namespace

class ReportChartPicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void Heights_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 260;
        QTest::newRow("three") << 3 << 260;
        QTest::newRow("four") << 4 << 300;
    }
    void Heights()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        QList<StatementTrendRow> list;
        for (int i = 0; i < rows; ++i)
            list << Row(QStringLiteral("项目%1").arg(i), 0.5, 0.8);
        QTemporaryDir dir;
        ReportChartMap charts;
        QString error;
        const QString path = dir.filePath(QStringLiteral("c.png"));
        QVERIFY(PaintChangeChart(list, QStringLiteral("图"), QStringLiteral("期初"), QStringLiteral("期末"), path,
                                 error, charts));
        const QImage image(path);
        QCOMPARE(image.size(), QSize(1080, height));
        QVERIFY(Ink(image) > 500);
        QCOMPARE(charts.value(QStringLiteral("c.png")).rows.size(), rows);
        // The zero line at x 190 when no value is negative.
        QVERIFY(image.pixel(190, 150) != qRgb(255, 255, 255));
    }

    void NegativeValueMovesTheZeroLine()
    {
        QTemporaryDir dir;
        ReportChartMap charts;
        QString error;
        const QString path = dir.filePath(QStringLiteral("loss.png"));
        QVERIFY(PaintChangeChart({Row(QStringLiteral("净利润"), 10, -10)}, QStringLiteral("利润变动"),
                                 QStringLiteral("上期"), QStringLiteral("本期"), path, error, charts));
        const QImage image(path);
        // x(0) = 190 + 10 / 20 × 740 = 560: the second bar lies left of it.
        QCOMPARE(image.pixelColor(500, 72 + 21 + 6), QColor(QStringLiteral("#2674bd")));
        QCOMPARE(image.pixelColor(600, 72 + 3 + 6), QColor(QStringLiteral("#9bbbd4")));
    }

    void UnwritableFolderFails()
    {
        ReportChartMap charts;
        QString error;
        const QString path = QStringLiteral("/nonexistent-folder/x.png");
        QVERIFY(!PaintChangeChart({}, QStringLiteral("t"), QString(), QString(), path, error, charts));
        QCOMPARE(error, QStringLiteral("无法保存报告图表：%1").arg(path));
        QVERIFY(charts.contains(QStringLiteral("x.png")));
    }

    // The statements' breaks said under a page's cover reach the presentation
    // made from the page: a slide of their own.
    void StatementChecksReachThePresentation()
    {
        const FinancialVavorariResult result =
            BuildIndicatorCommentary(Statements(), FinancialRuleResults(), TaxRiskScore(), QString());
        const QString breaks = QStringLiteral(
            "资产负债表“流动资产合计”（期末余额）为 5,798,960.40，而其上所列各项目之和为 5,797,960.40。");
        for (const QString &html : {BuildFinancialReportHtml(result, breaks), BuildTaxReportHtml(result, breaks)}) {
            QList<ReportSlide> slides;
            QString error;
            ParseReportHtmlToSlides(
                html.left(html.indexOf(QStringLiteral("<h1>"), html.indexOf(QStringLiteral("<div class=\"checks\">")))),
                {}, slides, error);
            QVERIFY2(!slides.isEmpty(), qPrintable(error));
            QCOMPARE(slides.last().title, QStringLiteral("报表自身的数字不一致，请核对原表"));
            QVERIFY(slides.last().bodyXml.contains(QStringLiteral("流动资产合计")));
        }
    }

    void GenericPagesBecomeAPresentation()
    {
        QTemporaryDir dir;
        TaxRiskScore score;
        score.overallScore = 82;
        const FinancialVavorariResult result =
            BuildIndicatorCommentary(Statements(), FinancialRuleResults(), score, QStringLiteral("分析参数：制造业"));
        ReportChartMap charts;
        QString error;
        QVERIFY2(PaintReportCharts(result, dir.path(), error, charts), qPrintable(error));
        QCOMPARE(charts.size(), 16);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.png")}).size(), 16);
        QCOMPARE(charts.value(QStringLiteral("financial-metrics.png")).firstSeriesName, QStringLiteral("基准"));
        QCOMPARE(charts.value(QStringLiteral("financial-position.png")).rows.size(), 3);
        QVERIFY(PaintReportCharts(result, dir.path(), error, charts));
        QCOMPARE(charts.size(), 16);

        for (const QString &kind : {QStringLiteral("financial"), QStringLiteral("tax")}) {
            const QString html =
                kind == QLatin1String("tax") ? BuildTaxReportHtml(result) : BuildFinancialReportHtml(result);
            const QString path = dir.filePath(kind + QStringLiteral(".pptx"));
            QVERIFY2(WritePptxFromHtmlReport(path, html, charts, error), qPrintable(error));
            QVERIFY(!PackageReader::EntryNames(path, &error).isEmpty());
        }
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), dir.filePath(QStringLiteral("pdf")),
                      dir.filePath(QStringLiteral("financial.pptx")), dir.filePath(QStringLiteral("tax.pptx"))});
        QVERIFY(WaitForOutsideProgram(office));
        for (const QString &kind : {QStringLiteral("financial"), QStringLiteral("tax")}) {
            QByteArray out;
            QVERIFY2(PackageReader::RunPython(
                         QStringLiteral("import sys,pypdf\nprint(len(pypdf.PdfReader(sys.argv[1]).pages))"),
                         {dir.filePath(QStringLiteral("pdf/%1.pdf").arg(kind))}, &out, &error),
                     qPrintable(error));
            QVERIFY2(out.trimmed().toInt() > 10, out.constData());
        }
    }
};

QTEST_MAIN(ReportChartPicturesTest)
#include "report_chart_pictures_test.moc"
