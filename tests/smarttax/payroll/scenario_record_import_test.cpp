/*
 * Checks how a filled table becomes the records of a scenario, first from tables in memory and
 * then from CSV files and workbooks on disk. MapRecordRows finds the header, matches its columns
 * to the scenario's fields and turns each row into numbers and a name. ImportScenarioRecords does
 * the same starting from a file. Refusals are compared by their full message, and several tests
 * also check that the caller's lists stay untouched. The install tree set up in initTestCase holds
 * all files and must be ready before any test reads or writes one.
 */
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/payroll/records/scenario_record_import.h"
#include "tests/smarttax/payroll/payroll_fixtures.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QProcess>
#include <QTextCodec>
#include <QtTest>

using namespace smarttax;

namespace {

// An unknown id gives a default scenario, so a misspelled id in a data row shows up as a wrong
// result or message.
SmartTaxScenario ScenarioById(const QString &id)
{
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return scenario;
    }
    return SmartTaxScenario();
}

// The same text covers a header that is absent, incomplete, has a field twice or stands too far
// down, and also an empty file.
QString HeaderMessage()
{
    return QStringLiteral("未找到完整且无重复的输入表头。请使用本页模板或批量工资／减资模板；导入金额单位固定为元。");
}

// The row number counts from 1 and includes the header and anything above it, so with the header
// on top the first person is row 2.
QString Invalid(int row, const QString &label)
{
    return QStringLiteral("第 %1 行“%2”无效，请检查数值、选项及金额小数位。").arg(row).arg(label);
}

// The header is the one the template writes. The parentheses in the fifth label disappear when
// headers are normalized, so they don't hinder the match.
TextTable ReductionTable(const QList<QStringList> &rows)
{
    return TextTable {{"姓名", "股东身份", "投资额", "实缴额", "减资额（不等比例）", "实际到手"}} + rows;
}

TextTable BatchTable(const QList<QStringList> &rows)
{
    return TextTable {{"姓名", "个人年收入", "每月个人社保", "每月个人公积金", "每月专项附加扣除"}} + rows;
}

// This table has no name column, so its records come back with empty names.
TextTable MonthlyTable(const QList<QStringList> &rows)
{
    return TextTable {{"月份", "计算方向", "本月税前或目标到手金额", "本月免税收入", "本月个人社保公积金扣款",
                       "本月专项附加扣除", "本月其他依法扣除", "本月新增减免税额"}}
    + rows;
}

// Filler lines that push the header down, to test how far the search goes.
TextTable NoteLines(int count)
{
    TextTable lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringList {QStringLiteral("说明")});
    return lines;
}

const QString kPython = QStringLiteral("/usr/bin/python3");

}   // namespace

class ScenarioRecordImportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void MapsRows_data();
    void MapsRows();
    void RefusesTables_data();
    void RefusesTables();
    void ReportsHeaderFound();
    void RowLimits_data();
    void RowLimits();
    void NoRecordColumns();
    void ReadsCsvFiles_data();
    void ReadsCsvFiles();
    void RefusesCsvFiles_data();
    void RefusesCsvFiles();
    void CsvSizeLimit();
    void ReadsWorkbooks();
    void ReadsAccountantsFiles_data();
    void ReadsAccountantsFiles();

private:
    QString WriteFile(const QString &name, const QByteArray &bytes);
    QString MakeWorkbook(const QString &name, const QString &script);

    // Holds the written files, the generated workbooks and the fixtures for the whole run.
    TestInstallTree m_tree;
};

