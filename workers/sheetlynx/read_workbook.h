#pragma once

#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/parse_failure.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sheetlynx {

// A date-time cell of the presentation; its display and time of day are
// written with the answer (excel_serial_to_date), not held as texts.
struct DateEntry
{
    uint32_t row = 0;     // 1-based
    uint32_t column = 0;
    double serial = 0;
    bool date1904 = false;
    bool duration = false;  // display only, no time of day
};

struct FormulaEntry
{
    bool cached = false;
    uint32_t row = 0;     // 1-based
    uint32_t column = 0;
    std::string formula;
};

struct SheetPresentation
{
    std::vector<DateEntry> dates;
    std::vector<FormulaEntry> formulas;
    std::string visibility;
};

struct ParsedSheet
{
    std::string name;
    uint32_t lastRow = 0;
    uint32_t lastColumn = 0;
    std::vector<SheetCell> cells;   // 0-based positions, row-major; DateTime written as its serial
    bool payslip = false;
    // Payslip rows, lastRow × lastColumn values; an Empty value is null.
    std::vector<const CellValue *> payslipValues;
    std::optional<SheetPresentation> presentation;
};

struct ParsedWorkbook
{
    std::unique_ptr<WorkbookSource> source;  // keeps what payslip values point into
    std::vector<ParsedSheet> sheets;
};

// Opens the workbook and turns every sheet into typed cells within the
// worker's limits. The first failure ends the read.
// prevalidated: cells collected by the pre-validation, used instead of
// parsing those worksheets again (may be null).
std::variant<ParsedWorkbook, ParseFailure> read_workbook(const std::string &path, bool includePresentation,
                                                         bool payslipRows, PrevalidatedSheets *prevalidated = nullptr);

// One row of payslip values; false when a position cannot be one.
bool cell_value_json(const std::vector<const CellValue *> &row);

} // namespace sheetlynx
