/*
 * Runs the sheetlynx worker on workbooks of many kinds and checks the JSON it answers with. A
 * Python script first writes the workbooks into a temporary directory, together with an
 * expected.json that some of the tests compare against. Each test then sends one path or several
 * to the worker, checks the error message, and looks up sheets, cells and presentation entries by
 * name or by position counted from 1. Most tests take their cases from a table, one worker run for
 * each row. The tests only read the directory and the expected values, so once the script has run
 * they do not depend on each other's order.
 */
#include "tests/workers/sheetlynx/worker_answer.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Gives the first sheet of that name, or an empty object when there is none. An error answer has
// no workbook to search and also ends in an empty object, so the tests compare ErrorMessage first;
// otherwise a failed read would look like a missing sheet.
QJsonObject SheetNamed(const QJsonObject &answer, const QString &name)
{
    // A missing key or a value of another type turns into an empty object or array at each step,
    // so the chain needs no checks and the loop simply does not run. The array is returned by
    // value and lives as long as the loop.
    for (const QJsonValue &sheet : answer.value("workbook").toObject().value("sheets").toArray()) {
        if (sheet.toObject().value("name").toString() == name)
            return sheet.toObject();
    }
    return QJsonObject();
}

// Finds a cell by its row and column, both counted from 1 as in the answer. An empty object means
// the sheet lists no such cell, which is how the tests ask whether a position is blank.
QJsonObject CellAt(const QJsonObject &sheet, int row, int column)
{
    // A plain search from the start for each lookup. The workbooks with hundreds of thousands of
    // cells go through Outcomes, which looks at the status or error alone and does not come here.
    for (const QJsonValue &cell : sheet.value("cells").toArray()) {
        const QJsonObject object = cell.toObject();
        if (object.value("row").toInt() == row && object.value("column").toInt() == column)
            return object;
    }
    return QJsonObject();
}

// Works like CellAt on a list inside the sheet's presentation; the tests pass "dates" or
// "formulas". A sheet without presentation gives an empty object too, so a test that expects no
// entry proves something only if the answer was asked for with presentation.
QJsonObject EntryAt(const QJsonObject &sheet, const char *list, int row, int column)
{
    for (const QJsonValue &entry : sheet.value("presentation").toObject().value(list).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.value("row").toInt() == row && object.value("column").toInt() == column)
            return object;
    }
    return QJsonObject();
}

// The message of an error answer, or an empty string when the answer has no error. Comparing it
// with QString() rather than testing for emptiness makes a failed test print what the worker said.
QString ErrorMessage(const QJsonObject &answer)
{
    return answer.value("error").toObject().value("message").toString();
}

} // namespace

// Qt Test calls initTestCase before the other slots, and calls a slot once for each row that the
// slot of the same name ending in _data has added. All of them run on one object, so what
// initTestCase stores in the members stays available to the tests after it.
class SheetlynxWorkbookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Outcomes_data();
    void Outcomes();
    void SameCellsAsPython_data();
    void SameCellsAsPython();
    void HandmadeParts();
    void BinaryWorkbook();
    void DatesAndFormulas_data();
    void DatesAndFormulas();
    void DateSystemSpellings_data();
    void DateSystemSpellings();
    void ChineseExcelDateFormats();
    void FormulaResults_data();
    void FormulaResults();
    void FormulaTexts_data();
    void FormulaTexts();
    void TextResults();
    void StringRecordLengths_data();
    void StringRecordLengths();
    void HandAssembledFormulaTexts_data();
    void HandAssembledFormulaTexts();
    void UndecodedFormula_data();
    void UndecodedFormula();
    void Visibility();
    void Payslip_data();
    void Payslip();
    void AnswerOrderAndEscapes();

private:
    // Only joins the name to the temporary directory; it does not check that the script wrote such
    // a file. Letter case matters in the names, since some cases differ from others by it.
    QString File(const QString &name) const { return m_dir.filePath(name); }

    // Holds the workbooks and expected.json. The directory is removed with its contents when the
    // test object goes, so the files of a failed run have to be looked at before that or made
    // again with the script.
    QTemporaryDir m_dir;
    // The root of expected.json. Under a workbook's name it has an object of sheets, each an array
    // of [row, column, type, value]. Under "formulas" it has a list of texts, and under
    // "legacy_formulas" an object by file and then by sheet of [row, column, text, cached].
    QJsonObject m_expected;
    // Whether typed.xls is there after the script has run; initTestCase fails without it.
    bool m_office = false;
};

