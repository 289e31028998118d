#pragma once

#include "workers/sheetlynx/workbook_limits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sheetlynx {

enum class ValueKind : uint8_t {
    Empty,
    Integer,
    Float,
    Text,
    Boolean,
    DateTime,      // a numeric cell whose number format is a date, time or duration
    DateTimeIso,   // ISO 8601 date-time text
    DurationIso,   // ISO 8601 duration text
    Error,
};

// The eight error kinds, in this order.
enum class ErrorKind : uint8_t { Div0, NotAvailable, Name, Null, Num, Ref, Value, GettingData };

const char *ErrorText(ErrorKind kind);

// Texts are shared: a shared-string table entry may stand in many cells.
using SharedText = std::shared_ptr<const std::string>;

struct CellValue
{
    ValueKind kind = ValueKind::Empty;
    ErrorKind error = ErrorKind::Value;
    bool boolean = false;
    bool date1904 = false;   // DateTime only
    bool duration = false;   // DateTime only: a duration rather than a date or time
    // One or the other by kind: a sheet's cells are held at once, so each
    // byte counts.
    union {
        int64_t integer;     // Integer
        double number = 0.0; // Float and DateTime (serial number)
    };
    SharedText text;         // Text, DateTimeIso, DurationIso
};

// More cells than this in one sheet fail the workbook's cell limit anyway,
// so readers stop collecting there and memory stays bounded.
constexpr size_t kMaxHeldCells = limits::kMaxWorkbookCells + 1;

// One held cell at a 0-based position.
struct SheetCell
{
    uint32_t row = 0;
    uint32_t column = 0;
    CellValue value;
};

struct FormulaCell
{
    uint32_t row = 0;
    uint32_t column = 0;
    std::string formula;
};

// Sorts row-major and keeps the last of several cells at one position, so
// the list reads like the rectangle visited row by row with empties skipped.
void NormaliseCells(std::vector<SheetCell> &cells);
void NormaliseFormulas(std::vector<FormulaCell> &formulas);

enum class Visibility : uint8_t { Visible, Hidden, VeryHidden };

struct SheetEntry
{
    std::string name;
    Visibility visibility = Visibility::Visible;
};

// An opened workbook of any format. Read methods return false when the
// sheet cannot be read; the lists are then unspecified.
class WorkbookSource
{
public:
    virtual ~WorkbookSource() = default;
    virtual const std::vector<SheetEntry> &Sheets() const = 0;
    virtual bool ReadValues(size_t sheetIndex, std::vector<SheetCell> &cells) = 0;
    virtual bool ReadFormulas(size_t sheetIndex, std::vector<FormulaCell> &formulas) = 0;
    // Every sheet's formulas will be asked for after its values: a reader
    // may collect them in the same pass.
    virtual void ExpectFormulas() {}
};

struct PrevalidatedSheets;

// Each returns null when the file is not of its format or cannot be opened.
std::unique_ptr<WorkbookSource> OpenXls(const std::string &path);
// prevalidated: the cells the pre-validation collected (not owned; may be null).
std::unique_ptr<WorkbookSource> OpenXlsx(const std::string &path, PrevalidatedSheets *prevalidated = nullptr);
std::unique_ptr<WorkbookSource> OpenXlsb(const std::string &path);
std::unique_ptr<WorkbookSource> OpenOds(const std::string &path);

} // namespace sheetlynx