void ScenarioRecordImportTest::initTestCase()
{
    QVERIFY(m_tree.IsValid());
    // Names the sheetlynx program from the build. It is set here once so that it holds for all
    // tests that follow.
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // Writes the filled files that ReadsAccountantsFiles later opens by name. An empty string
    // means that it worked.
    const QString failure = MakePayrollFixtures(m_tree.Root());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QString ScenarioRecordImportTest::WriteFile(const QString &name, const QByteArray &bytes)
{
    return m_tree.AddFile(name, bytes);
}

// Runs a Python snippet with openpyxl bound to the workbook path `path`.
QString ScenarioRecordImportTest::MakeWorkbook(const QString &name, const QString &script)
{
    const QString path = m_tree.Path(name);
    QProcess python;
    python.start(kPython,
                 {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys\npath = sys.argv[1]\n") + script, path});
    // A failed script is only logged and the path is returned anyway. The import then finds no
    // usable workbook, and the calling test fails on its result or message.
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0)
        qWarning("%s", python.readAllStandardError().constData());
    return path;
}

// Each row gives a scenario, a table, and the records and names expected from it. Most rows vary
// one thing about a table that is otherwise valid.
void ScenarioRecordImportTest::MapsRows_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<TextTable>("table");
    QTest::addColumn<QList<RecordRow>>("rows");
    QTest::addColumn<QStringList>("names");

    // An option is stored as its index, so 公司 becomes 1. The first table below must give this
    // record from 1e3 as 1000, 12.50 as 12.5, an empty reduction as 0 and a zero with spaces
    // around it. Its title line and its blank row are passed over.
    const RecordRow lee {{"ownerType", 1}, {"investment", 1000}, {"paid", 12.5}, {"reduction", 0}, {"received", 0}};
    QTest::newRow("reduction with options and title")
        << "capital-reduction"
        << (TextTable {{"减资股东表"}}
            + ReductionTable({{"李", "公司", "1e3", "12.50", "", " 0 "}, {"", "", "", "", "", ""}}))
        << QList<RecordRow> {lee} << QStringList {"李"};
    // The index itself is accepted in place of the option text.
    QTest::newRow("option by value") << "capital-reduction" << ReductionTable({{"李", "1", "1000", "12.5", "0", "0"}})
                                     << QList<RecordRow> {lee} << QStringList {"李"};
    // Headers may use other names for a field and carry units or marks. The name is returned with
    // its spaces, while amounts are read without them.
    QTest::newRow("aliases with units and marks")
        << "capital-reduction"
        << TextTable {{"名称", "身份", "投资金额（元）", "实缴金额 (元) 必填", "减资金额", "到手金额"},
                      {" 李 ", "公司", "1000", "12.5", "0", "0"}}
        << QList<RecordRow> {lee} << QStringList {" 李 "};
    // The field ids also work as headers. Name in Latin letters is not taken as the name column,
    // so the person comes back without a name.
    QTest::newRow("no name column") << "capital-reduction"
                                    << TextTable {{"ownerType", "investment", "paid", "reduction", "received", "Name"},
                                                  {"1", "1000", "12.5", "0", "0", "张"}}
                                    << QList<RecordRow> {lee} << QStringList {""};
    // In this scenario a row holding nothing but a name is left out. In batch planning the same
    // kind of row is an error, as RefusesTables_data shows.
    QTest::newRow("reduction row with only a name skipped")
        << "capital-reduction" << ReductionTable({{"王"}, {"李", "公司", "1000", "12.5", "0", "0"}})
        << QList<RecordRow> {lee} << QStringList {"李"};
    // An empty cell counts as zero where zero is allowed. The yearly income has to be above zero,
    // so leaving that empty fails.
    QTest::newRow("batch empty social is zero")
        << "batch-planning" << BatchTable({{"甲", "300000", "", "500", "2000"}})
        << QList<RecordRow> {{{"gross", 300000}, {"social", 0}, {"fund", 500}, {"special", 2000}}}
        << QStringList {"甲"};
    // Row 20 is the last one in which a header is found. Nineteen lines come before it here; with
    // twenty the table is refused.
    QTest::newRow("header in row 20") << "batch-planning" << (NoteLines(19) + BatchTable({{"甲", "1", "0", "0", "0"}}))
                                      << QList<RecordRow> {{{"gross", 1}, {"social", 0}, {"fund", 0}, {"special", 0}}}
                                      << QStringList {"甲"};
    // The search for the unit of ten thousand yuan stops at the header, so a remark further down
    // changes nothing.
    QTest::newRow("wan yuan below header not looked at")
        << "capital-reduction" << ReductionTable({{"李", "公司", "1000", "12.5", "0", "0"}, {"金额单位：万元"}})
        << QList<RecordRow> {lee} << QStringList {"李"};
    // The text for the direction is the second option and becomes 1. The zeros are written out
    // because this scenario refuses empty cells.
    const QStringList march {"3", "到手倒算", "8000", "0", "0", "0", "0", "0"};
    const RecordRow marchRecord {{"month", 3}, {"direction", 1}, {"amount", 8000}, {"exempt", 0},
                                 {"social", 0}, {"special", 0},  {"other", 0},     {"relief", 0}};
    QTest::newRow("monthly zeros") << "monthly-payroll" << MonthlyTable({march}) << QList<RecordRow> {marchRecord}
                                   << QStringList {""};
    // Totals and signature lines are nobody; a name holding such a word is.
    QTest::newRow("batch 合计 and footer passed over")
        << "batch-planning"
        << BatchTable({{"甲", "1000", "0", "0", "0"}, {" 合 计：", "1000", "0", "0", "0"}, {"制表：张三"},
                       {"审核人：李四", "", "", "复核：王五"}})
        << QList<RecordRow> {{{"gross", 1000}, {"social", 0}, {"fund", 0}, {"special", 0}}} << QStringList {"甲"};
    // The total rows have no shareholder type, which would be an error for a person. They
    // therefore have to be recognised before their cells are checked.
    QTest::newRow("reduction 合计 without 股东身份")
        << "capital-reduction"
        << ReductionTable({{"李", "公司", "1000", "12.5", "0", "0"}, {"小计", "", "1000", "12.5", "0", "0"},
                           {"总计", "", "1000", "12.5", "0", "0"}, {"制表：张三", "", "", "审核：李四"}})
        << QList<RecordRow> {lee} << QStringList {"李"};
    // Without a name column the word for the total stands in the first cell, here under the month,
    // where it would otherwise be an invalid number.
    QTest::newRow("monthly 合计 in the first cell")
        << "monthly-payroll"
        << MonthlyTable({march, {"合计", "", "8000", "0", "0", "0", "0", "0"}}) << QList<RecordRow> {marchRecord}
        << QStringList {""};
    // Five people are the most this scenario takes. The total is a sixth row, so the import only
    // succeeds if that row isn't counted.
    const RecordRow person {{"social", 1}, {"fund", 0}, {"special", 0}};
    TextTable five {{"姓名", "每月个人社保", "每月个人公积金", "每月专项附加扣除"}};
    QList<RecordRow> fivePeople;
    for (int i = 0; i < 5; ++i) {
        five.append({QStringLiteral("人%1").arg(i), "1", "0", "0"});
        fivePeople.append(person);
    }
    QTest::newRow("five people and their 合计") << "people-planning" << (five + TextTable {{"合计", "5", "0", "0"}})
                                               << fivePeople << QStringList {"人0", "人1", "人2", "人3", "人4"};
    // The word is also recognised in the name column when other columns come before it and the
    // first cell is empty.
    QTest::newRow("department 小计 in 姓名")
        << "batch-planning"
        << TextTable {{"序号", "部门", "姓名", "个人年收入", "每月个人社保", "每月个人公积金", "每月专项附加扣除"},
                      {"1", "财务部", "甲", "1000", "0", "0", "0"},
                      {"", "财务部", "小计", "1000", "0", "0", "0"}}
        << QList<RecordRow> {{{"gross", 1000}, {"social", 0}, {"fund", 0}, {"special", 0}}} << QStringList {"甲"};
    // The whole cell has to be such a word, apart from spaces and a colon at the end. A name that
    // merely begins with it is kept.
    QTest::newRow("a name holding 合计 is a person")
        << "batch-planning" << BatchTable({{"合计部", "1000", "0", "0", "0"}})
        << QList<RecordRow> {{{"gross", 1000}, {"social", 0}, {"fund", 0}, {"special", 0}}}
        << QStringList {"合计部"};
    // The wide ideographic space and the no-break space are removed from headers like ordinary
    // spaces.
    QTest::newRow("header with ideographic and no-break spaces")
        << "batch-planning"
        << TextTable {{"姓\u3000\u3000名", "个人\u3000年收入", "每月个人社保", "每月个人\u00a0公积金", "每月专项附加扣除"},
                      {"甲", "1000", "0", "0", "0"}}
        << QList<RecordRow> {{{"gross", 1000}, {"social", 0}, {"fund", 0}, {"special", 0}}} << QStringList {"甲"};
}

void ScenarioRecordImportTest::MapsRows()
{
    QFETCH(QString, scenario);
    QFETCH(TextTable, table);
    QFETCH(QList<RecordRow>, rows);
    QFETCH(QStringList, names);
    QList<RecordRow> gotRows;
    QStringList gotNames;
    // A successful call has to clear this text, not just leave it alone.
    QString message = QStringLiteral("stale");
    QVERIFY2(MapRecordRows(table, ScenarioById(scenario), &gotRows, &gotNames, &message), qPrintable(message));
    QVERIFY(message.isEmpty());
    QCOMPARE(gotRows, rows);
    QCOMPARE(gotNames, names);
}

// Each row has one reason to be refused and the exact message for it. Messages about a cell name
// the row and the field's label.
void ScenarioRecordImportTest::RefusesTables_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<TextTable>("table");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty table") << "batch-planning" << TextTable() << HeaderMessage();
    // One line more than in the accepted case puts the header in row 21, where it is no longer
    // looked for.
    QTest::newRow("header in row 21") << "batch-planning" << (NoteLines(20) + BatchTable({{"甲", "1", "0", "0", "0"}}))
                                      << HeaderMessage();
    // 年收入 is another name for 个人年收入, so two columns claim the same field. The table is refused
    // although both hold the same value.
    QTest::newRow("two gross columns") << "batch-planning"
                                       << TextTable {{"姓名", "年收入", "个人年收入", "每月个人社保", "每月个人公积金",
                                                      "每月专项附加扣除"},
                                                     {"甲", "1", "1", "0", "0", "0"}}
                                       << HeaderMessage();
    QTest::newRow("missing column") << "capital-reduction"
                                    << TextTable {{"姓名", "股东身份", "投资额", "实缴额", "实际到手"}}
                                    << HeaderMessage();
    // The figures would be wrong by a factor of 10000 if read as yuan, so a unit note above the
    // header or in its row stops the import.
    QTest::newRow("wan yuan title") << "batch-planning"
                                    << (TextTable {{"金额单位：万元"}} + BatchTable({{"甲", "1", "0", "0", "0"}}))
                                    << QStringLiteral("输入表标注为万元；请先换算为元后导入。");
    QTest::newRow("wan yuan in header") << "batch-planning"
                                        << TextTable {{"姓名", "个人年收入", "每月个人社保", "每月个人公积金",
                                                       "每月专项附加扣除", "单位：万元"}}
                                        << QStringLiteral("输入表标注为万元；请先换算为元后导入。");
    // The missing cells count as empty, and the income is the first field that can't be zero.
    QTest::newRow("batch name only fails on gross")
        << "batch-planning" << BatchTable({{"甲"}}) << Invalid(2, QStringLiteral("个人年收入"));
    QTest::newRow("batch zero gross") << "batch-planning" << BatchTable({{"甲", "0", "0", "0", "0"}})
                                      << Invalid(2, QStringLiteral("个人年收入"));
    // Amounts must be plain numbers. A thousands separator, a percent sign or a word such as inf
    // is refused rather than interpreted.
    QTest::newRow("thousands separator") << "batch-planning" << BatchTable({{"甲", "1,000", "0", "0", "0"}})
                                         << Invalid(2, QStringLiteral("个人年收入"));
    // Amounts go down to the cent, so a third decimal is refused and not rounded.
    QTest::newRow("three decimals") << "batch-planning" << BatchTable({{"甲", "1000", "12.345", "0", "0"}})
                                    << Invalid(2, QStringLiteral("每月个人社保"));
    QTest::newRow("percent") << "batch-planning" << BatchTable({{"甲", "1000", "5%", "0", "0"}})
                             << Invalid(2, QStringLiteral("每月个人社保"));
    QTest::newRow("infinity") << "batch-planning" << BatchTable({{"甲", "1000", "inf", "0", "0"}})
                              << Invalid(2, QStringLiteral("每月个人社保"));
    // This is more than a double can hold, so it must not get through as infinity.
    QTest::newRow("huge exponent") << "batch-planning" << BatchTable({{"甲", "1000", "1e400", "0", "0"}})
                                   << Invalid(2, QStringLiteral("每月个人社保"));
    QTest::newRow("negative") << "batch-planning" << BatchTable({{"甲", "1000", "-1", "0", "0"}})
                              << Invalid(2, QStringLiteral("每月个人社保"));
    QTest::newRow("over maximum") << "batch-planning" << BatchTable({{"甲", "1000000001", "0", "0", "0"}})
                                  << Invalid(2, QStringLiteral("个人年收入"));
    // The options are numbered 0 and 1, so 2 is neither an index nor an option text.
    QTest::newRow("option out of list") << "capital-reduction" << ReductionTable({{"李", "2", "1000", "0", "0", "0"}})
                                        << Invalid(2, QStringLiteral("股东身份"));
    // An empty option is not filled in with the first one.
    QTest::newRow("empty option") << "capital-reduction" << ReductionTable({{"李", "", "1000", "0", "0", "0"}})
                                  << Invalid(2, QStringLiteral("股东身份"));
    QTest::newRow("investment below minimum")
        << "capital-reduction" << ReductionTable({{"李", "个人", "0", "0", "0", "0"}})
        << Invalid(2, QStringLiteral("投资额"));
    // Here an empty amount has its own message asking for an explicit 0, unlike batch planning,
    // where an empty cell becomes zero.
    QTest::newRow("monthly empty cell") << "monthly-payroll"
                                        << MonthlyTable({{"1", "税前正算", "", "0", "0", "0", "0", "0"}})
                                        << QStringLiteral("第 2 行“本月税前或目标到手金额”缺项；无金额请明确填 0。");
    QTest::newRow("monthly fractional month")
        << "monthly-payroll" << MonthlyTable({{"1.5", "税前正算", "1", "0", "0", "0", "0", "0"}})
        << Invalid(2, QStringLiteral("月份"));
    // Rows 3 and 4 are both wrong, and row 3 has two bad cells. The message names the first bad
    // cell of the first bad row, so the user can work from top to bottom.
    QTest::newRow("first failing row decides")
        << "batch-planning" << BatchTable({{"甲", "1", "0", "0", "0"}, {"乙", "x", "y", "0", "0"}, {"丙", "z"}})
        << Invalid(3, QStringLiteral("个人年收入"));
    QTest::newRow("long name") << "batch-planning" << BatchTable({{QString(101, QLatin1Char('n')), "1", "0", "0", "0"}})
                               << QStringLiteral("第 2 行名称超过 100 个字符。");
    // Cells holding only spaces count as blank. Such rows are skipped, and a table with nothing
    // else is an error instead of an empty import.
    QTest::newRow("only blank rows") << "capital-reduction" << ReductionTable({{""}, {"", " ", ""}})
                                     << QStringLiteral("表格没有可导入的输入行。");
    QTest::newRow("only a 合计 row") << "capital-reduction" << ReductionTable({{"合计", "", "1000", "0", "0", "0"}})
                                     << QStringLiteral("表格没有可导入的输入行。");
    // The row has a number and zeros but no name. It is neither blank nor a total, so it is
    // checked like any other row and fails on the empty income.
    QTest::newRow("a numbered row without a name still fails")
        << "batch-planning"
        << TextTable {{"序号", "姓名", "个人年收入", "每月个人社保", "每月个人公积金", "每月专项附加扣除"},
                      {"1", "", "", "0", "0", "0"}}
        << Invalid(2, QStringLiteral("个人年收入"));
}

