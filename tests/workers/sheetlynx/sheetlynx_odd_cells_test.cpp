// The built worker on workbooks with odd cells and on mutated workbooks
// (scripts/make_odd_workbooks.py, fixed seeds): it never crashes or hangs,
// answers within its protocol, refuses only a file it cannot read as a
// whole and then says why, and one odd cell leaves the other cells read.
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "tests/workers/sheetlynx/worker_answer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct WorkerRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

WorkerRun RunBuiltWorker(const QString &path, bool presentation)
{
    QJsonObject request{{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("requestId"), QStringLiteral("odd-cells")},
                        {QStringLiteral("path"), path}};
    if (presentation)
        request.insert(QStringLiteral("includePresentation"), true);
    QProcess worker;
    worker.start(BuiltProgramPath(QStringLiteral("sheetlynx")), QStringList());
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    worker.closeWriteChannel();
    WorkerRun run;
    if (!WaitForOutsideProgram(worker))
        return run;
    run.status = worker.exitStatus();
    run.exitCode = worker.exitCode();
    run.output = worker.readAllStandardOutput();
    run.errors = worker.readAllStandardError();
    return run;
}

// Every reason the worker gives for a file it cannot read.
const QSet<QString> &FileMessages()
{
    static const QSet<QString> messages{
        QStringLiteral("工作簿内容为空"), QStringLiteral("无法读取 OOXML 工作簿"),
        QStringLiteral("检测到加密的 Excel 工作簿，请先在记账软件或 Excel 中取消打开密码"),
        QStringLiteral("XLSX 压缩包结构无效"), QStringLiteral("XLSX 内部文件无法读取"),
        QStringLiteral("XLSX XML 内容无法读取"), QStringLiteral("XLSX 内部文件数量超过上限"),
        QStringLiteral("XLSX 解压后内容超过上限"), QStringLiteral("XLSX 解压大小溢出"),
        QStringLiteral("XLSX XML 内容超过上限"), QStringLiteral("工作表数量超过上限"),
        QStringLiteral("工作表 XML 无效"), QStringLiteral("工作表行列范围超过财务报表解析上限"),
        QStringLiteral("工作表非空单元格超过上限"), QStringLiteral("单元格引用无效"), QStringLiteral("单元格行号溢出"),
        QStringLiteral("单元格列号溢出"), QStringLiteral("sharedStrings XML 无效"), QStringLiteral("sharedStrings 计数无效"),
        QStringLiteral("共享字符串数量超过上限"), QStringLiteral("无法识别或打开 Excel 工作簿"),
        QStringLiteral("工作簿不包含工作表"), QStringLiteral("工作簿非空单元格超过上限"),
        QStringLiteral("单元格文本超过上限"), QStringLiteral("工作表内容无法读取"), QStringLiteral("Excel 日期数值无效"),
        QStringLiteral("附件公式元数据无法读取"), QStringLiteral("公式元数据超过上限"),
    };
    return messages;
}

