/*
 * Runs the text-box helpers of the PDF import over small hand-made inputs: single strings first,
 * for amounts, headings, dates and sheet names, then pages of boxes grouped into rows or laid out
 * as a generic sheet. Most tests come as a pair, where the slot ending in _data fills a table and
 * Qt Test runs its partner once for each row, handing the values over by column name. Pages are
 * built with Box, whose y axis points upwards, so a lower line has smaller edges. The tests share
 * no members; a case depends on nothing but its own row and the page it builds.
 */
#include "vavorari/import/text_box_rows.h"
#include "tests/vavorari/import/text_box_fixture.h"

#include <QtTest>

// Qt Test finds these private slots through the meta-object and runs them in the order they are
// declared. A table slot is tied to its test by name alone, so Amounts and Amounts_data have to be
// renamed together, and a QFETCH must repeat its column's name and type exactly or the run aborts.
class TextBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void Amounts_data();
    void Amounts();
    void Numeric_data();
    void Numeric();
    void Headers();
    void DateHeadings_data();
    void DateHeadings();
    void SheetNames();
    void NotesHeadings_data();
    void NotesHeadings();
    void ScansSpacedIdeographsJoin_data();
    void ScansSpacedIdeographsJoin();
    void RowTolerance_data();
    void RowTolerance();
    void TitleOverShrunkLines_data();
    void TitleOverShrunkLines();
    void MergesNumericFragments_data();
    void MergesNumericFragments();
    void FragmentsOfOneAmount();
    void RowsFollowEveryChangeToAPage_data();
    void RowsFollowEveryChangeToAPage();
    void AmountsAfterTheirCurrencySign_data();
    void AmountsAfterTheirCurrencySign();
    void ScannedAmountPiecesOffTheirRow_data();
    void ScannedAmountPiecesOffTheirRow();
    void AChainOfALettersPiecesIsNoName_data();
    void AChainOfALettersPiecesIsNoName();
    void GenericClusters();
    void GenericClusterKeepsEveryText();
    void TooManyClusters();
};

// The number column counts just where accepted is true; refused rows hold 0.0 as a filler that is
// not compared. Full-width punctuation is taken as its plain form, while full-width digits are
// refused, unlike in date headings, where they are read.
void TextBoxTest::Amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("number");
    QTest::newRow("separators") << "1,234.50" << true << 1234.5;
    QTest::newRow("full-width brackets") << "（1,234.50）" << true << -1234.5;
    QTest::newRow("brackets with a space") << "(1, 234.50)" << true << -1234.5;
    // Brackets and a minus together make one negative, not a double one: (-5) reads as -5. A
    // triangle before brackets gets no such reading and is refused further down, as is a minus on
    // both sides of the figure.
    QTest::newRow("bracketed minus") << "(-5)" << true << -5.0;
    // A dash alone gives no amount, so a caller cannot take an empty cell's dash for zero. The
    // Numeric table still counts the plain dash as numeric, and the em dash as neither.
    QTest::newRow("dash") << "-" << false << 0.0;
    QTest::newRow("em dash") << "—" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // A point needs digits after it but none before it: "12." is refused and ".5" is read as 0.5.
    // An exponent is refused as well, although QString's own number conversion would read 1e5 as
    // 100000.
    QTest::newRow("trailing point") << "12." << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("full-width digits") << "１２３" << false << 0.0;
    QTest::newRow("full-width comma") << "1，234" << true << 1234.0;
    QTest::newRow("full-width minus") << "－1,234.50" << true << -1234.5;
    QTest::newRow("full-width minus, a scan's space after it") << "－ 45,836,970.85" << true << -45836970.85;
    QTest::newRow("minus sign") << "−1,234.50" << true << -1234.5;
    QTest::newRow("full-width minus alone") << "－" << false << 0.0;
    QTest::newRow("triangle") << "△1,234.50" << true << -1234.5;
    QTest::newRow("triangle alone") << "△" << false << 0.0;
    QTest::newRow("triangle before brackets") << "△(5)" << false << 0.0;
    // A sign printed after the figure negates it just like one before it, so 42,031.80- gives
    // -42031.8, in plain and full-width form alike.
    QTest::newRow("trailing minus") << "42,031.80-" << true << -42031.8;
    QTest::newRow("trailing full-width minus") << "42,031.80－" << true << -42031.8;
    QTest::newRow("a minus on either side") << "-42.00-" << false << 0.0;
}

// The result goes through a pointer and the return value says whether there was one. What a
// refusal leaves in the variable is not pinned, so the value is compared for accepted rows alone.
// QCOMPARE allows doubles a tiny relative difference, which covers the rounding of decimals such
// as 42031.8.
void TextBoxTest::Amounts()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, number);
    double read = 0.0;
    QCOMPARE(ParseTextAmount(text, &read), accepted);
    if (accepted)
        QCOMPARE(read, number);
}

// A wider test than ParseTextAmount: it asks whether a text has the look of a figure, not whether
// it can be read as one. "1." and "-" pass here though as amounts a trailing point and a lone dash
// are refused. A unit or percent sign after the digits, an em dash and blank text do not pass.
void TextBoxTest::Numeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("1.") << "1." << true;
    QTest::newRow("(3)") << "(3)" << true;
    QTest::newRow("1,234") << "1,234" << true;
    QTest::newRow("-") << "-" << true;
    QTest::newRow("triangle") << "△1,234.00" << true;
    QTest::newRow("trailing minus") << "42,031.80-" << true;
    QTest::newRow("em dash") << "—" << false;
    QTest::newRow("percent") << "1%" << false;
    QTest::newRow("yuan") << "100元" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "   " << false;
}

void TextBoxTest::Numeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(LooksNumeric(text), numeric);
}

