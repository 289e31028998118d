/*
 * Drives the closure import dialog over two routes: in-memory workbooks handed straight to
 * ApplyClosureBalances, and file paths given to StartRead, whose outcome arrives later through the
 * event loop. The in-memory sheets start from one small balance sheet that helpers rewrite into
 * other units, so the expected yuan figures can be worked out by hand. Tests on either route then
 * look at the dialog's result, values and error text. The environment and the fixture directory
 * are set up once, before the other slots run, and the tests that read files depend on both.
 */
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"
#include "vavorari/statement_import/closure_import/closure_balance_read_thread.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "tests/support/statement_fixtures.h"

#include "../sheet_grid.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs the private slots as tests and uses a slot ending in _data to supply the rows for
// the slot it is named after. Each test builds its own dialog, so no dialog state passes from one
// to the next.
class ClosureBalanceImportDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Layout();
    void StartReadRefusals();
    void Balances_data();
    void Balances();
    void SaysTheUnitConverted_data();
    void SaysTheUnitConverted();
    void ReadFailureRejects();
    void CancelDropsTheLateRead();
    void ReadsExportedStatements_data();
    void ReadsExportedStatements();

private:
    // Filled in initTestCase and read by ReadsExportedStatements. The directory is removed when
    // the test object is destroyed.
    QTemporaryDir m_fixtures;
};

namespace {

using Rows = QList<QStringList>;

// Only the closing cash and closing retained profit vary; the totals stay fixed at 166000. A sheet
// therefore need not add up: with retained profit -2500 the right side comes to 58500 + 100000 -
// 2500 = 156000, and Balances still expects it to be accepted. Amounts carry a leading #, row
// numbers do not, and the helpers below rely on that to tell them apart.
Rows Sheet(const QString &cash, const QString &retained, const QString &unit = QStringLiteral("单位：元"))
{
    return {
        {"资产负债表"},
        {"编制单位：甲有限公司", "", "", "", "", "", "", unit},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"货币资金", "1", cash, "#98000", "短期借款", "31", "#50000", "#60000"},
        {"存货", "3", "#41000", "#39000", "应付职工薪酬", "33", "#8500", "#7600"},
        {"", "", "", "", "负债合计", "37", "#58500", "#67600"},
        {"", "", "", "", "实收资本", "38", "#100000", "#100000"},
        {"", "", "", "", "未分配利润", "41", retained, "#14600"},
        {"资产总计", "7", "#166000", "#137000", "负债和所有者权益总计", "42", "#166000", "#137000"},
    };
}

// The same sheet in 万元, with amounts small enough for the limits.
Rows TenThousandSheet()
{
    Rows rows = Sheet(QStringLiteral("#12.345678"), QStringLiteral("#1"), QStringLiteral("单位：万元"));
    for (QStringList &row : rows) {
        for (QString &cell : row) {
            // The two amounts whose converted values the tests check are kept as given. Every
            // other amount is divided by 1000, so #58500 becomes #58.5.
            if (cell.startsWith(QLatin1Char('#')) && cell != QLatin1String("#12.345678") && cell != QLatin1String("#1"))
                cell = QLatin1Char('#') + QString::number(cell.mid(1).toDouble() / 1000);
        }
    }
    return rows;
}

// The 万元 sheet with its unit said otherwise: in its title, after every
// name (货币资金(万元)), after every amount (12.345678万), or another unit.
Rows UnitSaid(const QString &where)
{
    Rows rows = TenThousandSheet();
    if (where == QLatin1String("line"))
        return rows;
    // The unit line is emptied for the title, names and amounts variants, so the unit can be found
    // only in the place being tested.
    rows[1].last() = where == QStringLiteral("千元") ? QStringLiteral("单位：千元") : QString();
    if (where == QLatin1String("title"))
        rows[0][0] = QStringLiteral("资产负债表（单位：万元）");
    // Starts at row 3 to skip the title, the unit line and the column headers. Columns 0 and 4
    // hold the item names of the two halves.
    for (int r = 3; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            QString &cell = rows[r][c];
            if (where == QLatin1String("names") && (c == 0 || c == 4) && !cell.isEmpty())
                cell += QStringLiteral("(万元)");
            if (where == QLatin1String("amounts") && cell.startsWith(QLatin1Char('#')))
                cell = cell.mid(1) + QStringLiteral("万");
        }
    }
    return rows;
}

SpreadsheetWorkbook Book(const Rows &rows)
{
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("资产负债表"), rows));
    return workbook;
}

// Waits for the outcome of a started read to arrive.
void WaitForRead(ClosureBalanceImportDialog &dialog)
{
    // The macro runs the event loop while it polls. By default a timeout records the failure and
    // returns from this helper only, so the calling test carries on to its next line.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 20000);
}

}   // namespace

// Stands outside the anonymous namespace because the macro specialises a Qt template, which has to
// happen at global scope.
Q_DECLARE_METATYPE(Rows)

