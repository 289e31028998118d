#include "workers/sheetlynx/formula_results.h"

#include <algorithm>
#include <set>
#include <utility>

namespace sheetlynx {
namespace {

constexpr uint32_t kSheetLastRow = 1048575;  // 0-based, as far as a sheet goes
constexpr uint32_t kSheetLastColumn = 16383;
// Cells looked at for the inputs of all formulas together: a workbook of
// whole-column sums over many cells stops here, and counts as one whose
// inputs are not shown to be 0.
constexpr uint64_t kMaxInputVisits = 20000000;

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordChar(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
}

// One end of a reference: "$A$1", "A1", "A" (a column), "1" (a row).
struct ReferenceEnd
{
    bool hasColumn = false;
    bool hasRow = false;
    uint32_t column = 0;  // 0-based
    uint32_t row = 0;
};

bool ReadEnd(std::string_view s, size_t &i, ReferenceEnd &end)
{
    size_t j = i;
    if (j < s.size() && s[j] == '$')
        ++j;
    const size_t letters = j;
    while (j < s.size() && IsLetter(s[j]) && j - letters < 4)
        ++j;
    const size_t letterCount = j - letters;
    const bool rowAnchored = j < s.size() && s[j] == '$';
    if (rowAnchored)
        ++j;
    const size_t digits = j;
    while (j < s.size() && IsDigit(s[j]) && j - digits < 8)
        ++j;
    const size_t digitCount = j - digits;
    if (letterCount > 3 || (letterCount == 0 && digitCount == 0) || (rowAnchored && digitCount == 0))
        return false;
    if (j < s.size() && (IsWordChar(s[j]) || s[j] == '$' || s[j] == '!'))
        return false;  // a longer word: a name
    uint64_t column = 0;
    for (size_t k = letters; k < letters + letterCount; ++k)
        column = column * 26 + uint64_t((s[k] | 0x20) - 'a' + 1);
    uint64_t row = 0;
    for (size_t k = digits; k < digits + digitCount; ++k)
        row = row * 10 + uint64_t(s[k] - '0');
    if ((letterCount && column > uint64_t(kSheetLastColumn) + 1)
        || (digitCount && (row < 1 || row > uint64_t(kSheetLastRow) + 1)))
        return false;
    end.hasColumn = letterCount > 0;
    end.hasRow = digitCount > 0;
    end.column = end.hasColumn ? uint32_t(column - 1) : 0;
    end.row = end.hasRow ? uint32_t(row - 1) : 0;
    i = j;
    return true;
}

// A cell, a range of cells, whole columns (A:C) or whole rows (1:3).
bool ReadRange(std::string_view s, size_t &i, CellRange &range)
{
    size_t j = i;
    ReferenceEnd first;
    if (!ReadEnd(s, j, first))
        return false;
    ReferenceEnd last = first;
    if (j < s.size() && s[j] == ':') {
        size_t k = j + 1;
        if (!ReadEnd(s, k, last) || last.hasColumn != first.hasColumn || last.hasRow != first.hasRow)
            return false;
        j = k;
    } else if (!first.hasColumn || !first.hasRow) {
        return false;  // a column or row alone is no reference
    }
    range.firstColumn = first.hasColumn ? std::min(first.column, last.column) : 0;
    range.lastColumn = first.hasColumn ? std::max(first.column, last.column) : kSheetLastColumn;
    range.firstRow = first.hasRow ? std::min(first.row, last.row) : 0;
    range.lastRow = first.hasRow ? std::max(first.row, last.row) : kSheetLastRow;
    i = j;
    return true;
}

// The end of a quoted text starting at i (a string or a sheet name); a
// doubled quote stays inside.
size_t QuotedEnd(std::string_view s, size_t i)
{
    const char quote = s[i];
    size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == quote) {
            if (j + 1 < s.size() && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

bool IsSavedZero(const CellValue &value)
{
    switch (value.kind) {
    case ValueKind::Integer: return value.integer == 0;
    case ValueKind::Float:
    case ValueKind::DateTime: return value.number == 0.0;
    default: return false;
    }
}

const ParsedSheet *SheetNamed(const std::vector<ParsedSheet> &sheets, const std::string &name)
{
    for (const ParsedSheet &sheet : sheets) {
        if (sheet.name == name)
            return &sheet;
    }
    // Sheet names compare without letter case, as the spreadsheet does.
    const auto sameLetters = [&name](const std::string &other) {
        return other.size() == name.size()
               && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                      return (a >= 'A' && a <= 'Z' ? char(a + 32) : a) == (b >= 'A' && b <= 'Z' ? char(b + 32) : b);
                  });
    };
    for (const ParsedSheet &sheet : sheets) {
        if (sameLetters(sheet.name))
            return &sheet;
    }
    return nullptr;
}

// Whether every cell the formula refers to holds nothing but 0 (empty, the
// number 0, or another formula's saved 0), so that 0 may be its result.
bool InputsAllZero(const std::string &formula, const ParsedSheet &own, const std::vector<ParsedSheet> &sheets,
                   uint64_t &visits)
{
    std::vector<CellRange> ranges;
    if (!ReadReferences(formula, ranges) || ranges.empty())
        return false;
    for (const CellRange &range : ranges) {
        const ParsedSheet *sheet = range.ownSheet ? &own : SheetNamed(sheets, range.sheet);
        if (!sheet)
            return false;
        const std::vector<SheetCell> &cells = sheet->cells;
        auto it = std::lower_bound(cells.begin(), cells.end(), range.firstRow,
                                   [](const SheetCell &cell, uint32_t row) { return cell.row < row; });
        for (; it != cells.end() && it->row <= range.lastRow; ++it) {
            if (++visits > kMaxInputVisits)
                return false;
            if (it->column >= range.firstColumn && it->column <= range.lastColumn && !IsSavedZero(it->value))
                return false;
        }
    }
    return true;
}

bool WriterSavedNoResults(const std::vector<ParsedSheet> &sheets)
{
    bool saved = false;
    for (const ParsedSheet &sheet : sheets) {
        if (!sheet.presentation)
            continue;
        for (const FormulaEntry &formula : sheet.presentation->formulas) {
            if (!formula.cached)
                continue;
            const SheetCell *cell = FindCell(sheet.cells, formula.row - 1, formula.column - 1);
            if (cell && !IsSavedZero(cell->value))
                return false;  // a value only a calculating writer saves
            saved = saved || cell;
        }
    }
    if (!saved)
        return false;
    uint64_t visits = 0;
    for (const ParsedSheet &sheet : sheets) {
        if (!sheet.presentation)
            continue;
        for (const FormulaEntry &formula : sheet.presentation->formulas) {
            if (formula.cached && !InputsAllZero(formula.formula, sheet, sheets, visits))
                return true;
        }
    }
    return false;  // every 0 is what its inputs give
}

} // namespace

bool ReadReferences(std::string_view formula, std::vector<CellRange> &out)
{
    out.clear();
    const std::string_view s = formula;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            i = QuotedEnd(s, i);
            continue;
        }
        if (c == '[' || c == '#')
            return false;  // another file, a table's column, an error literal
        if (c == '\'') {
            const size_t end = QuotedEnd(s, i);
            if (end >= s.size() || s[end] != '!' || end < i + 2)
                return false;
            CellRange range;
            range.ownSheet = false;
            for (size_t k = i + 1; k + 1 < end; ++k) {
                range.sheet += s[k];
                if (s[k] == '\'')
                    ++k;  // a doubled quote is one
            }
            i = end + 1;
            if (!ReadRange(s, i, range))
                return false;
            out.push_back(std::move(range));
            continue;
        }
        const bool startsWord = IsWordChar(c) || c == '$';
        if (!startsWord) {
            if (c == '{') {
                // An array constant: numbers and strings only.
                while (i < s.size() && s[i] != '}')
                    i = s[i] == '"' ? QuotedEnd(s, i) : i + 1;
                continue;
            }
            ++i;
            continue;
        }
        size_t wordEnd = i;
        while (wordEnd < s.size() && (IsWordChar(s[wordEnd]) || s[wordEnd] == '$'))
            ++wordEnd;
        if (wordEnd < s.size() && s[wordEnd] == '!') {
            CellRange range;
            range.ownSheet = false;
            range.sheet = std::string(s.substr(i, wordEnd - i));
            i = wordEnd + 1;
            if (!ReadRange(s, i, range))
                return false;
            out.push_back(std::move(range));
            continue;
        }
        if (wordEnd < s.size() && s[wordEnd] == '(') {
            i = wordEnd;  // a function's name
            continue;
        }
        CellRange range;
        size_t j = i;
        if (ReadRange(s, j, range)) {
            out.push_back(std::move(range));
            i = j;
            continue;
        }
        if (IsDigit(c) || c == '.') {
            // A number, its exponent's sign included.
            size_t k = i;
            while (k < s.size() && (IsDigit(s[k]) || s[k] == '.'))
                ++k;
            if (k < s.size() && (s[k] == 'E' || s[k] == 'e')) {
                ++k;
                if (k < s.size() && (s[k] == '+' || s[k] == '-'))
                    ++k;
                while (k < s.size() && IsDigit(s[k]))
                    ++k;
            }
            if (k < wordEnd)
                return false;
            i = k;
            continue;
        }
        std::string word(s.substr(i, wordEnd - i));
        for (char &letter : word)
            letter = letter >= 'a' && letter <= 'z' ? char(letter - 32) : letter;
        if (word != "TRUE" && word != "FALSE")
            return false;  // a defined name
        i = wordEnd;
    }
    return true;
}

void DropUnsavedResults(std::vector<ParsedSheet> &sheets)
{
    if (!WriterSavedNoResults(sheets))
        return;
    for (ParsedSheet &sheet : sheets) {
        if (!sheet.presentation)
            continue;
        std::set<std::pair<uint32_t, uint32_t>> dropped;  // 0-based
        for (FormulaEntry &formula : sheet.presentation->formulas) {
            if (formula.cached) {
                formula.cached = false;
                dropped.insert({formula.row - 1, formula.column - 1});
            }
        }
        if (dropped.empty())
            continue;
        auto &cells = sheet.cells;
        cells.erase(std::remove_if(cells.begin(), cells.end(),
                                   [&dropped](const SheetCell &cell) {
                                       return dropped.count({cell.row, cell.column}) != 0;
                                   }),
                    cells.end());
        auto &dates = sheet.presentation->dates;
        dates.erase(std::remove_if(dates.begin(), dates.end(),
                                   [&dropped](const DateEntry &date) {
                                       return dropped.count({date.row - 1, date.column - 1}) != 0;
                                   }),
                    dates.end());
    }
}

} // namespace sheetlynx
