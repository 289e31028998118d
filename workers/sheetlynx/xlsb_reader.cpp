// Binary Office Open XML workbooks (xlsb): the parts of an xlsx package
// written as length-prefixed binary records.
#include "workers/sheetlynx/biff_bytes.h"
#include "workers/sheetlynx/biff_values.h"
#include "workers/sheetlynx/biff_formula.h"
#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/number_formats.h"
#include "workers/sheetlynx/ooxml_package.h"
#include "workers/sheetlynx/text_utf.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace sheetlynx {
namespace {

struct BinaryRecord
{
    uint32_t type = 0;
    std::string_view data;
};

// Record headers: a type of one or two 7-bit groups and a size of up to
// four, each group's high bit saying that another follows.
class BinaryRecords
{
public:
    explicit BinaryRecords(std::string_view part) : m_part(part) {}

    bool Next(BinaryRecord &record)
    {
        uint32_t type = 0;
        if (!VarInt(2, type))
            return false;
        uint32_t size = 0;
        if (!VarInt(4, size) || size > m_part.size() - m_pos) {
            m_broken = m_pos < m_part.size() || size > 0;
            return false;
        }
        record.type = type;
        record.data = m_part.substr(m_pos, size);
        m_pos += size;
        return true;
    }
    bool Broken() const { return m_broken; }

private:
    bool VarInt(int groups, uint32_t &out)
    {
        out = 0;
        for (int i = 0; i < groups; ++i) {
            if (m_pos >= m_part.size()) {
                m_broken = i > 0;
                return false;
            }
            const uint8_t byte = static_cast<uint8_t>(m_part[m_pos++]);
            out |= uint32_t(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80))
                return true;
        }
        return true;
    }

    std::string_view m_part;
    size_t m_pos = 0;
    bool m_broken = false;
};

bool WideString(ByteReader &r, std::string &out)
{
    const uint32_t count = r.U32();
    if (count == 0xFFFFFFFF) {
        out.clear();
        return !r.Failed();
    }
    if (!r.Has(size_t(count) * 2))
        return false;
    const std::string_view bytes = r.Bytes(size_t(count) * 2);
    out.clear();
    AppendUtf16LeAsUtf8(out, reinterpret_cast<const uint8_t *>(bytes.data()), count);
    return true;
}

class XlsbSource : public WorkbookSource
{
public:
    bool Open(const std::string &path)
    {
        m_package = OoxmlPackage::Open(path);
        if (!m_package)
            return false;
        m_workbookPart = m_package->MainPart("xl/workbook.bin");
        if (m_workbookPart.size() < 4 || m_workbookPart.compare(m_workbookPart.size() - 4, 4, ".bin") != 0)
            return false;
        std::string part;
        if (!m_package->Read(m_workbookPart, part))
            return false;
        std::map<std::string, OoxmlPackage::Relationship> relationships;
        std::string stylesPart, stringsPart;
        bool externalLinks = false;
        for (const auto &relationship : m_package->Relationships(m_workbookPart)) {
            relationships[relationship.id] = relationship;
            externalLinks = externalLinks || relationship.type == "externalLink";
            if (relationship.type == "styles")
                stylesPart = relationship.target;
            else if (relationship.type == "sharedStrings")
                stringsPart = relationship.target;
        }
        BinaryRecords records(part);
        BinaryRecord record;
        while (records.Next(record)) {
            ByteReader r(record.data);
            if (record.type == 0x0099) {
                m_date1904 = r.U32() & 1;
            } else if (record.type == 0x009C) {
                const uint32_t state = r.U32();
                r.U32();
                std::string id, name;
                if (!WideString(r, id) || !WideString(r, name))
                    return false;
                SheetEntry entry{name, state == 1 ? Visibility::Hidden : state == 2 ? Visibility::VeryHidden
                                                                                     : Visibility::Visible};
                m_entries.push_back(entry);
                const auto it = relationships.find(id);
                m_parts.push_back(it != relationships.end() && it->second.type == "worksheet" ? it->second.target
                                                                                             : std::string());
                m_context.sheetNames.push_back(name);
            } else if (record.type == 0x0027) {
                // A defined name: flags, shortcut key, scope, the name.
                r.U32();
                r.U8();
                r.U32();
                std::string name;
                if (!WideString(r, name))
                    return false;
                m_context.definedNames.push_back(std::move(name));
            } else if (record.type == 0x016A) {
                // The extern sheet table of 3D references: book and sheet range.
                const uint32_t count = r.U32();
                for (uint32_t i = 0; i < count && r.Has(12); ++i) {
                    BiffFormulaContext::ExternSheet sheet;
                    const uint32_t book = r.U32();
                    const int32_t first = static_cast<int32_t>(r.U32());
                    const int32_t last = static_cast<int32_t>(r.U32());
                    sheet.book = static_cast<uint16_t>(std::min<uint32_t>(book, 0xFFFF));
                    sheet.firstSheet = static_cast<int16_t>(std::clamp<int32_t>(first, -1, 0x7FFF));
                    sheet.lastSheet = static_cast<int16_t>(std::clamp<int32_t>(last, -1, 0x7FFF));
                    m_context.externSheets.push_back(sheet);
                }
            }
        }
        // Without links to other workbooks every book of the table is this one.
        for (const auto &sheet : m_context.externSheets) {
            if (m_context.bookIsSelf.size() <= sheet.book)
                m_context.bookIsSelf.resize(size_t(sheet.book) + 1, !externalLinks);
        }
        if (records.Broken())
            return false;
        if (!stylesPart.empty() && m_package->Read(stylesPart, part) && !ReadStyles(part))
            return false;
        m_stringsPart = stringsPart;
        return true;
    }

