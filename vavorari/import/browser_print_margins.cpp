#include "vavorari/import/browser_print_margins.h"

#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>

bool IsPrintStamp(const QString &line)
{
    static const QRegularExpression stamp(
        QStringLiteral("^[0-9]{1,4}[/.-][0-9]{1,2}[/.-][0-9]{1,4},?(?:上午|下午|AM|PM)?[0-9]{1,2}:[0-9]{2}"),
        QRegularExpression::CaseInsensitiveOption);
    return stamp.match(line).hasMatch();
}

bool IsPageAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^(?:file|https?)://"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(text.normalized(QString::NormalizationForm_KC)).hasMatch();
}

bool IsPrintedFileName(const QString &line)
{
    // The name and its suffix, a page's number (第2页, 2/3, Page 2 of 3)
    // before or after it on the same row.
    static const QRegularExpression name(
        QStringLiteral("^(?:第[0-9]+页(?:共[0-9]+页)?|[0-9]+/[0-9]+)?"
                       "[^/\\\\:*?\"<>|]*[^/\\\\:*?\"<>|.]\\.(?:xlsx|xlsm|xls|et|ods|csv|docx|doc|wps|odt|pdf)"
                       "(?:第[0-9]+页(?:共[0-9]+页)?|[0-9]+(?:/[0-9]+)?|Page[0-9]+(?:(?:of|/)[0-9]+)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return name.match(line.normalized(QString::NormalizationForm_KC)).hasMatch();
}

QList<TextBox> WithoutPrintedFileNames(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    QList<TextBox> names;  // each file name's row as one box
    QList<TextBox> dropped;
    for (const TextRow &row : rows) {
        QList<TextBox> ordered = row.boxes;
        std::sort(ordered.begin(), ordered.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        QString line;
        for (const TextBox &box : qAsConst(ordered))
            line += RemoveWhitespace(box.text);
        if (!IsPrintedFileName(line))
            continue;
        TextBox name = ordered.first();
        for (const TextBox &box : qAsConst(ordered))
            UniteTextBox(name, box);
        names << name;
        dropped += row.boxes;
    }
    if (names.isEmpty())
        return boxes;
    // The name's underscores, set under its glyphs' foot, come as a row of
    // their own: marks alone within the name's span and height.
    const auto underscore = [&names](const TextBox &box) {
        const QString text = RemoveWhitespace(box.text);
        return !text.isEmpty()
               && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPunct() || c.isSymbol(); })
               && std::any_of(names.begin(), names.end(), [&box](const TextBox &name) {
                      return box.left >= name.left - 1.0 && box.right <= name.right + 1.0
                             && box.CentreY() >= name.bottom - (name.top - name.bottom) && box.CentreY() <= name.top;
                  });
    };
    for (const TextRow &row : rows) {
        if (std::all_of(row.boxes.begin(), row.boxes.end(), underscore))
            dropped += row.boxes;
    }
    // The rest as the worker gave them, in its order.
    QList<TextBox> page;
    for (const TextBox &box : boxes) {
        if (!HoldsTextBox(dropped, box))
            page << box;
    }
    return page;
}

QString WithoutPrintedFileNames(const QString &pageText)
{
    QStringList lines = pageText.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) { return IsPrintedFileName(RemoveWhitespace(line)); }),
                lines.end());
    return lines.join(QLatin1Char('\n'));
}
