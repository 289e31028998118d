// tools/readings_diff.py without a second tree: its comparison over two
// folders of made-up records, its judgement of records against their truth
// (beside a base, or beside a list of known faults), and the dumper it runs
// over a statement, an invoice list and a payroll book the test writes,
// whose records must hold their own figures.
#include "tests/support/scoped_environment.h"
#include "tests/support/statement_layouts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kTool = QStringLiteral(QRX_SOURCE_ROOT "/tools/readings_diff.py");

// exitCode stays -1 for a program that did not start, did not finish in time or crashed, so a test
// for 0 covers all three. The outputs are decoded as UTF-8 because the reports compared below hold
// Chinese names.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both outputs, with 60 seconds to start and 600 to finish.
// The environment given replaces the child's whole environment, so a caller that wants to add
// variables starts from systemEnvironment(), as the dumper tests do.
Run Execute(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // The second wait is reached only after a successful start. Either failure leaves by the same
    // way: the process is killed and given 5 seconds to go, so that its QProcess is not destroyed
    // while the child still runs.
    if (!process.waitForStarted(60000) || !process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("did not finish");
        return run;
    }
    // After a crash exitCode() is not valid, so the exit status is asked first and a crash is
    // reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Prefers the system's interpreter by its full path and falls back to whichever python3 the PATH
// finds.
QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

// The order of the folders matters: the first is the base, the second the working tree, and the
// report's arrows and its regressions run from the first to the second. Extra flags such as
// --known go after them.
Run Compare(const QString &before, const QString &after, const QStringList &more = {})
{
    return Execute(Python(), QStringList {kTool, QStringLiteral("--compare"), before, after} + more);
}

// Builds the report's summary line so that tests can compare it whole. The parameters are not in
// the order of the text: differ comes second here but third in the line. Each arg() call fills the
// lowest marker left, so the calls must follow the text. LastLine(3, 0, 3, 1, 1) gives "3 files
// read (3 variants), 0 files differ, 1 regressions, 1 known".
QString LastLine(int files, int differ, int variants = 0, int regressions = 0, int known = 0)
{
    return QStringLiteral("%1 files read (%2 variants), %3 files differ, %4 regressions, %5 known")
        .arg(files)
        .arg(variants)
        .arg(differ)
        .arg(regressions)
        .arg(known);
}

// One dumper record as the dumper writes it: a statement read on every path.
QJsonObject ReadRecord()
{
    // Amounts are strings with two decimals, as the comparison prints them. The cash item and the
    // total are equal, 100.00 closing and 90.00 opening, so the one item adds up to its total and
    // the record breaks no sum.
    QJsonObject cash {{"name", "货币资金"}, {"closing", "100.00"}, {"opening", "90.00"}, {"reading", "item"}};
    QJsonObject total {{"name", "资产总计"}, {"closing", "100.00"}, {"opening", "90.00"}, {"reading", "item"}};
    QJsonObject labels {{"company", "测试有限公司"}, {"unit", "元"}, {"reportDate", "2024-12-31"}};
    // Each pair is this year, then the year before. 50.00 of 500.00 and 40.00 of 400.00 both give
    // a margin of 10 %, which the shown metrics below must agree with.
    QJsonObject income {{"Revenue", QJsonArray {"500.00", "400.00"}}, {"NetProfit", QJsonArray {"50.00", "40.00"}}};
    QJsonObject set {{"labels", labels},         {"balance", QJsonArray {cash, total}},
                     {"income", income},         {"notes", QJsonArray {}},
                     {"readNotes", QJsonArray {}}};
    // The metrics follow from the income lines: 50.00 / 500.00 is the 10.00% margin, and 500.00 /
    // 10,000 is the 0.05 shown as the revenue. A test that changes Revenue or NetProfit here must
    // keep them in step, or the truth tests will find faults in a record meant to be right.
    QJsonObject shown {{"company", "测试有限公司"}, {"periodLabel", "2024年"}, {"unit", "元"},
                       {"metrics", QJsonObject {{"收入金额", "0.05"}, {"净利率", "10.00%"}}}, {"notes", QJsonArray {}},
                       {"readNotes", QJsonArray {}}};
    // The preview and the review start out alike; a test changes one of them by its path, such as
    // check/review/periodLabel, and leaves the other as it is.
    QJsonObject check {{"message", "资产负债表、利润表及报告期间校验通过"}, {"preview", shown}, {"review", shown}};
    QJsonObject values;
    // The closure needs its full set of keys, zeros included: a key left out is a fault of its
    // own, as the row that removes capital shows. These sixteen are zero, and cash and totalAssets
    // follow with the amounts of the balance above.
    for (const char *key : {"capital", "capitalReserve", "fixedAssets", "intangibles", "inventory", "longLoans",
                            "otherPayables", "otherReceivables", "payables", "payroll", "receivables", "retainedProfit",
                            "shortLoans", "surplusReserve", "taxPayable", "totalLiabilities"})
        values.insert(QLatin1String(key), "0.00");
    values.insert(QStringLiteral("cash"), "100.00");
    values.insert(QStringLiteral("totalAssets"), "100.00");
    QJsonObject closure {{"file", "a.xlsx"},
                         {"values", values},
                         {"notes", QJsonArray {}},
                         {"readNotes", QJsonArray {}}};
    // An empty message stands for nothing to report. The comparison prints it as (none), which the
    // readiness row in Changes() relies on.
    QJsonObject readiness {{"analysis", QJsonObject {{"message", ""}}}, {"closure", QJsonObject {{"message", ""}}}};
    // The top-level keys are the ways a statement is read. Most tests replace a single value below
    // one of them with With() and leave the rest equal on both sides, so that one difference is
    // what the report has to show.
    return {{"files", QJsonArray {"a.xlsx"}},           {"import", QJsonObject {{"sets", QJsonArray {set}}}},
            {"check", check},                           {"closure", QJsonArray {closure}},
            {"readiness", readiness}};
}

// Sets the value at a path of keys and array positions ("import/sets/0/notes").
QJsonValue Put(const QJsonValue &at, const QStringList &path, const QJsonValue &value)
{
    // The end of the path: the value takes the place of whatever was there, be it a string, an
    // array or a whole object.
    if (path.isEmpty())
        return value;
    const QString step = path.first();
    bool index = false;
    const int position = step.toInt(&index);
    // A step that parses as a number is an array position, any other a key. For
    // "import/sets/0/notes" the steps are key, key, position 0, key. An object key made of digits
    // can therefore not be reached this way.
    if (index) {
        QJsonArray array = at.toArray();
        // The position must exist already, since QJsonArray's operator[] does not grow the array.
        array[position] = Put(array.at(position), path.mid(1), value);
        return array;
    }
    QJsonObject object = at.toObject();
    // A missing key is created, and so are the objects on the way to it, because an absent value
    // converts to an empty object. The rows that add batch/problems or check/review/choiceNote
    // depend on this.
    object[step] = Put(object.value(step), path.mid(1), value);
    return object;
}

// Returns a changed copy and leaves the record given as it was, so one base record can serve many
// rows. The path is split at slashes, so a key that holds a slash cannot be named in it.
QJsonObject With(const QJsonObject &record, const QString &path, const QJsonValue &value)
{
    return Put(record, path.split(QLatin1Char('/')), value).toObject();
}

// Stores a record under a file name made from a hash of its input. The same input gets the same
// name in both folders, and writing it again in one folder replaces the record, which KnownList
// and DumpedListAndBook use to change a verdict between runs.
void WriteRecord(const QString &folder, const QString &input, QJsonObject record)
{
    QDir().mkpath(folder);
    // The input's name has to be in the record itself, as the file name is a hash it cannot be
    // read back from.
    record.insert(QStringLiteral("input"), input);
    // Inputs hold slashes and Chinese characters; the hexadecimal hash makes a flat, plain file
    // name of them.
    QFile file(folder + QLatin1Char('/') + QString::number(qHash(input), 16) + QStringLiteral(".json"));
    // QVERIFY returns from this helper alone: a failed open marks the test as failed, while the
    // calling test goes on to its next line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(record).toJson());
}

// The report's sections: kind -> its lines, the heading's count of files
// in counts, the inputs listed in each section in listed.
struct Report {
    // Keys are the headings without their count, for example "figures" or "regressions:
    // variants/names". A heading without detail lines still has an entry here, with an empty list.
    QMap<QString, QStringList> sections;
    QMap<QString, int> counts;
    QMap<QString, QStringList> listed;
    // The last line of the output that is not empty, where the summary is expected; empty when
    // there was no output.
    QString last;
};

// Reads the report by its indentation: a heading starts at the margin, an input is indented by two
// spaces and a detail by four. Lines belong to the heading last seen, which kind remembers. Lines
// at the margin that are no heading, such as the summary, are passed over.
Report ParseReport(const QString &out)
{
    Report report;
    // Matches "figures (4 files)" and "labels (1 file)". The summary holds parentheses too but
    // does not end with them, so it is not taken for a heading.
    const QRegularExpression heading(QStringLiteral("^(\\S.*) \\((\\d+) files?\\)$"));
    QString kind;
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            kind = match.captured(1);
            report.counts[kind] = match.captured(2).toInt();
            // operator[] inserts an empty list, so that the heading counts as present even before
            // a detail follows. Tests that compare sections.keys() or ask for isEmpty() rely on
            // it.
            report.sections[kind];
        } else if (line.startsWith(QLatin1String("    "))) {
            // Four spaces must be tested before two, because a detail line also begins with two
            // spaces and would otherwise be taken for an input.
            report.sections[kind] << line.trimmed();
        } else if (line.startsWith(QLatin1String("  "))) {
            report.listed[kind] << line.trimmed();
        }
    }
    // The empty case is needed because last() must not be called on an empty list.
    report.last = lines.isEmpty() ? QString() : lines.last();
    return report;
}

// A row of changes: the record before, the record after, the kind the
// input is listed under ("" for none) and a line that kind must show.
struct Change {
    // name serves twice: as the label of the data row and, in AllChanges, as part of the input's
    // name. It has to be unique there, since two equal inputs would overwrite each other's record.
    const char *name;
    QJsonObject before;
    QJsonObject after;
    QString kind;
    QString line;
};

