#include "tests/vavorari/statement_import/heading_forms.h"
#include "vavorari/import/statement_heading_row.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<TextBox>)

namespace {

TextBox Box(const QString &text, double left, double right, double bottom = 700)
{
    TextBox box;
    box.text = text;
    box.left = left;
    box.bottom = bottom;
    box.right = right;
    box.top = bottom + 10;
    return box;
}

// A print's heading row: 项目 and 行次, then the amount headings each in a
// column of its own, a line of amounts below.
QList<TextBox> HeadingRow(const QStringList &headings)
{
    QList<TextBox> boxes {Box(QStringLiteral("项目"), 20, 40), Box(QStringLiteral("行次"), 160, 175)};
    for (int k = 0; k < headings.size(); ++k)
        boxes << Box(headings.at(k), 200 + 130 * k, 310 + 130 * k);
    boxes << Box(QStringLiteral("一、营业收入"), 20, 80, 680) << Box(QStringLiteral("1"), 165, 170, 680);
    for (int k = 0; k < headings.size(); ++k)
        boxes << Box(QStringLiteral("1,000.00"), 270 + 130 * k, 310 + 130 * k, 680);
    return boxes;
}

// The header's words as its boxes read them, labels first.
QStringList HeadingWords(const StatementHeader &header)
{
    QStringList words;
    for (const TextBox &box : header.boxes)
        words << box.text;
    return words;
}

}   // namespace

class StatementHeadingRowTest : public QObject
{
    Q_OBJECT
private slots:
    void InterimHeadings_data();
    void InterimHeadings();
    void TwoHeadingsInOneBox();
    void DatesOverHeadings_data();
    void DatesOverHeadings();
    void ScopedPeriodWords_data();
    void ScopedPeriodWords();
    void LabelHeadingsWithoutAmounts_data();
    void LabelHeadingsWithoutAmounts();
    void BarePeriodWords_data();
    void BarePeriodWords();
    void CompaniesHeadingTheirColumns_data();
    void CompaniesHeadingTheirColumns();
    void YearsOverTheirAmounts_data();
    void YearsOverTheirAmounts();
};

void StatementHeadingRowTest::InterimHeadings_data()
{
    PeriodHeadingFormRows();
}

// Every amount heading of an interim or quarterly statement heads a column
// of the print: all four of a quarterly report, not 上年同期 alone.
void StatementHeadingRowTest::InterimHeadings()
{
    QFETCH(PeriodHeadingForm, form);
    const QList<TextBox> boxes = HeadingRow(form.headings);
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QVERIFY(header.Found());
    QCOMPARE(header.amountColumns, form.headings.size());
    QCOMPARE(HeadingWords(header), QStringList({QStringLiteral("项目"), QStringLiteral("行次")}) + form.headings);
}

// A scan's text layer runs two headings into one box: its parts are the
// headings, at their own places; 上年同期累计数 stays one.
void StatementHeadingRowTest::TwoHeadingsInOneBox()
{
    TextBox both = Box(QStringLiteral("本报告期 上年年初至报告期末"), 200, 460);
    both.parts = {Box(QStringLiteral("本报告期"), 200, 260), Box(QStringLiteral("上年年初至报告期末"), 330, 460)};
    TextBox one = Box(QStringLiteral("上年同期累计数"), 500, 600);
    one.parts = {Box(QStringLiteral("上年同期"), 500, 550), Box(QStringLiteral("累计数"), 552, 600)};
    const QList<TextBox> boxes {Box(QStringLiteral("项目"), 20, 40), both, one};
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QCOMPARE(header.amountColumns, 3);
    QCOMPARE(HeadingWords(header), QStringList({"项目", "本报告期", "上年年初至报告期末", "上年同期累计数"}));
}

void StatementHeadingRowTest::DatesOverHeadings_data()
{
    QTest::addColumn<QList<TextBox>>("amountHeadings");
    QTest::addColumn<QStringList>("words");
    const TextBox closing = Box(QStringLiteral("期末余额"), 200, 240);
    const TextBox opening = Box(QStringLiteral("上年年末余额"), 330, 390);
    // The title block's date, its cell's line a glyph's fraction above the
    // headings, over the opening column's heading or the closing one's.
    QTest::newRow("over the opening heading")
        << QList<TextBox>{closing, Box(QStringLiteral("2024年12月31日"), 330, 400, 701.4), opening}
        << QStringList({"项目", "期末余额", "上年年末余额"});
    QTest::newRow("over the closing heading")
        << QList<TextBox>{Box(QStringLiteral("2024年12月31日"), 200, 270, 701.4), closing, opening}
        << QStringList({"项目", "期末余额", "上年年末余额"});
    // Dates alone, each over a column of its own, head their columns.
    QTest::newRow("dates heading their columns")
        << QList<TextBox>{Box(QStringLiteral("2024年12月31日"), 200, 270), Box(QStringLiteral("2023年12月31日"), 330, 400)}
        << QStringList({"项目", "2024年12月31日", "2023年12月31日"});
    QTest::newRow("a date beside a heading")
        << QList<TextBox>{closing, Box(QStringLiteral("2023年12月31日"), 330, 400)}
        << QStringList({"项目", "期末余额", "2023年12月31日"});
}

