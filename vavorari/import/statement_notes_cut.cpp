#include "vavorari/import/statement_notes_cut.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/text_box_rows.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QStringList>

#include <algorithm>

namespace {

bool HasHan(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

bool IsFigure(const TextBox &box)
{
    double number = 0.0;
    return !HasHan(box.text) && ReadStatementAmount(box.text, &number) == StatementAmount::Number;
}

// The names of a row's lines: the words between its figures (a two-sided
// balance sheet's row names two lines, its 行次 between them); none for a
// row without a figure.
QStringList LineNamesOf(const TextRow &row)
{
    if (std::none_of(row.boxes.begin(), row.boxes.end(), IsFigure))
        return {};
    QStringList names;
    QString name;
    for (const TextBox &box : row.boxes) {
        if (IsFigure(box)) {
            if (!name.isEmpty())
                names << ReadStatementLineName(name).canon;
            name.clear();
        } else if (HasHan(box.text)) {
            name += RemoveWhitespace(box.text);
        }
    }
    if (!name.isEmpty())
        names << ReadStatementLineName(name).canon;
    return names;
}

// A table's heading row: it holds a label heading (项目, 资产) and no
// figure (负债和所有者权益总计 is a line).
bool HeadsATable(const TextRow &row)
{
    return std::none_of(row.boxes.begin(), row.boxes.end(), IsFigure) && std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
        const QList<TextBox> words = HeadingWords(box);
        return IsLabelHeader(RemoveWhitespace(box.text)) || std::any_of(words.begin(), words.end(), [](const TextBox &word) {
                   return IsLabelHeader(RemoveWhitespace(word.text));
               });
    });
}

QList<TextBox> BoxesOf(const QList<TextRow> &rows, int from, int to)
{
    QList<TextBox> boxes;
    for (int r = from; r < to; ++r)
        boxes << rows.at(r).boxes;
    return boxes;
}

} // namespace

bool HoldsStatementFormLines(const QList<TextBox> &boxes)
{
    QStringList names;
    for (const TextRow &row : GroupTextBoxRows(boxes, true))
        names << LineNamesOf(row);
    return HoldsFormRun(QStringLiteral("资产负债表"), names) || HoldsFormRun(QStringLiteral("利润表"), names);
}

QList<QList<TextBox>> CutNotesOff(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    bool headed = false;
    bool lines = false;  // a row with a figure under the first heading row
    for (int r = 0; r < rows.size(); ++r) {
        if (!HeadsATable(rows.at(r))) {
            lines = lines || (headed && std::any_of(rows.at(r).boxes.begin(), rows.at(r).boxes.end(), IsFigure));
            continue;
        }
        if (lines) {
            const QList<TextBox> statement = BoxesOf(rows, 0, r);
            const QList<TextBox> rest = BoxesOf(rows, r, rows.size());
            if (HoldsStatementFormLines(statement) && !HoldsStatementFormLines(rest))
                return {statement, rest};
        }
        headed = true;
    }
    return {boxes};
}
