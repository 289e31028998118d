#include "vavorari/import/amount_heading_period.h"

#include <QRegularExpression>

namespace {

// The heading's words: full-width digits and brackets narrowed, white space
// and the brackets at its end (（7-9月）, (元)) gone.
QString HeadingWords(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression bracket(QStringLiteral("[(（][^()（）]*[)）]$"));
    QString words = text.normalized(QString::NormalizationForm_KC).remove(space);
    for (QRegularExpressionMatch match = bracket.match(words); match.hasMatch() && match.capturedStart() > 0;
         match = bracket.match(words))
        words.truncate(match.capturedStart());
    return words;
}

}   // namespace

HeadingSpan HeadingSpanOfWords(const QString &text)
{
    static const QRegularExpression measure(QStringLiteral("(?:金额|实际数|发生额|数)$"));
    QString words = HeadingWords(text);
    const QRegularExpressionMatch measured = measure.match(words);
    const bool withMeasure = measured.hasMatch() && measured.capturedStart() > 0;
    if (withMeasure)
        words.truncate(measured.capturedStart());
    static const QRegularExpression priorYearToDate(
        QStringLiteral("^(?:上年|去年|上年度)(?:同期)?(?:年初至(?:本?报告期末|本期末|今)|累计)$"));
    static const QRegularExpression yearToDate(
        QStringLiteral("^(?:(?:本年|本年度|当年)?年初至(?:本?报告期末|本期末|今)|(?:本年|本年度|本期|当年)累计)$"));
    static const QRegularExpression thisPeriod(QStringLiteral("^(?:本期|本报告期|本月|本季度?|当期|当月|当季度?)$"));
    static const QRegularExpression priorPeriod(
        QStringLiteral("^(?:上期|上月|上季度?|上年同期|去年同期|上年同月|上年同季度?|上年同报告期)$"));
    // 本年 and 上年 alone are parts of other headings (本年累计, 上年年初…):
    // they head a column only with their measure word (本年金额, 上年数).
    static const QRegularExpression yearWord(QStringLiteral("^(?:本年|全年|本年度)$"));
    static const QRegularExpression priorYearWord(QStringLiteral("^(?:上年|去年|上年度)$"));
    if (priorYearToDate.match(words).hasMatch())
        return HeadingSpan::PriorYearToDate;
    if (yearToDate.match(words).hasMatch())
        return HeadingSpan::YearToDate;
    if (thisPeriod.match(words).hasMatch() || (withMeasure && yearWord.match(words).hasMatch()))
        return HeadingSpan::ThisPeriod;
    if (priorPeriod.match(words).hasMatch() || (withMeasure && priorYearWord.match(words).hasMatch()))
        return HeadingSpan::PriorPeriod;
    return HeadingSpan::None;
}

bool IsDatedSpanHeading(const QString &text)
{
    // Two days of a span: 2024年1月1日至2024年6月30日, 2024年1月1日-6月30日,
    // 2024.01.01-2024.06.30, 2024-01-01至2024-06-30.
    static const QRegularExpression days(QStringLiteral(
        "^(?:(?:19|20)[0-9]{2}年[0-9]{1,2}月[0-9]{1,2}日[-~至—–](?:(?:19|20)[0-9]{2}年)?[0-9]{1,2}月[0-9]{1,2}日"
        "|(?:19|20)[0-9]{2}([-/.])[0-9]{1,2}\\1[0-9]{1,2}[-~至—–](?:19|20)[0-9]{2}\\1[0-9]{1,2}\\1[0-9]{1,2})"
        "(?:金额|数|发生额)?$"));
    static const QRegularExpression span(
        QStringLiteral("^(?:19|20)[0-9]{2}年度?"
                       "(?:第?[一二三四1-4]季度|前[一二两三]季度|[上下]半年|半年度"
                       "|第?[一二三四1-4]季?度?[-~至—–]第?[一二三四1-4]季度"
                       "|(?:1[0-2]|0?[1-9])(?:月份?)?[-~至—–](?:1[0-2]|0?[1-9])月份?|(?:1[0-2]|0?[1-9])月份?)"
                       "(?:金额|数|发生额)?$"));
    const QString words = HeadingWords(text);
    return span.match(words).hasMatch() || days.match(words).hasMatch();
}
