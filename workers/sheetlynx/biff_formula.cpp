#include "workers/sheetlynx/biff_formula.h"

#include "workers/sheetlynx/biff_bytes.h"
#include "workers/sheetlynx/biff_functions.h"
#include "workers/sheetlynx/code_page.h"
#include "workers/sheetlynx/serial_date.h"
#include "workers/sheetlynx/shared_formula.h"
#include "workers/sheetlynx/text_utf.h"

namespace sheetlynx {
namespace {

constexpr size_t kMaxStack = 4096;

const char *ErrorLiteral(uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#N/A";
    }
}

std::string Quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        out.push_back(c);
        if (c == '"')
            out.push_back('"');
    }
    return out + "\"";
}

std::string NumberLiteral(double value)
{
    std::string text = ShortestDouble(value);
    for (char &c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

std::string SheetPrefix(const std::string &name)
{
    bool plain = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (const char c : name) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
                          || c == '.' || static_cast<unsigned char>(c) >= 0x80;
        plain = plain && word;
    }
    if (plain)
        return name + "!";
    std::string out = "'";
    for (const char c : name) {
        out.push_back(c);
        if (c == '\'')
            out.push_back('\'');
    }
    return out + "'!";
}

std::string CellText(int64_t row, int64_t column, bool rowRelative, bool columnRelative)
{
    if (row < 0 || row > 1048575 || column < 0 || column > 16383)
        return "#REF!";
    std::string out;
    if (!columnRelative)
        out += '$';
    out += ColumnLetters(static_cast<uint32_t>(column));
    if (!rowRelative)
        out += '$';
    out += std::to_string(row + 1);
    return out;
}

class Decoder
{
public:
    Decoder(FormulaFormat format, std::string_view extra, uint32_t row, uint32_t column,
            const BiffFormulaContext &context)
        : m_format(format), m_extra(extra), m_row(row), m_column(column), m_context(context) {}

    bool Run(std::string_view tokens, std::string &out)
    {
        ByteReader r(tokens);
        while (r.Left() > 0) {
            const uint8_t token = r.U8();
            if (!Token(token, r) || r.Failed() || m_stack.size() > kMaxStack)
                return false;
        }
        if (m_stack.size() != 1)
            return false;
        out = std::move(m_stack.back());
        return true;
    }

private:
    bool Old() const { return m_format <= FormulaFormat::Biff5; }          // BIFF2 to BIFF5/7
    bool Early() const { return m_format <= FormulaFormat::Biff3; }        // 1-byte function indexes
    bool Wide() const { return m_format == FormulaFormat::Biff12; }

    bool Pop(std::string &out)
    {
        if (m_stack.empty())
            return false;
        out = std::move(m_stack.back());
        m_stack.pop_back();
        return true;
    }

    bool Binary(const char *op)
    {
        std::string right, left;
        if (!Pop(right) || !Pop(left))
            return false;
        m_stack.push_back(left + op + right);
        return true;
    }

    // A byte string of BIFF2 to BIFF7 in the workbook's code page.
    std::string ByteText(std::string_view bytes) const
    {
        if (m_context.codePage)
            return m_context.codePage->ToUtf8(bytes);
        std::string text;
        for (const char c : bytes)
            AppendUtf8(text, static_cast<uint8_t>(c));
        return text;
    }

    std::string Utf16Text(std::string_view bytes) const
    {
        std::string text;
        AppendUtf16LeAsUtf8(text, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size() / 2);
        return text;
    }

    // One cell address of a token. Normal formulas hold absolute positions;
    // the relative tokens of shared formulas hold offsets from the cell for
    // the parts flagged relative.
    std::string Address(ByteReader &r, bool offsets)
    {
        int64_t row, column;
        bool rowRelative, columnRelative;
        if (Old()) {
            const uint16_t rowField = r.U16();
            const uint8_t columnField = r.U8();
            rowRelative = rowField & 0x8000;
            columnRelative = rowField & 0x4000;
            row = rowField & 0x3FFF;
            column = columnField;
            if (offsets && rowRelative)
                row = (row & 0x2000) ? row - 0x4000 : row;
            if (offsets && columnRelative)
                column = static_cast<int8_t>(columnField);
        } else {
            const uint32_t rowField = Wide() ? r.U32() : r.U16();
            const uint16_t columnField = r.U16();
            rowRelative = columnField & 0x8000;
            columnRelative = columnField & 0x4000;
            row = rowField;
            column = columnField & 0x3FFF;
            if (offsets && rowRelative)
                row = Wide() ? int64_t(static_cast<int32_t>(rowField)) : int64_t(static_cast<int16_t>(rowField));
            if (offsets && columnRelative)
                column = Wide() ? ((column & 0x2000) ? column - 0x4000 : column)
                                : int64_t(static_cast<int8_t>(columnField & 0xFF));
        }
        if (offsets) {
            const int64_t rows = Wide() ? 1048576 : Old() ? 16384 : 65536;
            const int64_t columns = Wide() ? 16384 : 256;
            if (rowRelative)
                row = ((int64_t(m_row) + row) % rows + rows) % rows;
            if (columnRelative)
                column = ((int64_t(m_column) + column) % columns + columns) % columns;
        }
        return CellText(row, column, rowRelative, columnRelative);
    }

    // An area: both rows come before both columns in every format.
    std::string Area(ByteReader &r, bool offsets)
    {
        if (Old()) {
            const std::string_view rows = r.Bytes(4);
            const std::string_view columns = r.Bytes(2);
            if (r.Failed())
                return std::string();
            const std::string first = std::string(rows.substr(0, 2)) + columns[0];
            const std::string last = std::string(rows.substr(2, 2)) + columns[1];
            ByteReader a(first), b(last);
            return Address(a, offsets) + ":" + Address(b, offsets);
        }
        const size_t rowSize = Wide() ? 4 : 2;
        const std::string_view rows = r.Bytes(rowSize * 2);
        const std::string_view columns = r.Bytes(4);
        if (r.Failed())
            return std::string();
        const std::string first = std::string(rows.substr(0, rowSize)) + std::string(columns.substr(0, 2));
        const std::string last = std::string(rows.substr(rowSize, rowSize)) + std::string(columns.substr(2, 2));
        ByteReader a(first), b(last);
        return Address(a, offsets) + ":" + Address(b, offsets);
    }

    // The sheet part of a BIFF8 or xlsb 3D reference, through the extern
    // sheet table.
    std::string Sheets(uint16_t index)
    {
        if (index >= m_context.externSheets.size())
            return "#REF!";
        const auto &extern_ = m_context.externSheets[index];
        const bool self = extern_.book < m_context.bookIsSelf.size() && m_context.bookIsSelf[extern_.book];
        if (!self || extern_.firstSheet < 0 || size_t(extern_.firstSheet) >= m_context.sheetNames.size())
            return "[" + std::to_string(extern_.book) + "]!";
        return SheetRange(extern_.firstSheet, extern_.lastSheet);
    }

    std::string SheetRange(int16_t firstSheet, int16_t lastSheet) const
    {
        if (firstSheet < 0 || size_t(firstSheet) >= m_context.sheetNames.size())
            return "#REF!";
        std::string name = m_context.sheetNames[size_t(firstSheet)];
        if (lastSheet != firstSheet && lastSheet >= 0 && size_t(lastSheet) < m_context.sheetNames.size())
            name += ":" + m_context.sheetNames[size_t(lastSheet)];
        return SheetPrefix(name);
    }

    // The sheet part of a BIFF5/7 3D reference: a negative EXTERNSHEET index
    // points into this workbook, whose sheets the token names itself; a
    // positive one names another document.
    std::string OldSheets(int16_t index, int16_t firstSheet, int16_t lastSheet) const
    {
        if (index < 0)
            return SheetRange(firstSheet, lastSheet);
        if (index == 0 || size_t(index) > m_context.oldExternSheets.size())
            return "#REF!";
        const auto &sheet = m_context.oldExternSheets[size_t(index) - 1];
        if (sheet.kind == 0x03 && !sheet.name.empty())
            return SheetPrefix(sheet.name);
        return "[" + std::to_string(index) + "]!";
    }

    // xlsb: row and column counts in 4 bytes each, then per value a type
    // byte and a number, a string of 2-byte length, a boolean byte or an
    // error byte with 3 unused bytes.
    bool WideArrayConstant()
    {
        ByteReader a(m_extra, m_extraPos);
        const uint32_t rows = a.U32();
        const uint32_t columns = a.U32();
        // Every value takes at least two bytes.
        if (a.Failed() || rows == 0 || columns == 0 || uint64_t(rows) * columns > a.Left() / 2)
            return false;
        std::string out = "{";
        for (uint32_t i = 0; i < rows; ++i) {
            if (i)
                out += ';';
            for (uint32_t j = 0; j < columns; ++j) {
                if (j)
                    out += ',';
                switch (a.U8()) {
                case 0x00: out += NumberLiteral(a.F64()); break;
                case 0x01: {
                    const uint16_t count = a.U16();
                    if (count == 0)
                        return false;  // readers disagree on the layout of an empty string
                    out += Quoted(Utf16Text(a.Bytes(size_t(count) * 2)));
                    break;
                }
                case 0x02: out += a.U8() ? "TRUE" : "FALSE"; break;
                case 0x04: out += ErrorLiteral(a.U8()); a.Skip(3); break;
                default: return false;
                }
                if (a.Failed())
                    return false;
            }
        }
        m_extraPos = a.Pos();
        m_stack.push_back(out + "}");
        return true;
    }

    bool ArrayConstant()
    {
        if (Wide())
            return WideArrayConstant();
        ByteReader a(m_extra, m_extraPos);
        size_t columns, rows;
        if (Old()) {
            columns = a.U8();
            columns = columns == 0 ? 256 : columns;
            rows = a.U16();
        } else {
            columns = size_t(a.U8()) + 1;
            rows = size_t(a.U16()) + 1;
        }
        if (a.Failed() || rows == 0)
            return false;
        std::string out = "{";
        for (size_t i = 0; i < rows; ++i) {
            if (i)
                out += ';';
            for (size_t j = 0; j < columns; ++j) {
                if (j)
                    out += ',';
                const uint8_t type = a.U8();
                switch (type) {
                case 0x00: a.Skip(8); break;
                case 0x01: out += NumberLiteral(a.F64()); break;
                case 0x02: {
                    if (Old()) {
                        const uint8_t count = a.U8();
                        out += Quoted(ByteText(a.Bytes(count)));
                        break;
                    }
                    const uint16_t count = a.U16();
                    const uint8_t flags = a.U8();
                    std::string text;
                    if (flags & 1) {
                        text = Utf16Text(a.Bytes(size_t(count) * 2));
                    } else {
                        for (const char c : a.Bytes(count))
                            AppendUtf8(text, static_cast<uint8_t>(c));
                    }
                    out += Quoted(text);
                    break;
                }
                case 0x04: out += a.U8() ? "TRUE" : "FALSE"; a.Skip(7); break;
                case 0x10: out += ErrorLiteral(a.U8()); a.Skip(7); break;
                default: return false;
                }
                if (a.Failed())
                    return false;
            }
        }
        m_extraPos = a.Pos();
        m_stack.push_back(out + "}");
        return true;
    }

    // The areas a memory token keeps after the tokens; only skipped, the
    // sub-expression that follows gives the text.
    bool SkipMemoryAreas()
    {
        if (Old())
            return true;
        ByteReader a(m_extra, m_extraPos);
        const size_t count = Wide() ? a.U32() : a.U16();
        a.Skip(count * (Wide() ? 16 : 8));
        if (a.Failed())
            return false;
        m_extraPos = a.Pos();
        return true;
    }

    bool Function(uint16_t index, int count)
    {
        if (count < 0 || size_t(count) > m_stack.size())
            return false;
        std::vector<std::string> arguments(m_stack.end() - count, m_stack.end());
        m_stack.resize(m_stack.size() - size_t(count));
        std::string name;
        if (index == 255) {
            // An add-in or macro function: its name is the first argument.
            if (arguments.empty())
                return false;
            name = arguments.front();
            arguments.erase(arguments.begin());
        } else {
            const BiffFunction *function = FindBiffFunction(index, Wide());
            if (!function)
                return false;
            name = function->name;
        }
        std::string out = name + "(";
        for (size_t i = 0; i < arguments.size(); ++i)
            out += (i ? "," : "") + arguments[i];
        m_stack.push_back(out + ")");
        return true;
    }

    bool PushName(uint32_t index)
    {
        if (index == 0 || index > m_context.definedNames.size())
            m_stack.push_back("#NAME?");
        else
            m_stack.push_back(m_context.definedNames[index - 1]);
        return true;
    }

    bool Token(uint8_t token, ByteReader &r)
    {
        switch (token) {
        case 0x03: return Binary("+");
        case 0x04: return Binary("-");
        case 0x05: return Binary("*");
        case 0x06: return Binary("/");
        case 0x07: return Binary("^");
        case 0x08: return Binary("&");
        case 0x09: return Binary("<");
        case 0x0A: return Binary("<=");
        case 0x0B: return Binary("=");
        case 0x0C: return Binary(">=");
        case 0x0D: return Binary(">");
        case 0x0E: return Binary("<>");
        case 0x0F: return Binary(" ");
        case 0x10: return Binary(",");
        case 0x11: return Binary(":");
        case 0x12:
        case 0x13:
        case 0x14:
        case 0x15: {
            std::string operand;
            if (!Pop(operand))
                return false;
            if (token == 0x12)
                m_stack.push_back("+" + operand);
            else if (token == 0x13)
                m_stack.push_back("-" + operand);
            else if (token == 0x14)
                m_stack.push_back(operand + "%");
            else
                m_stack.push_back("(" + operand + ")");
            return true;
        }
        case 0x16: m_stack.emplace_back(); return true;
        case 0x17: {
            if (Old()) {
                const uint8_t count = r.U8();
                m_stack.push_back(Quoted(ByteText(r.Bytes(count))));
                return true;
            }
            if (Wide()) {
                const uint16_t count = r.U16();
                m_stack.push_back(Quoted(Utf16Text(r.Bytes(size_t(count) * 2))));
                return true;
            }
            const uint8_t count = r.U8();
            const uint8_t flags = r.U8();
            std::string text;
            if (flags & 1) {
                text = Utf16Text(r.Bytes(size_t(count) * 2));
            } else {
                for (const char c : r.Bytes(count))
                    AppendUtf8(text, static_cast<uint8_t>(c));
            }
            m_stack.push_back(Quoted(text));
            return true;
        }
        case 0x19: {
            // BIFF2 keeps the data and the CHOOSE jump table in single bytes.
            const bool narrow = m_format == FormulaFormat::Biff2;
            const uint8_t kind = r.U8();
            const uint16_t data = narrow ? r.U8() : r.U16();
            if (kind & 0x04) {
                r.Skip(size_t(data + 1) * (narrow ? 1 : 2));  // the jump table of CHOOSE
            } else if (kind & 0x10) {
                std::string operand;
                if (!Pop(operand))
                    return false;
                m_stack.push_back("SUM(" + operand + ")");
            }
            return true;
        }
        case 0x1C: m_stack.push_back(ErrorLiteral(r.U8())); return true;
        case 0x1D: m_stack.push_back(r.U8() ? "TRUE" : "FALSE"); return true;
        case 0x1E: m_stack.push_back(std::to_string(r.U16())); return true;
        case 0x1F: m_stack.push_back(NumberLiteral(r.F64())); return true;
        default: break;
        }
        if (token < 0x20 || token > 0x7F)
            return false;
        const size_t errorReference = Old() ? 3 : Wide() ? 6 : 4;
        switch (token & 0x1F) {
        case 0x00:  // array constant, its values after the tokens
            r.Skip(m_format == FormulaFormat::Biff2 ? 6 : Wide() ? 14 : 7);
            return ArrayConstant();
        case 0x01: {
            const uint16_t index = Early() ? r.U8() : r.U16();
            const BiffFunction *function = FindBiffFunction(index, Wide());
            return function && function->fixedArguments >= 0 && Function(index, function->fixedArguments);
        }
        case 0x02: {
            // xlsb allows up to 255 arguments; older formats keep a prompt
            // flag in the top bit of the count.
            const uint8_t count = r.U8();
            const uint16_t index = Early() ? r.U8() : r.U16();
            if (!Early() && (index & 0x8000))
                return false;  // a macro command, not a function
            return Function(index, Wide() ? count : count & 0x7F);
        }
        case 0x03: {
            uint32_t index;
            if (Wide()) {
                index = r.U32();
            } else {
                index = r.U16();
                // Unused bytes after the index.
                r.Skip(m_format == FormulaFormat::Biff2 ? 5 : m_format == FormulaFormat::Biff5 ? 12 : Old() ? 8 : 2);
            }
            return PushName(index);
        }
        case 0x04:
        case 0x0C:
            m_stack.push_back(Address(r, (token & 0x1F) == 0x0C));
            return true;
        case 0x05:
        case 0x0D: {
            std::string area = Area(r, (token & 0x1F) == 0x0D);
            if (area.empty())
                return false;
            m_stack.push_back(std::move(area));
            return true;
        }
        case 0x06:  // the sub-expression that follows gives the value
        case 0x07:
        case 0x08:
            r.Skip(m_format == FormulaFormat::Biff2 ? 4 : 6);
            return (token & 0x1F) != 0x06 || SkipMemoryAreas();
        case 0x09:
        case 0x0E:
        case 0x0F:
            r.Skip(m_format == FormulaFormat::Biff2 ? 1 : 2);
            return true;
        case 0x0A:
            r.Skip(errorReference);
            m_stack.push_back("#REF!");
            return true;
        case 0x0B:
            r.Skip(errorReference * 2);
            m_stack.push_back("#REF!");
            return true;
        default:
            break;
        }
        if (m_format < FormulaFormat::Biff5)
            return false;  // no external and 3D tokens before BIFF5
        if (Old())
            return OldSheetToken(token, r);
        switch (token & 0x1F) {
        case 0x19: {
            const uint16_t sheet = r.U16();
            const uint32_t index = r.U32();
            if (sheet < m_context.externSheets.size()) {
                const uint16_t book = m_context.externSheets[sheet].book;
                if (book < m_context.externNames.size() && index >= 1
                    && index <= m_context.externNames[book].size()) {
                    m_stack.push_back(m_context.externNames[book][index - 1]);
                    return true;
                }
            }
            m_stack.push_back("#NAME?");
            return true;
        }
        case 0x1A: {
            const uint16_t sheet = r.U16();
            const std::string address = Address(r, false);
            m_stack.push_back(Sheets(sheet) + address);
            return true;
        }
        case 0x1B: {
            const uint16_t sheet = r.U16();
            const std::string area = Area(r, false);
            if (area.empty())
                return false;
            m_stack.push_back(Sheets(sheet) + area);
            return true;
        }
        case 0x1C:
            r.Skip(2 + errorReference);
            m_stack.push_back("#REF!");
            return true;
        case 0x1D:
            r.Skip(2 + errorReference * 2);
            m_stack.push_back("#REF!");
            return true;
        default:
            return false;
        }
    }

    // tNameX and the 3D tokens of BIFF5/7, which carry an EXTERNSHEET index,
    // eight unused bytes and, for references, the sheet range themselves.
    bool OldSheetToken(uint8_t token, ByteReader &r)
    {
        const int16_t index = static_cast<int16_t>(r.U16());
        r.Skip(8);
        switch (token & 0x1F) {
        case 0x19: {
            const uint16_t name = r.U16();
            r.Skip(12);
            const size_t record = size_t(index < 0 ? -int32_t(index) : index);
            if (record >= 1 && record <= m_context.oldExternSheets.size()) {
                const auto &names = m_context.oldExternSheets[record - 1].names;
                if (name >= 1 && name <= names.size()) {
                    m_stack.push_back(names[name - 1]);
                    return true;
                }
            }
            if (index < 0)
                return PushName(name);
            m_stack.push_back("#NAME?");
            return true;
        }
        case 0x1A:
        case 0x1B:
        case 0x1C:
        case 0x1D: {
            const int16_t firstSheet = static_cast<int16_t>(r.U16());
            const int16_t lastSheet = static_cast<int16_t>(r.U16());
            const uint8_t kind = token & 0x1F;
            if (kind == 0x1C || kind == 0x1D) {
                r.Skip(kind == 0x1C ? 3 : 6);
                m_stack.push_back("#REF!");
                return true;
            }
            const std::string place = kind == 0x1A ? Address(r, false) : Area(r, false);
            if (place.empty())
                return false;
            m_stack.push_back(OldSheets(index, firstSheet, lastSheet) + place);
            return true;
        }
        default:
            return false;
        }
    }

    const FormulaFormat m_format;
    std::string_view m_extra;
    size_t m_extraPos = 0;
    const uint32_t m_row;
    const uint32_t m_column;
    const BiffFormulaContext &m_context;
    std::vector<std::string> m_stack;
};

} // namespace

bool DecodeFormulaTokens(FormulaFormat format, std::string_view tokens, std::string_view extra, uint32_t row,
                         uint32_t column, const BiffFormulaContext &context, std::string &out)
{
    Decoder decoder(format, extra, row, column, context);
    return decoder.Run(tokens, out);
}

std::string FormulaTextOrUnread(FormulaFormat format, std::string_view tokens, std::string_view extra, uint32_t row,
                                uint32_t column, const BiffFormulaContext &context)
{
    std::string text;
    if (!DecodeFormulaTokens(format, tokens, extra, row, column, context, text))
        return kUnreadFormula;
    return text;
}

} // namespace sheetlynx
