#include "vavorari/import/statement_page_layout.h"
#include "tests/vavorari/import/text_box_fixture.h"
#include "vavorari/import/statement_amount_text.h"

#include <QtTest>

// Pages whose table cells set their lines at the cell's middle (a web
// table's cells, as a browser prints them or an office suite imports them):
// a name or an amount wrapped in its cell stands over and under the row's
// other cells.

namespace {

constexpr double kGlyph = 11.5;       // a name's glyph's width
constexpr double kGlyphHeight = 11.0;
constexpr double kLinePitch = 17.0;   // a cell's lines, centre to centre
constexpr double kDigit = 6.1;
constexpr double kDigitHeight = 8.8;

struct Side
{
    double nameLeft;
    double amountRights[2];
};

const Side kAssets = {54.0, {199.0, 279.0}};
const Side kClaims = {289.0, {462.0, 542.0}};

// A name's lines, top first, each centred on its line.
void NameLines(QList<TextBox> &page, const QStringList &lines, double left, double top)
{
    for (int k = 0; k < lines.size(); ++k) {
        const double centre = top - kLinePitch * k;
        page << Box(lines.at(k), left, centre - kGlyphHeight / 2, left + kGlyph * lines.at(k).size(),
                    centre + kGlyphHeight / 2);
    }
}

double Width(const QString &text)
{
    double width = 0.0;
    for (const QChar c : text)
        width += c.isDigit() ? kDigit : 1.9;
    return width;
}

// An amount right-aligned at right, whole or in the glyph pieces a browser
// gives it, its separators hanging from the digits' foot.
void Amount(QList<TextBox> &page, const QString &text, double right, double centre, bool pieces)
{
    const double bottom = centre - kDigitHeight / 2;
    const double width = Width(text);
    if (!pieces) {
        page << Box(text, right - width, bottom, right, bottom + kDigitHeight);
        return;
    }
    double left = right - width;
    QString digits;
    const auto flush = [&]() {
        if (digits.isEmpty())
            return;
        page << Box(digits, left, bottom, left + kDigit * digits.size(), bottom + kDigitHeight);
        left += kDigit * digits.size();
        digits.clear();
    };
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits += c;
            continue;
        }
        flush();
        page << Box(QString(c), left, bottom - 1.9, left + 1.9, bottom + 1.5);
        left += 1.9;
    }
    flush();
}

double Number(const QString &text)
{
    double number = 0.0;
    return ReadStatementAmount(text, &number) == StatementAmount::Number ? number : qQNaN();
}

int RowNamed(const WorkbookSheet &sheet, const QString &name)
{
    for (int r = 0; r < sheet.LastRow(); ++r) {
        if (sheet.CellText(r, 0) == name)
            return r;
    }
    return -1;
}

struct Line
{
    QStringList assets;
    QStringList assetsAmounts;
    QStringList claims;
    QStringList claimsAmounts;
};

enum class CellAlign { Top, Middle, Bottom };

