#pragma once

#include <QString>

// What the readers of statements say of a formula whose result the file's
// writer did not save: the figure the statement's own lines give it, or
// why the file cannot be read. Pure; safe from any thread.

// 资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 9,700,000.00;
// a part from its whole (whole): …已按“净利润”减其他部分计算为 120,000.00
QString PendingFigureNote(const QString &statement, const QString &line, const QString &column, double figure,
                          const QString &whole = QString());

// Such a formula below the lines a reader takes, that nothing gives: named,
// its line left unread.
QString PendingFigureUnread(const QString &statement, const QString &line, const QString &column);

// The refusal of such a formula that no other line gives: its sheet, line
// and column.
QString PendingFigureRefusal(const QString &sheet, const QString &statement, const QString &line,
                             const QString &column);
