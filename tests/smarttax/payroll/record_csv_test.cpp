/*
 * Checks the CSV side of the payroll records: writing cells, reading text into a table, cleaning
 * header text, building templates and turning HTML tables into CSV. Most tests are driven by rows
 * from a matching data function, which Qt Test runs before the test itself. The template tests
 * take their scenarios from the real catalogue, so changing a label or default there changes the
 * expected bytes here. Written files start with the UTF-8 byte order mark and end their lines with
 * CRLF, while the parser takes text that is already decoded.
 */
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/payroll/records/record_csv.h"

#include <QGuiApplication>
#include <QtTest>

using namespace smarttax;

namespace {

// An unknown id gives a default scenario instead of an error, so a misspelled id shows up as a
// failed comparison in the calling test.
SmartTaxScenario ScenarioById(const QString &id)
{
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return scenario;
    }
    return SmartTaxScenario();
}

}   // namespace

class RecordCsvTest : public QObject
{
    Q_OBJECT
private slots:
    void EscapesCells_data();
    void EscapesCells();
    void NormalizesHeaders_data();
    void NormalizesHeaders();
    void ParsesCsv_data();
    void ParsesCsv();
    void RefusesBadQuoting_data();
    void RefusesBadQuoting();
    void CapitalReductionTemplate();
    void TemplatesOfRecordScenarios();
    void TablesToCsv();
};

// Every cell is put in quotes and inner quotes are doubled. An apostrophe goes in front of text
// that a spreadsheet could take for a formula, that is, text starting with an equals sign, plus,
// minus, at sign or tab, except for a plain negative number.
void RecordCsvTest::EscapesCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("plain") << "张三"
                           << "\"张三\"";
    QTest::newRow("negative number") << "-5"
                                     << "\"-5\"";
    // A negative number may have decimals and a percent sign and still needs no apostrophe. Other
    // text after a dash does, as the next row shows.
    QTest::newRow("negative decimal percent") << "-12.5%"
                                              << "\"-12.5%\"";
    QTest::newRow("dash text") << "-abc"
                               << "\"'-abc\"";
    QTest::newRow("formula") << "=SUM(A1)"
                             << "\"'=SUM(A1)\"";
    // The exception covers only the minus sign: +5 gets the apostrophe although it is a number.
    QTest::newRow("plus number") << "+5"
                                 << "\"'+5\"";
    QTest::newRow("at") << "@cmd"
                        << "\"'@cmd\"";
    QTest::newRow("tab first") << "\t=1"
                               << "\"'\t=1\"";
    // The full-width equals sign counts like the ASCII one.
    QTest::newRow("full-width equals") << "＝SUM(A1)"
                                       << "\"'＝SUM(A1)\"";
    QTest::newRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    // Both rules together: the apostrophe goes inside the opening quote, and each of the two inner
    // quotes is doubled.
    QTest::newRow("formula with quote") << "=\"x\""
                                        << "\"'=\"\"x\"\"\"";
    QTest::newRow("comma and break") << "a,b\nc"
                                     << "\"a,b\nc\"";
}

void RecordCsvTest::EscapesCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(EscapeCsvCell(text), cell);
}

// Headers are reduced to a form in which files from different sources can be compared. The unit in
// parentheses, the words for required and optional, and all white space are dropped.
void RecordCsvTest::NormalizesHeaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("full-width parentheses") << "投资金额（元）"
                                            << "投资金额";
    QTest::newRow("ascii and required") << "投资额 (元) 必填"
                                        << "投资额";
    QTest::newRow("optional") << "每月个人社保选填"
                              << "每月个人社保";
    QTest::newRow("tab and newline") << "实缴\t额\n"
                                     << "实缴额";
    // Only the unit goes together with its parentheses. Here the marks are removed but the words
    // between them stay, because they are part of the label.
    QTest::newRow("label with parentheses") << "减资额（不等比例）"
                                            << "减资额不等比例";
    QTest::newRow("case kept") << "Name"
                               << "Name";
}

void RecordCsvTest::NormalizesHeaders()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeHeaderText(text), normalized);
}

// Each text is paired with the table it must give. Cells keep their spaces and only the comma
// separates them.
void RecordCsvTest::ParsesCsv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    const QList<QStringList> two {{"a", "b"}, {"1", "2"}};
    // CRLF, a lone CR and a lone LF all end a row and give the same table. An end after the last
    // row adds no further row.
    QTest::newRow("crlf") << "a,b\r\n1,2\r\n" << two;
    QTest::newRow("lone cr") << "a,b\r1,2\r" << two;
    QTest::newRow("lone lf, no last end") << "a,b\n1,2" << two;
    // Inside quotes a comma and a line break are text, and the break keeps its original two
    // characters.
    QTest::newRow("quoted comma and break") << "\"a,1\",\"x\r\ny\"\n" << QList<QStringList> {{"a,1", "x\r\ny"}};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\"" << QList<QStringList> {{"say \"hi\""}};
    QTest::newRow("empty quoted cell") << "\"\",x" << QList<QStringList> {{"", "x"}};
    // An empty line is a row with one empty cell, so row numbers still match the lines. An
    // entirely empty text has no rows.
    QTest::newRow("empty line") << "a\n\nb" << QList<QStringList> {{"a"}, {""}, {"b"}};
    QTest::newRow("trailing comma") << "a,\n" << QList<QStringList> {{"a", ""}};
    QTest::newRow("spaces kept") << " a , b " << QList<QStringList> {{" a ", " b "}};
    QTest::newRow("semicolon is text") << "a;b" << QList<QStringList> {{"a;b"}};
    QTest::newRow("nothing") << "" << QList<QStringList>();
}

