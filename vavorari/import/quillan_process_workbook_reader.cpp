/*
 * Runs the worker program once per read, sends it one JSON request and turns its JSON answer into
 * workbook sheets. ReadWorkbook drives the run: it finds the program, starts it, writes the
 * request, gathers the answer under a time and a size limit, then checks exit code, version,
 * request id and status in that order. BuildWorkbook sees an answer that passed all of these and
 * checks every coordinate through ReadJsonIntInRange before a cell is set. A failure puts a text
 * for the user in errorText and returns false; m_hitResourceLimit tells size refusals apart from
 * the rest.
 */
#include "vavorari/import/quillan_process_workbook_reader.h"

#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "platform/process/worker_time_limit.h"
#include "workers/sheetlynx/workbook_limits.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Also bounds each single wait while the request is being written.
constexpr int kStartWaitMs = 5000;
constexpr int kRunLimitMs = 30000;
// The longest one wait for output may take, so the time limit is looked at about ten times a
// second.
constexpr int kPollMs = 100;
constexpr int kKillWaitMs = 30000;
constexpr qint64 kMaxAnswerBytes = 67108864;
constexpr int kMaxSheets = sheetlynx::limits::kMaxSheets;
constexpr qint32 kMaxLastRow = sheetlynx::limits::kMaxLastRow;
constexpr qint32 kMaxLastColumn = sheetlynx::limits::kMaxLastColumn;
constexpr qint64 kMaxCells = sheetlynx::limits::kMaxWorkbookCells;

QString WorkerProgramName()
{
    return QString::fromStdString(platform::ProgramFileName("sheetlynx.exe"));
}

// Names the default worker file, even when a configured path is the one that was not found.
QString ProgramMissingText()
{
    return QStringLiteral("未找到 Excel 解析组件 %1，请重新安装完整程序后再试")
        .arg(WorkerProgramName());
}

