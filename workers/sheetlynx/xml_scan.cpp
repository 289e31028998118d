/*
 * Checks worksheet and shared-string XML against size limits with expat, keeping counts and
 * extremes but no cell contents. The start handlers take only the name from expat and cut the raw
 * tag out of the scan's buffer by byte position, where RawAttribute finds the attributes needed.
 * So the buffer must cover the input from its first byte, even when it arrives in pieces.
 * Worksheet tags go through WorksheetBounds, which widens a rectangle that Finish judges after the
 * last tag. A handler stores its Failure and then stops the parser, so callers look at that
 * Failure before the parse result.
 */
#include "workers/sheetlynx/xml_scan.h"

#include "workers/sheetlynx/workbook_limits.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace sheetlynx {
namespace {

constexpr uint32_t kMaxRow = limits::kMaxLastRow;
constexpr uint32_t kMaxColumn = limits::kMaxLastColumn;
constexpr uint64_t kMaxCells = limits::kMaxSheetCells;
constexpr uint64_t kMaxArea = limits::kMaxSheetArea;
constexpr uint64_t kMaxSharedStrings = limits::kMaxSharedStrings;

const char kRangeMessage[] = "工作表行列范围超过财务报表解析上限";

bool IsNameChar(char c)
{
    return !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=' || c == '>' || c == '/'
             || c == '"' || c == '\'');
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The start tag's bytes in the buffer being parsed.
std::string_view CurrentTag(XML_Parser parser, std::string_view buffer)
{
    // The byte index counts from the start of the whole input, not of the current piece, so it
    // indexes buffer directly. A tag that does not lie wholly inside gives an empty view, in which
    // RawAttribute finds nothing.
    const XML_Index at = XML_GetCurrentByteIndex(parser);
    const int count = XML_GetCurrentByteCount(parser);
    if (at < 0 || count <= 0 || static_cast<size_t>(at) + static_cast<size_t>(count) > buffer.size())
        return std::string_view();
    return buffer.substr(static_cast<size_t>(at), static_cast<size_t>(count));
}

struct WorksheetScan
{
    XML_Parser parser = nullptr;
    std::string_view buffer;
    Failure failure;
    WorksheetBounds bounds;
};

// LocalName of a NUL-ended name in one pass over its (short) text.
std::string_view LocalNameOf(const char *name)
{
    const char *local = nullptr;
    const char *p = name;
    for (; *p; ++p) {
        if (*p == ':' && !local)
            local = p + 1;
    }
    return local ? std::string_view(local, size_t(p - local)) : std::string_view(name, size_t(p - name));
}

void XMLCALL WorksheetStart(void *data, const XML_Char *name, const XML_Char **)
{
    auto *scan = static_cast<WorksheetScan *>(data);
    if (scan->failure)
        return;
    const std::string_view local = LocalNameOf(name);
    if (local != "dimension" && local != "c")
        return;
    scan->failure = scan->bounds.Element(local, CurrentTag(scan->parser, scan->buffer));
    if (scan->failure)
        XML_StopParser(scan->parser, XML_FALSE);
}

struct SharedStringsScan
{
    XML_Parser parser = nullptr;
    std::string_view buffer;
    Failure failure;
    bool done = false;
};

// An attribute that is absent passes, since nothing is announced; one that is present must be
// plain decimal digits, so "", "+5" and " 5" are refused.
Failure CheckCount(std::string_view tag, std::string_view attribute)
{
    std::string_view value;
    if (!RawAttribute(tag, attribute, value))
        return std::nullopt;
    if (value.empty())
        return InvalidWorkbook("sharedStrings 计数无效");
    uint64_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return InvalidWorkbook("sharedStrings 计数无效");
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so number cannot wrap. With 1844674407370955161 read so far, a
        // digit 5 still gives exactly the largest 64-bit value, while a 6 lowers the bound to
        // 1844674407370955160 and is refused.
        if (number > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return InvalidWorkbook("sharedStrings 计数无效");
        number = number * 10 + digit;
    }
    if (number > kMaxSharedStrings)
        return ResourceLimit("共享字符串数量超过上限");
    return std::nullopt;
}

void XMLCALL SharedStringsStart(void *data, const XML_Char *name, const XML_Char **)
{
    auto *scan = static_cast<SharedStringsScan *>(data);
    if (scan->done || LocalName(name) != "sst")
        return;
    const std::string_view tag = CurrentTag(scan->parser, scan->buffer);
    scan->failure = CheckCount(tag, "count");
    if (!scan->failure)
        scan->failure = CheckCount(tag, "uniqueCount");
    scan->done = true;
    // The strings themselves are not read: the counts are all this scan wants. Stopping makes the
    // parse call fail, so done has to outrank its result.
    XML_StopParser(scan->parser, XML_FALSE);
}

} // namespace

