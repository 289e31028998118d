// The worksheet pass for parts in the plain form that spreadsheet programs
// write: one pass that checks the markup, bounds the cells and collects them,
// where the general path needs expat for the verdict and a tokenizer for the
// cells. It accepts only a subset of well-formed XML (no DTD, comments,
// processing instructions or CDATA, ASCII names, the predefined entities)
// and checks within it everything expat checks, so a part it accepts is one
// expat finds well-formed. Whatever lies outside is left to the general path,
// which then gives the verdict and the failures exactly as before.
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/worksheet_machine.h"
#include "workers/sheetlynx/xml_reader.h"
#include "workers/sheetlynx/xml_scan.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace sheetlynx {
namespace {

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

// Bytes that character data (kPlainText) or an attribute value (kPlainValue)
// takes as they are, with nothing to check or decode: one table look-up
// for the long runs in place of the tests below.
constexpr uint8_t kPlainText = 1;
constexpr uint8_t kPlainValue = 2;
struct ByteClasses
{
    uint8_t of[256];
    constexpr ByteClasses() : of()
    {
        for (int c = 0x20; c < 0x7F; ++c) {
            if (c != '<' && c != '&' && c != ']')
                of[c] |= kPlainText;
            if (c != '<' && c != '&' && c != '"' && c != '\'')
                of[c] |= kPlainValue;
        }
        of[static_cast<unsigned char>('\t')] |= kPlainText;
        of[static_cast<unsigned char>('\n')] |= kPlainText;
    }
};
constexpr ByteClasses kBytes;

// The length of the UTF-8 sequence at p (its first byte 0x80 or above) when
// expat takes it as a character: no overlong form, no surrogate, nothing
// past U+10FFFF, not U+FFFE or U+FFFF. 0 otherwise.
size_t Utf8Length(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    const auto trail = [&](size_t k) { return p + k < end && (p[k] & 0xC0) == 0x80; };
    if (c < 0xC2)
        return 0;
    if (c < 0xE0)
        return trail(1) ? 2 : 0;
    if (c < 0xF0) {
        if (!trail(1) || !trail(2))
            return 0;
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F) || (c == 0xEF && p[1] == 0xBF && p[2] > 0xBD))
            return 0;
        return 3;
    }
    if (c < 0xF5) {
        if (!trail(1) || !trail(2) || !trail(3))
            return 0;
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

bool IsXmlChar(uint32_t cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
           || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The length of the reference at p (at "&") when it is a predefined entity
// or a character reference to an XML character; 0 otherwise.
size_t ReferenceLength(const unsigned char *p, const unsigned char *end)
{
    const size_t avail = static_cast<size_t>(end - p);
    const auto is = [&](const char *text, size_t length) {
        return avail >= length && std::memcmp(p, text, length) == 0;
    };
    if (is("&lt;", 4) || is("&gt;", 4))
        return 4;
    if (is("&amp;", 5))
        return 5;
    if (is("&quot;", 6) || is("&apos;", 6))
        return 6;
    if (avail < 4 || p[1] != '#')
        return 0;
    const bool hex = p[2] == 'x';
    size_t k = hex ? 3 : 2;
    const size_t first = k;
    uint32_t cp = 0;
    for (; p + k < end && p[k] != ';'; ++k) {
        if (k - first >= 7)
            return 0;
        const unsigned char d = p[k];
        uint32_t v;
        if (d >= '0' && d <= '9')
            v = uint32_t(d - '0');
        else if (hex && d >= 'a' && d <= 'f')
            v = uint32_t(d - 'a' + 10);
        else if (hex && d >= 'A' && d <= 'F')
            v = uint32_t(d - 'A' + 10);
        else
            return 0;
        cp = cp * (hex ? 16 : 10) + v;
    }
    if (p + k >= end || k == first || !IsXmlChar(cp))
        return 0;
    return k + 1;
}

// Names are short: compared without a library call.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

struct Attribute
{
    std::string_view name;
    std::string_view local;
    std::string_view value;  // as written
    bool decode = false;     // holds a reference or white space other than blanks
};

constexpr size_t kMostAttributes = 32;

} // namespace

// The bytes of a part as they are inflated, for a pass on another thread.
struct PlainFeed
{
    std::mutex mutex;
    std::condition_variable changed;
    const char *data = nullptr;
    size_t filled = 0;
    bool complete = false;
    bool abandoned = false;
};

namespace {

// The tokenizer and checks of the plain pass; the worksheet machine reads
// the cells from what it reports.
class PlainWorksheet final : private WorksheetMachine
{
public:
    // The part whole, or (with a feed) the bytes from begin up to end so far.
    PlainWorksheet(const unsigned char *begin, const unsigned char *end, PlainFeed *feed, CollectedCells &cells)
        : WorksheetMachine(true, cells.wantFormulas ? &cells.formulas : nullptr), m_begin(begin), m_end(end),
          m_feed(feed), m_out(cells)
    {
    }

    bool Run();

private:
    // Waits for more of the part; false when it is whole (or abandoned).
    bool More();
    // One step of the pass, taken again with more bytes while the part is
    // incomplete; the steps change nothing until they succeed, except for a
    // refusal, which is final.
    template <typename Step>
    bool Take(const unsigned char *&p, Step step)
    {
        for (int attempt = 0;; ++attempt) {
            const unsigned char *q = p;
            if (step(q)) {
                p = q;
                return true;
            }
            if (m_refused || Whole())
                return false;
            // A step still short after one more piece waits for the whole
            // part, so a long one is not scanned again with every piece.
            if (attempt == 0 ? !More() : !WaitWhole())
                return false;
        }
    }
    bool WaitWhole()
    {
        while (!m_whole && More()) {
        }
        return !m_refused;
    }
    bool Whole() const { return !m_feed || m_whole; }

    bool Declaration(const unsigned char *&p);
    bool StartTag(const unsigned char *&p);
    bool EndTag(const unsigned char *&p);
    bool Text(const unsigned char *&p);
    // The end of the name at p, null when unsure; local: after its first
    // colon, null without one.
    const unsigned char *Name(const unsigned char *p, const unsigned char *&local) const;
    static std::string_view View(const unsigned char *begin, const unsigned char *end)
    {
        return std::string_view(reinterpret_cast<const char *>(begin), static_cast<size_t>(end - begin));
    }

    bool Start(SheetElement element);
    bool Value(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text) override;

    const Attribute *Find(std::string_view local) const
    {
        for (size_t k = 0; k < m_count; ++k) {
            if (SameName(m_attributes[k].local, local))
                return &m_attributes[k];
        }
        return nullptr;
    }
    // The decoded value of an attribute, in scratch when it needs decoding.
    bool Value(const Attribute &attribute, std::string &scratch, std::string_view &out) const
    {
        if (!attribute.decode) {
            out = attribute.value;
            return true;
        }
        scratch.clear();
        if (!AppendXmlDecoded(scratch, attribute.value, true))
            return false;
        out = scratch;
        return true;
    }

    const unsigned char *const m_begin;
    const unsigned char *m_end;
    PlainFeed *const m_feed;
    bool m_whole = false;    // with a feed: every byte has arrived
    bool m_refused = false;  // the part is left to the general path
    CollectedCells &m_out;
    std::vector<std::string_view> m_open;  // names of the open elements
    Attribute m_attributes[kMostAttributes];
    size_t m_count = 0;
    std::string m_scratch;
    std::string m_styleScratch;  // a second decoded value at the same time
    WorksheetBounds m_bounds;

};

const unsigned char *PlainWorksheet::Name(const unsigned char *p, const unsigned char *&local) const
{
    if (p >= m_end || !IsNameStart(*p))
        return nullptr;
    local = nullptr;
    while (p < m_end && IsNameChar(*p)) {
        if (*p == ':' && !local)
            local = p + 1;
        ++p;
    }
    if (p[-1] == ':' || p >= m_end)
        return nullptr;
    return p;
}

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?> with the optional
// parts left out or in other quotes.
bool PlainWorksheet::Declaration(const unsigned char *&p)
{
    p += 5;
    const auto pseudo = [&](const char *name, std::string_view &value) {
        const unsigned char *q = p;
        if (q >= m_end || !IsSpace(*q))
            return false;
        while (q < m_end && IsSpace(*q))
            ++q;
        const size_t length = std::strlen(name);
        if (static_cast<size_t>(m_end - q) < length || std::memcmp(q, name, length) != 0)
            return false;
        q += length;
        while (q < m_end && IsSpace(*q))
            ++q;
        if (q >= m_end || *q != '=')
            return false;
        ++q;
        while (q < m_end && IsSpace(*q))
            ++q;
        if (q >= m_end || (*q != '"' && *q != '\''))
            return false;
        const unsigned char quote = *q++;
        const unsigned char *start = q;
        while (q < m_end && *q != quote)
            ++q;
        if (q >= m_end)
            return false;
        value = std::string_view(reinterpret_cast<const char *>(start), static_cast<size_t>(q - start));
        p = q + 1;
        return true;
    };
    std::string_view value;
    if (!pseudo("version", value) || value != "1.0")
        return false;
    if (pseudo("encoding", value) && value != "UTF-8" && value != "utf-8")
        return false;
    if (pseudo("standalone", value) && value != "yes" && value != "no")
        return false;
    while (p < m_end && IsSpace(*p))
        ++p;
    if (m_end - p < 2 || p[0] != '?' || p[1] != '>')
        return false;
    p += 2;
    return true;
}

bool PlainWorksheet::More()
{
    if (!m_feed || m_whole)
        return false;
    std::unique_lock<std::mutex> lock(m_feed->mutex);
    const size_t have = static_cast<size_t>(m_end - m_begin);
    m_feed->changed.wait(lock, [&] { return m_feed->abandoned || m_feed->complete || m_feed->filled > have; });
    if (m_feed->abandoned) {
        m_refused = true;
        return false;
    }
    const bool wasWhole = m_whole;
    m_end = m_begin + m_feed->filled;
    m_whole = m_feed->complete;
    // Knowing that nothing follows may let a step succeed too.
    return static_cast<size_t>(m_end - m_begin) > have || m_whole != wasWhole;
}

bool PlainWorksheet::Run()
{
    const unsigned char *p = m_begin;
    while (m_end - p < 6 && More()) {
    }
    // The general path hands a part that does not start with markup to
    // expat: so does this pass.
    if (p == m_end || *p != '<')
        return false;
    if (m_end - p >= 6 && std::memcmp(p, "<?xml", 5) == 0 && IsSpace(p[5])) {
        if (!Take(p, [this](const unsigned char *&q) { return Declaration(q); }))
            return false;
    }
    while (true) {
        while (p < m_end && IsSpace(*p))
            ++p;
        if (p < m_end || !More())
            break;
    }
    if (p >= m_end || *p != '<')
        return false;
    const auto step = [this](const unsigned char *&q) {
        if (q >= m_end)
            return false;
        if (*q != '<')
            return Text(q);
        if (q + 1 >= m_end)
            return false;
        return q[1] == '/' ? EndTag(q) : StartTag(q);
    };
    do {
        if (!Take(p, step))
            return false;
    } while (!m_open.empty());
    // Only white space after the root.
    while (true) {
        while (p < m_end && IsSpace(*p))
            ++p;
        if (p < m_end)
            return false;
        if (!More())
            break;
    }
    if (m_refused || !Whole())
        return false;
    if (m_bounds.Finish())
        return false;
    m_out.formulasComplete = m_out.wantFormulas;
    return true;
}

bool PlainWorksheet::StartTag(const unsigned char *&p)
{
    const unsigned char *q = p + 1;
    const unsigned char *localStart;
    const unsigned char *nameEnd = Name(q, localStart);
    if (!nameEnd)
        return false;
    const std::string_view name = View(q, nameEnd);
    const std::string_view local = View(localStart ? localStart : q, nameEnd);
    q = nameEnd;
    m_count = 0;
    bool empty = false;
    while (true) {
        const unsigned char *spaceStart = q;
        while (q < m_end && IsSpace(*q))
            ++q;
        if (q >= m_end)
            return false;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (q + 1 >= m_end || q[1] != '>')
                return false;
            q += 2;
            empty = true;
            break;
        }
        if (q == spaceStart || m_count == kMostAttributes)
            return false;
        const unsigned char *attributeLocal;
        const unsigned char *attributeEnd = Name(q, attributeLocal);
        if (!attributeEnd)
            return false;
        Attribute &attribute = m_attributes[m_count];
        attribute.name = View(q, attributeEnd);
        attribute.local = View(attributeLocal ? attributeLocal : q, attributeEnd);
        for (size_t k = 0; k < m_count; ++k) {
            if (SameName(m_attributes[k].name, attribute.name))
                return false;  // expat refuses a repeated attribute
        }
        q = attributeEnd;
        while (q < m_end && IsSpace(*q))
            ++q;
        if (q >= m_end || *q != '=')
            return false;
        ++q;
        while (q < m_end && IsSpace(*q))
            ++q;
        if (q >= m_end || (*q != '"' && *q != '\''))
            return false;
        const unsigned char quote = *q++;
        const unsigned char *valueStart = q;
        bool decode = false;
        while (true) {
            while (q < m_end && (kBytes.of[*q] & kPlainValue))
                ++q;
            if (q >= m_end)
                return false;
            const unsigned char c = *q;
            if (c == quote)
                break;
            if (c >= 0x80) {
                const size_t length = Utf8Length(q, m_end);
                if (!length)
                    return false;
                q += length;
                continue;
            }
            if (c == '<')
                return false;
            if (c == '&') {
                const size_t length = ReferenceLength(q, m_end);
                if (!length)
                    return false;
                decode = true;
                q += length;
                continue;
            }
            if (c < 0x20 || c == 0x7F) {
                if (c != '\t' && c != '\n' && c != '\r')
                    return false;
                decode = true;
            }
            ++q;
        }
        attribute.value =
            std::string_view(reinterpret_cast<const char *>(valueStart), static_cast<size_t>(q - valueStart));
        attribute.decode = decode;
        ++m_count;
        ++q;  // the closing quote
        if (q < m_end && !IsSpace(*q) && *q != '>' && *q != '/')
            return false;
    }
    p = q;
    const SheetElement element = ClassifySheetElement(local);
    if (!Start(element) || (empty && !End(element))) {
        m_refused = true;
        return false;
    }
    if (!empty)
        m_open.push_back(name);
    return true;
}

bool PlainWorksheet::EndTag(const unsigned char *&p)
{
    if (m_open.empty())
        return false;
    const unsigned char *q = p + 2;
    const unsigned char *localStart;
    const unsigned char *nameEnd = Name(q, localStart);
    if (!nameEnd)
        return false;
    const std::string_view name = View(q, nameEnd);
    if (!SameName(name, m_open.back()))
        return false;
    q = nameEnd;
    while (q < m_end && IsSpace(*q))
        ++q;
    if (q >= m_end || *q != '>')
        return false;
    p = q + 1;
    m_open.pop_back();
    if (!End(ClassifySheetElement(View(localStart ? localStart : nameEnd - name.size(), nameEnd)))) {
        m_refused = true;
        return false;
    }
    return true;
}

// Character data up to the next markup; outside the root only white space.
bool PlainWorksheet::Text(const unsigned char *&p)
{
    const unsigned char *q = p;
    bool decode = false;
    const bool outside = m_open.empty();
    while (q < m_end && *q != '<') {
        if (!outside && (kBytes.of[*q] & kPlainText)) {
            ++q;
            while (q < m_end && (kBytes.of[*q] & kPlainText))
                ++q;
            continue;
        }
        const unsigned char c = *q;
        if (c >= 0x80) {
            const size_t length = Utf8Length(q, m_end);
            if (!length || outside)
                return false;
            q += length;
            continue;
        }
        if (outside && !IsSpace(c))
            return false;
        if (c == '&') {
            const size_t length = ReferenceLength(q, m_end);
            if (!length)
                return false;
            decode = true;
            q += length;
            continue;
        }
        if (c == ']' && m_end - q >= 3 && q[1] == ']' && q[2] == '>')
            return false;
        if (c < 0x20 || c == 0x7F) {
            if (c == '\r')
                decode = true;
            else if (c != '\t' && c != '\n')
                return false;
        }
        ++q;
    }
    if (q >= m_end && !Whole())
        return false;  // the run may go on in bytes still to come
    const std::string_view text(reinterpret_cast<const char *>(p), static_cast<size_t>(q - p));
    p = q;
    std::string *target = TextTarget();
    if (!target)
        return true;
    if (!decode) {
        target->append(text);
        return true;
    }
    return AppendXmlDecoded(*target, text, false);
}

// ScanningWorksheetReader::Start: the scan, then the machine; false when
// the part is to go the general way.
bool PlainWorksheet::Start(SheetElement element)
{
    std::string_view value;
    switch (element) {
    case SheetElement::Dimension:
        if (const Attribute *ref = Find("ref"))
            return !m_bounds.Dimension(ref->value);
        return true;
    case SheetElement::Row: {
        const Attribute *r = Find("r");
        if (r && !Value(*r, m_scratch, value))
            return false;
        StartRow(r ? &value : nullptr);
        return true;
    }
    case SheetElement::C: {
        CellReference reference;
        const Attribute *r = Find("r");
        if (r && m_bounds.Cell(r->value, reference))
            return false;
        std::string_view type, style;
        const Attribute *t = Find("t");
        const Attribute *s = Find("s");
        if ((t && !Value(*t, m_scratch, type)) || (s && !Value(*s, m_styleScratch, style)))
            return false;
        StartCell(r ? &reference : nullptr, t ? &type : nullptr, s ? &style : nullptr);
        return true;
    }
    case SheetElement::F:
        if (WantsFormula()) {
            std::string_view type, index;
            const Attribute *t = Find("t");
            const Attribute *si = Find("si");
            if ((t && !Value(*t, m_scratch, type)) || (si && !Value(*si, m_styleScratch, index)))
                return false;
            StartFormula(t ? &type : nullptr, si ? &index : nullptr);
        }
        return true;
    default:
        StartOther(element);
        return true;
    }
}

bool PlainWorksheet::Value(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text)
{
    CollectRawCell(row, column, type, style, text, m_out);
    // More than the reading keeps: the general path says what follows.
    return m_out.size() <= kMaxHeldCells;
}

} // namespace