void ScenarioRecordImportTest::RefusesTables()
{
    QFETCH(QString, scenario);
    QFETCH(TextTable, table);
    QFETCH(QString, message);
    // Both lists start with an entry, which has to survive the refusal so that a failed import
    // can't damage data already there.
    QList<RecordRow> rows {RecordRow {{"kept", 1}}};
    QStringList names {"kept"};
    QString error;
    QVERIFY(!MapRecordRows(table, ScenarioById(scenario), &rows, &names, &error));
    QCOMPARE(error, message);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(names, QStringList {"kept"});
}

// The last argument tells a table without a usable header from one whose header fits but whose
// data is wrong. It starts as true, so the first call has to set it to false itself.
void ScenarioRecordImportTest::ReportsHeaderFound()
{
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    bool found = true;
    const SmartTaxScenario batch = ScenarioById(QStringLiteral("batch-planning"));
    QVERIFY(!MapRecordRows(TextTable {{"无表头"}}, batch, &rows, &names, &message, &found));
    QVERIFY(!found);
    QVERIFY(!MapRecordRows(BatchTable({{"甲", "x"}}), batch, &rows, &names, &message, &found));
    QVERIFY(found);
}

// The limits belong to the scenarios: twelve rows for the months of a year, for example, and 200
// for batch planning.
void ScenarioRecordImportTest::RowLimits_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("limit");
    QTest::newRow("batch") << "batch-planning" << 200;
    QTest::newRow("monthly") << "monthly-payroll" << 12;
    QTest::newRow("people") << "people-planning" << 5;
    QTest::newRow("reduction") << "capital-reduction" << 100;
}