// The table behind both OneChange and AllChanges. Rows are built by changing a single value of a
// common record, so what the report says can be traced to that value. A row added here is tested
// alone and among the others without further code.
QList<Change> Changes()
{
    const QJsonObject read = ReadRecord();
    // Replaces the whole import, so the record keeps its check and closure but has no sets. This
    // is a refusal, as opposed to a run that failed, which has a failure key instead.
    const QJsonObject refused = With(read, QStringLiteral("import"), QJsonObject {{"refused", "未找到资产负债表"}});
    const QString note = QStringLiteral("“资产总计”为 100.00，而其上所列各项目之和为 90.00");
    // A report-centre folder: what the batch import tells of its files.
    const QJsonObject file {{"name", "[\"RC1/a.xlsx\"]"}, {"status", "recognized"}, {"roles", "[\"balance\"]"},
                            {"companies", "[\"测试有限公司\"]"}, {"period", "2024年12月31日"},
                            {"issues", QJsonArray {}}, {"sheets", QJsonArray {"资产负债表 [\"balance\"]"}}};
    // This record has a batch in place of import, check and closure, and takes its readiness from
    // the statement record, so the comparison also has to deal with records of another shape.
    const QJsonObject folder {
        {"files", QJsonArray {"RC1"}},
        {"batch", QJsonObject {{"files", QJsonArray {file}},
                               {"selection", QJsonObject {{"balance", "[\"RC1/a.xlsx\"]"}}}}},
        {"readiness", read.value(QStringLiteral("readiness"))}};
    // Take "balance figure": closing goes from 100.00 to 101.00, so the input is expected under
    // figures with both amounts and the reading on either side of the arrow. The first and the
    // last row expect nothing, the last because two equal failures are no difference. A failure on
    // one side decides the heading whichever side it is on: "timeout" is listed under timed out
    // although the later record was read.
    return {
        {"unchanged", read, read, QString(), QString()},
        {"balance figure", read, With(read, QStringLiteral("import/sets/0/balance/0/closing"), "101.00"),
         QStringLiteral("figures"), QStringLiteral("balance 货币资金: 100.00 / 90.00 (item) → 101.00 / 90.00 (item)")},
        {"role", read, With(read, QStringLiteral("import/sets/0/balance/0/reading"), "part"),
         QStringLiteral("figures"), QStringLiteral("balance 货币资金: 100.00 / 90.00 (item) → 100.00 / 90.00 (part)")},
        {"income figure", read, With(read, QStringLiteral("import/sets/0/income/Revenue"), QJsonArray {"500.00", "410.00"}),
         QStringLiteral("figures"), QStringLiteral("income Revenue: 500.00 / 400.00 → 500.00 / 410.00")},
        {"closure figure", read, With(read, QStringLiteral("closure/0/values/cash"), "99.00"),
         QStringLiteral("figures"), QStringLiteral("cash: 100.00 → 99.00")},
        {"note added", read, With(read, QStringLiteral("import/sets/0/notes"), QJsonArray {note}),
         QStringLiteral("notes"), QStringLiteral("+ ") + note},
        {"note gone", With(read, QStringLiteral("closure/0/notes"), QJsonArray {note}), read,
         QStringLiteral("notes"), QStringLiteral("− ") + note},
        {"read note", read, With(read, QStringLiteral("check/review/readNotes"), QJsonArray {"“见附注”按 0 读取"}),
         QStringLiteral("read notes"), QStringLiteral("+ “见附注”按 0 读取")},
        {"break", read, With(read, QStringLiteral("check/message"), "报表已读取，但报表自身的数字不一致"),
         QStringLiteral("breaks"),
         QStringLiteral("check message: 资产负债表、利润表及报告期间校验通过 → 报表已读取，但报表自身的数字不一致")},
        {"readiness message", read, With(read, QStringLiteral("readiness/closure/message"), "报表已读取，请留意"),
         QStringLiteral("breaks"), QStringLiteral("message: (none) → 报表已读取，请留意")},
        {"now refused", read, refused, QStringLiteral("now refused"), QStringLiteral("(read) → 未找到资产负债表")},
        {"no longer refused", refused, read, QStringLiteral("no longer refused"),
         QStringLiteral("未找到资产负债表 → (read)")},
        {"refusal", refused, With(read, QStringLiteral("import"), QJsonObject {{"refused", "未找到利润表"}}),
         QStringLiteral("refusal"), QStringLiteral("未找到资产负债表 → 未找到利润表")},
        {"closure refused", read, With(read, QStringLiteral("readiness/closure"), QJsonObject {{"refused", "单位不符"}}),
         QStringLiteral("now refused"), QStringLiteral("(read) → 单位不符")},
        {"period label", read, With(read, QStringLiteral("check/review/periodLabel"), "2024年1-9月"),
         QStringLiteral("labels"), QStringLiteral("review periodLabel: 2024年 → 2024年1-9月")},
        {"crash", read, QJsonObject {{"failure", "crashed (signal 11)"}}, QStringLiteral("crashed"),
         QStringLiteral("(read) → crashed (signal 11)")},
        {"timeout", QJsonObject {{"failure", "timed out after 300 s"}}, read, QStringLiteral("timed out"),
         QStringLiteral("timed out after 300 s → (read)")},
        {"folder period", folder, With(folder, QStringLiteral("batch/files/0/period"), "2024年9月30日"),
         QStringLiteral("inspection"), QStringLiteral("[\"RC1/a.xlsx\"] period: 2024年12月31日 → 2024年9月30日")},
        {"folder sheet", folder, With(folder, QStringLiteral("batch/files/0/sheets"), QJsonArray {"资产负债表 [\"balance\",\"profit\"]"}),
         QStringLiteral("inspection"), QStringLiteral("+ 资产负债表 [\"balance\",\"profit\"]")},
        {"folder not ready", folder, With(folder, QStringLiteral("batch/problems"), "[{\"reason\":\"期间不一致\"}]"),
         QStringLiteral("now refused"), QStringLiteral("(read) → [{\"reason\":\"期间不一致\"}]")},
        {"crashed alike", QJsonObject {{"failure", "crashed (signal 6)"}}, QJsonObject {{"failure", "crashed (signal 6)"}},
         QString(), QString()},
    };
}