bool CollectPlainWorksheet(std::string_view xml, CollectedCells &cells)
{
    cells.clear();
    cells.cells.reserve(std::min<size_t>(xml.size() / 32, kMaxHeldCells));
    cells.pending.reserve(cells.cells.capacity());
    const auto *begin = reinterpret_cast<const unsigned char *>(xml.data());
    PlainWorksheet pass(begin, begin + xml.size(), nullptr, cells);
    if (pass.Run())
        return true;
    cells.clear();
    return false;
}

StreamingPlainWorksheet::StreamingPlainWorksheet() : m_feed(std::make_unique<PlainFeed>()) {}

StreamingPlainWorksheet::~StreamingPlainWorksheet()
{
    {
        std::lock_guard<std::mutex> lock(m_feed->mutex);
        m_feed->abandoned = true;
    }
    m_feed->changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

bool StreamingPlainWorksheet::Start(bool wantFormulas, size_t expectedSize, bool packTexts)
{
    m_cells.wantFormulas = wantFormulas;
    m_cells.packTexts = packTexts;
    m_cells.cells.reserve(std::min<size_t>(expectedSize / 32, kMaxHeldCells));
    m_cells.pending.reserve(m_cells.cells.capacity());
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void StreamingPlainWorksheet::Arrived(const char *data, size_t filled)
{
    {
        std::lock_guard<std::mutex> lock(m_feed->mutex);
        m_feed->data = data;
        m_feed->filled = filled;
    }
    m_feed->changed.notify_one();
}

bool StreamingPlainWorksheet::Complete(const char *data, size_t size, CollectedCells &cells)
{
    {
        std::lock_guard<std::mutex> lock(m_feed->mutex);
        m_feed->data = data;
        m_feed->filled = size;
        m_feed->complete = true;
    }
    m_feed->changed.notify_one();
    m_thread.join();
    if (m_taken)
        cells = std::move(m_cells);
    else
        cells.clear();
    return m_taken;
}

void StreamingPlainWorksheet::Run()
{
    const unsigned char *begin;
    size_t filled;
    {
        std::unique_lock<std::mutex> lock(m_feed->mutex);
        m_feed->changed.wait(lock, [&] { return m_feed->abandoned || m_feed->complete || m_feed->filled > 0; });
        if (m_feed->abandoned)
            return;
        begin = reinterpret_cast<const unsigned char *>(m_feed->data);
        filled = m_feed->filled;
    }
    if (!begin)
        return;  // an empty part: the general path
    PlainWorksheet pass(begin, begin + filled, m_feed.get(), m_cells);
    m_taken = pass.Run();
}

} // namespace sheetlynx
