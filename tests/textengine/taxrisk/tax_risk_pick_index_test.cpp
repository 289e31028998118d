#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

#include <array>

class TaxRiskPickIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void ZeroAlwaysGivesZero();
    void DrawsStayInRangeAndCoverIt();
    void InstalledPickerAnswersEveryDraw();
};

void TaxRiskPickIndexTest::ZeroAlwaysGivesZero()
{
    for (int i = 0; i < 100; ++i)
        QCOMPARE(TaxRiskTexts::PickIndex(0), 0);
    QCOMPARE(TaxRiskTexts::PickIndex(-3), 0);
}

// The unit's own engine: 60000 draws of a six-way pick land within a wide
// band around 10000 each (a miss is far below one in a billion).
void TaxRiskPickIndexTest::DrawsStayInRangeAndCoverIt()
{
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int index = TaxRiskTexts::PickIndex(5);
        QVERIFY(index >= 0 && index <= 5);
        ++counts[static_cast<size_t>(index)];
    }
    for (const int count : counts)
        QVERIFY2(count > 9000 && count < 11000, qPrintable(QString::number(count)));
    int ones = 0;
    for (int i = 0; i < 20000; ++i) {
        const int coin = TaxRiskTexts::PickIndex(1);
        QVERIFY(coin == 0 || coin == 1);
        ones += coin;
    }
    QVERIFY(ones > 9000 && ones < 11000);
}

void TaxRiskPickIndexTest::InstalledPickerAnswersEveryDraw()
{
    ScriptedPicker picker({4, 1, 7});
    {
        const ScopedRandomPicker installed(picker);
        QCOMPARE(TaxRiskTexts::PickIndex(5), 4);
        QCOMPARE(TaxRiskTexts::PickIndex(1), 1);
        QCOMPARE(TaxRiskTexts::PickIndex(2), 2);  // 7 is clamped to the bound
        QCOMPARE(TaxRiskTexts::PickIndex(0), 0);
    }
    QCOMPARE(picker.Bounds(), (Bounds{5, 1, 2, 0}));
}

QTEST_GUILESS_MAIN(TaxRiskPickIndexTest)
#include "tax_risk_pick_index_test.moc"