    const std::vector<SheetEntry> &Sheets() const override { return m_entries; }

    bool ReadValues(size_t index, std::vector<SheetCell> &cells) override
    {
        cells.clear();
        bool formulas = false;
        return index < m_parts.size() && LoadStrings() && ReadSheet(m_parts[index], &cells, formulas, nullptr);
    }

    bool ReadFormulas(size_t index, std::vector<FormulaCell> &list) override
    {
        list.clear();
        bool formulas = false;
        return index < m_parts.size() && ReadSheet(m_parts[index], nullptr, formulas, &list);
    }

private:
    bool ReadStyles(const std::string &part)
    {
        std::map<uint32_t, FormatKind> codes;
        bool inCellXfs = false;
        BinaryRecords records(part);
        BinaryRecord record;
        while (records.Next(record)) {
            ByteReader r(record.data);
            if (record.type == 0x002C) {
                const uint16_t id = r.U16();
                std::string code;
                if (WideString(r, code))  // a code cut short leaves the format a number's
                    codes[id] = ClassifyFormatCode(code);
            } else if (record.type == 0x0269) {
                inCellXfs = true;
            } else if (record.type == 0x026A) {
                inCellXfs = false;
            } else if (record.type == 0x002F && inCellXfs) {
                r.U16();
                const uint16_t format = r.U16();
                const auto custom = codes.find(format);
                m_xfKinds.push_back(custom != codes.end() ? custom->second : ClassifyBuiltinFormat(format));
            }
        }
        return !records.Broken();
    }

    bool LoadStrings()
    {
        if (m_stringsLoaded)
            return m_stringsOk;
        m_stringsLoaded = true;
        m_stringsOk = true;
        std::string part;
        if (m_stringsPart.empty())
            return true;
        if (!m_package->Read(m_stringsPart, part))
            return m_stringsOk = false;
        BinaryRecords records(part);
        BinaryRecord record;
        while (records.Next(record)) {
            if (record.type != 0x0013)
                continue;
            ByteReader r(record.data);
            r.U8();
            // A string cut short is an empty one; the others keep their places.
            std::string text;
            if (!WideString(r, text))
                text.clear();
            m_strings.push_back(SharedText(std::move(text)));
        }
        return m_stringsOk = !records.Broken();
    }

    CellValue Number(double number, uint32_t style) const
    {
        CellValue value;
        value.number = number;
        const FormatKind kind = style < m_xfKinds.size() ? m_xfKinds[style] : FormatKind::Number;
        if (kind == FormatKind::Number) {
            value.kind = ValueKind::Float;
        } else {
            value.kind = ValueKind::DateTime;
            value.date1904 = m_date1904;
            value.duration = kind == FormatKind::Duration;
        }
        return value;
    }

    // A formula as the records hold it: a 4-byte token length, the tokens, a
    // 4-byte length of the data after them, that data.
    static bool ParsedFormula(ByteReader &r, std::string_view &tokens, std::string_view &extra)
    {
        const uint32_t length = r.U32();
        tokens = r.Bytes(length);
        const uint32_t extraLength = r.U32();
        extra = r.Bytes(extraLength);
        return !r.Failed();
    }

