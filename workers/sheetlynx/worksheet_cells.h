#pragma once

#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/parse_failure.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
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
        uint32_t index = 0;    // into cells
        char type = 'n';       // n: a number with a style; s: a shared string
        uint64_t value = 0;    // the style, or the shared string's index
    };
    std::vector<SheetCell> cells;  // a shared string stands Empty until completed
    std::vector<Pending> pending;
    // The formula texts of the same pass, when asked for; complete only when
    // the pass ran to the end of the part.
    bool wantFormulas = false;
    bool formulasComplete = false;
    std::vector<FormulaCell> formulas;
    // Keep long inline texts past a first 256 KiB deflated: a part that
    // inflates to many times its stored size may hold tens of MB of them
    // (SharedStringsCollector::PackLong).
    bool packTexts = false;
    size_t plainTextBytes = 0;
    std::shared_ptr<PackedTexts> packed;

    size_t size() const { return cells.size(); }
    void clear()
    {
        cells.clear();
        pending.clear();
        formulasComplete = false;
        formulas.clear();
        plainTextBytes = 0;
        packed.reset();
    }
};

// Worksheet cells collected while the pre-validation scans the package, so
// the reading does not inflate and parse each part a second time. Keyed by
// the part's NormalPartName (ooxml_package.h). Holds at most a little over
// the workbook's cell limit; past that the reading parses for itself.
// The shared-string table read from its part piece by piece.
class SharedStringsCollector
{
public:
    // packLong: keep long strings past the first 256 KiB deflated in memory.
    explicit SharedStringsCollector(bool packLong = true);
    // Worth it for a part that inflates to many times its stored size: its
    // strings held plain would take many times the file. A part that
    // compresses poorly is held plain at about its share of the file, and
    // deflating it again would cost time for little.
    static bool PackLong(uint64_t declaredSize, uint64_t compressedSize)
    {
        return compressedSize > 0 && declaredSize / compressedSize >= 8;
    }
    ~SharedStringsCollector();
    void Feed(std::string_view piece);
    // Every piece has been fed; false when the part is not well-formed.
    bool Finish(std::vector<SharedText> &strings);

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

struct PendingWorksheet;
struct PrevalidatedSheets
{
    std::map<std::string, CollectedCells> sheets;
    // The shared-string table read while it was scanned, from the ZIP entry
    // of this index (-1: none), and whether that part was well-formed.
    long stringsEntry = -1;
    bool stringsOk = false;
    std::vector<SharedText> strings;
    uint64_t cells = 0;
    bool formulas = false;  // collect the formula texts too (for the presentation)
    // A worksheet whose cells are collected and bounded while the full
    // parser still judges its markup: the reading may go ahead, but its
    // verdict is asked with ResolvePending before anything is answered.
    std::shared_ptr<PendingWorksheet> pending;
    Failure ResolvePending();
};

// A cell as far as it can be typed before the shared strings and styles
// are read, appended to out (an empty one is dropped). type is RawCell's
// code. An odd value reads as its text and never makes the sheet unreadable.
void CollectRawCell(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text,
                    CollectedCells &out);

// RawCell's type code of a cell's t attribute (null when it has none).
char CellTypeCode(const std::string_view *t);

// The number of a numeric cell's value: XML white space around it and a
// leading "+" allowed, then what std::from_chars reads, whole.
bool ParseCellNumber(std::string_view text, double &out);

// A numeric cell's value as a spreadsheet shows it, so that one odd value
// never fails its sheet: its number (Float); 0 for a number too small for a
// double; its text, without the white space around it, for a number too
// large for a double, NaN, INF and any other text; Empty for white space.
// True for a number.
bool NumberCellValue(std::string_view text, CellValue &value);

// A non-empty run of decimal digits that fits in 64 bits.
bool ParseUnsignedText(std::string_view text, uint64_t &out);

// The worksheet scan and the cell collection for a part in the plain form
// that spreadsheet programs write, checking on the way that it is
// well-formed. True when the part is certainly well-formed, within its
// bounds and every cell was read: cells are then exactly what
// ScanAndCollectWorksheet collects. False when the part leaves that form
// (markup the pass does not know, malformed markup, a bound exceeded, a cell
// that cannot be read): cells are then unspecified and the general path
// decides.
bool CollectPlainWorksheet(std::string_view xml, CollectedCells &cells);

// The same on a thread of its own, fed while the part is still being
// inflated, so the two overlap.
struct PlainFeed;
class StreamingPlainWorksheet
{
public:
    StreamingPlainWorksheet();
    StreamingPlainWorksheet(const StreamingPlainWorksheet &) = delete;
    StreamingPlainWorksheet &operator=(const StreamingPlainWorksheet &) = delete;
    ~StreamingPlainWorksheet();  // abandons a pass still running

    // False when no thread can be started.
    bool Start(bool wantFormulas, size_t expectedSize, bool packTexts = false);
    // The first filled bytes at data are final; data stays put until Complete.
    void Arrived(const char *data, size_t filled);
    // Every byte has arrived; waits for the pass and gives its result and
    // its cells, as CollectPlainWorksheet gives them. The pass fills cells of
    // its own until then, so nothing it writes can outlive it.
    bool Complete(const char *data, size_t size, CollectedCells &cells);

private:
    void Run();

    std::unique_ptr<PlainFeed> m_feed;
    std::thread m_thread;
    CollectedCells m_cells;
    bool m_taken = false;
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
