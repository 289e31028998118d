/*
 * Lays out a table given as a JSON array of rows, each an array of cell objects.
 * SourceTableColumnWidths takes a fixed layout when the first row matches one, otherwise the
 * result of WeightedColumnWidths, and then moves width from columns with room to spare to columns
 * whose numbers would not fit. WeightedColumnWidths uses DetectHeaderRowCount to tell headings
 * from body cells. The column widths returned add up to the requested total.
 */
#include "workers/docweave/source_table_layout.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Entries hold no blanks, because DetectHeaderRowCount strips whitespace before the lookup; an
// entry with a space could not match.
const QSet<QString> &HeaderWords()
{
    static const QSet<QString> words = {
        QStringLiteral("科目编码"), QStringLiteral("科目代码"), QStringLiteral("科目名称"),
        QStringLiteral("科目"), QStringLiteral("期初余额"), QStringLiteral("期末余额"),
        QStringLiteral("本期发生额"), QStringLiteral("本年累计发生额"), QStringLiteral("借方"),
        QStringLiteral("贷方"), QStringLiteral("借方金额"), QStringLiteral("贷方金额"),
        QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("年初余额"),
        QStringLiteral("年末余额"), QStringLiteral("本期金额"), QStringLiteral("上期金额"),
        QStringLiteral("本年累计金额"), QStringLiteral("本月金额"), QStringLiteral("期末数"),
        QStringLiteral("年初数"), QStringLiteral("本年累计数"), QStringLiteral("本月数"),
    };
    return words;
}

// A known first row and its column widths. Each width list adds up to 170, the divisor that scales
// it to the total, so changing one width means adjusting another.
struct FixedLayout
{
    QStringList header;
    QVector<int> millimetres;
};

const QVector<FixedLayout> &FixedLayouts()
{
    static const QVector<int> invoiceWidths = {6, 10, 13, 18, 16, 22, 18, 18, 18, 18, 13};
    static const QVector<FixedLayout> layouts = {
        {{QStringLiteral("序号"), QStringLiteral("发票代码"), QStringLiteral("发票号码"),
          QStringLiteral("数电发票号码"), QStringLiteral("购方识别号"), QStringLiteral("购买方名称"),
          QStringLiteral("开票日期"), QStringLiteral("金额"), QStringLiteral("税额"), QStringLiteral("价税合计"),
          QStringLiteral("发票风险等级")},
         invoiceWidths},
        {{QStringLiteral("序号"), QStringLiteral("发票代码"), QStringLiteral("发票号码"),
          QStringLiteral("数电发票号码"), QStringLiteral("销方识别号"), QStringLiteral("销售方名称"),
          QStringLiteral("开票日期"), QStringLiteral("金额"), QStringLiteral("税额"), QStringLiteral("价税合计"),
          QStringLiteral("发票风险等级")},
         invoiceWidths},
        {{QStringLiteral("序号"), QStringLiteral("A\n序号"), QStringLiteral("B\n科目编码"),
          QStringLiteral("C\n科目"), QStringLiteral("D\n期初余额\n借方金额"), QStringLiteral("E\n期初余额\n贷方金额"),
          QStringLiteral("F\n本期发生额\n借方金额"), QStringLiteral("G\n本期发生额\n贷方金额"),
          QStringLiteral("H\n期末余额\n借方金额"), QStringLiteral("I\n期末余额\n贷方金额")},
         {6, 6, 14, 24, 20, 20, 20, 20, 20, 20}},
    };
    return layouts;
}

// Rows may be ragged: a missing cell reads as an empty object, hence as empty text.
QJsonObject CellAt(const QJsonArray &row, int c)
{
    return c < row.size() ? row.at(c).toObject() : QJsonObject();
}

QString CellText(const QJsonObject &cell)
{
    return cell.value(QLatin1String("text")).toString();
}

int DisplayWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() > 0xFF ? 2 : 1;
    return width;
}