// A two-sided balance sheet printed from a web table, its claims' heading
// over the given lines: each name's lines centred on its row's middle, the
// row's amounts there (or, a Word table's cells set at their top or their
// foot, each name's lines from the row's first or up to its last line, the
// amounts on it). Read, each name's lines are its own column's, and the
// amounts between them are its.
void CheckTwoSidedPage(const QStringList &heading, const QList<Line> &lines, bool pieces, double padding,
                       CellAlign align = CellAlign::Middle)
{
    QList<TextBox> page;
    const double headingCentre = 708.0;
    const auto headingBox = [&](const QString &text, double left) {
        page << Box(text, left, headingCentre - kGlyphHeight / 2, left + kGlyph * text.size(),
                    headingCentre + kGlyphHeight / 2);
    };
    headingBox(QStringLiteral("资产"), 54.0);
    headingBox(QStringLiteral("期末余额"), 122.0);
    headingBox(QStringLiteral("年初余额"), 209.0);
    headingBox(QStringLiteral("期末余额"), 385.0);
    headingBox(QStringLiteral("年初余额"), 472.0);
    NameLines(page, heading, kClaims.nameLeft, headingCentre + kLinePitch * (heading.size() - 1) / 2.0);
    double top = headingCentre - kLinePitch * (heading.size() + 1) / 2.0 - padding;
    for (const Line &line : lines) {
        const int count = std::max(line.assets.size(), line.claims.size());
        const double bottom = top - kLinePitch * (count - 1);
        const double middle = align == CellAlign::Top      ? top
                              : align == CellAlign::Bottom ? bottom
                                                           : top - kLinePitch * (count - 1) / 2.0;
        const auto nameTop = [&](const QStringList &name) {
            return align == CellAlign::Top      ? top
                   : align == CellAlign::Bottom ? bottom + kLinePitch * (name.size() - 1)
                                                : middle + kLinePitch * (name.size() - 1) / 2.0;
        };
        NameLines(page, line.assets, kAssets.nameLeft, nameTop(line.assets));
        NameLines(page, line.claims, kClaims.nameLeft, nameTop(line.claims));
        for (int c = 0; c < line.assetsAmounts.size(); ++c)
            Amount(page, line.assetsAmounts.at(c), kAssets.amountRights[c], middle, pieces);
        for (int c = 0; c < line.claimsAmounts.size(); ++c)
            Amount(page, line.claimsAmounts.at(c), kClaims.amountRights[c], middle, pieces);
        top -= kLinePitch * count + padding;
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int header = RowNamed(sheet, QStringLiteral("资产"));
    QVERIFY(header >= 0);
    QCOMPARE(sheet.CellText(header, 3), heading.join(QString()));
    for (const Line &line : lines) {
        if (line.assetsAmounts.isEmpty())
            continue;
        const QString assets = line.assets.join(QString());
        const int row = RowNamed(sheet, assets);
        QVERIFY2(row > header, qPrintable(assets));
        QCOMPARE(sheet.CellText(row, 3), line.claims.join(QString()));
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(sheet.CellNumber(row, 1 + c), Number(line.assetsAmounts.at(c)));
            if (!line.claimsAmounts.isEmpty())
                QCOMPARE(sheet.CellNumber(row, 4 + c), Number(line.claimsAmounts.at(c)));
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(CellAlign)

class StatementCentredCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void TwoSidedNamesWrappedAroundTheirAmounts_data();
    void TwoSidedNamesWrappedAroundTheirAmounts();
    void ANameOverThreeLinesFiguredInTheMiddle_data();
    void ANameOverThreeLinesFiguredInTheMiddle();
    void AmountsWrappedAroundTheirRowsMiddle_data();
    void AmountsWrappedAroundTheirRowsMiddle();
    void ACentredCellEndsItsPage();
};

void StatementCentredCellsTest::TwoSidedNamesWrappedAroundTheirAmounts_data()
{
    QTest::addColumn<QStringList>("heading");  // the claims' heading's lines in its cell
    QTest::addColumn<bool>("pieces");          // amounts in glyph pieces
    QTest::addColumn<double>("padding");       // between a row's cells' last and the next row's first lines
    const QStringList narrow = {QStringLiteral("负债和"), QStringLiteral("所有者"), QStringLiteral("权益"),
                                QStringLiteral("（或股"), QStringLiteral("东权"), QStringLiteral("益）")};
    const QStringList wider = {QStringLiteral("负债和所有"), QStringLiteral("者权益（或"), QStringLiteral("股东权益）")};
    QTest::newRow("six heading lines, amounts whole") << narrow << false << 7.0;
    QTest::newRow("six heading lines, amounts in pieces") << narrow << true << 7.0;
    QTest::newRow("three heading lines, amounts whole") << wider << false << 7.0;
    QTest::newRow("three heading lines, amounts in pieces") << wider << true << 7.0;
    // Rows hardly further apart than a cell's lines.
    QTest::newRow("rows close, amounts whole") << wider << false << 3.0;
    QTest::newRow("rows close, amounts in pieces") << narrow << true << 3.0;
}

// A two-sided balance sheet printed from a web table: both sides' names
// wrap in their narrow cells, each over as many lines as it needs, the
// row's amounts at its middle; the claims' heading wraps too. Each name's
// lines are its own column's, and the amounts between them are its.
void StatementCentredCellsTest::TwoSidedNamesWrappedAroundTheirAmounts()
{
    QFETCH(QStringList, heading);
    QFETCH(bool, pieces);
    QFETCH(double, padding);
    const QList<Line> lines = {
        {{QStringLiteral("流动"), QStringLiteral("资"), QStringLiteral("产：")}, {}, {QStringLiteral("流动负债：")}, {}},
        {{QStringLiteral("货币"), QStringLiteral("资金")}, {"1,901,560.40", "986,210.40"},
         {QStringLiteral("短期借款")}, {"1,500,000.00", "1,800,000.00"}},
        {{QStringLiteral("交易"), QStringLiteral("性金"), QStringLiteral("融资"), QStringLiteral("产")}, {"0.00", "0.00"},
         {QStringLiteral("应付账款")}, {"1,386,500.00", "1,254,800.00"}},
        {{QStringLiteral("预付"), QStringLiteral("账款")}, {"156,800.00", "132,500.00"},
         {QStringLiteral("应付职工薪"), QStringLiteral("酬")}, {"325,600.00", "298,400.00"}},
        {{QStringLiteral("无形"), QStringLiteral("资产")}, {"612,000.00", "655,000.00"},
         {QStringLiteral("非流动负债"), QStringLiteral("合计")}, {"1,000,000.00", "1,200,000.00"}},
        {{QStringLiteral("长期"), QStringLiteral("待摊"), QStringLiteral("费用")}, {"84,000.00", "126,000.00"},
         {QStringLiteral("负债合计")}, {"4,663,600.00", "4,955,500.00"}},
        {{QStringLiteral("存货")}, {"1,512,000.00", "1,491,000.00"},
         {QStringLiteral("其他应付款")}, {"95,200.00", "88,600.00"}},
        // The other side's group over more lines, the amounts on one of them.
        {{QStringLiteral("非流"), QStringLiteral("动资"), QStringLiteral("产合"), QStringLiteral("计")},
         {"4,561,200.00", "4,901,600.00"},
         {QStringLiteral("所有者"), QStringLiteral("权益"), QStringLiteral("（或股"), QStringLiteral("东权"),
          QStringLiteral("益）：")},
         {}},
        {{QStringLiteral("资产"), QStringLiteral("总计")}, {"10,360,160.40", "9,706,610.40"},
         {QStringLiteral("实收资本")}, {"3,000,000.00", "3,000,000.00"}},
    };
    CheckTwoSidedPage(heading, lines, pieces, padding);
}

void StatementCentredCellsTest::ANameOverThreeLinesFiguredInTheMiddle_data()
{
    QTest::addColumn<bool>("pieces");
    QTest::addColumn<CellAlign>("align");
    QTest::addColumn<double>("padding");
    QTest::newRow("amounts whole") << false << CellAlign::Middle << 7.0;
    QTest::newRow("amounts in pieces") << true << CellAlign::Middle << 7.0;
    // A Word table's cells set at their top or their foot, its rows hardly
    // further apart than a cell's lines: the amounts beside a name's first
    // or last line, the other two its too.
    QTest::newRow("cells at their top") << false << CellAlign::Top << 0.5;
    QTest::newRow("cells at their top, rows apart") << false << CellAlign::Top << 7.0;
    QTest::newRow("cells at their foot") << false << CellAlign::Bottom << 0.5;
    QTest::newRow("cells at their foot, rows apart") << false << CellAlign::Bottom << 7.0;
}

// A narrow claims column wraps 应付职工薪酬 over three lines, its amounts
// beside the middle one, between names of two lines with their own
// amounts: its first line is no rest of 合同负债, its last no first line of
// 应交税费. A Word table's cells set at their top or their foot put the
// amounts beside a name's first or last line: its other two lines are its.
void StatementCentredCellsTest::ANameOverThreeLinesFiguredInTheMiddle()
{
    QFETCH(bool, pieces);
    QFETCH(CellAlign, align);
    QFETCH(double, padding);
    const QList<Line> lines = {
        {{QStringLiteral("流动资产：")}, {}, {QStringLiteral("流动负债：")}, {}},
        {{QStringLiteral("货币资金")},
         {"7,194,320.72", "6,470,367.58"},
         {QStringLiteral("短期"), QStringLiteral("借款")},
         {"7,888,618.91", "7,339,197.15"}},
        {{QStringLiteral("其他"), QStringLiteral("应收"), QStringLiteral("款")},
         {"801,970.27", "706,735.65"},
         {QStringLiteral("合同"), QStringLiteral("负债")},
         {"2,850,839.57", "2,509,611.77"}},
        {{QStringLiteral("存货")},
         {"11,458,677.58", "10,444,177.58"},
         {QStringLiteral("应付"), QStringLiteral("职工"), QStringLiteral("薪酬")},
         {"1,974,852.78", "1,779,354.94"}},
        {{QStringLiteral("合同"), QStringLiteral("资产")},
         {"1,480,022.59", "1,347,264.32"},
         {QStringLiteral("应交"), QStringLiteral("税费")},
         {"1,069,990.07", "966,173.25"}},
        {{QStringLiteral("预付"), QStringLiteral("款项")},
         {"1,732,743.62", "1,580,920.21"},
         {QStringLiteral("其他"), QStringLiteral("应付"), QStringLiteral("款")},
         {"1,625,286.85", "1,481,033.37"}},
        // Its first line alone a line of the forms (所有者权益), no more.
        {{QStringLiteral("无形"), QStringLiteral("资产")},
         {"612,000.00", "655,000.00"},
         {QStringLiteral("所有者权益（或股"), QStringLiteral("东权益）合"), QStringLiteral("计")},
         {"5,210,480.30", "4,986,120.75"}},
    };
    CheckTwoSidedPage({QStringLiteral("负债和所有"), QStringLiteral("者权益（或"), QStringLiteral("股东权益）")}, lines,
                      pieces, padding, align);
}

void StatementCentredCellsTest::AmountsWrappedAroundTheirRowsMiddle_data()
{
    QTest::addColumn<QString>("current");  // 期末余额, its lines split by |
    QTest::addColumn<QString>("prior");    // 年初余额
    QTest::addColumn<bool>("pieces");
    QTest::addColumn<double>("pitch");  // the amount's lines, centre to centre
    QTest::addColumn<double>("gap");    // from the 期末余额 cell's amount to the 年初余额 cell's
    QTest::newRow("the prior amount's cents") << "2,180,000.00" << "2,143,000.0|0" << false << 14.5 << 6.0;
    QTest::newRow("the prior amount's cents, in pieces") << "2,180,000.00" << "2,143,000.0|0" << true << 14.5 << 6.0;
    QTest::newRow("both amounts' cents") << "10,360,160.4|0" << "9,706,610.4|0" << false << 14.5 << 6.0;
    QTest::newRow("both amounts' cents, in pieces") << "10,360,160.4|0" << "9,706,610.4|0" << true << 14.5 << 6.0;
    QTest::newRow("after its point") << "4,561,200.00" << "4,901,600.|00" << true << 14.5 << 6.0;
    // Lines so close that the first stands on the name's row.
    QTest::newRow("close lines, the prior amount's cents") << "2,180,000.00" << "2,143,000.0|0" << false << 10.0 << 6.0;
    QTest::newRow("close lines, both amounts' cents") << "10,360,160.4|0" << "9,706,610.4|0" << true << 10.0 << 6.0;
    // The 期末余额 amount ending a few points short of it.
    QTest::newRow("columns close") << "35,110,071.43" << "32,879,881.7|5" << true << 14.5 << 4.0;
}

// An office suite's import of a web table sets each cell's lines at the
// row's middle and its amounts at its cell's left: an amount its narrow
// cell wrapped stands over and under the name beside it, the row's other
// amounts between its lines, and is that whole amount on the name's line.
void StatementCentredCellsTest::AmountsWrappedAroundTheirRowsMiddle()
{
    QFETCH(QString, current);
    QFETCH(QString, prior);
    QFETCH(bool, pieces);
    QFETCH(double, pitch);
    QFETCH(double, gap);
    constexpr double kCurrentLeft = 143.0;
    double currentWidth = 0.0;
    for (const QString &line : current.split(QLatin1Char('|')))
        currentWidth = std::max(currentWidth, Width(line));
    const double priorLeft = kCurrentLeft + currentWidth + gap;
    QList<TextBox> page = {Box("项目", 44, 700, 64, 710), Box("期末余额", 143, 700, 183, 710),
                           Box("年初余额", priorLeft, 700, priorLeft + 40, 710)};
    const auto amountAt = [&page, pieces](const QString &text, double left, double centre) {
        Amount(page, text, left + Width(text), centre, pieces);
    };
    // The cell's lines, the first over the row's middle and the rest under it.
    const auto cell = [&](const QString &text, double left, double middle) {
        const QStringList lines = text.split(QLatin1Char('|'));
        for (int k = 0; k < lines.size(); ++k)
            amountAt(lines.at(k), left, middle + pitch * ((lines.size() - 1) / 2.0 - k));
    };
    const auto name = [&page](const QString &text, double middle) {
        page << Box(text, 44, middle - 4.6, 44 + 9.5 * text.size(), middle + 4.6);
    };
    double middle = 680;
    name(QStringLiteral("货币资金"), middle);
    cell("1,901,560.40", kCurrentLeft, middle);
    cell("986,210.40", priorLeft, middle);
    middle -= 24;
    name(QStringLiteral("应收账款"), middle);
    cell(current, kCurrentLeft, middle);
    cell(prior, priorLeft, middle);
    middle -= 24;
    name(QStringLiteral("存货"), middle);
    cell("1,512,000.00", kCurrentLeft, middle);
    cell("88,600.00", priorLeft, middle);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowNamed(sheet, QStringLiteral("应收账款"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 1), Number(QString(current).remove(QLatin1Char('|'))));
    QCOMPARE(sheet.CellNumber(row, 2), Number(QString(prior).remove(QLatin1Char('|'))));
    QCOMPARE(sheet.CellText(row + 1, 0), QStringLiteral("存货"));
    QCOMPARE(sheet.CellNumber(row + 1, 1), 1512000.0);
}

// A page's last cell, its amounts at its middle between its name's lines,
// ends on the page: the next page's first cell, wrapped as narrowly, is a
// line of its own and no rest of it.
void StatementCentredCellsTest::ACentredCellEndsItsPage()
{
    QList<TextBox> first = {Box("资产负债表", 200, 780, 260, 790), Box("资产", 54, 702.5, 77, 713.5),
                            Box("期末余额", 122, 702.5, 168, 713.5), Box("年初余额", 209, 702.5, 255, 713.5)};
    const auto line = [](QList<TextBox> &page, const QStringList &names, const QStringList &amounts, double top) {
        const double middle = top - kLinePitch * (names.size() - 1) / 2.0;
        NameLines(page, names, kAssets.nameLeft, top);
        for (int c = 0; c < amounts.size(); ++c)
            Amount(page, amounts.at(c), kAssets.amountRights[c], middle, true);
        return top - kLinePitch * names.size() - 3.0;
    };
    double top = line(first, {QStringLiteral("货币"), QStringLiteral("资金")}, {"1,901,560.40", "986,210.40"}, 680);
    top = line(first, {QStringLiteral("存货")}, {"1,512,000.00", "1,491,000.00"}, top);
    line(first, {QStringLiteral("长期"), QStringLiteral("待摊"), QStringLiteral("费用")}, {"84,000.00", "126,000.00"}, top);
    QList<TextBox> next;
    top = line(next, {QStringLiteral("非流"), QStringLiteral("动资"), QStringLiteral("产合"), QStringLiteral("计")},
               {"4,561,200.00", "4,901,600.00"}, 780);
    line(next, {QStringLiteral("资产"), QStringLiteral("总计")}, {"10,360,160.40", "9,706,610.40"}, top);
    StatementHeader carried;
    bool continued = false;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), first, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int last = RowNamed(sheet, QStringLiteral("长期待摊费用"));
    QVERIFY(last >= 0);
    QCOMPARE(sheet.CellNumber(last, 1), 84000.0);
    const WorkbookSheet after = RebuildSheetRowsFromTextBoxes(2, QString(), next, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    QVERIFY(carried.restOfNames.isEmpty() || carried.restOfNames.join(QString()).isEmpty());
    const int row = RowNamed(after, QStringLiteral("非流动资产合计"));
    QVERIFY(row >= 0);
    QCOMPARE(after.CellNumber(row, 1), 4561200.0);
    QCOMPARE(after.CellNumber(row, 2), 4901600.0);
}

QTEST_GUILESS_MAIN(StatementCentredCellsTest)
#include "statement_centred_cells_test.moc"
