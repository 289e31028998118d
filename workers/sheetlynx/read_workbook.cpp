#include "workers/sheetlynx/read_workbook.h"

#include "workers/sheetlynx/formula_results.h"
#include "workers/sheetlynx/serial_date.h"
#include "workers/sheetlynx/text_utf.h"
#include "workers/sheetlynx/workbook_limits.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sheetlynx {
namespace {

constexpr size_t kMaxSheets = limits::kMaxSheets;
constexpr uint64_t kMaxWorkbookCells = limits::kMaxWorkbookCells;
constexpr size_t kMaxTextBytes = limits::kMaxTextBytes;
constexpr uint64_t kMaxLastRow = limits::kMaxLastRow;
constexpr uint64_t kMaxLastColumn = limits::kMaxLastColumn;
constexpr uint64_t kMaxArea = limits::kMaxSheetArea;
constexpr size_t kMaxFormulas = limits::kMaxFormulas;
constexpr uint32_t kMaxPayslipLastRowIndex = 1000;
constexpr uint32_t kMaxPayslipLastColumnIndex = 199;

const char kRangeMessage[] = "工作表行列范围超过财务报表解析上限";

struct Rectangle
{
    bool empty = true;
    uint32_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
};

Rectangle Bounds(const std::vector<SheetCell> &cells)
{
    Rectangle r;
    if (cells.empty())
        return r;
    r.empty = false;
    r.firstRow = cells.front().row;
    r.lastRow = cells.back().row;
    r.firstColumn = cells.front().column;
    r.lastColumn = cells.front().column;
    for (const SheetCell &cell : cells) {
        r.firstColumn = std::min(r.firstColumn, cell.column);
        r.lastColumn = std::max(r.lastColumn, cell.column);
    }
    return r;
}

bool IsPayslipValue(const CellValue *value)
{
    if (!value)
        return true;
    switch (value->kind) {
    case ValueKind::Empty:
    case ValueKind::Integer:
    case ValueKind::Boolean:
        return true;
    case ValueKind::Float:
        return std::isfinite(value->number);
    case ValueKind::Text:
        return value->text && value->text.Size() <= kMaxTextBytes;
    default:
        return false;
    }
}

// Builds the payslip rows; false when the sheet does not qualify or a row
// does not convert, and the sheet is then read as cells.
bool TryPayslip(ParsedSheet &sheet, const std::vector<SheetCell> &cells, const Rectangle &r)
{
    if (r.empty || r.firstRow != 0 || r.firstColumn != 0 || r.lastRow > kMaxPayslipLastRowIndex
        || r.lastColumn > kMaxPayslipLastColumnIndex)
        return false;
    const uint32_t rows = r.lastRow + 1;
    const uint32_t columns = r.lastColumn + 1;
    std::vector<const CellValue *> values(size_t(rows) * columns, nullptr);
    for (const SheetCell &cell : cells)
        values[size_t(cell.row) * columns + cell.column] = &cell.value;
    std::vector<const CellValue *> row(columns);
    for (uint32_t i = 0; i < rows; ++i) {
        std::copy_n(values.begin() + size_t(i) * columns, columns, row.begin());
        if (!cell_value_json(row))
            return false;
    }
    sheet.payslip = true;
    sheet.payslipValues = std::move(values);
    sheet.lastRow = rows;
    sheet.lastColumn = columns;
    return true;
}

// A binary workbook may store NaN or an infinity where a number stands:
// no spreadsheet holds such a number, and it shows #NUM! there.
void ShowNumbersBeyondDoubles(std::vector<SheetCell> &cells)
{
    for (SheetCell &cell : cells) {
        CellValue &value = cell.value;
        if ((value.kind == ValueKind::Float || value.kind == ValueKind::DateTime) && !std::isfinite(value.number)) {
            value.kind = ValueKind::Error;
            value.error = ErrorKind::Num;
        }
    }
}

const char *VisibilityText(Visibility visibility)
{
    switch (visibility) {
    case Visibility::Visible: return "visible";
    case Visibility::Hidden: return "hidden";
    case Visibility::VeryHidden: return "veryHidden";
    }
    return "visible";
}

// Whether a formula's saved value stands in its cell; whether it is a
// result is decided over the whole workbook (DropUnsavedResults).
bool HasResultAt(const std::vector<SheetCell> &cells, uint32_t row, uint32_t column)
{
    const SheetCell *cell = FindCell(cells, row, column);
    return cell && cell->value.kind != ValueKind::Empty;
}

Failure BuildPresentation(WorkbookSource &source, size_t index, const std::string &name,
                          const std::vector<SheetCell> &cells, SheetPresentation &out)
{
    out.visibility = "unknown";
    for (const SheetEntry &entry : source.Sheets()) {
        if (entry.name == name) {
            out.visibility = VisibilityText(entry.visibility);
            break;
        }
    }
    out.dates.reserve(static_cast<size_t>(std::count_if(cells.begin(), cells.end(), [](const SheetCell &cell) {
        return cell.value.kind == ValueKind::DateTime;
    })));
    for (const SheetCell &cell : cells) {
        if (cell.value.kind != ValueKind::DateTime)
            continue;
        DateEntry entry;
        entry.row = cell.row + 1;
        entry.column = cell.column + 1;
        entry.serial = cell.value.number;
        entry.date1904 = cell.value.date1904;
        entry.duration = cell.value.duration;
        out.dates.push_back(entry);
    }
    std::vector<FormulaCell> formulas;
    if (!source.ReadFormulas(index, formulas))
        return InvalidWorkbook("附件公式元数据无法读取");
    NormaliseFormulas(formulas);
    for (FormulaCell &formula : formulas) {
        if (formula.formula.size() > kMaxTextBytes || out.formulas.size() >= kMaxFormulas)
            return ResourceLimit("公式元数据超过上限");
        const uint64_t row = uint64_t(formula.row) + 1;
        const uint64_t column = uint64_t(formula.column) + 1;
        if (row > kMaxLastRow || column > kMaxLastColumn || row * column > kMaxArea)
            return ResourceLimit(kRangeMessage);
        FormulaEntry entry;
        entry.cached = HasResultAt(cells, formula.row, formula.column) || formula.emptyText;
        entry.row = static_cast<uint32_t>(row);
        entry.column = static_cast<uint32_t>(column);
        entry.formula = std::move(formula.formula);
        out.formulas.push_back(std::move(entry));
    }
    return std::nullopt;
}

std::unique_ptr<WorkbookSource> OpenByExtension(const std::string &path, PrevalidatedSheets *prevalidated)
{
    const std::string extension = RawExtension(path);
    if (extension == "xls")
        return OpenXls(path);
    if (extension == "xlsx")
        return OpenXlsx(path, prevalidated);
    // Another letter case: the name says little, so every format is tried.
    if (auto source = OpenXls(path))
        return source;
    if (auto source = OpenXlsx(path, prevalidated))
        return source;
    if (auto source = OpenXlsb(path))
        return source;
    return OpenOds(path);
}

// Programs that "export to Excel" often write an HTML, XML or tab-separated
// table under an Excel name: text without the control bytes (NUL among
// them) every binary or zipped workbook holds in its first bytes, or UTF-16
// text with its byte order mark.
bool LooksLikeTextTable(const std::string &path)
{
    std::ifstream stream(path, std::ios::binary);
    char head[512];
    stream.read(head, sizeof head);
    const std::string bytes(head, size_t(stream.gcount()));
    if (bytes.empty())
        return false;
    if (bytes.compare(0, 2, "\xff\xfe") == 0 || bytes.compare(0, 2, "\xfe\xff") == 0)
        return true;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7f;
    });
}

} // namespace

