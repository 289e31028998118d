#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlynx {

class CodePage;

// The token layouts differ between the file formats: BIFF2 to BIFF5 hold a
// reference in a 2-byte row (relative flags in its top bits) and a 1-byte
// column, BIFF8 in a 2-byte row and a 2-byte column with the flags, xlsb
// (BIFF12) in a 4-byte row and the same column; several other tokens change
// size or meaning between versions.
enum class FormulaFormat : uint8_t { Biff2, Biff3, Biff4, Biff5, Biff8, Biff12 };

// What formula tokens refer to outside themselves.
struct BiffFormulaContext
{
    std::vector<std::string> sheetNames;
    std::vector<std::string> definedNames;  // NAME records, 1-based in tokens
    // EXTERNSHEET: per index, the supporting book and the sheet range.
    struct ExternSheet
    {
        uint16_t book = 0;
        int16_t firstSheet = 0;
        int16_t lastSheet = 0;
    };
    std::vector<ExternSheet> externSheets;
    std::vector<bool> bookIsSelf;                       // per SUPBOOK
    std::vector<std::vector<std::string>> externNames;  // per SUPBOOK, EXTERNNAME in order
    // BIFF5/7: the EXTERNSHEET records in order (1-based in tokens), each
    // with its kind byte, the sheet or document name and the EXTERNNAME
    // records that follow it.
    struct OldExternSheet
    {
        uint8_t kind = 0;
        std::string name;
        std::vector<std::string> names;
    };
    std::vector<OldExternSheet> oldExternSheets;
    // Byte strings of BIFF2 to BIFF7 are in the workbook's code page; null
    // reads them as Latin-1.
    const CodePage *codePage = nullptr;
};

// Turns formula tokens (rgce) of the given format into formula text without
// the leading "=". row/column are the cell's own 0-based position, for
// relative tokens of shared formulas. extra holds the data after the tokens
// (array constants, areas of memory tokens). False when the tokens cannot
// be read.
bool DecodeFormulaTokens(FormulaFormat format, std::string_view tokens, std::string_view extra, uint32_t row,
                         uint32_t column, const BiffFormulaContext &context, std::string &out);

// The text of a formula whose tokens cannot be read (a function or a macro
// command no table names, a record cut short): no guessed spelling, but the
// cell is still known to hold a formula, and the rest of the workbook reads.
inline constexpr char kUnreadFormula[] = "无法解读的公式";

// The text of the tokens, or kUnreadFormula.
std::string FormulaTextOrUnread(FormulaFormat format, std::string_view tokens, std::string_view extra, uint32_t row,
                                uint32_t column, const BiffFormulaContext &context);

} // namespace sheetlynx