    bool ReadSheet(const std::string &name, std::vector<SheetCell> *cells, bool &formulas,
                   std::vector<FormulaCell> *texts)
    {
        if (name.empty())
            return true;  // chart sheets and the like hold no cells
        std::string part;
        if (!m_package->Read(name, part))
            return false;
        BinaryRecords records(part);
        BinaryRecord record;
        uint32_t row = 0;
        // Shared and array formulas, by the cell whose record they follow.
        struct Master
        {
            std::string tokens, extra;
            bool array = false;
            bool unread = false;  // its record was cut short
        };
        std::map<std::pair<uint32_t, uint32_t>, Master> masters;
        struct Waiting
        {
            uint32_t row, column, masterRow, masterColumn;
        };
        std::vector<Waiting> waiting;
        std::pair<uint32_t, uint32_t> lastFormula{0, 0};
        while (records.Next(record)) {
            if (cells && cells->size() > kMaxHeldCells)
                return true;
            ByteReader r(record.data);
            if (record.type == 0x0000) {
                row = r.U32();
                continue;
            }
            if ((record.type == 0x01AA || record.type == 0x01AB) && texts) {
                // The range, a flag byte for an array formula, the formula.
                r.Skip(16);
                if (record.type == 0x01AA)
                    r.U8();
                std::string_view tokens, extra;
                const bool read = ParsedFormula(r, tokens, extra);
                masters[lastFormula] = {std::string(tokens), std::string(extra), record.type == 0x01AA, !read};
                continue;
            }
            if (record.type < 0x0002 || record.type > 0x000B)
                continue;
            const uint32_t column = r.U32();
            const uint32_t style = r.U32() & 0xFFFFFF;
            CellValue value;
            switch (record.type) {
            case 0x0002:
                value = Number(RkValue(r.U32()), style);
                break;
            case 0x0005:
            case 0x0009:
                value = Number(r.F64(), style);
                break;
            case 0x0003:
            case 0x000B:
            case 0x0004:
            case 0x000A:
                BoolErrValue(r.U8(), record.type == 0x0003 || record.type == 0x000B, value);
                break;
            case 0x0006:
            case 0x0008: {
                std::string text;
                if (!WideString(r, text))
                    continue;  // cut short: no text to show
                if (!text.empty()) {
                    value.kind = ValueKind::Text;
                    value.text = SharedText(std::move(text));
                }
                break;
            }
            case 0x0007: {
                // A string past the table is an empty cell (when only the
                // formulas are read, the strings are not loaded).
                const uint32_t index = r.U32();
                if (index < m_strings.size() && !m_strings[index]->empty()) {
                    value.kind = ValueKind::Text;
                    value.text = m_strings[index];
                }
                break;
            }
            default:
                break;
            }
            if (r.Failed())
                continue;  // a cell record cut short holds no value to show
            if (record.type >= 0x0008)
                formulas = true;
            if (record.type >= 0x0008 && texts) {
                r.U16();  // flags
                std::string_view tokens, extra;
                const bool read = ParsedFormula(r, tokens, extra);
                lastFormula = {row, column};
                if (read && !tokens.empty() && static_cast<uint8_t>(tokens[0]) == 0x01) {
                    // Part of a shared or array formula: the row in the token,
                    // the column after the tokens.
                    ByteReader exp(tokens, 1), col(extra);
                    const uint32_t masterRow = exp.U32();
                    const uint32_t masterColumn = col.U32();
                    if (exp.Failed() || col.Failed())
                        texts->push_back({row, column, kUnreadFormula});
                    else
                        waiting.push_back({row, column, masterRow, masterColumn});
                } else {
                    texts->push_back({row, column,
                                      read ? FormulaTextOrUnread(FormulaFormat::Biff12, tokens, extra, row, column,
                                                                 m_context)
                                           : std::string(kUnreadFormula)});
                }
            }
            if (cells && value.kind != ValueKind::Empty)
                cells->push_back({row, column, std::move(value)});
        }
        if (records.Broken())
            return false;
        for (const Waiting &w : waiting) {
            const auto it = masters.find({w.masterRow, w.masterColumn});
            if (it == masters.end())
                continue;
            // An array formula stands only in its first cell.
            if (it->second.array && (w.row != w.masterRow || w.column != w.masterColumn))
                continue;
            texts->push_back({w.row, w.column,
                              it->second.unread ? std::string(kUnreadFormula)
                                                : FormulaTextOrUnread(FormulaFormat::Biff12, it->second.tokens,
                                                                      it->second.extra, w.row, w.column, m_context)});
        }
        return true;
    }

    std::unique_ptr<OoxmlPackage> m_package;
    std::string m_workbookPart;
    std::string m_stringsPart;
    bool m_date1904 = false;
    std::vector<SheetEntry> m_entries;
    std::vector<std::string> m_parts;
    std::vector<FormatKind> m_xfKinds;
    std::vector<SharedText> m_strings;
    bool m_stringsLoaded = false;
    bool m_stringsOk = false;
    BiffFormulaContext m_context;
};

} // namespace

std::unique_ptr<WorkbookSource> OpenXlsb(const std::string &path)
{
    auto source = std::make_unique<XlsbSource>();
    if (!source->Open(path))
        return nullptr;
    return source;
}

} // namespace sheetlynx