struct SharedStringsPieces::State
{
    SharedStringsScan scan;
    std::string prefix;  // what the scan has read, for the root's raw tag
    bool fed = true;
    bool finished = false;
};

SharedStringsPieces::SharedStringsPieces() : m_state(std::make_unique<State>())
{
    SharedStringsScan &scan = m_state->scan;
    scan.parser = XML_ParserCreate(nullptr);
    if (!scan.parser) {
        m_state->fed = false;
        return;
    }
    XML_SetUserData(scan.parser, &scan);
    XML_SetStartElementHandler(scan.parser, SharedStringsStart);
}

SharedStringsPieces::~SharedStringsPieces()
{
    if (m_state->scan.parser)
        XML_ParserFree(m_state->scan.parser);
}

void SharedStringsPieces::Feed(std::string_view piece)
{
    State &state = *m_state;
    if (!state.fed || state.scan.done || piece.empty())
        return;
    // Appended before parsing, because the handler runs inside XML_Parse and may need a tag that
    // began in an earlier piece. The view is set again each time since append may move the
    // string's bytes.
    state.prefix.append(piece);
    state.scan.buffer = state.prefix;
    state.fed = XML_Parse(state.scan.parser, piece.data(), static_cast<int>(piece.size()), XML_FALSE) == XML_STATUS_OK;
}

Failure SharedStringsPieces::Finish()
{
    State &state = *m_state;
    if (!state.scan.parser)
        return InvalidWorkbook("sharedStrings XML 无效");
    bool parsed = state.fed;
    // An empty final call tells expat that the input has ended, so an unclosed element or a
    // document without a root is an error here. It is skipped after sst, where the parser has been
    // stopped.
    if (parsed && !state.scan.done)
        parsed = XML_Parse(state.scan.parser, "", 0, XML_TRUE) == XML_STATUS_OK;
    if (state.scan.done)
        return state.scan.failure;
    if (!parsed)
        return InvalidWorkbook("sharedStrings XML 无效");
    return std::nullopt;
}

bool FeedParser(XML_Parser parser, std::string_view xml)
{
    // The loop below would not run for an empty buffer, and expat would not be told of the end;
    // this call makes it report the missing root element.
    if (xml.empty())
        return XML_Parse(parser, "", 0, XML_TRUE) == XML_STATUS_OK;
    constexpr size_t kPiece = 256 * 1024;
    size_t offset = 0;
    while (offset < xml.size()) {
        const size_t piece = std::min(kPiece, xml.size() - offset);
        // True for the final piece only: 600 KiB goes in as 262144, 262144 and 90112 bytes, and
        // the third call also ends the document.
        const bool last = offset + piece == xml.size();
        void *buffer = XML_GetBuffer(parser, static_cast<int>(piece));
        if (!buffer)
            return false;
        std::memcpy(buffer, xml.data() + offset, piece);
        if (XML_ParseBuffer(parser, static_cast<int>(piece), last) != XML_STATUS_OK)
            return false;
        offset += piece;
    }
    return true;
}

