/*
 * Turns a payroll workbook into a list of employees with amounts in cents, all or nothing.
 * ReadPayrollWorkbook checks the suffix and has the reader fill a workbook; ParsePayrollWorkbook
 * then tries its sheets and accepts exactly one match. For each sheet ParsePayrollSheet locates
 * the header row, checks the money unit and validates row after row into a local list, which
 * reaches the caller after the last check. DescribePayrollImportProblem recognises errors by their
 * opening words, so a message reworded in the parser has to be changed there too.
 */
#include "smarttax/payroll/payroll_workbook_import.h"

#include "common/number_format.h"
#include "common/total_row_label.h"
#include "vavorari/import/quillan_process_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace smarttax {

namespace {

constexpr int kHeaderSearchRows = 40;
constexpr int kCellText = 1;
constexpr int kCellNumber = 2;
constexpr int kCellBoolean = 3;

// The three columns named here may be missing from a sheet. Their position then stays -1, which
// ImportCellText reads as an empty cell.
bool IsRequired(int column)
{
    return column != PayrollColumn::GrossPay && column != PayrollColumn::NetPay && column != PayrollColumn::PeriodTax;
}

// Compared as whole normalised texts, so an entry written with a space would not match. A column
// listed here is tolerated while its cells are empty or zero.
const QStringList &UnsupportedHeaders()
{
    static const QStringList headers {QStringLiteral("累计免税收入"), QStringLiteral("累计其他扣除"),
                                      QStringLiteral("累计其他依法扣除"), QStringLiteral("累计减免税额"),
                                      QStringLiteral("减免税额")};
    return headers;
}

QString RowMessage(const QString &text, int row)
{
    return text.arg(row);
}

// The pointer goes into e and is valid only as long as e is. Gross and net pay give nullptr
// because they share salaryAmount and need the choice of direction made in ParsePayrollSheet.
qint64 *AmountField(PayrollEmployee &e, int column)
{
    switch (column) {
    case PayrollColumn::CumulativeIncome:
        return &e.cumulativeIncome;
    case PayrollColumn::CumulativeDeduction:
        return &e.cumulativeDeduction;
    case PayrollColumn::CumulativeSpecialDeduction:
        return &e.cumulativeSpecialDeduction;
    case PayrollColumn::CumulativeAdditionalDeduction:
        return &e.cumulativeAdditionalDeduction;
    case PayrollColumn::CumulativeTaxPaid:
        return &e.cumulativeTaxPaid;
    case PayrollColumn::SocialInsurance:
        return &e.socialInsurance;
    case PayrollColumn::HousingFund:
        return &e.housingFund;
    case PayrollColumn::AdditionalDeduction:
        return &e.additionalDeduction;
    default:
        return nullptr;
    }
}

QStringList RowTexts(const WorkbookSheet &sheet, int row)
{
    QStringList texts;
    texts.reserve(sheet.LastColumn());
    for (int column = 0; column < sheet.LastColumn(); ++column)
        texts.append(ImportCellText(sheet, row, column));
    return texts;
}

}   // namespace

// The position in this list is the PayrollColumn value, so entries must stay in column order.
// Texts must be written as NormalizePayrollHeader would return them. The whole text has to match,
// which keeps "附加扣除" apart from "累计附加扣除".
const QList<QStringList> &PayrollHeaderAliases()
{
    static const QList<QStringList> aliases {
        {QStringLiteral("姓名")},
        {QStringLiteral("累计收入")},
        {QStringLiteral("累计减除费用")},
        {QStringLiteral("累计专项扣除")},
        {QStringLiteral("累计附加扣除"), QStringLiteral("累计专项附加扣除")},
        {QStringLiteral("累计已缴税额"), QStringLiteral("累计已缴税款"), QStringLiteral("累计已预扣预缴税额")},
        {QStringLiteral("发放工资")},
        {QStringLiteral("到手工资")},
        {QStringLiteral("社保"), QStringLiteral("社会保险费")},
        {QStringLiteral("公积金"), QStringLiteral("住房公积金")},
        {QStringLiteral("附加扣除"), QStringLiteral("专项附加扣除合计")},
        {QStringLiteral("本期应缴税额")},
    };
    return aliases;
}

// Spaces, line breaks and ideographic spaces go everywhere, other white space only at the ends. A
// header wrapped as "累计", line break, "收入" thus compares as "累计收入".
QString NormalizePayrollHeader(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    t.remove(QChar(0x3000));
    return t.trimmed();
}