// A failed check here makes Qt Test skip the test functions, so none of them has to handle missing
// workbooks or missing expected values.
void SheetlynxWorkbookTest::initTestCase()
{
    // Checked before the path is handed to the script, since a directory that could not be created
    // has no usable path.
    QVERIFY(m_dir.isValid());
    QProcess script;
    // The script's error output goes straight to that of the test, so a Python traceback can be
    // read in the log when the exit code below is not 0.
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The arguments go as a list with no shell between, so a source or temporary path with spaces
    // in it stays one argument.
    script.start(PythonProgram(), {QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_fixtures.py"), m_dir.path()});
    // The exit code means something only after the process has ended, so the wait comes first.
    QVERIFY(WaitForOutsideProgram(script));
    QCOMPARE(script.exitCode(), 0);
    QFile expected(File("expected.json"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Text that is not JSON gives an empty object here rather than an error. SameCellsAsPython and
    // HandAssembledFormulaTexts therefore check that their part of it is not empty before they
    // loop over it.
    m_expected = QJsonDocument::fromJson(expected.readAll()).object();
    m_office = QFile::exists(File("typed.xls"));
    QVERIFY(m_office);
}

// An empty code means the workbook must read; otherwise both the code and the exact message must
// match. These reads are made without presentation, so a workbook with date cells is expected to
// fail here although the same file reads in the tests that ask for presentation.
void SheetlynxWorkbookTest::Outcomes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // Messages that several rows share. The second is the general one: a package that passes the
    // limits but holds no readable workbook ends with it, which is how some rows below show that a
    // limit was not hit.
    const QString range = QStringLiteral("工作表行列范围超过财务报表解析上限");
    const QString unknown = QStringLiteral("无法识别或打开 Excel 工作簿");
    QTest::newRow("typed xlsx") << "typed.xlsx" << "" << "";
    QTest::newRow("typed xls") << "typed.xls" << "" << "";
    // The same file reads in SameCellsAsPython, which asks for presentation. What fails here is
    // the date cells, not the BIFF5 format.
    QTest::newRow("BIFF5 dates without presentation") << "biff5.xls" << "INVALID_WORKBOOK" << "Excel 日期数值无效";
    QTest::newRow("BIFF2 sheet") << "biff2.xls" << "" << "";
    // This row and the next use suffixes in mixed and capital letters, so a check of the suffix
    // has to ignore letter case. The next also has ods content under an xlsx name, so the name
    // cannot be what decides how the content is read.
    QTest::newRow("xls under another letter case") << "typed_xls.Xls" << "" << "";
    QTest::newRow("ods under an XLSX name") << "typed_ods.XLSX" << "" << "";
    QTest::newRow("dates without presentation") << "dated.xlsx" << "INVALID_WORKBOOK" << "Excel 日期数值无效";
    QTest::newRow("xls dates without presentation") << "dated.xls" << "INVALID_WORKBOOK" << "Excel 日期数值无效";
    // A password on an xlsx gets a code of its own and advice to the user. The xls with a password
    // in the row after it gets the general message, so callers cannot count on ENCRYPTED_WORKBOOK
    // for both formats.
    QTest::newRow("password xlsx") << "encrypted.xlsx" << "ENCRYPTED_WORKBOOK"
        << "检测到加密的 Excel 工作簿，请先在记账软件或 Excel 中取消打开密码";
    QTest::newRow("password xls") << "encrypted.xls" << "INVALID_WORKBOOK" << unknown;
    QTest::newRow("xls cut in half") << "cut.xls" << "INVALID_WORKBOOK" << unknown;
    // A chain of sectors that leads back into itself has no end, so a reader that just follows it
    // would not return. The row asks for an ordinary error answer.
    QTest::newRow("xls with looping sector chains") << "looped.xls" << "INVALID_WORKBOOK" << unknown;
    QTest::newRow("xls of random bytes") << "garbage.xls" << "INVALID_WORKBOOK" << unknown;
    // The general message with a hint added, for files that are text under an xls name. The random
    // bytes above must get the message without the hint, while UTF-16 and GBK text must get it, so
    // looking for bytes outside ASCII is not enough to tell them apart.
    const QString textTable = unknown + QStringLiteral("：该文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），"
                                                       "请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。");
    QTest::newRow("web page under an xls name") << "web_page.xls" << "INVALID_WORKBOOK" << textTable;
    QTest::newRow("Excel 2003 XML under an xls name") << "spreadsheet_2003.xls" << "INVALID_WORKBOOK" << textTable;
    QTest::newRow("UTF-16 tabbed text under an xls name") << "tabbed_utf16.xls" << "INVALID_WORKBOOK" << textTable;
    QTest::newRow("GBK tabbed text under an xls name") << "tabbed_gbk.xls" << "INVALID_WORKBOOK" << textTable;
    // From here on many limits are tested in pairs, one file at the limit and one just past it, so
    // a comparison that is off by one fails one of the two. For cells, 500000 must read and 500001
    // must not.
    QTest::newRow("text at limit") << "text_limit.xlsx" << "" << "";
    QTest::newRow("text over limit") << "text_over.xlsx" << "RESOURCE_LIMIT" << "单元格文本超过上限";
    QTest::newRow("500000 cells") << "cells_limit.xlsx" << "" << "";
    QTest::newRow("500001 cells") << "cells_over.xlsx" << "RESOURCE_LIMIT" << "工作簿非空单元格超过上限";
    QTest::newRow("no sheets") << "no_sheets.xlsx" << "INVALID_WORKBOOK" << "工作簿不包含工作表";
    QTest::newRow("64 sheets") << "sheets_64.xlsx" << "" << "";
    QTest::newRow("65 sheets") << "sheets_65.xlsx" << "RESOURCE_LIMIT" << "工作表数量超过上限";
    // Row 200000 by column 10 spans 2,000,000 positions and reads. The sheet of 4000 by 501 two
    // rows below has far fewer rows but spans 2,004,000 and is refused, so the number of rows
    // alone does not decide.
    QTest::newRow("row 200000 column 10") << "extent_ok.xlsx" << "" << "";
    QTest::newRow("row 200001") << "extent_rows.xlsx" << "RESOURCE_LIMIT" << range;
    QTest::newRow("4000 rows by 501 columns") << "extent_area.xlsx" << "RESOURCE_LIMIT" << range;
    // The range message shows that an entry named with a backslash was counted as a worksheet. The
    // next row gets the general message instead, so the same match does not ignore letter case.
    QTest::newRow("backslash worksheet is scanned") << "pkg_backslash.xlsx" << "RESOURCE_LIMIT" << range;
    QTest::newRow("capital Worksheets is not scanned") << "pkg_capital.xlsx" << "INVALID_WORKBOOK" << unknown;
    // Two tables of shared strings: the one over the limit gets the limit's message, while the one
    // whose markup breaks after the root gets the general message and not the one for worksheet
    // XML.
    QTest::newRow("shared strings over") << "pkg_sst_limit.xlsx" << "RESOURCE_LIMIT" << "共享字符串数量超过上限";
    QTest::newRow("shared strings broken after root") << "pkg_sst_ok.xlsx" << "INVALID_WORKBOOK" << unknown;
    QTest::newRow("malformed worksheet") << "pkg_bad_xml.xlsx" << "INVALID_WORKBOOK" << "工作表 XML 无效";
    QTest::newRow("bad cell reference") << "pkg_bad_ref.xlsx" << "INVALID_WORKBOOK" << "单元格引用无效";
    // This row and the next hold the same two faults in opposite order, and the one that comes
    // first in the worksheet must be reported. Reading all the markup before looking at any
    // reference would give the XML message for both.
    QTest::newRow("bad reference before broken markup") << "pkg_bad_ref_then_bad_xml.xlsx" << "INVALID_WORKBOOK"
        << "单元格引用无效";
    QTest::newRow("broken markup before a bad reference") << "pkg_bad_xml_then_bad_ref.xlsx" << "INVALID_WORKBOOK"
        << "工作表 XML 无效";
    QTest::newRow("broken markup late in a worksheet") << "pkg_late_bad_xml.xlsx" << "INVALID_WORKBOOK"
        << "工作表 XML 无效";
    // The worksheet comes first in this package and is broken near its end, and its error wins
    // over the shared strings limit. In the next row the worksheet is sound, so the limit is what
    // gets reported.
    QTest::newRow("broken worksheet before too many shared strings") << "pkg_late_bad_xml_then_sst.xlsx"
        << "INVALID_WORKBOOK" << "工作表 XML 无效";
    QTest::newRow("worksheet before too many shared strings") << "pkg_sheet_then_sst.xlsx" << "RESOURCE_LIMIT"
        << "共享字符串数量超过上限";
    // A dimension out of range is refused before the broken markup is reached. In the next row it
    // is a row number that is out of range, and there the markup error wins, so rows must not be
    // refused at the moment they are met.
    QTest::newRow("dimension past row 200000 before broken markup") << "pkg_dimension_over_then_bad_xml.xlsx"
        << "RESOURCE_LIMIT" << range;
    QTest::newRow("row 200001 before broken markup") << "pkg_row_over_then_bad_xml.xlsx" << "INVALID_WORKBOOK"
        << "工作表 XML 无效";
    QTest::newRow("bzip2 entry") << "pkg_bzip2.xlsx" << "INVALID_WORKBOOK" << "XLSX 内部文件无法读取";
    QTest::newRow("encrypted entry") << "pkg_encrypted.xlsx" << "INVALID_WORKBOOK" << "XLSX 内部文件无法读取";
    QTest::newRow("broken local header") << "pkg_local_header.xlsx" << "INVALID_WORKBOOK" << "XLSX 内部文件无法读取";
    QTest::newRow("65 worksheet parts") << "pkg_65_sheets.xlsx" << "RESOURCE_LIMIT" << "工作表数量超过上限";
    // 4096 entries pass the count and fail later with the general message; one more gives the
    // limit's own message. The pair of worksheets at 64 MiB and above works the same way.
    QTest::newRow("4096 entries") << "pkg_4096.xlsx" << "INVALID_WORKBOOK" << unknown;
    QTest::newRow("4097 entries") << "pkg_4097.xlsx" << "RESOURCE_LIMIT" << "XLSX 内部文件数量超过上限";
    QTest::newRow("zip bomb of images") << "pkg_bomb.xlsx" << "RESOURCE_LIMIT" << "XLSX 解压后内容超过上限";
    // The declared sizes add up to more than 64 bits can hold. A sum that wrapped around could
    // come out small and slip under the limit on unpacked content, so the overflow has to be
    // noticed while adding.
    QTest::newRow("declared sizes overflowing 64 bits") << "pkg_size_overflow.xlsx" << "RESOURCE_LIMIT"
        << "XLSX 解压大小溢出";
    QTest::newRow("worksheet of 64 MiB") << "pkg_sheet_exact.xlsx" << "INVALID_WORKBOOK" << unknown;
    QTest::newRow("worksheet over 64 MiB") << "pkg_sheet_over.xlsx" << "RESOURCE_LIMIT" << "XLSX XML 内容超过上限";
    // The next three packages have a sound structure but entry data that does not match what the
    // package declares. They must fail as unreadable XML content and not pass on whatever was
    // unpacked.
    QTest::newRow("damaged CRC") << "pkg_crc.xlsx" << "INVALID_WORKBOOK" << "XLSX XML 内容无法读取";
    QTest::newRow("damaged CRC of a long table") << "pkg_crc_strings.xlsx" << "INVALID_WORKBOOK"
                                                 << "XLSX XML 内容无法读取";
    QTest::newRow("worksheet inflating past its size") << "pkg_past_size.xlsx" << "INVALID_WORKBOOK"
        << "XLSX XML 内容无法读取";
    // The offsets of the local headers are in the zip64 fields here, so the package opens only if
    // they are taken from there. The row after it has a broken header at such an offset, which
    // must be found too.
    QTest::newRow("zip64 local header offsets") << "pkg_zip64_offset.xlsx" << "" << "";
    QTest::newRow("zip64 offset of a broken local header") << "pkg_zip64_local_header.xlsx" << "INVALID_WORKBOOK"
        << "XLSX 内部文件无法读取";
    // Five bytes are fewer than the 22 of the record that ends a zip archive, so a search for that
    // record must cope with a file shorter than the record itself.
    QTest::newRow("five bytes") << "pkg_short.xlsx" << "INVALID_WORKBOOK" << "XLSX 压缩包结构无效";
    QTest::newRow("not a package") << "pkg_not_zip.xlsx" << "INVALID_WORKBOOK" << "XLSX 压缩包结构无效";
}

// On success the message is compared before the status, so an unexpected error prints its text and
// not just a wrong status.
void SheetlynxWorkbookTest::Outcomes()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const QJsonObject answer = ReadWithWorker(File(file));
    if (code.isEmpty()) {
        QCOMPARE(ErrorMessage(answer), QString());
        QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    } else {
        // The code goes first because it sorts the failure into a kind; several codes here come
        // with more than one message, so both are needed to tell the cases apart.
        QCOMPARE(answer.value("error").toObject().value("code").toString(), code);
        QCOMPARE(ErrorMessage(answer), message);
    }
}

// The file is what the worker reads, and the key is where its cells stand in expected.json. They
// differ only for the ods file, which needs a name the worker takes.
void SheetlynxWorkbookTest::SameCellsAsPython_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedKey");
    for (const char *name : {"typed.xlsx", "dated.xlsx", "long_notes.xlsx", "long_notes_inline.xlsx", "typed.xls", "dated.xls", "text_results.xls", "biff5.xls",
                             "biff2.xls", "biff3.xls", "biff4.xls", "difat.xls"})
        QTest::newRow(name) << name << name;
    // The worker takes only xls and xlsx names; other formats come under them.
    QTest::newRow("typed.ods") << "typed_ods.XLSX" << "typed.ods";
}

// Compares every listed cell by type and value. Presentation is asked for because several of the
// files hold dates, which do not read without it.
void SheetlynxWorkbookTest::SameCellsAsPython()
{
    QFETCH(QString, file);
    QFETCH(QString, expectedKey);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject expected = m_expected.value(expectedKey).toObject();
    // Without this a key missing from expected.json would leave the loop with nothing to do and
    // the test would pass.
    QVERIFY(!expected.isEmpty());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QJsonObject sheet = SheetNamed(answer, it.key());
        QVERIFY2(!sheet.isEmpty(), qPrintable(it.key()));
        const QJsonArray cells = it.value().toArray();
        // With the number of cells equal and each expected cell looked up below, a cell that the
        // worker adds on its own also fails the test.
        QCOMPARE(sheet.value("cells").toArray().size(), cells.size());
        for (const QJsonValue &value : cells) {
            const QJsonArray e = value.toArray();
            const int row = e.at(0).toInt();
            const int column = e.at(1).toInt();
            const QString type = e.at(2).toString();
            const QJsonObject cell = CellAt(sheet, row, column);
            // Names the sheet and position in the failure message, since one data row covers a
            // whole workbook. Kept in a variable because QVERIFY2 takes a plain character pointer.
            const QByteArray where = QStringLiteral("%1 %2,%3").arg(it.key()).arg(row).arg(column).toUtf8();
            QVERIFY2(!cell.isEmpty(), where);
            if (type == "date") {
                // A date has no cell type of its own in the answer: the cell is a number, and an
                // entry at the same position in the dates list marks it as a date.
                QCOMPARE(cell.value("type").toString(), QStringLiteral("number"));
                QVERIFY2(!EntryAt(sheet, "dates", row, column).isEmpty(), where);
                // The serial is compared only where the expected value is a number; for the others
                // the entry in the dates list is all that is checked.
                if (e.at(3).isDouble())
                    QCOMPARE(cell.value("number").toDouble(), e.at(3).toDouble());
            } else if (type == "number") {
                QCOMPARE(cell.value("type").toString(), type);
                QCOMPARE(cell.value("number").toDouble(), e.at(3).toDouble());
            } else if (type == "boolean" && expectedKey.endsWith(QLatin1String(".ods"))) {
                // LibreOffice writes a boolean to ods as the formula TRUE() or
                // FALSE() with its number.
                QCOMPARE(cell.value("number").toDouble(), e.at(3).toBool() ? 1.0 : 0.0);
            } else if (type == "boolean") {
                QCOMPARE(cell.value("type").toString(), type);
                QCOMPARE(cell.value("boolean").toBool(), e.at(3).toBool());
            } else {
                // What remains, such as texts and errors, carries its value in the "text" field
                // and is told apart by the type.
                QCOMPARE(cell.value("type").toString(), type);
                QCOMPARE(cell.value("text").toString(), e.at(3).toString());
            }
        }
    }
}

