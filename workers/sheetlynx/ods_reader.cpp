// OpenDocument spreadsheets (ods): content.xml read in one pass.
#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/ooxml_package.h"
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/xml_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>

namespace sheetlynx {
namespace {

constexpr uint64_t kMaxPosition = 0xFFFFFFFFull;
constexpr size_t kMaxTextBytes = 262144;

uint64_t RepeatCount(const char *text)
{
    if (!text)
        return 1;
    uint64_t value = 0;
    const auto result = std::from_chars(text, text + std::strlen(text), value);
    return result.ec == std::errc() && value > 0 ? std::min<uint64_t>(value, kMaxPosition + 1) : 1;
}

bool ErrorFromOdsText(const std::string &text, ErrorKind &out)
{
    static const std::pair<const char *, ErrorKind> table[] = {
        {"#DIV/0!", ErrorKind::Div0}, {"#N/A", ErrorKind::NotAvailable}, {"#NAME?", ErrorKind::Name},
        {"#NULL!", ErrorKind::Null},  {"#NUM!", ErrorKind::Num},         {"#REF!", ErrorKind::Ref},
        {"#VALUE!", ErrorKind::Value},
    };
    for (const auto &[name, kind] : table) {
        if (text == name) {
            out = kind;
            return true;
        }
    }
    return false;
}

// "of:=SUM([.A1:.B2];[Sheet2.C3])" -> "SUM(A1:B2,Sheet2!C3)"
std::string ExcelStyleFormula(const std::string &formula)
{
    std::string text = formula;
    const size_t eq = text.find(":=");
    if (eq != std::string::npos && eq < 6)
        text = text.substr(eq + 2);
    else if (!text.empty() && text[0] == '=')
        text = text.substr(1);
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
            out.push_back(c);
        } else if (inString) {
            out.push_back(c);
        } else if (c == '[') {
            const size_t end = text.find(']', i);
            std::string reference = text.substr(i + 1, (end == std::string::npos ? text.size() : end) - i - 1);
            std::string converted;
            size_t start = 0;
            while (start <= reference.size()) {
                size_t colon = reference.find(':', start);
                if (colon == std::string::npos)
                    colon = reference.size();
                std::string part = reference.substr(start, colon - start);
                const size_t dot = part.rfind('.');
                if (dot != std::string::npos) {
                    std::string sheet = part.substr(0, dot);
                    if (!sheet.empty() && sheet[0] == '$')
                        sheet.erase(0, 1);
                    part = (sheet.empty() ? std::string() : sheet + "!") + part.substr(dot + 1);
                }
                converted += (converted.empty() ? "" : ":") + part;
                start = colon + 1;
            }
            out += converted;
            i = end == std::string::npos ? text.size() : end;
        } else if (c == ';') {
            out.push_back(',');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

struct OdsSheet
{
    SheetEntry entry;
    std::string styleName;
    std::vector<SheetCell> cells;
    std::vector<FormulaCell> formulas;
};

class ContentReader : public XmlReader
{
public:
    std::vector<OdsSheet> sheets;
    std::set<std::string> hiddenStyles;

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "style") {
            const char *styleName = Attribute(attributes, "name");
            m_styleName = styleName ? styleName : "";
        } else if (name == "table-properties") {
            const char *display = Attribute(attributes, "display");
            if (display && std::strcmp(display, "false") == 0)
                hiddenStyles.insert(m_styleName);
        } else if (name == "table") {
            if (m_tableDepth++ > 0)
                return;  // a table nested in a shape or annotation
            OdsSheet sheet;
            const char *tableName = Attribute(attributes, "name");
            const char *style = Attribute(attributes, "style-name");
            sheet.entry.name = tableName ? tableName : "";
            sheet.styleName = style ? style : "";
            sheets.push_back(std::move(sheet));
            m_row = 0;
        } else if (m_tableDepth != 1) {
            return;
        } else if (name == "table-row") {
            m_rowRepeat = RepeatCount(Attribute(attributes, "number-rows-repeated"));
            m_column = 0;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            StartCell(attributes);
        } else if (name == "annotation") {
            ++m_annotation;
        } else if (m_inCell && m_annotation == 0) {
            if (name == "p") {
                if (m_paragraphs++ > 0)
                    m_text.push_back('\n');
            } else if (name == "s") {
                const uint64_t spaces = std::min<uint64_t>(RepeatCount(Attribute(attributes, "c")), kMaxTextBytes + 1);
                m_text.append(static_cast<size_t>(std::min<uint64_t>(spaces, kMaxTextBytes + 1 - std::min(m_text.size(), kMaxTextBytes + 1))), ' ');
            } else if (name == "tab") {
                m_text.push_back('\t');
            } else if (name == "line-break") {
                m_text.push_back('\n');
            }
        }
    }

    void End(std::string_view name) override
    {
        if (name == "table") {
            --m_tableDepth;
        } else if (m_tableDepth != 1) {
            return;
        } else if (name == "table-row") {
            m_row = std::min<uint64_t>(m_row + m_rowRepeat, kMaxPosition + 1);  // no wrap-around
        } else if (name == "table-cell" || name == "covered-table-cell") {
            FinishCell();
        } else if (name == "annotation") {
            --m_annotation;
        }
    }

