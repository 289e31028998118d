#include "reports/orchestration/vavorari_report_generation.h"
#include "reports/templates/install_template_reports.h"
#include "tests/support/report_browser.h"
#include "tests/support/test_part.h"
#include "tests/reports/templates/report_workbooks.h"
#include "textengine/financial_rules/financial_rule_runner.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The financial-condition and tax-risk reports of a manufacturer with
// receivables of hundreds of millions, read through the real import and
// written as the report generation writes them, shown in headless Chromium
// at the widths the product shows them: the browser on a 1248 px screen
// (less its 17 px scroll bar), the report centre's chapter frame (1050 px),
// the narrowest pages of the many- and the two-column card grid (1024 and
// 768 px) and an A4 page's text width (170 mm). Every amount must show
// whole, a figure standing alone on one line, and nothing run past its
// card into the next.
class TemplateReportFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void AmountsShowWhole_data();
    void AmountsShowWhole();

private:
    TestInstallTree m_tree;
    QMap<QString, FinancialStatementSet> m_sets;
};

namespace {

const QList<int> kWidths {1231, 1050, 1024, 768, 643};

QString ReadPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TemplateReportFitTest::initTestCase()
{
    InstallTemplateReports();
    QString error;
    QVERIFY2(ImportReportWorkbooks(m_tree, &m_sets, &error), qPrintable(error));
}

void TemplateReportFitTest::AmountsShowWhole_data()
{
    // The current-accounts cards: nine accounts stand in five columns beside
    // a key card, five in five; the themes differ in the card's box. The
    // taxes-payable cards stand in four columns, the figure beside an icon
    // box: revenue of 1.29 billion and of 12.9 billion yuan.
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("revenue");
    const QStringList nine {"38,645.23万元", "4,826.00万元", "25,430.81万元", "4,217.56万元", "986.32万元"};
    const QStringList five {"38,645.23万元", "2,781.56万元", "986.32万元", "25,430.81万元", "1,532.78万元"};
    const QString revenue = QStringLiteral("¥128,645.32万");
    const QString tenfold = QStringLiteral("¥1,286,453.21万");
    QTest::newRow("nine accounts, lively") << "large" << 0 << nine << revenue;
    QTest::newRow("nine accounts, dark") << "large" << 1 << nine << revenue;
    QTest::newRow("five accounts, official") << "large-five" << 2 << five << revenue;
    QTest::newRow("five accounts, retro") << "large-five" << 3 << five << revenue;
    QTest::newRow("nine accounts stored in 万元, simple") << "large-wanyuan" << 4 << nine << revenue;
    QTest::newRow("revenue tenfold, lively") << "large-tenfold" << 0 << nine << tenfold;
    QTest::newRow("revenue tenfold, dark") << "large-tenfold" << 1 << nine << tenfold;
    QTest::newRow("revenue tenfold, retro") << "large-tenfold" << 3 << nine << tenfold;
}

void TemplateReportFitTest::AmountsShowWhole()
{
    static int place = 0;
    if (!InTestPart(place++))
        QSKIP("another part of the test runs this row");
    QFETCH(QString, workbook);
    QFETCH(int, theme);
    QFETCH(QStringList, cards);
    QFETCH(QString, revenue);
    const FinancialStatementSet set = m_sets.value(workbook);
    FinancialRuleResults rules;
    QString error;
    QVERIFY2(RunHistoricalRules(set, 0, rules, error), qPrintable(error));
    TaxRiskScore score;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(set, score, 1, 1, 0, 0));
    QTemporaryDir output;
    // QRX_KEEP_TEST_REPORTS keeps the reports for a look.
    output.setAutoRemove(qEnvironmentVariableIsEmpty("QRX_KEEP_TEST_REPORTS"));
    ReportSelection selection;
    selection.financial = true;
    selection.tax = true;
    selection.html = true;
    QString folder;
    QVERIFY2(GenerateVavorariReports(set, rules, score, QString(), folder, error, output.path(), 1, theme, theme, 1, 0,
                                     0, QString(), QString(), selection),
             qPrintable(error));
    if (!output.autoRemove())
        qInfo("kept %s", qPrintable(folder));
    const QDir dir(folder);
    const QString tax = ReadPage(dir.filePath(QStringLiteral("税务风险评估报告.html")));
    QVERIFY(tax.contains(QStringLiteral("往来款项明细")));
    for (const QString &card : cards)
        QVERIFY2(tax.contains(QStringLiteral(">") + card + QStringLiteral("</p>")), qPrintable(card));
    QVERIFY(tax.contains(QStringLiteral("核心数据概览")));
    QVERIFY2(tax.contains(QStringLiteral(">") + revenue + QStringLiteral("</h3>")), qPrintable(revenue));
    const QString financial = ReadPage(dir.filePath(QStringLiteral("财务状况分析报告.html")));
    QVERIFY(!financial.isEmpty());

    for (const QString &page : {tax, financial}) {
        QList<FitCheck> checks;
        QVERIFY2(CheckFitAtWidths(folder, page, kWidths, &checks, &error), qPrintable(error));
        for (const FitCheck &check : qAsConst(checks)) {
            QVERIFY(!check.checked.isEmpty());
            if (page == tax) {
                for (const QString &card : cards)
                    QVERIFY2(check.checked.contains(card), qPrintable(card));
                QVERIFY2(check.checked.contains(revenue), qPrintable(revenue));
            }
            const QStringList cut = CutOffAmounts(check, true);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
    }
}

QTEST_GUILESS_MAIN(TemplateReportFitTest)
#include "template_report_fit_test.moc"
