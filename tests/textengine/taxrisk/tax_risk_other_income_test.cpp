#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

QString Grant(const QString &sizeAndAmount, const QString &share)
{
    return QStringLiteral("其他收益主要核算与企业日常活动相关、但不宜确认收入或冲减成本费用的政府补助等利得，本期金额") + sizeAndAmount + share;
}

const QString kPotentialRisk = QStringLiteral("潜在风险点：需确认该笔收益是否属于政府补助，是否取得合规的政府补助文件，是否按税法规定区分不征税收入与应税收入（若为不征税收入，对应的成本费用不得税前扣除）");
const QStringList kGainAdvice{QStringLiteral("留存政府补助相关文件（如补助通知书、资金拨付凭证），明确补助性质及用途"), QStringLiteral("按税法规定完成不征税收入备案（若适用），并单独核算不征税收入对应的成本费用")};
const QString kNegativeIncome = QStringLiteral("该负数收益可能影响企业整体税负计算的准确性，税务机关可能借此核查企业其他涉税项目的合规性，增加被全面稽查的概率，进而暴露其他潜在税务问题");

} // namespace

class OtherIncomeTest : public QObject
{
    Q_OBJECT

private slots:
    void Notes_data();
    void Notes();
    void AmountPhrasingsOpenAlike_data();
    void AmountPhrasingsOpenAlike();
};

