// The company-closure page over the files a company being closed has at
// hand, written by tests/support/layouts/make_closure_layouts.py and read
// through the real spreadsheet and PDF text workers: each balance sheet
// fills the eighteen balances, each file that is none is refused naming
// what it is and what the page takes.
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"

#include "tests/support/fixture_script.h"
#include "tests/support/statement_layouts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends the refusal messages expected below. They are compared whole with QCOMPARE, so a change of
// one character here fails those rows.
const QString kTakes = QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");

// Turns a manifest object into the map type the extraction fills, so that the two compare
// directly. A value that is not a JSON number becomes 0.0, and a missing object gives an empty
// map.
QMap<QString, double> Balances(const QJsonObject &object)
{
    QMap<QString, double> out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), it.value().toDouble());
    return out;
}

} // namespace

// The fixtures are made once in initTestCase() and only read afterwards, so the tests do not
// depend on one another's order. QtTest pairs a slot with its _data slot by name; renaming one
// means renaming both.
class ClosureFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void BalanceSheets_data();
    void BalanceSheets();
    void NoBalanceSheets_data();
    void NoBalanceSheets();
    void FilesThePageDoesNotRead_data();
    void FilesThePageDoesNotRead();
    void StatementsAsGroupsAndAuditorsPrintThem_data();
    void StatementsAsGroupsAndAuditorsPrintThem();

private:
    QString File(const QString &name) const { return m_folder.filePath(name); }
    // The dialog's outcome of the file, as the page runs it.
    void Import(const QString &name, ClosureBalanceImportDialog &dialog);

    // Deletes the folder and the generated files when the test object is destroyed.
    QTemporaryDir m_folder;
    // Keyed by file name; an entry holds "balances" and, for some files, "closureSaid".
    QJsonObject m_manifest;
    QList<StatementLayout> m_layouts;   // make_statement_layouts.py's, below
};