// One sheet that covers the ways a cell can be written in xlsx: shared, rich and inline texts,
// booleans, errors, shared formulas and cells without a reference.
void SheetlynxWorkbookTest::HandmadeParts()
{
    const QJsonObject answer = ReadWithWorker(File("handmade.xlsx"), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("手工"));
    QCOMPARE(CellAt(sheet, 1, 1).value("text").toString(), QStringLiteral("共享"));
    QCOMPARE(CellAt(sheet, 1, 2).value("text").toString(), QStringLiteral("富文本"));  // phonetic run left out
    QVERIFY(CellAt(sheet, 1, 3).isEmpty());  // an empty shared string is an empty cell
    QCOMPARE(CellAt(sheet, 1, 4).value("text").toString(), QStringLiteral("内联"));
    QCOMPARE(CellAt(sheet, 1, 5).value("boolean").toBool(), true);
    // A date written as ISO text comes through as that text, letter for letter, and is not turned
    // into a serial number.
    QCOMPARE(CellAt(sheet, 1, 6).value("type").toString(), QStringLiteral("text"));
    QCOMPARE(CellAt(sheet, 1, 6).value("text").toString(), QStringLiteral("2023-03-15T00:00:00"));
    QCOMPARE(CellAt(sheet, 1, 7).value("number").toDouble(), 12.5);
    QCOMPARE(CellAt(sheet, 1, 8).value("text").toString(), QStringLiteral("xy"));
    const QStringList errors = {"#DIV/0!", "#N/A", "#NAME?", "#NULL!", "#NUM!", "#REF!", "#VALUE!", "#DATA!"};
    // Error i of the list stands in row 2, column i + 1, so "#DIV/0!" is in A2 and "#DATA!" in H2.
    for (int i = 0; i < errors.size(); ++i) {
        QCOMPARE(CellAt(sheet, 2, i + 1).value("type").toString(), QStringLiteral("error"));
        QCOMPARE(CellAt(sheet, 2, i + 1).value("text").toString(), errors.at(i));
    }
    // Cells without a reference follow the previous one in their row.
    QCOMPARE(CellAt(sheet, 4, 2).value("number").toDouble(), 9.0);
    // Column 3 here shows that the count goes on from the cell before it, even when that one had
    // no reference either.
    QCOMPARE(CellAt(sheet, 4, 3).value("number").toDouble(), 10.0);
    // The shared formula as it reads in each cell, cached only with a value.
    QCOMPARE(EntryAt(sheet, "formulas", 3, 1).value("formula").toString(), QStringLiteral("B3+$C$1+C3"));
    // The formula is stored once and shifted for each cell: one row down, B3 and C3 become B4 and
    // C4, while $C$1 stays where it is.
    QCOMPARE(EntryAt(sheet, "formulas", 4, 1).value("formula").toString(), QStringLiteral("B4+$C$1+C4"));
    QCOMPARE(EntryAt(sheet, "formulas", 5, 1).value("formula").toString(), QStringLiteral("B5+$C$1+C5"));
    QCOMPARE(EntryAt(sheet, "formulas", 3, 1).value("cached").toBool(), true);
    QCOMPARE(EntryAt(sheet, "formulas", 5, 1).value("cached").toBool(), false);
    // An empty text saved is a result; no value saved none.
    QCOMPARE(EntryAt(sheet, "formulas", 6, 1).value("cached").toBool(), true);
    QCOMPARE(EntryAt(sheet, "formulas", 6, 2).value("cached").toBool(), false);
    // The workbook counts dates from 1904.
    QCOMPARE(EntryAt(sheet, "dates", 5, 4).value("display").toString(), QStringLiteral("2027-03-16"));
    // The answer gives serials in the 1900 system whatever the workbook uses. This day is 45000 in
    // the 1904 system, and 45000 + 1462 days between the two starts makes 46462.
    QCOMPARE(CellAt(sheet, 5, 4).value("number").toDouble(), 46462.0);
    // A duration counts from no start date, so the 1462 days must not be added: 1.5 stays 1.5 even
    // in this 1904 workbook.
    QCOMPARE(CellAt(sheet, 5, 5).value("number").toDouble(), 1.5);
    QCOMPARE(EntryAt(sheet, "dates", 5, 5).value("display").toString(), QStringLiteral("1.5 天（时长）"));
    QVERIFY(EntryAt(sheet, "dates", 5, 5).value("time").isNull());
    // Past Excel's last date the calendar goes on, up to the last day of a 16-bit year.
    QCOMPARE(EntryAt(sheet, "dates", 5, 6).value("display").toString(), QStringLiteral("15593-07-14"));
    QCOMPARE(EntryAt(sheet, "dates", 5, 7).value("display").toString(), QStringLiteral("65535-12-31"));
    const QJsonObject chart = SheetNamed(answer, QStringLiteral("图表"));
    // The default of -1 makes a missing field fail the test; with the usual default of 0 it would
    // pass as an empty sheet. The chart sheet must still be listed, just without cells.
    QCOMPARE(chart.value("lastRow").toInt(-1), 0);
    QCOMPARE(chart.value("lastColumn").toInt(-1), 0);
    QVERIFY(chart.value("cells").toArray().isEmpty());
}