QString ImportCellText(const WorkbookSheet &sheet, int row, int column)
{
    if (column < 0)
        return QString();
    // As the sheet shows the number, not its last binary digits.
    if (sheet.CellType(row, column) == kCellNumber)
        return FormatGeneralNumber(sheet.CellNumber(row, column));
    // Trimming makes a cell of blanks count as empty in the checks for content and for gross or
    // net pay.
    return sheet.CellText(row, column).trimmed();
}

bool ImportCellCents(const WorkbookSheet &sheet, int row, int column, qint64 *cents)
{
    if (column < 0)
        return false;
    const int type = sheet.CellType(row, column);
    if (type == kCellNumber) {
        const double v = sheet.CellNumber(row, column);
        // The upper bound is in yuan and gives at most 100,000,000,000 cents, far inside qint64,
        // so the conversion below cannot overflow.
        if (!std::isfinite(v) || v < 0 || v > 1000000000.0)
            return false;
        const double d = v * 100;
        // Allows for binary fractions while refusing a third decimal: 0.29 * 100 comes out just
        // under 29 and is rounded to 29 cents, but 1.234 gives 123.4, which is 0.4 away from a
        // whole cent.
        if (std::fabs(d - std::round(d)) > 0.0001)
            return false;
        *cents = qint64(std::round(d));
        return true;
    }
    // These types fail instead of giving an amount, so a TRUE cannot pass as 1.
    if (type == 0 || type == kCellBoolean)
        return false;
    return ParseMoneyText(ImportCellText(sheet, row, column), cents);
}