void ScenarioRecordImportTest::RowLimits()
{
    QFETCH(QString, scenario);
    QFETCH(int, limit);
    const SmartTaxScenario record = ScenarioById(scenario);
    // Without fields the table built below would be empty, and the test would say nothing about
    // limits.
    QVERIFY(!record.extraFields.isEmpty());
    // The table starts with one empty row, which the loop fills with the labels as the header.
    TextTable table {QStringList()};
    QStringList example;
    for (const ScenarioField &field : record.extraFields) {
        table[0].append(field.label);
        // The first option text or a 1 is valid for each field of these scenarios, so only the
        // number of rows can cause a refusal.
        example.append(field.kind == FieldKind::Choice ? field.options.value(0) : QStringLiteral("1"));
    }
    // All rows are identical, so passing at the limit also shows that repeated rows are accepted,
    // even for the same month.
    for (int i = 0; i < limit; ++i)
        table.append(example);
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    QVERIFY2(MapRecordRows(table, record, &rows, &names, &message), qPrintable(message));
    QCOMPARE(rows.size(), limit);
    // One more row than allowed has to refuse the whole table. The rows are not cut off at the
    // limit.
    table.append(example);
    QVERIFY(!MapRecordRows(table, record, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("导入行数超过当前场景限制（最多 %1 行）。").arg(limit));
}

void ScenarioRecordImportTest::NoRecordColumns()
{
    // A scenario without record fields is refused with its own message, not with the one about a
    // missing header.
    SmartTaxScenario plain;
    plain.id = QStringLiteral("plain");
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    const QString path = WriteFile(QStringLiteral("plain.csv"), "a,b\r\n");
    QVERIFY(!ImportScenarioRecords(path, plain, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("此场景没有可导入的人员或股东表。"));
}

void ScenarioRecordImportTest::ReadsCsvFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The quoted name contains a comma, so splitting the lines at commas alone would shift the
    // columns. The second income is written as 1e3.
    const QByteArray body = QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n"
                                           "\"张,三\",300000,1000,500,2000\r\n李四,1e3,0,0,0\r\n")
                                .toUtf8();
    QTest::newRow("crlf") << body;
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF") + body;
    QByteArray lone = body;
    lone.replace("\r\n", "\r");
    QTest::newRow("lone cr") << lone;
    QByteArray lf = body;
    lf.replace("\r\n", "\n");
    // Dropping the final newline shows that the last row needs no line end.
    QTest::newRow("lf, no last end") << lf.left(lf.size() - 1);
    // Text after a NUL byte is ignored, even a byte that isn't valid UTF-8. The length 9 is given
    // because the constructor would otherwise stop at the NUL and add nothing.
    QTest::newRow("nul ends the text") << body + QByteArray("\0garbage\xff", 9);
}