// What breaks the worker's protocol in one run, empty when nothing does.
QString ProtocolFault(const WorkerRun &run, bool presentation, QJsonObject *answer)
{
    if (run.status != QProcess::NormalExit)
        return QStringLiteral("the worker crashed");
    if (run.exitCode != 0)
        return QStringLiteral("exit code %1").arg(run.exitCode);
    if (!run.errors.isEmpty())
        return QStringLiteral("wrote to standard error: ") + QString::fromUtf8(run.errors.left(200));
    if (!run.output.endsWith('\n') || run.output.count('\n') != 1)
        return QStringLiteral("not one answer line");
    if (!run.output.startsWith("{\"schemaVersion\":1,\"requestId\":\"odd-cells\",\"status\":\""))
        return QStringLiteral("answer head: ") + QString::fromUtf8(run.output.left(80));
    QJsonParseError error;
    *answer = QJsonDocument::fromJson(run.output, &error).object();
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("answer is no JSON: ") + error.errorString();
    const QString status = answer->value("status").toString();
    if (status == QLatin1String("error")) {
        const QJsonObject failure = answer->value("error").toObject();
        const QString code = failure.value("code").toString();
        if (answer->contains("workbook") || (code != QLatin1String("INVALID_WORKBOOK")
                                             && code != QLatin1String("RESOURCE_LIMIT")
                                             && code != QLatin1String("ENCRYPTED_WORKBOOK")))
            return QStringLiteral("error answer with code ") + code;
        if (!FileMessages().contains(failure.value("message").toString()))
            return QStringLiteral("unknown reason: ") + failure.value("message").toString();
        return QString();
    }
    if (status != QLatin1String("ok") || answer->contains("error"))
        return QStringLiteral("status ") + status;
    const QJsonArray sheets = answer->value("workbook").toObject().value("sheets").toArray();
    if (sheets.isEmpty())
        return QStringLiteral("an ok answer without sheets");
    for (const QJsonValue &value : sheets) {
        const QJsonObject sheet = value.toObject();
        const int lastRow = sheet.value("lastRow").toInt(-1);
        const int lastColumn = sheet.value("lastColumn").toInt(-1);
        if (!sheet.value("name").isString() || lastRow < 0 || lastColumn < 0 || !sheet.value("cells").isArray())
            return QStringLiteral("sheet shape");
        qint64 previous = -1;
        for (const QJsonValue &item : sheet.value("cells").toArray()) {
            const QJsonObject cell = item.toObject();
            const int row = cell.value("row").toInt();
            const int column = cell.value("column").toInt();
            if (row < 1 || row > lastRow || column < 1 || column > lastColumn)
                return QStringLiteral("cell %1,%2 outside %3,%4").arg(row).arg(column).arg(lastRow).arg(lastColumn);
            const qint64 place = qint64(row) * 100000 + column;
            if (place <= previous)
                return QStringLiteral("cells out of order at %1,%2").arg(row).arg(column);
            previous = place;
            // Each type's value as its callers read it: the GUI's client
            // refuses a number that is not one (such as null).
            const QString type = cell.value("type").toString();
            const bool typed = (type == QLatin1String("text") && cell.value("text").isString())
                               || (type == QLatin1String("number") && cell.value("number").isDouble())
                               || (type == QLatin1String("boolean") && cell.value("boolean").isBool())
                               || (type == QLatin1String("error") && cell.value("text").isString());
            if (!typed)
                return QStringLiteral("cell %1,%2: %3").arg(row).arg(column)
                    .arg(QString::fromUtf8(QJsonDocument(cell).toJson(QJsonDocument::Compact)));
        }
        if (presentation != sheet.contains("presentation"))
            return QStringLiteral("presentation asked %1, given %2").arg(presentation).arg(sheet.contains("presentation"));
    }
    return QString();
}

QJsonObject CellAt(const QJsonObject &answer, const QString &sheetName, int row, int column)
{
    for (const QJsonValue &sheet : answer.value("workbook").toObject().value("sheets").toArray()) {
        if (sheet.toObject().value("name").toString() != sheetName)
            continue;
        for (const QJsonValue &cell : sheet.toObject().value("cells").toArray()) {
            const QJsonObject object = cell.toObject();
            if (object.value("row").toInt() == row && object.value("column").toInt() == column)
                return object;
        }
    }
    return QJsonObject();
}

QString FormulaAt(const QJsonObject &answer, const QString &sheetName, int row, int column)
{
    for (const QJsonValue &sheet : answer.value("workbook").toObject().value("sheets").toArray()) {
        if (sheet.toObject().value("name").toString() != sheetName)
            continue;
        const QJsonObject presentation = sheet.toObject().value("presentation").toObject();
        for (const QJsonValue &entry : presentation.value("formulas").toArray()) {
            const QJsonObject object = entry.toObject();
            if (object.value("row").toInt() == row && object.value("column").toInt() == column)
                return object.value("formula").toString();
        }
    }
    return QString();
}

// Whether a cell of the answer reads as [type, value]; an empty cell as null.
QString Reads(const QJsonObject &cell, const QJsonValue &expected)
{
    const QString shown = cell.isEmpty() ? QStringLiteral("empty")
                                         : QString::fromUtf8(QJsonDocument(cell).toJson(QJsonDocument::Compact));
    if (expected.isNull())
        return cell.isEmpty() ? QString() : shown + QStringLiteral(" for empty");
    const QJsonArray pair = expected.toArray();
    const QString type = pair.at(0).toString();
    const QString key = type == QLatin1String("error") ? QStringLiteral("text") : type;
    if (cell.value("type").toString() != type || cell.value(key) != pair.at(1))
        return shown + QStringLiteral(" for ") + QString::fromUtf8(QJsonDocument(pair).toJson(QJsonDocument::Compact));
    return QString();
}

// The cells the manifest lists, each as it lists it.
QStringList CellsDiffer(const QJsonObject &answer, const QJsonObject &cells)
{
    QStringList differences;
    for (auto sheet = cells.begin(); sheet != cells.end(); ++sheet) {
        for (const QJsonValue &value : sheet.value().toArray()) {
            const QJsonArray cell = value.toArray();
            const int row = cell.at(0).toInt();
            const int column = cell.at(1).toInt();
            const QString difference = Reads(CellAt(answer, sheet.key(), row, column),
                                             QJsonArray{cell.at(2), cell.at(3)});
            if (!difference.isEmpty())
                differences << QStringLiteral("%1!%2,%3: %4").arg(sheet.key()).arg(row).arg(column).arg(difference);
        }
    }
    return differences;
}

} // namespace

class SheetlynxOddCellsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void OddCellReads_data();
    void OddCellReads();
    void MutatedWorkbooks_data();
    void MutatedWorkbooks();

private:
    QString File(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QJsonObject m_manifest;
};

void SheetlynxOddCellsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(PythonProgram(), {QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_odd_workbooks.py"), m_dir.path()});
    QVERIFY(WaitForOutsideProgram(script));
    QCOMPARE(script.exitCode(), 0);
    QFile manifest(File(QStringLiteral("manifest.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_manifest = QJsonDocument::fromJson(manifest.readAll()).object();
    QVERIFY(!m_manifest.value("odd").toArray().isEmpty());
}

void SheetlynxOddCellsTest::OddCellReads_data()
{
    QTest::addColumn<QJsonObject>("entry");
    for (const QJsonValue &entry : m_manifest.value("odd").toArray())
        QTest::newRow(qPrintable(entry.toObject().value("name").toString())) << entry.toObject();
}

// One odd cell in a sound workbook: it reads as a spreadsheet shows it, and
// every other cell as it stands.
void SheetlynxOddCellsTest::OddCellReads()
{
    QFETCH(QJsonObject, entry);
    const bool presentation = entry.value("presentation").toBool();
    const WorkerRun run = RunBuiltWorker(File(entry.value("file").toString()), presentation);
    QJsonObject answer;
    const QString fault = ProtocolFault(run, presentation, &answer);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(answer.value("error").toObject().value("message").toString(), QString());
    const QString odd = Reads(CellAt(answer, entry.value("sheet").toString(), entry.value("row").toInt(),
                                     entry.value("column").toInt()),
                              entry.value("reads"));
    QVERIFY2(odd.isEmpty(), qPrintable(odd));
    const QStringList others = CellsDiffer(answer, entry.value("cells").toObject());
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    if (entry.contains("formula"))
        QCOMPARE(FormulaAt(answer, entry.value("sheet").toString(), entry.value("row").toInt(),
                           entry.value("column").toInt()),
                 entry.value("formula").toString());
}

void SheetlynxOddCellsTest::MutatedWorkbooks_data()
{
    QTest::addColumn<QString>("family");
    QStringList families;
    for (const QJsonValue &entry : m_manifest.value("mutated").toArray()) {
        const QString family = entry.toObject().value("family").toString();
        if (!families.contains(family))
            families << family;
    }
    for (const QString &family : families)
        QTest::newRow(qPrintable(family)) << family;
}

// Each file of a family, read with and without presentation: within the
// protocol always; read with its untouched cells as they stand, or refused
// with one of the reasons the change can give, as the manifest says.
void SheetlynxOddCellsTest::MutatedWorkbooks()
{
    QFETCH(QString, family);
    QStringList faults;
    int files = 0;
    for (const QJsonValue &value : m_manifest.value("mutated").toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("family").toString() != family)
            continue;
        ++files;
        const QString file = entry.value("file").toString();
        const QString expect = entry.value("expect").toString();
        for (const bool presentation : {false, true}) {
            if (entry.value("presentation").toBool() && !presentation)
                continue;
            const WorkerRun run = RunBuiltWorker(File(file), presentation);
            QJsonObject answer;
            const QString where = file + (presentation ? QStringLiteral(" (presentation): ") : QStringLiteral(": "));
            const QString fault = ProtocolFault(run, presentation, &answer);
            if (!fault.isEmpty()) {
                faults << where + fault;
                continue;
            }
            const QString message = answer.value("error").toObject().value("message").toString();
            if (expect == QLatin1String("read")) {
                if (!message.isEmpty()) {
                    faults << where + QStringLiteral("refused: ") + message;
                    continue;
                }
                const QStringList differences = CellsDiffer(answer, entry.value("cells").toObject());
                if (!differences.isEmpty())
                    faults << where + differences.mid(0, 3).join(QStringLiteral("; "));
            } else if (expect == QLatin1String("refuse")) {
                QStringList allowed;
                for (const QJsonValue &text : entry.value("messages").toArray())
                    allowed << text.toString();
                if (!allowed.contains(message))
                    faults << where + QStringLiteral("gave \"%1\", not one of: %2").arg(message, allowed.join("; "));
            }
        }
    }
    QVERIFY(files > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(SheetlynxOddCellsTest)
#include "sheetlynx_odd_cells_test.moc"
