#include "workers/sheetlynx/formula_results.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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
// How far from 0 a formula's value must be to prove its saved 0 no result:
// past what sums of amounts in cents leave.
constexpr double kContradicted = 1e-6;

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

// The value a formula gives from the saved values of the cells it refers
// to, where it is the arithmetic a statement's totals are: numbers, cell
// references, + - * /, brackets and SUM over cells and ranges. A formula
// cell without a value of its own, or with a saved 0, is given its own
// formula's value in turn. Any other function, a text or an error where a
// number is wanted, a loop or too many cells looked at: no value.
class FormulaValues
{
public:
    explicit FormulaValues(const std::vector<ParsedSheet> &sheets) : m_sheets(sheets)
    {
        for (size_t s = 0; s < sheets.size(); ++s) {
            if (!sheets[s].presentation)
                continue;
            for (const FormulaEntry &formula : sheets[s].presentation->formulas)
                m_formulas[{s, {formula.row - 1, formula.column - 1}}] = &formula.formula;
        }
    }

    // The formula's value on its sheet; false where it has none.
    bool Of(size_t sheet, const std::string &formula, double &value)
    {
        Parser parser{*this, sheet, formula, 0};
        return parser.Expression(value) && parser.AtEnd();
    }

private:
    using Position = std::pair<uint32_t, uint32_t>;  // 0-based
    using Key = std::pair<size_t, Position>;

    struct Parser
    {
        FormulaValues &values;
        size_t sheet;
        std::string_view s;
        size_t i;

        void Blanks()
        {
            while (i < s.size() && s[i] == ' ')
                ++i;
        }
        bool AtEnd()
        {
            Blanks();
            return i == s.size();
        }
        bool Take(char c)
        {
            Blanks();
            if (i < s.size() && s[i] == c) {
                ++i;
                return true;
            }
            return false;
        }
        bool Expression(double &value)
        {
            if (!Term(value))
                return false;
            for (;;) {
                const bool plus = Take('+');
                if (!plus && !Take('-'))
                    return true;
                double next = 0;
                if (!Term(next))
                    return false;
                value += plus ? next : -next;
            }
        }
        bool Term(double &value)
        {
            if (!Factor(value))
                return false;
            for (;;) {
                const bool times = Take('*');
                if (!times && !Take('/'))
                    return true;
                double next = 0;
                if (!Factor(next) || (!times && next == 0))
                    return false;
                value = times ? value * next : value / next;
            }
        }
        bool Factor(double &value)
        {
            if (Take('-')) {
                if (!Factor(value))
                    return false;
                value = -value;
                return true;
            }
            if (Take('+'))
                return Factor(value);
            if (Take('(')) {
                return Expression(value) && Take(')');
            }
            Blanks();
            if (i < s.size() && (IsDigit(s[i]) || s[i] == '.'))
                return Number(value);
            if (s.substr(i, 4).size() == 4 && (s[i] | 0x20) == 's' && (s[i + 1] | 0x20) == 'u'
                && (s[i + 2] | 0x20) == 'm' && s[i + 3] == '(') {
                i += 4;
                return Sum(value);
            }
            size_t target = sheet;
            CellRange range;
            if (!Reference(target, range) || range.firstRow != range.lastRow
                || range.firstColumn != range.lastColumn)
                return false;
            return values.Cell(target, range.firstRow, range.firstColumn, false, value);
        }
        bool Number(double &value)
        {
            const size_t start = i;
            while (i < s.size() && (IsDigit(s[i]) || s[i] == '.'))
                ++i;
            if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
                ++i;
                if (i < s.size() && (s[i] == '+' || s[i] == '-'))
                    ++i;
                while (i < s.size() && IsDigit(s[i]))
                    ++i;
            }
            if (i < s.size() && (IsWordChar(s[i]) || s[i] == '%'))
                return false;
            const std::string text(s.substr(start, i - start));
            char *end = nullptr;
            value = std::strtod(text.c_str(), &end);
            return end && *end == '\0' && std::isfinite(value);
        }
        bool Sum(double &value)
        {
            value = 0;
            if (Take(')'))
                return true;
            do {
                Blanks();
                const size_t start = i;
                size_t target = sheet;
                CellRange range;
                if (Reference(target, range)) {
                    Blanks();
                    if (i < s.size() && s[i] != ',' && s[i] != ')') {
                        i = start;  // a reference within an expression
                    } else {
                        double part = 0;
                        if (!values.Range(target, range, part))
                            return false;
                        value += part;
                        continue;
                    }
                }
                double part = 0;
                if (!Expression(part))
                    return false;
                value += part;
            } while (Take(','));
            return Take(')');
        }
        // A cell or a range, perhaps of another sheet.
        bool Reference(size_t &target, CellRange &range)
        {
            Blanks();
            const size_t start = i;
            std::string name;
            if (i < s.size() && s[i] == '\'') {
                const size_t end = QuotedEnd(s, i);
                if (end >= s.size() || s[end] != '!' || end < i + 2)
                    return false;
                for (size_t k = i + 1; k + 1 < end; ++k) {
                    name += s[k];
                    if (s[k] == '\'')
                        ++k;
                }
                i = end + 1;
            } else {
                size_t wordEnd = i;
                while (wordEnd < s.size() && (IsWordChar(s[wordEnd]) || s[wordEnd] == '$'))
                    ++wordEnd;
                if (wordEnd < s.size() && s[wordEnd] == '!') {
                    name = std::string(s.substr(i, wordEnd - i));
                    i = wordEnd + 1;
                }
            }
            if (!name.empty()) {
                const ParsedSheet *other = SheetNamed(values.m_sheets, name);
                if (!other)
                    return false;
                target = size_t(other - values.m_sheets.data());
            }
            if (!ReadRange(s, i, range)) {
                i = start;
                return false;
            }
            return true;
        }
    };

    // A cell's number. inRange: as SUM takes a range, passing over texts
    // and booleans; else they are no number.
    bool Cell(size_t sheet, uint32_t row, uint32_t column, bool inRange, double &value)
    {
        if (++m_visits > kMaxInputVisits)
            return false;
        const Key key{sheet, {row, column}};
        const SheetCell *cell = FindCell(m_sheets[sheet].cells, row, column);
        const auto formula = m_formulas.find(key);
        if (formula != m_formulas.end() && (!cell || IsSavedZero(cell->value)))
            return Formula(key, *formula->second, value);
        value = 0;
        if (!cell)
            return true;
        switch (cell->value.kind) {
        case ValueKind::Empty: return true;
        case ValueKind::Integer: value = double(cell->value.integer); return true;
        case ValueKind::Float:
        case ValueKind::DateTime: value = cell->value.number; return true;
        case ValueKind::Text:
        case ValueKind::Boolean: return inRange;
        default: return false;
        }
    }

    bool Range(size_t sheet, const CellRange &range, double &value)
    {
        value = 0;
        const std::vector<SheetCell> &cells = m_sheets[sheet].cells;
        auto it = std::lower_bound(cells.begin(), cells.end(), range.firstRow,
                                   [](const SheetCell &cell, uint32_t row) { return cell.row < row; });
        for (; it != cells.end() && it->row <= range.lastRow; ++it) {
            if (it->column < range.firstColumn || it->column > range.lastColumn)
                continue;
            double part = 0;
            if (!Cell(sheet, it->row, it->column, true, part))
                return false;
            value += part;
        }
        // Formulas without a value hold no cell.
        for (auto f = m_formulas.lower_bound({sheet, {range.firstRow, 0}});
             f != m_formulas.end() && f->first.first == sheet && f->first.second.first <= range.lastRow; ++f) {
            const Position &at = f->first.second;
            if (at.second < range.firstColumn || at.second > range.lastColumn
                || FindCell(cells, at.first, at.second))
                continue;
            double part = 0;
            if (!Formula(f->first, *f->second, part))
                return false;
            value += part;
        }
        return true;
    }

    bool Formula(const Key &key, const std::string &formula, double &value)
    {
        const auto known = m_known.find(key);
        if (known != m_known.end()) {
            value = known->second;
            return true;
        }
        if (!m_open.insert(key).second)
            return false;  // a loop
        const bool found = Of(key.first, formula, value);
        m_open.erase(key);
        if (found)
            m_known[key] = value;
        return found;
    }

    const std::vector<ParsedSheet> &m_sheets;
    std::map<Key, const std::string *> m_formulas;
    std::map<Key, double> m_known;
    std::set<Key> m_open;
    uint64_t m_visits = 0;
};

