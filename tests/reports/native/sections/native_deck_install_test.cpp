#include "reports/native/sections/native_deck_install.h"

#include "reports/orchestration/native_tax_presentation.h"
#include "tests/reports/pptx/package_reader.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementItem Item(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    return item;
}

// A monthly statement in 元 with every section of the deck filled: current
// accounts, owners' equity, assets, taxes payable and gain lines.
FinancialStatementSet RichStatements()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("杭州市青禾<贸易>&\"科技\"有限公司");
    set.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.fullYear = false;
    set.periodStart = QDate(2024, 1, 1);
    set.periodEnd = QDate(2024, 6, 30);
    set.reportDate = QDate(2024, 6, 30);
    const QList<StatementItem> items {
        Item(QStringLiteral("货币资金"), 1000000, 1300000),  Item(QStringLiteral("应收账款"), 200000, 350000),
        Item(QStringLiteral("预付款项"), 50000, 80000),      Item(QStringLiteral("其他应收款"), 30000, 120000),
        Item(QStringLiteral("存货"), 400000, 520000),        Item(QStringLiteral("流动资产合计"), 1680000, 2370000),
        Item(QStringLiteral("固定资产"), 900000, 850000),    Item(QStringLiteral("无形资产"), 100000, 90000),
        Item(QStringLiteral("非流动资产合计"), 1000000, 940000), Item(QStringLiteral("资产合计"), 2680000, 3310000),
        Item(QStringLiteral("短期借款"), 300000, 200000),    Item(QStringLiteral("应付账款"), 260000, 410000),
        Item(QStringLiteral("应付职工薪酬"), 40000, 45000),  Item(QStringLiteral("应交税费"), 35000, 62000),
        Item(QStringLiteral("其他应付款"), 20000, 90000),    Item(QStringLiteral("流动负债合计"), 655000, 807000),
        Item(QStringLiteral("负债合计"), 655000, 807000),    Item(QStringLiteral("实收资本"), 1000000, 1500000),
        Item(QStringLiteral("资本公积"), 200000, 200000),    Item(QStringLiteral("盈余公积"), 80000, 80000),
        Item(QStringLiteral("未分配利润"), 745000, 723000),
        Item(QStringLiteral("所有者权益(或股东权益)合计"), 2025000, 2503000),
        Item(QStringLiteral("负债和所有者权益总计"), 2680000, 3310000)};
    set.items = items;
    StatementFigures &f = set.figures;
    f.fullYear = false;
    f.unit = QStringLiteral("元");
    f.currentLabel = QStringLiteral("本期金额");
    f.comparisonLabel = QStringLiteral("上期金额");
    f.hasCityTaxLine = true;
    f.Line(IncomeLine::Revenue) = {5000000, 4000000};
    f.Line(IncomeLine::CostOfRevenue) = {3600000, 2700000};
    f.Line(IncomeLine::TaxesAndSurcharges) = {42000, 36000};
    f.Line(IncomeLine::CityConstructionTax) = {24500, 21000};
    f.Line(IncomeLine::SellingExpenses) = {300000, 260000};
    f.Line(IncomeLine::AdministrativeExpenses) = {420000, 380000};
    f.Line(IncomeLine::EntertainmentExpenses) = {60000, 30000};
    f.Line(IncomeLine::FinanceExpenses) = {15000, 18000};
    f.Line(IncomeLine::InterestIncome) = {3000, 2000};
    f.Line(IncomeLine::OtherIncome) = {50000, 0};
    f.Line(IncomeLine::InvestmentIncome) = {12000, 8000};
    f.Line(IncomeLine::CreditImpairmentLoss) = {-8000, -3000};
    f.Line(IncomeLine::OperatingProfit) = {677000, 614000};
    f.Line(IncomeLine::NonOperatingIncome) = {5000, 0};
    f.Line(IncomeLine::NonOperatingExpense) = {2000, 1000};
    f.Line(IncomeLine::TotalProfit) = {680000, 613000};
    f.Line(IncomeLine::IncomeTaxExpense) = {40000, 60000};
    f.Line(IncomeLine::NetProfit) = {640000, 553000};
    return set;
}

NativePresentationOptions Options(int style)
{
    NativePresentationOptions options;
    options.industryIndex = 1;
    options.taxpayerTypeIndex = 1;
    options.enterpriseSizeIndex = 2;
    options.regionIndex = 0;
    options.styleIndex = style;
    return options;
}

int ExpectedPages(const NativeTemplateEdits &edits)
{
    QSet<int> deleted;
    for (const int page : edits.deletedPages)
        deleted.insert(page);
    return 106 - deleted.size() + edits.continuations.size();
}