void ClosureBalanceImportDialogTest::initTestCase()
{
    // A PDF text worker that cannot be started makes the read fail at once.
    qputenv("QRX_PAGEGLEAM_PATH", QByteArray("/nonexistent/pagegleam"));
    qputenv("QRX_SHEETLYNX_PATH", QByteArray(QRX_BIN_DIR "/sheetlynx"));
    // MakeStatementFixtures returns an empty string on success and otherwise a message, which is
    // printed as the reason for the failure.
    QVERIFY(m_fixtures.isValid());
    const QString made = MakeStatementFixtures(m_fixtures.path());
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void ClosureBalanceImportDialogTest::Layout()
{
    ClosureBalanceImportDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("closureBalanceImport"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("导入资产负债表"));
    QCOMPARE(dialog.minimumWidth(), 360);
    auto *status = dialog.findChild<QLabel *>(QStringLiteral("closureImportStatus"));
    QVERIFY(status);
    QCOMPARE(status->text(), QStringLiteral("正在识别期末余额，完成后自动回填（元）…"));
    QVERIFY(status->wordWrap());
    auto *progress = dialog.findChild<QProgressBar *>();
    QVERIFY(progress);
    // A maximum of 0, with the minimum also 0, makes the bar show a busy indicator instead of a
    // percentage.
    QCOMPARE(progress->maximum(), 0);
    QCOMPARE(progress->accessibleName(), QStringLiteral("正在识别财报"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("closureCancelImport"));
    QVERIFY(cancel);
    // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter could then cancel
    // the import.
    QVERIFY(!cancel->autoDefault());
    QCOMPARE(cancel->text(), QStringLiteral("取消导入"));
}

void ClosureBalanceImportDialogTest::StartReadRefusals()
{
    ClosureBalanceImportDialog dialog;
    QVERIFY(!dialog.StartRead(QString()));
    // StartRead returns true even though the file does not exist: the failure is reported later,
    // through ErrorText.
    QVERIFY(dialog.StartRead(QStringLiteral("/nonexistent/statement.pdf")));
    // A second read while the first runs is refused and leaves the first alone.
    QVERIFY(!dialog.StartRead(QStringLiteral("/nonexistent/other.pdf")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.ErrorText().isEmpty(), 20000);
    QVERIFY(dialog.ErrorText().startsWith(QStringLiteral("导入失败：")));
}

void ClosureBalanceImportDialogTest::Balances_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");
    QTest::newRow("negative retained profit accepted")
        << Sheet(QStringLiteral("#125000.5"), QStringLiteral("#-2500")) << true << QString();
    QTest::newRow("negative cash refused") << Sheet(QStringLiteral("#-100"), QStringLiteral("#7500")) << false
                                           << QStringLiteral("货币资金超出该科目允许范围，未回填本次数据。");
    QTest::newRow("ten-thousand yuan") << TenThousandSheet() << true << QString();
    // An empty expected error means that the wording is not compared; Balances still requires some
    // text.
    QTest::newRow("no balance sheet") << Rows {{"利润表"}, {"项目", "本期金额"}} << false << QString();
}

void ClosureBalanceImportDialogTest::Balances()
{
    QFETCH(Rows, rows);
    QFETCH(bool, accepted);
    QFETCH(QString, error);
    ClosureBalanceImportDialog dialog;
    dialog.ApplyClosureBalances(Book(rows));
    // No wait is needed, as ApplyClosureBalances has set the result by the time it returns. A new
    // QDialog already has the result Rejected, so for refused rows the checks on Values and
    // ErrorText carry the proof.
    QVERIFY2(dialog.result() == (accepted ? int(QDialog::Accepted) : int(QDialog::Rejected)),
             qPrintable(dialog.ErrorText()));
    if (!accepted) {
        QVERIFY(dialog.Values().isEmpty());
        QVERIFY(!dialog.ErrorText().isEmpty());
        if (!error.isEmpty())
            QCOMPARE(dialog.ErrorText(), error);
        return;
    }
    QVERIFY(dialog.ErrorText().isEmpty());
    QCOMPARE(dialog.Values().size(), 18);
    // Items not on the sheet come back as 0.
    QCOMPARE(dialog.Values().value(QStringLiteral("payables"), -1), 0.0);
    if (QTest::currentDataTag() == QByteArray("ten-thousand yuan")) {
        // 12.345678 × 10000 = 123456.78, and the retained profit of 1 becomes 10000.
        QCOMPARE(dialog.Values().value(QStringLiteral("cash")), 123456.78);
        QCOMPARE(dialog.Values().value(QStringLiteral("retainedProfit")), 10000.0);
    } else {
        QCOMPARE(dialog.Values().value(QStringLiteral("retainedProfit")), -2500.0);
    }
}

void ClosureBalanceImportDialogTest::SaysTheUnitConverted_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("note");
    const QString wan = QStringLiteral("资产负债表按万元读取，已换算为元回填");
    QTest::newRow("元") << Sheet(QStringLiteral("#125000.5"), QStringLiteral("#-2500")) << QString();
    QTest::newRow("单位：万元") << UnitSaid(QStringLiteral("line")) << wan;
    QTest::newRow("万元 in the title") << UnitSaid(QStringLiteral("title")) << wan;
    QTest::newRow("names suffixed (万元)") << UnitSaid(QStringLiteral("names")) << wan;
    QTest::newRow("amounts writing 万") << UnitSaid(QStringLiteral("amounts")) << wan;
    QTest::newRow("单位：千元") << UnitSaid(QStringLiteral("千元"))
                             << QStringLiteral("资产负债表按千元读取，已换算为元回填");
}

// The page fills yuan: a sheet in another unit is filled converted, and
// the page says from which. The report centre, filling nothing, is told
// nothing of it.
void ClosureBalanceImportDialogTest::SaysTheUnitConverted()
{
    QFETCH(Rows, rows);
    QFETCH(QString, note);
    ClosureBalanceImportDialog dialog;
    dialog.ApplyClosureBalances(Book(rows));
    QVERIFY2(dialog.result() == int(QDialog::Accepted), qPrintable(dialog.ErrorText()));
    // In 千元 the same 12.345678 gives 12345.678, expected as 12345.68, so converted amounts must be
    // rounded to two decimals. QCOMPARE's tolerance for doubles is far too small to hide the
    // difference.
    const double yuan = note.isEmpty() ? 125000.5 : note.contains(QStringLiteral("千元")) ? 12345.68 : 123456.78;
    QCOMPARE(dialog.Values().value(QStringLiteral("cash")), yuan);
    // The conversion note has to be the first read note. A first note on another subject counts as
    // none, so the 元 row, which expects an empty string, allows other notes.
    QCOMPARE(dialog.ReadNotes().value(0).contains(QStringLiteral("换算")) ? dialog.ReadNotes().value(0) : QString(),
             note);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    // The extraction is called here without the dialog. It must succeed on the same workbook while
    // its read notes leave 换算 out.
    QVERIFY(ExtractClosureBalances(Book(rows), &values, &error, &notes, &readNotes));
    QVERIFY2(!readNotes.join(QString()).contains(QStringLiteral("换算")), qPrintable(readNotes.join(QString())));
}

void ClosureBalanceImportDialogTest::ReadFailureRejects()
{
    ClosureBalanceImportDialog dialog;
    QVERIFY(dialog.StartRead(QStringLiteral("/nonexistent/statement.pdf")));
    WaitForRead(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.ErrorText().startsWith(QStringLiteral("导入失败：")));
    // The prefix 导入失败： is five characters long, so a longer text shows that a reason follows it.
    QVERIFY(dialog.ErrorText().size() > 5);
    QVERIFY(dialog.Values().isEmpty());
}

void ClosureBalanceImportDialogTest::CancelDropsTheLateRead()
{
    ClosureBalanceImportDialog dialog;
    QVERIFY(dialog.StartRead(QStringLiteral("/nonexistent/statement.pdf")));
    // click() runs the cancel handler before returning, so the dialog is rejected while the read
    // is still under way.
    dialog.findChild<QPushButton *>(QStringLiteral("closureCancelImport"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Let the read end and its outcome arrive: it is dropped.
    QVERIFY(dialog.IsReading());
    // Needed before the next StartRead too, which is refused while a read is running.
    WaitForRead(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The result is Rejected with or without the late failure, so the empty error text is what
    // shows that the outcome was dropped.
    QVERIFY(dialog.ErrorText().isEmpty());
    QVERIFY(dialog.Values().isEmpty());
    // A new read after the dropped one starts normally.
    QVERIFY(dialog.StartRead(QStringLiteral("/nonexistent/statement.pdf")));
    WaitForRead(dialog);
    QVERIFY(!dialog.ErrorText().isEmpty());
}

// The files differ in layout, unit and format but share one set of expected yuan figures, so the
// 万元 file must come back converted.
void ClosureBalanceImportDialogTest::ReadsExportedStatements_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("company, date and unit in one cell") << "qinghe-annual.xlsx";
    QTest::newRow("万元, two-row headers") << "qinghe-wanyuan.xlsx";
    QTest::newRow("xlwt") << "qinghe-months.xls";
}

// The file the company-closure page asks for, read by the dialog's thread.
void ClosureBalanceImportDialogTest::ReadsExportedStatements()
{
    QFETCH(QString, file);
    ClosureBalanceImportDialog dialog;
    QVERIFY(dialog.StartRead(m_fixtures.filePath(file)));
    // Written out instead of calling WaitForRead, for a longer limit of 60 seconds; a timeout here
    // also leaves the test itself.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 60000);
    QVERIFY2(dialog.result() == int(QDialog::Accepted), qPrintable(dialog.ErrorText()));
    QCOMPARE(dialog.Values().value(QStringLiteral("cash")), 75845.51);
    QCOMPARE(dialog.Values().value(QStringLiteral("totalAssets")), 1908734.61);
    QCOMPARE(dialog.Values().value(QStringLiteral("retainedProfit")), 92374.23);
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ClosureBalanceImportDialogTest)
#include "closure_balance_import_dialog_test.moc"