std::string_view LocalName(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool RawAttribute(std::string_view tag, std::string_view localName, std::string_view &value)
{
    // Walks the tag from left to right as name, '=', quoted value. Returns false at the first
    // thing that does not fit, leaving value untouched.
    size_t i = 0;
    if (i < tag.size() && tag[i] == '<')
        ++i;
    while (i < tag.size() && IsNameChar(tag[i]))
        ++i;  // element name
    while (i < tag.size()) {
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        const size_t nameStart = i;
        while (i < tag.size() && IsNameChar(tag[i]))
            ++i;
        if (i == nameStart)
            return false;  // "/>" or ">" or junk
        const std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            return false;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return false;
        const char quote = tag[i++];
        const size_t valueStart = i;
        while (i < tag.size() && tag[i] != quote)
            ++i;
        if (i >= tag.size())
            return false;
        if (LocalName(name) == localName) {
            value = tag.substr(valueStart, i - valueStart);
            return true;
        }
        ++i;
    }
    return false;
}

Failure parse_cell_reference(std::string_view text, CellReference &out)
{
    // The usual form first: up to three capitals, then up to seven digits.
    {
        // "BC12" gives column 2 * 26 + 3 = 55 and row 12. Three letters and seven digits cannot
        // overflow 32 bits, so no check is needed. Anything else, "A0" included, leaves out
        // untouched and goes to the general path below.
        size_t i = 0;
        uint32_t column = 0;
        while (i < text.size() && i < 3 && text[i] >= 'A' && text[i] <= 'Z')
            column = column * 26 + uint32_t(text[i++] - 'A' + 1);
        const size_t letters = i;
        uint32_t row = 0;
        while (i < text.size() && i - letters < 7 && text[i] >= '0' && text[i] <= '9')
            row = row * 10 + uint32_t(text[i++] - '0');
        if (letters > 0 && i > letters && i == text.size() && row > 0) {
            out.row = row;
            out.column = column;
            return std::nullopt;
        }
    }
    // "Sheet1!$B$7" is cut to "$B$7", which gives column 2 and row 7.
    const size_t bang = text.rfind('!');
    if (bang != std::string_view::npos)
        text.remove_prefix(bang + 1);
    // Built only on failure: a cell reference is parsed for every cell.
    const auto invalid = [] { return InvalidWorkbook("单元格引用无效"); };
    if (text.empty())
        return invalid();
    uint64_t row = 0;
    uint64_t column = 0;
    bool sawLetter = false;
    bool sawDigit = false;
    for (const char c : text) {
        if (c == '$')
            continue;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (sawDigit)
                return invalid();
            sawLetter = true;
            const uint64_t letter = static_cast<uint64_t>((c | 0x20) - 'a' + 1);
            column = column * 26 + letter;
            // Tested after each letter, while the value still fits in 64 bits, so a long run of
            // letters cannot wrap around to a small column.
            if (column > std::numeric_limits<uint32_t>::max())
                return ResourceLimit("单元格列号溢出");
        } else if (c >= '0' && c <= '9') {
            if (!sawLetter)
                return invalid();
            sawDigit = true;
            row = row * 10 + static_cast<uint64_t>(c - '0');
            if (row > std::numeric_limits<uint32_t>::max())
                return ResourceLimit("单元格行号溢出");
        } else {
            return invalid();
        }
    }
    if (!sawLetter || !sawDigit || row == 0 || column == 0)
        return invalid();
    out.row = static_cast<uint32_t>(row);
    out.column = static_cast<uint32_t>(column);
    return std::nullopt;
}

Failure WorksheetBounds::Element(std::string_view local, std::string_view tag, CellReference *counted)
{
    std::string_view value;
    if (local == "dimension") {
        if (!RawAttribute(tag, "ref", value))
            return std::nullopt;
        return Dimension(value);
    }
    if (local != "c" || !RawAttribute(tag, "r", value))
        return std::nullopt;
    CellReference reference;
    if (Failure failure = Cell(value, reference))
        return failure;
    if (counted)
        *counted = reference;
    return std::nullopt;
}

Failure WorksheetBounds::Dimension(std::string_view value)
{
    // Only the far corner is judged: "A1:C10" leaves C10, and a single "C10" is taken as it is.
    // The result does not widen the rectangle, which grows from cells alone.
    const size_t colon = value.rfind(':');
    if (colon != std::string_view::npos)
        value.remove_prefix(colon + 1);
    CellReference last;
    if (Failure failure = parse_cell_reference(value, last))
        return failure;
    if (last.row > kMaxRow || last.column > kMaxColumn)
        return ResourceLimit(kRangeMessage);
    return std::nullopt;
}

Failure WorksheetBounds::Cell(std::string_view value, CellReference &reference)
{
    if (Failure failure = parse_cell_reference(value, reference))
        return failure;
    // Counts each reference, repeated ones too. Cell number kMaxCells still passes; the next one
    // fails, before the rectangle changes.
    if (++m_cells > kMaxCells)
        return ResourceLimit("工作表非空单元格超过上限");
    m_minRow = std::min(m_minRow, reference.row);
    m_maxRow = std::max(m_maxRow, reference.row);
    m_minColumn = std::min(m_minColumn, reference.column);
    m_maxColumn = std::max(m_maxColumn, reference.column);
    return std::nullopt;
}

Failure WorksheetBounds::Finish() const
{
    // Both maxima are 0 until a cell has been counted, so a sheet without any skips the area,
    // where the initial minima would make no sense. Cells at A1 and C10 give (10 - 1 + 1) * (3 - 1
    // + 1) = 30.
    if (m_maxRow > 0 && m_maxColumn > 0) {
        // 32-bit differences in a 64-bit product.
        const uint64_t area = uint64_t(m_maxRow - m_minRow + 1) * uint64_t(m_maxColumn - m_minColumn + 1);
        // Cells are held to the row and column limits here and not in Cell, so a reference beyond
        // them is reported only once the whole sheet has been read.
        if (m_maxColumn > kMaxColumn || m_maxRow > kMaxRow || area > kMaxArea)
            return ResourceLimit(kRangeMessage);
    }
    return std::nullopt;
}