bool ParsePayrollSheet(const WorkbookSheet &sheet, QList<PayrollEmployee> *employees, QString *error,
                       bool *headerRecognised)
{
    *headerRecognised = false;
    // A false return with an empty error and *headerRecognised false means "not a payroll sheet",
    // and ParsePayrollWorkbook moves on. False with *headerRecognised true stops the whole
    // workbook.
    error->clear();
    const QList<QStringList> &aliases = PayrollHeaderAliases();
    const QStringList headers = PayrollColumnHeaders();
    int headerRow = -1;
    QVector<int> columns;
    const int searchRows = qMin(sheet.LastRow(), kHeaderSearchRows);
    for (int r = 0; r < searchRows && headerRow < 0; ++r) {
        // Started afresh for each row, so a header cannot be pieced together from columns found in
        // different rows, apart from the look at the cell directly above.
        QVector<int> found(PayrollColumn::Count, -1);
        for (int i = 0; i < PayrollColumn::Count; ++i) {
            for (int j = 0; j < sheet.LastColumn(); ++j) {
                QString t = NormalizePayrollHeader(sheet.CellText(r, j));
                // A header merged over two rows leaves the lower cell empty.
                if (!aliases.at(i).contains(t) && r > 0 && t.isEmpty())
                    t = NormalizePayrollHeader(sheet.CellText(r - 1, j));
                if (!aliases.at(i).contains(t))
                    continue;
                // Two columns for one field are ambiguous, also under different aliases such as
                // "社保" and "社会保险费". The sheet fails at once, even if other required columns are
                // still missing in this row.
                if (found.at(i) >= 0) {
                    *headerRecognised = true;
                    *error = QStringLiteral("表头重复：%1。请保留唯一列。").arg(headers.at(i));
                    return false;
                }
                found[i] = j;
            }
        }
        bool complete = true;
        for (int i = 0; i < PayrollColumn::Count; ++i)
            complete = complete && (!IsRequired(i) || found.at(i) >= 0);
        // The first complete row wins and ends the search through the loop condition.
        if (complete) {
            headerRow = r;
            columns = found;
        }
    }
    if (headerRow < 0)
        return false;
    *headerRecognised = true;

    // Amounts are read as yuan, so a 5 meant as 5万元 would come in as 5 yuan. The unit may stand in
    // a title or note above the table, hence the search of every cell down to the header row.
    for (int r = 0; r <= headerRow; ++r) {
        for (int j = 0; j < sheet.LastColumn(); ++j) {
            if (sheet.CellText(r, j).contains(QStringLiteral("万元"))) {
                *error = QStringLiteral("本页导入金额单位为元；文件标为万元，请先换算后导入。");
                return false;
            }
        }
    }

    // Column positions and their header texts, kept at equal indexes so the error below can name
    // the column.
    QVector<int> unsupported;
    QStringList unsupportedTexts;
    for (int j = 0; j < sheet.LastColumn(); ++j) {
        // Read like the header search: a column merged over both header rows
        // names itself in the upper cell, and its amounts must not pass
        // unchecked.
        QString t = NormalizePayrollHeader(sheet.CellText(headerRow, j));
        if (t.isEmpty() && headerRow > 0)
            t = NormalizePayrollHeader(sheet.CellText(headerRow - 1, j));
        if (UnsupportedHeaders().contains(t)) {
            unsupported.append(j);
            unsupportedTexts.append(t);
        }
    }

    QList<PayrollEmployee> list;
    for (int r = headerRow + 1; r < sheet.LastRow(); ++r) {
        // Row number as the spreadsheet shows it: index 4 is reported as row 5.
        const int n = r + 1;
        bool counts = false;
        // One filled input cell makes the row count, so a row with amounts but no name is reported
        // below and not silently dropped. A row with nothing but a tax result is passed over.
        for (int i = PayrollColumn::Name; i <= PayrollColumn::AdditionalDeduction && !counts; ++i)
            counts = !ImportCellText(sheet, r, columns.at(i)).isEmpty();
        // Tested before the name and amounts, so that a total or signature row neither becomes an
        // employee nor fails the import.
        if (!counts || IsTotalOrSignatureRow(RowTexts(sheet, r), columns.at(PayrollColumn::Name)))
            continue;

        PayrollEmployee e;
        e.name = ImportCellText(sheet, r, columns.at(PayrollColumn::Name));
        if (e.name.isEmpty() || e.name.size() > 100) {
            *error = RowMessage(QStringLiteral("第 %1 行姓名缺失或过长。"), n);
            return false;
        }
        for (int k = 0; k < unsupported.size(); ++k) {
            const int j = unsupported.at(k);
            if (ImportCellText(sheet, r, j).isEmpty())
                continue;
            qint64 cents = 0;
            // The table has no place for these deductions, and leaving one out would change the
            // tax. An explicit 0 passes; an unreadable cell is treated like a non-zero one.
            if (!ImportCellCents(sheet, r, j, &cents) || cents != 0) {
                *error =
                    QStringLiteral("第 %1 行含非零或无效的“%2”；12列表不包含该扣除，请先核对口径，不能忽略后计算。")
                        .arg(n)
                        .arg(unsupportedTexts.at(k));
                return false;
            }
        }
        for (int i = PayrollColumn::CumulativeIncome; i <= PayrollColumn::AdditionalDeduction; ++i) {
            qint64 *field = AmountField(e, i);
            // The range runs across gross and net pay, which have no field of their own; they are
            // handled after this loop.
            if (!field)
                continue;
            if (!ImportCellCents(sheet, r, columns.at(i), field)) {
                *error = QStringLiteral("第 %1 行“%2”须明确填写非负金额，最多两位小数；无金额填0。")
                             .arg(n)
                             .arg(headers.at(i));
                return false;
            }
        }
        const int grossColumn = columns.at(PayrollColumn::GrossPay);
        const int netColumn = columns.at(PayrollColumn::NetPay);
        const bool gross = !ImportCellText(sheet, r, grossColumn).isEmpty();
        const bool net = !ImportCellText(sheet, r, netColumn).isEmpty();
        // One of the two is the input and the other follows from it, so with both filled there is
        // no telling which should win. An explicit 0 counts as filled.
        if (gross && net) {
            *error = RowMessage(
                QStringLiteral("第 %1 行同时填写发放工资和到手工资；请选择一个输入方向，清空另一列再导入。"), n);
            return false;
        }
        if (gross || net) {
            // Records which way to calculate: true when salaryAmount holds take-home pay, false
            // when it holds gross pay.
            e.netIsInput = net;
            if (!ImportCellCents(sheet, r, net ? netColumn : grossColumn, &e.salaryAmount)) {
                *error = RowMessage(QStringLiteral("第 %1 行工资金额无效。"), n);
                return false;
            }
        } else {
            // Marks a salary not yet entered. Zero cannot serve for this because 0 is a valid
            // amount in the sheet.
            e.salaryAmount = -1;
            e.netIsInput = false;
        }
        if (e.cumulativeDeduction > kPayrollMaxDeductionCents) {
            *error = RowMessage(QStringLiteral("第 %1 行累计减除费用超过60000元，请核对年度。"), n);
            return false;
        }
        list.append(e);
        // Checked after the append, so a list of exactly the maximum passes and the next employee
        // stops the import. Skipped rows do not count.
        if (list.size() > kPayrollMaxEmployees) {
            *error = QStringLiteral("一次最多导入200位员工；原数据未改变。");
            return false;
        }
    }
    // The header was recognised by now, so a sheet with a header and no employees fails the
    // workbook even if another sheet holds the data.
    if (list.isEmpty()) {
        *error = QStringLiteral("表内没有员工记录；原数据未改变。");
        return false;
    }
    *employees = list;
    return true;
}

