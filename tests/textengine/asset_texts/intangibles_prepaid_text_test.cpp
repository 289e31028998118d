/*
 * Checks the sentences for 无形资产 and 长期待摊费用, two generators that share one table and are told apart
 * by an enum column. CaseAndText covers the special cases with fixed texts and draw bounds.
 * GenericComments covers inputs that match no special case, where the result must equal the
 * general increase or decrease comment of NarrativePhrases. Inputs on either side of a limit are
 * thus split between the two tables, and moving a limit affects both.
 */
#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

namespace {

const QString kIntangibles = QStringLiteral("无形资产");
const QString kPrepaid = QStringLiteral("长期待摊费用");

enum class Generator { Intangibles, Prepaid };

// The sole total set is that of non-current assets, which the intangible rows use as long-term
// assets.
ItemTextFixture NonCurrent(double opening, double closing)
{
    ItemTextFixture fixture;
    fixture.Total(QStringLiteral("非流动资产合计"), opening, closing);
    return fixture;
}

// The arguments belong to different totals and periods: opening current assets tell whether the
// company already had assets, and closing total assets are the divisor of the prepaid share. Both
// other figures stay 0.
ItemTextFixture Assets(double currentOpening, double totalClosing)
{
    ItemTextFixture fixture;
    fixture.Total(QStringLiteral("流动资产合计"), currentOpening, 0)
        .Total(QStringLiteral("资产总计"), 0, totalClosing);
    return fixture;
}

} // namespace

// Needed for Generator to be a test column. The macro specialises a Qt template, so it must stand
// outside the anonymous namespace and before the first addColumn<Generator>.
Q_DECLARE_METATYPE(Generator)

class IntangiblesPrepaidTextTest : public QObject
{
    Q_OBJECT

private slots:
    void CaseAndText_data();
    void CaseAndText();
    void GenericComments_data();
    void GenericComments();
};

void IntangiblesPrepaidTextTest::CaseAndText_data()
{
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    // Shared by three rows that reach a 100% share by different routes.
    const char *const kAll =
        "占长期资产的比例为100%，无固定资产，业务高度依赖轻资产模式，缺乏长期资产支撑，抗风险能力极弱";

    QTest::newRow("intangibles are all long-term assets")
        << Generator::Intangibles << NonCurrent(300, 320).Set() << 300.0 << 320.0 << 0u << Picks{}
        << QString::fromUtf8(kAll) << Picks{10};
    // With an empty set, 0 equals 0 in both periods, which counts as a full share rather than as
    // unchanged.
    QTest::newRow("intangibles and long-term assets zero in both periods")
        << Generator::Intangibles << ItemTextFixture().Set() << 0.0 << 0.0 << 0u << Picks{}
        << QString::fromUtf8(kAll) << Picks{10};
    // Derives 500 - 200 = 300 and 520 - 200 = 320, equal to the intangibles in both periods.
    QTest::newRow("non-current total missing: assets less current assets")
        << Generator::Intangibles
        << ItemTextFixture().Total(QStringLiteral("资产总计"), 500, 520)
               .Total(QStringLiteral("流动资产合计"), 200, 200).Set()
        << 300.0 << 320.0 << 0u << Picks{} << QString::fromUtf8(kAll) << Picks{10};
    // 700.1 / 1000 is just over the 70% limit of index 4; exactly 70% is in the generic table.
    QTest::newRow("index 4, share 70.01%: too high")
        << Generator::Intangibles << NonCurrent(1000, 1000).Set() << 700.0 << 700.1 << 4u << Picks{1}
        << "无形资产占长期资产 70.01%，会导致企业面临资产流动性差、减值风险集中、经营稳定性弱、融资难及抗风险不足等危害"
        << Picks{5};
    // A share of 0.1% is enough at index 10. The balance is also unchanged, so the row shows that
    // a high share takes precedence over equality.
    QTest::newRow("index 10: any positive share is too high")
        << Generator::Intangibles << NonCurrent(1000, 1000).Set() << 1.0 << 1.0 << 10u << Picks{}
        << "无形资产在长期资产中占比过高，会导致企业面临资产流动性差、减值风险集中、经营稳定性弱、融资能力下降及跨周期抗风险不足等多重危害"
        << Picks{5};
    QTest::newRow("intangibles unchanged at a normal share")
        << Generator::Intangibles << NonCurrent(1000, 1000).Set() << 100.0 << 100.0 << 0u << Picks{}
        << "无形资产期初与期末值不变，一般是因为业务稳定或创新停滞" << Picks{5};

    QTest::newRow("prepaid cleared") << Generator::Prepaid << ItemTextFixture().Set() << 0.0 << 0.0 << 0u
                                     << Picks{} << "期末为0，表明一次性摊销完毕或资产报废" << Picks{10};
    // Three draws: whether to quote the share (0 does), which of five share wordings, then which
    // of eleven closings. The share is 50 / 1000 = 5%.
    QTest::newRow("new prepaid with opening assets, share sentence drawn")
        << Generator::Prepaid << Assets(500, 1000).Set() << 0.0 << 50.0 << 0u << Picks{0, 0, 0}
        << "占总资产的比例为5%，可能是待摊成本，需关注后续摊销对利润的影响" << Picks{1, 4, 10};
    // Pick 1 leaves the share out, so its wording is never drawn and the second pick already
    // selects the closing.
    QTest::newRow("new prepaid with opening assets, no share sentence")
        << Generator::Prepaid << Assets(500, 1000).Set() << 0.0 << 50.0 << 0u << Picks{1, 0}
        << "可能是待摊成本，需关注后续摊销对利润的影响" << Picks{1, 10};
    // Without closing total assets there is no share to offer, so the yes-or-no draw disappears
    // and one bound remains.
    QTest::newRow("new prepaid without opening assets or total: start-up costs")
        << Generator::Prepaid << ItemTextFixture().Set() << 0.0 << 50.0 << 0u << Picks{}
        << "大概率为初期开办费用，需关注后续摊销对利润的影响" << Picks{10};
    // Unlike for a new balance, the share is quoted without a preceding draw: the first bound is
    // already that of the five share wordings.
    QTest::newRow("small balance being amortised")
        << Generator::Prepaid << Assets(0, 1000).Set() << 60.0 << 50.0 << 0u << Picks{0, 0}
        << "占总资产的比例为5%，费用摊销正常" << Picks{4, 5};
    // The 5% share is small here too, but amortisation wording needs a falling balance.
    QTest::newRow("prepaid unchanged") << Generator::Prepaid << Assets(0, 1000).Set() << 50.0 << 50.0 << 0u
                                       << Picks{} << "该期间内未进行费用摊销或摊销金额为零" << Picks{4};
}