Failure scan_worksheet_xml(std::string_view xml)
{
    WorksheetScan scan;
    scan.buffer = xml;
    scan.parser = XML_ParserCreate(nullptr);
    if (!scan.parser)
        return InvalidWorkbook("工作表 XML 无效");
    XML_SetUserData(scan.parser, &scan);
    XML_SetStartElementHandler(scan.parser, WorksheetStart);
    const bool parsed = FeedParser(scan.parser, xml);
    XML_ParserFree(scan.parser);
    if (scan.failure)
        return scan.failure;
    if (!parsed)
        return InvalidWorkbook("工作表 XML 无效");
    return scan.bounds.Finish();
}

StreamingWorksheetScan::~StreamingWorksheetScan()
{
    Abandon();
}

bool StreamingWorksheetScan::Start(bool bounds)
{
    // Written before the thread exists, so Run can read it without the mutex.
    m_bounds = bounds;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error &) {
        // No scan runs then, and Verdict would return an empty Failure that says nothing about the
        // part, so the caller has to look at this result.
        return false;
    }
    return true;
}

// filled is the total so far, not the size of the newest piece: Run compares it with what it has
// consumed.
void StreamingWorksheetScan::Arrived(const char *data, size_t filled)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_data = data;
        m_filled = filled;
    }
    m_changed.notify_one();
}

void StreamingWorksheetScan::Complete(const char *data, size_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_data = data;
        m_filled = size;
        m_complete = true;
    }
    m_changed.notify_one();
}

// Joining also makes the thread's write to m_failure visible, so no lock is needed. Without
// Complete this keeps waiting, unless a failure has already ended the scan.
Failure StreamingWorksheetScan::Verdict()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_failure;
}

// Run looks at the flag only between batches, so it first finishes the bytes it has taken. The
// join keeps the thread from using members that are being destroyed.
void StreamingWorksheetScan::Abandon()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void StreamingWorksheetScan::Run()
{
    WorksheetScan scan;
    scan.parser = XML_ParserCreate(nullptr);
    if (!scan.parser) {
        m_failure = InvalidWorkbook("工作表 XML 无效");
        return;
    }
    XML_SetUserData(scan.parser, &scan);
    // Without the handler scan.bounds stays in its initial state and its Finish passes, which
    // leaves only expat's verdict.
    if (m_bounds)
        XML_SetStartElementHandler(scan.parser, WorksheetStart);
    constexpr size_t kPiece = 256 * 1024;
    size_t consumed = 0;
    bool parsed = true;
    while (parsed) {
        const char *data;
        size_t available;
        bool complete;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // m_complete is part of the condition because Complete may add no bytes.
            m_changed.wait(lock, [&] { return m_abandoned || m_complete || m_filled > consumed; });
            if (m_abandoned) {
                XML_ParserFree(scan.parser);
                return;
            }
            // Copies the shared state and then drops the lock, so Arrived need not wait while
            // expat works.
            data = m_data;
            available = m_filled;
            complete = m_complete;
        }
        // Start tags lie in what has arrived when expat reports them.
        scan.buffer = std::string_view(data, available);
        while (parsed && consumed < available) {
            const size_t piece = std::min(kPiece, available - consumed);
            void *buffer = XML_GetBuffer(scan.parser, static_cast<int>(piece));
            if (!buffer) {
                parsed = false;
                break;
            }
            std::memcpy(buffer, data + consumed, piece);
            parsed = XML_ParseBuffer(scan.parser, static_cast<int>(piece), XML_FALSE) == XML_STATUS_OK;
            consumed += piece;
        }
        if (parsed && complete) {
            parsed = XML_Parse(scan.parser, "", 0, XML_TRUE) == XML_STATUS_OK;
            break;
        }
    }
    XML_ParserFree(scan.parser);
    if (scan.failure)
        m_failure = scan.failure;
    else if (!parsed)
        m_failure = InvalidWorkbook("工作表 XML 无效");
    else
        m_failure = scan.bounds.Finish();
}

Failure scan_shared_strings(std::string_view xml)
{
    SharedStringsScan scan;
    scan.buffer = xml;
    scan.parser = XML_ParserCreate(nullptr);
    if (!scan.parser)
        return InvalidWorkbook("sharedStrings XML 无效");
    XML_SetUserData(scan.parser, &scan);
    XML_SetStartElementHandler(scan.parser, SharedStringsStart);
    const bool parsed = FeedParser(scan.parser, xml);
    XML_ParserFree(scan.parser);
    // Asked first, because a stop at sst makes FeedParser return false even when both counts are
    // fine.
    if (scan.done)
        return scan.failure;
    if (!parsed)
        return InvalidWorkbook("sharedStrings XML 无效");
    return std::nullopt;
}

} // namespace sheetlynx
