// Office Open XML workbooks (xlsx, xlsm, xlam).
#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/number_formats.h"
#include "workers/sheetlynx/ooxml_package.h"
#include "workers/sheetlynx/packed_texts.h"
#include "workers/sheetlynx/shared_formula.h"
#include "workers/sheetlynx/xml_reader.h"
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/worksheet_machine.h"
#include "workers/sheetlynx/xml_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

namespace sheetlynx {
namespace {

bool IsTrimmedSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsTrimmedSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmedSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A plain decimal of at most 15 digits: its digits and the power of ten
// are exact doubles, so their quotient is the correctly rounded value, as
// std::from_chars gives it.
bool ParseShortDecimal(std::string_view text, double &out)
{
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    uint64_t digits = 0;
    int count = 0;
    int places = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + uint64_t(c - '0');
            if (places >= 0)
                ++places;
        } else if (c == '.' && places < 0) {
            if (count == 0)
                return false;
            places = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || places == 0)
        return false;
    const double value = double(digits) / powers[places < 0 ? 0 : places];
    out = negative ? -value : value;
    return true;
}

} // namespace

bool ParseCellNumber(std::string_view text, double &out)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    if (ParseShortDecimal(text, out))
        return true;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

namespace {

bool ParseUnsigned(const char *text, uint64_t &out)
{
    return text && ParseUnsignedText(text, out);
}

bool ErrorFromText(std::string_view text, ErrorKind &out)
{
    static const std::pair<const char *, ErrorKind> table[] = {
        {"#DIV/0!", ErrorKind::Div0}, {"#N/A", ErrorKind::NotAvailable}, {"#NAME?", ErrorKind::Name},
        {"#NULL!", ErrorKind::Null},  {"#NUM!", ErrorKind::Num},         {"#REF!", ErrorKind::Ref},
        {"#VALUE!", ErrorKind::Value}, {"#GETTING_DATA", ErrorKind::GettingData},
        {"#DATA!", ErrorKind::GettingData},
    };
    for (const auto &[name, kind] : table) {
        if (text == name) {
            out = kind;
            return true;
        }
    }
    return false;
}

// An xsd:boolean attribute: "true" or "1", white space around it allowed
// (the type collapses it, and Excel reads it so).
bool XsdTrue(const char *value)
{
    const std::string_view v = TrimSpace(value);
    return v == "1" || v == "true";
}

// Workbook part: sheet list and the date system.
class WorkbookPartReader : public XmlReader
{
public:
    struct Sheet
    {
        std::string name;
        std::string relationshipId;
        Visibility visibility = Visibility::Visible;
    };
    std::vector<Sheet> sheets;
    bool date1904 = false;
    bool calculatedOnOpen = false;

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "calcPr") {
            if (const char *value = Attribute(attributes, "fullCalcOnLoad"))
                calculatedOnOpen = XsdTrue(value);
        } else if (name == "workbookPr") {
            if (const char *value = Attribute(attributes, "date1904"))
                date1904 = XsdTrue(value);
        } else if (name == "sheet") {
            Sheet sheet;
            const char *sheetName = Attribute(attributes, "name");
            const char *id = Attribute(attributes, "id");
            const char *state = Attribute(attributes, "state");
            sheet.name = sheetName ? sheetName : "";
            sheet.relationshipId = id ? id : "";
            if (state && std::strcmp(state, "hidden") == 0)
                sheet.visibility = Visibility::Hidden;
            else if (state && std::strcmp(state, "veryHidden") == 0)
                sheet.visibility = Visibility::VeryHidden;
            sheets.push_back(std::move(sheet));
        }
    }
    void End(std::string_view) override {}
};

// Styles part: the number-format kind of each cell format.
class StylesReader : public XmlReader
{
public:
    std::vector<FormatKind> xfKinds;

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "numFmt") {
            uint64_t id = 0;
            const char *code = Attribute(attributes, "formatCode");
            if (ParseUnsigned(Attribute(attributes, "numFmtId"), id) && code)
                m_codes[id] = ClassifyFormatCode(code);
        } else if (name == "cellXfs") {
            m_inCellXfs = true;
        } else if (name == "xf" && m_inCellXfs) {
            uint64_t id = 0;
            ParseUnsigned(Attribute(attributes, "numFmtId"), id);
            const auto custom = m_codes.find(id);
            xfKinds.push_back(custom != m_codes.end() ? custom->second
                                                      : ClassifyBuiltinFormat(static_cast<uint32_t>(id)));
        }
    }
    void End(std::string_view name) override
    {
        if (name == "cellXfs")
            m_inCellXfs = false;
    }