// Period and label headings are matched as whole cells, with a unit or a period in closed brackets
// allowed after a period heading. Whitespace is the caller's to take out: 资 产 is no label heading
// as it stands and becomes one after RemoveWhitespace.
void TextBoxTest::Headers()
{
    QVERIFY(IsPeriodHeader(QStringLiteral("期末余额")));
    QVERIFY(IsPeriodHeader(QStringLiteral("本年累计金额")));
    QVERIFY(IsPeriodHeader(QStringLiteral("上期发生额")));
    // The headings of older forms, and headings that carry a unit or a date.
    for (const char *heading : {"期末数", "年初数", "本月数", "本年累计数", "上年同期累计数", "上年同期", "期末余额（万元）",
                                "本期金额(元)", "年初余额(2023年1月1日)"})
        QVERIFY2(IsPeriodHeader(QString::fromUtf8(heading)), heading);
    // Near misses, each with a different reason to fail: no period named, no period and no amount
    // word, a word after the bracketed unit, a bracket left open, and a text that merely starts
    // like the heading 期末数. Matching by prefix would let the last one through.
    for (const char *text : {"余额", "数", "期末余额（万元）合计", "本期金额(元", "期末数字说明"})
        QVERIFY2(!IsPeriodHeader(QString::fromUtf8(text)), text);
    QVERIFY(!IsPeriodHeader(QStringLiteral("余额")));
    // A period alone is not enough here, though 上年同期 in the list above passes alone.
    // DateOnlyHeading does take 本期 once a span of months in brackets follows it.
    QVERIFY(!IsPeriodHeader(QStringLiteral("本期")));
    QVERIFY(!IsPeriodHeader(QStringLiteral("期末余额合计")));
    // The older forms' headings, and headings with their period or unit.
    for (const char *heading : {"期末数", "年初数", "本月数", "本年累计数", "上年同期累计数", "本年累计", "上年同期",
                                "当月数", "本季金额", "去年同期金额", "本期金额(2023年1-12月)",
                                "上期金额（2022年1-12月）", "期末余额（千元）"})
        QVERIFY2(IsPeriodHeader(QString::fromUtf8(heading)), heading);
    QVERIFY(IsPeriodHeader(RemoveWhitespace(QStringLiteral("期末 余额"))));
    QVERIFY(IsLabelHeader(QStringLiteral("负债和所有者权益（或股东权益）")));
    QVERIFY(!IsLabelHeader(QStringLiteral("资 产")));
    QVERIFY(IsLabelHeader(RemoveWhitespace(QStringLiteral("资 产"))));
    QVERIFY(!IsLabelHeader(QStringLiteral("资产总计")));
    // The anchor is what columns are lined up by, and it depends on the text. For edges 10 and 30
    // an amount gives its centre, (10 + 30) / 2 = 20, and a name gives its right edge, 30.
    // GenericClusters below builds its columns from these two rules.
    QCOMPARE(ColumnAnchor(Box("1,000", 10, 0, 30, 10)), 20.0);
    QCOMPARE(ColumnAnchor(Box("货币资金", 10, 0, 30, 10)), 30.0);
}

