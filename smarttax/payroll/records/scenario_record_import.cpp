/*
 * Imports the people or shareholder rows of a scenario from a CSV file or a workbook. Both sources
 * are turned into a TextTable and pass through MapRecordRows, which finds the header by the
 * scenario's fields, checks the money unit and validates each cell. A workbook may have several
 * sheets, of which exactly one has to yield rows. The result is two lists with equal indexes, the
 * values by field key and the names, and both are assigned only after all checks have passed.
 */
#include "smarttax/payroll/records/scenario_record_import.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/engine/scenario_records.h"
#include "common/total_row_label.h"
#include "vavorari/import/quillan_process_workbook_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace smarttax {

namespace {

constexpr qint64 kMaxCsvBytes = 5 * 1024 * 1024;
constexpr int kHeaderSearchRows = 20;
// The row and column limits are applied to workbook sheets before they are copied into a table; a
// CSV file is bounded by its size in bytes.
constexpr int kMaxSheetRows = 5000;
constexpr int kMaxSheetColumns = 64;
constexpr int kMaxNameLength = 100;

// These ids switch on the stricter rules for empty cells, names and sheet errors. They must equal
// the scenario ids, as a mismatch would drop those rules without any error.
const char kBatchPlanning[] = "batch-planning";
const char kMonthlyPayroll[] = "monthly-payroll";

QString HeaderMessage()
{
    return QStringLiteral("未找到完整且无重复的输入表头。请使用本页模板或批量工资／减资模板；导入金额单位固定为元。");
}

// Further header texts by field key, separated by "|". An unknown key gives an empty string, and
// then just the key and the label are accepted.
QString BuiltInAliases(const QString &key)
{
    static const QHash<QString, QString> aliases {
        {QStringLiteral("gross"), QStringLiteral("税前年总收入|年收入|全年税前总收入")},
        {QStringLiteral("social"), QStringLiteral("每月社保个人承担金额")},
        {QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额")},
        {QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额")},
        {QStringLiteral("ownerType"), QStringLiteral("身份")},
        {QStringLiteral("investment"), QStringLiteral("投资金额")},
        {QStringLiteral("paid"), QStringLiteral("实缴金额")},
        {QStringLiteral("reduction"), QStringLiteral("减资金额")},
        {QStringLiteral("received"), QStringLiteral("到手金额")},
    };
    return aliases.value(key);
}

QStringList AcceptedHeaders(const ScenarioField &field)
{
    QStringList texts {field.key, field.label};
    const QString aliases = BuiltInAliases(field.key);
    if (!aliases.isEmpty())
        texts += aliases.split(QLatin1Char('|'));
    QStringList accepted;
    for (const QString &text : texts) {
        const QString normalized = NormalizeHeaderText(text);
        // An empty entry would match every blank header cell, so it must not get into the list.
        if (!normalized.isEmpty())
            accepted.append(normalized);
    }
    return accepted;
}

// Covers short rows and the column -1 that stands for "no name column".
QString CellAt(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

// Plain decimal notation only: no group separators, currency, percent,
// "inf" or "nan".
bool ReadPlainNumber(const QString &text, double *value)
{
    // Screens the text before the conversion: "12.", ".5" and "1e3" pass.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    *value = QLocale::c().toDouble(text, &ok);
    return ok;
}

// Every record column mapped to exactly one cell of the row, or an empty map.
QVector<int> MatchHeader(const QStringList &row, const QList<QStringList> &accepted)
{
    QVector<int> positions(accepted.size(), -1);
    bool complete = true;
    QStringList normalizedCells;
    normalizedCells.reserve(row.size());
    for (const QString &cell : row)
        normalizedCells.append(NormalizeHeaderText(cell));
    for (int field = 0; field < accepted.size(); ++field) {
        int matches = 0;
        for (int column = 0; column < normalizedCells.size(); ++column) {
            if (accepted.at(field).contains(normalizedCells.at(column))) {
                ++matches;
                positions[field] = column;
            }
        }
        // No match means a missing column, two mean an ambiguous one, for example "年收入" beside
        // "全年税前总收入". Either way this row is no header.
        if (matches != 1)
            complete = false;
    }
    return complete ? positions : QVector<int>();
}

bool ReadFieldValue(const ScenarioField &field, const QString &text, bool monthly, bool batch, double *value)
{
    double number = 0;
    if (field.kind == FieldKind::Choice) {
        // A choice may be given as its option text or as the number behind it. An empty cell is
        // neither and fails, so it does not fall back to 0 or to the default.
        const int option = field.options.indexOf(text);
        if (option >= 0 && option < field.optionValues.size())
            number = field.optionValues.at(option);
        else if (!ReadPlainNumber(text, &number))
            return false;
        if (!field.optionValues.contains(number))
            return false;
    } else if (text.isEmpty()) {
        // Outside the monthly payroll an empty cell stands for 0, which still has to pass the
        // range check below.
        if (monthly)
            return false;
        number = 0;
    } else if (!ReadPlainNumber(text, &number)) {
        return false;
    }
    // Batch planning needs a real income: an empty cell has become 0 by now and could pass a
    // minimum of 0 further down.
    if (batch && field.key == QLatin1String("gross") && (text.isEmpty() || !(number > 0) || number > field.maximum))
        return false;
    if (!std::isfinite(number) || number < field.minimum || number > field.maximum)
        return false;
    if (field.wholeNumber && number != std::floor(number))
        return false;
    if (field.kind == FieldKind::Amount) {
        // The tolerance absorbs binary rounding: 19.99 * 100 may land a hair off 1999 and passes,
        // while 1.005 is half a cent off and fails. The value itself is stored in yuan, not
        // rounded.
        const double cents = number * 100;
        if (std::fabs(cents - std::round(cents)) >= 0.0001)
            return false;
    }
    *value = number;
    return true;
}

bool ReadCsvTable(const QString &path, TextTable *table, QString *message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *message = file.errorString();
        return false;
    }
    if (file.size() > kMaxCsvBytes) {
        *message = QStringLiteral("CSV 文件超过 5 MB。");
        return false;
    }
    // Read one byte past the limit so a file that grew since size() is
    // still refused.
    QByteArray bytes = file.read(kMaxCsvBytes + 1);
    if (bytes.size() > kMaxCsvBytes) {
        *message = QStringLiteral("CSV 文件超过 5 MB。");
        return false;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromUtf8(bytes);
    // Left in place, the mark would become part of the first cell and keep that header from
    // matching.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Decoding puts this character where bytes are not valid UTF-8, which is how a file in another
    // encoding shows itself.
    if (text.contains(QChar(QChar::ReplacementCharacter))) {
        *message = QStringLiteral("CSV 请保存为 UTF-8 编码。");
        return false;
    }
    return ParseCsvText(text, table, message);
}

TextTable SheetTable(const WorkbookSheet &sheet)
{
    TextTable table;
    table.reserve(sheet.LastRow());
    // Blank rows are kept, so that a table index plus one is still the row number in the sheet.
    for (qint32 row = 0; row < sheet.LastRow(); ++row) {
        QStringList cells;
        cells.reserve(sheet.LastColumn());
        for (qint32 column = 0; column < sheet.LastColumn(); ++column)
            cells.append(sheet.CellText(row, column));
        table.append(cells);
    }
    return table;
}

bool ImportWorkbook(const QString &path, const SmartTaxScenario &scenario, QList<RecordRow> *rows, QStringList *names,
                    QString *message)
{
    SpreadsheetWorkbook workbook;
    QString error;
    {
        // The reader lives only within this block; the sheets are mapped from workbook alone.
        QuillanProcessWorkbookReader reader;
        if (!reader.ReadWorkbook(path, &workbook, &error)) {
            *message = error;
            return false;
        }
    }
    const bool batch = scenario.id == QLatin1String(kBatchPlanning);
    int sheetsWithData = 0;
    QList<RecordRow> foundRows;
    QStringList foundNames;
    QString current;
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        const WorkbookSheet *sheet = workbook.SheetAt(index);
        // Applies to each sheet reached, whether or not it has a header, so one oversized sheet
        // refuses the workbook.
        if (sheet->LastRow() > kMaxSheetRows || sheet->LastColumn() > kMaxSheetColumns) {
            *message = QStringLiteral("输入表范围过大，请另存本次人员或股东数据后导入（最多 5,000 行、64 列）。");
            return false;
        }
        QList<RecordRow> sheetRows;
        QStringList sheetNames;
        QString sheetMessage;
        bool headerFound = false;
        if (MapRecordRows(SheetTable(*sheet), scenario, &sheetRows, &sheetNames, &sheetMessage, &headerFound)) {
            ++sheetsWithData;
            foundRows = sheetRows;
            foundNames = sheetNames;
            continue;
        }
        // In batch planning a sheet with a proper header and a bad row stops the import. In other
        // scenarios such a sheet is passed over, and its message is shown only if no sheet can be
        // imported.
        if (batch && headerFound) {
            *message = QStringLiteral("工作表“%1”：%2").arg(sheet->Name(), sheetMessage);
            return false;
        }
        // Keeps the message of the latest failed sheet for the case that none succeeds.
        if (sheetsWithData == 0)
            current = sheetMessage;
    }
    if (sheetsWithData > 1) {
        *message = QStringLiteral("多个工作表都包含可导入数据，请仅保留本次要导入的一张表。");
        return false;
    }
    if (sheetsWithData == 0) {
        // A workbook without sheets has nothing that could hold a header.
        *message = current.isEmpty() ? HeaderMessage() : current;
        return false;
    }
    *rows = foundRows;
    *names = foundNames;
    message->clear();
    return true;
}

}   // namespace

bool MapRecordRows(const TextTable &table, const SmartTaxScenario &scenario, QList<RecordRow> *rows, QStringList *names,
                   QString *message, bool *headerFound)
{
    // The caller may pass no pointer. When it does, the flag tells a table without a header from
    // one whose rows were refused.
    if (headerFound)
        *headerFound = false;
    if (table.isEmpty()) {
        *message = HeaderMessage();
        return false;
    }
    const QList<ScenarioField> &fields = scenario.extraFields;
    QList<QStringList> accepted;
    for (const ScenarioField &field : fields)
        accepted.append(AcceptedHeaders(field));

    int headerRow = -1;
    QVector<int> positions;
    const int candidates = qMin(table.size(), kHeaderSearchRows);
    // Title lines above the header are allowed, but the header must stand within the first
    // kHeaderSearchRows rows.
    for (int h = 0; h < candidates && headerRow < 0; ++h) {
        positions = MatchHeader(table.at(h), accepted);
        if (!positions.isEmpty())
            headerRow = h;
    }
    if (headerRow < 0) {
        *message = HeaderMessage();
        return false;
    }
    if (headerFound)
        *headerFound = true;

    // Looks at the raw cells because normalising removes 元. Titles above the header are included,
    // since the unit often stands there.
    for (int r = 0; r <= headerRow; ++r) {
        for (const QString &cell : table.at(r)) {
            if (cell.contains(QStringLiteral("万元"))) {
                *message = QStringLiteral("输入表标注为万元；请先换算为元后导入。");
                return false;
            }
        }
    }

    // Names are optional: without such a column this stays -1 and each name comes out empty. If
    // several cells qualify, the last one is taken.
    int nameColumn = -1;
    const QStringList &header = table.at(headerRow);
    for (int column = 0; column < header.size(); ++column) {
        const QString normalized = NormalizeHeaderText(header.at(column));
        if (normalized == QLatin1String("name") || normalized == QStringLiteral("姓名")
            || normalized == QStringLiteral("名称"))
            nameColumn = column;
    }

    const bool batch = scenario.id == QLatin1String(kBatchPlanning);
    const bool monthly = scenario.id == QLatin1String(kMonthlyPayroll);
    const int limit = RecordRowLimit(scenario.id);
    QList<RecordRow> records;
    QStringList rowNames;
    for (int r = headerRow + 1; r < table.size(); ++r) {
        const QStringList &row = table.at(r);
        const int n = r + 1;
        bool content = false;
        // Columns that belong to no field do not count, so a row with just a remark is skipped.
        for (int position : qAsConst(positions))
            content = content || !CellAt(row, position).trimmed().isEmpty();
        // In batch planning a name alone makes the row count, so a person without an income is
        // reported as an error. Elsewhere such a row is skipped.
        if (batch && !CellAt(row, nameColumn).trimmed().isEmpty())
            content = true;
        // A total counts its people twice and a signature line is nobody.
        if (!content || IsTotalOrSignatureRow(row, nameColumn))
            continue;

        RecordRow record;
        for (int field = 0; field < fields.size(); ++field) {
            const ScenarioField &column = fields.at(field);
            const QString text = CellAt(row, positions.at(field)).trimmed();
            // Comes before ReadFieldValue, which would also refuse the empty cell, to give the
            // clearer advice to enter 0. Blanks were trimmed, so they count as missing.
            if (monthly && text.isEmpty()) {
                *message = QStringLiteral("第 %1 行“%2”缺项；无金额请明确填 0。").arg(n).arg(column.label);
                return false;
            }
            double value = 0;
            if (!ReadFieldValue(column, text, monthly, batch, &value)) {
                *message = QStringLiteral("第 %1 行“%2”无效，请检查数值、选项及金额小数位。").arg(n).arg(column.label);
                return false;
            }
            record.insert(column.key, value);
        }
        // Taken over untrimmed and possibly empty; the length check counts any surrounding blanks.
        const QString name = CellAt(row, nameColumn);
        if (name.size() > kMaxNameLength) {
            *message = QStringLiteral("第 %1 行名称超过 100 个字符。").arg(n);
            return false;
        }
        // Both lists grow together, so a name always has the index of its record.
        records.append(record);
        rowNames.append(name);
        if (records.size() > limit) {
            *message = QStringLiteral("导入行数超过当前场景限制（最多 %1 行）。").arg(limit);
            return false;
        }
    }
    if (records.isEmpty()) {
        *message = QStringLiteral("表格没有可导入的输入行。");
        return false;
    }
    *rows = records;
    *names = rowNames;
    message->clear();
    return true;
}

bool ImportScenarioRecords(const QString &path, const SmartTaxScenario &scenario, QList<RecordRow> *rows,
                           QStringList *names, QString *message)
{
    // Without fields MatchHeader would return an empty map for every row, which reads as "no
    // header", so the case gets its own message here.
    if (scenario.extraFields.isEmpty()) {
        *message = QStringLiteral("此场景没有可导入的人员或股东表。");
        return false;
    }
    // The suffix alone decides, in either case of letters; whatever is not csv goes to the
    // workbook reader.
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        TextTable table;
        if (!ReadCsvTable(path, &table, message))
            return false;
        return MapRecordRows(table, scenario, rows, names, message);
    }
    return ImportWorkbook(path, scenario, rows, names, message);
}

}   // namespace smarttax
