/*
 * Pins down how statement headers in imported workbooks are read: cell text, statement kind,
 * company name, amounts, units, dates and reporting periods. Most tests come as a pair: a _data
 * slot fills a table of named rows, and the slot of the same name fetches one row, calls the
 * function under test and compares. Small sheets are built from string grids, while the text
 * parsers get plain strings. The period readings go from single dates through a collector that
 * gathers several cells to the comparison of a balance sheet's period with an income statement's.
 * A collector carries state from one text to the next, so each case starts with a fresh one.
 */
#include "sheet_grid.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QtTest>

#include <cmath>

// addColumn and QFETCH pass these values through Qt's meta-type system, which has to know the type
// where a table uses it. The declarations belong at file scope, ahead of the test functions that
// name the types.
Q_DECLARE_METATYPE(StatementSheetKind)
Q_DECLARE_METATYPE(PeriodComparison)
Q_DECLARE_METATYPE(StatementPeriod)
Q_DECLARE_METATYPE(StatementAmount)

class StatementHeaderTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds private slots by name and runs them in the order declared. A slot whose name
    // ends in _data is not run as a test of its own: it supplies the rows for the slot without the
    // suffix, which then runs once per row. Renaming one of a pair without the other leaves the
    // test without its table.
    void CellText();
    void Classify_data();
    void Classify();
    void ANumberIsNoDate();
    void CompanyName_data();
    void CompanyName();
    void Amounts_data();
    void Amounts();
    void Units();
    void Dates_data();
    void Dates();
    void Collector();
    void CollectorReadings_data();
    void CollectorReadings();
    void AnnualHeadings_data();
    void AnnualHeadings();
    void YearAloneHeadings_data();
    void YearAloneHeadings();
    void Texts();
    void Compare_data();
    void Compare();
};

// Covers two readings of a cell: StatementCellText gives its text as shown, StatementScanText the
// same with blanks taken out, for matching words.
void StatementHeaderTextTest::CellText()
{
    // A leading # makes the grid entry a number cell, so "#1234.50" reads back as "1234.5" without
    // its trailing zero; the last entry stays text.
    const WorkbookSheet sheet = SheetFromRows(QStringLiteral("s"), {{"#1234.50", "#3", "#0.126", " 货 币 "}});
    QCOMPARE(StatementCellText(sheet, 0, 0), QStringLiteral("1234.5"));
    QCOMPARE(StatementCellText(sheet, 0, 1), QStringLiteral("3"));
    // Numbers are read at no more than two decimals: 0.126 rounds to 0.13, while 3 above gains no
    // ".00".
    QCOMPARE(StatementCellText(sheet, 0, 2), QStringLiteral("0.13"));
    QCOMPARE(StatementScanText(sheet, 0, 3), QStringLiteral("货币"));
    // The blanks here are the ideographic space, the no-break space, the en space and a tab, at
    // the ends as well as between the characters. Stripping ASCII spaces alone would leave the
    // word unmatched.
    const WorkbookSheet exported = SheetFromRows(QStringLiteral("s"), {{QStringLiteral("\u3000\u3000货\u00a0币\u2002资\t金\u3000")}});
    QCOMPARE(StatementScanText(exported, 0, 0), QStringLiteral("货币资金"));
    // Column 9 lies past the row's four cells; reading there must give empty text instead of
    // failing. QCOMPARE treats a null and an empty QString as equal, so this does not tell the two
    // apart.
    QCOMPARE(StatementCellText(sheet, 0, 9), QString());
}

// Rows are whole grids. The recognised ones have five rows and three columns, so a change to the
// words alone does not run into the size limits tested first.
void StatementHeaderTextTest::Classify_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<StatementSheetKind>("kind");
    const QStringList blank = {"", "", ""};
    // Holds a balance sheet's title but only four rows, and size is what rules it out: a grid this
    // short is no statement whatever it says.
    QTest::newRow("four rows") << QList<QStringList>{{"资产负债表", "", ""}, blank, blank, blank}
                               << StatementSheetKind::None;
    // Five rows this time, but two columns: the width is checked as well as the height.
    QTest::newRow("two columns") << QList<QStringList>{{"资产负债表", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}
                                 << StatementSheetKind::None;
    // The second row's 营业收入 alone would make this an income statement, as the next case shows. The
    // title has to win, and has to be recognised through the ASCII spaces between its characters.
    QTest::newRow("spaced cash-flow title wins")
        << QList<QStringList>{{"现 金 流 量 表", "", ""}, {"营业收入", "", ""}, blank, blank, blank}
        << StatementSheetKind::CashFlowStatement;
    // The same grid with ideographic spaces in the title. Here the title is not matched, so 营业收入
    // decides and the kind flips to the income statement. StatementScanText does drop U+3000, so
    // putting it in the classifier's place would change this result.
    QTest::newRow("full-width spaces are no keyword")
        << QList<QStringList>{{QStringLiteral("现\u3000金\u3000流\u3000量\u3000表"), "", ""}, {"营业收入", "", ""},
                              blank, blank, blank}
        << StatementSheetKind::IncomeStatement;
    // The keyword sits in the second row and second column, with a colon after it: the search goes
    // beyond the first cell and matches part of a cell's text.
    QTest::newRow("balance keyword") << QList<QStringList>{blank, {"", "流动资产：", ""}, blank, blank, blank}
                                     << StatementSheetKind::BalanceSheet;
    QTest::newRow("income title") << QList<QStringList>{{"利 润 表", "", ""}, blank, blank, blank, blank}
                                  << StatementSheetKind::IncomeStatement;
    // 净利润 in the second row belongs to an income statement too; the title of the equity statement
    // must stop the search before that word can count.
    QTest::newRow("changes in equity are skipped")
        << QList<QStringList>{{"所有者权益变动表", "", ""}, {"净利润", "", ""}, blank, blank, blank}
        << StatementSheetKind::None;
    QTest::newRow("nothing") << QList<QStringList>{{"说明", "", ""}, blank, blank, blank, blank}
                             << StatementSheetKind::None;
}

void StatementHeaderTextTest::Classify()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(StatementSheetKind, kind);
    QCOMPARE(ClassifyStatementSheet(SheetFromRows(QStringLiteral("s"), rows)), kind);
}

