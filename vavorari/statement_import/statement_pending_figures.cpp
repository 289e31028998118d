#include "vavorari/statement_import/statement_pending_figures.h"

#include <QLocale>

QString PendingFigureNote(const QString &statement, const QString &line, const QString &column, double figure)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1“%2”（%3）的公式未保存计算结果，已按其各项目计算为 %4")
        .arg(statement, line, column.isEmpty() ? QStringLiteral("金额") : column,
             english.toString(figure == 0.0 ? 0.0 : figure, 'f', 2));
}

QString PendingFigureRefusal(const QString &sheet, const QString &statement, const QString &line,
                             const QString &column)
{
    return QStringLiteral("工作表“%1”中%2“%3”一行的%4是公式，但文件未保存其计算结果，也无法按报表其他项目算出，未导入。"
                          "请在Excel或WPS中打开该文件，计算并保存后重新导入。")
        .arg(sheet, statement, line, column.isEmpty() ? QStringLiteral("金额") : column);
}
