/*
 * Reads one invoice table through a Python child process that answers in JSON lines.
 * ReadLargeInvoiceTable puts the script into a temporary folder, sends one request and hands the
 * output line by line to ParseInvoiceReaderLine. InvoiceReaderState carries the protocol between
 * those calls: first a header object, then string arrays that become rows, last an object with
 * their count. A refused line, a timeout or a failed exit goes through AbortInvoiceReader, which
 * empties the rows. The notes are finished only once the whole output has been accepted.
 */
#include "invoices/import/invoice_large_table_reader.h"

#include "common/total_row_label.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_workbook_import.h"
#include "platform/files/file_names.h"
#include "platform/memory/available_memory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <new>

namespace {

// Bounds a single line as well as the unfinished line still waiting in the process's buffer.
const qint64 kMaxLine = 4 * 1024 * 1024;
const qint64 kReadMilliseconds = 180000;
const std::uint64_t kMemoryReserve = 128ull * 1024 * 1024;

const QString kPrepareFailed = QStringLiteral("无法准备大表读取组件，请检查安装是否完整、临时目录是否可用。");
const QString kIncomplete = QStringLiteral("大表未完整读取，请检查工作簿内容或分批导入。");

// Before the first of every 256 data lines and whenever the list must grow.
bool MemoryLeft(const InvoiceReaderState &state)
{
    // lines is raised only after this check, so the very first data line (0 % 256 == 0) is
    // measured too.
    if (state.lines % 256 != 0 && state.rows->size() < state.rows->capacity())
        return true;
    std::uint64_t available = 0;
    // Without a figure from the platform reading goes on; the bad_alloc handler in
    // ParseInvoiceReaderLine still stops it when memory runs out.
    if (!platform::AvailableMemoryBytes(&available))
        return true;
    // Counts the row structs, not the characters their strings hold. With no rows yet, 2 * (128 +
    // 0) = 256 MiB must be available.
    const std::uint64_t held = static_cast<std::uint64_t>(state.rows->size()) * sizeof(InvoiceDetailRow);
    return available >= 2 * (kMemoryReserve + held);
}

}   // namespace

QString ReaderColumnText(const QMap<QString, int> &columns, const QJsonArray &values, const QString &key)
{
    const auto it = columns.constFind(key);
    return it == columns.cend() ? QString() : values.at(it.value()).toString();
}

bool ParseInvoiceReaderLine(InvoiceReaderState &state, const QByteArray &line)
{
    // Nothing may follow the completion object, and a line without its line feed was cut short.
    if (state.complete || line.isEmpty() || line.size() > kMaxLine || !line.endsWith('\n'))
        return false;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parsed);
    if (parsed.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return false;
    if (document.isObject()) {
        const QJsonObject object = document.object();
        // Objects must carry this request's id; the arrays have none and rely on the header
        // accepted before them.
        if (object.value(QStringLiteral("requestId")).toString() != state.requestId)
            return false;
        // The script's own message replaces the text the caller set beforehand. The result is
        // false all the same, so the rows read so far are dropped.
        if (object.value(QStringLiteral("status")).toString() == QLatin1String("error")) {
            const QJsonValue message = object.value(QStringLiteral("message"));
            if (message.isString() && !message.toString().isEmpty())
                *state.error = message.toString();
            return false;
        }
        // Empty columns mean the header has not come yet. ["issueDate","invoiceNumber","amount"]
        // gives issueDate 0, invoiceNumber 1, amount 2.
        if (state.columns.isEmpty()) {
            const QMap<QString, QStringList> &known = InvoiceHeaderAliases();
            const QJsonArray columns = object.value(QStringLiteral("columns")).toArray();
            QMap<QString, int> map;
            for (int i = 0; i < columns.size(); ++i) {
                const QString key = columns.at(i).toString();
                // A key given twice would leave the map smaller than the data arrays, and the
                // width below would then match no row.
                if (!known.contains(key) || map.contains(key))
                    return false;
                map.insert(key, i);
            }
            if (!map.contains(QStringLiteral("amount")) || !map.contains(QStringLiteral("issueDate"))
                || !(map.contains(QStringLiteral("invoiceNumber")) || map.contains(QStringLiteral("digitalNumber"))))
                return false;
            state.columns = map;
            // Kept apart from the map, since a repeated heading replaces the columns while the
            // arrays must keep the header's size.
            state.width = map.size();
            return true;
        }
        // The count as a JSON integer; text or a fraction never matches.
        const QJsonValue count = object.value(QStringLiteral("complete"));
        // After 1200 accepted arrays only 1200 passes; 1199 means lost or extra lines and refuses
        // the whole table.
        state.complete = count.isDouble() && count.toDouble() == static_cast<double>(state.lines);
        return state.complete;
    }
    const QJsonArray values = document.array();
    if (state.columns.isEmpty() || values.size() != state.width)
        return false;
    for (const QJsonValue &value : values) {
        if (!value.isString())
            return false;
    }
    if (!MemoryLeft(state)) {
        *state.error = QStringLiteral("可用内存不足，未采用部分数据，请关闭其他程序或分批导入。");
        return false;
    }
    // Raised before the row's kind is known: headings and rows of other tables count towards the
    // completion count and the places in the notes.
    ++state.lines;
    QStringList cells;
    for (const QJsonValue &value : values)
        cells << value.toString();
    // The sheet route passes the mapped cells and the whole row; here the array is both.
    const InvoiceHeadingRow heading = ReadInvoiceHeadingRow(cells, cells);
    if (heading == InvoiceHeadingRow::Repeated) {
        // The next month's heading, its columns those of the rows below it.
        QMap<int, QString> titles;
        for (int i = 0; i < cells.size(); ++i)
            titles.insert(i, cells.at(i));
        state.columns = RepeatedHeadingColumns(state.columns, titles);
        state.invoiceAbove = false;
        state.otherTable = false;
        return true;
    }
    // A table of sums under the list lists no invoice, up to the list's next heading.
    state.otherTable = state.otherTable || heading == InvoiceHeadingRow::OtherTable;
    if (state.otherTable)
        return true;
    // The memory check is an estimate made now and then, so an allocation can still fail here.
    try {
        InvoiceRowFaults faults;
        InvoiceDetailRow row = BuildInvoiceRow(
            state.columns, [&](const QString &key) { return ReaderColumnText(state.columns, values, key); }, &faults);
        // The list's growth tells whether AppendInvoiceLine kept the row.
        const int count = state.rows->size();
        AppendInvoiceLine(state.rows, std::move(row), &state.invoiceAbove, faults.kind);
        // The reader sends no sheet rows: a line is named by its place in the list.
        NoteRowFaults(faults, QStringLiteral("第%1条明细").arg(state.lines), state.rows->size() > count, *state.rows,
                      &state.notes);
    } catch (const std::bad_alloc &) {
        *state.error = QStringLiteral("可用内存不足，未采用部分数据，请分批导入。");
        return false;
    }
    return true;
}