// A period is read from a number cell only where its format shows a date:
// 12,064.00 is an amount, never a day's serial.
void StatementHeaderTextTest::ANumberIsNoDate()
{
    // 45291 is the day serial of 2023-12-31, and 12064 would be a valid serial too, of a day in
    // 1933. The value therefore cannot tell an amount from a date; the cell's date flag has to.
    WorkbookSheet sheet = SheetFromRows(QStringLiteral("s"), {{"#12064", "#45291", "2023年12月31日"}});
    // The grid notation has no way to mark a date, so the cell is copied out, flagged, given the
    // text its format would show, and set back in the same place.
    WorkbookCell date = *sheet.FindCell(0, 1);
    date.date = true;
    date.text = QStringLiteral("2023-12-31");
    sheet.SetCell(0, 1, date);
    // An empty result keeps the amount out of the period search. Next to it the flagged cell gives
    // its shown text, and the text cell passes through unchanged.
    QCOMPARE(StatementPeriodWords(sheet, 0, 0), QString());
    QCOMPARE(StatementPeriodWords(sheet, 0, 1), QStringLiteral("2023-12-31"));
    QCOMPARE(StatementPeriodWords(sheet, 0, 2), QStringLiteral("2023年12月31日"));
    QCOMPARE(StatementScanText(sheet, 0, 0), QStringLiteral("12064"));   // an amount still reads as one
}

// Each row pairs a raw header cell with the name expected from it. The cleaner has to cut labels,
// dates, units, form codes, signers and scopes without eating into names that contain similar
// words, so many cuts have a counterpart where the text stays whole.
void StatementHeaderTextTest::CompanyName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("label and date") << "编制单位：甲乙有限公司 2023年12月" << "甲乙有限公司";
    // Nothing separates the name from 单位, so the cut cannot rely on a space.
    QTest::newRow("unit after it") << "甲乙有限公司单位：元" << "甲乙有限公司";
    QTest::newRow("amount unit after it") << "编制单位：甲乙有限公司 金额单位：万元" << "甲乙有限公司";
    // A colon by itself ends nothing; what follows the name must be a known field for the cut to
    // happen.
    QTest::newRow("colon after the company stays") << "甲乙有限公司：报表" << "甲乙有限公司：报表";
    QTest::newRow("dash date") << "丙有限公司2023-12" << "丙有限公司";
    QTest::newRow("slash date") << "丙有限公司2023/12" << "丙有限公司";
    // With no company in the text there is nothing to cut down to, so the input comes back whole
    // instead of empty. The rows for a lone date label and for a title with just a scope expect
    // the same.
    QTest::newRow("no company") << "单位：元" << "单位：元";
    // Exporters put the company, the period and the unit in one cell.
    QTest::newRow("day in the same cell") << "编制单位：杭州青禾科技有限公司2025年12月31日单位：元"
                                          << "杭州青禾科技有限公司";
    QTest::newRow("annual heading in the same cell") << "编制单位：杭州青禾科技有限公司2025年度单位：元"
                                                     << "杭州青禾科技有限公司";
    QTest::newRow("month range") << "编制单位：杭州青禾科技有限公司 2025年1-12月" << "杭州青禾科技有限公司";
    QTest::newRow("year alone") << "杭州青禾科技有限公司2025年" << "杭州青禾科技有限公司";
    // Counterpart of the row above: 2008年 stands before the name and is part of it, whereas 2025年
    // at the end is a period. Cutting at the first year found would leave nothing here.
    QTest::newRow("a year in the name stays") << "2008年奥运纪念品有限公司" << "2008年奥运纪念品有限公司";
    QTest::newRow("full-width date") << "编制单位：甲乙有限公司　２０２３年１２月３１日" << "甲乙有限公司";
    QTest::newRow("截至 a date") << "编制单位：甲乙有限公司截至2023年12月31日" << "甲乙有限公司";
    // The name ends in 集团, so the cut must work from 截至 and the date after it, not from finding
    // 公司.
    QTest::newRow("截至 after a name without 公司") << "甲乙集团截至2023年12月31日" << "甲乙集团";
    QTest::newRow("dotted range") << "甲乙有限公司2023.01.01-2023.12.31" << "甲乙有限公司";
    QTest::newRow("cut-off date label") << "编制单位：X公司 截止日期：2023年12月31日" << "X公司";
    QTest::newRow("cut-off date label, no spaces") << "编制单位：X公司截止日期：2023年12月31日" << "X公司";
    // Taking a date label off in stages can leave 截止 hanging at the end of the name; it goes too,
    // even with no date behind it.
    QTest::newRow("cut-off word left by a cut label") << "X公司截止" << "X公司";
    QTest::newRow("截至 a day") << "编制单位：甲乙有限公司 截至2023年12月31日" << "甲乙有限公司";
    QTest::newRow("accounting period label") << "编制单位：甲乙有限公司 会计期间：2023年度" << "甲乙有限公司";
    QTest::newRow("date label") << "甲乙有限公司 日期：2023-12-31" << "甲乙有限公司";
    QTest::newRow("a label without a company stays") << "报表日期：" << "报表日期：";
    // The fields exporters space out after the name, and a quarter or the
    // form's code right after it.
    QTest::newRow("form code after spaces") << "编制单位：甲乙有限公司    会企01表" << "甲乙有限公司";
    QTest::newRow("form code right after") << "编制单位：甲乙有限公司会小企02表" << "甲乙有限公司";
    QTest::newRow("quarter after spaces") << "编制单位：甲乙有限公司    第四季度" << "甲乙有限公司";
    QTest::newRow("quarter in brackets") << "编制单位：甲乙有限公司（第四季度）" << "甲乙有限公司";
    QTest::newRow("quarter of a year") << "编制单位：甲乙有限公司2023年第四季度" << "甲乙有限公司";
    // The blank here is a single ideographic space, and the name has no 公司 to mark its end.
    QTest::newRow("half a year") << "甲乙五金厂　上半年" << "甲乙五金厂";
    // 单位负责人 begins with 单位, the word of the unit label, yet the name must come out the same.
    QTest::newRow("anything after a run of spaces") << "甲乙有限公司      单位负责人：陈立新" << "甲乙有限公司";
    // The four spaces stand before the name. The label has to go first; cutting at the first run
    // of spaces would leave no company at all.
    QTest::newRow("spaces after the label") << "编制单位：    甲乙有限公司" << "甲乙有限公司";
    // Single spaces occur inside Latin names, so it takes two or more in a row to end one: the
    // three single spaces stay and the double one cuts.
    QTest::newRow("one space inside a name stays") << "Hengyuan Trading Co., Ltd.  会企01表"
                                                   << "Hengyuan Trading Co., Ltd.";
    // 四季 opens both this name and 四季度; a quarter must be matched as a whole word, not by its first
    // characters.
    QTest::newRow("a quarter's name in a name stays") << "四季青五金厂" << "四季青五金厂";
    QTest::newRow("a seal's note") << "编制单位：甲乙有限公司（盖章）" << "甲乙有限公司";
    // A scope or seal note in brackets is dropped whether the brackets are full-width, as here, or
    // ASCII, as in the next row.
    QTest::newRow("the parent's scope after the name") << "编制单位：甲乙有限公司（本公司）" << "甲乙有限公司";
    QTest::newRow("the group's scope after the name") << "编制单位：甲乙集团股份有限公司(合并)" << "甲乙集团股份有限公司";
    QTest::newRow("a seal's note after a works") << "甲乙五金厂(公章) 2023年12月31日" << "甲乙五金厂";
    QTest::newRow("the signers after the name") << "编制单位：甲乙有限公司 单位负责人：陈立新 会计主管：赵敏"
                                               << "甲乙有限公司";
    QTest::newRow("the maker after the name") << "甲乙五金厂制表人：黄磊" << "甲乙五金厂";
    // A title naming the company: the company without its statement's word.
    QTest::newRow("a title naming the company") << "甲乙有限公司资产负债表" << "甲乙有限公司";
    // Two words go here, the scope 合并 and the title 利润表, while 股份有限公司 stays whole.
    QTest::newRow("a group's title naming it") << "甲乙集团股份有限公司合并利润表" << "甲乙集团股份有限公司";
    QTest::newRow("a title naming it and the year") << "甲乙有限公司2024年度利润表" << "甲乙有限公司";
    // Taking off the title and the scope would leave no company, so the text is kept. In the next
    // row the same words follow a real name and are removed.
    QTest::newRow("a title naming the scope alone stays") << "母公司利润表" << "母公司利润表";
    QTest::newRow("a title naming the company and its scope") << "甲乙有限公司母公司利润表" << "甲乙有限公司";
}

