#include "vavorari/import/statement_amount_text.h"

#include "common/total_row_label.h"
#include "vavorari/import/text_box.h"

#include <cmath>

// Unicode spaces too: statements exported from accounting software indent
// and space their lines with U+3000, which a plain PCRE "\\s" leaves alone.
const QRegularExpression &StatementWhiteSpace()
{
    static const QRegularExpression pattern(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool IsStatementSignature(const QString &text)
{
    return BeginsWithSigner(text);
}

QString TakeTrailingUnit(QString *text)
{
    // Longer units first: 百万元 is not 万元. A sum written out as on a
    // cheque ends 元整 (or 元正).
    static const QRegularExpression trailingUnit(
        QStringLiteral("\\s*(?:人民币)?(千万元|百万元|亿元|万元|千元|百元|元)[整正]?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Data sites write 万 or 亿 alone right after the digits (1200.50万, 3.2亿).
    static const QRegularExpression bareUnit(QStringLiteral("(?<=[0-9])([万亿])$"));
    const QRegularExpressionMatch bare = bareUnit.match(*text);
    if (bare.hasMatch()) {
        text->truncate(bare.capturedStart());
        return bare.captured(1) + QStringLiteral("元");
    }
    const QRegularExpressionMatch match = trailingUnit.match(*text);
    // A match at 0 means the text is nothing but a unit; it is left whole, since no amount stands
    // before it.
    if (!match.hasMatch() || match.capturedStart() == 0)
        return QString();
    text->truncate(match.capturedStart());
    return match.captured(1);
}

QString WithoutStatementUnitRemark(const QString &title)
{
    // Longer units first: 百万元 is not 万元, 千万元 not 千元.
    static const QRegularExpression remark(
        QStringLiteral("[(（](?:(?:金额)?单位(?:为|是)?[:：]?)?(?:人民币|RMB|CNY)?"
                       "(?:美元|港元|港币|欧元|日元|英镑|千万元|百万元|亿元|万元|千元|百元|元)[)）]"),
        QRegularExpression::CaseInsensitiveOption);
    return QString(title).remove(remark);
}

bool NamesStatementUnit(const QString &text)
{
    // The lookbehind keeps 编制单位：元… out, where 元 merely begins a company's name.
    static const QRegularExpression labelled(
        QStringLiteral("(?<!编制|填报|报送|纳税|申报|使用)单位(?:为|是)?[:：]?\\s*(?:人民币|RMB|CNY)?\\s*"
                       "(?:美元|港元|港币|欧元|日元|英镑|千万元|百万元|亿元|万元|千元|百元|元)"),
        QRegularExpression::CaseInsensitiveOption);
    // The second test catches a bracketed unit without the word 单位, as in 利润表(万元).
    return labelled.match(text).hasMatch() || WithoutStatementUnitRemark(text) != text;
}

bool TakeWrittenMinus(QString *text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*[\u25B3\u25B2]\\s*(?=[\\x{00A5}\\x{FFE5}]?[0-9.,，０-９])"));
    static const QRegularExpression trailing(QStringLiteral("(?<=[0-9])\\s*[-\uFF0D\u2212]\\s*$"));
    for (const QRegularExpression *minus : {&leading, &trailing}) {
        const QRegularExpressionMatch match = minus->match(*text);
        if (match.hasMatch()) {
            text->remove(match.capturedStart(), match.capturedLength());
            return true;
        }
    }
    return false;
}

StatementAmount ReadStatementAmount(const QString &text, double *amount, QString *unit)
{
    static const QRegularExpression shape(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QChar yen(0x00A5);  // ￥ narrows to ¥
    // NFKC folds full-width digits, brackets, commas and ￥, but leaves U+2212 alone, hence the
    // replacement after it.
    QString t = text.normalized(QString::NormalizationForm_KC).remove(StatementWhiteSpace());
    t.replace(QChar(0x2212), QLatin1Char('-'));
    if (unit)
        unit->clear();
    if (t.isEmpty())
        return StatementAmount::NotAmount;
    if (IsNilMark(t))
        return StatementAmount::Nil;
    // The unit must go before the signs are looked for, as both a closing bracket and a trailing
    // minus are sought at the end: (1,250.30)万元 becomes (1,250.30), then -1250.30. *unit stays set
    // even if the rest proves to be no amount.
    const QString trailing = TakeTrailingUnit(&t);
    if (unit)
        *unit = trailing;
    if (t.startsWith(yen))
        t.remove(0, 1);
    if (TakeWrittenMinus(&t)) {
        // In △¥5 the ¥ comes first only now that the △ is gone.
        if (t.startsWith(yen))
            t.remove(0, 1);
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('(')))
            return StatementAmount::NotAmount;
        t.prepend(QLatin1Char('-'));
    }
    const bool negative = t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
    if (negative) {
        t = t.mid(1, t.size() - 2);
        if (t.startsWith(yen))
            t.remove(0, 1);
        // A second sign is refused: (-5) would otherwise be negated twice and read as 5.
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
            return StatementAmount::NotAmount;
    }
    t.remove(QLatin1Char(','));
    if (!shape.match(t).hasMatch())
        return StatementAmount::NotAmount;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return StatementAmount::NotAmount;
    *amount = negative ? -value : value;
    if (*amount == 0.0)
        *amount = 0.0;  // no -0
    return StatementAmount::Number;
}
