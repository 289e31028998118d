// One company's interim statements in every layout of make_period_layouts.py
// (a quarter's, a half year's, the first three quarters' and November's,
// headed as listed companies and e-filing clients head them), imported as
// the statement analysis runs a user's 开始分析: the figures of each
// column by its heading's meaning, the period the current column covers and
// the title of the span, from workbooks and their prints alike.
#include "tests/support/period_layouts.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QSignalSpy>
#include <QtTest>

class PeriodLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ColumnsPeriodAndTitle_data();
    void ColumnsPeriodAndTitle();

private:
    TestInstallTree m_tree;
    QList<PeriodLayout> m_layouts;
};

void PeriodLayoutsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    m_tree.KeepOnFailure();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString folder = m_tree.Path(QStringLiteral("layouts"));
    const QString made = MakePeriodLayouts(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_layouts = ReadPeriodLayouts(folder, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

void PeriodLayoutsTest::ColumnsPeriodAndTitle_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name)) << i;
}

void PeriodLayoutsTest::ColumnsPeriodAndTitle()
{
    QFETCH(int, index);
    const PeriodLayout &layout = m_layouts.at(index);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(layout.files, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QStringList faults = PeriodLayoutMismatches(layout, sets.first());

    // The analysis page's check and its overview's period.
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy checked(&worker, &BusinessVavorariWorker::ValidationFinished);
    worker.Validate(QStringLiteral("financial-statements"), 1, layout.files, StatementLayoutParameters());
    QCOMPARE(checked.size(), 1);
    QVERIFY2(checked.first().at(2).toBool(), qPrintable(checked.first().at(3).toString()));
    QCOMPARE(previews.size(), 1);
    const QString shown = previews.first().at(2).value<FinancialPreviewData>().periodLabel;
    if (shown != layout.label)
        faults << QStringLiteral("overview period \"%1\"").arg(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(PeriodLayoutsTest)
#include "period_layouts_test.moc"