// CleanCompanyName works on the text alone, so no sheet is needed.
void StatementHeaderTextTest::CompanyName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(CleanCompanyName(text), name);
}

// The amount column is 99.0 in the rows that hold no number. That is the value the test puts in
// the output beforehand, so those rows demand that the reader leaves it untouched.
void StatementHeaderTextTest::Amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<StatementAmount>("kind");
    QTest::addColumn<double>("amount");
    const StatementAmount number = StatementAmount::Number;
    const StatementAmount nil = StatementAmount::Nil;
    const StatementAmount none = StatementAmount::NotAmount;
    QTest::newRow("thousands") << "1,234,567.89" << number << 1234567.89;
    // Brackets mean a negative amount, as accountants write it: (1,250.30) is -1250.3. The next
    // rows ask the same of full-width brackets and of blanks inside them.
    QTest::newRow("brackets") << "(1,250.30)" << number << -1250.3;
    QTest::newRow("full-width brackets") << "（1,250.30）" << number << -1250.3;
    QTest::newRow("spaced brackets") << "( 1,250.30 )" << number << -1250.3;
    QTest::newRow("minus") << "-1,250.30" << number << -1250.3;
    // U+2212 is the typographic minus, a different character from the ASCII hyphen in the row
    // above.
    QTest::newRow("minus sign") << QStringLiteral("\u22121250.3") << number << -1250.3;
    QTest::newRow("full-width comma") << "1，234" << number << 1234.0;
    QTest::newRow("full-width digits") << "１２３.５" << number << 123.5;
    QTest::newRow("yuan sign") << "￥125,000.50" << number << 125000.5;
    QTest::newRow("yuan sign in brackets") << "(¥300.00)" << number << -300.0;
    QTest::newRow("plain") << "0.00" << number << 0.0;
    // A dash standing alone is a stated nil, kept apart both from the number 0 and from text that
    // is no amount. The caller gets the kind Nil and no value.
    QTest::newRow("hyphen") << "-" << nil << 99.0;
    QTest::newRow("em dash") << "—" << nil << 99.0;
    QTest::newRow("two em dashes") << "——" << nil << 99.0;
    QTest::newRow("full-width hyphen") << "－" << nil << 99.0;
    QTest::newRow("two hyphens") << "--" << nil << 99.0;
    QTest::newRow("en dash") << "–" << nil << 99.0;
    // A unit typed after the number is part of it.
    QTest::newRow("unit after it") << "1234元" << number << 1234.0;
    QTest::newRow("yuan after thousands") << "3,562,480.25元" << number << 3562480.25;
    // The unit is accepted but not applied: 356.2480万元 reads as 356.248, not 3562480. Scaling is
    // left to the caller, and doing it here would change this result.
    QTest::newRow("ten thousand yuan after it") << "356.2480万元" << number << 356.248;
    QTest::newRow("renminbi yuan after a bracket") << "(1,234.00)人民币元" << number << -1234.0;
    QTest::newRow("yuan to the whole, as a cheque writes it") << "1,901,560.40元整" << number << 1901560.4;
    QTest::newRow("yuan to the whole, 正") << "1,901,560.40 元正" << number << 1901560.4;
    QTest::newRow("a unit alone") << "元" << none << 99.0;
    // 元 ends this text as it ends the accepted ones, but 美元 is another currency. Matching the last
    // character alone would take dollars for yuan.
    QTest::newRow("a foreign currency after it") << "1234美元" << none << 99.0;
    QTest::newRow("a note") << "见附注" << none << 99.0;
    QTest::newRow("empty") << "" << none << 99.0;
    // Brackets already carry the sign, so a minus inside them is refused rather than read as a
    // double negative.
    QTest::newRow("sign in brackets") << "(-5)" << none << 99.0;
    QTest::newRow("open bracket") << "(5" << none << 99.0;
    QTest::newRow("empty brackets") << "()" << none << 99.0;
    // 1e5 here and inf below are spellings a general number parser accepts; in a statement's cell
    // they are text and must be turned away.
    QTest::newRow("exponent") << "1e5" << none << 99.0;
    QTest::newRow("infinity") << "inf" << none << 99.0;
    QTest::newRow("dash inside") << "12-34" << none << 99.0;
}

// The output starts at 99.0, so a row can tell "left alone" from "set to zero".
void StatementHeaderTextTest::Amounts()
{
    QFETCH(QString, text);
    QFETCH(StatementAmount, kind);
    QFETCH(double, amount);
    double read = 99.0;
    QCOMPARE(ReadStatementAmount(text, &read), kind);
    QCOMPARE(read, amount);
    // QCOMPARE finds -0.0 equal to 0.0, so the sign bit needs a look of its own. The check passes
    // for a real negative such as -1250.3 and fails just for a negative zero, which would be shown
    // as "-0".
    QVERIFY(!std::signbit(read) || read != 0.0);
    // Negating a bracketed zero is the direct way to get -0.0. The case needs no column of the
    // table, so it is repeated with each row.
    double zero = 99.0;
    QCOMPARE(ReadStatementAmount(QStringLiteral("(0.00)"), &zero), StatementAmount::Number);
    QVERIFY(!std::signbit(zero));
}

// The unit is taken from behind its label, with 单位 and 金额单位 both accepted; a heading that names no
// unit gives empty text, not a default of 元.
void StatementHeaderTextTest::Units()
{
    QCOMPARE(UnitFromText(QStringLiteral("单位：万元")), QStringLiteral("万元"));
    QCOMPARE(UnitFromText(QStringLiteral("金额单位：元")), QStringLiteral("元"));
    QCOMPARE(UnitFromText(QStringLiteral("期末余额")), QString());
}

