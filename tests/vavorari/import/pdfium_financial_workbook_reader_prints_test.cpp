// Statements printed as scans and printers leave them (make_statement_prints.py:
// an OCR engine's text layer over a scan, ReportLab's prints in an embedded
// font and in STSong-Light, amounts set between two lines, page numbers,
// footers, seals and years around the table, names wrapped in their cells,
// a group's statements over two and three pages as its annual report prints
// them, by ReportLab and by LibreOffice, in 元, 千元 and 万元; negatives
// printed △1,234.00 and 1,234.00-, in prints and workbooks alike),
// read through the real PDF text worker by the statement import and the
// company-closure page: each gives the statements' true figures (a form's
// every line under its name), or a refusal naming its cause.
#include "tests/support/fixture_script.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_import.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

QString Plain(QString name)
{
    name.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

void BalanceLines(const QList<StatementItem> &items, QList<StatementLine> *lines)
{
    for (const StatementItem &item : items) {
        StatementLine line;
        line.name = item.name;
        line.amounts = {item.closing, item.opening};
        lines->append(line);
        BalanceLines(item.children, lines);
    }
}

// The lines of a form's layout with figures that the import did not read
// under their own name with their own figures: a name a print wrapped, a
// figure a print set off its line. The balance items are in the set's unit
// (万元 kept, 千元 turned into 元), the income statement's lines in the print's.
QStringList FormLinesNotRead(const StatementLayout &print, const FinancialStatementSet &set)
{
    QStringList out;
    for (const StatementFormSheet &form : print.formSheets) {
        QList<StatementLine> read;
        double yuanPerUnit = print.scale;
        if (form.statement == QLatin1String("balance")) {
            BalanceLines(set.items, &read);
            yuanPerUnit = set.unit.trimmed() == QStringLiteral("万元") ? 10000 : 1;
        } else {
            read = set.figures.sheetLines;
        }
        for (const StatementFormLine &line : form.lines) {
            if (line.role == QLatin1String("heading") || (line.amounts[0] == 0 && line.amounts[1] == 0))
                continue;
            const bool found = std::any_of(read.begin(), read.end(), [&](const StatementLine &got) {
                return Plain(got.name) == Plain(line.name) && std::fabs(got.amounts[0] * yuanPerUnit - line.amounts[0]) < 0.005
                       && std::fabs(got.amounts[1] * yuanPerUnit - line.amounts[1]) < 0.005;
            });
            if (!found)
                out << QStringLiteral("%1: no line “%2” of %3 / %4")
                           .arg(form.title, line.name, QString::number(line.amounts[0], 'f', 2),
                                QString::number(line.amounts[1], 'f', 2));
        }
    }
    return out;
}

} // namespace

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
    // The negatives' workbooks beside their prints.
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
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
    faults << FormLinesNotRead(print, sets.first());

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