// An xlsb workbook under an XLSX name, read through the same request as the other formats.
void SheetlynxWorkbookTest::BinaryWorkbook()
{
    const QJsonObject answer = ReadWithWorker(File("binary.XLSX"), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("二进制"));
    // The date in D3, checked below, is what takes the extent to row 3 and column 4.
    QCOMPARE(sheet.value("lastRow").toInt(), 3);
    QCOMPARE(sheet.value("lastColumn").toInt(), 4);
    QCOMPARE(CellAt(sheet, 1, 1).value("text").toString(), QStringLiteral("共享串"));
    QCOMPARE(CellAt(sheet, 1, 2).value("number").toDouble(), 1234.5);
    QCOMPARE(CellAt(sheet, 1, 3).value("number").toDouble(), 2.5);
    QCOMPARE(CellAt(sheet, 3, 1).value("boolean").toBool(), true);
    QCOMPARE(CellAt(sheet, 3, 2).value("text").toString(), QStringLiteral("#DIV/0!"));
    QCOMPARE(CellAt(sheet, 3, 3).value("text").toString(), QStringLiteral("内联"));
    QCOMPARE(EntryAt(sheet, "dates", 3, 4).value("display").toString(), QStringLiteral("2023-03-15"));
    QCOMPARE(sheet.value("presentation").toObject().value("visibility").toString(), QStringLiteral("visible"));
    const QJsonObject hidden = SheetNamed(answer, QStringLiteral("深藏"));
    // A sheet that is hidden deeply keeps that state and its cells; hiding must not drop it from
    // the answer.
    QCOMPARE(hidden.value("presentation").toObject().value("visibility").toString(), QStringLiteral("veryHidden"));
    QCOMPARE(CellAt(hidden, 1, 1).value("number").toDouble(), 1.0);
}

// Four files that must give the same answers, so the expectations below are written once.
void SheetlynxWorkbookTest::DatesAndFormulas_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "dated.xlsx";
    QTest::newRow("xls") << "dated.xls";
    // Saved in the 1904 date system, as spreadsheet programs on the Mac save:
    // the same days, and the same numbers, as every reader counts them.
    QTest::newRow("xlsx, 1904 system") << "dated1904.xlsx";
    QTest::newRow("xls, 1904 system") << "dated1904.xls";
}

