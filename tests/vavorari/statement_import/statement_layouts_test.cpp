// One company's statements in every layout of make_statement_layouts.py,
// imported as the statement analysis runs a user's 开始分析: the analysis
// worker's check and review over the real adapter and workers, and the
// import the adapter makes; and the company-closure page's import of the
// balance sheet. Every layout must give the same figures, or a refusal that
// names its true reason.
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_import.h"

#include <QSignalSpy>
#include <QtTest>

class StatementLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void SameFiguresFromEveryLayout_data();
    void SameFiguresFromEveryLayout();
    void ClosureBalancesFromEveryLayout_data();
    void ClosureBalancesFromEveryLayout();

private:

    TestInstallTree m_tree;
    QList<StatementLayout> m_layouts;
};

void StatementLayoutsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    m_tree.KeepOnFailure();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString folder = m_tree.Path(QStringLiteral("layouts"));
    const QString made = MakeStatementLayoutsOfTestPart(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_layouts = ReadStatementLayouts(folder, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

void StatementLayoutsTest::SameFiguresFromEveryLayout_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name + QStringLiteral(" (") + m_layouts.at(i).layout
                                 + QLatin1Char(')')))
            << i;
}

void StatementLayoutsTest::SameFiguresFromEveryLayout()
{
    QFETCH(int, index);
    const StatementLayout &layout = m_layouts.at(index);
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy checked(&worker, &BusinessVavorariWorker::ValidationFinished);
    const QString module = QStringLiteral("financial-statements");
    worker.Validate(module, 1, layout.files, StatementLayoutParameters());
    QCOMPARE(checked.size(), 1);
    const bool passed = checked.first().at(2).toBool();
    const QString message = checked.first().at(3).toString();
    if (!layout.refusal.isEmpty()) {
        QVERIFY2(!passed, "accepted a layout that must be refused");
        const QString fault = RefusalMismatch(layout, message);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    if (!passed) {
        const QString fault = RefusalMismatch(layout, message);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QCOMPARE(previews.size(), 1);
    const FinancialPreviewData preview = previews.first().at(2).value<FinancialPreviewData>();
    QStringList faults = PreviewMismatches(layout, preview);
    // Each line read otherwise than its form's own is said beside the figures.
    faults << LayoutReadingNotesMismatches(layout, preview.statementReadNotes, QStringLiteral("overview read notes"));
    if (!message.contains(layout.notice))
        faults << QStringLiteral("the check says \"%1\", not \"%2\"").arg(message, layout.notice);
    // The check's notes stand in the validation's message shown with the figures.
    if (!layout.noted.isEmpty() && !message.contains(layout.noted))
        faults << QStringLiteral("validation message without %1: %2").arg(layout.noted, message);

    // The figures behind the overview: the set the adapter's import makes.
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(layout.files, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    faults << StatementLayoutMismatches(layout, sets.first());
    // Totals computed from the terms of formulas without results are said so.
    faults << PendingNotesMismatches(layout, sets.first().ReadNotes(), QStringLiteral("read notes"));

    // The result page's review of the same files.
    QSignalSpy reviewed(&worker, &BusinessVavorariWorker::VavorariReady);
    QSignalSpy failed(&worker, &BusinessVavorariWorker::GenerationFailed);
    worker.Review(module, 2, layout.files, StatementLayoutParameters());
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(2).toString()));
    QCOMPARE(reviewed.size(), 1);
    const VavorariSummary summary = reviewed.first().at(2).value<VavorariSummary>();
    FinancialPreviewData shown;
    shown.companyName = summary.companyName;
    shown.periodLabel = summary.periodLabel;
    shown.amountUnit = summary.amountUnit;
    shown.metrics = summary.metrics;
    shown.statementNotes = summary.statementNotes;
    for (const QString &fault : PreviewMismatches(layout, shown))
        faults << QStringLiteral("result page: ") + fault;
    faults << LayoutReadingNotesMismatches(layout, summary.statementReadNotes, QStringLiteral("result page read notes"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void StatementLayoutsTest::ClosureBalancesFromEveryLayout_data()
{
    SameFiguresFromEveryLayout_data();
}

// The company-closure page's 导入财报: the one file the user picks, read
// and taken apart as its import dialog does.
void StatementLayoutsTest::ClosureBalancesFromEveryLayout()
{
    QFETCH(int, index);
    const StatementLayout &layout = m_layouts.at(index);
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    QMap<QString, double> values;
    QStringList notes;
    QStringList readNotes;
    if (!reader.ReadWorkbook(ClosureFile(layout), &workbook, &error)
        || !ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes)) {
        const QString fault = ClosureRefusalMismatch(layout, error);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QVERIFY2(layout.closureRefusal.isEmpty(), "the closure page took balance sheets that differ");
    QStringList faults = ClosureMismatches(layout, values, notes, readNotes);
    // The page says each line of the balance sheet read otherwise, as the analysis does.
    for (const StatementFormSheet &form : layout.formSheets) {
        if (form.statement == QLatin1String("balance")) {
            faults << ReadingNotesMismatches(layout, form, readNotes, form.breaks.isEmpty(), QStringLiteral("closure notes"));
            break;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(StatementLayoutsTest)
#include "statement_layouts_test.moc"
