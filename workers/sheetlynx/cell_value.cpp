#include "workers/sheetlynx/cell_value.h"

#include "workers/sheetlynx/packed_texts.h"

#include <algorithm>

namespace sheetlynx {

// A sheet's cells are held at once: the size is what memory and time go by.
static_assert(sizeof(SheetCell) == 32, "a held cell is 32 bytes");

struct SharedText::PackedBlock : Block
{
    std::shared_ptr<PackedTexts> store;
    PackedTexts::Place place;
};

SharedText SharedText::Packed(const std::shared_ptr<PackedTexts> &store, std::string_view text)
{
    SharedText result;
    if (text.empty() || text.size() > UINT32_MAX) {
        result.m_block = new Block{1, 0, std::string(text)};
        return result;
    }
    auto *block = new PackedBlock;
    block->count = 1;
    block->packedSize = static_cast<uint32_t>(text.size());
    block->store = store;
    block->place = store->Append(text);
    result.m_block = block;
    return result;
}

std::string_view SharedText::PackedView() const
{
    const auto *block = static_cast<const PackedBlock *>(m_block);
    if (!block->store)
        return block->text;
    return block->store->View(block->place, block->packedSize);
}

const std::string &SharedText::Unpacked() const
{
    auto *block = static_cast<PackedBlock *>(m_block);
    if (block->store) {
        block->text = std::string(block->store->View(block->place, block->packedSize));
        block->store.reset();
    }
    return block->text;
}

void SharedText::DeletePacked(Block *block)
{
    delete static_cast<PackedBlock *>(block);
}

const char *ErrorText(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Div0: return "#DIV/0!";
    case ErrorKind::NotAvailable: return "#N/A";
    case ErrorKind::Name: return "#NAME?";
    case ErrorKind::Null: return "#NULL!";
    case ErrorKind::Num: return "#NUM!";
    case ErrorKind::Ref: return "#REF!";
    case ErrorKind::Value: return "#VALUE!";
    case ErrorKind::GettingData: return "#DATA!";
    }
    return "#VALUE!";
}

namespace {

template <typename T>
void SortKeepLast(std::vector<T> &items)
{
    // Stable, so among equal positions the file's last one ends up last.
    std::stable_sort(items.begin(), items.end(), [](const T &a, const T &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 1 < items.size() && items[i + 1].row == items[i].row
            && items[i + 1].column == items[i].column)
            continue;
        if (out != i)
            items[out] = std::move(items[i]);
        ++out;
    }
    items.resize(out);
}

} // namespace

void NormaliseCells(std::vector<SheetCell> &cells)
{
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [](const SheetCell &c) { return c.value.kind == ValueKind::Empty; }),
                cells.end());
    // Readers usually deliver row-major order already; skip the sort then.
    bool strictlyIncreasing = true;
    for (size_t i = 1; i < cells.size() && strictlyIncreasing; ++i) {
        const SheetCell &a = cells[i - 1];
        const SheetCell &b = cells[i];
        strictlyIncreasing = a.row < b.row || (a.row == b.row && a.column < b.column);
    }
    if (!strictlyIncreasing)
        SortKeepLast(cells);
}

void NormaliseFormulas(std::vector<FormulaCell> &formulas)
{
    formulas.erase(std::remove_if(formulas.begin(), formulas.end(),
                                  [](const FormulaCell &f) { return f.formula.empty(); }),
                   formulas.end());
    SortKeepLast(formulas);
}

const SheetCell *FindCell(const std::vector<SheetCell> &cells, uint32_t row, uint32_t column)
{
    const auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(row, column),
                                     [](const SheetCell &cell, const std::pair<uint32_t, uint32_t> &key) {
                                         return cell.row != key.first ? cell.row < key.first
                                                                      : cell.column < key.second;
                                     });
    return it != cells.end() && it->row == row && it->column == column ? &*it : nullptr;
}

} // namespace sheetlynx
