#include "vavorari/statement/statement_line_name.h"

#include <QRegularExpression>

StatementLineName ReadStatementLineName(const QString &printed)
{
    using Prefix = StatementLineName::Prefix;
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numbering(
        QStringLiteral("^(?:[一二三四五六七八九十]+[、.]|\\([一二三四五六七八九十0-9]+\\)[、.]?|[0-9]+[、.)])"));
    static const QRegularExpression word(QStringLiteral("^(加|减|其中):|^其中"));
    static const QRegularExpression remark(QStringLiteral("\\([^()]*\\)"));
    // Quotes and signs say nothing of a line (“－” inside its remark), and a
    // print's pieces can leave them anywhere in its name.
    static const QRegularExpression marks(QStringLiteral("[\"'“”‘’「」\\-－—–]"));
    StatementLineName form;
    QString t = printed.normalized(QString::NormalizationForm_KC).remove(space).remove(marks);
    form.lossNegative = t.contains(QStringLiteral("号填列"));
    for (;;) {
        const QRegularExpressionMatch number = numbering.match(t);
        if (number.hasMatch()) {
            form.numbered = true;
            t.remove(0, number.capturedLength());
            continue;
        }
        const QRegularExpressionMatch prefix = word.match(t);
        if (prefix.hasMatch()) {
            const QString w = prefix.captured(1);
            form.prefix = w == QStringLiteral("加")   ? Prefix::Add
                          : w == QStringLiteral("减") ? Prefix::Subtract
                                                       : Prefix::Within;
            t.remove(0, prefix.capturedLength());
            continue;
        }
        break;
    }
    int before = -1;
    while (before != t.size()) {
        before = t.size();
        t.remove(remark);
    }
    // A print cuts a name at its cell's edge, inside its remark.
    static const QRegularExpression cutRemark(QStringLiteral("(?<=.)\\([^()]*$"));
    t.remove(cutRemark);
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    static const QRegularExpression shareholders(QStringLiteral("(?<!少数)股东权益"));
    t.replace(shareholders, QStringLiteral("所有者权益"));
    t.replace(QStringLiteral("负债及所有者权益"), QStringLiteral("负债和所有者权益"));
    t.replace(QStringLiteral("负债与所有者权益"), QStringLiteral("负债和所有者权益"));
    form.canon = t;
    return form;
}