// Parses the answer into sheets; false with the user's text on the first fault.
bool BuildWorkbook(const QJsonObject &answer, bool keepPending, SpreadsheetWorkbook *workbook, QString *errorText)
{
    // A missing or mistyped member on this path reads as an empty object or array, so it ends in
    // the refusal of an empty workbook below.
    const QJsonArray sheets =
        answer.value(QStringLiteral("workbook")).toObject().value(QStringLiteral("sheets")).toArray();
    if (sheets.isEmpty() || sheets.size() > kMaxSheets) {
        *errorText = QStringLiteral("Excel 工作簿数量为空或超过上限");
        return false;
    }
    // Runs over all sheets, as the cell limit is the workbook's and not one sheet's.
    qint64 cellTotal = 0;
    for (const QJsonValue &sheetValue : sheets) {
        if (!sheetValue.isObject()) {
            *errorText = QStringLiteral("Excel 工作表结构无效");
            return false;
        }
        const QJsonObject sheetObject = sheetValue.toObject();
        const QString name = sheetObject.value(QStringLiteral("name")).toString();
        qint32 lastRow = 0;
        qint32 lastColumn = 0;
        // A last row or column of 0 is accepted for an empty sheet; the range 1 to 0 then admits
        // no cell, so one listed there is refused.
        if (name.isEmpty()
            || !ReadJsonIntInRange(sheetObject, QStringLiteral("lastRow"), 0, kMaxLastRow, &lastRow)
            || !ReadJsonIntInRange(sheetObject, QStringLiteral("lastColumn"), 0, kMaxLastColumn,
                                   &lastColumn)) {
            *errorText = QStringLiteral("Excel 工作表名称或行列范围无效");
            return false;
        }
        // A formula saved without its result (as xlwt and some exporters
        // write them) reads as an empty cell: a total would read 0.
        const QJsonArray formulas = sheetObject.value(QStringLiteral("presentation"))
                                        .toObject()
                                        .value(QStringLiteral("formulas"))
                                        .toArray();
        WorkbookSheet sheet(name, lastRow, lastColumn);
        const QString visibility =
            sheetObject.value(QStringLiteral("presentation")).toObject().value(QStringLiteral("visibility")).toString();
        // A sheet without a visibility entry counts as shown.
        sheet.SetHidden(visibility == QLatin1String("hidden") || visibility == QLatin1String("veryHidden"));
        for (const QJsonValue &formula : formulas) {
            const QJsonObject entry = formula.toObject();
            // Passes over entries unless cached is exactly false: a missing member is undefined,
            // which differs from false, and so refuses nothing.
            if (entry.value(QStringLiteral("cached")) != QJsonValue(false))
                continue;
            qint32 row = 0;
            qint32 column = 0;
            // Even when pending cells are kept, a formula whose place cannot be read refuses the
            // workbook, since its missing result could not be marked anywhere.
            if (!keepPending || !ReadJsonIntInRange(entry, QStringLiteral("row"), 1, lastRow, &row)
                || !ReadJsonIntInRange(entry, QStringLiteral("column"), 1, lastColumn, &column)) {
                *errorText = QStringLiteral("工作表“%1”有公式缺少已保存的计算结果，请在Excel或WPS计算并保存后重新导入。")
                                 .arg(name);
                return false;
            }
            WorkbookCell pending;
            pending.type = WorkbookCell::Pending;
            sheet.SetCell(row - 1, column - 1, pending);
        }
        const QJsonArray cells = sheetObject.value(QStringLiteral("cells")).toArray();
        cellTotal += cells.size();
        // Counted before the cells are read, so a sheet that crosses the limit is refused without
        // building them.
        if (cellTotal > kMaxCells) {
            *errorText = QStringLiteral("Excel 工作簿非空单元格超过上限");
            return false;
        }
        for (const QJsonValue &cellValue : cells) {
            const QJsonObject cellObject = cellValue.toObject();
            qint32 row = 0;
            qint32 column = 0;
            // An entry that is no object converts to an empty one and is refused here.
            if (cellObject.isEmpty()
                || !ReadJsonIntInRange(cellObject, QStringLiteral("row"), 1, lastRow, &row)
                || !ReadJsonIntInRange(cellObject, QStringLiteral("column"), 1, lastColumn, &column)) {
                *errorText = QStringLiteral("Excel 单元格坐标无效");
                return false;
            }
            WorkbookCell cell;
            const QString type = cellObject.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("text")) {
                cell.type = WorkbookCell::Text;
                cell.text = cellObject.value(QStringLiteral("text")).toString();
            } else if (type == QLatin1String("number")) {
                const QJsonValue number = cellObject.value(QStringLiteral("number"));
                if (!number.isDouble()) {
                    *errorText = QStringLiteral("Excel 单元格数值无效");
                    return false;
                }
                cell.type = WorkbookCell::Number;
                cell.number = number.toDouble();
            } else if (type == QLatin1String("boolean")) {
                const QJsonValue boolean = cellObject.value(QStringLiteral("boolean"));
                if (!boolean.isBool()) {
                    *errorText = QStringLiteral("Excel 单元格布尔值无效");
                    return false;
                }
                cell.type = WorkbookCell::Boolean;
                cell.boolean = boolean.toBool();
            } else if (type == QLatin1String("error")) {
                cell.type = WorkbookCell::Error;
                cell.text = cellObject.value(QStringLiteral("text")).toString();
            } else {
                *errorText = QStringLiteral("Excel 单元格类型无效");
                return false;
            }
            sheet.SetCell(row - 1, column - 1, cell);  // 1-based on the wire
        }
        // A number its format shows as a date (a 编制日期 typed as one) is
        // that date; any other number is none.
        const QJsonArray dates =
            sheetObject.value(QStringLiteral("presentation")).toObject().value(QStringLiteral("dates")).toArray();
        // Runs after the cells are set because it looks them up. Unlike a bad cell, an entry that
        // does not fit is skipped and its cell stays a plain number: 12/31/2023 is no ISO date,
        // while "2023-12-31 08:30" is cut to its first ten characters and taken.
        for (const QJsonValue &dateValue : dates) {
            const QJsonObject entry = dateValue.toObject();
            qint32 row = 0;
            qint32 column = 0;
            // The day of its display (2023-12-31, a time of day after it).
            const QString day = entry.value(QStringLiteral("display")).toString().left(10);
            if (!ReadJsonIntInRange(entry, QStringLiteral("row"), 1, lastRow, &row)
                || !ReadJsonIntInRange(entry, QStringLiteral("column"), 1, lastColumn, &column)
                || !QDate::fromString(day, Qt::ISODate).isValid())
                continue;
            const WorkbookCell *found = sheet.FindCell(row - 1, column - 1);
            if (!found || found->type != WorkbookCell::Number)
                continue;
            // Copied so that the serial number stays in the cell beside the day's text.
            WorkbookCell cell = *found;
            cell.date = true;
            cell.text = day;
            sheet.SetCell(row - 1, column - 1, cell);
        }
        // A sheet joins once it is read whole. A fault in a later sheet leaves the earlier ones in
        // place, so the return value, not the sheet count, tells whether the read worked.
        workbook->AppendSheet(sheet);
    }
    return true;
}

} // namespace