void RecordCsvTest::ParsesCsv()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    TextTable table;
    QString message;
    QVERIFY2(ParseCsvText(text, &table, &message), qPrintable(message));
    QCOMPARE(table, rows);
}

// The first four texts break the quoting rules at some character, while the last only turns out
// wrong when the text ends, which has its own message.
void RecordCsvTest::RefusesBadQuoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString bad = QStringLiteral("CSV 引号或分隔格式无效。");
    QTest::newRow("quote inside cell") << "ab\"c\"" << bad;
    QTest::newRow("text after closing quote") << "\"ab\"c" << bad;
    // The parser reads an opening quote, the letter a, a doubled quote, a closing quote and then
    // x, which may not follow a closed cell.
    QTest::newRow("second quoted section") << "\"a\"\"\"x" << bad;
    // Even a space after the closing quote is refused, so spaces around quoted cells are not
    // skipped.
    QTest::newRow("reopened after close") << "\"a\" \"b\"" << bad;
    QTest::newRow("open at end") << "a,\"b\nc" << QStringLiteral("CSV 引号未闭合。");
}

void RecordCsvTest::RefusesBadQuoting()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The table is filled beforehand to show that a refused text leaves the caller's data as it
    // was.
    TextTable table {{"kept"}};
    QString error;
    QVERIFY(!ParseCsvText(text, &table, &error));
    QCOMPARE(error, message);
    QCOMPARE(table, TextTable {{"kept"}});
}

void RecordCsvTest::CapitalReductionTemplate()
{
    // The byte order mark lets spreadsheet programs recognise UTF-8, without which the Chinese
    // headers could be garbled. The example row leaves the name empty, gives the option as its
    // text and the amounts with two decimals.
    const QByteArray bytes = BuildRecordTemplateCsv(ScenarioById(QStringLiteral("capital-reduction")));
    const QByteArray expected = QByteArray("\xEF\xBB\xBF")
        + QStringLiteral("\"姓名\",\"股东身份\",\"投资额\",\"实缴额\",\"减资额（不等比例）\",\"实际到手\"\r\n"
                         "\"\",\"个人\",\"500000.00\",\"500000.00\",\"100000.00\",\"100000.00\"\r\n")
              .toUtf8();
    QCOMPARE(bytes, expected);
}

void RecordCsvTest::TemplatesOfRecordScenarios()
{
    const QByteArray batch = BuildRecordTemplateCsv(ScenarioById(QStringLiteral("batch-planning")));
    QVERIFY(batch.startsWith("\xEF\xBB\xBF"));
    // The first three bytes are the byte order mark, which is cut off before the text is compared.
    QCOMPARE(QString::fromUtf8(batch.mid(3)),
             QStringLiteral("\"姓名\",\"个人年收入\",\"每月个人社保\",\"每月个人公积金\",\"每月专项附加扣除\"\r\n"
                            "\"\",\"300000.00\",\"1000.00\",\"500.00\",\"2000.00\"\r\n"));
    const QString monthly =
        QString::fromUtf8(BuildRecordTemplateCsv(ScenarioById(QStringLiteral("monthly-payroll"))).mid(3));
    QVERIFY2(monthly.startsWith(QStringLiteral("\"姓名\",\"月份\",\"计算方向\",")), qPrintable(monthly));
    // The month is written with two decimals like the amounts, while the direction appears as its
    // option text.
    QVERIFY2(monthly.contains(QStringLiteral("\r\n\"\",\"1.00\",\"税前正算\",\"10000.00\"")), qPrintable(monthly));
    // Two line ends mean the header and exactly one example row.
    QCOMPARE(monthly.count(QStringLiteral("\r\n")), 2);
}

void RecordCsvTest::TablesToCsv()
{
    // Text outside the tables must not appear in the output. The cells cover a merged cell, a
    // formula, a paragraph inside a cell and a quote.
    const QString html = QStringLiteral(
        "<p>标题不写出</p>"
        "<table><tr><td "
        "colspan='2'>合并</td><td>c</td></tr><tr><td>=1+1</td><td>a<p>b</p></td><td>x\"y</td></tr></table>"
        "<div>中间</div>"
        "<table><tr><th>名称</th></tr><tr><td>-3</td></tr></table>");
    const QByteArray csv = HtmlTablesToCsv(html);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // The merged cell is followed by an empty one, so c stays in the third column. The formula
    // gets its apostrophe as in EscapesCells, and -3 does not. An empty line follows each table,
    // including the last.
    QCOMPARE(QString::fromUtf8(csv.mid(3)),
             QStringLiteral("\"合并\",\"\",\"c\"\r\n"
                            "\"'=1+1\",\"a\nb\",\"x\"\"y\"\r\n"
                            "\r\n"
                            "\"名称\"\r\n"
                            "\"-3\"\r\n"
                            "\r\n"));
    QCOMPARE(HtmlTablesToCsv(QStringLiteral("<p>no table</p>")), QByteArray("\xEF\xBB\xBF"));
    // A line break inside a paragraph stays a line separator.
    const QString withBreak =
        QString::fromUtf8(HtmlTablesToCsv(QStringLiteral("<table><tr><td>a<br>b</td></tr></table>")).mid(3));
    // This differs from the plain newline that separates two paragraphs in the table above.
    QCOMPARE(withBreak, QStringLiteral("\"a") + QChar(0x2028) + QStringLiteral("b\"\r\n\r\n"));
}

// Unlike an appless main, this creates an application object before the tests run.
QTEST_MAIN(RecordCsvTest)
#include "record_csv_test.moc"