    void Text(std::string_view text) override
    {
        // A text past the cell limit fails the read anyway; holding more
        // than one byte beyond it would only cost memory.
        if (m_inCell && m_annotation == 0 && m_paragraphs > 0 && m_text.size() <= kMaxTextBytes)
            m_text.append(text.substr(0, kMaxTextBytes + 1 - m_text.size()));
    }

private:
    void StartCell(const XML_Char **attributes)
    {
        m_inCell = true;
        m_repeat = RepeatCount(Attribute(attributes, "number-columns-repeated"));
        const char *type = Attribute(attributes, "value-type");
        const char *calcType = nullptr;
        for (size_t i = 0; attributes[i]; i += 2) {
            if (std::strcmp(attributes[i], "calcext:value-type") == 0)
                calcType = attributes[i + 1];
        }
        m_type = type ? type : "";
        m_error = calcType && std::strcmp(calcType, "error") == 0;
        const char *value = Attribute(attributes, "value");
        const char *date = Attribute(attributes, "date-value");
        const char *time = Attribute(attributes, "time-value");
        const char *boolean = Attribute(attributes, "boolean-value");
        const char *string = Attribute(attributes, "string-value");
        const char *formula = Attribute(attributes, "formula");
        m_value = value ? value : "";
        m_date = date ? date : "";
        m_time = time ? time : "";
        m_boolean = boolean ? boolean : "";
        m_stringValue = string ? string : "";
        m_hasStringValue = string != nullptr;
        m_formula = formula ? formula : "";
        m_text.clear();
        m_paragraphs = 0;
    }

    void FinishCell()
    {
        m_inCell = false;
        OdsSheet &sheet = sheets.back();
        CellValue value;
        if (m_error) {
            value.kind = ValueKind::Error;
            if (!ErrorFromOdsText(m_text, value.error))
                value.error = ErrorKind::Value;
        } else if (m_type == "float" || m_type == "percentage" || m_type == "currency") {
            // A value that is no number a double holds shows the cell's own
            // text, as a spreadsheet shows it, else the value as written.
            if (!NumberCellValue(m_value, value) && m_paragraphs > 0 && !m_text.empty()) {
                value.kind = ValueKind::Text;
                value.text = SharedText(m_text);
            }
        } else if (m_type == "date") {
            value.kind = ValueKind::DateTimeIso;
            value.text = SharedText(m_date);
        } else if (m_type == "time") {
            value.kind = ValueKind::DurationIso;
            value.text = SharedText(m_time);
        } else if (m_type == "boolean") {
            value.kind = ValueKind::Boolean;
            value.boolean = m_boolean == "true" || m_boolean == "1";
        } else if (m_type == "string") {
            std::string text = m_hasStringValue ? m_stringValue : m_text;
            if (!text.empty()) {
                value.kind = ValueKind::Text;
                value.text = SharedText(std::move(text));
            }
        }
        const bool held = value.kind != ValueKind::Empty;
        if ((held || !m_formula.empty()) && m_row <= kMaxPosition && m_column <= kMaxPosition) {
            const uint64_t rows = std::min<uint64_t>(m_rowRepeat, kMaxHeldCells);
            const uint64_t columns = std::min<uint64_t>(m_repeat, kMaxHeldCells);
            for (uint64_t r = 0; r < rows; ++r) {
                for (uint64_t c = 0; c < columns; ++c) {
                    const uint64_t row = m_row + r;
                    const uint64_t column = m_column + c;
                    if (row > kMaxPosition || column > kMaxPosition || sheet.cells.size() >= kMaxHeldCells
                        || sheet.formulas.size() >= kMaxHeldCells)
                        break;
                    if (held)
                        sheet.cells.push_back({uint32_t(row), uint32_t(column), value});
                    if (!m_formula.empty())
                        sheet.formulas.push_back({uint32_t(row), uint32_t(column), ExcelStyleFormula(m_formula)});
                }
            }
        }
        m_column = std::min<uint64_t>(m_column + m_repeat, kMaxPosition + 1);
    }

    int m_tableDepth = 0;
    int m_annotation = 0;
    std::string m_styleName;
    uint64_t m_row = 0;
    uint64_t m_rowRepeat = 1;
    uint64_t m_column = 0;
    uint64_t m_repeat = 1;
    bool m_inCell = false;
    bool m_error = false;
    std::string m_type, m_value, m_date, m_time, m_boolean, m_stringValue, m_formula, m_text;
    bool m_hasStringValue = false;
    int m_paragraphs = 0;
};

class OdsSource : public WorkbookSource
{
public:
    bool Open(const std::string &path)
    {
        std::unique_ptr<OoxmlPackage> package = OoxmlPackage::Open(path);
        if (!package || !package->Has("content.xml"))
            return false;
        std::string mimetype;
        if (package->Read("mimetype", mimetype)
            && mimetype.find("opendocument.spreadsheet") == std::string::npos)
            return false;
        std::string xml;
        if (!package->Read("content.xml", xml))
            return false;
        ContentReader reader;
        if (!reader.Parse(xml))
            return false;
        m_sheets = std::move(reader.sheets);
        for (OdsSheet &sheet : m_sheets) {
            if (reader.hiddenStyles.count(sheet.styleName))
                sheet.entry.visibility = Visibility::Hidden;
            m_entries.push_back(sheet.entry);
        }
        return true;
    }

    const std::vector<SheetEntry> &Sheets() const override { return m_entries; }

    bool ReadValues(size_t index, std::vector<SheetCell> &cells) override
    {
        if (index >= m_sheets.size())
            return false;
        cells = m_sheets[index].cells;
        return true;
    }

    bool ReadFormulas(size_t index, std::vector<FormulaCell> &formulas) override
    {
        if (index >= m_sheets.size())
            return false;
        formulas = m_sheets[index].formulas;
        return true;
    }

private:
    std::vector<OdsSheet> m_sheets;
    std::vector<SheetEntry> m_entries;
};

} // namespace

std::unique_ptr<WorkbookSource> OpenOds(const std::string &path)
{
    auto source = std::make_unique<OdsSource>();
    if (!source->Open(path))
        return nullptr;
    return source;
}

} // namespace sheetlynx
