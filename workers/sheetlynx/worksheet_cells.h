#pragma once

#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/parse_failure.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlynx {

// A worksheet cell as its XML gives it, before shared strings and number
// formats are applied (they may come later in the package).
struct RawCell
{
    uint32_t row = 0;
    uint32_t column = 0;
    char type = 'n';      // n number, s shared string, t formula text, i inline, b, e, d
    int64_t style = -1;
    std::string value;
};

// A worksheet's cells typed as far as they can be before the shared strings
// and the styles are read: texts final, numbers as Float. pending lists
// what those parts complete.
struct CollectedCells
{
    struct Pending
    {
        size_t index = 0;      // into cells
        char type = 'n';       // n: a number with a style; s: a shared string
        int64_t style = -1;
        uint64_t string = 0;
    };
    std::vector<SheetCell> cells;  // a shared string stands Empty until completed
    std::vector<Pending> pending;
    bool unreadable = false;       // a cell that cannot be read: the sheet cannot be
    // The formula texts of the same pass, when asked for; complete only when
    // the pass ran to the end of the part.
    bool wantFormulas = false;
    bool formulasComplete = false;
    std::vector<FormulaCell> formulas;

    size_t size() const { return cells.size(); }
    void clear()
    {
        cells.clear();
        pending.clear();
        unreadable = false;
        formulasComplete = false;
        formulas.clear();
    }
};

// Worksheet cells collected while the pre-validation scans the package, so
// the reading does not inflate and parse each part a second time. Keyed by
// the part's NormalPartName (ooxml_package.h). Holds at most a little over
// the workbook's cell limit; past that the reading parses for itself.
struct PendingWorksheet;
struct PrevalidatedSheets
{
    std::map<std::string, CollectedCells> sheets;
    uint64_t cells = 0;
    bool formulas = false;  // collect the formula texts too (for the presentation)
    // A worksheet whose cells are collected and bounded while the full
    // parser still judges its markup: the reading may go ahead, but its
    // verdict is asked with ResolvePending before anything is answered.
    std::shared_ptr<PendingWorksheet> pending;
    Failure ResolvePending();
};

// The worksheet scan and the cell collection in one pass of the parser;
// the scan's failures exactly as scan_worksheet_xml gives them.
Failure ScanAndCollectWorksheet(std::string_view xml, CollectedCells &cells);

class StreamingWorksheetScan;
// The same for a part whose well-formedness scan the caller started without
// bounds (Start(false)) and fed: the cells are collected and bounded here,
// Complete is called and the verdict returned.
Failure CollectScannedWorksheet(std::string_view xml, StreamingWorksheetScan &scan, CollectedCells &cells);

// The same, except that once the cells are collected and within their
// bounds it returns without waiting for the markup verdict: it then takes
// the scan and the part into out, to be resolved later.
Failure CollectScannedWorksheet(std::string &&xml, std::unique_ptr<StreamingWorksheetScan> scan, CollectedCells &cells,
                                std::shared_ptr<PendingWorksheet> &out);

} // namespace sheetlynx