// The serials follow the 1900 system: 45000 is 2023-03-15, and 45351 is 351 days later,
// 2024-02-29. The fraction is the part of the day, so .5 is noon and 0.75 is 18 hours.
void SheetlynxWorkbookTest::DatesAndFormulas()
{
    QFETCH(QString, file);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("日期"));
    QCOMPARE(EntryAt(sheet, "dates", 1, 1).value("display").toString(), QStringLiteral("2023-03-15"));
    // At midnight the display leaves the time out, but the time field still holds it. Row 2, at
    // noon, has the time in its display as well.
    QCOMPARE(EntryAt(sheet, "dates", 1, 1).value("time").toString(), QStringLiteral("00:00:00.000"));
    QCOMPARE(EntryAt(sheet, "dates", 2, 1).value("display").toString(), QStringLiteral("2023-03-15 12:00:00.000"));
    QCOMPARE(EntryAt(sheet, "dates", 3, 1).value("display").toString(), QStringLiteral("2024-02-29"));
    QCOMPARE(EntryAt(sheet, "dates", 4, 1).value("time").toString(), QStringLiteral("18:00:00.000"));
    QCOMPARE(EntryAt(sheet, "dates", 5, 1).value("display").toString(), QStringLiteral("1.5 天（时长）"));
    QVERIFY(EntryAt(sheet, "dates", 6, 1).isEmpty());  // a money format is no date
    QCOMPARE(CellAt(sheet, 1, 1).value("number").toDouble(), 45000.0);
    QCOMPARE(CellAt(sheet, 2, 1).value("number").toDouble(), 45000.5);
    QCOMPARE(CellAt(sheet, 3, 1).value("number").toDouble(), 45351.0);
    QCOMPARE(CellAt(sheet, 4, 1).value("number").toDouble(), 0.75);  // a time of day alone
    QCOMPARE(CellAt(sheet, 5, 1).value("number").toDouble(), 1.5);  // a duration is no day
    // The same number as in row 2, where it is a date. Only the cell's number format makes the
    // difference, so the value alone must not decide.
    QCOMPARE(CellAt(sheet, 6, 1).value("number").toDouble(), 45000.5);
    const QJsonObject formula = EntryAt(sheet, "formulas", 1, 2);
    QCOMPARE(formula.value("formula").toString(), QStringLiteral("A6*2"));
    QCOMPARE(formula.value("cached").toBool(), true);
}

// Each spelling of the attribute has a file of its own. The false ones matter as much as the true
// ones: a reader that only checks whether the attribute is present would shift their dates by four
// years.
void SheetlynxWorkbookTest::DateSystemSpellings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("date1904");
    QTest::newRow("1") << "date1904_1.xlsx" << true;
    QTest::newRow("true") << "date1904_true.xlsx" << true;
    QTest::newRow("spaces around true") << "date1904_spaced_true.xlsx" << true;
    QTest::newRow("tab and line feed around 1") << "date1904_tab_1.xlsx" << true;
    QTest::newRow("0") << "date1904_0.xlsx" << false;
    QTest::newRow("false") << "date1904_false.xlsx" << false;
    QTest::newRow("spaces around false") << "date1904_spaced_false.xlsx" << false;
}

// The date system is an xsd:boolean: white space around its value does not
// change what it says. The serials are the 1904 workbook's own.
void SheetlynxWorkbookTest::DateSystemSpellings()
{
    QFETCH(QString, file);
    QFETCH(bool, date1904);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("日期"));
    QCOMPARE(EntryAt(sheet, "dates", 1, 1).value("display").toString(),
             date1904 ? QStringLiteral("2023-03-15") : QStringLiteral("2019-03-14"));
    // The same serial read in two ways. 43538 is 2019-03-14 in the 1900 system; in the 1904 system
    // 1462 days are added, which gives 45000, or 2023-03-15.
    QCOMPARE(CellAt(sheet, 1, 1).value("number").toDouble(), date1904 ? 45000.0 : 43538.0);
}

// A workbook whose date formats are named by id alone, as a Chinese-language
// Excel saves them (14, 22, 27, 31, 36, 50, 57, 58), and a month under
// m"月个税": each a date; General is none.
void SheetlynxWorkbookTest::ChineseExcelDateFormats()
{
    const QJsonObject answer = ReadWithWorker(File("chinese_excel_dates.xlsx"), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("日期"));
    // One row for each of the eight format ids, all with the same day, so a failure points to an
    // id that is not taken as a date.
    for (int row = 1; row <= 8; ++row)
        QCOMPARE(EntryAt(sheet, "dates", row, 1).value("display").toString(), QStringLiteral("2024-12-01"));
    // The custom format with quoted text after the m; the quoted part must not keep it from
    // counting as a date.
    QCOMPARE(EntryAt(sheet, "dates", 9, 1).value("display").toString(), QStringLiteral("2024-01-01"));
    QVERIFY(EntryAt(sheet, "dates", 10, 1).isEmpty());
    // 45292 is 2024-01-01, the day shown in row 9, but under General it has to stay a plain
    // number.
    QCOMPARE(CellAt(sheet, 10, 1).value("number").toDouble(), 45292.0);
}

// Each row names one formula cell, whether its saved value counts as a result, and that result.
// The number is not looked at where cached is false; the 0.0 there only fills the column.
void SheetlynxWorkbookTest::FormulaResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<double>("number");  // of a cached result
    const QString balance = QStringLiteral("资产负债表");
    const QString summary = QStringLiteral("摘要");
    QTest::newRow("true results saved: a total of 0") << "results_saved.xlsx" << balance << 7 << 2 << true << 0.0;
    QTest::newRow("true results saved: the grand total") << "results_saved.xlsx" << balance << 8 << 2 << true << 1500.0;
    QTest::newRow("true results saved: a check of 0 of figures") << "results_saved.xlsx" << balance << 8 << 3 << true
                                                                 << 0.0;
    // In these workbooks a 0 was saved for every formula, so even a total of empty items, whose
    // true result is 0, is reported as having none. The doubt covers the whole file and not only
    // the totals that are visibly wrong.
    QTest::newRow("0 saved for all: a total of figures") << "results_none.xlsx" << balance << 4 << 2 << false << 0.0;
    QTest::newRow("0 saved for all: a total of empty items") << "results_none.xlsx" << balance << 7 << 2 << false
                                                             << 0.0;
    QTest::newRow("0 saved for all: a date") << "results_none.xlsx" << balance << 9 << 2 << false << 0.0;
    QTest::newRow("0 saved for all, mark spaced") << "results_none_spaced_mark.xlsx" << balance << 4 << 2 << false
                                                  << 0.0;
    // The same total as in results_none.xlsx, but without the mark in the workbook, and here the
    // saved 0 is kept. The spaced spelling just above must still count as the mark.
    QTest::newRow("0 saved for all, not marked") << "results_none_unmarked.xlsx" << balance << 4 << 2 << true << 0.0;
    // With every input 0 the saved 0 is right and must be kept. The rows that follow reach their
    // inputs in different ways, through totals, whole columns, whole rows and other sheets, and
    // each kind of reference has to be followed to find that out.
    QTest::newRow("0 saved for all, every input 0: a total") << "results_all_zero.xlsx" << balance << 4 << 2 << true
                                                             << 0.0;
    QTest::newRow("every input 0: a total of totals") << "results_all_zero.xlsx" << balance << 8 << 2 << true << 0.0;
    QTest::newRow("every input 0: a whole column") << "results_all_zero.xlsx" << balance << 1 << 3 << true << 0.0;
    QTest::newRow("every input 0: a whole row") << "results_all_zero.xlsx" << balance << 2 << 3 << true << 0.0;
    QTest::newRow("every input 0: a quoted sheet") << "results_all_zero.xlsx" << summary << 1 << 1 << true << 0.0;
    QTest::newRow("every input 0: a sheet unquoted") << "results_all_zero.xlsx" << summary << 2 << 1 << true << 0.0;
    QTest::newRow("every input 0: a sheet with a space") << "results_all_zero.xlsx" << summary << 3 << 1 << true
                                                         << 0.0;
    QTest::newRow("every input 0: a sheet in other letters") << "results_all_zero.xlsx" << summary << 4 << 1 << true
                                                             << 0.0;
    // One formula that takes no inputs is enough to change the answer for the total in B4,
    // although the other inputs are 0.
    QTest::newRow("every input 0 but a formula of none") << "results_constant.xlsx" << balance << 4 << 2 << false
                                                         << 0.0;
    QTest::newRow("0 saved for another sheet's figure") << "results_other_sheet.xlsx" << summary << 1 << 1 << false
                                                        << 0.0;
    QTest::newRow("openpyxl saves none") << "results_openpyxl.xlsx" << balance << 4 << 2 << false << 0.0;
    // Some formulas here have true results, so each saved 0 is judged on its own: those that
    // disagree with their inputs are dropped, and those that agree are kept.
    QTest::newRow("some saved: a total of figures saved 0") << "results_mixed.xlsx" << balance << 4 << 2 << false
                                                           << 0.0;
    QTest::newRow("some saved: a total of totals saved 0") << "results_mixed.xlsx" << balance << 8 << 2 << false
                                                          << 0.0;
    QTest::newRow("some saved: an item's result") << "results_mixed.xlsx" << balance << 2 << 2 << true << 1000.0;
    QTest::newRow("some saved: a total of empty items") << "results_mixed.xlsx" << balance << 7 << 2 << true << 0.0;
    QTest::newRow("some saved: a check of 0 of figures") << "results_mixed.xlsx" << balance << 8 << 3 << true << 0.0;
    // Where the function cannot be worked out there is nothing to hold against the saved 0, so it
    // stands.
    QTest::newRow("some saved: a function not calculated") << "results_mixed.xlsx" << balance << 2 << 3 << true
                                                          << 0.0;
}

