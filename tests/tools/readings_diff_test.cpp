// tools/readings_diff.py without a second tree: its comparison over two
// folders of made-up records, and the dumper it runs over a statement the
// test writes, whose record must hold the statement's own figures.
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

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run Execute(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(60000) || !process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

Run Compare(const QString &before, const QString &after)
{
    return Execute(Python(), {kTool, QStringLiteral("--compare"), before, after});
}

// One dumper record as the dumper writes it: a statement read on every path.
QJsonObject ReadRecord()
{
    QJsonObject cash {{"name", "货币资金"}, {"closing", "100.00"}, {"opening", "90.00"}, {"reading", "item"}};
    QJsonObject total {{"name", "资产总计"}, {"closing", "100.00"}, {"opening", "90.00"}, {"reading", "item"}};
    QJsonObject labels {{"company", "测试有限公司"}, {"unit", "元"}, {"reportDate", "2024-12-31"}};
    QJsonObject income {{"Revenue", QJsonArray {"500.00", "400.00"}}, {"NetProfit", QJsonArray {"50.00", "40.00"}}};
    QJsonObject set {{"labels", labels},         {"balance", QJsonArray {cash, total}},
                     {"income", income},         {"notes", QJsonArray {}},
                     {"readNotes", QJsonArray {}}};
    QJsonObject shown {{"company", "测试有限公司"}, {"periodLabel", "2024年"}, {"unit", "元"},
                       {"metrics", QJsonObject {{"毛利率", "20.00%"}}}, {"notes", QJsonArray {}},
                       {"readNotes", QJsonArray {}}};
    QJsonObject check {{"message", "资产负债表、利润表及报告期间校验通过"}, {"preview", shown}, {"review", shown}};
    QJsonObject closure {{"file", "a.xlsx"},
                         {"values", QJsonObject {{"cash", "100.00"}, {"totalAssets", "100.00"}}},
                         {"notes", QJsonArray {}},
                         {"readNotes", QJsonArray {}}};
    QJsonObject readiness {{"analysis", QJsonObject {{"message", ""}}}, {"closure", QJsonObject {{"message", ""}}}};
    return {{"files", QJsonArray {"a.xlsx"}},           {"import", QJsonObject {{"sets", QJsonArray {set}}}},
            {"check", check},                           {"closure", QJsonArray {closure}},
            {"readiness", readiness}};
}

// Sets the value at a path of keys and array positions ("import/sets/0/notes").
QJsonValue Put(const QJsonValue &at, const QStringList &path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    const QString step = path.first();
    bool index = false;
    const int position = step.toInt(&index);
    if (index) {
        QJsonArray array = at.toArray();
        array[position] = Put(array.at(position), path.mid(1), value);
        return array;
    }
    QJsonObject object = at.toObject();
    object[step] = Put(object.value(step), path.mid(1), value);
    return object;
}

QJsonObject With(const QJsonObject &record, const QString &path, const QJsonValue &value)
{
    return Put(record, path.split(QLatin1Char('/')), value).toObject();
}

void WriteRecord(const QString &folder, const QString &input, QJsonObject record)
{
    QDir().mkpath(folder);
    record.insert(QStringLiteral("input"), input);
    QFile file(folder + QLatin1Char('/') + QString::number(qHash(input), 16) + QStringLiteral(".json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(record).toJson());
}

// The report's sections: kind -> its lines, the heading's count of files
// in counts, the inputs listed in each section in listed.
struct Report {
    QMap<QString, QStringList> sections;
    QMap<QString, int> counts;
    QMap<QString, QStringList> listed;
    QString last;
};

Report ParseReport(const QString &out)
{
    Report report;
    const QRegularExpression heading(QStringLiteral("^(\\S.*) \\((\\d+) files?\\)$"));
    QString kind;
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            kind = match.captured(1);
            report.counts[kind] = match.captured(2).toInt();
            report.sections[kind];
        } else if (line.startsWith(QLatin1String("    "))) {
            report.sections[kind] << line.trimmed();
        } else if (line.startsWith(QLatin1String("  "))) {
            report.listed[kind] << line.trimmed();
        }
    }
    report.last = lines.isEmpty() ? QString() : lines.last();
    return report;
}

// A row of changes: the record before, the record after, the kind the
// input is listed under ("" for none) and a line that kind must show.
struct Change {
    const char *name;
    QJsonObject before;
    QJsonObject after;
    QString kind;
    QString line;
};

QList<Change> Changes()
{
    const QJsonObject read = ReadRecord();
    const QJsonObject refused = With(read, QStringLiteral("import"), QJsonObject {{"refused", "未找到资产负债表"}});
    const QString note = QStringLiteral("“资产总计”为 100.00，而其上所列各项目之和为 90.00");
    // A report-centre folder: what the batch import tells of its files.
    const QJsonObject file {{"name", "[\"RC1/a.xlsx\"]"}, {"status", "recognized"}, {"roles", "[\"balance\"]"},
                            {"companies", "[\"测试有限公司\"]"}, {"period", "2024年12月31日"},
                            {"issues", QJsonArray {}}, {"sheets", QJsonArray {"资产负债表 [\"balance\"]"}}};
    const QJsonObject folder {
        {"files", QJsonArray {"RC1"}},
        {"batch", QJsonObject {{"files", QJsonArray {file}},
                               {"selection", QJsonObject {{"balance", "[\"RC1/a.xlsx\"]"}}}}},
        {"readiness", read.value(QStringLiteral("readiness"))}};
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

QJsonObject ReadJson(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// An item of the record's balance (children too) by its name, white space
// and the parentheses' width aside.
QString Plain(QString name)
{
    name.remove(QRegularExpression(QStringLiteral("\\s")));
    return name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

QJsonObject FindItem(const QJsonArray &items, const QString &name)
{
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (Plain(item.value(QStringLiteral("name")).toString()) == Plain(name))
            return item;
        const QJsonObject child = FindItem(item.value(QStringLiteral("children")).toArray(), name);
        if (!child.isEmpty())
            return child;
    }
    return {};
}

} // namespace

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
};

void ReadingsDiffTest::OneChange_data()
{
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<QJsonObject>("after");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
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
    const QString input = QStringLiteral("corpus/statements/a.xlsx");
    WriteRecord(folder.filePath(QStringLiteral("base")), input, before);
    WriteRecord(folder.filePath(QStringLiteral("work")), input, after);
    const Run run = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const Report report = ParseReport(run.out);
    QCOMPARE(report.last, kind.isEmpty() ? QStringLiteral("1 files read, 0 files differ")
                                         : QStringLiteral("1 files read, 1 files differ"));
    if (kind.isEmpty()) {
        QVERIFY2(report.sections.isEmpty(), qPrintable(run.out));
        return;
    }
    QCOMPARE(report.sections.keys(), QStringList {kind});
    QCOMPARE(report.listed.value(kind), QStringList {input});
    QCOMPARE(report.counts.value(kind), 1);
    QVERIFY2(report.sections.value(kind).contains(line), qPrintable(run.out));
}

// All of them side by side: every input counted once, each kind's heading
// counting its own inputs.
void ReadingsDiffTest::AllChanges()
{
    QTemporaryDir folder;
    QMap<QString, int> kinds;
    int differ = 0;
    const QList<Change> changes = Changes();
    for (const Change &change : changes) {
        const QString input = QStringLiteral("layouts/%1.xlsx").arg(QLatin1String(change.name));
        WriteRecord(folder.filePath(QStringLiteral("base")), input, change.before);
        WriteRecord(folder.filePath(QStringLiteral("work")), input, change.after);
        if (!change.kind.isEmpty()) {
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
    QCOMPARE(report.last, QStringLiteral("%1 files read, %2 files differ").arg(changes.size() + 1).arg(differ));
    QCOMPARE(report.counts, kinds);
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        QCOMPARE(report.listed.value(it.key()).size(), it.value());

    // Against itself nothing differs.
    const Run same = Compare(folder.filePath(QStringLiteral("work")), folder.filePath(QStringLiteral("work")));
    QCOMPARE(ParseReport(same.out).last, QStringLiteral("%1 files read, 0 files differ").arg(changes.size() + 1));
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
        ScopedEnvironment one;
        one.Set("QRX_STATEMENT_LAYOUTS", "annual.openpyxl");
        const QString made = MakeStatementLayouts(folder.path());
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    const QList<StatementLayout> layouts = ReadStatementLayouts(folder.path(), &error);
    QVERIFY2(layouts.size() == 1, qPrintable(error));
    const StatementLayout &layout = layouts.first();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QRX_SHEETLYNX_PATH"), QStringLiteral(QRX_BIN_DIR "/sheetlynx"));
    environment.insert(QStringLiteral("QRX_PAGEGLEAM_PATH"), QStringLiteral(QRX_BIN_DIR "/pagegleam"));
    environment.insert(QStringLiteral("QRX_PDFIUM_PATH"), QStringLiteral(QRX_BIN_DIR "/libpdfium.so"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder.filePath(QStringLiteral("localappdata")));
    const Run run = Execute(QStringLiteral(QRX_READINGS_DUMP), layout.files, environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QJsonObject record = ReadJson(run.out);

    const QJsonArray sets = record.value(QStringLiteral("import")).toObject().value(QStringLiteral("sets")).toArray();
    QCOMPARE(sets.size(), 1);
    const QJsonObject set = sets.first().toObject();
    const QJsonArray balance = set.value(QStringLiteral("balance")).toArray();
    QStringList faults;
    for (auto it = layout.balance.begin(); it != layout.balance.end(); ++it) {
        const QJsonObject item = FindItem(balance, it.key());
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
        const QJsonArray amounts = income.value(it.key()).toArray();
        const QString prior = QString::number(layout.priorLines.value(it.key()), 'f', 2);
        if (amounts.at(0).toString() != QString::number(it.value(), 'f', 2) || amounts.at(1).toString() != prior)
            faults << QStringLiteral("%1 %2 / %3 for %4 / %5")
                          .arg(it.key(), amounts.at(0).toString(), amounts.at(1).toString(),
                               QString::number(it.value(), 'f', 2), prior);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(set.value(QStringLiteral("notes")).toArray(), QJsonArray());

    const QJsonObject check = record.value(QStringLiteral("check")).toObject();
    QVERIFY2(!check.contains(QStringLiteral("refused")), qPrintable(run.out));
    QCOMPARE(check.value(QStringLiteral("review")).toObject().value(QStringLiteral("periodLabel")).toString(),
             QStringLiteral("2023年"));

    const QJsonArray closures = record.value(QStringLiteral("closure")).toArray();
    QCOMPARE(closures.size(), 1);
    const QJsonObject values = closures.first().toObject().value(QStringLiteral("values")).toObject();
    QCOMPARE(values.value(QStringLiteral("cash")).toString(),
             QString::number(layout.balance.value(QStringLiteral("货币资金")).second, 'f', 2));
    QCOMPARE(values.value(QStringLiteral("totalAssets")).toString(),
             QString::number(layout.balance.value(QStringLiteral("资产总计")).second, 'f', 2));

    const QJsonObject readiness = record.value(QStringLiteral("readiness")).toObject();
    for (const QString slot : {QStringLiteral("analysis"), QStringLiteral("closure")})
        QVERIFY2(!readiness.value(slot).toObject().contains(QStringLiteral("refused")), qPrintable(run.out));

    const Run again = Execute(QStringLiteral(QRX_READINGS_DUMP), layout.files, environment);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    WriteRecord(folder.filePath(QStringLiteral("base")), QStringLiteral("layouts/annual"), record);
    WriteRecord(folder.filePath(QStringLiteral("work")), QStringLiteral("layouts/annual"), ReadJson(again.out));
    const Run compared = Compare(folder.filePath(QStringLiteral("base")), folder.filePath(QStringLiteral("work")));
    QCOMPARE(ParseReport(compared.out).last, QStringLiteral("1 files read, 0 files differ"));
}

void ReadingsDiffTest::DumperFailure_data()
{
    QTest::addColumn<QByteArray>("dumper");
    QTest::addColumn<QString>("failure");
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
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString record = folder.filePath(QStringLiteral("record.json"));
    const QString program = QStringLiteral(
        "import sys; sys.path.insert(0, sys.argv[1]); import readings_diff\n"
        "readings_diff.dump_one(sys.argv[2], {}, 'layouts/a.xlsx', ['a.xlsx'], sys.argv[3], 2)\n");
    const Run run = Execute(Python(), {QStringLiteral("-B"), QStringLiteral("-c"), program, QStringLiteral(QRX_SOURCE_ROOT "/tools"),
                                       script.fileName(), record});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject got = QJsonDocument::fromJson(written.readAll()).object();
    QCOMPARE(got.value(QStringLiteral("failure")).toString(), failure);
    QCOMPARE(got.value(QStringLiteral("input")).toString(), QStringLiteral("layouts/a.xlsx"));
}

QTEST_GUILESS_MAIN(ReadingsDiffTest)
#include "readings_diff_test.moc"
