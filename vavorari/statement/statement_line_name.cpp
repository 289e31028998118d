#include "vavorari/statement/statement_line_name.h"

#include <QRegularExpression>

#include <algorithm>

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
    // A note mark before the line's number ((注1)一、营业收入) is the print's, not the line's.
    static const QRegularExpression note(QStringLiteral("^\\((?:附注|注释|注)[0-9A-Za-z一二三四五六七八九十.、]*\\)"));
    static const QRegularExpression incomeRemark(QStringLiteral("(?:收入|收益)以号填列"));
    // The expressions are tried only where their first characters are: a
    // ledger's sheet has thousands of names.
    static const QString markCharacters = QStringLiteral("\"'“”‘’「」-－—–");
    static const QString numerals = QStringLiteral("一二三四五六七八九十(");
    StatementLineName form;
    QString t = printed.normalized(QString::NormalizationForm_KC);
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isSpace(); }))
        t.remove(space);
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return markCharacters.contains(c); }))
        t.remove(marks);
    // A note mark after the name (综合收益总额▲), or before it or its number
    // (▲一、营业收入, 一、※营业收入), is the print's, as its quotes are.
    while (!t.isEmpty() && IsNameNoteMark(t.back()))
        t.chop(1);
    if (t.contains(QStringLiteral("号填列"))) {
        form.incomeNegative = t.contains(incomeRemark);
        form.lossNegative = !form.incomeNegative;
    }
    for (;;) {
        const QChar first = t.isEmpty() ? QChar() : t.at(0);
        if (IsNameNoteMark(first)) {
            t.remove(0, 1);
            continue;
        }
        const QRegularExpressionMatch mark = first == QLatin1Char('(') ? note.match(t) : QRegularExpressionMatch();
        if (mark.hasMatch()) {
            t.remove(0, mark.capturedLength());
            continue;
        }
        const QRegularExpressionMatch number =
            first.isDigit() || numerals.contains(first) ? numbering.match(t) : QRegularExpressionMatch();
        if (number.hasMatch()) {
            form.numbered = true;
            t.remove(0, number.capturedLength());
            continue;
        }
        const bool worded = first == QChar(0x52A0) || first == QChar(0x51CF) || first == QChar(0x5176);  // 加 减 其
        const QRegularExpressionMatch prefix = worded ? word.match(t) : QRegularExpressionMatch();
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
    if (t.contains(QLatin1Char('('))) {
        int before = -1;
        while (before != t.size()) {
            before = t.size();
            t.remove(remark);
        }
        // A print cuts a name at its cell's edge, inside its remark.
        static const QRegularExpression cutRemark(QStringLiteral("(?<=.)\\([^()]*$"));
        t.remove(cutRemark);
    }
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    static const QRegularExpression shareholders(QStringLiteral("(?<!少数)股东权益"));
    if (t.contains(QStringLiteral("股东权益")))
        t.replace(shareholders, QStringLiteral("所有者权益"));
    t.replace(QStringLiteral("负债及所有者权益"), QStringLiteral("负债和所有者权益"));
    t.replace(QStringLiteral("负债与所有者权益"), QStringLiteral("负债和所有者权益"));
    form.canon = ModernLineSpelling(t);
    return form;
}

bool IsNameNoteMark(QChar c)
{
    static const QString marks = QStringLiteral("※＊*▲△★☆◆◇●○■□#＃");
    return marks.contains(c);
}

QString ModernLineSpelling(QString text)
{
    text.replace(QChar(0x5E10), QChar(0x8D26));  // 帐 → 账
    text.replace(QStringLiteral("其它"), QStringLiteral("其他"));
    return text;
}