// A date printed over an amount heading's place heads no column of its
// own: the statement keeps its two amount columns.
void StatementHeadingRowTest::DatesOverHeadings()
{
    QFETCH(QList<TextBox>, amountHeadings);
    QFETCH(QStringList, words);
    const QList<TextBox> boxes = QList<TextBox>{Box(QStringLiteral("项目"), 20, 40)} + amountHeadings;
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QVERIFY(header.Found());
    QCOMPARE(header.amountColumns, 2);
    QCOMPARE(HeadingWords(header), words);
}

void StatementHeadingRowTest::ScopedPeriodWords_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("balances, the scope after") << QStringList{"期末(合并)", "期末(母公司)", "期初(合并)", "期初(母公司)"};
    QTest::newRow("year ends, full-width brackets")
        << QStringList{"年末（合并）", "年末（母公司）", "年初（合并）", "年初（母公司）"};
    QTest::newRow("periods, the scope after") << QStringList{"本期(合并)", "本期(母公司)", "上期(合并)", "上期(母公司)"};
    QTest::newRow("the scope before") << QStringList{"合并期末", "母公司期末", "合并期初", "母公司期初"};
    // A bare date word inside a whole heading cuts it in none.
    QTest::newRow("whole headings")
        << QStringList{"合并期末余额", "合并上年年末余额", "母公司期末余额", "母公司上年年末余额"};
}

// A bare period word with whose amounts they are (期末(合并)) heads its
// column: the group's and the parent's columns are all found.
void StatementHeadingRowTest::ScopedPeriodWords()
{
    QFETCH(QStringList, headings);
    const QList<TextBox> boxes = HeadingRow(headings);
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QVERIFY(header.Found());
    QCOMPARE(header.amountColumns, headings.size());
    QCOMPARE(HeadingWords(header), QStringList({QStringLiteral("项目"), QStringLiteral("行次")}) + headings);
}

void StatementHeadingRowTest::LabelHeadingsWithoutAmounts_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("资产 行次") << QStringList{"资产", "行次"} << QStringList{"资产", "行次"};
    QTest::newRow("项目 alone") << QStringList{"项目"} << QStringList{"项目"};
    QTest::newRow("with its amounts' heading") << QStringList{"资产", "行次", "期末余额"} << QStringList();
    // A line's name whose words begin as the claims' heading does, its
    // figures on the next page, heads nothing.
    QTest::newRow("the grand total's name") << QStringList{"负债和所有者权益（或股东权益）总计"} << QStringList();
    QTest::newRow("a line with its figures") << QStringList{"项目", "1,000.00"} << QStringList();
}

// The first columns of a print whose amounts fell on a page of their own:
// a row of label headings without an amount heading.
void StatementHeadingRowTest::LabelHeadingsWithoutAmounts()
{
    QFETCH(QStringList, row);
    QFETCH(QStringList, words);
    QList<TextBox> boxes;
    double left = 20;
    for (const QString &word : qAsConst(row)) {
        boxes << Box(word, left, left + 12 * word.size());
        left += 12 * word.size() + 40;
    }
    QCOMPARE(LabelHeadingsAlone(boxes), words);
}

void StatementHeadingRowTest::BarePeriodWords_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("amountRows");
    QTest::addColumn<int>("amountsFrom");  // the first heading with amounts under it
    QTest::addColumn<int>("columns");
    QTest::newRow("balances over their amounts") << QStringList{"期末", "期初"} << 3 << 0 << 2;
    QTest::newRow("year ends over their amounts") << QStringList{"年末", "年初"} << 2 << 0 << 2;
    QTest::newRow("a heading spaced") << QStringList{"期　末", "期　初"} << 2 << 0 << 2;
    QTest::newRow("years over their amounts") << QStringList{"本年", "上年"} << 2 << 0 << 2;
    QTest::newRow("years, whose amounts") << QStringList{"本年(合并)", "上年(合并)"} << 2 << 0 << 2;
    // Words over one line of figures head no run of amounts, nor does a
    // word over another's column.
    QTest::newRow("over a single line") << QStringList{"期末", "期初"} << 1 << 0 << 0;
    QTest::newRow("amounts under the second alone") << QStringList{"期末", "期初"} << 3 << 1 << 0;
    // Pieces of a heading spread over boxes (期末 | 余额) make one heading.
    QTest::newRow("headings in pieces") << QStringList{"期末|余额", "年初|余额"} << 3 << 0 << 2;
}

