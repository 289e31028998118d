/*
 * Checks that the lookup by account name leads to the right tax risk generator, and that equity
 * figures are read from whichever spelling a statement uses. Dispatch is proved by running a
 * generator directly and through the name with equally seeded pickers and comparing the sentences.
 * Names that do not match exactly must give no text and use up no draw.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

using Generator = QStringList (*)(const FinancialStatementSet &, double, double, IndustryIndex, int, int);

// The totals add up, 4 million current and 6 million non-current assets making 10 million. Figures
// of the tested account are not in the set but are passed to the generators as arguments.
FinancialStatementSet Set()
{
    return StatementBuilder()
        .Unit(QStringLiteral("元"))
        .Item(QStringLiteral("流动资产合计"), 0, 4000000)
        .Item(QStringLiteral("非流动资产合计"), 0, 6000000)
        .Item(QStringLiteral("资产合计"), 0, 10000000)
        .Line(IncomeLine::Revenue, 5000000, 4000000)
        .Set();
}

} // namespace

// Lets a function pointer travel in a test data column, so that each row can name the generator it
// expects.
Q_DECLARE_METATYPE(Generator)

class AssetDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void ByName_data();
    void ByName();
    void OtherNames_data();
    void OtherNames();
    void OwnersEquity_data();
    void OwnersEquity();
};

void AssetDispatchTest::ByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Generator>("generator");

    QTest::newRow("inventory") << QStringLiteral("存货") << Generator(&TaxRiskTexts::AssetItemTaxRiskInventory);
    QTest::newRow("fixed assets") << QStringLiteral("固定资产") << Generator(&TaxRiskTexts::AssetItemTaxRiskFixedAssets);
    QTest::newRow("debt investments") << QStringLiteral("债权投资")
                                      << Generator(&TaxRiskTexts::AssetItemTaxRiskDebtInvestments);
    QTest::newRow("other debt investments, its own generator")
        << QStringLiteral("其他债权投资") << Generator(&TaxRiskTexts::AssetItemTaxRiskOtherDebtInvestments);
    QTest::newRow("available for sale") << QStringLiteral("可供出售金融资产")
                                        << Generator(&TaxRiskTexts::AssetItemTaxRiskAvailableForSale);
}

void AssetDispatchTest::ByName()
{
    QFETCH(QString, name);
    QFETCH(Generator, generator);

    // The same draws give the same sentences through the dispatch.
    QStringList direct;
    QStringList dispatched;
    {
        // Each run gets a fresh picker with the same seed, and the block removes the first before
        // the second is installed. A shared picker would continue its sequence and give the second
        // run other draws.
        SeededPicker picker(7);
        const ScopedRandomPicker installed(picker);
        direct = generator(Set(), 1000000, 2500000, 1, 1, 2);
    }
    {
        SeededPicker picker(7);
        const ScopedRandomPicker installed(picker);
        dispatched = TaxRiskTexts::AssetItemTaxRiskByName(Set(), name, 1000000, 2500000, 1, 1, 2);
    }
    // Without this check, two empty lists would pass as a match.
    QVERIFY(!direct.isEmpty());
    QCOMPARE(dispatched, direct);
}

void AssetDispatchTest::OtherNames_data()
{
    QTest::addColumn<QString>("name");
    // Names are neither trimmed nor matched by their beginning: a trailing blank or a longer name
    // is already a different account.
    QTest::newRow("trailing blank") << QStringLiteral("存货 ");
    QTest::newRow("longer name") << QStringLiteral("存货净额");
    QTest::newRow("blank inside") << QStringLiteral("存 货");
    QTest::newRow("not an asset account of these texts") << QStringLiteral("应收账款");
    QTest::newRow("cash") << QStringLiteral("货币资金");
}

void AssetDispatchTest::OtherNames()
{
    QFETCH(QString, name);
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QVERIFY(TaxRiskTexts::AssetItemTaxRiskByName(Set(), name, 1000000, 2500000, 1, 1, 2).isEmpty());
    // No recorded bound means that the lookup gave up before drawing, so an unknown name does not
    // shift later draws.
    QVERIFY(picker.Bounds().empty());
}

void AssetDispatchTest::OwnersEquity_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QList<double>>("figures");  // paid-in opening, closing, OCI opening, closing

    QTest::newRow("only the middle spelling")
        << StatementBuilder().Item(QStringLiteral("实收资本(或股本)"), 100, 200).Set() << QList<double>{100, 200, 0, 0};
    // The choice between spellings is made for each column on its own: the net line's opening 0
    // gives way to 300 from the plain line, while its closing 500 stands against 900.
    QTest::newRow("net line 0 in one column only")
        << StatementBuilder()
               .Item(QStringLiteral("实收资本(或股本)净额"), 0, 500)
               .Item(QStringLiteral("实收资本"), 300, 900)
               .Item(QStringLiteral("其他综合收益"), -5, 7)
               .Set()
        << QList<double>{300, 500, -5, 7};
    // Only a zero gives way. -50 and -60 are kept although the plain line has positive figures.
    QTest::newRow("a negative net line stands") << StatementBuilder()
                                                       .Item(QStringLiteral("实收资本(或股本)净额"), -50, -60)
                                                       .Item(QStringLiteral("实收资本"), 300, 900)
                                                       .Set()
                                                << QList<double>{-50, -60, 0, 0};
    // Figures without a matching line read as 0.
    QTest::newRow("none of the names") << StatementBuilder().Set() << QList<double>{0, 0, 0, 0};
}

void AssetDispatchTest::OwnersEquity()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QList<double>, figures);
    // The expected list follows the order of these four fields: paid-in capital, then other
    // comprehensive income, opening before closing.
    const OwnersEquityFigures got = TaxRiskTexts::ReadOwnersEquityFigures(statements);
    QCOMPARE(got.paidInCapitalOpening, figures[0]);
    QCOMPARE(got.paidInCapitalClosing, figures[1]);
    QCOMPARE(got.otherComprehensiveIncomeOpening, figures[2]);
    QCOMPARE(got.otherComprehensiveIncomeClosing, figures[3]);
}

QTEST_GUILESS_MAIN(AssetDispatchTest)
#include "tax_risk_asset_dispatch_test.moc"