// Found and invalid are separate answers. A text can hold a date, hold an impossible one, or hold
// none, and the last two both leave found false; just the impossible one sets invalid.
void StatementHeaderTextTest::Dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("day") << "2023年12月31日" << true << QDate(2023, 12, 31) << false;
    // 期 counts as a month here. A month without a day becomes its first day, so "2023年12期" gives 1
    // December; ranges later move their end to the month's last day.
    QTest::newRow("period") << "2023年12期" << true << QDate(2023, 12, 1) << false;
    QTest::newRow("slash") << "2023/6" << true << QDate(2023, 6, 1) << false;
    // Bare digits are read by their length in these rows: five are a day serial, six a year and
    // month, eight a full day. The parser cannot know whether 45291 was an amount, which is why
    // StatementPeriodWords has to hold plain number cells back.
    QTest::newRow("serial") << "45291" << true << QDate(2023, 12, 31) << false;
    QTest::newRow("month digits") << "202312" << true << QDate(2023, 12, 1) << false;
    QTest::newRow("day digits") << "20231231" << true << QDate(2023, 12, 31) << false;
    QTest::newRow("month 13") << "2023年13月" << false << QDate() << true;
    // The day is checked against its month, so 30 February is invalid although both numbers look
    // plausible.
    QTest::newRow("30 February") << "2023-02-30" << false << QDate() << true;
    // A year alone is neither a date nor an error: AnnualHeadingYear and YearAloneHeading are the
    // ones to read it.
    QTest::newRow("year only") << "2023" << false << QDate() << false;
    QTest::newRow("annual heading") << "2023年度" << false << QDate() << false;
    QTest::newRow("dotted day") << "2023.12.31" << true << QDate(2023, 12, 31) << false;
    // Year and one dotted number could as well be an amount, so dots need all three parts, while
    // "2023/6" above is accepted without a day.
    QTest::newRow("dotted, no day") << "2023.5" << false << QDate() << false;
    QTest::newRow("full-width digits") << "２０２３年１２月３１日" << true << QDate(2023, 12, 31) << false;
}

// The date starts out null and the flag false, so rows without a date also check that the parser
// writes no leftover value into either.
void StatementHeaderTextTest::Dates()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QDate, date);
    QFETCH(bool, invalid);
    QDate read;
    bool invalidSeen = false;
    QCOMPARE(ParseReportDate(text, &read, &invalidSeen), found);
    QCOMPARE(read, date);
    QCOMPARE(invalidSeen, invalid);
}

// Walks one collector through agreement and then contradiction, where the table below starts
// afresh for each row.
void StatementHeaderTextTest::Collector()
{
    ReportPeriodCollector collector;
    // The same range in two notations counts once: ranges are compared by their dates, not by
    // their text.
    collector.Add(QStringLiteral("2023年1月1日至2023年12月31日"));
    collector.Add(QStringLiteral("2023-01-01至2023-12-31"));
    QVERIFY(!collector.Unusable());
    QCOMPARE(collector.Period().periodStart, QDate(2023, 1, 1));
    QCOMPARE(collector.Period().periodEnd, QDate(2023, 12, 31));
    // The start still agrees but the end is now 30 June, and one differing range is enough to
    // spoil a collector that was usable until then.
    collector.Add(QStringLiteral("2023-01-01至2023-06-30"));
    QVERIFY(collector.Unusable());

    // A new collector is needed, as the first is already unusable and would hide the result. This
    // one asks for Conflict, the narrower answer for a range that ends before it starts.
    ReportPeriodCollector backwards;
    backwards.Add(QStringLiteral("2023-12-31至2023-01-01"));
    QVERIFY(backwards.Conflict());

    ReportPeriodCollector invalid;
    invalid.Add(QStringLiteral("2023年13月"));
    QVERIFY(invalid.Unusable());
}

