#pragma once

// The bounds of the spreadsheet worker. The worker refuses what passes them,
// and the desktop's client checks every answer against the same numbers, so
// both include this header (plain C++, no Qt).

namespace sheetlynx::limits {

constexpr long long kMaxWorkbookBytes = 52428800;   // 50 MiB
constexpr int kMaxRequestIdBytes = 128;
constexpr int kMaxSheets = 64;
constexpr int kMaxLastRow = 200000;                 // 0x30D40
constexpr int kMaxLastColumn = 512;                 // 0x200, column SR
constexpr long long kMaxSheetArea = 2000000;        // rows x columns of one sheet
constexpr long long kMaxSheetCells = 500000;        // non-empty cells one worksheet names
constexpr long long kMaxWorkbookCells = 500000;     // cells of all sheets of an answer
constexpr long long kMaxSharedStrings = 500000;
constexpr long long kMaxTextBytes = 262144;         // one cell's text or formula
constexpr long long kMaxFormulas = 500000;

} // namespace sheetlynx::limits
