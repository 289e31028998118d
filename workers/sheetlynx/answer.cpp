#include "workers/sheetlynx/answer.h"

#include "workers/sheetlynx/json_out.h"
#include "workers/sheetlynx/serial_date.h"

#include <cstring>

namespace sheetlynx {
namespace {

// ,{"row":N,"column": of the row last written, kept for its next cells.
struct RowHead
{
    bool valid = false;
    uint32_t row = 0;
    char text[48];
    size_t size = 0;
};

// One cell, written in place: the cells are most of an answer.
void WriteCell(JsonOut &out, const SheetCell &cell, bool first, RowHead &head)
{
    const CellValue &value = cell.value;
    // An error kind the eight do not name keeps the workbook's own text.
    const std::string_view text = value.text                   ? value.text.View()
                                  : value.kind == ValueKind::Error ? std::string_view(ErrorText(value.error))
                                                                   : std::string_view();
    char *p = out.Room(96 + JsonOut::StringRoom(text));
    if (!head.valid || head.row != cell.row) {
        char *h = JsonOut::PutRaw(head.text, ",{\"row\":");
        h = JsonOut::PutUnsigned(h, uint64_t(cell.row) + 1);
        h = JsonOut::PutRaw(h, ",\"column\":");
        head.size = static_cast<size_t>(h - head.text);
        head.row = cell.row;
        head.valid = true;
    }
    // The first cell of the list goes without the comma.
    std::memcpy(p, head.text + (first ? 1 : 0), head.size - (first ? 1 : 0));
    p += head.size - (first ? 1 : 0);
    p = JsonOut::PutUnsigned(p, uint64_t(cell.column) + 1);
    switch (value.kind) {
    case ValueKind::Integer:
        p = JsonOut::PutRaw(p, ",\"type\":\"number\",\"number\":");
        p = JsonOut::PutNumber(p, static_cast<double>(value.integer));
        break;
    case ValueKind::Float:
        p = JsonOut::PutRaw(p, ",\"type\":\"number\",\"number\":");
        p = JsonOut::PutNumber(p, value.number);
        break;
    case ValueKind::DateTime:
        // A duration is a length of time, in either system.
        p = JsonOut::PutRaw(p, ",\"type\":\"number\",\"number\":");
        p = JsonOut::PutNumber(p, value.duration ? value.number : SerialIn1900System(value.number, value.date1904));
        break;
    case ValueKind::Boolean:
        p = JsonOut::PutRaw(p, ",\"type\":\"boolean\",\"boolean\":");
        p = value.boolean ? JsonOut::PutRaw(p, "true") : JsonOut::PutRaw(p, "false");
        break;
    case ValueKind::Error:
        p = JsonOut::PutRaw(p, ",\"type\":\"error\",\"text\":");
        p = JsonOut::PutString(p, text);
        break;
    default:
        p = JsonOut::PutRaw(p, ",\"type\":\"text\",\"text\":");
        p = JsonOut::PutString(p, text);
        break;
    }
    *p++ = '}';
    out.Commit(p);
}

void WritePayslipValue(JsonOut &out, const CellValue *value)
{
    if (!value || value->kind == ValueKind::Empty) {
        out.Null();
        return;
    }
    switch (value->kind) {
    case ValueKind::Integer: out.Number(static_cast<double>(value->integer)); break;
    case ValueKind::Float: out.Number(value->number); break;
    case ValueKind::Boolean: out.Boolean(value->boolean); break;
    default: out.String(value->text ? value->text.View() : std::string_view()); break;
    }
}

void WritePresentation(JsonOut &out, const SheetPresentation &presentation)
{
    out.Raw(",\"presentation\":{\"dates\":[");
    bool first = true;
    for (const DateEntry &date : presentation.dates) {
        if (date.duration) {
            out.Raw(first ? "{\"column\":" : ",{\"column\":");
            out.Unsigned(date.column);
            out.Raw(",\"display\":");
            out.String(DurationDisplay(date.serial));
            out.Raw(",\"row\":");
            out.Unsigned(date.row);
            out.Raw(",\"time\":null}");
        } else {
            // The display and the time are digits and separators only: no
            // escapes, written in place.
            const SerialDate when = excel_serial_to_date(date.serial, date.date1904);
            char *p = out.Room(128);
            p = first ? JsonOut::PutRaw(p, "{\"column\":") : JsonOut::PutRaw(p, ",{\"column\":");
            p = JsonOut::PutUnsigned(p, date.column);
            p = JsonOut::PutRaw(p, ",\"display\":\"");
            p = PutDateDisplay(p, when);
            p = JsonOut::PutRaw(p, "\",\"row\":");
            p = JsonOut::PutUnsigned(p, date.row);
            p = JsonOut::PutRaw(p, ",\"time\":\"");
            p = PutTimeOfDay(p, when);
            p = JsonOut::PutRaw(p, "\"}");
            out.Commit(p);
        }
        first = false;
    }
    out.Raw("],\"formulas\":[");
    first = true;
    for (const FormulaEntry &formula : presentation.formulas) {
        out.Raw(first ? "{\"cached\":" : ",{\"cached\":");
        first = false;
        out.Boolean(formula.cached);
        out.Raw(",\"column\":");
        out.Unsigned(formula.column);
        out.Raw(",\"formula\":");
        out.String(formula.formula);
        out.Raw(",\"row\":");
        out.Unsigned(formula.row);
        out.Raw("}");
    }
    out.Raw("],\"visibility\":");
    out.String(presentation.visibility);
    out.Raw("}");
}

void WriteSheet(JsonOut &out, const ParsedSheet &sheet)
{
    out.Raw("{\"name\":");
    out.String(sheet.name);
    out.Raw(",\"lastRow\":");
    out.Unsigned(sheet.lastRow);
    out.Raw(",\"lastColumn\":");
    out.Unsigned(sheet.lastColumn);
    out.Raw(",\"cells\":[");
    if (!sheet.payslip) {
        bool first = true;
        RowHead head;
        for (const SheetCell &cell : sheet.cells) {
            WriteCell(out, cell, first, head);
            first = false;
        }
    }
    out.Raw("]");
    if (sheet.payslip) {
        out.Raw(",\"payslipRows\":[");
        for (uint32_t row = 0; row < sheet.lastRow; ++row) {
            out.Raw(row ? ",[" : "[");
            for (uint32_t column = 0; column < sheet.lastColumn; ++column) {
                if (column)
                    out.Raw(",");
                WritePayslipValue(out, sheet.payslipValues[size_t(row) * sheet.lastColumn + column]);
            }
            out.Raw("]");
        }
        out.Raw("]");
    }
    if (sheet.presentation)
        WritePresentation(out, *sheet.presentation);
    out.Raw("}");
}

} // namespace

bool WriteAnswer(std::FILE *output, const std::string &requestId, const ParsedWorkbook *workbook,
                 const ParseFailure *failure)
{
    JsonOut out(output);
    out.Raw("{\"schemaVersion\":1,\"requestId\":");
    out.String(requestId);
    if (failure) {
        out.Raw(",\"status\":\"error\",\"error\":{\"code\":");
        out.String(failure->code);
        out.Raw(",\"message\":");
        out.String(failure->message);
        out.Raw("}");
    } else {
        out.Raw(",\"status\":\"ok\",\"workbook\":{\"sheets\":[");
        bool first = true;
        for (const ParsedSheet &sheet : workbook->sheets) {
            if (!first)
                out.Raw(",");
            first = false;
            WriteSheet(out, sheet);
        }
        out.Raw("]}");
    }
    out.Raw("}\n");
    if (!out.Flush())
        return false;
    return std::fflush(output) == 0 && !std::ferror(output);
}

} // namespace sheetlynx