// A failure here makes QtTest skip the test functions, so a broken fixture script shows up once,
// with its own message.
void ClosureFilesTest::initTestCase()
{
    // Set before the first file is read, so that the reads use the programs in the build's binary
    // folder.
    qputenv("QRX_SHEETLYNX_PATH", QByteArray(QRX_BIN_DIR "/sheetlynx"));
    qputenv("QRX_PAGEGLEAM_PATH", QByteArray(QRX_BIN_DIR "/pagegleam"));
    QVERIFY(m_folder.isValid());
    // The helper returns an empty string on success, otherwise the text shown as the failure.
    const QString made = RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_closure_layouts.py"),
                                          {m_folder.path()});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QFile manifest(File(QStringLiteral("manifest.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_manifest = QJsonDocument::fromJson(manifest.readAll()).object();
    // Malformed JSON gives a null document, whose object is empty, so this one check covers a
    // parse failure as well as an empty manifest.
    QVERIFY(!m_manifest.isEmpty());
    const QString layouts = File(QStringLiteral("layouts"));
    const QString laid = MakeStatementLayouts(
        layouts, {"scope-under", "scope-over", "scope-row", "scope-under-one-sided", "bilingual-beside",
                  "bilingual-break", "bilingual-before-one-sided", "bilingual-column", "marks-(五、30)", "notes-sheet",
                  "notes-under", "notes-under-balance", "print-grand-total-general",
                  "print-grand-total-general-unbalanced", "print-nil-dash"});
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    QString error;
    // Read here because the last test's _data slot loops over the list to make its rows.
    m_layouts = ReadStatementLayouts(layouts, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

// The read finishes after StartRead() has returned, so the outcome may be looked at only once
// IsReading() is false. QVERIFY returns from this helper alone; the caller still goes on to its
// own checks.
void ClosureFilesTest::Import(const QString &name, ClosureBalanceImportDialog &dialog)
{
    QVERIFY(dialog.StartRead(File(name)));
    // Keeps the event loop running while it polls, for up to two minutes, which lets the dialog
    // learn that its read has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 120000);
}

void ClosureFilesTest::BalanceSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("assets half longer") << "assets-longer.xlsx";
    QTest::newRow("assets half longer, closing balances alone") << "assets-longer-one-column.xlsx";
    QTest::newRow("assets half longer, printed") << "assets-longer.pdf";
    QTest::newRow("claims half longer") << "claims-longer.xlsx";
    QTest::newRow("two income statements beside") << "balance-two-incomes.xlsx";
    QTest::newRow("two income statements beside, .xls") << "balance-two-incomes.xls";
    // Fixed assets printed as 固定资产原价 and 减：累计折旧 alone.
    for (const char *name : {"fixed-parts", "fixed-parts-two-sided"}) {
        // Two names by four endings give eight rows, such as fixed-parts-two-sided-reportlab.pdf.
        // The file name serves as the row's title too.
        for (const char *kind : {".xlsx", ".xls", ".pdf", "-reportlab.pdf"}) {
            const QString file = QString::fromUtf8(name) + QString::fromUtf8(kind);
            QTest::newRow(qPrintable(file)) << file;
        }
    }
    QTest::newRow("fixed assets' parts with 减值准备") << "fixed-parts-impairment.xlsx";
    QTest::newRow("fixed assets' parts with 减值准备, printed") << "fixed-parts-impairment.pdf";
    QTest::newRow("fixed assets' parts in 万元") << "fixed-parts-wan.xlsx";
    QTest::newRow("fixed assets' cost alone") << "fixed-cost-alone.xlsx";
}

// The balance sheet's closing balances, by the extraction and by the dialog.
void ClosureFilesTest::BalanceSheets()
{
    QFETCH(QString, file);
    const QMap<QString, double> truth = Balances(m_manifest.value(file).toObject().value("balances").toObject());
    // A file missing from the manifest yields an empty map and stops here, before anything is
    // compared with it.
    QCOMPARE(truth.size(), 18);

    // The extraction runs first without the dialog, so a failure tells whether the reading of the
    // sheet or the page around it went wrong.
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(File(file), &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes), qPrintable(error));
    // Map equality needs the same keys and exactly equal doubles, without the tolerance QCOMPARE
    // gives two plain doubles.
    QCOMPARE(values, truth);
    QCOMPARE(notes, QStringList());
    // What the page says of a balance it built of other lines.
    const QString said = m_manifest.value(file).toObject().value("closureSaid").toString();
    // Rows without "closureSaid" skip this check. The sentence must equal a whole entry of the
    // list, not a part of one.
    if (!said.isEmpty())
        QVERIFY2(readNotes.contains(said), qPrintable(readNotes.join(QLatin1Char('\n'))));

    ClosureBalanceImportDialog dialog;
    Import(file, dialog);
    QVERIFY2(dialog.result() == int(QDialog::Accepted), qPrintable(dialog.ErrorText()));
    QCOMPARE(dialog.Values(), truth);
}

void ClosureFilesTest::NoBalanceSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // The %1 takes the place where the table was found: a sheet name for workbooks, a page for
    // PDFs. kTakes is joined on before arg() runs, so it must hold no % marker of its own.
    const QString trial = QStringLiteral("所选文件是科目余额表，不是资产负债表：%1按会计科目列示借贷方余额（如银行存款、累计折旧），"
                                         "与资产负债表的项目不一一对应，未回填。")
                          + kTakes;
    QTest::newRow("trial balance") << "trial-balance.xlsx" << trial.arg(QStringLiteral("工作表“科目余额表”"));
    QTest::newRow("trial balance without codes or title, .xls")
        << "trial-balance-nocode.xls" << trial.arg(QStringLiteral("工作表“Sheet1”"));
    QTest::newRow("trial balance printed") << "trial-balance.pdf" << trial.arg(QStringLiteral("PDF第1页"));
    QTest::newRow("general ledger")
        << "ledger.xlsx"
        << QStringLiteral("所选文件是总账或明细账，不是资产负债表：工作表“总账”逐笔列示一个科目的借贷发生额和余额，"
                          "与资产负债表的项目不一一对应，未回填。")
               + kTakes;
    // Here %1 is the kind of statement and %2 the place; one two-argument arg() call fills both.
    const QString other = QStringLiteral("所选文件是%1，不是企业的资产负债表：%2的净资产不归属于股东或出资人，"
                                         "不适用企业注销清账分析，未回填。")
                          + kTakes;
    QTest::newRow("会民非01表") << "nonprofit.xlsx"
                            << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"),
                                         QStringLiteral("工作表“资产负债表”"));
    QTest::newRow("会民非01表 printed") << "nonprofit.pdf"
                                    << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"),
                                                 QStringLiteral("PDF第1页"));
    QTest::newRow("会政财01表") << "government.xlsx"
                            << other.arg(QStringLiteral("事业单位的财务报表（会政财01表）"),
                                         QStringLiteral("工作表“资产负债表”"));
}