// A null QDate in the second column means the heading must not be read as a date. Headings naming
// a period give the period's last day, and the whole text has to fit: one word beyond the known
// forms, units and remarks turns a date into none.
void TextBoxTest::DateHeadings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("Chinese date") << "2023年12月31日" << QDate(2023, 12, 31);
    QTest::newRow("spaced, full-width") << "２０２３年 ６月３０日" << QDate(2023, 6, 30);
    QTest::newRow("dashed") << "2022-12-31" << QDate(2022, 12, 31);
    QTest::newRow("slashed") << "2022/12/31" << QDate(2022, 12, 31);
    QTest::newRow("a year") << "2023年度" << QDate(2023, 12, 31);
    QTest::newRow("with its unit") << "2023年12月31日（元）" << QDate(2023, 12, 31);
    QTest::newRow("a year with its unit") << "2022年度(万元)" << QDate(2022, 12, 31);
    // A data site's heading of a year's report, the report's own title none.
    QTest::newRow("a year's report") << "2023年报" << QDate(2023, 12, 31);
    QTest::newRow("a year's report, 年年报") << "2023年年报" << QDate(2023, 12, 31);
    // One word apart from the row above: 年年报 is a column's heading for the year, 年年度报告 is what a
    // report calls itself on its cover.
    QTest::newRow("an annual report's title") << "2023年年度报告" << QDate();
    // Its interim reports, the day each ends.
    QTest::newRow("a half year's report") << "2024年中报" << QDate(2024, 6, 30);
    QTest::newRow("a half year's report, 半年报") << "2024半年报" << QDate(2024, 6, 30);
    QTest::newRow("a first quarter's report") << "2024一季报" << QDate(2024, 3, 31);
    QTest::newRow("a third quarter's report") << "2024年三季报" << QDate(2024, 9, 30);
    QTest::newRow("a year's report with its unit") << "2024年报(万元)" << QDate(2024, 12, 31);
    // Terminals' quarters and halves, and the same in words.
    QTest::newRow("a first quarter") << "2024Q1" << QDate(2024, 3, 31);
    QTest::newRow("a second quarter") << "2024Q2" << QDate(2024, 6, 30);
    QTest::newRow("a third quarter") << "2024Q3" << QDate(2024, 9, 30);
    // A quarter ends with its third month, so Q4 gives 31 December, and Q3 with month 9 gives 30
    // September. The space between year and quarter is allowed, and so is a small q in a row
    // below.
    QTest::newRow("a fourth quarter, spaced") << "2024 Q4" << QDate(2024, 12, 31);
    QTest::newRow("a first half") << "2024H1" << QDate(2024, 6, 30);
    QTest::newRow("a second half") << "2024H2" << QDate(2024, 12, 31);
    QTest::newRow("three quarters in words") << "2024年前三季度" << QDate(2024, 9, 30);
    QTest::newRow("a first quarter in words") << "2024年第一季度" << QDate(2024, 3, 31);
    QTest::newRow("a second quarter in words") << "2024年二季度" << QDate(2024, 6, 30);
    QTest::newRow("a first half in words") << "2024年上半年" << QDate(2024, 6, 30);
    QTest::newRow("a quarter with its unit") << "2024Q3(万元)" << QDate(2024, 9, 30);
    QTest::newRow("no fifth quarter") << "2024Q5" << QDate();
    QTest::newRow("no third half") << "2024H3" << QDate();
    QTest::newRow("a quarter, lower case") << "2024q3" << QDate(2024, 9, 30);
    QTest::newRow("a quarter and more") << "2024Q3报告" << QDate();
    // The year's end in words.
    QTest::newRow("the year's end") << "2024年末" << QDate(2024, 12, 31);
    QTest::newRow("the year's end with its unit") << "2024年末(万元)" << QDate(2024, 12, 31);
    QTest::newRow("the year's end balance") << "2024年末余额" << QDate();
    // The month first or the day first, only where the day tells itself.
    QTest::newRow("month first") << "12/31/2024" << QDate(2024, 12, 31);
    QTest::newRow("month first, mid-year") << "6/30/2024" << QDate(2024, 6, 30);
    QTest::newRow("day first") << "31/12/2024" << QDate(2024, 12, 31);
    QTest::newRow("day first, dotted") << "30.06.2024" << QDate(2024, 6, 30);
    QTest::newRow("day and month alike") << "12/12/2024" << QDate(2024, 12, 12);
    // Both 6 and 5 could be the month, and the two readings differ, so no date is given rather
    // than a guess. In 12/31/2024 the 31 can only be a day, and in 12/12/2024 both orders give the
    // same day.
    QTest::newRow("either order a day") << "06/05/2024" << QDate();
    QTest::newRow("a year of two digits") << "12/31/24" << QDate();
    QTest::newRow("mixed separators, month first") << "12/31.2024" << QDate();
    // The 30 settles that the month comes first, but February 2024 has 29 days, so the date is
    // refused instead of rolling over into March.
    QTest::newRow("no such day, month first") << "2/30/2024" << QDate();
    // A year and month, as sites and terminals head a report, its last day.
    QTest::newRow("a month") << "2023年12月" << QDate(2023, 12, 31);
    QTest::newRow("a month, dashed") << "2024-12" << QDate(2024, 12, 31);
    QTest::newRow("a month, slashed") << "2024/06" << QDate(2024, 6, 30);
    // The last day comes from the calendar and not from a fixed length: 2024 is a leap year, so
    // month 2 ends on the 29th. The month may also be written with a single digit.
    QTest::newRow("a month of a leap year") << "2024-2" << QDate(2024, 2, 29);
    QTest::newRow("a quarter's month") << "2024年9月" << QDate(2024, 9, 30);
    QTest::newRow("a month with its unit") << "2024-12(万元)" << QDate(2024, 12, 31);
    QTest::newRow("a month, full-width") << "２０２４－１２（万元）" << QDate(2024, 12, 31);
    // An amount of two decimals, no month; no month of the year.
    QTest::newRow("a year and a dot") << "2024.12" << QDate();
    QTest::newRow("no such month") << "2024-13" << QDate();
    QTest::newRow("a month in a sentence") << "截至2024-12" << QDate();
    QTest::newRow("a line number") << "12" << QDate();
    QTest::newRow("a month and more") << "2024-12月报" << QDate();
    // A span of months, as income statements and exports head their
    // amounts, its last month's end; none that runs past the year or back.
    QTest::newRow("a span of the year") << "2023年1-12月" << QDate(2023, 12, 31);
    QTest::newRow("a span, its dash long") << "2024年1—12月" << QDate(2024, 12, 31);
    QTest::newRow("a span, both months named") << "2024年1月-12月" << QDate(2024, 12, 31);
    QTest::newRow("a span, a wave dash") << "2024年1～12月" << QDate(2024, 12, 31);
    QTest::newRow("a span, 至") << "2024年1月至6月" << QDate(2024, 6, 30);
    QTest::newRow("a half year's span") << "2024年1-6月" << QDate(2024, 6, 30);
    QTest::newRow("three quarters' span") << "2024年1-9月" << QDate(2024, 9, 30);
    QTest::newRow("a quarter's span") << "2024年4-6月" << QDate(2024, 6, 30);
    QTest::newRow("a span to February of a leap year") << "2024年1-2月" << QDate(2024, 2, 29);
    // The dash is what makes this a span. "2024.12" above, with a point and nothing more, could be
    // an amount and stays without a date.
    QTest::newRow("a span, dotted") << "2024.1-12" << QDate(2024, 12, 31);
    QTest::newRow("a span, dotted, half a year") << "2024.1-6" << QDate(2024, 6, 30);
    QTest::newRow("a span to date") << "2024年1-12月累计" << QDate(2024, 12, 31);
    QTest::newRow("a span after 本年累计") << "本年累计(2024年1-12月)" << QDate(2024, 12, 31);
    QTest::newRow("a span after 上年累计, full-width") << "上年累计（2023年1-12月）" << QDate(2023, 12, 31);
    QTest::newRow("a span with its unit") << "2024年1-12月(万元)" << QDate(2024, 12, 31);
    // A site's 本期 and 上期 dated by their brackets, the year to date's
    // words after the span.
    QTest::newRow("a span after 本期") << "本期(2024年1-12月)" << QDate(2024, 12, 31);
    QTest::newRow("a span after 上期, full-width") << "上期（2023年1-12月）" << QDate(2023, 12, 31);
    QTest::newRow("a span before 本年累计") << "2024年1-12月(本年累计)" << QDate(2024, 12, 31);
    QTest::newRow("a span before 上年累计") << "2023年1-6月（上年累计）" << QDate(2023, 6, 30);
    QTest::newRow("a span before 累计 and its unit") << "2024年1-12月(累计)(万元)" << QDate(2024, 12, 31);
    QTest::newRow("a span before other words") << "2024年1-12月(调整后)" << QDate();
    QTest::newRow("a span after 本期, unclosed") << "本期(2024年1-12月" << QDate();
    QTest::newRow("a span after 本期's words") << "本期发生(2024年1-12月)" << QDate();
    // A day with its report after it.
    QTest::newRow("a day's annual report") << "2024-12-31(年报)" << QDate(2024, 12, 31);
    QTest::newRow("a day's half-year report") << "2024-06-30（中报）" << QDate(2024, 6, 30);
    QTest::newRow("a day's report and its unit") << "2024-12-31(年报)(万元)" << QDate(2024, 12, 31);
    // Square with the two rows before it: a bracket after a day may hold a known report's name or
    // a unit, and any other remark, here 审定, leaves the heading without a date.
    QTest::newRow("a day's other remark") << "2024-12-31(审定)" << QDate();
    QTest::newRow("a span past the year") << "2024年1-13月" << QDate();
    QTest::newRow("a span backwards") << "2024年12-1月" << QDate();
    QTest::newRow("a span from month 0") << "2024年0-12月" << QDate();
    QTest::newRow("a span, dotted, past the year") << "2024.1-13" << QDate();
    // An amount heading that carries its span belongs to IsPeriodHeader, which accepts the like of
    // it in Headers above. The same split holds for 期末余额 with a day in brackets further down.
    // Reading either as a bare date would lose the word that says which amount the column holds.
    QTest::newRow("a span after an amount's words") << "本期金额(2024年1-12月)" << QDate();
    QTest::newRow("a span and more") << "2024年1-12月报告" << QDate();
    QTest::newRow("a span's brackets unclosed") << "本年累计(2024年1-12月" << QDate();
    QTest::newRow("no thirteenth month") << "2024年13月" << QDate();
    // A broker's actual year and a forecast: years alone, no dates.
    QTest::newRow("an actual year") << "2024A" << QDate();
    QTest::newRow("a forecast") << "2025E" << QDate();
    // Headings that carry more than a date, and dates that do not exist.
    QTest::newRow("closing word before") << "期末余额(2023年12月31日)" << QDate();
    QTest::newRow("mixed separators") << "2023-12/31" << QDate();
    QTest::newRow("no such day") << "2023年2月30日" << QDate();
    QTest::newRow("a bracket without a unit") << "2023年12月31日(审定)" << QDate();
    QTest::newRow("本年度") << "本年度" << QDate();
}

// The amount headings of an audited report's form name their column's day.
void TextBoxTest::DateHeadings()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // Two null dates compare equal, so a row that expects QDate() passes just when the function
    // gives no date at all.
    QCOMPARE(DateOnlyHeading(text), date);
}