// Each row lists the cell texts in the order they are added. Start and end are filled for a range,
// report for a single date; in unusable rows the three dates are mere fillers, as the test returns
// before comparing them.
void StatementHeaderTextTest::CollectorReadings_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("report");
    QTest::newRow("one date thrice") << QStringList{"2023-12-31", "2023年12月31日", "20231231"} << false << QDate()
                                     << QDate() << QDate(2023, 12, 31);
    // Two different dates make a range whatever their order: the later one comes first here and
    // still becomes the end.
    QTest::newRow("two dates") << QStringList{"2023-12-31", "2023-01-01"} << false << QDate(2023, 1, 1)
                               << QDate(2023, 12, 31) << QDate();
    // With a third different date no pair can be chosen, so the period is given up instead of
    // guessed. Three spellings of one date, in the first row, remain a single date.
    QTest::newRow("three dates") << QStringList{"2023-12-31", "2023-01-01", "2023-06-30"} << true << QDate()
                                 << QDate() << QDate();
    // An explicit range outranks a loose date, even one added earlier: 2024-03-01 is ignored and
    // does not count as a conflict.
    QTest::newRow("range beats dates") << QStringList{"2024-03-01", "2023-01-01至2023-06-30"} << false
                                       << QDate(2023, 1, 1) << QDate(2023, 6, 30) << QDate();
    // Finding nothing is not an error: the collector stays usable and its three dates are null.
    QTest::newRow("nothing") << QStringList{"编制单位：甲"} << false << QDate() << QDate() << QDate();
    // A range of months ends on the last day of its last month.
    QTest::newRow("months, one 月") << QStringList{"2025年1-12月"} << false << QDate(2025, 1, 1)
                                    << QDate(2025, 12, 31) << QDate();
    QTest::newRow("months, each with 月") << QStringList{"2025年1月-12月"} << false << QDate(2025, 1, 1)
                                          << QDate(2025, 12, 31) << QDate();
    QTest::newRow("months joined by 至") << QStringList{"2025年1月至12月"} << false << QDate(2025, 1, 1)
                                         << QDate(2025, 12, 31) << QDate();
    // The end must come from the calendar: 2024 is a leap year, so February gives the 29th.
    QTest::newRow("months to February") << QStringList{"2024年1～2月"} << false << QDate(2024, 1, 1)
                                        << QDate(2024, 2, 29) << QDate();
    // Both ends name their own year here. In "2025年1月至12月" above the second month has to borrow
    // the year of the first.
    QTest::newRow("months of two years") << QStringList{"2024年7月至2025年6月"} << false << QDate(2024, 7, 1)
                                         << QDate(2025, 6, 30) << QDate();
    QTest::newRow("days joined by a dash") << QStringList{"2025年1月1日-2025年12月31日"} << false
                                           << QDate(2025, 1, 1) << QDate(2025, 12, 31) << QDate();
    QTest::newRow("range in the company line")
        << QStringList{"编制单位：杭州青禾科技有限公司2025年1-12月单位：元"} << false << QDate(2025, 1, 1)
        << QDate(2025, 12, 31) << QDate();
    QTest::newRow("month 13 in a range") << QStringList{"2025年1-13月"} << true << QDate() << QDate() << QDate();
    QTest::newRow("months backwards") << QStringList{"2025年12-1月"} << true << QDate() << QDate() << QDate();
    // This pair shares its start and differs in its end; the next shares its end and differs in
    // its start. Comparing one side alone would miss one of them.
    QTest::newRow("second range differs") << QStringList{"2025年1-12月", "2025年1-6月"} << true << QDate()
                                          << QDate() << QDate();
    QTest::newRow("second range, other start") << QStringList{"2025年1-12月", "2025年7-12月"} << true << QDate()
                                               << QDate() << QDate();
    // Exporters join the months with any of these dashes, or with 到.
    QTest::newRow("full-width hyphen") << QStringList{"2025年1－6月"} << false << QDate(2025, 1, 1)
                                       << QDate(2025, 6, 30) << QDate();
    QTest::newRow("em dash") << QStringList{"2025年1月—3月"} << false << QDate(2025, 1, 1) << QDate(2025, 3, 31)
                             << QDate();
    QTest::newRow("en dash") << QStringList{"2025年1–9月"} << false << QDate(2025, 1, 1) << QDate(2025, 9, 30)
                             << QDate();
    QTest::newRow("months joined by 到") << QStringList{"2025年1月到6月"} << false << QDate(2025, 1, 1)
                                         << QDate(2025, 6, 30) << QDate();
    // An end that names its day keeps it: 15 June is not stretched to the 30th as a bare month
    // would be.
    QTest::newRow("days, ending mid-month") << QStringList{"2025年1月1日-2025年6月15日"} << false
                                            << QDate(2025, 1, 1) << QDate(2025, 6, 15) << QDate();
    QTest::newRow("months into January") << QStringList{"2024年12月至2025年1月"} << false << QDate(2024, 12, 1)
                                         << QDate(2025, 1, 31) << QDate();
    QTest::newRow("months into a leap February") << QStringList{"2023年3月至2024年2月"} << false
                                                 << QDate(2023, 3, 1) << QDate(2024, 2, 29) << QDate();
    // Equal ends are a valid range of one day and not a single date, so report stays null; the
    // check for backwards ranges must let equality through.
    QTest::newRow("range of one day") << QStringList{"2023-12-31至2023-12-31"} << false << QDate(2023, 12, 31)
                                      << QDate(2023, 12, 31) << QDate();
    // The forms ledger programs export; each ends on its last month's last day.
    QTest::newRow("numeric months joined by 至") << QStringList{"2023-01至2023-12"} << false << QDate(2023, 1, 1)
                                                 << QDate(2023, 12, 31) << QDate();
    QTest::newRow("periods joined by 至") << QStringList{"2023年1期至2023年12期"} << false << QDate(2023, 1, 1)
                                          << QDate(2023, 12, 31) << QDate();
    QTest::newRow("slashed months") << QStringList{"2023/01-2023/12"} << false << QDate(2023, 1, 1)
                                    << QDate(2023, 12, 31) << QDate();
    QTest::newRow("periods, one 年") << QStringList{"2023年01期-12期"} << false << QDate(2023, 1, 1)
                                     << QDate(2023, 12, 31) << QDate();
    QTest::newRow("dotted days") << QStringList{"2023.01.01-2023.12.31"} << false << QDate(2023, 1, 1)
                                 << QDate(2023, 12, 31) << QDate();
    // The hyphen both joins and separates here. Of the five, the third divides the two days, so
    // splitting at the first would break the dates.
    QTest::newRow("dashed days joined by a dash") << QStringList{"2023-01-01-2023-06-30"} << false
                                                  << QDate(2023, 1, 1) << QDate(2023, 6, 30) << QDate();
    QTest::newRow("digits joined by 至") << QStringList{"202301至202306"} << false << QDate(2023, 1, 1)
                                         << QDate(2023, 6, 30) << QDate();
    // 截至 names a closing day without a start, which makes a report date and not a range; 截止 in the
    // next row reads the same.
    QTest::newRow("截至 a day") << QStringList{"截至2023年12月31日"} << false << QDate() << QDate()
                                << QDate(2023, 12, 31);
    QTest::newRow("截止 a day") << QStringList{"截止2023年12月31日"} << false << QDate() << QDate()
                                << QDate(2023, 12, 31);
    // A month by itself is a report date on its first day, 1 December. In a range the same month
    // would end on the 31st.
    QTest::newRow("full-width digits") << QStringList{"２０２３年１２月"} << false << QDate() << QDate()
                                       << QDate(2023, 12, 1);
    QTest::newRow("full-width range") << QStringList{"２０２３年１月－１２月"} << false << QDate(2023, 1, 1)
                                      << QDate(2023, 12, 31) << QDate();
    // A year alone sets none of the dates and spoils nothing. The collector still has to remember
    // it, as the later rows with a quarter in a cell of its own show.
    QTest::newRow("full-width annual heading") << QStringList{"２０２３年度"} << false << QDate() << QDate()
                                               << QDate();
    QTest::newRow("slashed months backwards") << QStringList{"2023/12-2023/01"} << true << QDate() << QDate()
                                              << QDate();
    // A period spread over three cells; the later month ends on its last day.
    QTest::newRow("months in cells either side of 至") << QStringList{"2023年1月", "至", "2023年12月"} << false
                                                       << QDate(2023, 1, 1) << QDate(2023, 12, 31) << QDate();
    // 至 without a date after it leaves the period unknown, not the first date.
    QTest::newRow("至 without its end") << QStringList{"2023-01-01至今"} << true << QDate() << QDate() << QDate();
    // Interim statements headed by their quarter or half of the year.
    const QDate july(2024, 7, 1);
    // Bounds of the third quarter, shared by the rows below. Quarter q runs from month 3q-2 to the
    // last day of month 3q: for q = 3 that is 1 July to 30 September.
    const QDate september(2024, 9, 30);
    QTest::newRow("第三季度") << QStringList{"2024年第三季度"} << false << july << september << QDate();
    QTest::newRow("第3季度") << QStringList{"2024年第3季度"} << false << july << september << QDate();
    QTest::newRow("三季度") << QStringList{"2024年三季度"} << false << july << september << QDate();
    QTest::newRow("3季度") << QStringList{"2024年3季度"} << false << july << september << QDate();
    QTest::newRow("Q3") << QStringList{"2024年Q3"} << false << july << september << QDate();
    QTest::newRow("full-width Q3") << QStringList{"２０２４年Ｑ３"} << false << july << september << QDate();
    QTest::newRow("年度第四季度") << QStringList{"2024年度第四季度"} << false << QDate(2024, 10, 1)
                                  << QDate(2024, 12, 31) << QDate();
    QTest::newRow("第一季度") << QStringList{"2024年第一季度"} << false << QDate(2024, 1, 1) << QDate(2024, 3, 31)
                              << QDate();
    // 前三季度 is the first three quarters together, so it starts on 1 January; reading just its 三季度
    // would wrongly give 1 July.
    QTest::newRow("前三季度") << QStringList{"2024年前三季度"} << false << QDate(2024, 1, 1) << september
                              << QDate();
    QTest::newRow("1-3季度") << QStringList{"2024年1-3季度"} << false << QDate(2024, 1, 1) << september << QDate();
    QTest::newRow("2-3季度") << QStringList{"2024年2-3季度"} << false << QDate(2024, 4, 1) << september << QDate();
    QTest::newRow("第三季度至第四季度") << QStringList{"2024年第三季度至第四季度"} << false << july
                                        << QDate(2024, 12, 31) << QDate();
    // The first quarter has no 季度 of its own and takes it from the second.
    QTest::newRow("第一至第三季度") << QStringList{"2024年第一至第三季度"} << false << QDate(2024, 1, 1) << september
                                    << QDate();
    QTest::newRow("前两季度") << QStringList{"2024年前两季度"} << false << QDate(2024, 1, 1) << QDate(2024, 6, 30)
                              << QDate();
    // Quarters running backwards are a contradiction, just as months are, and are not swapped into
    // order the way two loose dates are.
    QTest::newRow("quarters backwards") << QStringList{"2024年第四季度至第三季度"} << true << QDate() << QDate()
                                        << QDate();
    QTest::newRow("上半年") << QStringList{"2024年上半年"} << false << QDate(2024, 1, 1) << QDate(2024, 6, 30)
                            << QDate();
    // 半年度 with neither 上 nor 下 means the first half.
    QTest::newRow("半年度") << QStringList{"2024年半年度"} << false << QDate(2024, 1, 1) << QDate(2024, 6, 30)
                            << QDate();
    QTest::newRow("下半年") << QStringList{"2024年下半年"} << false << july << QDate(2024, 12, 31) << QDate();
    QTest::newRow("quarter in the company line") << QStringList{"编制单位：甲乙有限公司 2024年第三季度 单位：元"}
                                                 << false << july << september << QDate();
    QTest::newRow("months of a quarter stay months") << QStringList{"2024年7-9月"} << false << july << september
                                                     << QDate();
    // Without a year the quarter cannot be dated, yet it is no contradiction: the collector stays
    // usable and empty.
    QTest::newRow("a quarter without its year") << QStringList{"第三季度"} << false << QDate() << QDate() << QDate();
    // The year and the quarter arrive in separate calls to Add, so the collector has to hold on to
    // one until the other comes. The next row adds them the other way round and expects the same
    // range.
    QTest::newRow("a quarter beside its year") << QStringList{"2024年", "第三季度"} << false << july << september
                                               << QDate();
    QTest::newRow("a quarter before its year") << QStringList{"三季度", "2024年度"} << false << july << september
                                               << QDate();
    QTest::newRow("a half beside its year") << QStringList{"2024年", "上半年"} << false << QDate(2024, 1, 1)
                                            << QDate(2024, 6, 30) << QDate();
    QTest::newRow("quarters beside their year") << QStringList{"2024年", "第三季度至第四季度"} << false << july
                                                << QDate(2024, 12, 31) << QDate();
    QTest::newRow("前两季度 beside its year") << QStringList{"2024年度", "前两季度"} << false << QDate(2024, 1, 1)
                                              << QDate(2024, 6, 30) << QDate();
    // The e-filing client's period fields, in one cell or in cells of their own.
    QTest::newRow("所属期起 and 所属期止 in one cell")
        << QStringList{"所属期起：2024-01-01 所属期止：2024-12-31"} << false << QDate(2024, 1, 1)
        << QDate(2024, 12, 31) << QDate();
    // Nothing separates the first day from the next label, so the label itself has to end the
    // first field.
    QTest::newRow("税款所属期起 and 税款所属期止, Chinese dates")
        << QStringList{"税款所属期起：2024年1月1日税款所属期止：2024年3月31日"} << false << QDate(2024, 1, 1)
        << QDate(2024, 3, 31) << QDate();
    // The label cells bring no date of their own; the two dates between them still have to end up
    // as start and end.
    QTest::newRow("所属期起 and 所属期止 in cells of their own")
        << QStringList{"所属期起：", "2024-01-01", "所属期止：", "2024-12-31"} << false << QDate(2024, 1, 1)
        << QDate(2024, 12, 31) << QDate();
    // Ledger programs number their periods: 第12期 is December.
    QTest::newRow("第12期") << QStringList{"2024年第12期"} << false << QDate() << QDate() << QDate(2024, 12, 1);
    // As one end of a range 第12期 closes on 31 December, while alone, in the row above, it is the
    // report date of 1 December.
    QTest::newRow("第1期至第12期") << QStringList{"2024年第1期至第12期"} << false << QDate(2024, 1, 1)
                                   << QDate(2024, 12, 31) << QDate();
}