// A saved 0 is a formula's result unless the workbook shows its writer
// saved none, or its formula's own inputs give another figure; where the
// answer says a formula has no result, its cell holds no value.
void SheetlynxWorkbookTest::FormulaResults()
{
    QFETCH(QString, file);
    QFETCH(QString, sheetName);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, cached);
    QFETCH(double, number);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, sheetName);
    const QJsonObject entry = EntryAt(sheet, "formulas", row, column);
    // A formula without a result must still have its entry; only the value is left out.
    QVERIFY(!entry.isEmpty());
    QCOMPARE(entry.value("cached").toBool(), cached);
    // Checked in both directions: a result needs a cell, and no result must leave the position
    // blank, so that a 0 nobody calculated does not pass for a figure.
    QCOMPARE(CellAt(sheet, row, column).isEmpty(), !cached);
    if (cached)
        QCOMPARE(CellAt(sheet, row, column).value("number").toDouble(), number);
    // The same rule for every formula of every sheet, not just the cell the data row names, so a
    // value left behind elsewhere in the workbook fails the test too.
    for (const QJsonValue &value : answer.value("workbook").toObject().value("sheets").toArray()) {
        const QJsonObject each = value.toObject();
        const QJsonObject presentation = each.value("presentation").toObject();
        for (const QJsonValue &formula : presentation.value("formulas").toArray()) {
            const QJsonObject f = formula.toObject();
            // Exactly one of the two may hold: the cell is blank or the formula is cached. The
            // formula's text is printed on failure to show which one it was.
            QVERIFY2(CellAt(each, f.value("row").toInt(), f.value("column").toInt()).isEmpty()
                         != f.value("cached").toBool(),
                     qPrintable(f.value("formula").toString()));
        }
        // A date entry needs its cell as well. In results_none.xlsx the formula in B9 is a date
        // without a result, so neither a value nor a date entry may remain for it.
        for (const QJsonValue &date : presentation.value("dates").toArray())
            QVERIFY(!CellAt(each, date.toObject().value("row").toInt(), date.toObject().value("column").toInt())
                         .isEmpty());
    }
}

void SheetlynxWorkbookTest::FormulaTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("written by openpyxl") << "formulas.xlsx";
    QTest::newRow("saved by LibreOffice as xls") << "formulas.xls";
}

// The formula at index i of the expected list stands in row i + 1 of column D. The two files come
// from the same list, so a formula must read alike from xlsx text and from xls tokens.
void SheetlynxWorkbookTest::FormulaTexts()
{
    QFETCH(QString, file);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("公式"));
    const QJsonArray formulas = m_expected.value("formulas").toArray();
    for (int i = 0; i < formulas.size(); ++i) {
        QString expected = formulas.at(i).toString();
        const QJsonObject entry = EntryAt(sheet, "formulas", i + 1, 4);
        if (file.endsWith(QLatin1String(".xls")))
            QCOMPARE(entry.value("cached").toBool(), true);  // LibreOffice stored the results
        QCOMPARE(entry.value("formula").toString(), expected);
    }
    // IFERROR is newer than the function numbers of xls, so an xls file stores it by name with the
    // _xlfn. prefix, and the reader hands on that name as it stands.
    QCOMPARE(EntryAt(sheet, "formulas", 1, 7).value("formula").toString(),
             file.endsWith(QLatin1String(".xls")) ? QStringLiteral("_xlfn.IFERROR(1/B1,0)+1")
                                                  : QStringLiteral("IFERROR(1/B1,0)+1"));
    // A column of like formulas, which xls stores as one shared formula.
    for (int row = 1; row <= 40; ++row) {
        // Each row must have its own B reference and the same $C$1. A reader that gave the stored
        // formula unshifted would be right in at most one row.
        QCOMPARE(EntryAt(sheet, "formulas", row, 6).value("formula").toString(),
                 QStringLiteral("B%1*2+$C$1").arg(row));
    }
}

// Text results of formulas saved by LibreOffice: the first cell of each
// shared formula has its SHRFMLA record before the STRING record, and long
// results go on in CONTINUE records.
void SheetlynxWorkbookTest::TextResults()
{
    const QJsonObject answer = ReadWithWorker(File("text_results.xls"), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, QStringLiteral("文本"));
    const QJsonArray formulas = sheet.value("presentation").toObject().value("formulas").toArray();
    // Two columns of 20 rows make 40, and the three long texts in column E bring the count to 43.
    QCOMPARE(formulas.size(), 43);
    for (const QJsonValue &formula : formulas) {
        const QJsonObject entry = formula.toObject();
        QVERIFY2(entry.value("cached").toBool(), qPrintable(entry.value("formula").toString()));
    }
    for (int row = 1; row <= 20; ++row) {
        // Column B has the year with a character after it and column C the digits alone. The
        // second must come back as text: a number there would have no "text" field.
        QCOMPARE(CellAt(sheet, row, 2).value("text").toString(), QStringLiteral("%1年").arg(2000 + row));
        QCOMPARE(CellAt(sheet, row, 3).value("text").toString(), QString::number(2000 + row));
    }
    const QString tax = QStringLiteral("税");
    // A BIFF8 record holds at most 8224 bytes. 6000 of these characters take 12000 bytes at two
    // each, so the text cannot fit in one record.
    QCOMPARE(CellAt(sheet, 1, 5).value("text").toString(), tax.repeated(6000));
    QCOMPARE(CellAt(sheet, 2, 5).value("text").toString(), QStringLiteral("ab").repeated(6000));
    // 8400 narrow characters followed by 3000 wide ones, so the text is over the limit of one
    // record and mixes both kinds; a reader has to keep count in characters and not in bytes.
    QCOMPARE(CellAt(sheet, 3, 5).value("text").toString(), QStringLiteral("ab").repeated(4200) + tax.repeated(3000));
}