// A sheet's name is made of the statement the page's text names and the page's number, and 损益表 is
// filed under 利润表. In both examples with two statements the one named first gives the name. A page
// that names none falls back to a name made of its number alone.
void TextBoxTest::SheetNames()
{
    QCOMPARE(PdfSheetName(QStringLiteral("利润表 现金流量表"), 3), QStringLiteral("利润表-PDF-3"));
    QCOMPARE(PdfSheetName(QStringLiteral("资产负债表 利润表"), 1), QStringLiteral("资产负债表-PDF-1"));
    QCOMPARE(PdfSheetName(QStringLiteral("损益表"), 12), QStringLiteral("利润表-PDF-12"));
    QCOMPARE(PdfSheetName(QStringLiteral("现金流量表"), 2), QStringLiteral("现金流量表-PDF-2"));
    QCOMPARE(PdfSheetName(QStringLiteral("说明"), 7), QStringLiteral("PDF第7页"));
    // A scan's text layer spaces a title's glyphs.
    QCOMPARE(PdfSheetName(QStringLiteral("利 润 表\r\n项 目"), 4), QStringLiteral("利润表-PDF-4"));
    // Each name gives its page back; a workbook's sheet gives none.
    for (int page : {1, 7, 12})
        for (const QString &text : {QStringLiteral("资产负债表"), QStringLiteral("利润表"), QStringLiteral("说明")})
            QCOMPARE(PdfSheetPage(PdfSheetName(text, page)), page);
    // The page is read from the end of the name, whatever stands before -PDF-, and 0 means there
    // is none. "2023-12" also ends in a dash and a number, yet it must give 0, or a workbook's
    // sheet named after a month would pass for page 12.
    QCOMPARE(PdfSheetPage(QStringLiteral("财务报表附注-PDF-5")), 5);
    QCOMPARE(PdfSheetPage(QStringLiteral("资产负债表")), 0);
    QCOMPARE(PdfSheetPage(QStringLiteral("2023-12")), 0);
}

// The refused rows show why a search for 附注 is not enough: the word also appears in a title that
// joins statements and notes, in a pointer to the notes, in a sentence and in a column heading.
// 项目附注 even ends in it, as a true heading does, but names no statements.
void TextBoxTest::NotesHeadings_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("notes");
    QTest::newRow("财务报表附注") << "财务报表附注" << true;
    QTest::newRow("a company's notes") << "甲乙有限公司2023年度财务报表附注" << true;
    QTest::newRow("numbered") << "七、合并财务报表项目注释" << true;
    QTest::newRow("going on") << "会计报表附注（续）" << true;
    QTest::newRow("the statements and their notes") << "财务报表及附注" << false;
    QTest::newRow("a statement and its notes") << "资产负债表及附注" << false;
    QTest::newRow("its notes after it") << "资产负债表（附注见后）" << false;
    QTest::newRow("a sentence") << "后附财务报表附注为本财务报表的组成部分" << false;
    QTest::newRow("a word in an amount cell") << "详见附注" << false;
    QTest::newRow("a reference") << "附注五、1" << false;
    QTest::newRow("the column's heading") << "附注" << false;
    QTest::newRow("a heading row run together") << "项目附注" << false;
}

// A heading of the statements' notes is what heads them; a name, a
// sentence or a column that names them heads nothing.
void TextBoxTest::NotesHeadings()
{
    QFETCH(QString, words);
    QFETCH(bool, notes);
    QCOMPARE(IsNotesHeading(words), notes);
}

// Ten units high, two boxes share a row at 4.5 apart and part at 4.6, so the limit grows with the
// print, at a little under half its height. That share of a height of 2 would be about 0.9, yet 2
// apart still join and 3 do not: small print has a floor of its own.
void TextBoxTest::RowTolerance_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("rows");
    QTest::newRow("height 10, 2 apart") << 10.0 << 2.0 << 1;
    QTest::newRow("height 2, 2 apart") << 2.0 << 2.0 << 1;
    QTest::newRow("height 2, 3 apart") << 2.0 << 3.0 << 2;
    QTest::newRow("height 10, 4.5 apart") << 10.0 << 4.5 << 1;
    QTest::newRow("height 10, 4.6 apart") << 10.0 << 4.6 << 2;
}

void TextBoxTest::RowTolerance()
{
    QFETCH(double, height);
    QFETCH(double, offset);
    QFETCH(int, rows);
    // The second box is the first one moved down by the offset, so feet, centres and tops differ
    // by the same amount and the case does not depend on which of them is measured.
    const QList<TextRow> grouped =
        GroupTextBoxRows({Box("甲", 0, 100, 10, 100 + height), Box("乙", 20, 100 - offset, 30, 100 - offset + height)},
                         false);
    QCOMPARE(grouped.size(), rows);
}

void TextBoxTest::TitleOverShrunkLines_data()
{
    // Lines two units high, a title's box from its foot to its top; the
    // title's centre stands level with the third line.
    QTest::addColumn<double>("titleBottom");
    QTest::addColumn<double>("titleTop");
    QTest::addColumn<QStringList>("rows");
    // This title is 14.8 high and reaches from below the last line into the first. Its centre,
    // 273.1, is nearest the third line's, 274.3, so going by centres alone would drop it between 丙
    // and 3. It has to come out as a row of its own after the last line.
    QTest::newRow("shrunk print: the title a line after the last")
        << 265.7 << 280.5 << QStringList{"甲 1", "乙 2", "丙 3", "丁 4", "利润表"};
    // Three units high against the lines' two, with its centre at 274.5, just 0.2 from the third
    // line's. A title this close in size is an ordinary box of that line and stands between name
    // and figure, by its left edge.
    QTest::newRow("title of the lines' size: on its line")
        << 273.0 << 276.0 << QStringList{"甲 1", "乙 2", "丙 利润表 3", "丁 4"};
    // Twice and a half their height, its top within the last line, set
    // under it: a line of its own after it.
    QTest::newRow("shrunk print: the title under the last line it overlaps")
        << 266.9 << 271.7 << QStringList{"甲 1", "乙 2", "丙 3", "丁 4", "利润表"};
    // Twice their height, covering the words of its line: on that line.
    QTest::newRow("tall title over its line's words: on its line")
        << 272.8 << 277.0 << QStringList{"甲 1", "乙 2", "丙 利润表 3", "丁 4"};
}

void TextBoxTest::TitleOverShrunkLines()
{
    QFETCH(double, titleBottom);
    QFETCH(double, titleTop);
    QFETCH(QStringList, rows);
    QList<TextBox> boxes;
    const QStringList names{"甲", "乙", "丙", "丁"};
    for (int i = 0; i < names.size(); ++i) {
        // Feet at 279.5, 276.4, 273.3 and 270.2 with boxes two units high leave 1.1 between one
        // line and the next, less than a line's height. The titles in the table are placed against
        // these numbers, so a change here moves what each row means.
        const double bottom = 279.5 - 3.1 * i;
        boxes << Box(names.at(i), 30, bottom, 60, bottom + 2) << Box(QString::number(i + 1), 630, bottom, 660, bottom + 2);
    }
    // Added last, after the lines' boxes, so its place in the rows read back has to come from its
    // edges and not from the order of the list.
    boxes << Box("利润表", 380, titleBottom, 460, titleTop);
    QStringList read;
    for (const TextRow &row : GroupTextBoxRows(boxes, true)) {
        QStringList texts;
        for (const TextBox &box : row.boxes)
            texts << box.text;
        read << texts.join(' ');
    }
    QCOMPARE(read, rows);
}