// Leaves the error text as it stands, so callers set it first. Returning false lets them write the
// abort as their return value.
bool AbortInvoiceReader(QProcess *reader, QVector<InvoiceDetailRow> *rows)
{
    if (reader->state() != QProcess::NotRunning) {
        reader->kill();
        reader->waitForFinished(5000);
    }
    rows->clear();
    return false;
}

bool ReadLargeInvoiceTable(const QString &path, const QString &applicationDirectory, QVector<InvoiceDetailRow> *rows,
                           QString *error, InvoiceListSide side, QStringList *notes, HeldInvoiceNumbers *held)
{
    if (notes)
        notes->clear();
    if (held)
        *held = HeldInvoiceNumbers();
    *error = kPrepareFailed;
    // Declared before the process, so it is destroyed after it: the folder is removed once the
    // reader is gone.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString python = QDir(applicationDirectory)
                               .filePath(QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe")));
    if (!QFileInfo(python).isFile())
        return false;
    const QString script = folder.filePath(QStringLiteral("reader.py"));
    {
        // Python cannot open a Qt resource path, so the script is copied to disk. The block closes
        // the copy before the process starts, and flush brings out a write error that closing
        // would not report.
        QFile resource(QStringLiteral(":/report-center/batch.py"));
        if (!resource.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = resource.readAll();
        QFile copy(script);
        if (bytes.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush())
            return false;
    }
    // The script reads the row labels' table beside itself.
    if (!WriteTotalRowLabels(folder.path()))
        return false;
    QProcess reader;
    reader.setWorkingDirectory(folder.path());
    // Isolated mode, no bytecode files and no site module: the machine's Python settings and
    // packages do not change the run.
    reader.start(python, {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), script},
                 QIODevice::ReadWrite);
    if (!reader.waitForStarted(5000))
        return AbortInvoiceReader(&reader, rows);
    InvoiceReaderState state;
    state.requestId = QUuid::createUuid().toString();
    state.error = error;
    state.rows = rows;
    QJsonObject request {{QStringLiteral("requestId"), state.requestId},
                         {QStringLiteral("action"), QStringLiteral("invoiceRows")},
                         {QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                         {QStringLiteral("invoicePolicy"), BuildInvoiceHeaderPolicy()}};
    if (side != InvoiceListSide::Any)
        request.insert(QStringLiteral("direction"),
                       side == InvoiceListSide::Purchase ? QStringLiteral("purchase") : QStringLiteral("sales"));
    // Compact JSON holds no line break, so the line feed marks the end of the request.
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
    if (reader.write(line) != line.size())
        return AbortInvoiceReader(&reader, rows);
    // Gives the script the end of its input; nothing more is sent.
    reader.closeWriteChannel();

    QElapsedTimer timer;
    timer.start();
    *error = kIncomplete;
    for (;;) {
        // Sampled before the output is drained, so output written just before the exit is read in
        // one last pass.
        const bool running = reader.state() != QProcess::NotRunning;
        if (running)
            reader.waitForReadyRead(100);
        // Discarded so that it does not pile up in memory.
        reader.readAllStandardError();
        while (reader.canReadLine()) {
            if (!ParseInvoiceReaderLine(state, reader.readLine(kMaxLine + 1)))
                return AbortInvoiceReader(&reader, rows);
        }
        // Whole lines are taken by now, so what remains is one unfinished line. The time limit
        // covers the entire reading, 180 seconds.
        if (reader.bytesAvailable() > kMaxLine || timer.elapsed() > kReadMilliseconds)
            return AbortInvoiceReader(&reader, rows);
        if (!running)
            break;
    }
    // The count alone is not enough: leftover bytes, a crash or a nonzero exit code also refuse
    // the table.
    if (!state.complete || reader.bytesAvailable() > 0 || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0)
        return AbortInvoiceReader(&reader, rows);
    if (rows->isEmpty()) {
        *error = QStringLiteral("工作表中未读取到有效发票明细。");
        return false;
    }
    error->clear();
    // Uses the columns in force at the end, those of the last repeated heading if there was one.
    state.notes.unprinted = UnprintedInvoiceFigures(state.columns.keys());
    FinishInvoiceList(state.notes, QFileInfo(path).fileName(), !state.columns.contains(QStringLiteral("productName")),
                      rows, notes, held);
    return true;
}
