/*
 * Checks the summary text and risk level that TaxRiskTexts::AssetTaxRiskSummary derives from the
 * balance sheet. The outcome tests cover small balances, missing totals and single accounts
 * measured against a warning line, with all draws fixed at 0. The remaining tests script the first
 * draw, which picks between the balance and its change as the subject or selects a small-balance
 * phrasing, and in some a second draw for the phrasing. The text is one string with HTML paragraph
 * breaks, so the tests look at its start, at key clauses and at the number of separators.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Has to match the generated markup exactly, including the line break and the indentation, because
// paragraphs are counted by searching for it.
const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
// Built from kBreak, which must stay defined above it: globals in one source file are initialised
// from top to bottom.
const QString kSeparator = QStringLiteral("；") + kBreak;

// Sets 元 explicitly; a plain StatementBuilder reports in 万元, so the same number would mean 10,000
// times as much.
StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

} // namespace

class AssetSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void Outcomes_data();
    void Outcomes();
    void InventoryBothAspects();
    void ClosingParagraphs();
    void FallAboveLineOpenings_data();
    void FallAboveLineOpenings();
    void RiseAboveLineClauses_data();
    void RiseAboveLineClauses();
    void SmallBalancesReadPlainly_data();
    void SmallBalancesReadPlainly();
};

void AssetSummaryTest::Outcomes_data()
{
    // The level is 0, 1 or 2 in these tests: 2 once a share exceeds its line, 1 for a notable
    // change within the line, 0 for the rest.
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("paragraphs");  // account paragraphs, separators counted

    // No account has a balance, so the text comes from the pool for unchanged small accounts, and
    // no account paragraph is written.
    QTest::newRow("empty balance sheet: unchanged and small")
        << Yuan().Set() << 0u << QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定") << 0 << 0;
    // 300000 元 is 30 万元, which still counts as small. The small check comes before the one for
    // missing totals: this set has no current-asset total either, yet gets the small-balance text.
    QTest::newRow("exactly the threshold is small; a change selects the other pool")
        << Yuan().Item(QStringLiteral("存货"), 0, 300000).Set() << 0u
        << QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小") << 0 << 0;
    // 500 万元 is too large for the small-balance text, and without a total there is no share to
    // work out. Only the current-asset total is named, since no non-current account is held.
    QTest::newRow("no current-asset total with inventory")
        << StatementBuilder().Item(QStringLiteral("存货"), 0, 500).Set() << 0u
        << QStringLiteral("因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑") << 0 << 0;
    // Adding fixed assets makes the non-current total matter as well, so the sentence now names
    // both.
    QTest::newRow("neither total")
        << StatementBuilder().Item(QStringLiteral("存货"), 0, 500).Item(QStringLiteral("固定资产"), 0, 500).Set() << 0u
        << QStringLiteral("因流动资产合计与非流动资产合计均为 0") << 0 << 0;
    // The missing total is derived as 1000 - 400 = 600, and 100 / 600 gives the 16.67%.
    QTest::newRow("non-current total from total less current: accounts walked")
        << StatementBuilder()
               .Item(QStringLiteral("流动资产合计"), 0, 400)
               .Item(QStringLiteral("资产合计"), 0, 1000)
               .Item(QStringLiteral("无形资产"), 100, 100)
               .Set()
        << 1u << QStringLiteral("无形资产期末余额 100.00 万，占非流动资产比例 16.67%") << 0 << 1;
    // Fixed assets are measured against total assets, not the non-current total: 12345678 /
    // 20000000 = 61.73%. For industry 1 this stays within the line, so the level remains 0.
    QTest::newRow("fixed assets within the manufacturing line")
        << Yuan()
               .Item(QStringLiteral("流动资产合计"), 0, 7654322)
               .Item(QStringLiteral("资产合计"), 0, 20000000)
               .Item(QStringLiteral("固定资产"), 12345678, 12345678)
               .Set()
        << 1u << QStringLiteral("固定资产期末余额 1,234.57 万，占资产合计比例 61.73%") << 0 << 1;
    // The balance is found under 固定资产账面价值 but reported as 固定资产. Index 10 has a line of 0%, so a
    // share of 100 / 1000 = 10% is already above it.
    QTest::newRow("fixed assets by a fallback name, no industry: above a 0% line")
        << StatementBuilder()
               .Item(QStringLiteral("流动资产合计"), 0, 500)
               .Item(QStringLiteral("资产合计"), 0, 1000)
               .Item(QStringLiteral("固定资产账面价值"), 100, 100)
               .Set()
        << 10u << QStringLiteral("固定资产期末余额 100.00 万，占资产合计的比例达 10%，超行业 0% 的警戒线") << 2 << 1;
    // 300 / 1000 = 30% meets the line without exceeding it, so the level stays 0. Equal opening
    // and closing balances leave no change to report.
    QTest::newRow("dividends receivable exactly on its line")
        << StatementBuilder().Item(QStringLiteral("流动资产合计"), 0, 1000).Item(QStringLiteral("应收股利"), 300, 300).Set()
        << 0u << QStringLiteral("期末应收股利 300.00 万元，占流动资产比例 30%") << 0 << 1;
    // The section heading itself holds 0, so net assets come from its children. The expected 80%
    // is 400 / 500: the base is the second entry's 500, not the first one's 300 nor their sum of
    // 800.
    QTest::newRow("equity investments against the equity section")
        << StatementBuilder()
               .Item(QStringLiteral("流动资产合计"), 0, 1000)
               .Item(QStringLiteral("非流动资产合计"), 0, 1000)
               .Item(QStringLiteral("长期股权投资"), 400, 400)
               .Item(QStringLiteral("所有者权益"), 0, 0)
               .Child(QStringLiteral("实收资本"), 0, 300)
               .Child(QStringLiteral("实收资本(或股本)"), 0, 500)
               .Set()
        << 0u << QStringLiteral("长期股权投资期末 400.00 万，占净资产比例达 80%") << 2 << 1;
}

void AssetSummaryTest::Outcomes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(unsigned, industry);
    QFETCH(QString, start);
    QFETCH(int, level);
    QFETCH(int, paragraphs);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    // Starts at a value that no row expects, so a summary that leaves the level unset fails.
    int got = -1;
    const QString text = TaxRiskTexts::AssetTaxRiskSummary(statements, got, industry);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QCOMPARE(got, level);
    // Counts separators, not paragraphs: an account paragraph is followed by closing text, so one
    // account gives one separator.
    QCOMPARE(text.count(kSeparator), paragraphs);
    QVERIFY(!text.endsWith(QStringLiteral("。")));
    QVERIFY(!text.contains(QLatin1Char('{')));
}

void AssetSummaryTest::InventoryBothAspects()
{
    // The closing balance is large and has also changed, so both aspects are on offer. Its share
    // is 3000000 / 4000000 = 75%, above the 50% line, and the level is 2 whichever aspect is
    // drawn.
    const FinancialStatementSet set = Yuan()
                                          .Item(QStringLiteral("流动资产合计"), 0, 4000000)
                                          .Item(QStringLiteral("存货"), 1000000, 3000000)
                                          .Set();
    {
        // One pick is enough: later draws get 0 and so take the first phrasing.
        ScriptedPicker picker({1});  // the change aspect
        const ScopedRandomPicker installed(picker);
        int level = 0;
        const QString text = TaxRiskTexts::AssetTaxRiskSummary(set, level, 0);
        QVERIFY2(text.startsWith(QStringLiteral("存货期末大幅增加 200.00 万，")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("达到 75%，超过行业 50% 的警戒线")));
        QCOMPARE(level, 2);
        QCOMPARE(picker.Bounds().front(), 1u);  // both aspects offered
    }
    {
        // A new scope with its own picker, so that the first script is uninstalled before this one
        // takes over.
        ScriptedPicker picker({0});  // the balance aspect
        const ScopedRandomPicker installed(picker);
        int level = 0;
        const QString text = TaxRiskTexts::AssetTaxRiskSummary(set, level, 0);
        QVERIFY2(text.startsWith(QStringLiteral("存货期末余额 300.00 万，金额较大")), qPrintable(text));
        QCOMPARE(level, 2);
    }
}

void AssetSummaryTest::ClosingParagraphs()
{
    // A change within the line: low risk, closed by the fluctuation and
    // monitoring paragraphs, or by the short form on the other side of the coin.
    const FinancialStatementSet set = Yuan()
                                          .Item(QStringLiteral("流动资产合计"), 0, 10000000)
                                          .Item(QStringLiteral("存货"), 1000000, 3000000)
                                          .Set();
    // The leading 1 selects the change aspect. The zeros are spelled out to show that the later
    // draws, including the coin for the closing form, matter to this test.
    ScriptedPicker picker({1, 0, 0, 0, 0});
    const ScopedRandomPicker installed(picker);
    int level = 0;
    const QString text = TaxRiskTexts::AssetTaxRiskSummary(set, level, 0);
    // The share is 3000000 / 10000000 = 30%, under the 50% line, so the rise of 200 万 leads to
    // level 1 instead of 2.
    QCOMPARE(level, 1);
    QVERIFY2(text.startsWith(QStringLiteral("存货期初期末变动达 200.00 万虽有波动，但占流动资产比例 30% 未超行业警戒线")),
             qPrintable(text));
    // The separator is part of the search, so the closing text must begin a paragraph of its own.
    QVERIFY(text.contains(kSeparator + QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征")));
    QVERIFY(text.contains(QStringLiteral("；企业应持续强化对上述科目的动态监控")));
}

// A fall above the line, drawn phrasing by phrasing: how each sentence opens
// and links the amount to the share.
void AssetSummaryTest::FallAboveLineOpenings_data()
{
    // The phrasing is the second pick, as the first goes to the choice of aspect.
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<quint32>("phrasing");
    QTest::addColumn<QString>("start");

    // Inventory: the third and fifth phrasings open 期末存货减少.
    const FinancialStatementSet inventory = StatementBuilder()
                                                .Item(QStringLiteral("流动资产合计"), 0, 40)
                                                .Item(QStringLiteral("存货"), 1000, 25)
                                                .Set();
    // The fall is 1000 - 25 = 975, and the remaining 25 / 40 = 62.5% is above the 50% line for
    // inventory.
    for (quint32 i = 0; i < 6; ++i) {
        const bool plain = i == 2 || i == 4;
        QTest::addRow("存货 %u", i + 1) << inventory << i
                                      << (plain ? QStringLiteral("期末存货减少 975.00 万，")
                                                : QStringLiteral("存货期末大幅减少 975.00 万，"));
    }

    // The other financial assets: one opening and one link in all six, the
    // third linking with 却仍达.
    struct Account
    {
        // Kept as plain C strings because QTest::addRow formats its row names with %s; they become
        // QStrings where the statements are built.
        const char *name;
        const char *base;
        const char *baseWord;
    };
    const Account accounts[] = {{"应收利息", "流动资产合计", "流动资产"},
                                {"其他非流动金融资产", "非流动资产合计", "非流动资产"},
                                {"可供出售金融资产", "非流动资产合计", "非流动资产"}};
    // Each account is measured against its own base, whose name must reappear in the sentence.
    // With a base of 50, the closing 25 gives 50% and the fall is 500 - 25 = 475.
    for (const Account &account : accounts) {
        const QString name = QString::fromUtf8(account.name);
        const QString baseWord = QString::fromUtf8(account.baseWord);
        const FinancialStatementSet set =
            StatementBuilder().Item(QString::fromUtf8(account.base), 0, 50).Item(name, 500, 25).Set();
        for (quint32 i = 0; i < 6; ++i) {
            // The third phrasing differs in both the conjunction and the word order, so the whole
            // link is replaced.
            const QString link = i == 2 ? QStringLiteral(" 万元，占") + baseWord + QStringLiteral("比例却仍达 ")
                                        : QStringLiteral(" 万元，但占") + baseWord + QStringLiteral("比例仍达 ");
            QTest::addRow("%s %u", account.name, i + 1)
                << set << i << QStringLiteral("期末") + name + QStringLiteral("减少 475.00") + link + QStringLiteral("50%");
        }
    }
}

void AssetSummaryTest::FallAboveLineOpenings()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(quint32, phrasing);
    QFETCH(QString, start);

    ScriptedPicker picker({0, phrasing});  // the change aspect alone, then the phrasing
    const ScopedRandomPicker installed(picker);
    int level = 0;
    const QString text = TaxRiskTexts::AssetTaxRiskSummary(statements, level, 0);
    QVERIFY2(text.startsWith(start), qPrintable(text.left(60)));
    // A balance that shrinks still gets level 2 as long as what remains is above its line.
    QCOMPARE(level, 2);
}

// A rise above the line of derivatives or dividends receivable: the third
// and fourth phrasings name the share before the added amount.
void AssetSummaryTest::RiseAboveLineClauses_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<quint32>("phrasing");
    QTest::addColumn<QString>("clause");

    // Both accounts share the base and the figures: 500 - 25 = 475 added, and 500 / 1000 = 50%.
    for (const char *account : {"衍生金融资产", "应收股利"}) {
        const QString name = QString::fromUtf8(account);
        const FinancialStatementSet set =
            StatementBuilder().Item(QStringLiteral("流动资产合计"), 0, 1000).Item(name, 25, 500).Set();
        for (quint32 i = 0; i < 6; ++i) {
            const bool shareFirst = i == 2 || i == 3;
            // The number in the name is the pick plus one.
            QTest::addRow("%s %u", account, i + 1)
                << set << i
                << (shareFirst ? QStringLiteral("从逻辑看，50% 高占比叠加新增金额，")
                               : QStringLiteral("从逻辑看，新增金额叠加 50% 高占比，"));
        }
    }
}

void AssetSummaryTest::RiseAboveLineClauses()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(quint32, phrasing);
    QFETCH(QString, clause);

    // Unlike in the fall test, the closing balance of 500 is large enough to be a subject itself,
    // so the change sits at index 1 rather than 0.
    ScriptedPicker picker({1, phrasing});  // the change of the two aspects, then the phrasing
    const ScopedRandomPicker installed(picker);
    int level = 0;
    const QString text = TaxRiskTexts::AssetTaxRiskSummary(statements, level, 0);
    // Confirms the aspect and the figures first, so that a failure on the clause below points to
    // the phrasing.
    QVERIFY2(text.contains(QStringLiteral("增长 475.00 万元，占流动资产比例达 50%")), qPrintable(text.left(80)));
    QVERIFY2(text.contains(clause), qPrintable(text));
}

void AssetSummaryTest::SmallBalancesReadPlainly_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<quint32>("phrasing");

    // Every phrasing of both small-balance pools: a changed small account and
    // none changed.
    const FinancialStatementSet changed = Yuan().Item(QStringLiteral("存货"), 0, 300000).Set();
    // The pool for changed accounts has twelve phrasings, the one for unchanged accounts six; the
    // loops must follow if a pool changes in size.
    for (quint32 i = 0; i < 12; ++i)
        QTest::addRow("changed %u", i + 1) << changed << i;
    for (quint32 i = 0; i < 6; ++i)
        QTest::addRow("unchanged %u", i + 1) << Yuan().Set() << i;
}

void AssetSummaryTest::SmallBalancesReadPlainly()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(quint32, phrasing);

    // The phrasing is the first draw here, because small balances involve no choice of aspect.
    ScriptedPicker picker({phrasing});
    const ScopedRandomPicker installed(picker);
    int level = -1;
    const QString text = TaxRiskTexts::AssetTaxRiskSummary(statements, level, 0);
    // Shows that the text came from a small-balance pool, which makes the wording check below
    // meaningful.
    QVERIFY2(text.startsWith(QStringLiteral("对于资产类相关重点科目，")), qPrintable(text.left(60)));
    // No degree word stacked on another ("较为较小", "较为不大").
    QVERIFY2(!text.contains(QStringLiteral("较为较")) && !text.contains(QStringLiteral("较为不")), qPrintable(text));
}

QTEST_GUILESS_MAIN(AssetSummaryTest)
#include "tax_risk_asset_summary_test.moc"