// The expected year is 0 where the heading is not an annual one.
void StatementHeaderTextTest::AnnualHeadings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::newRow("年度") << "2023年度" << 2023;
    QTest::newRow("full-width 年度") << "２０２３年度" << 2023;
    // The small-enterprise form heads its income statement by the year alone.
    QTest::newRow("year alone") << "2023年" << 2023;
    QTest::newRow("full-width year alone") << "２０２３年" << 2023;
    QTest::newRow("year after a label") << "会计期间：2023年" << 2023;
    QTest::newRow("year in the company line") << "编制单位：甲乙有限公司2023年" << 2023;
    // What may follow a year alone is limited: a unit, a bracket or a form code leaves it an
    // annual heading, while a month, a quarter or 末 below makes it something else.
    QTest::newRow("year before the unit") << "2023年单位：元" << 2023;
    QTest::newRow("year before a bracket") << "2023年（单位：元）" << 2023;
    QTest::newRow("year before the form code") << "2023年会小企02表" << 2023;
    QTest::newRow("a month") << "2023年12月" << 0;
    QTest::newRow("a day") << "2023年12月31日" << 0;
    QTest::newRow("months") << "2023年1-12月" << 0;
    QTest::newRow("a quarter") << "2023年第四季度" << 0;
    QTest::newRow("the year's end") << "2023年末" << 0;
    // The year is followed by a name, so it is part of that name and heads nothing.
    // CleanCompanyName keeps the same text whole.
    QTest::newRow("a year in a name") << "2008年奥运纪念品有限公司" << 0;
    QTest::newRow("no year") << "本年累计金额" << 0;
}

// The result is a bare int, so 0 has to stand for "no year" and is compared like any other value.
void StatementHeaderTextTest::AnnualHeadings()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QCOMPARE(AnnualHeadingYear(text), year);
}