private:
    std::map<uint64_t, FormatKind> m_codes;
    bool m_inCellXfs = false;
};

// Long texts past the first 256 KiB of a table or a part are kept deflated
// when it compresses well.
constexpr size_t kPackedMinBytes = 64;
constexpr size_t kPlainBudget = size_t(256) << 10;

// Collects the visible text of rich text (t elements outside phonetic runs).
class SharedStringsReader : public XmlReader
{
public:
    std::vector<SharedText> strings;
    bool packLong = true;

protected:
    void Start(std::string_view name, const XML_Char **) override
    {
        if (name == "si") {
            m_inItem = true;
            m_text.clear();
        } else if (name == "rPh") {
            ++m_phonetic;
        } else if (name == "t" && m_inItem && m_phonetic == 0) {
            m_inText = true;
        }
    }
    void End(std::string_view name) override
    {
        if (name == "si") {
            // A copy of just its size; the buffer stays for the next item.
            // Past a first 256 KiB, long texts are kept deflated: a small file
            // may hold tens of MB of repetitive notes.
            if (packLong && m_text.size() >= kPackedMinBytes && m_plainBytes >= kPlainBudget) {
                if (!m_packed)
                    m_packed = std::make_shared<PackedTexts>();
                strings.push_back(SharedText::Packed(m_packed, m_text));
            } else {
                m_plainBytes += m_text.size();
                strings.push_back(SharedText(m_text));
            }
            m_text.clear();
            m_inItem = false;
        } else if (name == "rPh") {
            --m_phonetic;
        } else if (name == "t") {
            m_inText = false;
        }
    }
    void Text(std::string_view text) override
    {
        if (m_inText)
            m_text.append(text);
    }

private:
    std::string m_text;
    size_t m_plainBytes = 0;
    std::shared_ptr<PackedTexts> m_packed;
    bool m_inItem = false;
    bool m_inText = false;
    int m_phonetic = 0;
};

} // namespace

struct SharedStringsCollector::Reader : SharedStringsReader
{
};

SharedStringsCollector::SharedStringsCollector(bool packLong) : m_reader(std::make_unique<Reader>())
{
    m_reader->packLong = packLong;
    if (!m_reader->Begin())
        m_reader.reset();
}

SharedStringsCollector::~SharedStringsCollector()
{
    if (m_reader)
        m_reader->Finish();
}

void SharedStringsCollector::Feed(std::string_view piece)
{
    if (m_reader)
        m_reader->Feed(piece);
}

bool SharedStringsCollector::Finish(std::vector<SharedText> &strings)
{
    if (!m_reader)
        return false;
    const bool ok = m_reader->Finish();
    strings = std::move(m_reader->strings);
    m_reader.reset();
    return ok;
}

namespace {

// Whether a number that std::from_chars finds out of range lies below the
// smallest double rather than above the largest. The two lie some 630
// powers of ten apart, so the place of the first significant digit and the
// exponent tell, however many digits there are.
bool BelowDoubleRange(std::string_view text)
{
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    int64_t place = 0;  // the power of ten of the first significant digit, plus one
    bool significant = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        significant = significant || c != '0';
        if (!point && significant)
            ++place;
        else if (point && !significant)
            --place;
    }
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), int64_t(1) << 40);
        if (negative)
            exponent = -exponent;
    }
    return place + exponent <= 0;
}

// The text of a cell whose value is not what its type says, shown as it is
// written (without the white space around it).
void OddCellText(std::string_view text, CellValue &value)
{
    value.kind = ValueKind::Text;
    value.text = SharedText(std::string(TrimSpace(text)));
}

} // namespace

bool NumberCellValue(std::string_view text, CellValue &value)
{
    const std::string_view number = TrimSpace(text);
    if (number.empty())
        return false;
    double read = 0;
    if (ParseCellNumber(number, read) && std::isfinite(read)) {
        value.kind = ValueKind::Float;
        value.number = read;
        return true;
    }
    const std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), read);
    if (result.ec == std::errc::result_out_of_range && result.ptr == digits.data() + digits.size()
        && BelowDoubleRange(digits)) {
        value.kind = ValueKind::Float;
        value.number = 0;
        return true;
    }
    OddCellText(number, value);
    return false;
}

