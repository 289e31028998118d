/*
 * Checks six section builders one by one: current accounts, revenue with costs, owners' equity,
 * assets, taxes payable and profit gains. Each takes statements and adds to NativeTemplateEdits
 * the pages to delete, the texts, table rows and charts, and where needed the copied pages.
 * Balance supplies a minimal statement set that a test fills with just the lines it is about. The
 * expected pages, cell texts and positions are exact, so a change of layout or rounding in a
 * builder shows here before a deck is written. A section without data is not an error: its pages
 * are deleted and the call succeeds.
 */
#include "reports/native/sections/asset_risk_pages.h"
#include "reports/native/sections/current_accounts_pages.h"
#include "reports/native/sections/owners_equity_pages.h"
#include "reports/native/sections/profit_gains_pages.h"
#include "reports/native/sections/revenue_cost_expense_pages.h"
#include "reports/native/sections/taxes_payable_pages.h"
#include "tests/reports/native/sections/deck_statements.h"

#include <QGuiApplication>
#include <QtTest>

#include <limits>

namespace {

// The unit is stored twice, for the balance items and for the income figures, and both must agree
// or the amounts of one part would be scaled wrongly. No income line is set here; the tests add
// theirs through figures.
FinancialStatementSet Balance(const QList<StatementItem> &items, const QString &unit = QStringLiteral("元"))
{
    FinancialStatementSet set;
    set.unit = unit;
    set.figures.unit = unit;
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.figures.currentLabel = QStringLiteral("本期金额");
    set.figures.comparisonLabel = QStringLiteral("上期金额");
    set.items = items;
    return set;
}

// Both ends are included, in ascending order, which is also the order the deleted pages are
// compared in.
QVector<int> Range(int from, int to)
{
    QVector<int> pages;
    for (int page = from; page <= to; ++page)
        pages << page;
    return pages;
}

// Returns the first text entry for a page, or nullptr if the page has none. The pointer leads into
// edits.texts, so it holds only as long as that object lives and its list is not changed.
const NativeTextReplacement *TextsOf(const NativeTemplateEdits &edits, int page)
{
    for (const NativeTextReplacement &texts : edits.texts) {
        if (texts.page == page)
            return &texts;
    }
    return nullptr;
}

}   // namespace

class SectionPagesTest : public QObject
{
    Q_OBJECT
private slots:
    void currentAccountsOne()
    {
        NativeTemplateEdits deck;
        QString error;
        // One account with 20,000 元, printed as 20,000 / 10,000 = 2.00万元.
        const FinancialStatementSet set = Balance({DeckStatementItem(QStringLiteral("应付账款"), 0, 20000)});
        QVERIFY2(BuildCurrentAccountsPages(set, 1, 1, 6, 1, QColor(), deck, error), qPrintable(error));
        // The summary page depends on the number of accounts: one account uses page 14, five use
        // 18 and nine use 20. The other layouts have to be deleted.
        const NativeTextReplacement *summary = TextsOf(deck, 14);
        QVERIFY(summary);
        QCOMPARE(summary->replacements.keys(), (QList<QString> {"1-1", "1-2", "1-3"}));
        QCOMPARE(summary->replacements.value(QStringLiteral("1-2")).text, QStringLiteral("2.00万元"));
        QCOMPARE(summary->replacements.value(QStringLiteral("1-3")).text, QStringLiteral("应付未付的采购款项"));
        for (const int page : Range(15, 20))
            QVERIFY(deck.deletedPages.contains(page));
        // Page 22 takes the table rows that do not fit on page 21, and a single row leaves nothing
        // for it.
        QVERIFY(deck.deletedPages.contains(22));
        QCOMPARE(deck.tableFills.size(), 1);
        QCOMPARE(deck.tableFills.first().page, 21);
        QCOMPARE(deck.tableFills.first().rows.size(), 1);
        QCOMPARE(deck.tableFills.first().rows.first().size(), 4);
        QCOMPARE(deck.pictures.size(), 1);
        QCOMPARE(deck.pictures.first().name, QStringLiteral("wl.png"));
        // One centimetre is 360,000 units in the file, and 6.60 x 360,000 = 2,376,000. A layout
        // unit is about 0.0249 cm, and the product is rounded to hundredths of a centimetre before
        // it is converted.
        QCOMPARE(deck.pictures.first().x, qint64(2376000));   // 265 units, 6.60 cm
        QCOMPARE(deck.pictures.first().cy, qint64(3675600));  // 410 units
    }