// One heading is checked against three functions at once. When it is a year alone the labels are
// rewritten for the sheet's kind; otherwise the year is 0 and both labels must return the text as
// it was.
void StatementHeaderTextTest::YearAloneHeadings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date");       // ColumnHeadingDate
    QTest::addColumn<QString>("balance");  // YearAloneLabel
    QTest::addColumn<QString>("income");
    const QDate end(2024, 12, 31);
    QTest::newRow("年") << "2024年" << 2024 << end << "2024-12-31" << "2024年度";
    // Digits alone are enough in a column heading, whereas ParseReportDate finds no date in a bare
    // "2023".
    QTest::newRow("bare") << "2024" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("年度") << "2024年度" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("full-width") << "２０２４年" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("a unit after it") << "2024年(万元)" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("a date") << "2024-12-31" << 0 << end << "2024-12-31" << "2024-12-31";
    // The heading is dated but not relabelled: its own day, 30 June, must not be replaced by the
    // year's end.
    QTest::newRow("a mid-year date") << "2024年6月30日" << 0 << QDate(2024, 6, 30) << "2024年6月30日" << "2024年6月30日";
    // Dated by the year's end though it is no year alone. The two answers are independent, so a
    // caller cannot take a year of 0 to mean an undated column.
    QTest::newRow("a year's report") << "2024年报" << 0 << end << "2024年报" << "2024年报";
    QTest::newRow("an amount") << "2024.5" << 0 << QDate() << "2024.5" << "2024.5";
    // Four digits alone do not make a year; 3024 falls outside the years accepted and stays plain
    // text.
    QTest::newRow("no year of reports") << "3024" << 0 << QDate() << "3024" << "3024";
    QTest::newRow("a year in a name") << "2008年奥运纪念品有限公司" << 0 << QDate() << "2008年奥运纪念品有限公司"
                                      << "2008年奥运纪念品有限公司";
    QTest::newRow("the year's end") << "2024年末" << 0 << end << "2024年末" << "2024年末";
    // A broker's or terminal's reported year (A, actual) and fiscal year.
    QTest::newRow("actual") << "2024A" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("actual with its unit") << "2024A(万元)" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("fiscal year") << "FY2024" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("fiscal year, spaced") << "FY 2024" << 2024 << end << "2024-12-31" << "2024年度";
    // A Hong Kong listing's: two digits this century's, an actual one.
    QTest::newRow("fiscal year of two digits") << "FY24" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("fiscal year of two digits, spaced") << "FY 24" << 2024 << end << "2024-12-31" << "2024年度";
    // The leading zero has to survive: 09 becomes 2009, and the label is written with all four
    // digits.
    QTest::newRow("fiscal year of 2009") << "FY09" << 2009 << QDate(2009, 12, 31) << "2009-12-31" << "2009年度";
    QTest::newRow("fiscal year reported") << "FY2024A" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("fiscal year with its unit") << "FY24(万元)" << 2024 << end << "2024-12-31" << "2024年度";
    // A forecast is no year reported; a code, a word after the year, are
    // no years; nor three digits after FY, or one.
    QTest::newRow("forecast") << "2025E" << 0 << QDate() << "2025E" << "2025E";
    QTest::newRow("fiscal year of three digits") << "FY024" << 0 << QDate() << "FY024" << "FY024";
    QTest::newRow("fiscal year of one digit") << "FY4" << 0 << QDate() << "FY4" << "FY4";
    QTest::newRow("fiscal year of two digits' forecast") << "FY25E" << 0 << QDate() << "FY25E" << "FY25E";
    QTest::newRow("a code") << "2024A01" << 0 << QDate() << "2024A01" << "2024A01";
    // The mark for an actual year counts in upper case; with a small a the heading is neither a
    // year nor dated.
    QTest::newRow("actual, lower case") << "2024a" << 0 << QDate() << "2024a" << "2024a";
    QTest::newRow("fiscal year's forecast") << "FY2025E" << 0 << QDate() << "FY2025E" << "FY2025E";
    // A month heading is its end's date, no year alone.
    QTest::newRow("a month") << "2024-12" << 0 << end << "2024-12" << "2024-12";
    // The twelve months of a year are that year; a shorter span is dated
    // by its end, as a month is; a span of no months dates nothing.
    QTest::newRow("the year's months") << "2024年1-12月" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("the year's months, both named") << "2024年1月-12月" << 2024 << end << "2024-12-31" << "2024年度";
    // A dot before a span of months is read as year and months, while "2024.5" above, with no
    // span, stays an amount.
    QTest::newRow("the year's months, dotted") << "2024.1-12" << 2024 << end << "2024-12-31" << "2024年度";
    QTest::newRow("the year's months to date") << "2024年1-12月累计" << 2024 << end << "2024-12-31" << "2024年度";
    // The year's months stand in brackets behind other words, so the reading cannot depend on the
    // text opening with the year.
    QTest::newRow("the year's months after 本年累计") << "本年累计(2024年1-12月)" << 2024 << end << "2024-12-31"
                                                   << "2024年度";
    QTest::newRow("the year's months after 本期") << "本期(2024年1-12月)" << 2024 << end << "2024-12-31" << "2024年度";
    // 上年累计 does not shift anything: the year written, 2023, is the one returned, not the year
    // before it.
    QTest::newRow("the year's months before 上年累计") << "2023年1-12月(上年累计)" << 2023 << QDate(2023, 12, 31)
                                                    << "2023-12-31" << "2023年度";
    // A full date stays a date although 年报 follows, so the label keeps its text instead of
    // becoming 2024年度.
    QTest::newRow("a year's end and its report") << "2024-12-31(年报)" << 0 << end << "2024-12-31(年报)"
                                                << "2024-12-31(年报)";
    QTest::newRow("half a year's months") << "2024年1-6月" << 0 << QDate(2024, 6, 30) << "2024年1-6月" << "2024年1-6月";
    // It ends in December like a full year but starts in February: the end dates the column, and
    // the missing January keeps it from being labelled as the year.
    QTest::newRow("the months from February") << "2024年2-12月" << 0 << end << "2024年2-12月" << "2024年2-12月";
    // A span with an impossible month dates nothing, and neither its valid first month nor its
    // year is used in its place.
    QTest::newRow("months past the year") << "2024年1-13月" << 0 << QDate() << "2024年1-13月" << "2024年1-13月";
    QTest::newRow("months backwards") << "2024年12-1月" << 0 << QDate() << "2024年12-1月" << "2024年12-1月";
}

// A column headed by a year alone, as data sites head them: a balance
// sheet's is that year's end, an income statement's that year.
void StatementHeaderTextTest::YearAloneHeadings()
{
    // The columns are fetched by the names given to addColumn, so the variables have to keep those
    // names and types.
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(QDate, date);
    QFETCH(QString, balance);
    QFETCH(QString, income);
    QCOMPARE(YearAloneHeading(text), year);
    QCOMPARE(ColumnHeadingDate(text), date);
    // The flag picks the kind of sheet: true gives the balance sheet's label, a day such as
    // 2024-12-31, and false the income statement's, such as 2024年度.
    QCOMPARE(YearAloneLabel(text, true), balance);
    QCOMPARE(YearAloneLabel(text, false), income);
}