void ScenarioRecordImportTest::ReadsCsvFiles()
{
    QFETCH(QByteArray, bytes);
    // The upper-case extension has to be recognised as CSV as well.
    const QString path = WriteFile(QStringLiteral("batch.CSV"), bytes);
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    QVERIFY2(ImportScenarioRecords(path, ScenarioById(QStringLiteral("batch-planning")), &rows, &names, &message),
             qPrintable(message));
    QCOMPARE(names, (QStringList {"张,三", "李四"}));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).value(QStringLiteral("gross")), 300000.0);
    QCOMPARE(rows.at(1).value(QStringLiteral("gross")), 1000.0);
}

void ScenarioRecordImportTest::RefusesCsvFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The GBK bytes are made with Qt's codec, so the test stops here if Qt has none for that
    // encoding.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    QTest::newRow("gbk") << gbk->fromUnicode(
        QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n"))
                         << QStringLiteral("CSV 请保存为 UTF-8 编码。");
    // This is valid UTF-8, but the character stands for text lost in an earlier conversion. The
    // file is refused with the same advice as one in the wrong encoding.
    QTest::newRow("replacement character")
        << QStringLiteral("a\uFFFD").toUtf8() << QStringLiteral("CSV 请保存为 UTF-8 编码。");
    QTest::newRow("open quote") << QByteArray("\"a,b\r\n") << QStringLiteral("CSV 引号未闭合。");
    QTest::newRow("text after quote") << QByteArray("\"a\"b\r\n") << QStringLiteral("CSV 引号或分隔格式无效。");
    // An empty file has no rows, so it ends with the message about the header.
    QTest::newRow("empty") << QByteArray() << HeaderMessage();
}