    void currentAccountsKeyBox()
    {
        // Five accounts, the largest two tied; 预付款项 stands in for 预付账款.
        const FinancialStatementSet set = Balance(
            {DeckStatementItem(QStringLiteral("应收账款"), 0, 9000), DeckStatementItem(QStringLiteral("预付款项"), 0, 5000),
             DeckStatementItem(QStringLiteral("其他应收款"), 0, -9000), DeckStatementItem(QStringLiteral("应付账款"), 0, 100),
             DeckStatementItem(QStringLiteral("合同负债"), 0, 700)});
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildCurrentAccountsPages(set, 1, 1, 8, 1, QColor(), deck, error), qPrintable(error));
        const NativeTextReplacement *summary = TextsOf(deck, 18);
        QVERIFY(summary);
        // The page shows the account under its usual name even though the statement used the other
        // one.
        QCOMPARE(summary->replacements.value(QStringLiteral("2-1")).text, QStringLiteral("预付账款"));
        QCOMPARE(summary->replacements.value(QStringLiteral("2-2")).text, QStringLiteral("0.50万元"));
        // Five accounts leave the sixth box of the page free, and it takes the key figure instead.
        QCOMPARE(summary->replacements.value(QStringLiteral("6-1")).text, QStringLiteral("关键指标"));
        QCOMPARE(summary->replacements.value(QStringLiteral("6-2")).text, QStringLiteral("应收账款并列最大"));
        QCOMPARE(summary->replacements.value(QStringLiteral("6-3")).text, QStringLiteral("绝对金额与其他最大科目相同"));
        // Five rows are the most that page 21 holds, so page 22 still goes.
        QCOMPARE(deck.tableFills.first().rows.size(), 5);
        QVERIFY(deck.deletedPages.contains(22));
    }

    void currentAccountsNine()
    {
        QList<StatementItem> items;
        for (const char *name : {"应收账款", "应收票据", "预付账款", "其他应收款", "应付账款", "应付票据", "预收账款",
                                 "其他应付款", "合同负债"})
            items << DeckStatementItem(QString::fromUtf8(name), 0, 1000);
        // Index 3 of the list above. The largest account is named in the key box, and its fifth
        // character is what calls for the smaller font checked below.
        items[3].closing = 50000;   // 其他应收款, five characters, the largest
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildCurrentAccountsPages(Balance(items), 1, 1, 6, 0, QColor(), deck, error), qPrintable(error));
        const NativeTextReplacement *summary = TextsOf(deck, 20);
        QVERIFY(summary);
        // The key box comes after the nine accounts, hence number 10.
        QCOMPARE(summary->replacements.value(QStringLiteral("10-2")).text, QStringLiteral("其他应收款占比突出"));
        QCOMPARE(summary->replacements.value(QStringLiteral("10-2")).fontSize, 2200);
        // Nine rows are split 5 + 4 over the two table pages.
        QCOMPARE(deck.tableFills.at(0).rows.size(), 5);
        QCOMPARE(deck.tableFills.at(1).rows.size(), 4);
        QCOMPARE(deck.pictures.first().x, qint64(6256800));    // 698 units
        QCOMPARE(deck.pictures.first().cy, qint64(5648400));   // 630 units
    }

    void currentAccountsNone()
    {
        NativeTemplateEdits deck;
        QString error;
        // No accounts at all: the call succeeds and the whole section, its conclusion pages
        // included, is deleted.
        QVERIFY(BuildCurrentAccountsPages(Balance({}), 1, 1, 6, 0, QColor(), deck, error));
        QCOMPARE(deck.deletedPages, Range(14, 31));
        QVERIFY(deck.texts.isEmpty() && deck.pictures.isEmpty());
        NativeTemplateEdits bad;
        // An infinite amount is refused, and the check comes before the first edit, so nothing of
        // the section is left in the deck.
        QVERIFY(!BuildCurrentAccountsPages(
            Balance({DeckStatementItem(QStringLiteral("应收账款"), 0, std::numeric_limits<double>::infinity())}), 1, 1,
            6, 0, QColor(), bad, error));
        QCOMPARE(error, QStringLiteral("往来款项金额无效"));
        QVERIFY(bad.texts.isEmpty() && bad.deletedPages.isEmpty());
    }

    void revenueCostExpense()
    {
        FinancialStatementSet set = DeckStatements();
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildRevenueCostExpensePages(set, 1, 1, 6, {}, deck, error), qPrintable(error));
        // Pages 32 and 34 have the comparison columns, 33 and 35 are their counterparts without
        // them. Each table uses one page of its pair and deletes the other.
        QVERIFY(deck.deletedPages.contains(33) && deck.deletedPages.contains(35));
        QCOMPARE(deck.tableFills.at(0).page, 32);
        QCOMPARE(deck.tableFills.at(0).rows.at(0).size(), 4);
        QCOMPARE(deck.tableFills.at(0).rows.at(2).at(0), QStringLiteral("收入成本率"));
        QCOMPARE(deck.tableFills.at(1).page, 34);
        QCOMPARE(deck.tableFills.at(1).rows.at(0).size(), 5);
        QCOMPARE(deck.cellEdits.at(0).text, QStringLiteral("上期金额(万元)"));
        QCOMPARE(deck.pictures.size(), 2);
        QCOMPARE(deck.pictures.at(1).name, QStringLiteral("srcbfy2.png"));
        QVERIFY(TextsOf(deck, 32) && TextsOf(deck, 34));

        // A cumulative second column: the one-column layouts, one header cell each.
        set.figures.comparisonCumulative = true;
        NativeTemplateEdits cumulative;
        QVERIFY2(BuildRevenueCostExpensePages(set, 1, 1, 7, {}, cumulative, error), qPrintable(error));
        QVERIFY(cumulative.deletedPages.contains(32) && cumulative.deletedPages.contains(34));
        QCOMPARE(cumulative.tableFills.at(0).page, 33);
        // Two cells fewer than with a comparison, in this table and in the next one.
        QCOMPARE(cumulative.tableFills.at(0).rows.at(0).size(), 2);
        QCOMPARE(cumulative.tableFills.at(1).rows.at(0).size(), 3);
        int headerCells = 0;
        // Only row 0 is the header. Counting its cells alone gives one edit for each of the two
        // tables.
        for (const NativeCellEdit &cell : cumulative.cellEdits)
            headerCells += cell.row == 0 ? 1 : 0;
        QCOMPARE(headerCells, 2);

        // The second column is still marked cumulative here, so a comparison amount is checked
        // even when the layout leaves it out.
        set.figures.Line(IncomeLine::InterestIncome).comparison = std::numeric_limits<double>::quiet_NaN();
        NativeTemplateEdits bad;
        QVERIFY(!BuildRevenueCostExpensePages(set, 1, 1, 6, {}, bad, error));
        QCOMPARE(error, QStringLiteral("收入成本费用金额无效"));
    }

    void ownersEquity()
    {
        // Nothing changed and 未分配利润 below 100000 元: the section goes.
        QList<StatementItem> items {DeckStatementItem(QStringLiteral("实收资本"), 500000, 500000),
                                    DeckStatementItem(QStringLiteral("未分配利润"), 90000, 90000)};
        NativeTemplateEdits dropped;
        QString error;
        QVERIFY(BuildOwnersEquityPages(Balance(items), 1, 1, 6, 1, {}, dropped, error));
        QCOMPARE(dropped.deletedPages, Range(45, 60));
        QVERIFY(dropped.pictures.isEmpty());
        // With 120000 the section stays and only 未分配利润 is commented, on page 46.
        items[1] = DeckStatementItem(QStringLiteral("未分配利润"), 120000, 120000);
        StatementItem equity = DeckStatementItem(QStringLiteral("所有者权益"), 0, 0);
        // The items now lie below a parent line instead of at the top, so the builder has to look
        // into children as well. The parent's own zero amounts must not be taken as the total.
        equity.children = items;
        NativeTemplateEdits kept;
        QVERIFY2(BuildOwnersEquityPages(Balance({equity}), 1, 1, 6, 1, {}, kept, error), qPrintable(error));
        QVERIFY(TextsOf(kept, 46));
        for (const int page : {47, 48, 49, 50, 51})
            QVERIFY(kept.deletedPages.contains(page));
        QCOMPARE(kept.tableFills.first().rows.size(), 3);   // two items and the total
        QCOMPARE(kept.tableFills.first().rows.last().at(0), QStringLiteral("所有者权益合计"));
        // The total comes from the items when the statement has none.
        QCOMPARE(kept.tableFills.first().rows.last().at(2), QStringLiteral("62.00"));
        QCOMPARE(kept.pictures.size(), 1);
        QCOMPARE(kept.pictures.first().name, QStringLiteral("syz.png"));
    }

    void ownersEquityFiveItems()
    {
        QList<StatementItem> items;
        for (const char *name : {"实收资本", "资本公积", "未分配利润", "盈余公积", "其他综合收益"})
            items << DeckStatementItem(QString::fromUtf8(name), 100000, 180000);
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildOwnersEquityPages(Balance(items), 1, 1, 6, 2, {}, deck, error), qPrintable(error));
        const NativeTextReplacement *texts = TextsOf(deck, 50);
        QVERIFY(texts);
        // On the five-item page each item has two keys, ten in all, and none of them ends in -2.
        // Sending such a key would name a place the page does not have.
        for (const QString &key : texts->replacements.keys())
            QVERIFY2(!key.endsWith(QStringLiteral("-2")), qPrintable(key));
        QCOMPARE(texts->replacements.size(), 10);
        // Six rows with the header and the total: seven, so a row height of 640080.
        QCOMPARE(deck.rowHeights.size(), 1);
        // 640,080 units are 0.7 inch.
        QCOMPARE(deck.rowHeights.first().rowHeight, qint64(640080));
    }

    void assetsNormalAndWide()
    {
        QList<StatementItem> items;
        // Six accounts, one more than a table part holds. 固定资产净额 is one of the names a statement
        // may use for 固定资产, and the table shows the shorter one.
        const QStringList names {"存货", "固定资产净额", "无形资产", "递延所得税资产", "长期股权投资", "交易性金融资产"};
        for (const QString &name : names)
            items << DeckStatementItem(name, 100000, 150000);
        NativeTemplateEdits normal;
        QString error;
        QVERIFY2(BuildAssetRiskPages(Balance(items), 1, 1, 2, 6, 1, {}, normal, error), qPrintable(error));
        QCOMPARE(normal.tableFills.first().page, 61);
        QCOMPARE(normal.tableFills.first().rows.size(), 5);
        QCOMPARE(normal.tableFills.first().rows.at(1).at(0), QStringLiteral("固定资产"));
        // The sixth row goes to a copy of the asset page together with the second chart.
        QCOMPARE(normal.continuations.first().tableFills.first().rows.size(), 1);
        // The copy is made from the page as already edited, so the first chart comes along with
        // it. It has to be removed before zc-2.png takes its place.
        QVERIFY(normal.continuations.first().copyEditedSource);
        QVERIFY(normal.continuations.first().removePictures);
        QCOMPARE(normal.continuations.first().pictures.first().name, QStringLiteral("zc-2.png"));
        QCOMPARE(normal.pictures.first().name, QStringLiteral("zc.png"));
        QVERIFY(normal.shapeEdits.isEmpty());

        // Amounts of nine characters switch to the wide layout.
        items.first() = DeckStatementItem(QStringLiteral("存货"), 0, 123456780);
        NativeTemplateEdits wide;
        QVERIFY2(BuildAssetRiskPages(Balance(items), 1, 1, 2, 6, 1, {}, wide, error), qPrintable(error));
        QCOMPARE(wide.shapeEdits.size(), 5);
        QCOMPARE(wide.shapeEdits.last().cx, qint64(11477625));
        // 12,192,000 units is the width of the slide, so equal margins are left on both sides of
        // the chart.
        QCOMPARE(wide.pictures.first().x, (12192000 - wide.pictures.first().cx) / 2);
        // Page 61 with chart 1, table rows 1-5, chart 2, row 6.
        QCOMPARE(wide.continuations.at(0).tableFills.first().rows.size(), 5);
        QCOMPARE(wide.continuations.at(0).tableFills.first().columnWidths.size(), 5);
        QCOMPARE(wide.continuations.at(1).pictures.first().name, QStringLiteral("zc-2.png"));
        QCOMPARE(wide.continuations.at(2).tableFills.first().rows.size(), 1);
        // Unlike the normal layout, this copy starts from the untouched template page, so there is
        // no first chart to remove.
        QVERIFY(!wide.continuations.at(0).copyEditedSource);

        NativeTemplateEdits none;
        // Without asset accounts the section's pages 61 to 74 all go, and the call still succeeds.
        QVERIFY(BuildAssetRiskPages(Balance({}), 1, 1, 2, 6, 0, {}, none, error));
        QCOMPARE(none.deletedPages, Range(61, 74));
    }

    void taxesPayable()
    {
        // The account under its other name 应交税金, with an opening amount of 0 and a negative
        // closing amount.
        FinancialStatementSet set = Balance({DeckStatementItem(QStringLiteral("应交税金"), 0, -3000)});
        // The pair is current amount first, then comparison: 5,000,000 / 4,000,000 - 1 = 25%, the
        // rise shown in the second box.
        set.figures.Line(IncomeLine::Revenue) = {5000000, 4000000};
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildTaxesPayablePages(set, 1, 1, 2, 6, {}, deck, error), qPrintable(error));
        const NativeTextReplacement *figures = TextsOf(deck, 75);
        QVERIFY(figures);
        QCOMPARE(figures->replacements.size(), 16);
        QCOMPARE(figures->replacements.value(QStringLiteral("1-2")).text, QStringLiteral("￥-0.30万"));
        // A change from 0 has no percentage, since that would divide by zero, so the difference
        // itself is shown: 3,000 元 as 0.30万.
        QCOMPARE(figures->replacements.value(QStringLiteral("1-3")).text, QStringLiteral("↓0.30万"));
        QCOMPARE(figures->replacements.value(QStringLiteral("1-4")).text, QStringLiteral("较年初减少"));
        QCOMPARE(figures->replacements.value(QStringLiteral("2-1")).text, QStringLiteral("本期营业收入"));
        QCOMPARE(figures->replacements.value(QStringLiteral("2-3")).text, QStringLiteral("↑25%"));
        QCOMPARE(figures->replacements.value(QStringLiteral("2-4")).text, QStringLiteral("较上期上升"));
        // Nothing is known for the third box in either period. It shows a plain 0, without the
        // percent sign that needs a base to compare with.
        QCOMPARE(figures->replacements.value(QStringLiteral("3-3")).text, QStringLiteral("···0"));
        QCOMPARE(deck.pictures.size(), 1);
        QCOMPARE(deck.pictures.first().y, qint64(2779200));

        // Replaces the item list but keeps the revenue from above. The amount is small enough to
        // be printed in 元 instead of 万.
        set.items = {DeckStatementItem(QStringLiteral("应交税费"), 56, 56)};
        NativeTemplateEdits equal;
        QVERIFY2(BuildTaxesPayablePages(set, 1, 1, 2, 6, {}, equal, error), qPrintable(error));
        QCOMPARE(TextsOf(equal, 75)->replacements.value(QStringLiteral("1-2")).text, QStringLiteral("￥56.00元"));
        // Equal amounts on a base of 56 do give a percentage, namely 0%.
        QCOMPARE(TextsOf(equal, 75)->replacements.value(QStringLiteral("1-3")).text, QStringLiteral("···0%"));

        NativeTemplateEdits none;
        QVERIFY(BuildTaxesPayablePages(Balance({}), 1, 1, 2, 6, {}, none, error));
        QCOMPARE(none.deletedPages, Range(75, 87));
    }

    void profitGains()
    {
        FinancialStatementSet set = Balance({});
        set.figures.Line(IncomeLine::CreditImpairmentLoss) = {1500000, -300000};
        set.figures.Line(IncomeLine::OtherIncome) = {50, 1200000};
        // The current amount is 0, and the line is left out of the table although the comparison
        // amount is 5,000.
        set.figures.Line(IncomeLine::InvestmentIncome) = {0, 5000};
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildProfitGainsPages(set, 1, 1, 2, 6, 1, {}, deck, error), qPrintable(error));
        const NativeTableFill &table = deck.tableFills.first();
        QCOMPARE(table.page, 88);
        QCOMPARE(table.rows.size(), 3);   // two lines and the total
        QCOMPARE(table.rows.last().at(0), QStringLiteral("合计"));
        const NativeTableFill &details = deck.tableFills.at(1);
        QCOMPARE(details.page, 89);
        // One unit serves the whole row. The 50 元 would nearly vanish in 万, so the 1,200,000
        // beside it is printed in 元 as well.
        QCOMPARE(details.rows.at(0).at(1), QStringLiteral("50.00元"));
        QCOMPARE(details.rows.at(0).at(2), QStringLiteral("1,200,000.00元"));
        // Both amounts are large enough for 万. The sign of an impairment line decides the remark:
        // here a positive amount is a reversal and a negative one a loss.
        QCOMPARE(details.rows.at(1).at(1), QStringLiteral("150.00万（转回/收益）"));
        QCOMPARE(details.rows.at(1).at(2), QStringLiteral("-30.00万（损失）"));
        // A detail page holds three rows, so two lines need only page 89.
        QVERIFY(deck.deletedPages.contains(90) && deck.deletedPages.contains(91));
        QCOMPARE(deck.pictures.first().name, QStringLiteral("lrcs.png"));

        // The 2018 form prints the same reversal negative and loss positive:
        // the same remarks, and the total of what the lines add to the profit.
        FinancialStatementSet form2018 = set;
        // The sign turns the printed amount into its effect on the profit: -1,500,000 x -1 =
        // 1,500,000, the same as in the first statement.
        form2018.figures.impairmentSign = -1;
        form2018.figures.Line(IncomeLine::CreditImpairmentLoss) = {-1500000, 300000};
        NativeTemplateEdits printed2018;
        QVERIFY2(BuildProfitGainsPages(form2018, 1, 1, 2, 6, 1, {}, printed2018, error), qPrintable(error));
        QCOMPARE(printed2018.tableFills.at(1).rows.at(1).at(1), QStringLiteral("-150.00万（转回/收益）"));
        QCOMPARE(printed2018.tableFills.at(1).rows.at(1).at(2), QStringLiteral("30.00万（损失）"));
        QCOMPARE(printed2018.tableFills.first().rows.last(), deck.tableFills.first().rows.last());
        QCOMPARE(printed2018.tableFills.first().rows.at(1).at(2), QStringLiteral("-150.00"));   // as printed

        // Seven lines: row height 457200, three detail rows on 89 and 90, one on 91.
        FinancialStatementSet seven = Balance({});
        for (const IncomeLine line :
             {IncomeLine::OtherIncome, IncomeLine::InvestmentIncome, IncomeLine::NetExposureHedgingGain,
              IncomeLine::FairValueChangeGain, IncomeLine::CreditImpairmentLoss, IncomeLine::AssetImpairmentLoss,
              IncomeLine::AssetDisposalGain})
            seven.figures.Line(line) = {2000, 1000};
        NativeTemplateEdits all;
        QVERIFY2(BuildProfitGainsPages(seven, 1, 1, 2, 6, 1, {}, all, error), qPrintable(error));
        // 457,200 units are 0.5 inch, lower than a row of a shorter table, so that seven lines and
        // the total still fit.
        QCOMPARE(all.rowHeights.first().rowHeight, qint64(457200));
        // One table with all the lines and three parts of the details, split 3 + 3 + 1.
        QCOMPARE(all.tableFills.size(), 4);
        QCOMPARE(all.tableFills.at(1).rows.size(), 3);
        QCOMPARE(all.tableFills.at(2).rows.size(), 3);
        QCOMPARE(all.tableFills.at(3).rows.size(), 1);
        QCOMPARE(all.tableFills.at(3).page, 91);

        // NaN is not equal to 0, yet it is no amount either. The line has to be refused, not
        // treated as present or left out.
        set.figures.Line(IncomeLine::AssetDisposalGain) = {std::numeric_limits<double>::quiet_NaN(), 0};
        NativeTemplateEdits bad;
        QVERIFY(!BuildProfitGainsPages(set, 1, 1, 2, 6, 1, {}, bad, error));
        QCOMPARE(error, QStringLiteral("利润收益金额无效"));
        NativeTemplateEdits none;
        QVERIFY(BuildProfitGainsPages(Balance({}), 1, 1, 2, 6, 0, {}, none, error));
        QCOMPARE(none.deletedPages, Range(88, 100));
    }

    // 214,650.00 元 and 1,596,650.00 元 lie on the half of a 万元 cent: the
    // table and the detail rows round them away from zero, a loss too.
    void profitGainsOnHalfCents()
    {
        FinancialStatementSet set = Balance({});
        // 214,650 / 10,000 = 21.465 and 1,596,650 / 10,000 = 159.665. Neither quotient has an
        // exact binary form, so plain formatting could fall to the lower cent.
        set.figures.Line(IncomeLine::OtherIncome) = {214650.00, 1596650.00};
        // The loss mirrors the gain above, so rounding away from zero must give -21.47, and the
        // two must cancel in the total.
        set.figures.Line(IncomeLine::InvestmentIncome) = {-214650.00, 0};
        NativeTemplateEdits deck;
        QString error;
        QVERIFY2(BuildProfitGainsPages(set, 1, 1, 2, 6, 1, {}, deck, error), qPrintable(error));
        const QVector<QStringList> &table = deck.tableFills.first().rows;
        // The table puts the comparison amount before the current one, the reverse of the order in
        // which the pair is set. The detail rows below begin with the current amount.
        QCOMPARE(table.at(0), (QStringList{QStringLiteral("其他收益"), QStringLiteral("159.67"), QStringLiteral("21.47")}));
        QCOMPARE(table.at(1), (QStringList{QStringLiteral("投资收益"), QStringLiteral("0.00"), QStringLiteral("-21.47")}));
        // The current total is 21.465 - 21.465 = 0.00, and the line with a comparison of 0 leaves
        // 159.67 in the other column.
        QCOMPARE(table.at(2), (QStringList{QStringLiteral("合计"), QStringLiteral("159.67"), QStringLiteral("0.00")}));
        const QVector<QStringList> &details = deck.tableFills.at(1).rows;
        QCOMPARE(details.at(0).at(1), QStringLiteral("21.47万"));
        QCOMPARE(details.at(0).at(2), QStringLiteral("159.67万"));
        // Only the beginning is compared, because a remark may follow the amount.
        QVERIFY2(details.at(1).at(1).startsWith(QStringLiteral("-21.47万")), qPrintable(details.at(1).at(1)));

        // A sheet in 万元 to four decimals shows its own figure so rounded.
        FinancialStatementSet wan = Balance({}, QStringLiteral("万元"));
        // The same amounts already in 万元, so they must be rounded without another division by
        // 10,000.
        wan.figures.Line(IncomeLine::OtherIncome) = {21.4650, 159.6650};
        NativeTemplateEdits wanDeck;
        QVERIFY2(BuildProfitGainsPages(wan, 1, 1, 2, 6, 1, {}, wanDeck, error), qPrintable(error));
        // mid(1) skips the name in the first cell and leaves the two amounts.
        QCOMPARE(wanDeck.tableFills.first().rows.at(0).mid(1), (QStringList{QStringLiteral("159.67"), QStringLiteral("21.47")}));
        QCOMPARE(wanDeck.tableFills.at(1).rows.at(0).at(1), QStringLiteral("21.47万"));
    }
};

QTEST_MAIN(SectionPagesTest)
#include "section_pages_test.moc"