// Uses one collector per row, since what was added earlier would count against the next row.
void StatementHeaderTextTest::CollectorReadings()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, unusable);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, report);
    ReportPeriodCollector collector;
    // The order is kept as listed, because some rows test a date, a year or a quarter that comes
    // before what it belongs to.
    for (const QString &text : texts)
        collector.Add(text);
    QCOMPARE(collector.Unusable(), unusable);
    // An unusable collector promises no period, so there is nothing further to compare.
    if (unusable)
        return;
    // The null dates are checked as strictly as the set ones: a range must leave the report date
    // null, and a single date must leave both ends null.
    QCOMPARE(collector.Period().periodStart, start);
    QCOMPARE(collector.Period().periodEnd, end);
    QCOMPARE(collector.Period().reportDate, report);
}

// The braces fill a period as start, end and report date, in that order.
void StatementHeaderTextTest::Texts()
{
    QCOMPARE(PeriodText({QDate(2023, 1, 1), QDate(2023, 12, 31), QDate()}),
             QStringLiteral("2023-01-01 至 2023-12-31"));
    // With no range the report date is shown instead, under its own label so that it cannot be
    // taken for a range of one day.
    QCOMPARE(PeriodText({QDate(), QDate(), QDate(2023, 12, 31)}), QStringLiteral("报送日期 2023-12-31"));
    // Both ends are set but in the wrong order; the text then says that the period is missing
    // instead of printing a range that runs backwards.
    QCOMPARE(PeriodText({QDate(2023, 12, 31), QDate(2023, 1, 1), QDate()}), QStringLiteral("报告期间缺失"));
}

// The two periods are not interchangeable: the balance sheet comes first and the income statement
// second, and which side holds the range affects the answer.
void StatementHeaderTextTest::Compare_data()
{
    QTest::addColumn<StatementPeriod>("balance");
    QTest::addColumn<StatementPeriod>("income");
    QTest::addColumn<PeriodComparison>("result");
    const StatementPeriod year{QDate(2023, 1, 1), QDate(2023, 12, 31), QDate()};
    const StatementPeriod half{QDate(2023, 1, 1), QDate(2023, 6, 30), QDate()};
    QTest::newRow("same range") << year << year << PeriodComparison::SameRange;
    QTest::newRow("other range") << year << half << PeriodComparison::Different;
    // A heading that names just a month is stored as its first day, so 1 December and 31 December
    // have to match by month and not by day.
    QTest::newRow("same month") << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 1)}
                                << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)} << PeriodComparison::SameMonth;
    // Day and month agree and the year differs, so comparing months without their year would pair
    // the two wrongly.
    QTest::newRow("other year") << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)}
                                << StatementPeriod{QDate(), QDate(), QDate(2024, 12, 31)} << PeriodComparison::Different;
    // A balance sheet states one day and an income statement a span. They belong together when
    // that day is the span's last, 31 December 2023 here, and this counts as the same range
    // although one side has none.
    QTest::newRow("year-end sheet with the annual statement")
        << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)} << year << PeriodComparison::SameRange;
    // Known periods that do not pair differ; only a missing one is incomplete.
    QTest::newRow("year-end sheet with another year")
        << StatementPeriod{QDate(), QDate(), QDate(2024, 12, 31)} << year << PeriodComparison::Different;
    // The closing day is the eve of the statement's first day. The sheet is that year's opening
    // position, and it must not pair with it.
    QTest::newRow("year-end sheet with the next year's statement")
        << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)}
        << StatementPeriod{QDate(2024, 1, 1), QDate(2024, 12, 31), QDate()} << PeriodComparison::Different;
    QTest::newRow("quarter-end sheet with its quarter")
        << StatementPeriod{QDate(), QDate(), QDate(2024, 9, 30)}
        << StatementPeriod{QDate(2024, 7, 1), QDate(2024, 9, 30), QDate()} << PeriodComparison::SameRange;
    QTest::newRow("mid-year sheet with a half year")
        << StatementPeriod{QDate(), QDate(), QDate(2023, 6, 30)} << half << PeriodComparison::SameRange;
    // 31 May lies inside January to June; being within the range is not enough, the day has to
    // match its end.
    QTest::newRow("sheet of a month before the range's end")
        << StatementPeriod{QDate(), QDate(), QDate(2023, 5, 31)} << half << PeriodComparison::Different;
    // A balance sheet dated by its opening headings beside a month's statement.
    QTest::newRow("balance range with its last month")
        << year << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)} << PeriodComparison::SameMonth;
    // The same rule with the range on the other side: November is within the year, but the range
    // closes in December.
    QTest::newRow("balance range with an earlier month")
        << year << StatementPeriod{QDate(), QDate(), QDate(2023, 11, 30)} << PeriodComparison::Different;
    // A balance sheet pairs by its closing day, also where its opening day gives it a range.
    QTest::newRow("year-to-date balance range with its quarter")
        << StatementPeriod{QDate(2023, 1, 1), QDate(2023, 9, 30), QDate()}
        << StatementPeriod{QDate(2023, 7, 1), QDate(2023, 9, 30), QDate()} << PeriodComparison::SameRange;
    // The starts are nine months apart, 1 January against 1 October; the shared end of 31 December
    // decides. Comparing both starts and ends would reject this pair.
    QTest::newRow("year's balance range with its last quarter")
        << year << StatementPeriod{QDate(2023, 10, 1), QDate(2023, 12, 31), QDate()} << PeriodComparison::SameRange;
    QTest::newRow("balance range with an earlier quarter")
        << year << StatementPeriod{QDate(2023, 7, 1), QDate(2023, 9, 30), QDate()} << PeriodComparison::Different;
    QTest::newRow("range against nothing") << year << StatementPeriod{} << PeriodComparison::Incomplete;
    QTest::newRow("nothing against a range") << StatementPeriod{} << year << PeriodComparison::Incomplete;
    QTest::newRow("date against nothing")
        << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)} << StatementPeriod{} << PeriodComparison::Incomplete;
    QTest::newRow("nothing against a date")
        << StatementPeriod{} << StatementPeriod{QDate(), QDate(), QDate(2023, 12, 31)} << PeriodComparison::Incomplete;
    // Two empty periods are equal field by field, so missing dates must be ruled out before
    // anything is compared, or two unknowns would pass as a match.
    QTest::newRow("nothing at all") << StatementPeriod{} << StatementPeriod{} << PeriodComparison::Incomplete;
}

// Keeps the balance sheet as the first argument, which the rows with a range on one side depend
// on.
void StatementHeaderTextTest::Compare()
{
    QFETCH(StatementPeriod, balance);
    QFETCH(StatementPeriod, income);
    QFETCH(PeriodComparison, result);
    QCOMPARE(ComparePeriods(balance, income), result);
}

// Supplies a main with a core application and no GUI, so the tests run without a display. The
// class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it; without
// that line the meta-object code the slots are found through would be missing.
QTEST_GUILESS_MAIN(StatementHeaderTextTest)
#include "statement_header_text_test.moc"