namespace {

// A boolean cell: 1, 0, true and false in any letter case, or a number,
// true when it is not 0 (as a spreadsheet reads it); any other text as it is.
void BooleanCellValue(std::string_view text, CellValue &value)
{
    const std::string_view v = TrimSpace(text);
    if (v.empty())
        return;
    const auto equals = [v](std::string_view word) {
        return v.size() == word.size() && std::equal(v.begin(), v.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? char(a + 32) : a) == b;
               });
    };
    if (equals("true") || equals("false")) {
        value.kind = ValueKind::Boolean;
        value.boolean = equals("true");
    } else if (NumberCellValue(v, value)) {
        value.kind = ValueKind::Boolean;
        value.boolean = value.number != 0;
    }
}

// An error cell: one of the eight kinds by its text, or an error whose text
// the workbook gives (newer kinds such as #SPILL!).
void ErrorCellValue(std::string_view text, CellValue &value)
{
    const std::string_view v = TrimSpace(text);
    if (v.empty())
        return;
    value.kind = ValueKind::Error;
    if (!ErrorFromText(v, value.error))
        value.text = SharedText(std::string(v));
}

// Types a cell with the shared strings and number formats. An odd value
// reads as what a spreadsheet shows for it, never failing its sheet: a
// string index past the table is an empty cell, any other value that is
// not what the type says is its text. An empty text leaves the value Empty.
void ConvertRawCell(char type, int64_t style, std::string_view text, const std::vector<SharedText> &strings,
                    const std::vector<FormatKind> &xfKinds, bool date1904, CellValue &value)
{
    switch (type) {
    case 'i':
    case 't':
    case 'd':
        if (!text.empty()) {
            value.kind = type == 'd' ? ValueKind::DateTimeIso : ValueKind::Text;
            value.text = SharedText(std::string(text));
        }
        return;
    case 's': {
        uint64_t index = 0;
        if (!ParseUnsignedText(TrimSpace(text), index)) {
            if (!TrimSpace(text).empty())
                OddCellText(text, value);
        } else if (index < strings.size() && strings[index].Size() != 0) {
            value.kind = ValueKind::Text;
            value.text = strings[index];
        }
        return;
    }
    case 'b':
        BooleanCellValue(text, value);
        return;
    case 'e':
        ErrorCellValue(text, value);
        return;
    default: {  // 'n', and a type no spreadsheet writes: read as an untyped cell
        if (!NumberCellValue(text, value))
            return;
        const FormatKind kind = style >= 0 && size_t(style) < xfKinds.size() ? xfKinds[size_t(style)]
                                                                             : FormatKind::Number;
        if (kind != FormatKind::Number) {
            value.kind = ValueKind::DateTime;
            value.date1904 = date1904;
            value.duration = kind == FormatKind::Duration;
        }
        return;
    }
    }
}

} // namespace

void CollectRawCell(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text,
                    CollectedCells &out)
{
    CellValue value;
    CollectedCells::Pending pending;
    bool waits = false;  // completed once the shared strings and the styles are read
    if (type == 's' && ParseUnsignedText(TrimSpace(text), pending.value)) {
        pending.type = 's';
        waits = true;
    } else if (type == 'n') {
        if (NumberCellValue(text, value) && style >= 0) {
            pending.value = static_cast<uint64_t>(style);
            waits = true;
        }
        if (value.kind == ValueKind::Empty)
            return;
    } else if ((type == 'i' || type == 't' || type == 'd') && out.packTexts) {
        if (text.empty())
            return;
        value.kind = type == 'd' ? ValueKind::DateTimeIso : ValueKind::Text;
        if (text.size() >= kPackedMinBytes && out.plainTextBytes >= kPlainBudget) {
            if (!out.packed)
                out.packed = std::make_shared<PackedTexts>();
            value.text = SharedText::Packed(out.packed, text);
        } else {
            out.plainTextBytes += text.size();
            value.text = SharedText(std::string(text));
        }
    } else {
        ConvertRawCell(type, style, text, {}, {}, false, value);
        if (value.kind == ValueKind::Empty)
            return;
    }
    if (waits) {
        pending.index = static_cast<uint32_t>(out.cells.size());
        out.pending.push_back(pending);
    }
    out.cells.push_back({row, column, std::move(value)});
}

