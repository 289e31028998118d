#pragma once

#include "workers/sheetlynx/cell_value.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace sheetlynx {

// The error kinds of a binary cell's one-byte error code (xls and xlsb share
// the codes); false for a code that names no error.
inline bool ErrorFromCode(uint8_t code, ErrorKind &out)
{
    switch (code) {
    case 0x00: out = ErrorKind::Null; return true;
    case 0x07: out = ErrorKind::Div0; return true;
    case 0x0F: out = ErrorKind::Value; return true;
    case 0x17: out = ErrorKind::Ref; return true;
    case 0x1D: out = ErrorKind::Name; return true;
    case 0x24: out = ErrorKind::Num; return true;
    case 0x2A: out = ErrorKind::NotAvailable; return true;
    case 0x2B: out = ErrorKind::GettingData; return true;
    default: return false;
    }
}

// A boolean-or-error cell: the boolean, or the error of its code. A code
// that names no error shows #VALUE!, as an OpenDocument error text that
// names none does: one odd cell never fails its sheet.
inline void BoolErrValue(uint8_t value, bool isError, CellValue &out)
{
    if (isError) {
        out.kind = ValueKind::Error;
        if (!ErrorFromCode(value, out.error))
            out.error = ErrorKind::Value;
        return;
    }
    out.kind = ValueKind::Boolean;
    out.boolean = value != 0;
}

// What the 8 cached result bytes of a legacy formula record hold: a double,
// or, when bytes 6 and 7 are 0xFF, a marker in byte 0 (0 a text in the next
// STRING record, 1 a boolean and 2 an error in byte 2, others nothing).
enum class CachedResult { Number, PendingText, Value, Nothing };

// Number sets number; Value sets value.
inline CachedResult ReadCachedResult(std::string_view result, double &number, CellValue &value)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(result[i]); };
    if (byte(6) != 0xFF || byte(7) != 0xFF) {
        std::memcpy(&number, result.data(), 8);
        return CachedResult::Number;
    }
    switch (byte(0)) {
    case 0: return CachedResult::PendingText;
    case 1:
    case 2: BoolErrValue(byte(2), byte(0) == 2, value); return CachedResult::Value;
    default: return CachedResult::Nothing;
    }
}

// The number of an RK value: a 30-bit integer or the top of a double, either
// possibly divided by 100.
inline double RkValue(uint32_t rk)
{
    double value;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, 8);
    }
    return (rk & 0x01) ? value / 100.0 : value;
}

} // namespace sheetlynx