// Requires a decimal point with one to four digits after it: 1,234.56 and 5.0% match, 1234 does
// not and so claims no extra width.
bool IsNumericText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9][0-9,]*\\.[0-9]{1,4}%?$"));
    return pattern.match(text).hasMatch();
}

// Estimates the width in the unit of the table total. 1,234.56 has six digits and two separators:
// 80 + 6 * 95 + 2 * 48 = 746.
int NumericWidth(const QString &text)
{
    int width = 80;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'))
            width += 95;
        else if (c == QLatin1Char('%'))
            width += 160;
        else
            width += 48;
    }
    return width;
}

int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

// The last of the first 12 rows with at least two known heading cells ends the header, and
// whatever stands above it counts as header too: headings in rows 3 and 4 (0-based) give 5.
// Without such a row the result is 1.
int DetectHeaderRowCount(const QJsonArray &rows)
{
    // Ideographic and no-break spaces pad headings as much as ASCII blanks do.
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    int result = 1;
    const int limit = std::min(12, static_cast<int>(rows.size()));
    for (int r = 0; r < limit; ++r) {
        const QJsonArray row = rows.at(r).toArray();
        int words = 0;
        for (const QJsonValue &value : row) {
            QString text = CellText(value.toObject());
            text.remove(space);
            if (HeaderWords().contains(text))
                ++words;
        }
        if (words >= 2)
            result = r + 1;
    }
    return result;
}

// Accepts a row number in the first cell, a title in the second and nothing in the others. The
// table writer drops the cells from the third on in such a row, so text, runs, a formula or
// protection there must rule the merge out.
bool IsMergedTitleRow(const QJsonArray &rows, int r, int repeatRows)
{
    static const QRegularExpression rowNumber(QStringLiteral("^[1-9][0-9]*$"));
    static const QRegularExpression title(QStringLiteral(
        "^(?:科目)?余额表$|^账套名称[：:]|编制单位[：:]|会计期间[：:]|期间[：:]|日期[：:]"));
    if (r < repeatRows || r >= 13 || r >= rows.size())
        return false;
    const QJsonArray row = rows.at(r).toArray();
    if (row.size() <= 2)
        return false;
    if (!rowNumber.match(CellText(CellAt(row, 0))).hasMatch())
        return false;
    const QJsonObject second = CellAt(row, 1);
    const QString secondText = CellText(second);
    if (second.contains(QLatin1String("formula")) || second.value(QLatin1String("mergeProtected")).toBool(false)
        || secondText.startsWith(QLatin1Char('=')) || !title.match(secondText).hasMatch())
        return false;
    for (int c = 2; c < row.size(); ++c) {
        const QJsonObject cell = CellAt(row, c);
        if (!CellText(cell).isEmpty() || !cell.value(QLatin1String("runs")).toArray().isEmpty()
            || cell.contains(QLatin1String("formula")) || cell.value(QLatin1String("mergeProtected")).toBool(false))
            return false;
    }
    return true;
}

