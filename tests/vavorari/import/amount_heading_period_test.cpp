/*
 * Checks how a statement's column heading is tied to the time its amounts cover. One table holds
 * headings in words, for which HeadingSpanOfWords must give this period, the prior one, either
 * year to date, or none. The other holds headings with dates, for which IsDatedSpanHeading must
 * say whether they state a span. QtTest runs each check once per row of the _data slot of the same
 * name, so a new heading needs just a new row.
 */
#include "vavorari/import/amount_heading_period.h"

#include <QtTest>

// Lets QVariant carry the enum, which the table's span column and QFETCH both rely on.
Q_DECLARE_METATYPE(HeadingSpan)

class AmountHeadingPeriodTest : public QObject
{
    Q_OBJECT
private slots:
    void SpansOfWords_data();
    void SpansOfWords();
    void DatedSpans_data();
    void DatedSpans();
};

void AmountHeadingPeriodTest::SpansOfWords_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<HeadingSpan>("span");
    const HeadingSpan now = HeadingSpan::ThisPeriod;
    const HeadingSpan before = HeadingSpan::PriorPeriod;
    const HeadingSpan toDate = HeadingSpan::YearToDate;
    const HeadingSpan priorToDate = HeadingSpan::PriorYearToDate;
    // The exchanges' quarterly reports, with the months in brackets.
    QTest::newRow("本期金额（7-9月）") << "本期金额（7-9月）" << now;
    QTest::newRow("上期金额（7-9月）") << "上期金额（7-9月）" << before;
    QTest::newRow("年初至报告期末金额（1-9月）") << "年初至报告期末金额（1-9月）" << toDate;
    QTest::newRow("上年年初至报告期末金额（1-9月）") << "上年年初至报告期末金额（1-9月）" << priorToDate;
    // Their words alone.
    QTest::newRow("本报告期") << "本报告期" << now;
    QTest::newRow("上年同期") << "上年同期" << before;
    QTest::newRow("年初至报告期末") << "年初至报告期末" << toDate;
    QTest::newRow("上年年初至报告期末") << "上年年初至报告期末" << priorToDate;
    // The tag differs from the data here: the heading has a space between its letters, and these
    // must not hide the words.
    QTest::newRow("本报告期金额, letters spaced") << "本 报 告 期 金 额" << now;
    // The e-filing and small-enterprise templates.
    QTest::newRow("本月数") << "本月数" << now;
    QTest::newRow("本月金额") << "本月金额" << now;
    QTest::newRow("本期") << "本期" << now;
    QTest::newRow("本年累计数") << "本年累计数" << toDate;
    QTest::newRow("本年累计金额") << "本年累计金额" << toDate;
    QTest::newRow("上年同期累计数") << "上年同期累计数" << priorToDate;
    QTest::newRow("上年累计") << "上年累计" << priorToDate;
    // 累计 makes the difference: 本年金额 counts as this period, while 本年累计金额 above is the year to date.
    QTest::newRow("本年金额") << "本年金额" << now;
    QTest::newRow("上年金额(元)") << "上年金额(元)" << before;
    QTest::newRow("上月数") << "上月数" << before;
    // Parts of other headings, which name no span alone: 上年同期 + 累计数
    // is one heading, and so is 上年 + 年初至报告期末.
    QTest::newRow("上年") << "上年" << HeadingSpan::None;
    QTest::newRow("本年") << "本年" << HeadingSpan::None;
    QTest::newRow("累计") << "累计" << HeadingSpan::None;
    QTest::newRow("累计数") << "累计数" << HeadingSpan::None;
    // Months in brackets decide nothing by themselves: the same （1-9月） follows 年初至报告期末金额 above,
    // where the words give the span.
    QTest::newRow("金额（1-9月）") << "金额（1-9月）" << HeadingSpan::None;
    QTest::newRow("期末余额") << "期末余额" << HeadingSpan::None;
    QTest::newRow("项目") << "项目" << HeadingSpan::None;
}

void AmountHeadingPeriodTest::SpansOfWords()
{
    QFETCH(QString, heading);
    QFETCH(HeadingSpan, span);
    QCOMPARE(HeadingSpanOfWords(heading), span);
}

void AmountHeadingPeriodTest::DatedSpans_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("dated");
    QTest::newRow("2024年半年度") << "2024年半年度" << true;
    QTest::newRow("2024年上半年") << "2024年上半年" << true;
    QTest::newRow("2024年1-6月") << "2024年1-6月" << true;
    QTest::newRow("2024年1月-6月") << "2024年1月-6月" << true;
    QTest::newRow("2024年前三季度（1-9月）") << "2024年前三季度（1-9月）" << true;
    QTest::newRow("2024年第三季度") << "2024年第三季度" << true;
    QTest::newRow("2024年7-9月") << "2024年7-9月" << true;
    QTest::newRow("2024年11月") << "2024年11月" << true;
    QTest::newRow("２０２４年１－６月, full-width") << "２０２４年１－６月" << true;
    // 金额 may follow the dates, but words before them, as in 本期金额(2024年1-6月) below, make it no
    // dated heading.
    QTest::newRow("2024年1-6月金额") << "2024年1-6月金额" << true;
    QTest::newRow("2024年1月1日至2024年6月30日") << "2024年1月1日至2024年6月30日" << true;
    QTest::newRow("2024年1月1日-6月30日") << "2024年1月1日-6月30日" << true;
    QTest::newRow("2024.01.01-2024.06.30") << "2024.01.01-2024.06.30" << true;
    QTest::newRow("2024-01-01至2024-06-30") << "2024-01-01至2024-06-30" << true;
    // The separators must agree across a range: dots on both sides pass above, dots and then
    // slashes do not.
    QTest::newRow("2024.01.01-2024/06/30, two separators") << "2024.01.01-2024/06/30" << false;
    // Days and whole years are headings of their own (DateOnlyHeading).
    QTest::newRow("2024年6月30日") << "2024年6月30日" << false;
    QTest::newRow("2024年度") << "2024年度" << false;
    QTest::newRow("本期金额(2024年1-6月)") << "本期金额(2024年1-6月)" << false;
    QTest::newRow("编制单位：2024年1-6月") << "编制单位：2024年1-6月" << false;
}

void AmountHeadingPeriodTest::DatedSpans()
{
    QFETCH(QString, heading);
    QFETCH(bool, dated);
    QCOMPARE(IsDatedSpanHeading(heading), dated);
}

QTEST_GUILESS_MAIN(AmountHeadingPeriodTest)
#include "amount_heading_period_test.moc"
