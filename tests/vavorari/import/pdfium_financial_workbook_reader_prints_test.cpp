// Statements printed as scans and printers leave them (make_statement_prints.py:
// an OCR engine's text layer over a scan, ReportLab's prints in an embedded
// font and in STSong-Light, amounts set between two lines), read through the
// real PDF text worker by the statement import and the company-closure page:
// each gives the statements' true figures, or a refusal naming its cause.
#include "tests/support/fixture_script.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_import.h"

#include <QtTest>

class PdfiumFinancialWorkbookReaderPrintsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EveryPrintReadsItsFigures_data();
    void EveryPrintReadsItsFigures();

private:
    TestInstallTree m_tree;
    QList<StatementLayout> m_prints;
};

void PdfiumFinancialWorkbookReaderPrintsTest::initTestCase()
{
    m_tree.KeepOnFailure();
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString folder = m_tree.Path(QStringLiteral("prints"));
    const QString made = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/import/make_statement_prints.py"), {folder});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_prints = ReadStatementLayouts(folder, &error);
    QVERIFY2(!m_prints.isEmpty(), qPrintable(error));
}

void PdfiumFinancialWorkbookReaderPrintsTest::EveryPrintReadsItsFigures_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_prints.size(); ++i)
        QTest::newRow(qPrintable(m_prints.at(i).name)) << i;
}

void PdfiumFinancialWorkbookReaderPrintsTest::EveryPrintReadsItsFigures()
{
    QFETCH(int, index);
    const StatementLayout &print = m_prints.at(index);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    const bool imported = ImportFinancialStatements(print.files, &sets, &error, &reader);
    if (!print.refusal.isEmpty() || !imported) {
        QVERIFY2(!imported, "read a print that must be refused");
        const QString fault = RefusalMismatch(print, error);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QCOMPARE(sets.size(), 1);
    QStringList faults = StatementLayoutMismatches(print, sets.first());

    // The company-closure page's 导入财报 of the same print.
    SpreadsheetWorkbook workbook;
    QMap<QString, double> values;
    QStringList notes;
    if (!reader.ReadWorkbook(ClosureFile(print), &workbook, &error)
        || !ExtractClosureBalances(workbook, &values, &error, &notes))
        faults << QStringLiteral("the closure page refused it: ") + error;
    else
        faults << ClosureMismatches(print, values, notes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(PdfiumFinancialWorkbookReaderPrintsTest)
#include "pdfium_financial_workbook_reader_prints_test.moc"