bool ParseUnsignedText(std::string_view text, uint64_t &out)
{
    if (text.empty())
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

char CellTypeCode(const std::string_view *t)
{
    if (!t || *t == "n")
        return 'n';
    if (*t == "s")
        return 's';
    if (*t == "str")
        return 't';
    if (*t == "inlineStr")
        return 'i';
    if (*t == "b")
        return 'b';
    if (*t == "e")
        return 'e';
    if (*t == "d")
        return 'd';
    return '?';
}

namespace {

// Completes collected cells with the shared strings and styles. Cells left
// Empty (a string index past the table among them) drop out with
// NormaliseCells.
void CompleteCollected(CollectedCells &collected, const std::vector<SharedText> &strings,
                       const std::vector<FormatKind> &xfKinds, bool date1904, std::vector<SheetCell> &cells)
{
    cells = std::move(collected.cells);
    for (const CollectedCells::Pending &pending : collected.pending) {
        CellValue &value = cells[pending.index].value;
        if (pending.type == 's') {
            if (pending.value < strings.size() && strings[pending.value].Size() != 0) {
                value.kind = ValueKind::Text;
                value.text = strings[pending.value];
            }
            continue;
        }
        const FormatKind kind = pending.value < xfKinds.size() ? xfKinds[pending.value] : FormatKind::Number;
        if (kind != FormatKind::Number) {
            value.kind = ValueKind::DateTime;
            value.date1904 = date1904;
            value.duration = kind == FormatKind::Duration;
        }
    }
}

// One worksheet: values or formulas.
class WorksheetReader : public XmlReader, private WorksheetMachine
{
public:
    WorksheetReader(const std::vector<SharedText> &strings, const std::vector<FormatKind> &xfKinds,
                    bool date1904, std::vector<SheetCell> *cells, std::vector<FormulaCell> *formulas,
                    CollectedCells *raw = nullptr)
        : WorksheetMachine(cells || raw, formulas), m_strings(strings), m_xfKinds(xfKinds), m_date1904(date1904),
          m_cells(cells), m_raw(raw) {}

    bool failed = false;

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        const SheetElement element = ClassifySheetElement(name);
        if (element == SheetElement::Row) {
            const Decoded r(attributes, "r");
            StartRow(r.value());
        } else if (element == SheetElement::C) {
            CellReference reference;
            const CellReference *at = nullptr;
            if (m_presetReference) {
                reference = m_preset;
                at = &reference;
                m_presetReference = false;
            } else if (const char *r = Attribute(attributes, "r")) {
                if (parse_cell_reference(r, reference)) {
                    Fail();
                    return;
                }
                at = &reference;
            }
            const Decoded t(attributes, "t");
            const Decoded s(attributes, "s");
            StartCell(at, t.value(), s.value());
        } else if (element == SheetElement::F) {
            if (WantsFormula()) {
                const Decoded t(attributes, "t");
                const Decoded si(attributes, "si");
                StartFormula(t.value(), si.value());
            }
        } else {
            StartOther(element);
        }
    }

    void End(std::string_view name) override
    {
        WorksheetMachine::End(ClassifySheetElement(name));
    }

    void Text(std::string_view text) override
    {
        if (std::string *target = TextTarget())
            target->append(text);
    }

protected:
    // Stops collecting raw cells past the held-cell bound (the list is then
    // incomplete and longer than that bound).
    void CapRawCells() { m_capRaw = true; }

    // The position of the next cell, already parsed by a caller.
    void PresetReference(const CellReference &reference)
    {
        m_preset = reference;
        m_presetReference = true;
    }

private:
    // An attribute's value as the machine takes it.
    class Decoded
    {
    public:
        Decoded(const XML_Char **attributes, std::string_view localName)
        {
            if (const char *value = Attribute(attributes, localName)) {
                m_view = value;
                m_present = true;
            }
        }
        const std::string_view *value() const { return m_present ? &m_view : nullptr; }

    private:
        std::string_view m_view;
        bool m_present = false;
    };

    void Fail()
    {
        failed = true;
        Stop(false);
    }

    bool Value(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text) override
    {
        if (m_raw) {
            CollectRawCell(row, column, type, style, text, *m_raw);
            if (m_capRaw && m_raw->size() > kMaxHeldCells)
                Stop(true);
            return true;
        }
        CellValue value;
        ConvertRawCell(type, style, text, m_strings, m_xfKinds, m_date1904, value);
        if (value.kind != ValueKind::Empty)
            m_cells->push_back({row, column, std::move(value)});
        if (m_cells->size() > kMaxHeldCells)
            Stop(true);
        return true;
    }

    const std::vector<SharedText> &m_strings;
    const std::vector<FormatKind> &m_xfKinds;
    const bool m_date1904;
    std::vector<SheetCell> *m_cells;
    CollectedCells *m_raw;
    bool m_capRaw = false;

    CellReference m_preset;
    bool m_presetReference = false;
};

// The pre-validation's worksheet scan with the cells collected on the way;
// capped, it stops collecting (and scanning) past the held-cell bound.
class ScanningWorksheetReader : public WorksheetReader
{
public:
    ScanningWorksheetReader(CollectedCells &raw, bool capped = false)
        : WorksheetReader(m_noStrings, m_noFormats, false, nullptr, raw.wantFormulas ? &raw.formulas : nullptr, &raw)
    {
        if (capped)
            CapRawCells();
    }

    Failure failure;
    WorksheetBounds bounds;

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "dimension" || name == "c") {
            CellReference reference;
            reference.row = 0;
            failure = bounds.Element(name, CurrentTag(), &reference);
            if (failure) {
                Stop(false);
                return;
            }
            if (name == "c" && reference.row > 0)
                PresetReference(reference);
        }
        WorksheetReader::Start(name, attributes);
    }