bool ReadJsonIntInRange(const QJsonObject &object, const QString &key, qint32 min, qint32 max,
                        qint32 *out)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The bounds are compared as doubles before the cast, because casting a double outside the
    // range of qint32 is undefined. 5.0 passes, 5.5 fails on floor, and 3000000000 fails on the
    // upper bound.
    if (!std::isfinite(number) || std::floor(number) != number
        || number < double(std::numeric_limits<qint32>::min())
        || number > double(std::numeric_limits<qint32>::max()))
        return false;
    const qint32 whole = static_cast<qint32>(number);
    if (whole < min || whole > max)
        return false;
    *out = whole;
    return true;
}

QuillanProcessWorkbookReader::QuillanProcessWorkbookReader(const QString &programPath)
    : m_programPath(programPath)
{
}

QuillanProcessWorkbookReader::~QuillanProcessWorkbookReader() = default;

// Speaks of the latest ReadWorkbook: true for an answer over the byte limit or the worker's
// RESOURCE_LIMIT code. A timeout, or too many sheets or cells found in BuildWorkbook, leaves it
// false.
bool QuillanProcessWorkbookReader::HitResourceLimit() const
{
    return m_hitResourceLimit;
}

QString QuillanProcessWorkbookReader::ProgramPath() const
{
    // A relative path, configured or from the environment, is resolved against the current
    // directory at the time of the call.
    if (!m_programPath.isEmpty())
        return QFileInfo(m_programPath).absoluteFilePath();
    const QByteArray fromEnvironment = qgetenv("QRX_SHEETLYNX_PATH");
    if (!fromEnvironment.isEmpty())
        return QFileInfo(QString::fromLocal8Bit(fromEnvironment)).absoluteFilePath();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + WorkerProgramName();
}