// The first piece ends at 110, so the gap is the second's left edge less 110. A gap of 2 joins and
// 20 does not. Pieces may overlap slightly, as at -1, but at -2 they are held to be two figures
// printed over each other's edge.
void TextBoxTest::MergesNumericFragments_data()
{
    QTest::addColumn<double>("secondLeft");
    QTest::addColumn<int>("boxes");
    QTest::newRow("gap 2") << 112.0 << 1;
    QTest::newRow("gap 20") << 130.0 << 2;
    QTest::newRow("gap -1") << 109.0 << 1;
    QTest::newRow("gap -2") << 108.0 << 2;
}

void TextBoxTest::MergesNumericFragments()
{
    QFETCH(double, secondLeft);
    QFETCH(int, boxes);
    const QList<TextRow> rows =
        GroupTextBoxRows({Box("12", 100, 0, 110, 10), Box("3,456", secondLeft, 0, secondLeft + 20, 10)}, true);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().boxes.size(), boxes);
    // A joined box has to cover both pieces: the text runs on without a space, 12 and 3,456 giving
    // 123,456, and the right edge is the second piece's. Column anchors are worked out from these
    // edges, so a box left at the first piece's width would move the amount.
    if (boxes == 1) {
        QCOMPARE(rows.first().boxes.first().text, QStringLiteral("123,456"));
        QCOMPARE(rows.first().boxes.first().right, secondLeft + 20);
    }
}

// Five pieces, half a unit apart, chain into one amount through their comma and point, though
// neither sign is a figure by itself. The name is given last but comes back first, since a row's
// boxes run from left to right.
void TextBoxTest::FragmentsOfOneAmount()
{
    const QList<TextRow> rows = GroupTextBoxRows(
        {Box("1", 100, 0, 104, 10), Box(",", 104.5, 0, 106, 10), Box("234", 106.5, 0, 118, 10),
         Box(".", 118.5, 0, 120, 10), Box("56", 120.5, 0, 128, 10), Box("货币资金", 10, 0, 50, 10)},
        true);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().boxes.size(), 2);
    QCOMPARE(rows.first().boxes.at(1).text, QStringLiteral("1,234.56"));
}

