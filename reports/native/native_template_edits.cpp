#include "reports/native/native_template_edits.h"

void NativeTemplateEdits::Append(const NativeTemplateEdits &other)
{
    texts += other.texts;
    tableFills += other.tableFills;
    cellEdits += other.cellEdits;
    rowHeights += other.rowHeights;
    pictures += other.pictures;
    textBoxes += other.textBoxes;
    shapeWidths += other.shapeWidths;
    shapeEdits += other.shapeEdits;
    deletedPages += other.deletedPages;
    continuations += other.continuations;
}