void OtherIncomeTest::Notes_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("advice");

    const auto income = [](const QString &unit, double v, double profit, double revenue) {
        return StatementBuilder()
            .Unit(unit)
            .Line(IncomeLine::OtherIncome, v)
            .Line(IncomeLine::TotalProfit, profit)
            .Line(IncomeLine::Revenue, revenue)
            .Set();
    };
    const QString wan = QStringLiteral("万元");
    const QString yuan = QStringLiteral("元");

    QTest::newRow("small, a tenth of profit, reasonable")
        << income(wan, 10, 100, 500) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（10.00万），"), QStringLiteral("占当期利润总额比例较小（10%），绝对金额风险可控")),
                       kPotentialRisk, QStringLiteral("从数据看，金额与占比处于较合理水平，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    QTest::newRow("small, a fifth of revenue, high share")
        << income(wan, 10, 0, 50) << Bounds{0, 1}
        << QStringList{Grant(QStringLiteral("不大（10.00万），"), QStringLiteral("占当期营业收入的 20%，占比相对较高")),
                       kPotentialRisk, QStringLiteral("虽金额不大但占比较高，易引发税务机关对收益性质、真实性及合规性的重点核查，存在因认定不当或凭证问题导致的补税风险")}
        << kGainAdvice;
    QTest::newRow("30 万元 is small")
        << income(wan, 30, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（30.00万），"), QStringLiteral("绝对金额风险可控")), kPotentialRisk,
                       QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    // 214,650.00 元 lies on the half of a 万元 cent: away from zero.
    QTest::newRow("214,650.00 元 on a half")
        << income(yuan, 214650.00, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（21.47万），"), QStringLiteral("绝对金额风险可控")), kPotentialRisk,
                       QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    QTest::newRow("21.4650 万元 on a half")
        << income(wan, 21.4650, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（21.47万），"), QStringLiteral("绝对金额风险可控")), kPotentialRisk,
                       QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    QTest::newRow("30.01 万元 is large, no base")
        << income(wan, 30.01, -4, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较大（30.01万），"), QStringLiteral("需关注绝对金额较高对应的风险")), kPotentialRisk,
                       QStringLiteral("金额处于较高水平，可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引发税务核查及补税问题")}
        << kGainAdvice;
    QTest::newRow("large and equal to profit")
        << income(wan, 100, 100, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较大（100.00万），"), QStringLiteral("占当期利润总额的 100%，绝对金额和占比都处于较高水平")), kPotentialRisk,
                       QStringLiteral("金额和占比均处于较高水平，优惠适用合规性易遭核查，存在取消资格及补税风险，另收益真实性、凭证合规性受重点审查，申报时也需准确调整，否则将引发税务问题")}
        << kGainAdvice;
    QTest::newRow("small and equal to profit")
        << income(wan, 20, 20, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（20.00万），"), QStringLiteral("占当期利润总额的 100%，与利润金额相同")), kPotentialRisk,
                       QStringLiteral("虽金额不大但占比较高，易引发税务机关对收益性质、真实性及合规性的重点核查，存在因认定不当或凭证问题导致的补税风险")}
        << kGainAdvice;
    QTest::newRow("large, twice the profit")
        << income(wan, 200, 100, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较大（200.00万），"), QStringLiteral("占当期利润总额的 200%，绝对金额和占比都处于高位")),
                       kPotentialRisk, QStringLiteral("金额和占比均处于较高水平，优惠适用合规性易遭核查，存在取消资格及补税风险，另收益真实性、凭证合规性受重点审查，申报时也需准确调整，否则将引发税务问题")}
        << kGainAdvice;
    QTest::newRow("large, under a tenth of revenue")
        << income(wan, 40, 0, 1000) << Bounds{}
        << QStringList{Grant(QStringLiteral("较大（40.00万），"), QStringLiteral("但占当期营业收入比例较小（4%），金额虽大但占比风险可控")),
                       kPotentialRisk, QStringLiteral("金额处于较高水平，可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引发税务核查及补税问题")}
        << kGainAdvice;
    QTest::newRow("300000 元 is small, shown in 万")
        << income(yuan, 300000, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（30.00万），"), QStringLiteral("绝对金额风险可控")), kPotentialRisk,
                       QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    QTest::newRow("50 元 in the 元 form")
        << income(yuan, 50, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（50.00元），"), QStringLiteral("绝对金额风险可控")), kPotentialRisk,
                       QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象")}
        << kGainAdvice;
    QTest::newRow("0 元: a share of 0%, then the non-positive texts")
        << income(yuan, 0, 100, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("较小（0.00元），"), QStringLiteral("占当期利润总额比例较小（0%），绝对金额风险可控")),
                       QStringLiteral("若 0.00 元涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险"), kNegativeIncome}
        << QStringList{QStringLiteral("针对负数性质的合规性风险，企业应立即自查 0.00 元的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致"), QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并留存政策依据")};
    QTest::newRow("-50 元: negative, evidence chain on 1")
        << income(yuan, -50, 100, 100) << Bounds{0, 0, 0, 0, 0, 1}
        << QStringList{Grant(QStringLiteral("为负（-50.00元），"), QStringLiteral("可能涉及前期确认的收益需要冲回或调整")),
                       QStringLiteral("若 -50.00 元涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险"), kNegativeIncome}
        << QStringList{QStringLiteral("针对负数性质的合规性风险，企业应立即自查 -50.00 元的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致"), QStringLiteral("为应对真实性质疑风险，企业需整理该负数收益对应的业务合同、支付凭证、审批文件等原始资料，形成完整证据链，证明支出的真实性与合理性，以备税务机关核查")};
    QTest::newRow("-30 万元 is not large")
        << income(wan, -30, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("为负（-30.00万），"), QStringLiteral("可能涉及前期确认的收益需要冲回或调整")),
                       QStringLiteral("若 -30.00 万涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险"), kNegativeIncome}
        << QStringList{QStringLiteral("针对负数性质的合规性风险，企业应立即自查 -30.00 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致"), QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并留存政策依据")};
    QTest::newRow("-30.01 万元 is large")
        << income(wan, -30.01, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("为负（-30.01万），"), QStringLiteral("可能涉及前期确认的收益需要冲回或调整")),
                       QStringLiteral("若 -30.01 万涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险"),
                       QStringLiteral("其他收益为 -30.01 万可能引发税务机关对其性质的关注，需核查该负数是否属于税法认可的合理损失范围，若存在将不应扣除的支出计入其中，可能面临调增应纳税所得额及补税风险")}
        << QStringList{QStringLiteral("针对负数性质的合规性风险，企业应立即自查 -30.01 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致"), QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并留存政策依据")};
    QTest::newRow("-300001 元 is large, shown in 万")
        << income(yuan, -300001, 0, 0) << Bounds{}
        << QStringList{Grant(QStringLiteral("为负（-30.00万），"), QStringLiteral("可能涉及前期确认的收益需要冲回或调整")),
                       QStringLiteral("若 -30.00 万涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险"),
                       QStringLiteral("其他收益为 -30.00 万可能引发税务机关对其性质的关注，需核查该负数是否属于税法认可的合理损失范围，若存在将不应扣除的支出计入其中，可能面临调增应纳税所得额及补税风险")}
        << QStringList{QStringLiteral("针对负数性质的合规性风险，企业应立即自查 -30.00 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致"), QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并留存政策依据")};
}

void OtherIncomeTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, advice);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks;
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskOtherIncome(statements, gotRisks, gotAdvice, 1, 0, 0);

    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
}

void OtherIncomeTest::AmountPhrasingsOpenAlike_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<quint32>("phrasing");
    QTest::addColumn<QString>("amount");   // with its unit, as every phrasing writes it
    QTest::addColumn<bool>("large");
    const FinancialStatementSet yuan =
        StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::OtherIncome, -50).Set();
    const FinancialStatementSet wan =
        StatementBuilder().Unit(QStringLiteral("万元")).Line(IncomeLine::OtherIncome, -30.01).Set();
    for (quint32 k = 0; k < 6; ++k) {
        QTest::addRow("元 form, phrasing %u", k) << yuan << k << QStringLiteral("-50.00 元") << false;
        QTest::addRow("万 form, large, phrasing %u", k) << wan << k << QStringLiteral("-30.01 万") << true;
    }
}

// Every phrasing of the offset pool opens "若 " and the amount, of the
// large-negative pool "其他收益为 " and the amount; the self-check pool's
// amount follows a space.
void OtherIncomeTest::AmountPhrasingsOpenAlike()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(quint32, phrasing);
    QFETCH(QString, amount);
    QFETCH(bool, large);

    // The intro, the share, the offset, the second risk and the self-check draws.
    ScriptedPicker picker({0, 0, phrasing, phrasing, phrasing});
    const ScopedRandomPicker installed(picker);
    QStringList risks;
    QStringList advice;
    TaxRiskTexts::ProfitItemTaxRiskOtherIncome(statements, risks, advice, 1, 0, 0);

    QCOMPARE(risks.size(), 3);
    QVERIFY2(risks.at(1).startsWith(QStringLiteral("若 ") + amount), qPrintable(risks.at(1)));
    if (large)
        QVERIFY2(risks.at(2).startsWith(QStringLiteral("其他收益为 ") + amount), qPrintable(risks.at(2)));
    QCOMPARE(advice.size(), 2);
    QVERIFY2(advice.at(0).contains(QLatin1Char(' ') + amount), qPrintable(advice.at(0)));
    QCOMPARE(picker.Bounds().at(2), quint32(5));
}

QTEST_GUILESS_MAIN(OtherIncomeTest)
#include "tax_risk_other_income_test.moc"