// A bare 期末 or 年初 heads the amounts under it: the print's short heading.
void StatementHeadingRowTest::BarePeriodWords()
{
    QFETCH(QStringList, headings);
    QFETCH(int, amountRows);
    QFETCH(int, amountsFrom);
    QFETCH(int, columns);
    QList<TextBox> boxes{Box(QStringLiteral("项目"), 20, 40)};
    for (int k = 0; k < headings.size(); ++k) {
        const QStringList pieces = headings.at(k).split(QLatin1Char('|'));
        // Pieces stand over the amounts' left, as a centred heading's do.
        for (int p = 0; p < pieces.size(); ++p) {
            const double left = pieces.size() > 1 ? 250 + 130 * k + 27 * p : 200 + 130 * k;
            boxes << Box(pieces.at(p), left, left + (pieces.size() > 1 ? 25 : 30));
        }
    }
    for (int r = 0; r < amountRows; ++r) {
        boxes << Box(QStringLiteral("货币资金"), 20, 60, 680 - 20 * r);
        for (int k = amountsFrom; k < headings.size(); ++k)
            boxes << Box(QStringLiteral("1,250,000.00"), 270 + 130 * k, 320 + 130 * k, 680 - 20 * r);
    }
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QCOMPARE(header.Found() ? header.amountColumns : 0, columns);
}

void StatementHeadingRowTest::CompaniesHeadingTheirColumns_data()
{
    const QString first = QStringLiteral("华东精工机械股份有限公司");
    const QString second = QStringLiteral("华东精工（苏州）有限公司");
    const QStringList heads{"期末余额", "上年年末余额", "期末余额", "上年年末余额"};
    const QStringList joined{first + heads.at(0), first + heads.at(1), second + heads.at(2), second + heads.at(3)};
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<TextBox>>("names");  // over the heading row
    QTest::addColumn<QStringList>("words");     // the amount columns' headings read
    // An office suite's print wraps each heading cell: the name over its heading.
    QTest::newRow("each name over its heading")
        << heads
        << QList<TextBox>{Box(first, 200, 310, 714), Box(first, 330, 440, 714), Box(second, 460, 570, 714),
                          Box(second, 590, 700, 714)}
        << joined;
    // A row of names, each merged over its pair.
    QTest::newRow("each name over its pair, higher up")
        << heads << QList<TextBox>{Box(first, 280, 380, 728), Box(second, 540, 640, 728)} << joined;
    QTest::newRow("names in the headings") << joined << QList<TextBox>{} << joined;
    QTest::newRow("a name in a heading, its period words after it")
        << QStringList{first + "本期金额", first + "上期金额", second + "本期金额", second + "上期金额"}
        << QList<TextBox>{}
        << QStringList{first + "本期金额", first + "上期金额", second + "本期金额", second + "上期金额"};
    // One company's name over its columns heads them as a statement of one.
    QTest::newRow("one company over its columns")
        << QStringList{"期末余额", "上年年末余额"} << QList<TextBox>{Box(first, 200, 310, 714), Box(first, 330, 440, 714)}
        << QStringList{"期末余额", "上年年末余额"};
}

// Several companies side by side: each amount column's heading names the
// company over it, however the print sets the name.
void StatementHeadingRowTest::CompaniesHeadingTheirColumns()
{
    QFETCH(QStringList, headings);
    QFETCH(QList<TextBox>, names);
    QFETCH(QStringList, words);
    const QList<TextBox> boxes = names + HeadingRow(headings);
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QVERIFY(header.Found());
    QCOMPARE(header.amountColumns, words.size());
    QCOMPARE(HeadingWords(header), QStringList({QStringLiteral("项目"), QStringLiteral("行次")}) + words);
    QCOMPARE(header.headingPieces.size(), words == headings ? 0 : names.size());
}

