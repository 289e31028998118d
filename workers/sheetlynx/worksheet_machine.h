#pragma once

#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/shared_formula.h"
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/xml_scan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sheetlynx {

// The elements of a worksheet its reading looks at, by local name.
enum class SheetElement : uint8_t { Other, Dimension, Row, C, V, Is, RPh, T, F };

inline SheetElement ClassifySheetElement(std::string_view local)
{
    switch (local.size()) {
    case 1:
        switch (local[0]) {
        case 'c': return SheetElement::C;
        case 'v': return SheetElement::V;
        case 't': return SheetElement::T;
        case 'f': return SheetElement::F;
        default: return SheetElement::Other;
        }
    case 2: return local[0] == 'i' && local[1] == 's' ? SheetElement::Is : SheetElement::Other;
    case 3:
        if (local == "row")
            return SheetElement::Row;
        return local == "rPh" ? SheetElement::RPh : SheetElement::Other;
    case 9: return local == "dimension" ? SheetElement::Dimension : SheetElement::Other;
    default: return SheetElement::Other;
    }
}

// How a worksheet's cells are read from its elements, whichever parser
// reports them: where each cell stands, which text is its value, its inline
// text or its formula, and how shared formulas spread. Attributes come
// decoded, null when absent.
class WorksheetMachine
{
public:
    // values: whether cell values are wanted (Value is called); formulas
    // receives the formula texts when not null.
    WorksheetMachine(bool values, std::vector<FormulaCell> *formulas) : m_values(values), m_formulas(formulas) {}
    virtual ~WorksheetMachine() = default;

    void StartRow(const std::string_view *r)
    {
        uint64_t number = 0;
        if (r && ParseUnsignedText(*r, number) && number > 0 && number <= 0xFFFFFFFFull)
            m_row = static_cast<uint32_t>(number - 1);
        else
            m_row = m_rowSeen ? m_row + 1 : 0;
        m_rowSeen = true;
        m_nextColumn = 0;
    }

    // at: the cell's 1-based position when its reference gives one.
    void StartCell(const CellReference *at, const std::string_view *t, const std::string_view *s)
    {
        m_inCell = true;
        if (at) {
            m_cellRow = at->row - 1;
            m_cellColumn = at->column - 1;
        } else {
            m_cellRow = m_row;
            m_cellColumn = m_nextColumn;
        }
        m_nextColumn = m_cellColumn + 1;
        m_type = CellTypeCode(t);
        uint64_t style = 0;
        m_style = s && ParseUnsignedText(*s, style) ? static_cast<int64_t>(style) : -1;
        m_value.clear();
        m_inline.clear();
        m_hasValue = false;
        m_hasInline = false;
    }

    // A formula element starts a formula only inside a cell and when
    // formulas are wanted: then its t and si are asked for.
    bool WantsFormula() const { return m_inCell && m_formulas; }
    void StartFormula(const std::string_view *t, const std::string_view *si)
    {
        m_inFormula = true;
        m_formula.clear();
        m_formulaShared = t && *t == "shared";
        m_sharedIndex = 0;
        m_formulaHasIndex = si && ParseUnsignedText(*si, m_sharedIndex);
    }

    // Any other element's start (v, is, rPh, t; the rest change nothing).
    void StartOther(SheetElement element)
    {
        if (!m_inCell)
            return;
        switch (element) {
        case SheetElement::V:
            m_inValue = true;
            m_hasValue = true;
            break;
        case SheetElement::Is:
            m_inInline = true;
            m_hasInline = true;
            break;
        case SheetElement::RPh: ++m_phonetic; break;
        case SheetElement::T:
            if (m_inInline && m_phonetic == 0)
                m_inInlineText = true;
            break;
        default: break;
        }
    }

    // False when the value of the cell it ends was refused.
    bool End(SheetElement element)
    {
        switch (element) {
        case SheetElement::V: m_inValue = false; break;
        case SheetElement::Is: m_inInline = false; break;
        case SheetElement::RPh: --m_phonetic; break;
        case SheetElement::T: m_inInlineText = false; break;
        case SheetElement::F:
            if (m_inFormula) {
                m_inFormula = false;
                FinishFormula();
            }
            break;
        case SheetElement::C:
            if (m_inCell) {
                m_inCell = false;
                MarkEmptyTextResult();
                if (m_values)
                    return FinishValue();
            }
            break;
        default: break;
        }
        return true;
    }

    // Where character data goes now, null when nowhere.
    std::string *TextTarget()
    {
        return m_inValue ? &m_value : m_inInlineText ? &m_inline : m_inFormula ? &m_formula : nullptr;
    }

protected:
    // A cell's value text at its end, with RawCell's type code and its
    // style (-1 without one); false refuses it.
    virtual bool Value(uint32_t row, uint32_t column, char type, int64_t style, std::string_view text) = 0;

private:
    bool FinishValue()
    {
        if (m_type == 'i') {
            if (!m_hasInline && !m_hasValue)
                return true;
            return Value(m_cellRow, m_cellColumn, 'i', m_style, m_hasInline ? m_inline : m_value);
        }
        if (!m_hasValue)
            return true;
        return Value(m_cellRow, m_cellColumn, m_type, m_style, m_value);
    }

    // A formula cell of type str whose saved value is empty has a result.
    void MarkEmptyTextResult()
    {
        if (m_formulas && !m_formulas->empty() && m_type == 't' && m_hasValue && m_value.empty()
            && m_formulas->back().row == m_cellRow && m_formulas->back().column == m_cellColumn)
            m_formulas->back().emptyText = true;
    }

    void FinishFormula()
    {
        std::string text = m_formula;
        if (m_formulaShared && m_formulaHasIndex) {
            if (!text.empty()) {
                m_sharedMasters[m_sharedIndex] = {m_cellRow, m_cellColumn, text};
            } else {
                const auto master = m_sharedMasters.find(m_sharedIndex);
                if (master == m_sharedMasters.end())
                    return;
                text = ShiftFormula(master->second.formula, int64_t(m_cellRow) - master->second.row,
                                    int64_t(m_cellColumn) - master->second.column);
            }
        }
        if (!text.empty())
            m_formulas->push_back({m_cellRow, m_cellColumn, std::move(text), false});
    }

    struct SharedMaster
    {
        uint32_t row;
        uint32_t column;
        std::string formula;
    };

    const bool m_values;
    std::vector<FormulaCell> *const m_formulas;
    uint32_t m_row = 0;
    bool m_rowSeen = false;
    uint32_t m_nextColumn = 0;
    bool m_inCell = false;
    uint32_t m_cellRow = 0;
    uint32_t m_cellColumn = 0;
    char m_type = 'n';
    int64_t m_style = -1;
    std::string m_value;
    std::string m_inline;
    bool m_hasValue = false;
    bool m_hasInline = false;
    bool m_inValue = false;
    bool m_inInline = false;
    bool m_inInlineText = false;
    int m_phonetic = 0;
    bool m_inFormula = false;
    std::string m_formula;
    bool m_formulaShared = false;
    bool m_formulaHasIndex = false;
    uint64_t m_sharedIndex = 0;
    std::unordered_map<uint64_t, SharedMaster> m_sharedMasters;
};

} // namespace sheetlynx