private:
    static const std::vector<SharedText> m_noStrings;
    static const std::vector<FormatKind> m_noFormats;
};

const std::vector<SharedText> ScanningWorksheetReader::m_noStrings;
const std::vector<FormatKind> ScanningWorksheetReader::m_noFormats;

// The single-threaded form: the scan and the collection in one expat pass.
Failure ScanAndCollectInOnePass(std::string_view xml, CollectedCells &cells)
{
    ScanningWorksheetReader reader(cells);
    const bool parsed = reader.Parse(xml);
    if (reader.failure)
        return reader.failure;
    if (!parsed)
        return InvalidWorkbook("工作表 XML 无效");
    cells.formulasComplete = cells.wantFormulas && !reader.failed;
    return reader.bounds.Finish();
}

class XlsxSource : public WorkbookSource
{
public:
    explicit XlsxSource(PrevalidatedSheets *prevalidated) : m_prevalidated(prevalidated) {}

    bool Open(const std::string &path)
    {
        m_package = OoxmlPackage::Open(path);
        if (!m_package)
            return false;
        m_workbookPart = m_package->MainPart("xl/workbook.xml");
        std::string xml;
        if (!m_package->Read(m_workbookPart, xml))
            return false;
        WorkbookPartReader workbook;
        if (!workbook.Parse(xml))
            return false;
        m_date1904 = workbook.date1904;
        m_calculatedOnOpen = workbook.calculatedOnOpen;

        std::map<std::string, OoxmlPackage::Relationship> relationships;
        std::string stylesPart, stringsPart;
        for (const auto &relationship : m_package->Relationships(m_workbookPart)) {
            relationships[relationship.id] = relationship;
            if (relationship.type == "styles")
                stylesPart = relationship.target;
            else if (relationship.type == "sharedStrings")
                stringsPart = relationship.target;
        }
        if (stylesPart.empty() && m_package->Has("xl/styles.xml"))
            stylesPart = "xl/styles.xml";
        if (stringsPart.empty() && m_package->Has("xl/sharedStrings.xml"))
            stringsPart = "xl/sharedStrings.xml";

        for (const auto &sheet : workbook.sheets) {
            m_entries.push_back({sheet.name, sheet.visibility});
            const auto it = relationships.find(sheet.relationshipId);
            SheetPart part;
            if (it != relationships.end()) {
                part.name = it->second.target;
                part.worksheet = it->second.type == "worksheet";
            }
            m_parts.push_back(part);
        }
        if (!stylesPart.empty() && m_package->Read(stylesPart, xml)) {
            StylesReader styles;
            if (!styles.Parse(xml))
                return false;
            m_xfKinds = std::move(styles.xfKinds);
        }
        m_stringsPart = stringsPart;
        return true;
    }

