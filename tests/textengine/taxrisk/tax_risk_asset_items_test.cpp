/*
 * Runs the sentence generators for two balance-sheet items, equity investments and deferred tax
 * assets, through one shared test. Both have the same signature, so a row can carry the function
 * to call as a pointer along with statements and opening and closing balances. A picker fixed at
 * index 0 makes the result repeatable. The test then checks the number of sentences, the amounts
 * they show and that no template marks are left, rather than the full wording.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

using Generator = QStringList (*)(const FinancialStatementSet &, double, double, IndustryIndex, int, int);

} // namespace

// Lets QTest store the function pointer in a data column. The macro specialises a Qt template and
// so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Generator)

class AssetItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void Sentences_data();
    void Sentences();
};

// Every draw takes the first variant, so a trim removes the first entry.
void AssetItemsTest::Sentences_data()
{
    // The generator comes first so that rows for both items can share the remaining columns.
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");  // amounts that the sentences show, in order

    const Generator equity = &TaxRiskTexts::AssetItemTaxRiskEquityInvestments;
    const Generator deferred = &TaxRiskTexts::AssetItemTaxRiskDeferredTaxAssets;
    const FinancialStatementSet yuan = StatementBuilder().Unit(QStringLiteral("元")).Set();
    // Equal balances are a case of their own and still have to give three sentences, even with no
    // income or profit line in the statements.
    QTest::newRow("equity investments unchanged at 0") << equity << yuan << 0.0 << 0.0 << 3 << QStringList{};
    // The cases follow the investment income; every one ends with three.
    QTest::newRow("equity investments rise without income") << equity << yuan << 50000.0 << 80000.0 << 3
                                                            << QStringList{};
    // The balance falls by 30000 while investment income is positive; this case yields three
    // sentences by itself, so no trimming takes place.
    QTest::newRow("equity investments fall with income: three, none removed")
        << equity << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::InvestmentIncome, 125000).Set()
        << 80000.0 << 50000.0 << 3 << QStringList{};
    // The balance goes from -1 to -3, which counts as a fall. Together with negative income it
    // gathers six sentences, which are then trimmed to the common three.
    QTest::newRow("equity investments fall on a loss: six cut to three")
        << equity << StatementBuilder().Line(IncomeLine::InvestmentIncome, -12.5).Set() << -1.0 << -3.0 << 3
        << QStringList{};
    QTest::newRow("deferred tax unchanged at 0") << deferred << yuan << 0.0 << 0.0 << 3 << QStringList{};
    // The difference is converted: (500000 - 200000) / 10000 = 30.00.
    QTest::newRow("deferred tax rise in 元")
        << deferred << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::NetProfit, 100000).Set()
        << 200000.0 << 500000.0 << 3 << QStringList{QStringLiteral("30.00")};
    // Here 25 - 10 = 15.00 is already in 万元, so dividing again would show the wrong figure.
    QTest::newRow("deferred tax rise in 万元 shows the increase undivided")
        << deferred << StatementBuilder().Set() << 10.0 << 25.0 << 3 << QStringList{QStringLiteral("15.00")};
    // A fall shows its size without a sign: 200000 - 500000 appears as 30.00.
    QTest::newRow("deferred tax fall on a loss") << deferred
                                                 << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::NetProfit, -1).Set()
                                                 << 500000.0 << 200000.0 << 3 << QStringList{QStringLiteral("30.00")};
}

void AssetItemsTest::Sentences()
{
    QFETCH(Generator, generator);
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(int, count);
    QFETCH(QStringList, shown);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    // The last three arguments are the same for all rows, so differences between rows come from
    // the generator, the statements and the balances.
    const QStringList sentences = generator(statements, opening, closing, 1, 1, 2);
    QCOMPARE(sentences.size(), count);
    const QString all = sentences.join(QStringLiteral("|"));
    int from = 0;
    for (const QString &amount : shown) {
        // The spaces on both sides keep 15.00 from matching inside a longer number such as 115.00.
        const int at = all.indexOf(QStringLiteral(" ") + amount + QStringLiteral(" "), from);
        QVERIFY2(at >= 0, qPrintable(amount + QStringLiteral(" in ") + all));
        // Resumes just past the leading space, so the same occurrence cannot match twice while the
        // trailing space can still serve the next amount.
        from = at + 1;
    }
    // A brace would mean that a placeholder was not filled in. The sentences must also come
    // without a closing full stop.
    for (const QString &sentence : sentences)
        QVERIFY2(!sentence.contains(QLatin1Char('{')) && !sentence.endsWith(QStringLiteral("。")), qPrintable(sentence));
}

QTEST_GUILESS_MAIN(AssetItemsTest)
#include "tax_risk_asset_items_test.moc"