// A page's rows are kept for the readers grouping it again: a page changed
// in any one thing its boxes hold is grouped anew.
void TextBoxTest::RowsFollowEveryChangeToAPage_data()
{
    QTest::addColumn<QString>("change");
    // A change named here needs its branch in the test below. The final else there takes merging,
    // the one entry that is an argument and not a field of the box, so a name without a branch
    // would run as that case and test nothing new.
    for (const char *change : {"text", "left", "right", "bottom", "top", "labelTail", "cut", "parts", "merging"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TextBoxTest::RowsFollowEveryChangeToAPage()
{
    QFETCH(QString, change);
    QList<TextBox> page {Box("货币资金", 10, 0, 50, 10), Box("1,000", 100, 0, 120, 10), Box(".00", 120.5, 0, 130, 10)};
    // This first grouping gives the second one something to go stale against; without it a wrongly
    // kept result could not show. The two boxes are the name and 1,000.00, joined across a gap of
    // 0.5.
    QCOMPARE(GroupTextBoxRows(page, true).first().boxes.size(), 2);
    // Taken after the first grouping on purpose of order: a non-const first() detaches the list,
    // so the edit below reaches this page and not a copy that shares its data.
    TextBox &label = page.first();
    bool merging = true;
    if (change == "text")
        label.text = QStringLiteral("应收账款");
    else if (change == "left")
        label.left = 11;
    else if (change == "right")
        label.right = 49;
    else if (change == "bottom")
        label.bottom = 0.5;
    else if (change == "top")
        label.top = 9.5;
    else if (change == "labelTail")
        label.labelTail = true;
    else if (change == "cut")
        label.cut = true;
    else if (change == "parts")
        label.parts << Box("货币", 10, 0, 30, 10);
    else
        merging = false;
    const QList<TextRow> rows = GroupTextBoxRows(page, merging);
    QCOMPARE(rows.size(), 1);
    // With merging off, 1,000 and .00 stay two boxes, which makes three with the name. The
    // comparisons after this check every field set above in each case, so a result that follows
    // one change but loses another field fails too.
    QCOMPARE(rows.first().boxes.size(), merging ? 2 : 3);
    const TextBox &read = rows.first().boxes.first();
    QCOMPARE(read.text, label.text);
    QCOMPARE(read.left, label.left);
    QCOMPARE(read.right, label.right);
    QCOMPARE(read.bottom, label.bottom);
    QCOMPARE(read.top, label.top);
    QCOMPARE(read.labelTail, label.labelTail);
    QCOMPARE(read.cut, label.cut);
    QCOMPARE(read.parts.size(), label.parts.size());
}

// A sign with digits after it, or alone before them, starts an amount and keeps the form it was
// printed in, ¥ or ￥. Once a word follows the sign, as in ¥元, the piece is text, and the digits
// after it stay a box of their own.
void TextBoxTest::AmountsAfterTheirCurrencySign_data()
{
    QTest::addColumn<QStringList>("pieces");   // glyph runs left to right, 1 point apart
    QTest::addColumn<QStringList>("boxes");
    // An invoice prints its 合计 amounts after ¥; the worker gives the sign
    // with the first digits, the point and the places apart.
    QTest::newRow("¥984 . 96") << QStringList {"¥984", ".", "96"} << QStringList {"¥984.96"};
    QTest::newRow("￥33400 . 00") << QStringList {"￥33400", ".", "00"} << QStringList {"￥33400.00"};
    QTest::newRow("the sign alone") << QStringList {"¥", "1,000", ".", "00"} << QStringList {"¥1,000.00"};
    QTest::newRow("a word after the sign") << QStringList {"¥元", "96"} << QStringList {"¥元", "96"};
    QTest::newRow("a word before the amount") << QStringList {"合计", "96"} << QStringList {"合计", "96"};
}

void TextBoxTest::AmountsAfterTheirCurrencySign()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, boxes);
    QList<TextBox> row;
    double left = 100;
    for (const QString &piece : pieces) {
        // Five units a character and one unit between pieces: ¥984 covers 100 to 120, the point
        // 121 to 126 and 96 starts at 127. The gaps are alike in all rows, so what joins or stays
        // apart is decided by the texts.
        row << Box(piece, left, 0, left + 5 * piece.size(), 10);
        left += 5 * piece.size() + 1;
    }
    const QList<TextRow> rows = GroupTextBoxRows(row, true);
    QCOMPARE(rows.size(), 1);
    QStringList read;
    for (const TextBox &box : rows.first().boxes)
        read << box.text;
    QCOMPARE(read, boxes);
}

void TextBoxTest::ScannedAmountPiecesOffTheirRow_data()
{
    // A scan's text layer: six lines 11 apart, a name and two amounts
    // each; the second amounts set off their lines as the page's jitter
    // (or not, on a clean page). The third line's first amount is printed
    // in the pieces given, each this far up (offsets) and this far from
    // the piece before (gaps, in a digit's width).
    QTest::addColumn<bool>("jittered");
    QTest::addColumn<QStringList>("pieces");
    // Offsets and gaps are comma-separated lists, with one number for each piece; the test indexes
    // them by piece, so a list that is too short would be read past its end.
    QTest::addColumn<QString>("offsets");
    QTest::addColumn<QString>("gaps");
    QTest::addColumn<QStringList>("rows");   // merged
    QTest::addColumn<QStringList>("rawRows"); // pieces kept, chained figures joined
    const QStringList read{"甲 1,000.00 2,000.00", "乙 1,000.00 2,000.00", "丙 85,600.00 2,000.00",
                           "丁 1,000.00 2,000.00", "戊 1,000.00 2,000.00", "己 1,000.00 2,000.00"};
    // Without merging the expected rows are the same as with it: an amount that a scan scattered
    // is put together in both modes, because its pieces mean nothing singly.
    const QStringList readRaw = read;
    QTest::newRow("the cents 4.4 below, nearer the next line") << true << QStringList{"85,600.", "00"} << "0,-4.4"
                                                                << "0,0" << read << readRaw;
    QTest::newRow("the cents 4.4 above, nearer the line before") << true << QStringList{"85,600.", "00"} << "0,4.4"
                                                                  << "0,0.1" << read << readRaw;
    QTest::newRow("a lone comma below, the rest above") << true << QStringList{"85", ",", "600.00"} << "0,-2.5,2"
                                                         << "0,0.1,0.1" << read << readRaw;
    QTest::newRow("cut mid-group, 4.2 apart in height") << true << QStringList{"85,6", "00.00"} << "2,-2.2"
                                                         << "0,0.1" << read << readRaw;
    // A print's own pieces at its separators, on one line, stay pieces
    // for the readers of pieces.
    QStringList printed = read;
    printed[2] = "丙 85 , 600 . 00 2,000.00";
    QTest::newRow("a print's pieces at its separators") << true << QStringList{"85", ",", "600", ".", "00"}
                                                        << "0,0,0,0,0" << "0,0.1,0.1,0.1,0.1" << read << printed;
    // Unlike the row above, this cut falls inside a group of three: 85,6 is not finished without
    // the next digits. Such pieces join even where pieces are kept, while cuts at the comma and
    // the point stay.
    QTest::newRow("cut mid-group on its line") << true << QStringList{"85,6", "00.00"} << "0,0" << "0,0.1" << read
                                               << readRaw;
    QTest::newRow("glyph by glyph, each off its line") << true << QStringList{"85", ",", "6", "0", "0.00"}
                                                       << "0,-2.5,2,-2.4,2" << "0,0.1,0.1,0.1,0.1" << read << readRaw;
    QTest::newRow("the last glyph over the one before") << true << QStringList{"85,600.0", "0"} << "1,-1"
                                                         << "0,-0.25" << read << readRaw;
    QStringList over = read;
    over[2] = "丙 85,600.0 0 2,000.00";
    // Gaps are in digits of 4.5 units, so -0.25 is an overlap of about 1.1 and joins, and -0.5 is
    // 2.25 and does not. That agrees with the -1 and -2 of MergesNumericFragments.
    QTest::newRow("the last glyph half over the one before: two") << true << QStringList{"85,600.0", "0"} << "0,0"
                                                                  << "0,-0.5" << over << over;
    // A clean page shows no jitter: a piece 4.4 below stands on a line of
    // its own, as printed.
    QStringList apart = read;
    // The same pieces and offsets as the first row of this table; only the other lines' amounts
    // now stand level. The reach for stray pieces therefore has to come from the page itself, and
    // one fixed for all pages would fail here or there.
    apart[2] = "丙 85,600. 2,000.00";
    apart.insert(3, "00");
    QTest::newRow("clean page: the cents 4.4 below stay apart") << false << QStringList{"85,600.", "00"} << "0,-4.4"
                                                                 << "0,0" << apart << apart;
    // Whole figures touching are two (a line number against its amount,
    // thousands spaced apart), and so are an open group's digits nearly a
    // digit's width from the next.
    QStringList two = read;
    two[2] = "丙 10 5,600.00 2,000.00";
    // An empty list in the rows column means the merged result is not compared. These cases pin
    // just the mode that keeps pieces, where 10 and 5,600.00 have to stay two though they almost
    // touch.
    QTest::newRow("jittered page: a line number against its amount") << true << QStringList{"10", "5,600.00"}
                                                                     << "0,-3" << "0,0.1" << QStringList() << two;
    QStringList spaced = read;
    spaced[2] = "丙 85 600.00 2,000.00";
    QTest::newRow("jittered page: thousands spaced apart") << true << QStringList{"85", "600.00"} << "0,-3"
                                                           << "0,0.3" << QStringList() << spaced;
    QStringList far = read;
    far[2] = "丙 85,6 00.00 2,000.00";
    QTest::newRow("jittered page: an open group nearly a digit from the next") << true << QStringList{"85,6", "00.00"}
                                                                               << "0,-3" << "0,0.9" << QStringList()
                                                                               << far;
    // A letter read for a digit is the amount's: its pieces join whole
    // with it, for the statement to refuse naming the letter; a lone
    // letter against an amount ends a word, and whole figures a cell
    // apart stay two.
    const auto withThird = [&read](const QString &third) {
        QStringList rows = read;
        rows[2] = third;
        return rows;
    };
    const QStringList letter = withThird("丙 13l,806,425.18 2,000.00");
    QTest::newRow("a letter read for a digit between two pieces") << true << QStringList{"13", "l", ",806,425.18"}
                                                                  << "0,0,-1" << "0,0,0" << letter << letter;
    // What follows the letter decides. Before a comma and groups of digits, l counts as the first
    // group and joins even half a digit away, 2.25 units. Before a whole amount, s is left as a
    // word, although it stands nearer. 10 and S,600.00 stay two at 0.45, since 10 is a whole
    // figure already.
    const struct
    {
        const char *name;
        QStringList pieces;
        const char *offsets;
        const char *gaps;
        const char *third;
    } letters[] = {
        {"a letter as the first group", {"l", ",", "806", ",", "425.18"}, "0,-2,1,-2,1", "0,0.1,0.1,0.1,0.1",
         "丙 l,806,425.18 2,000.00"},
        {"a letter with digits mid-group", {"85,6", "O0", ".00"}, "0,-2,1", "0,0.1,0.1", "丙 85,6O0.00 2,000.00"},
        {"a letter alone mid-group", {"85,6", "O", "0.00"}, "0,2,-2", "0,0.1,0.1", "丙 85,6O0.00 2,000.00"},
        {"a letter in the cents", {"85,600.", "S", "0"}, "0,-2,2", "0,0.1,0.1", "丙 85,600.S0 2,000.00"},
        {"a letter in the cents, glyph by glyph", {"85", ",", "6", "0", "0", ".", "B", "0"},
         "0,-1,1,-1,1,-1,1,-1", "0,0.1,0.1,0.1,0.1,0.1,0.1,0.1", "丙 85,600.B0 2,000.00"},
        {"a narrow letter for the first group, half a digit from its comma", {"l", ",", "806,425.18"}, "0,-1,0",
         "0,0.5,0.1", "丙 l,806,425.18 2,000.00"},
        {"a lone letter against an amount ends a word", {"s", "1,000.00"}, "0,0", "0,0.1",
         "丙 s 1,000.00 2,000.00"},
        {"a line number a cell apart from a letter", {"10", "S,600.00"}, "0,0", "0,0.45",
         "丙 10 S,600.00 2,000.00"},
    };
    for (const auto &row : letters) {
        const QStringList rows = withThird(QString::fromUtf8(row.third));
        QTest::newRow(row.name) << true << row.pieces << row.offsets << row.gaps << rows << rows;
    }
    // An amount its cell cut in its cents, the next cell's amount two points
    // after it, its first glyph apart: that glyph ends no cents of the
    // amount before, which would leave the rest a figure of its own. Its
    // last cent that far after, nothing after it, is its own.
    QTest::newRow("cut in its cents, the next cell's 8 00.00 after it")
        << true << QStringList{"85,600.0", "8", "00.00"} << "0,0,0" << "0,0.44,0.1" << QStringList()
        << withThird("丙 85,600.0 8 00.00 2,000.00");
    // The 8 lies 0.44 of a digit, about 2 units, after 85,600.0 and 0.45 units before 6,000.00.
    // Taken as the missing cent it would turn two amounts into 85,600.08 and 6,000.00, both
    // readable and both wrong, so it is left with neither.
    QTest::newRow("cut in its cents, the next cell's 8 6,000.00 after it")
        << true << QStringList{"85,600.0", "8", "6,000.00"} << "0,0,0" << "0,0.44,0.1" << QStringList()
        << withThird("丙 85,600.0 8 6,000.00 2,000.00");
    QTest::newRow("cut in its cents, the next cell's 8 ,000.00 after it")
        << true << QStringList{"85,600.0", "8", ",000.00"} << "0,0,0" << "0,0.44,0.1" << QStringList()
        << withThird("丙 85,600.0 8 ,000.00 2,000.00");
    // The same gap as in the rows above, but with no figure after it the digit can only be the
    // missing cent, and it joins in both modes.
    QTest::newRow("the last cent two points apart, nothing after it")
        << true << QStringList{"85,600.0", "0"} << "0,0" << "0,0.44" << read << read;
    // A closing bracket after the digit is not the start of another amount, so the cent still
    // joins. The bracket itself stays a piece of its own in this mode.
    QTest::newRow("the last cent two points apart, its bracket after it")
        << true << QStringList{"(85,600.0", "0", ")"} << "0,0,0" << "0,0.44,0.1" << QStringList()
        << withThird("丙 (85,600.00 ) 2,000.00");
    // Here the amount that follows is whole without the digit and stands farther from it, 0.5 of a
    // digit against 0.44, so the 0 goes to the cents before it.
    QTest::newRow("the last cent two points apart, a whole amount a glyph after it")
        << true << QStringList{"85,600.0", "0", "3,000.00"} << "0,0,0" << "0,0.44,0.5" << QStringList()
        << withThird("丙 85,600.00 3,000.00 2,000.00");
    // Pieces that would read as no amount (a third decimal) are no chain.
    QStringList third = read;
    third.insert(3, "5");
    QTest::newRow("a figure past the cents stays apart") << true << QStringList{"85,600.00", "5"} << "0,-4"
                                                         << "0,0.1" << third << third;
}

void TextBoxTest::ScannedAmountPiecesOffTheirRow()
{
    QFETCH(bool, jittered);
    QFETCH(QStringList, pieces);
    QFETCH(QString, offsets);
    QFETCH(QString, gaps);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, rawRows);
    constexpr double kDigit = 4.5;
    constexpr double kHeight = 6.5;
    // Builds a piece from its text and its baseline. Digits are 4.5 wide and other characters 0.45
    // of that, letters included, so 85,600. is 5 × 4.5 + 2 × 2.025 = 26.55 wide. A piece that ends
    // in a comma has its foot 1.2 lower, which alone shifts its box against its neighbours'.
    const auto figure = [](const QString &text, double left, double baseline) {
        // Tight glyph boxes: a lone comma hangs below the line, a point sits on it.
        if (text == QLatin1String(","))
            return Box(text, left, baseline - 1.2, left + 0.45 * kDigit, baseline + 1.0);
        if (text == QLatin1String("."))
            return Box(text, left, baseline, left + 0.45 * kDigit, baseline + 1.0);
        double width = 0.0;
        for (const QChar c : text)
            width += c.isDigit() ? kDigit : 0.45 * kDigit;
        return Box(text, left, text.endsWith(QLatin1Char(',')) ? baseline - 1.2 : baseline, left + width,
                   baseline + kHeight);
    };
    const QStringList names{"甲", "乙", "丙", "丁", "戊", "己"};
    // One value a line, split between its two amounts in opposite directions: 2.0 puts the first
    // amount of line one at 499 and the second at 501. The third line's pieces take their own
    // offsets instead, but its second amount still moves by its share.
    const QList<double> jitter{2.0, -2.0, 1.5, -1.8, 2.2, -1.0};
    const QStringList offsetTexts = offsets.split(QLatin1Char(','));
    const QStringList gapTexts = gaps.split(QLatin1Char(','));
    QList<TextBox> boxes;
    for (int i = 0; i < names.size(); ++i) {
        const double baseline = 500 - 11 * i;
        const double off = jittered ? jitter.at(i) : 0.0;
        boxes << Box(names.at(i), 30, baseline - 0.8, 37, baseline + 6.2);
        if (i == 2) {
            double left = 200;
            for (int k = 0; k < pieces.size(); ++k) {
                // A gap is measured from the right edge of the piece before, so a negative one
                // makes the boxes overlap. The first gap shifts the whole amount from 200 and is 0
                // in the table.
                left += gapTexts.at(k).toDouble() * kDigit;
                const TextBox piece = figure(pieces.at(k), left, baseline + offsetTexts.at(k).toDouble());
                boxes << piece;
                left = piece.right;
            }
        } else {
            boxes << figure(QStringLiteral("1,000.00"), 200, baseline - off / 2);
        }
        boxes << figure(QStringLiteral("2,000.00"), 300, baseline + off / 2);
    }
    const auto texts = [](const QList<TextRow> &grouped) {
        QStringList read;
        for (const TextRow &row : grouped) {
            QStringList words;
            for (const TextBox &box : row.boxes)
                words << box.text;
            read << words.join(QLatin1Char(' '));
        }
        return read;
    };
    // The same page is grouped in both modes, so a row with both columns filled also shows that
    // the second call is not answered with the first one's result.
    if (!rows.isEmpty())
        QCOMPARE(texts(GroupTextBoxRows(boxes, true)), rows);
    QCOMPARE(texts(GroupTextBoxRows(boxes, false)), rawRows);
}

