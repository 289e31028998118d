/*
 * Reads from a column heading whether its amounts are the group's or the parent company's, by
 * trying three anchored patterns in turn: the scope alone, before an amount heading, or in
 * brackets after one.
 */
#include "vavorari/import/statement_scope_heading.h"

#include "vavorari/import/text_box.h"

#include <QRegularExpression>

namespace {

// Whatever isn't 合并 counts as the parent's, so pass only words the patterns below captured.
ColumnScope ScopeOf(const QString &word)
{
    return word == QStringLiteral("合并") ? ColumnScope::Group : ColumnScope::Parent;
}

} // namespace

QString ColumnScopeWord(ColumnScope scope)
{
    switch (scope) {
    case ColumnScope::Group:
        return QStringLiteral("合并");
    case ColumnScope::Parent:
        return QStringLiteral("母公司");
    case ColumnScope::None:
        break;
    }
    return QString();
}

bool IsAmountHeadingWords(const QString &text)
{
    // Anchored at the start only: 期末余额 passes by its first two characters, whatever follows them.
    static const QRegularExpression worded(
        QStringLiteral("^(?:期末|期初|年末|年初|本期|上期|本年|上年|本月|本报告期|上年同期|年初至|上年年初至|全年)"));
    return IsPeriodHeader(text) || DateOnlyHeading(text).isValid() || worded.match(text).hasMatch();
}

ColumnScope ReadScopeHeading(const QString &words, QString *rest)
{
    static const QRegularExpression alone(QStringLiteral("^(合并|母公司|本公司)(?:数|金额|报表)?$"));
    static const QRegularExpression before(QStringLiteral("^(合并|母公司|本公司)(?:数|报表)?[:：]?(.+)$"));
    static const QRegularExpression after(QStringLiteral("^(.+?)[(（](合并|母公司|本公司)(?:数|报表)?[)）]$"));
    // Cleared before matching, so a scope alone and None both leave it empty.
    if (rest)
        rest->clear();
    QRegularExpressionMatch match = alone.match(words);
    if (match.hasMatch())
        return ScopeOf(match.captured(1));
    match = before.match(words);
    // The pattern takes any tail, so this check decides: 合并期末余额 gives Group with 期末余额 left over,
    // while a tail that is no amount heading falls through.
    if (match.hasMatch() && IsAmountHeadingWords(match.captured(2))) {
        if (rest)
            *rest = match.captured(2);
        return ScopeOf(match.captured(1));
    }
    match = after.match(words);
    if (match.hasMatch() && IsAmountHeadingWords(match.captured(1))) {
        if (rest)
            *rest = match.captured(1);
        return ScopeOf(match.captured(2));
    }
    return ColumnScope::None;
}