    const std::vector<SheetEntry> &Sheets() const override { return m_entries; }
    bool CalculatedOnOpen() const override { return m_calculatedOnOpen; }

    bool ReadValues(size_t index, std::vector<SheetCell> &cells) override
    {
        cells.clear();
        return ReadSheet(index, &cells, nullptr);
    }

    bool ReadFormulas(size_t index, std::vector<FormulaCell> &formulas) override
    {
        formulas.clear();
        const auto collected = m_collectedFormulas.find(index);
        if (collected != m_collectedFormulas.end()) {
            formulas = std::move(collected->second);
            m_collectedFormulas.erase(collected);
            return true;
        }
        return ReadSheet(index, nullptr, &formulas);
    }

private:
    struct SheetPart
    {
        std::string name;
        bool worksheet = false;
    };

    bool LoadStrings()
    {
        if (m_stringsLoaded)
            return m_stringsOk;
        m_stringsLoaded = true;
        m_stringsOk = true;
        if (m_stringsPart.empty())
            return true;
        // The pre-validation read the same entry while it scanned it.
        if (m_prevalidated && m_prevalidated->stringsEntry >= 0
            && m_prevalidated->stringsEntry == m_package->EntryIndex(m_stringsPart)) {
            m_strings = std::move(m_prevalidated->strings);
            m_stringsOk = m_prevalidated->stringsOk;
            m_prevalidated->stringsEntry = -1;
            return m_stringsOk;
        }
        // Parsed as it inflates: the part is never held whole.
        const long entry = m_package->EntryIndex(m_stringsPart);
        SharedStringsCollector collector(entry >= 0
                                         && SharedStringsCollector::PackLong(
                                             m_package->EntryAt(size_t(entry)).declaredSize,
                                             m_package->EntryAt(size_t(entry)).compressedSize));
        const bool read = m_package->ReadPieces(m_stringsPart, [&collector](std::string_view piece) {
            collector.Feed(piece);
        });
        m_stringsOk = collector.Finish(m_strings) && read;
        return m_stringsOk;
    }

    bool ReadSheet(size_t index, std::vector<SheetCell> *cells, std::vector<FormulaCell> *formulas)
    {
        if (index >= m_parts.size())
            return false;
        const SheetPart &part = m_parts[index];
        if (!part.worksheet)
            return true;  // chart sheets and the like hold no cells
        if (cells && !LoadStrings())
            return false;
        if (cells && m_prevalidated) {
            const auto it = m_prevalidated->sheets.find(NormalPartName(part.name));
            if (it != m_prevalidated->sheets.end()) {
                if (it->second.formulasComplete)
                    m_collectedFormulas[index] = std::move(it->second.formulas);
                CompleteCollected(it->second, m_strings, m_xfKinds, m_date1904, *cells);
                m_prevalidated->sheets.erase(it);  // each sheet is read once
                return true;
            }
        }
        std::string xml;
        if (!m_package->Read(part.name, xml))
            return false;
        WorksheetReader reader(m_strings, m_xfKinds, m_date1904, cells, formulas);
        // Worksheet parts under xl/worksheets/ passed the full parser of the
        // pre-validation; others get it here.
        std::string normal = part.name;
        for (char &c : normal) {
            if (c == '\\')
                c = '/';
        }
        const bool scanned = normal.size() >= 18 && normal.compare(0, 14, "xl/worksheets/") == 0
                             && normal.compare(normal.size() - 4, 4, ".xml") == 0;
        const bool parsed = scanned ? reader.ParseWellFormed(xml) : reader.Parse(xml);
        return parsed && !reader.failed;
    }

    PrevalidatedSheets *m_prevalidated;  // not owned; may be null
    // Formula texts the pre-validation's pass collected, by sheet index.
    std::map<size_t, std::vector<FormulaCell>> m_collectedFormulas;
    std::unique_ptr<OoxmlPackage> m_package;
    std::string m_workbookPart;
    std::string m_stringsPart;
    bool m_date1904 = false;
    bool m_calculatedOnOpen = false;
    std::vector<SheetEntry> m_entries;
    std::vector<SheetPart> m_parts;
    std::vector<FormatKind> m_xfKinds;
    std::vector<SharedText> m_strings;
    bool m_stringsLoaded = false;
    bool m_stringsOk = false;
};

} // namespace

