#include "vavorari/statement/statement_period_label.h"

#include <QtTest>

namespace {

// What a set is dated by: the balance sheet's range or day, the income
// statement's range or lone date, the flags the import sets.
struct Dates {
    QDate balanceStart;
    QDate balanceEnd;
    QDate balanceDay;
    QDate incomeStart;
    QDate incomeEnd;
    QDate incomeDate;
    bool annual = false;   // the income statement's reading
    bool cumulative = false;   // its month beside its year to date
    QString current;   // its amount headings
    QString comparison;
};

}   // namespace

Q_DECLARE_METATYPE(Dates)

class StatementPeriodLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void SpanNames_data();
    void SpanNames();
    void TheSpanTheFiguresCover_data();
    void TheSpanTheFiguresCover();
};

void StatementPeriodLabelTest::SpanNames_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("label");
    QTest::newRow("a year") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << "2024年";
    QTest::newRow("a half year") << QDate(2024, 1, 1) << QDate(2024, 6, 30) << "2024年半年度";
    QTest::newRow("the first three quarters") << QDate(2024, 1, 1) << QDate(2024, 9, 30) << "2024年前三季度";
    QTest::newRow("the first quarter") << QDate(2024, 1, 1) << QDate(2024, 3, 31) << "2024年一季度";
    QTest::newRow("the third quarter") << QDate(2024, 7, 1) << QDate(2024, 9, 30) << "2024年三季度";
    QTest::newRow("the fourth quarter") << QDate(2024, 10, 1) << QDate(2024, 12, 31) << "2024年四季度";
    QTest::newRow("a month") << QDate(2024, 11, 1) << QDate(2024, 11, 30) << "2024年11月份";
    QTest::newRow("eleven months") << QDate(2024, 1, 1) << QDate(2024, 11, 30) << "2024年1-11月";
    QTest::newRow("two quarters") << QDate(2024, 4, 1) << QDate(2024, 9, 30) << "2024年4-9月";
    QTest::newRow("months not of a quarter") << QDate(2024, 2, 1) << QDate(2024, 4, 30) << "2024年2-4月";
    QTest::newRow("across two years") << QDate(2023, 7, 1) << QDate(2024, 6, 30) << "2023年7月至2024年6月";
    QTest::newRow("days") << QDate(2024, 3, 15) << QDate(2024, 9, 30) << "2024年3月15日至9月30日";
    QTest::newRow("no span") << QDate(2024, 9, 30) << QDate(2024, 1, 1) << "";
}

void StatementPeriodLabelTest::SpanNames()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, label);
    QCOMPARE(PeriodSpanLabel(start, end), label);
}