// Each row is a STRING record whose declared length and carried bytes agree or differ in some way.
// An empty text stands for a record with too little data, where no cell may appear.
void SheetlynxWorkbookTest::StringRecordLengths_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");  // empty: no cell
    const QString sheet = QStringLiteral("文本");
    // The cases for the formats before BIFF8, which store texts as bytes of a code page. Their
    // order is the order of rows in the workbooks: case i stands in row i + 1, so a new case has
    // to go at the same place in both.
    const struct
    {
        const char *name;
        QString text;
    } legacy[] = {{"exact", "ABC"},
                  {"more bytes than declared", "ABC"},
                  {"cut short", ""},
                  {"over a CONTINUE", "ABCDE"},
                  {"CONTINUE past the declared length", "ABCD"},
                  {"cut short over a CONTINUE", ""},
                  {"code-page bytes", QStringLiteral("税率")}};
    // BIFF2 and BIFF3 files are a single sheet that carries no name of its own, and the answer
    // calls it Sheet1. The BIFF5 file is a workbook with a named sheet.
    for (const int version : {2, 3, 5}) {
        const QString file = QStringLiteral("string_lengths_biff%1.xls").arg(version);
        for (int i = 0; i < int(sizeof legacy / sizeof legacy[0]); ++i)
            QTest::addRow("BIFF%d %s", version, legacy[i].name)
                << file << (version == 5 ? sheet : QStringLiteral("Sheet1")) << i + 1 << legacy[i].text;
    }
    // BIFF8 has rows of its own because a flag byte says whether characters take one byte or two,
    // so a declared count of characters does not give the number of bytes by itself.
    const QString biff8 = QStringLiteral("string_lengths_biff8.xls");
    QTest::newRow("BIFF8 exact") << biff8 << sheet << 1 << "ABC";
    QTest::newRow("BIFF8 more bytes than declared") << biff8 << sheet << 2 << "ABC";
    QTest::newRow("BIFF8 cut short") << biff8 << sheet << 3 << "";
    // Each CONTINUE has its own flag byte, whatever the width before it.
    QTest::newRow("BIFF8 narrow then wide") << biff8 << sheet << 4 << QStringLiteral("ab税率");
    QTest::newRow("BIFF8 wide then narrow") << biff8 << sheet << 5 << QStringLiteral("税xy");
    QTest::newRow("BIFF8 wide, wide, narrow") << biff8 << sheet << 6 << QStringLiteral("税率z");
}

// A text result is the declared number of characters; a record that carries
// fewer gives no text rather than part of one.
void SheetlynxWorkbookTest::StringRecordLengths()
{
    QFETCH(QString, file);
    QFETCH(QString, sheetName);
    QFETCH(int, row);
    QFETCH(QString, text);
    const QJsonObject answer = ReadWithWorker(File(file));
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, sheetName);
    QVERIFY(!sheet.isEmpty());
    const QJsonObject cell = CellAt(sheet, row, 1);
    QCOMPARE(cell.value("text").toString(), text);
    // A missing cell and a cell with an empty text both pass the line above. This one tells them
    // apart: where no text is expected, there must be no cell at all.
    QCOMPARE(cell.isEmpty(), text.isEmpty());
}

// The last two columns are keys into expected.json, one for the formulas and one for the cells. An
// empty cells key leaves the comparison of cells out.
void SheetlynxWorkbookTest::HandAssembledFormulaTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<QString>("formulas");
    QTest::addColumn<QString>("cells");
    QTest::newRow("BIFF5 workbook") << "biff5.xls" << QStringLiteral("公式") << "biff5.xls" << "biff5.xls";
    QTest::newRow("BIFF2 sheet") << "biff2.xls" << "Sheet1" << "biff2.xls" << "biff2.xls";
    QTest::newRow("BIFF3 sheet") << "biff3.xls" << "Sheet1" << "biff3.xls" << "biff3.xls";
    QTest::newRow("BIFF4 sheet") << "biff4.xls" << "Sheet1" << "biff4.xls" << "biff4.xls";
    // xlrd reads no xlsb, so its cells are not compared.
    QTest::newRow("xlsb workbook") << "binary.XLSX" << QStringLiteral("公式") << "binary.XLSX" << "";
    // A formula the reader cannot turn into text is still a formula entry.
    QTest::newRow("reference into another file in BIFF4") << "biff4_external.xls" << "Sheet1"
                                                            << "biff4_external.xls" << "";
    QTest::newRow("unknown xlsb function number") << "binary_unknown_function.XLSX" << QStringLiteral("公式")
                                                  << "binary_unknown_function.XLSX" << "";
    QTest::newRow("macro command in xlsb") << "binary_command.XLSX" << QStringLiteral("公式")
                                           << "binary_command.XLSX" << "";
}

// Formula records written from the formats (no Debian tool writes these
// versions): every entry as the generator expects it, and nothing more.
void SheetlynxWorkbookTest::HandAssembledFormulaTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, sheetName);
    QFETCH(QString, formulas);
    QFETCH(QString, cells);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = SheetNamed(answer, sheetName);
    const QJsonArray expected = m_expected.value("legacy_formulas").toObject().value(formulas).toObject()
                                    .value(sheetName).toArray();
    QVERIFY(!expected.isEmpty());
    // Equal counts, with every expected position looked up below, mean that no further entry can
    // be hidden in the answer.
    QCOMPARE(sheet.value("presentation").toObject().value("formulas").toArray().size(), expected.size());
    for (const QJsonValue &value : expected) {
        const QJsonArray e = value.toArray();
        const int row = e.at(0).toInt();
        const int column = e.at(1).toInt();
        const QJsonObject entry = EntryAt(sheet, "formulas", row, column);
        const QByteArray where = QStringLiteral("%1,%2").arg(row).arg(column).toUtf8();
        QVERIFY2(!entry.isEmpty(), where);
        QCOMPARE(entry.value("formula").toString(), e.at(2).toString());
        QCOMPARE(entry.value("cached").toBool(), e.at(3).toBool());
    }
    if (cells.isEmpty())
        return;
    // The cached results read as xlrd reads them.
    const QJsonArray values = m_expected.value(cells).toObject().value(sheetName).toArray();
    // Only the number of cells is compared here. The files that get this far are also in the list
    // of SameCellsAsPython, which compares their cells one by one.
    QCOMPARE(sheet.value("cells").toArray().size(), values.size());
}

// The message expected without presentation; an empty one means the workbook must read that way
// too.
void SheetlynxWorkbookTest::UndecodedFormula_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("plainMessage");
    QTest::newRow("reference into another file in BIFF4") << "biff4_external.xls" << QString();
    // The xlsb workbook holds a date cell, which reads only with presentation.
    const QString dates = QStringLiteral("Excel 日期数值无效");
    QTest::newRow("unknown xlsb function number") << "binary_unknown_function.XLSX" << dates;
    QTest::newRow("macro command in xlsb") << "binary_command.XLSX" << dates;
}