Failure ScanAndCollectWorksheet(std::string_view xml, CollectedCells &cells)
{
    StreamingWorksheetScan scan;
    if (!scan.Start(false)) {
        cells.clear();
        return ScanAndCollectInOnePass(xml, cells);
    }
    scan.Arrived(xml.data(), xml.size());
    return CollectScannedWorksheet(xml, scan, cells);
}

namespace {

// The collecting pass over a part whose markup expat judges meanwhile.
// True when the cells are collected and within bounds, so that only the
// verdict is left; otherwise result is final (the verdict was waited for).
bool CollectBeforeVerdict(std::string_view xml, StreamingWorksheetScan &scan, CollectedCells &cells, Failure &result)
{
    scan.Complete(xml.data(), xml.size());
    cells.clear();
    cells.cells.reserve(std::min<size_t>(xml.size() / 32, kMaxHeldCells));
    // expat alone takes most of the time: it tells on its own thread whether
    // the part is well-formed while the light tokenizer collects the cells
    // and bounds them, which is exact once expat has found it so.
    ScanningWorksheetReader reader(cells, true);
    const bool parsed = reader.ParseWellFormed(xml);
    const bool whole = parsed && !reader.failed && !reader.failure && cells.size() <= kMaxHeldCells;
    if (whole) {
        cells.formulasComplete = cells.wantFormulas;
        result = reader.bounds.Finish();
        if (!result)
            return true;
    }
    if (scan.Verdict()) {
        // Malformed: which comes first, the markup error or a bound, only
        // one pass of the full parser can tell.
        cells.clear();
        result = ScanAndCollectInOnePass(xml, cells);
    } else if (reader.failure) {
        cells.clear();
        result = reader.failure;
    } else if (!parsed || reader.failed) {
        cells.clear();
        result = ScanAndCollectInOnePass(xml, cells);
    } else if (cells.size() > kMaxHeldCells) {
        // The pass stopped early: the bounds need the whole part (the reading
        // then fails on the cell count anyway).
        result = scan_worksheet_xml(xml);
    }
    return false;
}

// The verdict on a part whose cells were collected within their bounds.
Failure VerdictAfterCollecting(std::string_view xml, StreamingWorksheetScan &scan)
{
    if (!scan.Verdict())
        return std::nullopt;
    CollectedCells unused;
    return ScanAndCollectInOnePass(xml, unused);
}

} // namespace

struct PendingWorksheet
{
    std::string xml;  // the scan reads it until its verdict
    std::unique_ptr<StreamingWorksheetScan> scan;
};

Failure CollectScannedWorksheet(std::string_view xml, StreamingWorksheetScan &scan, CollectedCells &cells)
{
    Failure result;
    if (CollectBeforeVerdict(xml, scan, cells, result)) {
        result = VerdictAfterCollecting(xml, scan);
        if (result)
            cells.clear();
    }
    return result;
}

Failure CollectScannedWorksheet(std::string &&xml, std::unique_ptr<StreamingWorksheetScan> scan, CollectedCells &cells,
                                std::shared_ptr<PendingWorksheet> &out)
{
    Failure result;
    if (!CollectBeforeVerdict(xml, *scan, cells, result))
        return result;
    // A string this long keeps its buffer when moved, and the scan reads
    // from that buffer; a tiny part is simply waited for.
    if (xml.size() < 4096) {
        result = VerdictAfterCollecting(xml, *scan);
        if (result)
            cells.clear();
        return result;
    }
    auto pending = std::make_shared<PendingWorksheet>();
    pending->xml = std::move(xml);
    pending->scan = std::move(scan);
    out = std::move(pending);
    return std::nullopt;
}

Failure PrevalidatedSheets::ResolvePending()
{
    if (!pending)
        return std::nullopt;
    const std::shared_ptr<PendingWorksheet> worksheet = std::move(pending);
    pending.reset();
    return VerdictAfterCollecting(worksheet->xml, *worksheet->scan);
}

std::unique_ptr<WorkbookSource> OpenXlsx(const std::string &path, PrevalidatedSheets *prevalidated)
{
    auto source = std::make_unique<XlsxSource>(prevalidated);
    if (!source->Open(path))
        return nullptr;
    return source;
}

} // namespace sheetlynx