// Text that is not a JSON object gives an empty object. Lookups in it then return empty values, so
// a bad output shows up as a failed comparison in the caller.
QJsonObject ReadJson(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// An item of the record's balance (children too) by its name, white space
// and the parentheses' width aside.
QString Plain(QString name)
{
    // White space is removed everywhere in the name, not just at its ends, since statements often
    // spread the characters of a title apart.
    name.remove(QRegularExpression(QStringLiteral("\\s")));
    // U+FF08 and U+FF09 are the full-width parentheses; after this step they equal the ASCII ones.
    return name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

// Searches depth first: an item is tested before its children, and its children before the next
// item. The first match wins, so of two items with one name the earlier is returned. An empty
// object means that there is none.
QJsonObject FindItem(const QJsonArray &items, const QString &name)
{
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (Plain(item.value(QStringLiteral("name")).toString()) == Plain(name))
            return item;
        const QJsonObject child = FindItem(item.value(QStringLiteral("children")).toArray(), name);
        // An empty result is how the recursion says "not found", so the search must go on with the
        // next item.
        if (!child.isEmpty())
            return child;
    }
    return {};
}

// The truth ReadRecord reads right: 货币资金 and 营业收入 of its company.
QJsonObject StatementTruth()
{
    // Truth amounts are numbers, while the record holds strings. The order in each pair is the
    // record's: closing before opening in the balance, this year before last year in the income.
    return {{"company", "测试有限公司"},
            {"balance", QJsonObject {{"货币资金", QJsonArray {100.0, 90.0}}}},
            {"income", QJsonObject {{"Revenue", QJsonArray {500.0, 400.0}}, {"NetProfit", QJsonArray {50.0, 40.0}}}}};
}

// The truth travels inside the record, so the tool needs no other file to judge it. The record is
// taken by value and the caller's stays without a truth; a record that already has one gets it
// replaced.
QJsonObject Truthful(QJsonObject record, const QJsonObject &truth)
{
    record.insert(QStringLiteral("truth"), truth);
    return record;
}

// One invoice list's record on its page and in the report centre's merge.
QJsonObject ListRecord(const QString &amount)
{
    const QJsonObject stats {{"rows", 3}, {"invoices", 2}, {"amount", amount}, {"tax", "39.00"}, {"gross", "339.00"},
                             {"byCounterparty", QJsonObject {{"甲公司", amount}}}};
    // The page and the merge get the same figures, so a changed amount is wrong on both.
    const QJsonObject figures {{"ok", true}, {"error", ""}, {"stats", stats}};
    return {{"files", QJsonArray {"a.xlsx"}},
            {"side", "sales"},
            {"invoices", QJsonObject {{"preview", QJsonObject {{"passed", true}, {"count", 3}, {"voided", 0}}},
                                      {"validation", QJsonObject {{"passed", true}, {"message", ""}}},
                                      {"prepare", figures},
                                      {"merge", figures}}}};
}

// Matches ListRecord("300.00"), with the sums as numbers. Three rows make two invoices, so the two
// counts cannot be mixed up unnoticed.
QJsonObject ListTruth()
{
    return {{"side", "sales"}, {"rows", 3},     {"invoices", 2},
            {"amount", 300.0}, {"tax", 39.0},   {"gross", 339.0},
            {"byCounterparty", QJsonObject {{"甲公司", 300.0}}}};
}

// One invoice PDF's record through the invoice batch, and its truth.
QJsonObject BatchRecord(const QString &amount)
{
    const QJsonObject fields {{"number", "24332000000165432109"}, {"date", "2024-07-15"}, {"seller", "甲公司"},
                              {"amount", amount}, {"tax", "13.00"}, {"total", "113.00"}};
    return {{"files", QJsonArray {"a.pdf"}},
            {"invoiceBatch", QJsonObject {{"kind", "digital"}, {"fields", fields},
                                          {"items", QJsonArray {"{\"amount\":\"100.00\",\"name\":\"*塑料制品*聚丙烯\"}"}},
                                          {"notes", QJsonArray {}}, {"warnings", QJsonArray {}},
                                          {"requiresSplit", false}}}};
}

// items is a count here, while the record holds the goods lines themselves as JSON text.
QJsonObject BatchTruth()
{
    return {{"invoices", QJsonArray {QJsonObject {{"number", "24332000000165432109"}, {"date", "2024-07-15"},
                                                  {"seller", "甲公司"}, {"amount", "100.00"}, {"tax", "13.00"},
                                                  {"total", "113.00"}, {"items", 1}}}}};
}

// One employee's row on the payslip page (two columns titled 合计, the
// deductions' after the pay's) and the payslip sent, and its truth.
QJsonObject PayrollRecord(const QString &deducted)
{
    const QJsonObject row {{"name", "王建华"}, {"address", "w@hengyuan.cn"}, {"status", "可发送"}, {"ticked", true},
                           {"cells", QJsonArray {"王建华", "生产部", "w@hengyuan.cn", "9,800.00", deducted}}};
    const QJsonObject payslip {{"recipient", "w@hengyuan.cn"}, {"name", "王建华"},
                               {"fields", QJsonObject {{"部门", "生产部"}}}};
    return {{"files", QJsonArray {"a.xlsx"}},
            {"payroll", QJsonObject {{"status", "共1人，可发送1人，附件包含5列。"}, {"asked", false},
                                     {"headers", QJsonArray {"姓名", "部门", "邮箱", "合计", "合计"}},
                                     {"rows", QJsonArray {row}},
                                     {"prepare", QJsonObject {{"ok", true}, {"messages", QJsonArray {payslip}}}}}}};
}

// The columns are a list of pairs instead of an object, because an object could hold the title 合计
// just once. The order of the pairs tells the two apart: 9,800.00 is the first, 1,679.40 the
// second.
QJsonObject PayrollTruth()
{
    const QJsonArray columns {QJsonArray {"姓名", "王建华"}, QJsonArray {"部门", "生产部"}, QJsonArray {"邮箱", "w@hengyuan.cn"},
                              QJsonArray {"合计", "9,800.00"}, QJsonArray {"合计", "1,679.40"}};
    return {{"people", QJsonArray {QJsonObject {{"name", "王建华"}, {"dept", "生产部"}, {"sendTo", "w@hengyuan.cn"},
                                                {"columns", columns}}}}};
}

// A known list of (input, path) lines.
QString WriteKnown(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(("# known\n" + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return path;
}

} // namespace

// The slots share no state: each works in a temporary folder of its own and can be run alone. They
// come in two sorts, those that compare or judge records made up here and those that run the
// dumper and so need the built program and its helpers.
class ReadingsDiffTest : public QObject
{
    Q_OBJECT

private slots:
    void OneChange_data();
    void OneChange();
    void AllChanges();
    void DumpedStatement();
    void DumperFailure_data();
    void DumperFailure();
    void TwoItemsOfOneName_data();
    void TwoItemsOfOneName();
    void HeldToTruth_data();
    void HeldToTruth();
    void KnownFaults();
    void KnownList();
    void DumpedListAndBook();
    void LayoutManifests();
    void DumpedInvoicePdf();
};

void ReadingsDiffTest::OneChange_data()
{
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<QJsonObject>("after");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    // An empty kind marks a row that must read alike, which OneChange takes as "no section at
    // all".
    for (const Change &change : Changes())
        QTest::newRow(change.name) << change.before << change.after << change.kind << change.line;
}

// Each kind of difference lists the input under its kind alone, with the
// path's before → after line; an input that reads alike is not listed.
void ReadingsDiffTest::OneChange()
{
    QFETCH(QJsonObject, before);
    QFETCH(QJsonObject, after);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QTemporaryDir folder;
    // The input is not under variants/ and its records hold no truth, so the summary must count no
    // variants, regressions or known faults.
    const QString input = QStringLiteral("corpus/statements/a.xlsx");
    WriteRecord(folder.filePath(QStringLiteral("base")), input, before);
    WriteRecord(folder.filePath(QStringLiteral("work")), input, after);
    const Run run = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    // Differences alone do not fail a comparison: the tool must exit with 0 here even though it
    // lists one.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const Report report = ParseReport(run.out);
    // Checked before the early return below, so the rows that read alike are held to a count of 0
    // too.
    QCOMPARE(report.last, LastLine(1, kind.isEmpty() ? 0 : 1));
    if (kind.isEmpty()) {
        QVERIFY2(report.sections.isEmpty(), qPrintable(run.out));
        return;
    }
    // The whole list of headings is compared, so a change that also turned up under a second
    // heading would fail the row.
    QCOMPARE(report.sections.keys(), QStringList {kind});
    QCOMPARE(report.listed.value(kind), QStringList {input});
    QCOMPARE(report.counts.value(kind), 1);
    // The section may hold more lines than this one, so the line is looked for and its place is
    // left open.
    QVERIFY2(report.sections.value(kind).contains(line), qPrintable(run.out));
}

// All of them side by side: every input counted once, each kind's heading
// counting its own inputs.
void ReadingsDiffTest::AllChanges()
{
    QTemporaryDir folder;
    // The expected headings and counts are gathered from the same table that writes the records,
    // so a new row in Changes() needs no number changed here.
    QMap<QString, int> kinds;
    int differ = 0;
    const QList<Change> changes = Changes();
    for (const Change &change : changes) {
        const QString input = QStringLiteral("layouts/%1.xlsx").arg(QLatin1String(change.name));
        WriteRecord(folder.filePath(QStringLiteral("base")), input, change.before);
        WriteRecord(folder.filePath(QStringLiteral("work")), input, change.after);
        if (!change.kind.isEmpty()) {
            // A heading seen for the first time starts from 0, as operator[] of a QMap inserts a
            // default value.
            ++kinds[change.kind];
            ++differ;
        }
    }
    // A file only one side read is a difference too.
    WriteRecord(folder.filePath(QStringLiteral("work")), QStringLiteral("layouts/new.xlsx"), ReadRecord());
    ++kinds[QStringLiteral("crashed")];
    ++differ;
    const Run run = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const Report report = ParseReport(run.out);
    // The table's 21 rows and the extra input make 22 files. Two rows read alike, so 19 of them
    // differ, and with the extra input 20.
    QCOMPARE(report.last, LastLine(changes.size() + 1, differ));
    // Comparing the whole map also catches headings that should not be there.
    QCOMPARE(report.counts, kinds);
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        QCOMPARE(report.listed.value(it.key()).size(), it.value());

    // Against itself nothing differs.
    const Run same = Compare(folder.filePath(QStringLiteral("work")), folder.filePath(QStringLiteral("work")));
    // The folder holds refusals and failures as well as good records, so this also shows that an
    // equal refusal or failure counts as no difference.
    QCOMPARE(ParseReport(same.out).last, LastLine(changes.size() + 1, 0));
    QVERIFY2(ParseReport(same.out).sections.isEmpty(), qPrintable(same.out));
}

// The dumper over one statement workbook the layouts' generator writes:
// its record holds the statement's figures on the import, the closure page
// and the report centre, and two reads of it compare alike.
void ReadingsDiffTest::DumpedStatement()
{
    QTemporaryDir folder;
    QString error;
    {
        // The block ends the life of this object as soon as the workbook is written, before the
        // dumper is started. The variable picks one layout of the generator's, which the size
        // check below relies on.
        ScopedEnvironment one;
        one.Set("QRX_STATEMENT_LAYOUTS", "annual.openpyxl");
        const QString made = MakeStatementLayouts(folder.path());
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    const QList<StatementLayout> layouts = ReadStatementLayouts(folder.path(), &error);
    // first() needs a list that is not empty, and more than one layout would mean that the choice
    // above did not work.
    QVERIFY2(layouts.size() == 1, qPrintable(error));
    const StatementLayout &layout = layouts.first();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the dumper to the helper programs and the PDF library in the build's bin folder, and
    // LOCALAPPDATA to the test's own folder.
    environment.insert(QStringLiteral("QRX_SHEETLYNX_PATH"), QStringLiteral(QRX_BIN_DIR "/sheetlynx"));
    environment.insert(QStringLiteral("QRX_PAGEGLEAM_PATH"), QStringLiteral(QRX_BIN_DIR "/pagegleam"));
    environment.insert(QStringLiteral("QRX_PDFIUM_PATH"), QStringLiteral(QRX_BIN_DIR "/libpdfium.so"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder.filePath(QStringLiteral("localappdata")));
    const Run run = Execute(QStringLiteral(QRX_READINGS_DUMP), layout.files, environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QJsonObject record = ReadJson(run.out);

    const QJsonArray sets = record.value(QStringLiteral("import")).toObject().value(QStringLiteral("sets")).toArray();
    // One statement must come out as one set; first() below depends on it.
    QCOMPARE(sets.size(), 1);
    const QJsonObject set = sets.first().toObject();
    const QJsonArray balance = set.value(QStringLiteral("balance")).toArray();
    // Faults are collected and reported together, so that one failing run shows all the wrong
    // lines and not merely the first.
    QStringList faults;
    for (auto it = layout.balance.begin(); it != layout.balance.end(); ++it) {
        const QJsonObject item = FindItem(balance, it.key());
        // The layout keeps opening first and closing second, the reverse of the record's order.
        // Both are written with two decimals, as the record holds them as text: 1234.5 has to be
        // "1234.50" to match.
        const QString closing = QString::number(it.value().second, 'f', 2);
        const QString opening = QString::number(it.value().first, 'f', 2);
        if (item.isEmpty())
            faults << QStringLiteral("no %1").arg(it.key());
        else if (item.value(QStringLiteral("closing")).toString() != closing
                 || item.value(QStringLiteral("opening")).toString() != opening)
            faults << QStringLiteral("%1 %2 / %3 for %4 / %5")
                          .arg(it.key(), item.value(QStringLiteral("closing")).toString(),
                               item.value(QStringLiteral("opening")).toString(), closing, opening);
    }
    const QJsonObject income = set.value(QStringLiteral("income")).toObject();
    for (auto it = layout.yearLines.begin(); it != layout.yearLines.end(); ++it) {
        // A missing line gives an empty array, and at() outside an array gives an undefined value
        // whose text is empty. Such a line is therefore reported as a fault and does not stop the
        // loop.
        const QJsonArray amounts = income.value(it.key()).toArray();
        const QString prior = QString::number(layout.priorLines.value(it.key()), 'f', 2);
        if (amounts.at(0).toString() != QString::number(it.value(), 'f', 2) || amounts.at(1).toString() != prior)
            faults << QStringLiteral("%1 %2 / %3 for %4 / %5")
                          .arg(it.key(), amounts.at(0).toString(), amounts.at(1).toString(),
                               QString::number(it.value(), 'f', 2), prior);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The workbook is consistent, so a note here would be a complaint about sums that agree.
    QCOMPARE(set.value(QStringLiteral("notes")).toArray(), QJsonArray());

    const QJsonObject check = record.value(QStringLiteral("check")).toObject();
    // A refusal is told by the presence of the key and not by its text.
    QVERIFY2(!check.contains(QStringLiteral("refused")), qPrintable(run.out));
    QCOMPARE(check.value(QStringLiteral("review")).toObject().value(QStringLiteral("periodLabel")).toString(),
             QStringLiteral("2023年"));

    const QJsonArray closures = record.value(QStringLiteral("closure")).toArray();
    QCOMPARE(closures.size(), 1);
    const QJsonObject values = closures.first().toObject().value(QStringLiteral("values")).toObject();
    // The closure works with closing balances, which are the second of each pair in the layout.
    QCOMPARE(values.value(QStringLiteral("cash")).toString(),
             QString::number(layout.balance.value(QStringLiteral("货币资金")).second, 'f', 2));
    QCOMPARE(values.value(QStringLiteral("totalAssets")).toString(),
             QString::number(layout.balance.value(QStringLiteral("资产总计")).second, 'f', 2));

    const QJsonObject readiness = record.value(QStringLiteral("readiness")).toObject();
    // The report centre checks the two uses separately, so one of them could refuse a file that
    // the other accepts.
    for (const QString slot : {QStringLiteral("analysis"), QStringLiteral("closure")})
        QVERIFY2(!readiness.value(slot).toObject().contains(QStringLiteral("refused")), qPrintable(run.out));

    const Run again = Execute(QStringLiteral(QRX_READINGS_DUMP), layout.files, environment);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    // The same input name on both sides is what pairs the two dumps. Without it they would be two
    // inputs, each read on one side alone.
    WriteRecord(folder.filePath(QStringLiteral("base")), QStringLiteral("layouts/annual"), record);
    WriteRecord(folder.filePath(QStringLiteral("work")), QStringLiteral("layouts/annual"), ReadJson(again.out));
    const Run compared = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    // The two dumps come from separate processes, so anything in the record that varied from run
    // to run, such as a time or an unstable order, would show here as a difference.
    QCOMPARE(ParseReport(compared.out).last, LastLine(1, 0));
}

void ReadingsDiffTest::DumperFailure_data()
{
    QTest::addColumn<QByteArray>("dumper");
    QTest::addColumn<QString>("failure");
    // The shell sends the signal to itself through $$, so the process the tool started is the one
    // that dies. In the next row the output is a valid record, yet the exit code of 3 decides. In
    // "no record" the exit code is 0 and the JSON breaks off. In "hang" exec puts sleep in the
    // shell's place, so ending the started process ends the sleep too.
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << QStringLiteral("crashed (signal 11)");
    QTest::newRow("exit") << QByteArray("echo '{\"import\": {}}'\nexit 3\n") << QStringLiteral("crashed (exit 3)");
    QTest::newRow("no record") << QByteArray("echo '{\"import\"'\n") << QStringLiteral("crashed (no record)");
    QTest::newRow("hang") << QByteArray("exec /bin/sleep 600\n") << QStringLiteral("timed out after 2 s");
}

// A dumper that crashes, fails or hangs on an input gives that input's
// record, and the run goes on.
void ReadingsDiffTest::DumperFailure()
{
    QFETCH(QByteArray, dumper);
    QFETCH(QString, failure);
    QTemporaryDir folder;
    QFile script(folder.filePath(QStringLiteral("dumper.sh")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + dumper);
    // Closing writes out the buffered text before the file is run; Linux also refuses to execute a
    // file that is still open for writing.
    script.close();
    // A new file is not executable, and the tool starts this one directly as its dumper.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString record = folder.filePath(QStringLiteral("record.json"));
    // Calls the tool's function for one input instead of its command line. Under -c the arguments
    // start at sys.argv[1], so 1 is the tools folder for the import, 2 the script that plays the
    // dumper, and 3 the file for the record. The last argument is the time limit that the hang row
    // expects to see as 2 s.
    const QString program = QStringLiteral(
        "import sys; sys.path.insert(0, sys.argv[1]); import readings_diff\n"
        "readings_diff.dump_one(sys.argv[2], {}, 'layouts/a.xlsx', ['a.xlsx'], sys.argv[3], 2)\n");
    const Run run = Execute(Python(), {QStringLiteral("-B"), QStringLiteral("-c"), program, QStringLiteral(QRX_SOURCE_ROOT "/tools"),
                                       script.fileName(), record});
    // The dumper's failure must not become the tool's: dump_one has to return normally and leave
    // the record behind.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject got = QJsonDocument::fromJson(written.readAll()).object();
    // Even a failed input has to name itself, or a comparison could not pair its record with the
    // other side's.
    QCOMPARE(got.value(QStringLiteral("failure")).toString(), failure);
    QCOMPARE(got.value(QStringLiteral("input")).toString(), QStringLiteral("layouts/a.xlsx"));
}

void ReadingsDiffTest::TwoItemsOfOneName_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("line");
    // The first of the two keeps its plain name and the second gets #2, so the expected line also
    // says which one changed.
    QTest::newRow("the first") << 0 << QStringLiteral("balance 优先股: 1.00 / 0.00 (item) → 5.00 / 0.00 (item)");
    QTest::newRow("the second") << 1 << QStringLiteral("balance 优先股 #2: 2.00 / 0.00 (item) → 6.00 / 0.00 (item)");
}

// Two balance items of one name (其中：优先股 of 应付债券 and of 其他权益工具):
// a change of either is printed as its own, neither record taking the
// other's place.
void ReadingsDiffTest::TwoItemsOfOneName()
{
    QFETCH(int, which);
    QFETCH(QString, line);
    // The two items differ in their closing amount alone, so nothing but their order can tell them
    // apart.
    const auto item = [](const char *closing) {
        return QJsonObject {{"name", "优先股"}, {"closing", closing}, {"opening", "0.00"}, {"reading", "item"}};
    };
    const QJsonObject before = With(ReadRecord(), QStringLiteral("import/sets/0/balance"),
                                    QJsonArray {item("1.00"), item("2.00")});
    // Changes one of the two: 1.00 becomes 5.00, or 2.00 becomes 6.00. The new amounts occur
    // nowhere else in the balance, so a line with the wrong partner cannot look right.
    const QJsonObject after = With(before, QStringLiteral("import/sets/0/balance/%1/closing").arg(which),
                                   which == 0 ? "5.00" : "6.00");
    QTemporaryDir folder;
    WriteRecord(folder.filePath(QStringLiteral("base")), QStringLiteral("layouts/a.xlsx"), before);
    WriteRecord(folder.filePath(QStringLiteral("work")), QStringLiteral("layouts/a.xlsx"), after);
    const Run run = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    const Report report = ParseReport(run.out);
    QCOMPARE(report.last, LastLine(1, 1));
    // The matching lines are collected and compared as a list. A search for the expected line
    // alone would miss a second one, printed for the item that did not change.
    QStringList changed;
    for (const QString &shown : report.sections.value(QStringLiteral("figures")))
        if (shown.startsWith(QStringLiteral("balance 优先股")))
            changed << shown;
    QCOMPARE(changed, QStringList {line});
}

void ReadingsDiffTest::HeldToTruth_data()
{
    // section is the heading the input must be judged under, or empty when it must not be listed.
    // regressions and known are the summary's last two numbers. A fault on both sides is no
    // regression but counts as known, so rows with the same record twice and a known of 0 show
    // that it is read right.
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<QJsonObject>("after");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("regressions");
    QTest::addColumn<int>("known");
    const QJsonObject truth = StatementTruth();
    // The base of most rows: a record that agrees with its truth. off differs in one amount,
    // 101.00 where the truth says 100.00.
    const QJsonObject read = Truthful(ReadRecord(), truth);
    const QJsonObject off = With(read, QStringLiteral("import/sets/0/balance/0/closing"), "101.00");
    // A fault line names the way of reading, the part of the record, then the line and column with
    // the value read and the true one. The same text serves a regression and its repair, since
    // both quote the side that was wrong.
    const QString offLine = QStringLiteral("analysis: balance: 货币资金 closing 101.00 for 100.00");
    QTest::newRow("a regression") << read << off << QStringLiteral("regressions: variants/names") << offLine << 1 << 0;
    QTest::newRow("now read right") << off << read << QStringLiteral("now read right: variants/names") << offLine << 0
                                    << 0;
    QTest::newRow("read right by both") << read << read << QString() << QString() << 0 << 0;
    QTest::newRow("read wrong by both") << off << off << QString() << QString() << 0 << 1;
    // Leaves this year's amount right and changes the year before, so the fault has to name the
    // comparison column.
    const QJsonObject income = With(read, QStringLiteral("import/sets/0/income/Revenue"), QJsonArray {"500.00", "0.00"});
    // A grand total (its name one the generators' table gives it) is a line
    // of its own, never a part of the line above.
    const QJsonObject whole = With(read, QStringLiteral("import/sets/0/balance/1/name"), "负债和权益总计");
    QJsonObject wholeTruth = truth;
    wholeTruth.insert(QStringLiteral("balance"), QJsonObject {{"货币资金", QJsonArray {100.0, 90.0}},
                                                              {"负债和权益总计", QJsonArray {100.0, 90.0}}});
    QTest::newRow("a grand total read as a part")
        << Truthful(whole, wholeTruth)
        << Truthful(With(whole, QStringLiteral("import/sets/0/balance/1/reading"), "part"), wholeTruth)
        << QStringLiteral("regressions: variants/names")
        << QStringLiteral("analysis: balance: 负债和权益总计 read as a part of the line above") << 1 << 0;
    // A name a scan misread (流动资产合讦) is found by its alias in full
    // before any item its start names (the group's heading 流动资产).
    const auto line = [](const char *name, const char *closing) {
        return QJsonObject {{"name", name}, {"closing", closing}, {"opening", "90.00"}, {"reading", "item"}};
    };
    QJsonObject aliasTruth = truth;
    aliasTruth.insert(QStringLiteral("balance"), QJsonObject {{"货币资金", QJsonArray {100.0, 90.0}},
                                                              {"流动资产合讦", QJsonArray {100.0, 90.0}}});
    aliasTruth.insert(QStringLiteral("aliases"), QJsonObject {{"流动资产合讦", "流动资产合计"}});
    // The heading comes first and has a closing of (blank). A search by the start of the name
    // would stop at it and report a wrong amount; the full alias leads to the third item with
    // 100.00.
    const QJsonObject aliased = Truthful(
        With(read, QStringLiteral("import/sets/0/balance"),
             QJsonArray {line("流动资产", "(blank)"), line("货币资金", "100.00"), line("流动资产合计", "100.00")}),
        aliasTruth);
    QTest::newRow("a misread name by its alias") << aliased << aliased << QString() << QString() << 0 << 0;
    // An ordinary item read as a part is accepted as long as its amounts are right, unlike the
    // grand total above.
    QTest::newRow("an item read as a part")
        << read << With(read, QStringLiteral("import/sets/0/balance/0/reading"), "part") << QString() << QString() << 0 << 0;
    QTest::newRow("an income line") << read << income << QStringLiteral("regressions: variants/names")
                                    << QStringLiteral("analysis: income: Revenue comparison 0.00 for 400.00") << 1 << 0;
    // The closure holds its own copy of the amounts, so the import stays right and the fault is
    // put down to the closure page.
    QTest::newRow("the closure page")
        << read << With(read, QStringLiteral("closure/0/values/cash"), "99.00") << QStringLiteral("regressions: variants/names")
        << QStringLiteral("closure page: closure: cash 99.00 for 100.00") << 1 << 0;
    // The closure page fills yuan: of a truth in 万元 it says the unit it
    // converted from; the report centre, filling nothing, says nothing of it.
    const QJsonObject wanyuan = Truthful(ReadRecord(), With(truth, QStringLiteral("unit"), "万元"));
    const QString converted = QStringLiteral("资产负债表按万元读取，已换算为元回填");
    const QJsonObject wanyuanSaid = With(wanyuan, QStringLiteral("closure/0/readNotes"), QJsonArray {converted});
    QTest::newRow("the unit converted from, said") << wanyuanSaid << wanyuanSaid << QString() << QString() << 0 << 0;
    // A 千元 print's truth is kept in 元: its note is due, the figures show it true.
    const QJsonObject thousands = With(read, QStringLiteral("closure/0/readNotes"),
                                       QJsonArray {QStringLiteral("资产负债表按千元读取，已换算为元回填")});
    QTest::newRow("the unit converted from, of a truth kept in 元") << thousands << thousands << QString() << QString()
                                                                   << 0 << 0;
    // The fault ends with a colon and nothing after it because the list of notes is empty: the
    // line would go on with the notes that were found.
    QTest::newRow("the unit converted from, unsaid")
        << wanyuanSaid << wanyuan << QStringLiteral("regressions: variants/names")
        << QStringLiteral("closure page: closure read notes without 按万元读取:") << 1 << 0;
    // The same sentence is right on one page and wrong on the other: the closure page keeps its
    // note while the report centre's message is the fault.
    QTest::newRow("the unit converted from, said by the report centre")
        << wanyuanSaid
        << With(wanyuanSaid, QStringLiteral("readiness/closure/message"), QStringLiteral("报表已读取，请留意：") + converted + "。")
        << QStringLiteral("regressions: variants/names")
        << QStringLiteral("report centre: closing balances: read note: ") + converted << 1 << 0;
    // Takes the values out of the nested record, drops one key and puts them back. The amount was
    // 0.00, so the row shows that an absent key is not treated as a zero.
    QJsonObject values = read.value(QStringLiteral("closure")).toArray().at(0).toObject().value(QStringLiteral("values")).toObject();
    values.remove(QStringLiteral("capital"));
    QTest::newRow("a closure key left out") << read << With(read, QStringLiteral("closure/0/values"), values)
                                            << QStringLiteral("regressions: variants/names")
                                            << QStringLiteral("closure page: closure: no capital") << 1 << 0;
    // The truth names no note as due, so a note about a sum is a fault although the figures
    // themselves are right.
    const QJsonObject noted = With(read, QStringLiteral("check/review/notes"), QJsonArray {"“资产总计”为 100.00，相差 10.00"});
    QTest::newRow("a note") << read << noted << QStringLiteral("regressions: variants/names")
                            << QStringLiteral("analysis: review notes: “资产总计”为 100.00，相差 10.00") << 1 << 0;
    // What the result page and the reports show of the figures read right.
    QTest::newRow("a margin of another line")
        << read << With(read, QStringLiteral("check/review/metrics/净利率"), "12.00%")
        << QStringLiteral("regressions: variants/names") << QStringLiteral("analysis: review 净利率 12.00% for 10.0000")
        << 1 << 0;
    // The base record has no commentary, so With() creates it. Its ratio is a fraction, 0.1 for 10
    // %, which is why the fault below prints 0.100000 and not 10.0000.
    const QJsonObject reported = With(read, QStringLiteral("import/sets/0/commentary"),
                                      QJsonObject {{"periodLabel", "2024年"}, {"ratios", QJsonObject {{"净利率", "0.1"}}}});
    QTest::newRow("a ratio of the reports")
        << reported << With(reported, QStringLiteral("import/sets/0/commentary/ratios/净利率"), "0.12")
        << QStringLiteral("regressions: variants/names") << QStringLiteral("analysis: ratio 净利率 0.12 for 0.100000")
        << 1 << 0;
    // Says that a sign was turned round while reading. Several rows use it in different places, so
    // the expected line changes by the page that shows it.
    const QString readNote = QStringLiteral("利润表“营业收入”列示的正负号与“营业利润”的计算相反，已按合计核对的正负号读取");
    QTest::newRow("a read note")
        << read << With(read, QStringLiteral("import/sets/0/readNotes"), QJsonArray {readNote})
        << QStringLiteral("regressions: variants/names") << QStringLiteral("analysis: import read notes: ") + readNote
        << 1 << 0;
    // readNoted names the lines whose read notes are expected, so the same note is no fault once
    // its line is in the list.
    QJsonObject signs = truth;
    signs.insert(QStringLiteral("readNoted"), QJsonArray {"营业收入"});
    QTest::newRow("a read note the truth says is due")
        << Truthful(ReadRecord(), signs) << With(Truthful(ReadRecord(), signs), QStringLiteral("import/sets/0/readNotes"),
                                                 QJsonArray {readNote})
        << QString() << QString() << 0 << 0;
    // A line the form it names has not, said so, is due; a line of that
    // form said so is a misreading.
    const QString form2019 = QStringLiteral("（一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则））中，"
                                            "已按计入“二、营业利润（亏损以“－”号填列）”核对");
    // Two lines under the same wording: the first may be missing from the form and is accepted,
    // the second belongs to the form, so the note about it is false.
    for (const char *line : {"其他业务利润", "信用减值损失"}) {
        const QString entered = QStringLiteral("利润表“") + QString::fromUtf8(line) + QStringLiteral("”不在所识别的报表格式") + form2019;
        const bool company = QString::fromUtf8(line) == QStringLiteral("其他业务利润");
        QTest::newRow(qPrintable(QStringLiteral("a line no line of its form, said: ") + QString::fromUtf8(line)))
            << read << With(read, QStringLiteral("import/sets/0/readNotes"), QJsonArray {entered})
            << (company ? QString() : QStringLiteral("regressions: variants/names"))
            << (company ? QString() : QStringLiteral("analysis: import read notes: ") + entered) << (company ? 0 : 1) << 0;
    }
    // A statement several periods wide read as its latest two, said so, is
    // due; said of two other than the latest, a misreading.
    for (const auto &said : {qMakePair(QStringLiteral("2024、2023两期，其余2022"), true),
                             qMakePair(QStringLiteral("2023、2022两期，其余2024"), false)}) {
        // The three years are listed in the note itself, so the claim can be checked against its
        // own words without a look at the figures.
        const QString note = QStringLiteral("资产负债表（工作表“资产负债表”）按报告期分列3期（2024、2023、2022），已读取")
                             + said.first + QStringLiteral("一期未读取");
        QTest::newRow(qPrintable(QStringLiteral("the periods read of three, said: ") + said.first))
            << read << With(read, QStringLiteral("import/sets/0/readNotes"), QJsonArray {note})
            << (said.second ? QString() : QStringLiteral("regressions: variants/names"))
            << (said.second ? QString() : QStringLiteral("analysis: import read notes: ") + note) << (said.second ? 0 : 1) << 0;
    }
    // Brokers' headings: the years reported read, their forecasts (2025E)
    // left, is due; a forecast read, a misreading.
    for (const auto &said : {qMakePair(QStringLiteral("2024A、2023A两期，其余2026E、2025E"), true),
                             qMakePair(QStringLiteral("2026E、2025E两期，其余2024A、2023A"), false),
                             qMakePair(QStringLiteral("2026E、2024A两期，其余2025E、2023A"), false)}) {
        const QString note = QStringLiteral("利润表（工作表“利润表”）按报告期分列4期（2026E、2025E、2024A、2023A），已读取")
                             + said.first + QStringLiteral("两期未读取");
        QTest::newRow(qPrintable(QStringLiteral("the periods read beside forecasts, said: ") + said.first))
            << read << With(read, QStringLiteral("import/sets/0/readNotes"), QJsonArray {note})
            << (said.second ? QString() : QStringLiteral("regressions: variants/names"))
            << (said.second ? QString() : QStringLiteral("analysis: import read notes: ") + note) << (said.second ? 0 : 1) << 0;
    }
    // The truth knows of one set of statements, so a notice that a choice was made between two has
    // nothing to refer to.
    QTest::newRow("a notice of one set")
        << read << With(read, QStringLiteral("check/review/choiceNote"), "文件含合并报表与母公司报表，已采用合并报表")
        << QStringLiteral("regressions: variants/names")
        << QStringLiteral("analysis: review notice \"文件含合并报表与母公司报表，已采用合并报表\"") << 1 << 0;
    // The truth gets a report date on both sides, which makes the period label a matter of
    // judgement: 2023年 does not fit 2024-12-31.
    QTest::newRow("the period")
        << Truthful(ReadRecord(), With(truth, QStringLiteral("reportDate"), "2024-12-31"))
        << With(Truthful(ReadRecord(), With(truth, QStringLiteral("reportDate"), "2024-12-31")),
                QStringLiteral("check/review/periodLabel"), "2023年")
        << QStringLiteral("regressions: variants/names")
        << QStringLiteral("analysis: review period \"2023年\" for one of 2024年") << 1 << 0;
    // A file the truth refuses: a refusal naming its words reads right.
    QJsonObject refusing = truth;
    // From here the right reading is no reading: refuse turns the judgement round, and
    // refusalWords are the words a refusal has to hold.
    refusing.insert(QStringLiteral("refuse"), true);
    refusing.insert(QStringLiteral("refusalWords"), QJsonArray {"民间非营利组织"});
    // (the closure page left out: it is held to the refusal alike; the report
    // centre's check refuses as the analysis does)
    const QJsonObject analysed = With(Truthful(ReadRecord(), refusing), QStringLiteral("closure"), QJsonArray());
    const QJsonObject nonProfit {{"refused", "所选文件是民间非营利组织的财务报表（会民非01表）"}};
    // Puts the refusal in all three places that are judged, the analysis and both uses in the
    // report centre. Leaving one out would keep a fault in the record that is meant to be right.
    const QJsonObject refused = With(With(analysed, QStringLiteral("check"), nonProfit), QStringLiteral("readiness"),
                                     QJsonObject {{"analysis", nonProfit}, {"closure", nonProfit}});
    QTest::newRow("a refusal") << analysed << refused << QStringLiteral("now read right: variants/names")
                               << QStringLiteral("analysis: read, where the truth is a refusal naming 民间非营利组织") << 0 << 0;
    // Refused, but for another reason. The analysis alone is changed, so one fault is expected and
    // the report centre stays right.
    const QJsonObject elsewise = With(refused, QStringLiteral("check"), QJsonObject {{"refused", "未识别到【利润表】"}});
    QTest::newRow("a refusal without its words")
        << refused << elsewise << QStringLiteral("regressions: variants/names")
        << QStringLiteral("analysis: refused without naming 民间非营利组织: 未识别到【利润表】") << 1 << 0;
    // A refusal truth that names no reason accepts no refusal.
    QJsonObject unsaid = refusing;
    unsaid.insert(QStringLiteral("refusalWords"), QJsonArray());
    QTest::newRow("a refusal whose truth names no reason")
        << With(refused, QStringLiteral("truth"), unsaid) << With(refused, QStringLiteral("truth"), unsaid)
        << QString() << QString() << 0 << 1;
    // Formulas saved without their results: the totals computed from their
    // terms said so, and a refusal naming one of them right.
    QJsonObject pending = truth;
    pending.insert(QStringLiteral("pending"), QJsonObject {{"lines", QJsonArray {"资产总计"}}, {"cells", QJsonArray {"B19"}}});
    const QString computed = QStringLiteral("资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 100.00");
    const QJsonObject said = With(Truthful(ReadRecord(), pending), QStringLiteral("import/sets/0/readNotes"),
                                  QJsonArray {computed});
    // The amounts are right on both sides; what makes the second one wrong is that it computed the
    // total and did not say so.
    QTest::newRow("a total of a formula without its result, said")
        << said << Truthful(ReadRecord(), pending) << QStringLiteral("regressions: variants/names")
        << QStringLiteral("analysis: import read notes: totals computed from their terms without a word:") << 1 << 0;
    // Both sides refuse. The base gives a reason that does not fit, the working tree names cell
    // B19 from the truth, so the row is listed as read right now with the base's fault.
    QTest::newRow("a refusal naming a formula without its result")
        << With(said, QStringLiteral("check"), QJsonObject {{"refused", "未识别到【利润表】"}})
        << With(said, QStringLiteral("check"), QJsonObject {{"refused", "B19 的公式未保存计算结果，请在 Excel 中重新计算后保存"}})
        << QStringLiteral("now read right: variants/names") << QStringLiteral("analysis: refused: 未识别到【利润表】") << 0 << 0;
    // The report centre's check of the statements, and the company-closure
    // page's words of its reading.
    const QString broken = QStringLiteral("报表已读取，但报表自身的数字不一致，请核对原表：“资产总计”为 100.00，相差 10.00。");
    QTest::newRow("a break in the report centre's check")
        << read << With(read, QStringLiteral("readiness/analysis/message"), broken)
        << QStringLiteral("regressions: variants/names") << QStringLiteral("report centre: analysis: a break: ") + broken
        << 1 << 0;
    // The message wraps the note in an opening phrase and a closing full stop. The expected fault
    // holds the bare note, so the tool has to take both off before it judges.
    QTest::newRow("a read note in the report centre's check")
        << read << With(read, QStringLiteral("readiness/closure/message"), QStringLiteral("报表已读取，请留意：") + readNote + "。")
        << QStringLiteral("regressions: variants/names")
        << QStringLiteral("report centre: closing balances: read note: ") + readNote << 1 << 0;
    QTest::newRow("a closure read note")
        << read << With(read, QStringLiteral("closure/0/readNotes"), QJsonArray {readNote})
        << QStringLiteral("regressions: variants/names") << QStringLiteral("closure page: closure read notes: ") + readNote
        << 1 << 0;
    // The page fills 0 for balances the statement lists no line of, and
    // says which: true only of lines the truth's balance sheet has not.
    const QString unlisted = QStringLiteral("资产负债表中未列出“存货”“实收资本”，已按0回填，请核对");
    QTest::newRow("balances the statement does not list, said")
        << read << With(read, QStringLiteral("closure/0/readNotes"), QJsonArray {unlisted}) << QString() << QString()
        << 0 << 0;
    QTest::newRow("balances the statement does not list, said by the report centre")
        << read << With(read, QStringLiteral("readiness/closure/message"), QStringLiteral("报表已读取，请留意：") + unlisted + "。")
        << QString() << QString() << 0 << 0;
    // The second name is a line the truth does have, with 100.00. One false name in the note is
    // enough to make the whole note a fault.
    const QString listed = QStringLiteral("资产负债表中未列出“存货”“货币资金”，已按0回填，请核对");
    QTest::newRow("a line the statement lists said unlisted")
        << read << With(read, QStringLiteral("closure/0/readNotes"), QJsonArray {listed})
        << QStringLiteral("regressions: variants/names") << QStringLiteral("closure page: closure read notes: ") + listed
        << 1 << 0;
    // A total a cent of its unit off its items' sum: the print's own rounding
    // where it rounds (万元), a break where it prints cents (元).
    const QString rounding = QStringLiteral("资产负债表“资产总计”（期末余额）为 569.66，而其上所列各项目之和为 569.65，相差 0.01，"
                                            "报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符");
    // The same note is judged twice, once for each unit: accepted for 万元, a fault for 元. The unit
    // comes from the truth, as the record is the same but for the conversion note.
    for (const char *unit : {"万元", "元"}) {
        const bool rounds = QString::fromUtf8(unit) == QStringLiteral("万元");
        // The closure page says the unit it converted a 万元 print from.
        const QJsonArray convertedFrom = rounds ? QJsonArray {converted} : QJsonArray {};
        // The side without the rounding note must itself be right, so a 万元 print already has its
        // conversion note here and the rounding note is added after it.
        const QJsonObject printed = With(Truthful(ReadRecord(), With(truth, QStringLiteral("unit"), QString::fromUtf8(unit))),
                                         QStringLiteral("closure/0/readNotes"), convertedFrom);
        QTest::newRow(qPrintable(QStringLiteral("a rounding said of a print in ") + QString::fromUtf8(unit)))
            << printed << With(printed, QStringLiteral("closure/0/readNotes"), QJsonArray(convertedFrom) << rounding)
            << (rounds ? QString() : QStringLiteral("regressions: variants/names"))
            << (rounds ? QString() : QStringLiteral("closure page: closure read notes: ") + rounding) << (rounds ? 0 : 1)
            << 0;
    }
    // closureSaid is a phrase that one of the closure page's notes must hold. The note below
    // contains it in a longer sentence, so a part of the note is enough.
    QJsonObject parent = truth;
    parent.insert(QStringLiteral("closureSaid"), QStringLiteral("回填母公司"));
    const QJsonObject filled = With(Truthful(ReadRecord(), parent), QStringLiteral("closure/0/readNotes"),
                                    QJsonArray {"工作表“资产负债表”并列合并与母公司的金额，已回填母公司的期末余额（母公司列）"});
    QTest::newRow("the parent's columns filled, unsaid")
        << filled << Truthful(ReadRecord(), parent) << QStringLiteral("regressions: variants/names")
        << QStringLiteral("closure page: closure read notes without 回填母公司:") << 1 << 0;
    // An invoice PDF through the invoice batch.
    const QJsonObject recognised = Truthful(BatchRecord(QStringLiteral("100.00")), BatchTruth());
    QTest::newRow("an invoice PDF")
        << recognised << Truthful(BatchRecord(QStringLiteral("10.00")), BatchTruth())
        << QStringLiteral("regressions: variants/names") << QStringLiteral("invoice batch: amount \"10.00\" (true \"100.00\")")
        << 1 << 0;
    // True fields are not enough: a warning on an invoice that is correct is a fault as well.
    QTest::newRow("an invoice PDF put in doubt")
        << recognised << With(recognised, QStringLiteral("invoiceBatch/warnings"), QJsonArray {"金额加税额不等于价税合计"})
        << QStringLiteral("regressions: variants/names") << QStringLiteral("invoice batch: put in doubt: 金额加税额不等于价税合计")
        << 1 << 0;
    QTest::newRow("an invoice PDF asked to be split")
        << recognised << With(recognised, QStringLiteral("invoiceBatch/requiresSplit"), true)
        << QStringLiteral("regressions: variants/names") << QStringLiteral("invoice batch: asks to split one invoice") << 1 << 0;
    // A payroll book: every column as the sheet shows it, a title printed
    // twice the column of its own place; no row of anyone the truth lacks.
    const QJsonObject paid = Truthful(PayrollRecord(QStringLiteral("1,679.40")), PayrollTruth());
    // Two digits change places, 1,697.40 for 1,679.40. Had the tool looked the column up by title
    // it would have found the first 合计, 9,800.00, on both sides and missed the fault.
    QTest::newRow("a pay column of a title printed twice")
        << paid << Truthful(PayrollRecord(QStringLiteral("1,697.40")), PayrollTruth())
        << QStringLiteral("regressions: variants/names") << QStringLiteral("payslip page: 王建华 合计: 1,697.40 (true 1,679.40)")
        << 1 << 0;
    // Adds the sheet's total line as if it were a person. It is not ticked, so it would not be
    // sent, but the row count of 2 for 1 person is a fault all the same.
    QJsonArray rows = paid.value(QStringLiteral("payroll")).toObject().value(QStringLiteral("rows")).toArray();
    rows.append(QJsonObject {{"name", "合计"}, {"address", ""}, {"status", "邮箱无效"}, {"ticked", false},
                             {"cells", QJsonArray {"合计", "", "", "9,800.00", "1,679.40"}}});
    QTest::newRow("a row of nobody")
        << paid << With(paid, QStringLiteral("payroll/rows"), rows) << QStringLiteral("regressions: variants/names")
        << QStringLiteral("payslip page: a row of 合计, whom the truth lacks; 2 rows for 1 people") << 1 << 0;
    // An invoice list through its page and the report centre's merge.
    const QJsonObject list = Truthful(ListRecord(QStringLiteral("300.00")), ListTruth());
    const QJsonObject short_ = Truthful(ListRecord(QStringLiteral("290.00")), ListTruth());
    QTest::newRow("an invoice list") << list << short_ << QStringLiteral("regressions: variants/names")
                                     << QStringLiteral("invoice import: 金额 290.00 (true 300.00); 甲公司 金额 290.00 (true 300.00)")
                                     << 1 << 0;
}

// Each variant held to its truth on both sides: one the base reads right and
// the working tree does not is a regression, with the working tree's
// faults; the reverse is listed as read right now, with the base's; one read
// right by both is not listed; one read wrong by both is counted as known.
void ReadingsDiffTest::HeldToTruth()
{
    QFETCH(QJsonObject, before);
    QFETCH(QJsonObject, after);
    QFETCH(QString, section);
    QFETCH(QString, line);
    QFETCH(int, regressions);
    QFETCH(int, known);
    QTemporaryDir folder;
    // The first two parts of the name, variants/names, are what the section headings carry after
    // the colon; the rest names the single input.
    const QString input = QStringLiteral("variants/names/forms-2019/资产总计=资产总额.openpyxl");
    WriteRecord(folder.filePath(QStringLiteral("base")), input, before);
    WriteRecord(folder.filePath(QStringLiteral("work")), input, after);
    const Run run = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    // Regressions decide the exit code. An improvement, or a fault that both sides share, leaves
    // it at 0.
    QCOMPARE(run.exitCode, regressions ? 1 : 0);
    const Report report = ParseReport(run.out);
    // The fourth and fifth numbers come from the row. The difference count depends on the records
    // alone: two equal records do not differ even when both are wrong.
    QCOMPARE(report.last, LastLine(1, before == after ? 0 : 1, 1, regressions, known));
    // A record that differs is listed under the ordinary headings too, such as figures. Those of
    // the judgement have a colon in them, and they alone are compared here.
    QStringList judged;
    for (const QString &kind : report.sections.keys())
        if (kind.contains(QLatin1Char(':')))
            judged << kind;
    QCOMPARE(judged, section.isEmpty() ? QStringList() : QStringList {section});
    if (!section.isEmpty()) {
        QCOMPARE(report.listed.value(section), QStringList {input});
        QCOMPARE(report.counts.value(section), 1);
        QVERIFY2(report.sections.value(section).contains(line), qPrintable(run.out));
    }
}

// The known faults are counted by kind, and listed with --known.
void ReadingsDiffTest::KnownFaults()
{
    QTemporaryDir folder;
    const QJsonObject off = With(Truthful(ReadRecord(), StatementTruth()), QStringLiteral("import/sets/0/balance/0/closing"),
                                 "101.00");
    // Two inputs of different kinds, wrong in the same way in both folders: four records, no
    // difference and two known faults, one of each kind.
    for (const QString &input : {QStringLiteral("variants/names/a"), QStringLiteral("variants/notes/b")})
        for (const QString &side : {QStringLiteral("base"), QStringLiteral("work")})
            WriteRecord(folder.filePath(side), input, off);
    const Run counted = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    QCOMPARE(counted.exitCode, 0);
    // Without the flag the faults are a line of counts by kind; the inputs are not listed.
    QVERIFY2(counted.out.contains(QStringLiteral("known faults (listed with --known): variants/names 1, variants/notes 1")),
             qPrintable(counted.out));
    QCOMPARE(ParseReport(counted.out).last, LastLine(2, 0, 2, 0, 2));
    const Run listed = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")),
                               {QStringLiteral("--known")});
    // With the flag each kind gets a heading that begins with "known: ", and the fault lines have
    // the form used for regressions.
    const Report report = ParseReport(listed.out);
    QCOMPARE(report.listed.value(QStringLiteral("known: variants/notes")), QStringList {QStringLiteral("variants/notes/b")});
    QVERIFY2(report.sections.value(QStringLiteral("known: variants/names"))
                 .contains(QStringLiteral("analysis: balance: 货币资金 closing 101.00 for 100.00")),
             qPrintable(listed.out));
}

// Without a base, the working tree's records against the known list: a
// listed variant read wrong is tolerated and counted, one not listed fails
// the run, and a listed one read right fails it too, naming the line to take out.
void ReadingsDiffTest::KnownList()
{
    QTemporaryDir folder;
    const QJsonObject read = Truthful(ReadRecord(), StatementTruth());
    const QJsonObject off = With(read, QStringLiteral("import/sets/0/balance/0/closing"), "101.00");
    const QString work = folder.filePath(QStringLiteral("work"));
    // Three cases in one folder: wrong and listed, wrong and not listed, and right but still
    // listed.
    WriteRecord(work, QStringLiteral("variants/names/listed"), off);
    WriteRecord(work, QStringLiteral("variants/names/unlisted"), off);
    WriteRecord(work, QStringLiteral("variants/notes/mended"), read);
    const QString known = WriteKnown(folder.filePath(QStringLiteral("known.txt")),
                                     {QStringLiteral("variants/names/listed\tanalysis"),
                                      QStringLiteral("variants/notes/mended\tanalysis")});
    // Captures by reference, so every call judges the folder and the list as they are at that
    // moment. The steps below change one or the other and call it again.
    const auto judge = [&] {
        return Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--known-list"), known});
    };
    Run run = judge();
    QCOMPARE(run.exitCode, 1);
    Report report = ParseReport(run.out);
    // listed is the one known fault and unlisted the one regression; the difference count is 0
    // because there is no base to differ from.
    QCOMPARE(report.last, LastLine(3, 0, 3, 1, 1));
    QCOMPARE(report.listed.value(QStringLiteral("regressions: variants/names")),
             QStringList {QStringLiteral("variants/names/unlisted")});
    QCOMPARE(report.listed.value(QStringLiteral("listed, now read right: variants/notes")),
             QStringList {QStringLiteral("variants/notes/mended")});
    // The unlisted one read right too: the mended one's line still fails the run.
    WriteRecord(work, QStringLiteral("variants/names/unlisted"), read);
    run = judge();
    QCOMPARE(run.exitCode, 1);
    // No regression is left, yet the run above had to exit with 1: a line that is no longer true
    // fails it by itself.
    QCOMPARE(ParseReport(run.out).last, LastLine(3, 0, 3, 0, 1));
    QVERIFY2(run.out.contains(QStringLiteral("take out of the known list, read right now: variants/notes/mended\tanalysis\n")),
             qPrintable(run.out));
    // Its line taken out, the run passes.
    WriteKnown(known, {QStringLiteral("variants/names/listed\tanalysis")});
    run = judge();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ParseReport(run.out).last, LastLine(3, 0, 3, 0, 1));
    // A listed input the run holds no record of (its writer writes it no
    // more) is never read: its line fails the run, named, until taken out.
    WriteKnown(known, {QStringLiteral("variants/names/listed\tanalysis"),
                       QStringLiteral("variants/names/gone\tanalysis")});
    run = judge();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ParseReport(run.out).last, LastLine(3, 0, 3, 0, 1));
    QVERIFY2(run.out.contains(QStringLiteral("take out of the known list, no input of it read: variants/names/gone\tanalysis\n")),
             qPrintable(run.out));
    // The list the run writes names the fault it tolerates.
    const QString written = folder.filePath(QStringLiteral("written.txt"));
    // The run exits with 1 even as it writes the list: writing down a fault does not excuse it in
    // the same run.
    QCOMPARE(Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--write-known"), written}).exitCode, 1);
    QFile list(written);
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The text must end with this line after a line break. Of the three records only listed is
    // still wrong, so the two that read right must not follow it.
    QVERIFY(QString::fromUtf8(list.readAll()).endsWith(QStringLiteral("\nvariants/names/listed\tanalysis\n")));
}

// The dumper over an invoice list and a payroll book the test writes, each
// through its own page: the list's counts and sums on the invoice page and
// in the report centre's merge, the book's people, addresses and pay and the
// payslips its send request makes; each record held to its truth reads right
// but for what the page gets wrong of it, named.
void ReadingsDiffTest::DumpedListAndBook()
{
    QTemporaryDir folder;
    // The script writes the workbooks into the folder and prints their truths as one JSON object
    // keyed by file name, so the figures are not repeated here.
    const Run made = Execute(Python(), {QStringLiteral(QRX_SOURCE_ROOT "/tests/tools/readings_lists.py"), folder.path()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonObject truths = ReadJson(made.out);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QRX_SHEETLYNX_PATH"), QStringLiteral(QRX_BIN_DIR "/sheetlynx"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder.filePath(QStringLiteral("localappdata")));

    // The dumper is told the kind of input by a flag, and for invoices the side, sales here,
    // before the file.
    const Run list = Execute(QStringLiteral(QRX_READINGS_DUMP),
                             {QStringLiteral("--invoices"), QStringLiteral("sales"), folder.filePath("sales.xlsx")}, environment);
    QVERIFY2(list.exitCode == 0, qPrintable(list.err));
    const QJsonObject invoices = ReadJson(list.out).value(QStringLiteral("invoices")).toObject();
    const QJsonObject truth = truths.value(QStringLiteral("sales.xlsx")).toObject();
    // The page and the merge are two ways to the same sums, and both are held to the same truth.
    for (const QString &path : {QStringLiteral("prepare"), QStringLiteral("merge")}) {
        const QJsonObject stats = invoices.value(path).toObject().value(QStringLiteral("stats")).toObject();
        QCOMPARE(stats.value(QStringLiteral("rows")).toInt(), truth.value(QStringLiteral("rows")).toInt());
        QCOMPARE(stats.value(QStringLiteral("invoices")).toInt(), truth.value(QStringLiteral("invoices")).toInt());
        for (const QString &key : {QStringLiteral("amount"), QStringLiteral("tax"), QStringLiteral("gross")})
            QCOMPARE(stats.value(key).toString(), QString::number(truth.value(key).toDouble(), 'f', 2));
        QCOMPARE(stats.value(QStringLiteral("byCounterparty")).toObject().value(QStringLiteral("上海嘉禾贸易有限公司")).toString(),
                 QStringLiteral("13200.00"));
    }
    QCOMPARE(invoices.value(QStringLiteral("preview")).toObject().value(QStringLiteral("count")).toInt(), 4);

    const Run book = Execute(QStringLiteral(QRX_READINGS_DUMP), {QStringLiteral("--payroll"), folder.filePath("payroll.xlsx")},
                             environment);
    QVERIFY2(book.exitCode == 0, qPrintable(book.err));
    const QJsonObject payroll = ReadJson(book.out).value(QStringLiteral("payroll")).toObject();
    QStringList people;
    for (const QJsonValue &row : payroll.value(QStringLiteral("rows")).toArray())
        if (row.toObject().value(QStringLiteral("ticked")).toBool())
            people << row.toObject().value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                    + row.toObject().value(QStringLiteral("address")).toString();
    // The extra parentheses keep the commas of the list from being taken as further arguments of
    // the macro.
    QCOMPARE(people, (QStringList {QStringLiteral("王建华 wangjianhua@hengyuan-precision.cn"),
                                   QStringLiteral("李秀英 lixiuying@hengyuan-precision.cn")}));
    const QJsonArray payslips = payroll.value(QStringLiteral("prepare")).toObject().value(QStringLiteral("messages")).toArray();
    QCOMPARE(payslips.size(), 2);
    // Text as the sheet shows it, with the thousands separator, not a number written anew.
    QCOMPARE(payslips.at(0).toObject().value(QStringLiteral("fields")).toObject().value(QStringLiteral("实发工资")).toString(),
             QStringLiteral("8,120.60"));

    // A book without an address column: the page asks for the columns, the
    // dumper gives it another, and every row is flagged, none ticked.
    const Run bare = Execute(QStringLiteral(QRX_READINGS_DUMP),
                             {QStringLiteral("--payroll"), folder.filePath("payroll_no_address.xlsx")}, environment);
    QVERIFY2(bare.exitCode == 0, qPrintable(bare.err));
    const QJsonObject unaddressed = ReadJson(bare.out).value(QStringLiteral("payroll")).toObject();
    // asked records that the page wanted the columns named, which the first book did not need.
    QVERIFY(unaddressed.value(QStringLiteral("asked")).toBool());
    QStringList flagged;
    for (const QJsonValue &row : unaddressed.value(QStringLiteral("rows")).toArray())
        if (!row.toObject().value(QStringLiteral("ticked")).toBool())
            flagged << row.toObject().value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                    + row.toObject().value(QStringLiteral("status")).toString();
    QCOMPARE(flagged, (QStringList {QStringLiteral("王建华 邮箱无效"), QStringLiteral("李秀英 邮箱无效")}));

    // Held to their truth, the list and both books read right (the book's
    // signature line names nobody and is no row).
    const QString work = folder.filePath(QStringLiteral("records"));
    // The names under variants/ make the three records count as variants. lists-columns and
    // lists-stacked become two kinds in the report, and the later steps overwrite records by these
    // names.
    WriteRecord(work, QStringLiteral("variants/lists-columns/sales"), Truthful(ReadJson(list.out), truth));
    WriteRecord(work, QStringLiteral("variants/lists-stacked/payroll"),
                Truthful(ReadJson(book.out), truths.value(QStringLiteral("payroll.xlsx")).toObject()));
    WriteRecord(work, QStringLiteral("variants/lists-columns/payroll/without-邮箱"),
                Truthful(ReadJson(bare.out), truths.value(QStringLiteral("payroll_no_address.xlsx")).toObject()));
    // The test never writes no-known.txt, so no fault is excused and an exit code of 0 means that
    // the three records read right.
    Run judged = Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--known-list"), folder.filePath(QStringLiteral("no-known.txt"))});
    QVERIFY2(judged.exitCode == 0, qPrintable(judged.out));
    QCOMPARE(ParseReport(judged.out).last, LastLine(3, 0, 3, 0, 0));

    // A page that listed the signature line as a row (flagged 缺少姓名,
    // counted among the people) is named for it and nothing else.
    const auto withSignatureRow = [](QJsonObject record) {
        QJsonObject payroll = record.value(QStringLiteral("payroll")).toObject();
        QJsonArray rows = payroll.value(QStringLiteral("rows")).toArray();
        rows.append(QJsonObject {{"name", ""}, {"address", ""}, {"ticked", false}, {"status", "缺少姓名"}});
        payroll.insert(QStringLiteral("rows"), rows);
        record.insert(QStringLiteral("payroll"), payroll);
        return record;
    };
    // Replaces the two payroll records judged above; the invoice list stays and still reads right,
    // so two of three variants are wrong.
    WriteRecord(work, QStringLiteral("variants/lists-stacked/payroll"),
                withSignatureRow(Truthful(ReadJson(book.out), truths.value(QStringLiteral("payroll.xlsx")).toObject())));
    WriteRecord(work, QStringLiteral("variants/lists-columns/payroll/without-邮箱"),
                withSignatureRow(
                    Truthful(ReadJson(bare.out), truths.value(QStringLiteral("payroll_no_address.xlsx")).toObject())));
    judged = Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--known-list"), folder.filePath(QStringLiteral("no-known.txt"))});
    const Report report = ParseReport(judged.out);
    // Both books have two people, so the added row makes three rows in each and the same line is
    // expected for both.
    const QString signature = QStringLiteral("payslip page: a row of (no name), whom the truth lacks; 3 rows for 2 people");
    // The whole section is compared, so a further fault caused by the extra row would fail here.
    QCOMPARE(report.sections.value(QStringLiteral("regressions: variants/lists-stacked")), QStringList {signature});
    QCOMPARE(report.sections.value(QStringLiteral("regressions: variants/lists-columns")), QStringList {signature});
    QCOMPARE(report.last, LastLine(3, 0, 3, 2, 0));
    // Listed as known, the run passes.
    const QString known = WriteKnown(folder.filePath(QStringLiteral("known.txt")),
                                     {QStringLiteral("variants/lists-stacked/payroll\tpayslip page"),
                                      QStringLiteral("variants/lists-columns/payroll/without-邮箱\tpayslip page")});
    const Run listed = Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--known-list"), known});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.out));
    // The same two faults move from regressions to known, and the exit code changes from 1 to 0.
    QCOMPARE(ParseReport(listed.out).last, LastLine(3, 0, 3, 0, 2));
}

// The dumper over an invoice PDF the batch worker's tests draw, through the
// invoice batch: the invoice's fields and goods lines as the batch reads
// them, and the record held to the invoice's truth reads right.
void ReadingsDiffTest::DumpedInvoicePdf()
{
    QTemporaryDir folder;
    // The script draws its PDFs into the folder, and the test takes one of them by name.
    const Run made = Execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/invoicebatch/make_invoice_pdfs.py"),
                              folder.path()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Reading a PDF needs the page reader and the PDF library, so the spreadsheet program's
    // variable is not set here.
    environment.insert(QStringLiteral("QRX_PAGEGLEAM_PATH"), QStringLiteral(QRX_BIN_DIR "/pagegleam"));
    environment.insert(QStringLiteral("QRX_PDFIUM_PATH"), QStringLiteral(QRX_BIN_DIR "/libpdfium.so"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder.filePath(QStringLiteral("localappdata")));
    const Run dumped = Execute(QStringLiteral(QRX_READINGS_DUMP),
                               {QStringLiteral("--invoice-pdf"), folder.filePath("digital-ordinary.pdf")}, environment);
    QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
    const QJsonObject record = ReadJson(dumped.out);
    const QJsonObject batch = record.value(QStringLiteral("invoiceBatch")).toObject();
    // Checked before the fields, so that a refusal is reported with the dumper's output and not as
    // an empty number.
    QVERIFY2(!batch.contains(QStringLiteral("refused")), qPrintable(dumped.out));
    const QJsonObject fields = batch.value(QStringLiteral("fields")).toObject();
    // The number is compared as text: its 20 digits are more than a double could hold exactly.
    QCOMPARE(fields.value(QStringLiteral("number")).toString(), QStringLiteral("24322000000087654321"));
    QCOMPARE(fields.value(QStringLiteral("seller")).toString(), QStringLiteral("杭州丙丁软件有限公司"));
    QCOMPARE(fields.value(QStringLiteral("total")).toString(), QStringLiteral("113.00"));
    QCOMPARE(batch.value(QStringLiteral("items")).toArray().size(), 1);

    // Written by hand and not taken from the dump, so the judgement below does not compare the
    // record with itself. 100.00 and 13.00 tax make 113.00, and the one goods line is given as a
    // count.
    const QJsonObject truth {{"invoices", QJsonArray {QJsonObject {{"number", "24322000000087654321"}, {"date", "2024-01-05"},
                                                                   {"seller", "杭州丙丁软件有限公司"}, {"amount", "100.00"},
                                                                   {"tax", "13.00"}, {"total", "113.00"}, {"items", 1}}}}};
    const QString work = folder.filePath(QStringLiteral("records"));
    WriteRecord(work, QStringLiteral("corpus/invoice_pdfs/digital-ordinary.pdf"), Truthful(record, truth));
    const Run judged = Execute(Python(), {kTool, QStringLiteral("--judge"), work, QStringLiteral("--known-list"), folder.filePath(QStringLiteral("no-known.txt"))});
    QVERIFY2(judged.exitCode == 0, qPrintable(judged.out));
    // The record has a truth and is judged, yet the input lies under corpus/, so the count of
    // variants stays 0.
    QCOMPARE(ParseReport(judged.out).last, LastLine(1, 0, 0, 0, 0));
}

// The invoice and payroll layouts' manifests as inputs with their truth:
// a list of both sides read on each, a list's own invoices and the voided
// lines its sheet shows besides, a refusal with its words; each employee
// with every column as the sheet shows it.
void ReadingsDiffTest::LayoutManifests()
{
    QTemporaryDir folder;
    // Builds one side's truth in the manifest's form. The tax and the total are the same for each
    // side; the counts and the amount vary, so the checks below can tell which side was used.
    const auto side = [](int invoices, int lines, const char *amount) {
        return QJsonObject {{"invoices", invoices}, {"lines", lines}, {"amount", amount}, {"tax", "13.00"},
                            {"total", "113.00"},
                            {"counterparties", QJsonArray {QJsonObject {{"name", "甲公司"}, {"amount", amount}}}}};
    };
    // sides holds the figures shared by the files that give none of their own. both.xlsx uses them
    // for the two sides, sales.csv is refused, and voided.xlsx brings its own truth with 3 lines
    // beside a sheet that shows 5.
    const QJsonObject invoices {
        {"sides", QJsonObject {{"sales", side(3, 4, "100.00")}, {"purchase", side(2, 2, "80.00")}}},
        {"files", QJsonArray {QJsonObject {{"file", "both.xlsx"}, {"side", "both"}},
                              QJsonObject {{"file", "sales.csv"}, {"side", "sales"}, {"refusal", QJsonArray {"XLS"}}},
                              QJsonObject {{"file", "voided.xlsx"}, {"side", "sales"},
                                           {"truth", QJsonObject {{"sales", side(2, 3, "90.00")}}},
                                           {"sheet", QJsonObject {{"sales", side(3, 5, "95.00")}}}}}}};
    // One file with an employee and one that is refused. The title with two spaces between its
    // words is there to see how white space in titles is treated.
    const QJsonObject payroll {
        {"files", QJsonArray {QJsonObject {{"file", "pay.xlsx"},
                                           {"employees", QJsonArray {QJsonObject {
                                                             {"name", "王建华"}, {"email", "w@hengyuan.cn"},
                                                             {"values", QJsonArray {QJsonArray {"部门", "生产部"},
                                                                                    QJsonArray {"姓名  Name", "王建华"}}}}}}},
                              QJsonObject {{"file", "merged.xlsx"}, {"refusal", QJsonArray {"合并单元格"}}}}}};
    for (const auto &manifest : {qMakePair(QStringLiteral("invoice_layouts.json"), invoices),
                                 qMakePair(QStringLiteral("payroll_layouts.json"), payroll)}) {
        QFile file(folder.filePath(manifest.first));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(manifest.second).toJson());
    }
    // Prints the inputs as JSON for the checks below. Paths are cut to their last part because the
    // temporary folder's name changes from run to run; flags such as --invoices hold no slash and
    // pass unchanged.
    const QString program = QStringLiteral(
        "import json, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import readings_inputs\n"
        "inputs = readings_inputs.manifest_inputs('invoice-layouts', sys.argv[2])\n"
        "inputs += readings_inputs.manifest_inputs('payroll-layouts', sys.argv[2])\n"
        "print(json.dumps({name: {'files': [f.split('/')[-1] for f in files], 'truth': truth}\n"
        "                  for name, files, truth in inputs}, ensure_ascii=False))\n");
    const Run listed = Execute(Python(), {QStringLiteral("-c"), program, QStringLiteral(QRX_SOURCE_ROOT "/tools"),
                                          folder.path()});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.err));
    const QJsonObject inputs = ReadJson(listed.out);
    // The keys come out sorted, so the order of the manifest does not matter here. The file with
    // both sides becomes two inputs with the side added to the name, the others one each.
    QCOMPARE(inputs.keys(), (QStringList {"invoice-layouts/both.xlsx/purchase", "invoice-layouts/both.xlsx/sales",
                                          "invoice-layouts/sales.csv", "invoice-layouts/voided.xlsx",
                                          "payroll-layouts/merged.xlsx", "payroll-layouts/pay.xlsx"}));
    // The inputs are captured by reference, and a name that is not there gives an empty object, so
    // the comparison that uses it fails.
    const auto input = [&inputs](const char *name) { return inputs.value(QLatin1String(name)).toObject(); };
    // The files of an input are really the dumper's arguments: the flag, the side and then the
    // file.
    QCOMPARE(input("invoice-layouts/both.xlsx/purchase").value("files").toArray(),
             (QJsonArray {"--invoices", "purchase", "both.xlsx"}));
    const QJsonObject purchases = input("invoice-layouts/both.xlsx/purchase").value("truth").toObject();
    // The manifest's lines become rows, 2 for the purchase side, and its amount "80.00" becomes
    // the number 80.0.
    QCOMPARE(purchases.value("rows").toInt(), 2);
    QCOMPARE(purchases.value("amount").toDouble(), 80.0);
    QCOMPARE(purchases.value("byCounterparty").toObject(), (QJsonObject {{"甲公司", 80.0}}));
    // A refused file's truth holds the side, the refusal and its words, and none of the figures.
    QCOMPARE(input("invoice-layouts/sales.csv").value("truth").toObject(),
             (QJsonObject {{"side", "sales"}, {"refuse", true}, {"refusalWords", QJsonArray {"XLS"}}}));
    const QJsonObject voided = input("invoice-layouts/voided.xlsx").value("truth").toObject();
    // The file's own figures win over the shared ones: 2 invoices and not 3. The voided lines are
    // what the sheet shows beyond the truth, 5 less 3.
    QCOMPARE(voided.value("invoices").toInt(), 2);
    QCOMPARE(voided.value("rows").toInt(), 3);
    QCOMPARE(voided.value("voidedLines").toInt(), 2);
    QCOMPARE(input("payroll-layouts/pay.xlsx").value("files").toArray(), (QJsonArray {"--payroll", "pay.xlsx"}));
    // The name and the address come from the employee, and dept from the column titled 部门, which
    // also stays among the columns. The two spaces in the other title have become one.
    QCOMPARE(input("payroll-layouts/pay.xlsx").value("truth").toObject(),
             (QJsonObject {{"people", QJsonArray {QJsonObject {
                                          {"name", "王建华"}, {"sendTo", "w@hengyuan.cn"}, {"dept", "生产部"},
                                          {"columns", QJsonArray {QJsonArray {"部门", "生产部"},
                                                                  QJsonArray {"姓名 Name", "王建华"}}}}}}}));
    // A refused book still has a people list, an empty one, while the refused invoice file above
    // has no figures at all.
    QCOMPARE(input("payroll-layouts/merged.xlsx").value("truth").toObject(),
             (QJsonObject {{"people", QJsonArray()}, {"refuse", true}, {"refusalWords", QJsonArray {"合并单元格"}}}));
}

// Runs the slots under QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(ReadingsDiffTest)
#include "readings_diff_test.moc"