// A chain is one amount: the name's only where each of its pieces is (a
// letter read for a digit taken as the rest of a name, then its amount's
// separators and digits).
void TextBoxTest::AChainOfALettersPiecesIsNoName_data()
{
    QTest::addColumn<bool>("merged");
    QTest::newRow("merged") << true;
    QTest::newRow("pieces kept") << false;
}

void TextBoxTest::AChainOfALettersPiecesIsNoName()
{
    QFETCH(bool, merged);
    // The letter is marked as a name's tail and the other pieces are not. Joined to them it is
    // part of the amount l,806.00, and the mark has to go, or the figure would be taken for the
    // end of the name 甲. The gaps are 0.3 units, and both modes join them.
    TextBox letter = Box("l", 150, 500, 152, 506.5);
    letter.labelTail = true;
    const QList<TextRow> rows = GroupTextBoxRows(
        {Box("甲", 30, 499.2, 37, 506.2), letter, Box(",", 152.3, 498.8, 154.3, 501), Box("806", 154.6, 500, 168.1, 506.5),
         Box(".", 168.4, 500, 170.4, 501), Box("00", 170.7, 500, 179.7, 506.5)},
        merged);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().boxes.size(), 2);
    QCOMPARE(rows.first().boxes.at(1).text, QStringLiteral("l,806.00"));
    QVERIFY(!rows.first().boxes.at(1).labelTail);
}