void ScenarioRecordImportTest::RefusesCsvFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = WriteFile(QStringLiteral("bad.csv"), bytes);
    QList<RecordRow> rows;
    QStringList names;
    QString error;
    QVERIFY(!ImportScenarioRecords(path, ScenarioById(QStringLiteral("batch-planning")), &rows, &names, &error));
    QCOMPARE(error, message);
    QVERIFY(rows.isEmpty());

    // For a file that doesn't exist, only the presence of some message is checked, not its
    // wording.
    QVERIFY(!ImportScenarioRecords(m_tree.Path(QStringLiteral("missing.csv")),
                                   ScenarioById(QStringLiteral("batch-planning")), &rows, &names, &error));
    QVERIFY(!error.isEmpty());
}

void ScenarioRecordImportTest::CsvSizeLimit()
{
    const QByteArray head =
        QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n甲,1,0,0,0\r\n").toUtf8();
    // Newlines fill the file up to exactly 5 MB, that is 5 * 1024 * 1024 = 5242880 bytes. They
    // parse as blank rows, which are skipped and don't count towards the limit of 200 people.
    QByteArray exact = head + QByteArray(5 * 1024 * 1024 - head.size(), '\n');
    QCOMPARE(exact.size(), 5242880);
    const SmartTaxScenario batch = ScenarioById(QStringLiteral("batch-planning"));
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    QVERIFY2(ImportScenarioRecords(WriteFile(QStringLiteral("exact.csv"), exact), batch, &rows, &names, &message),
             qPrintable(message));
    QCOMPARE(rows.size(), 1);
    // A single byte more has to be refused. The limit itself is still allowed.
    exact.append('\n');
    QVERIFY(!ImportScenarioRecords(WriteFile(QStringLiteral("over.csv"), exact), batch, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("CSV 文件超过 5 MB。"));
}

void ScenarioRecordImportTest::ReadsWorkbooks()
{
    const SmartTaxScenario reduction = ScenarioById(QStringLiteral("capital-reduction"));
    const SmartTaxScenario batch = ScenarioById(QStringLiteral("batch-planning"));
    const QString header = QStringLiteral("['姓名', '股东身份', '投资额', '实缴额', '减资额（不等比例）', '实际到手']");
    // The first sheet holds only a remark, so the import has to go on to the second one to find
    // the header.
    const QString second = MakeWorkbook(
        QStringLiteral("second.xlsx"),
        QStringLiteral("wb = openpyxl.Workbook()\nwb.active.title = '说明'\nwb.active['A1'] = '见下一表'\n"
                       "ws = wb.create_sheet('股东')\nws.append(%1)\nws.append(['李', '公司', 1000, 12.5, 0, 0])\n"
                       "wb.save(path)\n")
            .arg(header));
    QList<RecordRow> rows;
    QStringList names;
    QString message;
    QVERIFY2(ImportScenarioRecords(second, reduction, &rows, &names, &message), qPrintable(message));
    QCOMPARE(names, QStringList {"李"});
    QCOMPARE(rows.at(0).value(QStringLiteral("ownerType")), 1.0);
    QCOMPARE(rows.at(0).value(QStringLiteral("paid")), 12.5);

    // Both sheets hold valid data. The import can't know which one is meant, so it refuses instead
    // of taking the first or joining them.
    const QString twice =
        MakeWorkbook(QStringLiteral("twice.xlsx"),
                     QStringLiteral("wb = openpyxl.Workbook()\nfor ws in (wb.active, wb.create_sheet('b')):\n"
                                    "    ws.append(%1)\n    ws.append(['李', '个人', 1000, 0, 0, 0])\nwb.save(path)\n")
                         .arg(header));
    QVERIFY(!ImportScenarioRecords(twice, reduction, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("多个工作表都包含可导入数据，请仅保留本次要导入的一张表。"));

    // The first sheet alone would import. The single cell in row 6000 of the other sheet stretches
    // its range beyond 5,000 rows, and that is enough to refuse the workbook.
    const QString large = MakeWorkbook(
        QStringLiteral("large.xlsx"),
        QStringLiteral(
            "wb = openpyxl.Workbook()\nwb.active.append(%1)\nwb.active.append(['李', '个人', 1000, 0, 0, 0])\n"
            "big = wb.create_sheet('big')\nbig['A6000'] = 1\nwb.save(path)\n")
            .arg(header));
    QVERIFY(!ImportScenarioRecords(large, reduction, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("输入表范围过大，请另存本次人员或股东数据后导入（最多 5,000 行、64 列）。"));

    // The amount 1000.123 has three decimals and fails as it would in a CSV. For a workbook, the
    // message also starts with the name of the sheet.
    const QString batchBook = MakeWorkbook(
        QStringLiteral("batch.xls.xlsx"),
        QStringLiteral(
            "wb = openpyxl.Workbook()\nwb.active.title = '人员'\n"
            "wb.active.append(['姓名', '个人年收入', '每月个人社保', '每月个人公积金', '每月专项附加扣除'])\n"
            "wb.active.append(['甲', 300000, 1000.123, 0, 0])\nwb.save(path)\n"));
    QVERIFY(!ImportScenarioRecords(batchBook, batch, &rows, &names, &message));
    QCOMPARE(message, QStringLiteral("工作表“人员”：") + Invalid(2, QStringLiteral("每月个人社保")));

    // Another scenario passes over a failing sheet and reports its message.
    QVERIFY(!ImportScenarioRecords(batchBook, reduction, &rows, &names, &message));
    QCOMPARE(message, HeaderMessage());

    QVERIFY(!ImportScenarioRecords(WriteFile(QStringLiteral("broken.xlsx"), "not a workbook"), reduction, &rows, &names,
                                   &message));
    QVERIFY(!message.isEmpty());
    // The name from the first import is still there, so the refused ones after it did not empty
    // the list.
    QCOMPARE(names, QStringList {"李"});
}

// The record templates filled as accountants fill them
// (make_payroll_workbooks.py), through the import each page's button reaches.
void ScenarioRecordImportTest::ReadsAccountantsFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<RecordRow>("second");   // the second row
    const QStringList batch {"陈一", "林二", "黄三", "郑四", "谢五", "韩六"};
    // The amounts with cents are compared as exact doubles, so a reader that rounds or loses
    // digits on the way fails here.
    const RecordRow lin {{"gross", 110000.04}, {"social", 1000.8}, {"fund", 0}, {"special", 0}};
    // Both formats hold the same people and share one expected record, so the old and new workbook
    // readers must agree.
    for (const char *file : {"batch_filled.xlsx", "batch_filled.xls"})
        QTest::newRow(file) << file << "batch-planning" << batch << lin;
    const QStringList shareholders {"杭州青禾投资有限公司", "张伟", "李娜"};
    const RecordRow zhang {{"ownerType", 0}, {"investment", 300000}, {"paid", 300000}, {"reduction", 75000.51},
                           {"received", 0}};
    // The CSV version has to give the same records as the two workbooks.
    for (const char *file : {"reduction_filled.xlsx", "reduction_filled.xls", "reduction_filled.csv"})
        QTest::newRow(file) << file << "capital-reduction" << shareholders << zhang;
    // Five people, as many as this scenario accepts.
    const QStringList people {"周一", "吴二", "郑三", "王四", "冯五"};
    const RecordRow wu {{"social", 875.5}, {"fund", 700}, {"special", 1000}};
    for (const char *file : {"people_filled.xlsx", "people_filled.xls"})
        QTest::newRow(file) << file << "people-planning" << people << wu;
}

void ScenarioRecordImportTest::ReadsAccountantsFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, scenario);
    QFETCH(QStringList, names);
    QFETCH(RecordRow, second);
    QList<RecordRow> rows;
    QStringList gotNames;
    QString message;
    QVERIFY2(ImportScenarioRecords(m_tree.Path(file), ScenarioById(scenario), &rows, &gotNames, &message),
             qPrintable(message));
    QCOMPARE(gotNames, names);
    // All names and the number of rows are checked, but only the second row in full.
    QCOMPARE(rows.size(), names.size());
    QCOMPARE(rows.at(1), second);
}

// Creates an application object before the tests run. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ScenarioRecordImportTest)
#include "scenario_record_import_test.moc"