void IntangiblesPrepaidTextTest::CaseAndText()
{
    QFETCH(Generator, generator);
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const FinancialTexts texts;
    // The name must follow the generator, since it appears in the intangible sentences.
    const StatementItem item = ItemLine(generator == Generator::Intangibles ? kIntangibles : kPrepaid,
                                        opening, closing);
    Picks drawn;
    QCOMPARE(Drawn(picks,
                   [&] {
                       return generator == Generator::Intangibles
                                  ? texts.AssetItemTextIntangibles(set, item, industry)
                                  : texts.AssetItemTextLongTermPrepaid(set, item, industry);
                   },
                   &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

// No text, picks or bounds columns: the expected sentence is computed in the test body.
void IntangiblesPrepaidTextTest::GenericComments_data()
{
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::newRow("intangible share exactly 70% at index 4, rising")
        << Generator::Intangibles << NonCurrent(1000, 1000).Set() << 600.0 << 700.0 << 4u;
    QTest::newRow("intangibles falling at a normal share")
        << Generator::Intangibles << NonCurrent(1000, 1000).Set() << 120.0 << 100.0 << 0u;
    // 80 / 1000 is exactly 8%, which no longer counts as a small balance being amortised.
    QTest::newRow("prepaid share exactly 8%, falling")
        << Generator::Prepaid << Assets(0, 1000).Set() << 90.0 << 80.0 << 0u;
    QTest::newRow("prepaid rising at a small share") << Generator::Prepaid << Assets(0, 1000).Set() << 40.0 << 50.0 << 0u;
    // The same balances as the amortised row above in the other table, 60 to 50, but index 10
    // leaves no share that counts as small.
    QTest::newRow("prepaid falling at index 10") << Generator::Prepaid << Assets(0, 1000).Set() << 60.0 << 50.0 << 10u;
}

void IntangiblesPrepaidTextTest::GenericComments()
{
    QFETCH(Generator, generator);
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    // Expected and actual text are produced by separate calls, so both must draw the same index or
    // they would differ at random. The guard needs a name to last until the end of the test, and
    // the picker is declared first so that it outlives the guard.
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const QString name = generator == Generator::Intangibles ? kIntangibles : kPrepaid;
    const StatementItem item = ItemLine(name, opening, closing);
    const FinancialTexts texts;
    const NarrativePhrases phrases;
    // The closing value is passed first here, the reverse of ItemLine. Equal balances would take
    // the decrease branch, so keep such rows out of this table.
    const QString expected = closing > opening ? phrases.ItemIncreaseComment(name, closing, opening)
                                               : phrases.ItemDecreaseComment(name, closing, opening);
    QCOMPARE(generator == Generator::Intangibles ? texts.AssetItemTextIntangibles(set, item, industry)
                                                 : texts.AssetItemTextLongTermPrepaid(set, item, industry),
             expected);
}

QTEST_GUILESS_MAIN(IntangiblesPrepaidTextTest)
#include "intangibles_prepaid_text_test.moc"