QTEST_GUILESS_MAIN(StatementHeadingRowTest)
void StatementHeadingRowTest::YearsOverTheirAmounts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("above");     // over the row: nothing, a page's number, a line of amounts
    QTest::addColumn<QString>("beside");    // a figure on the row before the years
    QTest::addColumn<int>("amountRows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("claimsAt");  // the year the claims' side's heading stands before; -1: one-sided
    QTest::addColumn<bool>("joined");   // the claims' heading one box with the year before it, its parts apart
    const QString none;
    QTest::newRow("years with 年 under 科目")
        << "科目" << QStringList{"2024年", "2023年"} << none << none << 3 << 2 << -1 << false;
    QTest::newRow("bare years under 报告日期")
        << "报告日期" << QStringList{"2024", "2023"} << none << none << 3 << 2 << -1 << false;
    QTest::newRow("five years") << "报告日期" << QStringList{"2024", "2023", "2022", "2021", "2020"} << none << none << 2
                                << 5 << -1 << false;
    QTest::newRow("the earlier first") << "项目" << QStringList{"2023", "2024"} << none << none << 3 << 2 << -1 << false;
    QTest::newRow("years' 年度") << "项目" << QStringList{"2024年度", "2023年度"} << none << none << 3 << 2 << -1 << false;
    QTest::newRow("both sides of a balance sheet") << "资产" << QStringList{"2024", "2023", "2024", "2023"} << none << none
                                                   << 3 << 4 << 2 << false;
    QTest::newRow("the claims' heading run into the year before it")
        << "资产" << QStringList{"2024", "2023", "2024", "2023"} << none << none << 3 << 4 << 2 << true;
    QTest::newRow("under a page's number")
        << "报告日期" << QStringList{"2024", "2023"} << "page" << none << 3 << 2 << -1 << false;
    // A line's figures that read as years head nothing: under another
    // line, beside a line's number, out of order, over one line alone.
    QTest::newRow("under a line of amounts")
        << "报告日期" << QStringList{"2024", "2023"} << "line" << none << 3 << 0 << -1 << false;
    QTest::newRow("beside a line's number")
        << "报告日期" << QStringList{"2024", "2023"} << none << "12" << 3 << 0 << -1 << false;
    QTest::newRow("out of order")
        << "报告日期" << QStringList{"2024", "2022", "2023"} << none << none << 3 << 0 << -1 << false;
    QTest::newRow("one year") << "报告日期" << QStringList{"2024"} << none << none << 3 << 0 << -1 << false;
    QTest::newRow("over a single line")
        << "报告日期" << QStringList{"2024", "2023"} << none << none << 1 << 0 << -1 << false;
}

// Years alone head a data site's amount columns (报告日期 | 2024 | 2023) as
// 2024年度 heads them, where they stand over the amounts as headings do.
void StatementHeadingRowTest::YearsOverTheirAmounts()
{
    QFETCH(QString, label);
    QFETCH(QStringList, years);
    QFETCH(QString, above);
    QFETCH(QString, beside);
    QFETCH(int, amountRows);
    QFETCH(int, columns);
    QFETCH(int, claimsAt);
    QFETCH(bool, joined);
    QList<TextBox> boxes{Box(label, 20, 60)};
    QStringList words{label};
    const auto at = [claimsAt](int k) { return 200 + 130 * (claimsAt >= 0 && k >= claimsAt ? k + 1 : k); };
    const TextBox claims = Box(QStringLiteral("负债和所有者权益"), at(claimsAt) - 130, at(claimsAt) - 60);
    if (claimsAt >= 0 && !joined)
        boxes << claims;
    if (above == QStringLiteral("page"))
        boxes << Box(QStringLiteral("1"), 296, 299, 740);
    if (above == QStringLiteral("line"))
        boxes << Box(QStringLiteral("应收账款"), 20, 60, 720) << Box(QStringLiteral("8,615.40"), 260, 320, 720);
    if (!beside.isEmpty())
        boxes << Box(beside, 150, 160);
    // Left in their cells, as a sheet's text; the amounts right.
    for (int k = 0; k < years.size(); ++k) {
        if (k == claimsAt)
            words << QStringLiteral("负债和所有者权益");
        TextBox year = Box(years.at(k), at(k), at(k) + 40);
        if (joined && k + 1 == claimsAt) {
            const QList<TextBox> parts{year, claims};
            year.text = years.at(k) + QStringLiteral(" ") + claims.text;
            year.right = claims.right;
            year.parts = parts;
        }
        boxes << year;
        words << years.at(k);
    }
    for (int r = 0; r < amountRows; ++r) {
        boxes << Box(QStringLiteral("货币资金"), 20, 60, 680 - 20 * r);
        if (claimsAt >= 0)
            boxes << Box(QStringLiteral("短期借款"), at(claimsAt) - 130, at(claimsAt) - 90, 680 - 20 * r);
        for (int k = 0; k < years.size(); ++k)
            boxes << Box(QStringLiteral("12406.15"), at(k) + 60, at(k) + 120, 680 - 20 * r);
    }
    const StatementHeader header = FindStatementHeader(boxes, boxes);
    QCOMPARE(header.Found() ? header.amountColumns : 0, columns);
    if (columns > 0)
        QCOMPARE(HeadingWords(header), words);
}

#include "statement_heading_row_test.moc"