// A formula cell the writer left without a result or saved it no result
// for, by position (0-based) per sheet.
using Unsaved = std::vector<std::set<std::pair<uint32_t, uint32_t>>>;

void Drop(std::vector<ParsedSheet> &sheets, const Unsaved &unsaved)
{
    for (size_t s = 0; s < sheets.size(); ++s) {
        ParsedSheet &sheet = sheets[s];
        const std::set<std::pair<uint32_t, uint32_t>> &dropped = unsaved[s];
        if (!sheet.presentation || dropped.empty())
            continue;
        for (FormulaEntry &formula : sheet.presentation->formulas) {
            if (dropped.count({formula.row - 1, formula.column - 1}))
                formula.cached = false;
        }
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
    Unsaved unsaved(sheets.size());
    const bool none = WriterSavedNoResults(sheets);
    // A writer that saves the results of some formulas and 0 for the others
    // (the totals): a saved 0 its formula's own inputs contradict.
    FormulaValues values(sheets);
    for (size_t s = 0; s < sheets.size(); ++s) {
        const ParsedSheet &sheet = sheets[s];
        if (!sheet.presentation)
            continue;
        for (const FormulaEntry &formula : sheet.presentation->formulas) {
            if (!formula.cached)
                continue;
            const SheetCell *cell = FindCell(sheet.cells, formula.row - 1, formula.column - 1);
            double value = 0;
            if (none || (cell && IsSavedZero(cell->value) && values.Of(s, formula.formula, value)
                         && std::fabs(value) > kContradicted))
                unsaved[s].insert({formula.row - 1, formula.column - 1});
        }
    }
    Drop(sheets, unsaved);
}

} // namespace sheetlynx