void ClosureFilesTest::NoBalanceSheets()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    // The file itself must read well; the refusal has to come from the extraction.
    QVERIFY2(reader.ReadWorkbook(File(file), &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QCOMPARE(error, message);
    // A refusal leaves no partly filled balances behind.
    QVERIFY(values.isEmpty());

    ClosureBalanceImportDialog dialog;
    Import(file, dialog);
    // Rejected is also a new QDialog's result, so the message below is what proves that the file
    // was refused for the right reason.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.ErrorText(), message);
    QVERIFY(dialog.Values().isEmpty());
}

void ClosureFilesTest::FilesThePageDoesNotRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("LibreOffice's own format") << "statements.ods"
                                              << QStringLiteral("导入失败：所选文件（.ods）不是本页可读取的格式。") + kTakes;
    QTest::newRow("a text file") << "notes.txt" << QStringLiteral("导入失败：所选文件（.txt）不是本页可读取的格式。") + kTakes;
}

// StartRead() must return true even for these formats, as Import() checks; the refusal arrives
// through the dialog's result and text.
void ClosureFilesTest::FilesThePageDoesNotRead()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    ClosureBalanceImportDialog dialog;
    Import(file, dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.ErrorText(), message);
    QVERIFY(dialog.Values().isEmpty());
}

// Rows carry an index instead of the layout, which spares StatementLayout a metatype declaration.
// It stays valid because m_layouts does not change after initTestCase().
void ClosureFilesTest::StatementsAsGroupsAndAuditorsPrintThem_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name)) << i;
}

// The page's 导入财报 over a group's statements beside the parent's (the
// parent's balances filled, and said so), bilingual ones, with note marks,
// with their notes after them, and prints that lost lines: the balance
// sheet's closing balances, or a refusal naming its true reason.
void ClosureFilesTest::StatementsAsGroupsAndAuditorsPrintThem()
{
    QFETCH(int, index);
    const StatementLayout &layout = m_layouts.at(index);
    ClosureBalanceImportDialog dialog;
    // Import() is not used because it would put the name through m_folder.filePath().
    QVERIFY(dialog.StartRead(ClosureFile(layout)));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 120000);
    // A refusal is not a failure in itself: ClosureRefusalMismatch() judges it for this layout and
    // returns an empty string when it fits. The return then skips the comparison of balances.
    if (dialog.result() != int(QDialog::Accepted)) {
        const QString fault = ClosureRefusalMismatch(layout, dialog.ErrorText());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    // Mismatches are gathered and printed together, so one run shows them all for the layout.
    const QStringList faults = ClosureMismatches(layout, dialog.Values(), dialog.Notes(), dialog.ReadNotes());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The dialog is a widget and needs the application object this macro creates; QTEST_GUILESS_MAIN
// would not do.
QTEST_MAIN(ClosureFilesTest)
#include "closure_files_test.moc"