bool QuillanProcessWorkbookReader::ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook,
                                                QString *errorText)
{
    // Cleared first so that a reused reader carries nothing over from the file before.
    m_hitResourceLimit = false;
    *workbook = SpreadsheetWorkbook();
    errorText->clear();

    const QString program = ProgramPath();
    if (!QFileInfo(program).isFile()) {
        *errorText = ProgramMissingText();
        return false;
    }

    // A fresh id for each read; the answer must repeat it to be accepted.
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject request;
    request.insert(QStringLiteral("schemaVersion"), 1);
    request.insert(QStringLiteral("requestId"), requestId);
    request.insert(QStringLiteral("path"), QFileInfo(path).absoluteFilePath());
    // Without presentation the worker refuses any date-formatted cell (a
    // 编制日期 typed as a date); with it a date arrives as its serial number.
    request.insert(QStringLiteral("includePresentation"), true);
    // Compact JSON holds no line break of its own, so the newline marks the end of the request.
    const QByteArray requestBytes = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';

    platform::JobProcess process;
    // Keeps the worker's error output from mixing into the JSON.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.Start(program, QStringList());
    if (!process.waitForStarted(kStartWaitMs)) {
        // From here until the child has exited, each failure ends the job before returning, so no
        // worker outlives a refused read.
        process.TerminateJob(kKillWaitMs);
        *errorText = QStringLiteral("Excel 解析组件无法启动");
        return false;
    }
    process.Resume();

    const qint64 written = process.write(requestBytes);
    bool sent = written == requestBytes.size();
    // write may only buffer the bytes, so this waits until none are left; each turn gets the full
    // wait anew.
    while (sent && process.bytesToWrite() > 0)
        sent = process.waitForBytesWritten(kStartWaitMs);
    if (!sent) {
        process.TerminateJob(kKillWaitMs);
        *errorText = QStringLiteral("无法向 Excel 解析组件发送请求");
        return false;
    }
    process.closeWriteChannel();
    // The clock starts after the request is sent, so starting and sending do not count against
    // this limit.
    const qint64 limit = platform::WorkerTimeLimitMs(kRunLimitMs);
    QElapsedTimer timer;
    timer.start();

    QByteArray answer;
    while (process.state() != QProcess::NotRunning) {
        const qint64 remaining = limit - timer.elapsed();
        // The text gives the limit in seconds without trailing zeros: 30000 prints as 30, 37500 as
        // 37.5.
        if (remaining <= 0) {
            process.TerminateJob(kKillWaitMs);
            *errorText = QStringLiteral("Excel 解析超过 %1 秒已终止，请检查文件是否损坏或过大")
                             .arg(QString::number(limit / 1000.0, 'g', 12));
            return false;
        }
        // Near the end the wait shrinks to what remains: with 40 ms left it waits 40, not 100.
        process.waitForReadyRead(int(std::min<qint64>(remaining, kPollMs)));
        answer += process.readAllStandardOutput();
        process.readAllStandardError();  // never shown or kept
        // Checked each turn so that a runaway answer is stopped while it grows; exactly 67108864
        // bytes still pass.
        if (answer.size() > kMaxAnswerBytes) {
            process.TerminateJob(kKillWaitMs);
            m_hitResourceLimit = true;
            *errorText = QStringLiteral("Excel 解析组件返回结果超过安全上限");
            return false;
        }
    }
    // Picks up output that arrived between the last read and the exit.
    answer += process.readAllStandardOutput();
    process.readAllStandardError();

    // Comes before the answer is looked at: a worker that wrote complete JSON and then failed is
    // refused too.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *errorText = QStringLiteral("Excel 解析组件异常退出，未使用该文件的部分结果");
        return false;
    }
    // The size is tested again because the read after the loop may have added to it; an empty
    // answer leaves the limit flag false.
    if (answer.isEmpty() || answer.size() > kMaxAnswerBytes) {
        m_hitResourceLimit = answer.size() > kMaxAnswerBytes;
        *errorText = QStringLiteral("Excel 解析组件返回了空结果或超限结果");
        return false;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *errorText = QStringLiteral("Excel 解析组件返回了无效响应");
        return false;
    }
    const QJsonObject object = document.object();
    // The default of -1 keeps a missing or non-numeric version from matching.
    if (object.value(QStringLiteral("schemaVersion")).toInt(-1) != 1
        || object.value(QStringLiteral("requestId")).toString() != requestId) {
        *errorText = QStringLiteral("Excel 解析响应版本或请求标识不匹配");
        return false;
    }
    if (object.value(QStringLiteral("status")).toString() != QLatin1String("ok")) {
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        m_hitResourceLimit =
            error.value(QStringLiteral("code")).toString() == QLatin1String("RESOURCE_LIMIT");
        // The worker's own message reaches the user unchanged; the general text stands in when it
        // sent none.
        const QString message = error.value(QStringLiteral("message")).toString();
        *errorText = message.isEmpty() ? QStringLiteral("Excel 工作簿解析失败") : message;
        return false;
    }
    return BuildWorkbook(object, m_keepPending, workbook, errorText);
}

// Pending formulas are not kept by this reader, so a formula without a saved result refuses the
// workbook until the caller's setting says otherwise.
std::unique_ptr<FinancialWorkbookReader> MakeDefaultSpreadsheetReader()
{
    return std::make_unique<QuillanProcessWorkbookReader>();
}
