/*
 * Words the messages about a formula with no saved result: the note of a figure worked out, the
 * notice of a line left unread, and the refusal. An empty column reads 金额 in all three.
 */
#include "vavorari/statement_import/statement_pending_figures.h"

#include <QLocale>

QString PendingFigureNote(const QString &statement, const QString &line, const QString &column, double figure,
                          const QString &whole)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    // An empty whole says the figure came from the line's own items; otherwise it came from the
    // named whole less its other parts.
    const QString how = whole.isEmpty() ? QStringLiteral("其各项目")
                                        : QStringLiteral("“%1”减其他部分").arg(whole);
    // Negative zero equals 0.0 and is replaced, so it prints as 0.00, not -0.00.
    return QStringLiteral("%1“%2”（%3）的公式未保存计算结果，已按%4计算为 %5")
        .arg(statement, line, column.isEmpty() ? QStringLiteral("金额") : column, how,
             english.toString(figure == 0.0 ? 0.0 : figure, 'f', 2));
}

QString PendingFigureUnread(const QString &statement, const QString &line, const QString &column)
{
    return QStringLiteral("%1“%2”（%3）的公式未保存计算结果，也无法按报表其他项目算出，未读取该项目")
        .arg(statement, line, column.isEmpty() ? QStringLiteral("金额") : column);
}

QString PendingFigureRefusal(const QString &sheet, const QString &statement, const QString &line,
                             const QString &column)
{
    return QStringLiteral("工作表“%1”中%2“%3”一行的%4是公式，但文件未保存其计算结果，也无法按报表其他项目算出，未导入。"
                          "请在Excel或WPS中打开该文件，计算并保存后重新导入。")
        .arg(sheet, statement, line, column.isEmpty() ? QStringLiteral("金额") : column);
}
