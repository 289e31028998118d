#pragma once

#include <QString>

// What the readers of statements say of a formula whose result the file's
// writer did not save: the figure the statement's own lines give it, or
// why the file cannot be read. Pure; safe from any thread.

// 资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 9,700,000.00
QString PendingFigureNote(const QString &statement, const QString &line, const QString &column, double figure);

// The refusal of such a formula that no other line gives: its sheet, line
// and column.
QString PendingFigureRefusal(const QString &sheet, const QString &statement, const QString &line,
                             const QString &column);
