#pragma once

#include "workers/sheetlynx/workbook_limits.h"

#include <cstdint>
#if defined(__GLIBC__)
#include <sys/single_threaded.h>
#endif
#include <memory>
#include <string>
#include <string_view>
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
// One pointer wide (a held cell is 32 bytes); the count is atomic only once
// the process has started a thread, as the standard shared pointer does.
class PackedTexts;

class SharedText
{
public:
    SharedText() = default;
    explicit SharedText(std::string text) : m_block(new Block{1, 0, std::move(text)}) {}
    // A non-empty text kept deflated in store (packed_texts.h).
    static SharedText Packed(const std::shared_ptr<PackedTexts> &store, std::string_view text);
    SharedText(const SharedText &other) noexcept : m_block(other.m_block) { Retain(); }
    SharedText(SharedText &&other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    SharedText &operator=(const SharedText &other) noexcept
    {
        if (m_block != other.m_block) {
            Release();
            m_block = other.m_block;
            Retain();
        }
        return *this;
    }
    SharedText &operator=(SharedText &&other) noexcept
    {
        if (this != &other) {
            Release();
            m_block = other.m_block;
            other.m_block = nullptr;
        }
        return *this;
    }
    ~SharedText() { Release(); }

    bool Packed() const { return m_block && m_block->packedSize; }
    size_t Size() const { return m_block->packedSize ? m_block->packedSize : m_block->text.size(); }
    // A packed text's view lasts until the next View of its store's texts.
    std::string_view View() const { return m_block->packedSize ? PackedView() : std::string_view(m_block->text); }
    // A packed text is made plain for good here: what reads many texts
    // goes by View.
    const std::string &operator*() const { return m_block->packedSize ? Unpacked() : m_block->text; }
    const std::string *operator->() const { return &**this; }
    explicit operator bool() const { return m_block != nullptr; }

private:
    struct Block
    {
        uint32_t count;
        uint32_t packedSize;  // 0: the text is in text
        std::string text;
    };
    struct PackedBlock;
    std::string_view PackedView() const;
    const std::string &Unpacked() const;
    static void DeletePacked(Block *block);
    static bool SingleThreaded()
    {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
        return __libc_single_threaded;
#else
        return false;
#endif
    }
    void Retain() noexcept
    {
        if (!m_block)
            return;
        if (SingleThreaded())
            ++m_block->count;
        else
            __atomic_add_fetch(&m_block->count, 1, __ATOMIC_RELAXED);
    }
    void Release() noexcept
    {
        if (!m_block)
            return;
        const uint32_t left = SingleThreaded() ? --m_block->count
                                               : __atomic_sub_fetch(&m_block->count, 1, __ATOMIC_ACQ_REL);
        if (left == 0) {
            if (m_block->packedSize)
                DeletePacked(m_block);
            else
                delete m_block;
        }
        m_block = nullptr;
    }

    Block *m_block = nullptr;
};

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
    // The writer saved its result as an empty text (a header cell copying
    // a blank one): a result all the same, though no cell holds it.
    bool emptyText = false;
};

// Sorts row-major and keeps the last of several cells at one position, so
// the list reads like the rectangle visited row by row with empties skipped.
void NormaliseCells(std::vector<SheetCell> &cells);
void NormaliseFormulas(std::vector<FormulaCell> &formulas);
// The cell at a 0-based position of a normalised list, or null.
const SheetCell *FindCell(const std::vector<SheetCell> &cells, uint32_t row, uint32_t column);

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
    // The workbook asks to be calculated when opened (fullCalcOnLoad), as
    // writers that save no formula results mark it: a formula's saved 0 is
    // then no result.
    virtual bool CalculatedOnOpen() const { return false; }
};

struct PrevalidatedSheets;

// Each returns null when the file is not of its format or cannot be opened.
std::unique_ptr<WorkbookSource> OpenXls(const std::string &path);
// prevalidated: the cells the pre-validation collected (not owned; may be null).
std::unique_ptr<WorkbookSource> OpenXlsx(const std::string &path, PrevalidatedSheets *prevalidated = nullptr);
std::unique_ptr<WorkbookSource> OpenXlsb(const std::string &path);
std::unique_ptr<WorkbookSource> OpenOds(const std::string &path);

} // namespace sheetlynx