QVector<int> SourceTableColumnWidths(const QJsonArray &rows, int columns, int total)
{
    QStringList firstRow;
    for (const QJsonValue &value : rows.at(0).toArray())
        firstRow.append(CellText(value.toObject()));
    QVector<int> widths;
    for (const FixedLayout &layout : FixedLayouts()) {
        if (layout.header == firstRow && layout.millimetres.size() == columns) {
            int used = 0;
            for (int c = 0; c < columns - 1; ++c) {
                // With a total of 9638, a width of 6 becomes 340.16 and rounds to 340. The last
                // column takes what is left, so rounding cannot change the sum.
                const int width = RoundHalfUp(static_cast<double>(total) * layout.millimetres[c] / 170.0);
                widths.append(width);
                used += width;
            }
            widths.append(total - used);
            break;
        }
    }
    if (widths.isEmpty())
        widths = WeightedColumnWidths(rows, columns, total);

    // The least width each column should have: a floor, raised where a decimal number needs more.
    // Other text does not raise it.
    QVector<int> needs(columns);
    for (int c = 0; c < columns; ++c)
        needs[c] = c == 0 ? 340 : 150;
    for (const QJsonValue &rowValue : rows) {
        const QJsonArray row = rowValue.toArray();
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const QString text = CellText(row.at(c).toObject());
            if (IsNumericText(text))
                needs[c] = std::max(needs[c], NumericWidth(text));
        }
    }
    qint64 needTotal = 0;
    for (const int need : qAsConst(needs))
        needTotal += need;
    if (needTotal >= total)
        return widths;
    qint64 deficit = 0;
    qint64 surplus = 0;
    for (int c = 0; c < columns; ++c) {
        deficit += std::max(0, needs[c] - widths[c]);
        surplus += std::max(0, widths[c] - needs[c]);
    }
    if (deficit <= 0 || deficit > surplus)
        return widths;
    // Each column with spare room gives a share of the open deficit in proportion to the surplus
    // still left. With a deficit of 90 and spares of 100 and 200, the first gives 30; the second
    // then equals the whole remaining surplus and gives the other 60, so the total holds despite
    // rounding.
    for (int c = 0; c < columns; ++c) {
        const int spare = widths[c] - needs[c];
        if (spare < 1) {
            widths[c] = needs[c];
            continue;
        }
        qint64 take;
        if (spare == surplus)
            take = deficit;
        else
            take = std::min<qint64>(spare, RoundHalfUp(static_cast<double>(deficit) * spare / surplus));
        widths[c] -= static_cast<int>(take);
        deficit -= take;
        surplus -= spare;
    }
    return widths;
}

QVector<int> WeightedColumnWidths(const QJsonArray &rows, int columns, int total)
{
    if (columns < 2)
        return QVector<int>{total};
    bool invoice = false;
    for (const QJsonValue &value : rows.at(0).toArray()) {
        if (CellText(value.toObject()) == QStringLiteral("发票号码"))
            invoice = true;
    }
    const int headerRows = DetectHeaderRowCount(rows);
    QVector<int> weights(columns, 0);
    for (int c = 1; c < columns; ++c) {
        QVector<int> body;
        for (int r = headerRows; r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            body.append(c < row.size() ? DisplayWidth(CellText(row.at(c).toObject())) : 0);
        }
        std::sort(body.begin(), body.end());
        int header = 0;
        for (int r = 0; r < headerRows && r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            if (c >= row.size())
                continue;
            // A heading counts by its longest line, capped at 16 so that a long title does not
            // claim the table.
            for (const QString &line : CellText(row.at(c).toObject()).split(QLatin1Char('\n')))
                header = std::max(header, std::min(16, DisplayWidth(line)));
        }
        const int k = body.size();
        // Picks a width near the top of the sorted body: with 20 rows index 18, so one very long
        // cell is ignored; up to ten rows the widest cell decides.
        const int content = k > 0 ? std::max(header, body[std::min(k - 1, (9 * k) / 10)]) : header;
        // Invoice columns weigh the same. Elsewhere the lower bound of 2 also keeps weightSum
        // above zero for the division below.
        weights[c] = invoice ? 10 : std::clamp(content, 2, 30);
    }
    QVector<int> widths(columns, 0);
    widths[0] = 600;
    qint64 weightSum = 0;
    for (int c = 1; c < columns; ++c)
        weightSum += weights[c];
    int used = 600;
    for (int c = 1; c < columns - 1; ++c) {
        // With a total of 9638 and weights 10 and 20, column 1 gets 9038 * 10 / 30 = 3012, rounded
        // down, and the last column the remaining 6026.
        widths[c] = static_cast<int>(static_cast<qint64>(total - 600) * weights[c] / weightSum);
        used += widths[c];
    }
    widths[columns - 1] = total - used;
    return widths;
}