void StatementPeriodLabelTest::TheSpanTheFiguresCover_data()
{
    QTest::addColumn<Dates>("dates");
    QTest::addColumn<QString>("label");
    const QDate november(2024, 11, 1);
    const QDate novemberEnd(2024, 11, 30);
    const QDate yearStart(2024, 1, 1);
    // November's 本月 | 本年累计: the reports analyse the year to date.
    Dates monthBesideYear {{}, {}, novemberEnd, {}, {}, november, false, true};
    QTest::newRow("2024年11月, 本月 beside 本年累计") << monthBesideYear << "2024年1-11月";
    Dates filed {november, novemberEnd, novemberEnd, november, novemberEnd, {}, false, true};
    QTest::newRow("所属期 2024-11-01 至 2024-11-30, 本月 beside 本年累计") << filed << "2024年1-11月";
    Dates december {{}, {}, QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 1), false, true};
    QTest::newRow("December beside its year to date") << december << "2024年";
    // A month's own statements: November, never the unfinished fourth quarter.
    Dates month {{}, {}, novemberEnd, {}, {}, november};
    QTest::newRow("2024年11月, 本期 and 上期") << month << "2024年11月份";
    Dates monthRange {november, novemberEnd, novemberEnd, november, novemberEnd, {}};
    QTest::newRow("所属期 of November") << monthRange << "2024年11月份";
    // A quarterly report read by its year to date, or by its quarter.
    Dates nineMonths {{}, {}, QDate(2024, 9, 30), yearStart, QDate(2024, 9, 30), {}};
    QTest::newRow("年初至报告期末, the third quarter's report") << nineMonths << "2024年前三季度";
    Dates quarter {{}, {}, QDate(2024, 9, 30), QDate(2024, 7, 1), QDate(2024, 9, 30), {}};
    QTest::newRow("本报告期 of the third quarter") << quarter << "2024年三季度";
    Dates half {{}, {}, QDate(2024, 6, 30), yearStart, QDate(2024, 6, 30), {}};
    QTest::newRow("2024年半年度") << half << "2024年半年度";
    Dates year {{}, {}, QDate(2024, 12, 31), yearStart, QDate(2024, 12, 31), {}, true};
    QTest::newRow("a year") << year << "2024年";
    // The balance sheet's day alone: the quarter it ends, else its month.
    Dates quarterEnd {{}, {}, QDate(2024, 9, 30)};
    QTest::newRow("a balance sheet of 2024-09-30 alone") << quarterEnd << "2024年三季度";
    Dates insideQuarter {{}, {}, QDate(2024, 10, 31)};
    QTest::newRow("a balance sheet of 2024-10-31 alone") << insideQuarter << "2024年10月份";
    // The balance sheet's opening dated the year's start beside December's
    // statement: the year.
    Dates opening {yearStart, QDate(2024, 12, 31), QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 1)};
    QTest::newRow("年初余额(2024年1月1日), 2024年12月") << opening << "2024年";
    // An income statement dated up to the year's last day is the year's; one
    // of December's month alone is December's.
    Dates upToYearEnd {{}, {}, QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 31)};
    QTest::newRow("截至2024年12月31日, 本期 and 上期") << upToYearEnd << "2024年";
    Dates decemberAlone {{}, {}, QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 1)};
    QTest::newRow("2024年12月, 本期 and 上期") << decemberAlone << "2024年12月份";
    // One dated by a quarter's last day alone is the quarter's.
    Dates quarterDay {{}, {}, QDate(2024, 3, 31), {}, {}, QDate(2024, 3, 31)};
    QTest::newRow("2024年3月31日, 本期 and 上期") << quarterDay << "2024年一季度";
    // A month's columns are the month's, whatever day dates them; the
    // year's are the year to that day.
    const auto headed = [](Dates dates, const char *current, const char *comparison) {
        dates.current = QString::fromUtf8(current);
        dates.comparison = QString::fromUtf8(comparison);
        return dates;
    };
    QTest::newRow("2024年3月31日, 本月金额 and 上月金额") << headed(quarterDay, "本月金额", "上月金额") << "2024年3月份";
    QTest::newRow("2024年3月31日, 本 月 数 and 上 期 数") << headed(quarterDay, "本 月 数", "上 期 数") << "2024年3月份";
    QTest::newRow("2024年3月31日, 本期金额 and 上年同月金额")
        << headed(quarterDay, "本期金额", "上年同月金额") << "2024年3月份";
    Dates juneDay {{}, {}, QDate(2024, 6, 30), {}, {}, QDate(2024, 6, 30)};
    QTest::newRow("2024年6月30日, 本月数 and 上月数") << headed(juneDay, "本月数", "上月数") << "2024年6月份";
    QTest::newRow("2024年12月31日, 本月金额 and 上月金额")
        << headed(upToYearEnd, "本月金额", "上月金额") << "2024年12月份";
    Dates yearEndMonth {{}, {}, QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 31), true};
    QTest::newRow("2024年12月31日 read as a year, 本月金额 and 上月金额")
        << headed(yearEndMonth, "本月金额", "上月金额") << "2024年12月份";
    QTest::newRow("a balance sheet of 2024-03-31 alone, 本月金额 and 上月金额")
        << headed(Dates {{}, {}, QDate(2024, 3, 31)}, "本月金额", "上月金额") << "2024年3月份";
    Dates nineDay {{}, {}, QDate(2024, 9, 30), {}, {}, QDate(2024, 9, 30), true};
    QTest::newRow("2024年9月30日, 本年金额 and 上年金额") << headed(nineDay, "本年金额", "上年金额") << "2024年前三季度";
    QTest::newRow("2024年9月30日, 本年累计数 and 上年同期累计数")
        << headed(nineDay, "本年累计数", "上年同期累计数") << "2024年前三季度";
    QTest::newRow("2024年11月30日, 本年金额 and 上年金额")
        << headed(Dates {{}, {}, QDate(2024, 11, 30), {}, {}, QDate(2024, 11, 30), true}, "本年金额", "上年金额")
        << "2024年1-11月";
    QTest::newRow("2024年12月31日, 本年金额 and 上年金额")
        << headed(Dates {{}, {}, QDate(2024, 12, 31), {}, {}, QDate(2024, 12, 31), true}, "本年金额", "上年金额")
        << "2024年";
    QTest::newRow("2024年9月30日, 本期金额 and 上期金额")
        << headed(Dates {{}, {}, QDate(2024, 9, 30), {}, {}, QDate(2024, 9, 30)}, "本期金额", "上期金额")
        << "2024年三季度";
    QTest::newRow("no date") << Dates {} << "";
}

void StatementPeriodLabelTest::TheSpanTheFiguresCover()
{
    QFETCH(Dates, dates);
    QFETCH(QString, label);
    FinancialStatementSet set;
    set.periodStart = dates.balanceStart;
    set.periodEnd = dates.balanceEnd;
    set.reportDate = dates.balanceDay;
    // The balance extraction's flag: a range of the whole year, or one day.
    set.fullYear = !dates.balanceStart.isValid() || (dates.balanceStart.month() == 1 && dates.balanceEnd.month() == 12);
    set.figures.periodStart = dates.incomeStart;
    set.figures.periodEnd = dates.incomeEnd;
    set.figures.reportDate = dates.incomeDate;
    set.figures.fullYear = dates.annual;
    set.figures.comparisonCumulative = dates.cumulative;
    set.figures.currentLabel = dates.current;
    set.figures.comparisonLabel = dates.comparison;
    QCOMPARE(StatementPeriodLabel(set), label);
}

QTEST_GUILESS_MAIN(StatementPeriodLabelTest)
#include "statement_period_label_test.moc"