void TextBoxTest::GenericClusters()
{
    // Anchors 100 (text right edge), 110 and 125 (amount centres).
    const WorkbookSheet sheet = GenericPdfLayout(
        {Box("货币资金", 60, 100, 100, 110), Box("1,000", 100, 80, 120, 90), Box("2,000", 115, 60, 135, 70)},
        QStringLiteral("资产负债表"), 4);
    QCOMPARE(sheet.Name(), QStringLiteral("资产负债表-PDF-4"));
    // LastRow and LastColumn are one past the highest index in use: the cells fill rows 0 to 2 and
    // columns 0 and 1. Rows are numbered from the top of the page down, so the box with the
    // largest y is row 0.
    QCOMPARE(sheet.LastRow(), 3);
    QCOMPARE(sheet.LastColumn(), 2);
    QCOMPARE(sheet.CellText(0, 0), QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(1, 0), 1000.0);
    QCOMPARE(sheet.CellNumber(2, 1), 2000.0);
    // A number keeps the text it was printed as.
    QCOMPARE(sheet.FindCell(1, 0)->text, QStringLiteral("1,000"));
}

// An office suite's print sets an issuer's label and its colon apart, their
// right edges a cluster's width from each other: both stay the cell's.
void TextBoxTest::GenericClusterKeepsEveryText()
{
    // Right edges 98, 110 and 118 share column 0, and the amount's centre 250 and the name's edge
    // 266 share column 1. The distance to the nearest anchor is not what decides: 16 joins here,
    // while 110 and 125 part in the test above. There 125 is 25 from its neighbour column's first
    // anchor; here 266 is 16.
    const WorkbookSheet sheet = GenericPdfLayout({Box("编制单位（盖章）", 54, 700, 110, 710), Box("：", 110, 700, 118, 710),
                                                  Box("恒远精密机械厂", 214, 700, 266, 710),
                                                  Box("货币资金", 54, 680, 98, 690), Box("1,000.00", 230, 680, 270, 690)},
                                                 QStringLiteral("资产负债表"), 1);
    QCOMPARE(sheet.LastColumn(), 2);
    // Two boxes that fall into one cell are joined with a space, from left to right. Keeping only
    // one of them would lose either the label or its colon.
    QCOMPARE(sheet.CellText(0, 0), QStringLiteral("编制单位（盖章） ："));
    QCOMPARE(sheet.CellText(0, 1), QStringLiteral("恒远精密机械厂"));
    QCOMPARE(sheet.CellText(1, 0), QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(1, 1), 1000.0);
}

// Boxes 20 units apart on one line give each its own column. With 513 of them the page is no table
// and the sheet comes back empty, without a name even though a page number was passed; with 512 it
// is laid out in full. The pair fixes the limit from both sides.
void TextBoxTest::TooManyClusters()
{
    QList<TextBox> boxes;
    for (int i = 0; i < 513; ++i)
        boxes << Box(QStringLiteral("字"), 20.0 * i, 0, 20.0 * i + 10, 10);
    const WorkbookSheet sheet = GenericPdfLayout(boxes, QString(), 1);
    QCOMPARE(sheet.LastRow(), 0);
    QCOMPARE(sheet.Name(), QString());
    boxes.removeLast();
    QCOMPARE(GenericPdfLayout(boxes, QString(), 1).LastColumn(), 512);
}

// Spaces go where single ideographs stand as words of their own, which is how a scan's text layer
// cuts a line; the longer words between them, like 单位, are then joined along. Where each word has
// two ideographs or more, the space is a real one and stays.
void TextBoxTest::ScansSpacedIdeographsJoin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");
    // A scan's text layer: each ideograph a word.
    QTest::newRow("a company line") << QStringLiteral("编 制 单位 ： 江 苏 恒 远 精密 制 造 有限 公 司")
                                    << QStringLiteral("编制单位：江苏恒远精密制造有限公司");
    QTest::newRow("a heading") << QStringLiteral("期 末 余额") << QStringLiteral("期末余额");
    // Spaces next to digits are kept, even with the lone 日 at the end, so text that mixes figures
    // and ideographs passes through unchanged.
    QTest::newRow("a date keeps its digits' spaces") << QStringLiteral("2023年 12月 31 日")
                                                     << QStringLiteral("2023年 12月 31 日");
    // A print's two headings printed close, its words apart.
    QTest::newRow("two headings") << QStringLiteral("年初余额 负债和所有者权益（或股东权益）")
                                  << QStringLiteral("年初余额 负债和所有者权益（或股东权益）");
    QTest::newRow("two words") << QStringLiteral("资产 负债") << QStringLiteral("资产 负债");
    QTest::newRow("no space") << QStringLiteral("货币资金") << QStringLiteral("货币资金");
}

void TextBoxTest::ScansSpacedIdeographsJoin()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);
    QCOMPARE(JoinSpacedIdeographs(text), joined);
}

// The guiless main starts a core application without a window system, enough for helpers that work
// on text and numbers. The moc include after it is needed because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TextBoxTest)
#include "text_box_test.moc"