int PictureCount(const NativeTemplateEdits &edits)
{
    int count = edits.pictures.size();
    for (const NativeContinuationPage &page : edits.continuations)
        count += page.pictures.size();
    return count;
}

}   // namespace

class NativeDeckInstallTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_templates = m_dir.filePath(QStringLiteral("templates"));
        QByteArray out;
        QString error;
        QProcess generator;
        generator.start(PackageReader::Python(),
                        {QStringLiteral(QRX_SOURCE_ROOT "/tools/native_ppt_slides.py"), m_templates});
        QVERIFY(generator.waitForFinished(120000));
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        InstallNativeTaxDeckBuilders();
    }

    void writesEveryStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("commercial") << 6;
        QTest::newRow("dark") << 7;
        QTest::newRow("red") << 8;
        QTest::newRow("green") << 9;
        QTest::newRow("white") << 10;
    }
    void writesEveryStyle()
    {
        QFETCH(int, style);
        const FinancialStatementSet statements = RichStatements();
        TaxRiskScore score;
        QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0));
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, score, Options(style), edits, error), qPrintable(error));
        // Every section shows: a picture each, the gauge and the radar.
        QVERIFY2(PictureCount(edits) >= 10, qPrintable(QString::number(PictureCount(edits))));
        const QString work = m_dir.filePath(QStringLiteral("style%1").arg(style));
        QVERIFY(QDir().mkpath(work));
        const QString pptx = QDir(work).filePath(QStringLiteral("税务风险报告.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, style, edits, error), qPrintable(error));

        const QStringList entries = PackageReader::EntryNames(pptx, &error);
        QVERIFY2(!entries.isEmpty(), qPrintable(error));
        QCOMPARE(entries.filter(QRegularExpression(QStringLiteral("^ppt/media/native-report-\\d+\\.png$"))).size(),
                 PictureCount(edits));

        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        QCOMPARE(pages.size(), ExpectedPages(edits));
        const QString all = pages.join(QLatin1Char('\n'));
        // The PDF's text puts blanks between runs of different scripts.
        const QString cover = QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(cover.contains(QStringLiteral("杭州市青禾<贸易>&\"科技\"有限公司")), qPrintable(cover));
        QVERIFY(cover.contains(QStringLiteral("2024年二季度税务风险评估报告")));
        QVERIFY(cover.contains(QStringLiteral("汇报人：***")));
        QVERIFY(!all.contains(QStringLiteral("Lunvaro")));
        // No key of a kept page is left unfilled.
        QVERIFY(!all.contains(QStringLiteral("suggest")));
        QVERIFY(!all.contains(QStringLiteral("comment")));
        const QRegularExpression key(QStringLiteral("(^|\\s)[A-B]?\\d{1,2}-[1-4](\\s|$)"));
        QVERIFY2(!key.match(all).hasMatch(), qPrintable(key.match(all).captured(0)));
        QVERIFY(all.contains(QString::number(score.overallScore) + QStringLiteral("分")));
        // The statement tables: 营业收入 of both columns and 货币资金 closing.
        QVERIFY(pages.at(pages.size() - 2).contains(QStringLiteral("5,000,000.00")));
        QVERIFY(pages.at(pages.size() - 2).contains(QStringLiteral("4,000,000.00")));
        QVERIFY(pages.last().contains(QStringLiteral("1,300,000.00")));
        // The current accounts in 万元 on their summary page.
        QVERIFY(all.contains(QStringLiteral("35.00万元")));
    }

    void dropsEmptySections()
    {
        FinancialStatementSet statements;
        statements.companyName = QStringLiteral("空白有限公司");
        statements.unit = QStringLiteral("元");
        statements.figures.unit = QStringLiteral("元");
        statements.items << Item(QStringLiteral("货币资金"), 100, 100);
        TaxRiskScore score;
        score.overallScore = 60;
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, score, Options(6), edits, error), qPrintable(error));
        // Every section goes: cover, scores, the six-dimension page and the two tables stay.
        QCOMPARE(ExpectedPages(edits), 5);
        const QString work = m_dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(work));
        const QString pptx = QDir(work).filePath(QStringLiteral("empty.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, 6, edits, error), qPrintable(error));
        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        QCOMPARE(pages.size(), 5);
        QVERIFY(pages.at(1).contains(QStringLiteral("60分")));
    }

private:
    QTemporaryDir m_dir;
    QString m_templates;
};

QTEST_MAIN(NativeDeckInstallTest)
#include "native_deck_install_test.moc"