bool cell_value_json(const std::vector<const CellValue *> &row)
{
    return std::all_of(row.begin(), row.end(), IsPayslipValue);
}

std::variant<ParsedWorkbook, ParseFailure> read_workbook(const std::string &path, bool includePresentation,
                                                         bool payslipRows, PrevalidatedSheets *prevalidated)
{
    ParsedWorkbook workbook;
    workbook.source = OpenByExtension(path, prevalidated);
    if (!workbook.source) {
        if (LooksLikeTextTable(path))
            return InvalidWorkbook("无法识别或打开 Excel 工作簿：该文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），"
                                   "请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。");
        return InvalidWorkbook("无法识别或打开 Excel 工作簿");
    }
    WorkbookSource &source = *workbook.source;
    const std::vector<SheetEntry> entries = source.Sheets();
    if (entries.empty())
        return InvalidWorkbook("工作簿不包含工作表");
    if (entries.size() > kMaxSheets)
        return ResourceLimit("工作表数量超过上限");
    const bool payslipMode = payslipRows && !includePresentation && entries.size() == 1;
    if (includePresentation)
        source.ExpectFormulas();

    workbook.sheets.reserve(entries.size());  // payslip rows point into the cell lists
    uint64_t workbookCells = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        ParsedSheet sheet;
        sheet.name = entries[index].name;
        std::vector<SheetCell> cells;
        if (!source.ReadValues(index, cells))
            return InvalidWorkbook("工作表内容无法读取");
        NormaliseCells(cells);
        ShowNumbersBeyondDoubles(cells);
        const Rectangle bounds = Bounds(cells);

        if (payslipMode && TryPayslip(sheet, cells, bounds)) {
            sheet.cells = std::move(cells);  // the rows point into these
            workbook.sheets.push_back(std::move(sheet));
            continue;
        }

        for (const SheetCell &cell : cells) {
            if (++workbookCells > kMaxWorkbookCells)
                return ResourceLimit("工作簿非空单元格超过上限");
            const CellValue &value = cell.value;
            if (value.text && value.text.Size() > kMaxTextBytes)
                return ResourceLimit("单元格文本超过上限");
            if (value.kind == ValueKind::DateTime && !includePresentation)
                return InvalidWorkbook("Excel 日期数值无效");
        }
        if (!bounds.empty) {
            const uint64_t lastRow = uint64_t(bounds.lastRow) + 1;
            const uint64_t lastColumn = uint64_t(bounds.lastColumn) + 1;
            if (lastRow > kMaxLastRow || lastColumn > kMaxLastColumn || lastRow * lastColumn > kMaxArea)
                return ResourceLimit(kRangeMessage);
            sheet.lastRow = static_cast<uint32_t>(lastRow);
            sheet.lastColumn = static_cast<uint32_t>(lastColumn);
        }
        if (includePresentation) {
            SheetPresentation presentation;
            if (Failure failure = BuildPresentation(source, index, sheet.name, cells, presentation))
                return *failure;
            sheet.presentation = std::move(presentation);
        }
        sheet.cells = std::move(cells);
        workbook.sheets.push_back(std::move(sheet));
    }
    if (includePresentation && source.CalculatedOnOpen())
        DropUnsavedResults(workbook.sheets);
    return workbook;
}

} // namespace sheetlynx
