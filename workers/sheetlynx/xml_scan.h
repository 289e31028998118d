#pragma once

#include "workers/sheetlynx/parse_failure.h"

#include <expat.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace sheetlynx {

struct CellReference
{
    uint32_t row = 0;
    uint32_t column = 0;
};

// An A1-style reference, "$" allowed anywhere, an optional sheet prefix up
// to the last "!". Both numbers are 1-based.
Failure parse_cell_reference(std::string_view text, CellReference &out);

// The state of the worksheet scan, fed with each start tag's local name and
// raw bytes; the first failure is kept.
class WorksheetBounds
{
public:
    // reference, when given, receives the position of a counted cell.
    Failure Element(std::string_view localName, std::string_view rawTag, CellReference *reference = nullptr);
    // The same for the raw ref of a dimension and the raw r of a cell.
    Failure Dimension(std::string_view ref);
    Failure Cell(std::string_view r, CellReference &reference);
    Failure Finish() const;

private:
    uint64_t m_cells = 0;
    uint32_t m_minRow = 0xFFFFFFFFu;
    uint32_t m_maxRow = 0;
    uint32_t m_minColumn = 0xFFFFFFFFu;
    uint32_t m_maxColumn = 0;
};

// Bounds one worksheet part: its dimension, cell count and used rectangle.
Failure scan_worksheet_xml(std::string_view xml);

// scan_worksheet_xml on a thread of its own, fed while the part is still
// being inflated; the verdict is the same as on the whole buffer.
class StreamingWorksheetScan
{
public:
    StreamingWorksheetScan() = default;
    StreamingWorksheetScan(const StreamingWorksheetScan &) = delete;
    StreamingWorksheetScan &operator=(const StreamingWorksheetScan &) = delete;
    ~StreamingWorksheetScan();  // abandons a scan still running

    // False when no thread can be started. Without bounds the scan only
    // tells whether the part is well-formed (its caller bounds the cells).
    bool Start(bool bounds = true);
    // The first filled bytes at data are final; data stays put until Verdict.
    void Arrived(const char *data, size_t filled);
    // Every byte has arrived: size in all at data.
    void Complete(const char *data, size_t size);
    // Waits for the end of the scan.
    Failure Verdict();

private:
    void Run();
    void Abandon();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const char *m_data = nullptr;
    size_t m_filled = 0;
    bool m_complete = false;
    bool m_abandoned = false;
    bool m_bounds = true;
    Failure m_failure;
};

// Bounds the counts the shared-string table announces; reads no further
// than its root element.
Failure scan_shared_strings(std::string_view xml);

// scan_shared_strings on a part handed over piece by piece: the same
// verdict, holding only the bytes up to the root element.
class SharedStringsPieces
{
public:
    SharedStringsPieces();
    SharedStringsPieces(const SharedStringsPieces &) = delete;
    SharedStringsPieces &operator=(const SharedStringsPieces &) = delete;
    ~SharedStringsPieces();
    void Feed(std::string_view piece);
    // Every piece has been fed.
    Failure Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Runs expat over the whole buffer in pieces copied into its own buffer,
// which stays small (XML_Parse would copy the document whole); false on
// malformed markup or once a handler stopped the parser.
bool FeedParser(XML_Parser parser, std::string_view xml);

// The local part of a qualified name: after the first ":".
std::string_view LocalName(std::string_view name);

// The raw value of the first attribute with the given local name in the
// start tag text "<name a='1' ...>", without entity decoding.
bool RawAttribute(std::string_view tag, std::string_view localName, std::string_view &value);

} // namespace sheetlynx