// Without presentation the formulas do not matter; with it such a formula
// gives no guessed text, yet the workbook reads (HandAssembledFormulaTexts
// holds its entry).
void SheetlynxWorkbookTest::UndecodedFormula()
{
    QFETCH(QString, file);
    QFETCH(QString, plainMessage);
    // Read in both ways: first without presentation, where only the date cells may stop it, then
    // with presentation, where neither the dates nor the formula may.
    const QJsonObject plain = ReadWithWorker(File(file));
    QCOMPARE(ErrorMessage(plain), plainMessage);
    const QJsonObject answer = ReadWithWorker(File(file), true);
    QCOMPARE(ErrorMessage(answer), QString());
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
}

// Also covers the extent of an empty sheet and of a filled one, in both formats.
void SheetlynxWorkbookTest::Visibility()
{
    for (const QString &file : {QStringLiteral("typed.xlsx"), QStringLiteral("typed.xls")}) {
        const QJsonObject answer = ReadWithWorker(File(file), true);
        const auto visibility = [&](const QString &name) {
            return SheetNamed(answer, name).value("presentation").toObject().value("visibility").toString();
        };
        QCOMPARE(visibility(QStringLiteral("资产负债表")), QStringLiteral("visible"));
        QCOMPARE(visibility(QStringLiteral("隐藏")), QStringLiteral("hidden"));
        // LibreOffice keeps a very hidden sheet only as hidden in xls.
        QCOMPARE(visibility(QStringLiteral("VeryHidden")),
                 file.endsWith(QLatin1String("xlsx")) ? QStringLiteral("veryHidden") : QStringLiteral("hidden"));
        const QJsonObject empty = SheetNamed(answer, QStringLiteral("空表"));
        // An empty sheet is still listed, with an extent of 0. The default of -1 keeps a missing
        // field from passing as that 0.
        QCOMPARE(empty.value("lastRow").toInt(-1), 0);
        QVERIFY(empty.value("cells").toArray().isEmpty());
        const QJsonObject main = SheetNamed(answer, QStringLiteral("资产负债表"));
        QCOMPARE(main.value("lastRow").toInt(), 12);
        QCOMPARE(main.value("lastColumn").toInt(), 6);
    }
}

// The rows column says whether the sheet must come as a table in payslipRows. False is not a
// failure: the sheet then comes as ordinary cells. The cases change one condition at a time, and
// the size limits are tested on both sides, at 1001 and 1002 rows and at 200 and 201 columns.
void SheetlynxWorkbookTest::Payslip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<bool>("rows");
    QTest::newRow("one sheet A1:C3") << "payslip.xlsx" << false << true;
    QTest::newRow("legacy xls") << "payslip.xls" << false << true;
    QTest::newRow("two sheets") << "payslip_two_sheets.xlsx" << false << false;
    QTest::newRow("an error cell") << "payslip_error.xlsx" << false << false;
    QTest::newRow("starts at B1") << "payslip_offset.xlsx" << false << false;
    QTest::newRow("with presentation") << "payslip.xlsx" << true << false;
    QTest::newRow("1001 rows") << "payslip_1001_rows.xlsx" << false << true;
    QTest::newRow("1002 rows") << "payslip_1002_rows.xlsx" << false << false;
    QTest::newRow("200 columns") << "payslip_200_columns.xlsx" << false << true;
    QTest::newRow("201 columns") << "payslip_201_columns.xlsx" << false << false;
}

void SheetlynxWorkbookTest::Payslip()
{
    QFETCH(QString, file);
    QFETCH(bool, presentation);
    QFETCH(bool, rows);
    // The last argument asks for the payslip form. With presentation asked for as well, the same
    // payslip.xlsx must come as cells.
    const QJsonObject answer = ReadWithWorker(File(file), presentation, true);
    QCOMPARE(ErrorMessage(answer), QString());
    const QJsonObject sheet = answer.value("workbook").toObject().value("sheets").toArray().at(0).toObject();
    QCOMPARE(sheet.contains("payslipRows"), rows);
    // The two forms exclude each other: with the table there the list of cells is empty, and
    // without it the cells must be there.
    QCOMPARE(sheet.value("cells").toArray().isEmpty(), rows);
    // The contents are compared only for the two small files. For the large tables the shape is
    // enough.
    if (!rows || (file != QLatin1String("payslip.xlsx") && file != QLatin1String("payslip.xls"))) {
        if (rows) {
            const QJsonArray table = sheet.value("payslipRows").toArray();
            QCOMPARE(table.size(), sheet.value("lastRow").toInt());
            QCOMPARE(table.at(0).toArray().size(), sheet.value("lastColumn").toInt());
            // A blank position holds null, so columns keep their places. Leaving blanks out would
            // move later values to the left.
            QVERIFY(table.last().toArray().at(0).isNull());
        }
        return;
    }
    QCOMPARE(sheet.value("lastRow").toInt(), 3);
    QCOMPARE(sheet.value("lastColumn").toInt(), 3);
    const QJsonArray table = sheet.value("payslipRows").toArray();
    QCOMPARE(table.size(), 3);
    QCOMPARE(table.at(0).toArray().at(0).toString(), QStringLiteral("姓名"));
    // The table is indexed from 0, unlike the rows and columns of cells: at(1), at(2) is C2. The
    // values are plain JSON values of their own type, with no type field beside them.
    QCOMPARE(table.at(1).toArray().at(2).toDouble(), 7321.5);
    QVERIFY(table.at(2).toArray().at(1).isNull());
    QCOMPARE(table.at(2).toArray().at(2).toBool(), true);
}

// Looks at the raw bytes, since a parsed QJsonObject sorts its keys and forgets how numbers and
// escapes were written. The order here, row before column before type, is not alphabetical, so
// only the raw line can show it.
void SheetlynxWorkbookTest::AnswerOrderAndEscapes()
{
    QJsonObject request{{"schemaVersion", 1}, {"requestId", "x"}, {"path", File("typed.xlsx")},
                        {"includePresentation", true}};
    // The compact form has no line breaks, so the request stays on one line.
    const QByteArray line = RunWorkerRequest(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Quotes and line breaks inside a text must be escaped, which also keeps the answer on a
    // single line, while the Chinese characters stay as they are.
    QVERIFY(line.contains("{\"row\":2,\"column\":4,\"type\":\"text\",\"text\":\"含\\\"引号\\\"与\\n换行\"}"));
    QVERIFY(line.contains("{\"row\":3,\"column\":3,\"type\":\"number\",\"number\":1e+20}"));
    // Numbers are written in their short form: 0.1 and not the long run of digits behind its
    // binary value.
    QVERIFY(line.contains("{\"row\":2,\"column\":3,\"type\":\"number\",\"number\":0.1}"));
    // Empty lists are written out and not omitted, so a reader of the answer finds both fields on
    // every sheet that has nothing to list in them.
    QVERIFY(line.contains("\"presentation\":{\"dates\":[],\"formulas\":[],\"visibility\":\"visible\"}"));
    QVERIFY(line.contains("😀"));
}

// Starts the tests with a QCoreApplication, so no display is needed. The include after it brings
// in the code moc makes for Q_OBJECT, which a class defined in a .cpp file needs at a point where
// the class is already known.
QTEST_GUILESS_MAIN(SheetlynxWorkbookTest)
#include "sheetlynx_workbook_test.moc"