// Sheets without a payroll header are ignored, but a recognised sheet with an error ends the
// import, so a faulty table is not passed over in favour of another one. kept holds the latest
// match and is used only when it was the single one.
bool ParsePayrollWorkbook(const SpreadsheetWorkbook &workbook, QList<PayrollEmployee> *employees, QString *error)
{
    error->clear();
    int matches = 0;
    QList<PayrollEmployee> kept;
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        QList<PayrollEmployee> sheetEmployees;
        QString sheetError;
        bool recognised = false;
        if (ParsePayrollSheet(*workbook.SheetAt(index), &sheetEmployees, &sheetError, &recognised)) {
            ++matches;
            kept = sheetEmployees;
        } else if (recognised) {
            *error = sheetError;
            return false;
        }
    }
    if (matches == 1) {
        *employees = kept;
        return true;
    }
    *error = matches == 0 ? QStringLiteral("未找到完整表头：姓名、五项累计数据及社保、公积金、附加扣除。"
                                           "请使用本页12列表头，金额按元；原扣缴端列名不同需先核对。 ")
                          : QStringLiteral("多个工作表均符合表头，无法唯一确定；请只保留一个待导入工作表。");
    return false;
}

bool ReadPayrollWorkbook(const QString &path, QList<PayrollEmployee> *employees, QString *error)
{
    const QString suffix = QFileInfo(path).suffix();
    // Only the file name is judged here; whether the content can be read is left to the reader.
    if (suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) != 0
        && suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("请选择 Excel .xls 或 .xlsx 文件。");
        return false;
    }
    SpreadsheetWorkbook workbook;
    QuillanProcessWorkbookReader reader;
    if (!reader.ReadWorkbook(path, &workbook, error))
        return false;
    return ParsePayrollWorkbook(workbook, employees, error);
}

QString DescribePayrollImportProblem(const QString &error)
{
    // Splits the row number from the rest, so that the tests below can compare fixed wording
    // whatever the row.
    static const QRegularExpression rowPrefix(QStringLiteral("^第 ([0-9]{1,7}) 行"));
    const QRegularExpressionMatch match = rowPrefix.match(error);
    if (match.hasMatch()) {
        const QString prefix = QStringLiteral("第 %1 行").arg(match.captured(1));
        const QString rest = error.mid(match.capturedLength());
        if (rest.startsWith(QStringLiteral("同时填写发放工资和到手工资")))
            return prefix + QStringLiteral("同时填写了“发放工资”和“到手工资”，请保留其中一项再导入。");
        if (rest.startsWith(QStringLiteral("姓名缺失或过长")))
            return prefix + QStringLiteral("姓名缺失或过长，请核对后重新导入。");
        if (rest.startsWith(QStringLiteral("含非零或无效")))
            return prefix + QStringLiteral("含当前表格不支持的扣除项，请核对后重新导入。");
        // The broadest test comes last. It catches both the message for a single amount column and
        // "工资金额无效", since both contain "金额".
        if (rest.contains(QStringLiteral("金额")))
            return prefix + QStringLiteral("金额格式有误，请填写非负金额，最多保留两位小数。");
    }
    if (error.startsWith(QStringLiteral("本页导入金额单位为元")))
        return QStringLiteral("表格以万元为单位，请先换算为元再导入。");
    if (error.startsWith(QStringLiteral("多个工作表均符合表头")))
        return QStringLiteral("多个工作表均符合表头，请只保留一个待导入工作表。");
    // Also reached by row errors without a match above, such as a cumulative deduction over the
    // limit.
    return QString();
}

}   // namespace smarttax
