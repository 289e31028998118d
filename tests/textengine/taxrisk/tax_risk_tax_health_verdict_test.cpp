#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_health_verdict.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

using Ids = std::vector<int>;

TaxRiskScore Record(int overall, const std::vector<double> &scores, const std::vector<bool> &evaluated)
{
    TaxRiskScore record;
    record.overallScore = overall;
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        record.dimensions[static_cast<size_t>(i)].score = scores[static_cast<size_t>(i)];
        record.dimensions[static_cast<size_t>(i)].evaluated = evaluated[static_cast<size_t>(i)];
    }
    return record;
}

Ids IdsOf(const QList<TaxDimensionNote> &notes)
{
    Ids ids;
    for (const TaxDimensionNote &note : notes)
        ids.push_back(note.id);
    return ids;
}

const std::vector<bool> kAllEvaluated(7, true);
const std::vector<bool> kGainsOff {true, true, true, true, true, true, false};

}   // namespace

Q_DECLARE_METATYPE(TaxRiskScore)
Q_DECLARE_METATYPE(Ids)
Q_DECLARE_METATYPE(TaxHealthVerdict::EquityMovement)

class TaxHealthVerdictTest : public QObject
{
    Q_OBJECT

private slots:
    void Split_data();
    void Split();
    void VerdictAndSummary_data();
    void VerdictAndSummary();
    void EquityAdvice_data();
    void EquityAdvice();
    void NotesAndDraws();
    void AllFiguresZero();
};

void TaxHealthVerdictTest::Split_data()
{
    QTest::addColumn<TaxRiskScore>("record");
    QTest::addColumn<Ids>("normal");
    QTest::addColumn<Ids>("advice");

    QTest::newRow("all seven at 1: the last three ranked move to the advice list")
        << Record(100, {1, 1, 1, 1, 1, 1, 1}, kAllEvaluated) << Ids {3, 2, 1, 0} << Ids {6, 5, 4};
    QTest::newRow("six below 0.6, one above: four lowest advised")
        << Record(30, {0.1, 0.2, 0.3, 0.4, 0.5, 0.55, 0.9}, kAllEvaluated) << Ids {6} << Ids {0, 1, 2, 3};
    QTest::newRow("all seven below 0.6: the three highest get normal notes in ranked order")
        << Record(30, {0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.45}, kAllEvaluated) << Ids {1, 6, 0} << Ids {5, 4, 3, 2};
    QTest::newRow("not evaluated and low: advised; not evaluated and fine: no note")
        << Record(85, {1, 0.5, 0.9, 1, 1, 0.95, 1}, {true, false, true, false, false, true, false}) << Ids {2, 5, 0}
        << Ids {1};
    QTest::newRow("exactly 0.6 counts as below the bound")
        << Record(85, {1, 1, 0.6, 1, 1, 1, 1}, kGainsOff) << Ids {4, 3, 1, 0} << Ids {2};
    QTest::newRow("one evaluated dimension alone: one normal note, no advice")
        << Record(90, {1, 1, 1, 1, 1, 1, 1}, {true, false, false, false, false, false, false}) << Ids {0} << Ids {};
    QTest::newRow("two advised, nothing in order: the higher one becomes normal")
        << Record(40, {0.3, 0.5, 0.8, 0.8, 0.8, 0.8, 1}, {true, true, false, false, false, false, false}) << Ids {1}
        << Ids {0};
}

void TaxHealthVerdictTest::Split()
{
    QFETCH(TaxRiskScore, record);
    QFETCH(Ids, normal);
    QFETCH(Ids, advice);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxHealthVerdict::Write(record, {});
    QCOMPARE(IdsOf(record.normalNotes), normal);
    QCOMPARE(IdsOf(record.abnormalNotes), advice);
}

void TaxHealthVerdictTest::VerdictAndSummary_data()
{
    QTest::addColumn<int>("overall");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("summary");

    // Ranked first: 成本费用 (0.2), then 往来款项 (0.3); the last variant each.
    QTest::newRow("80") << 80 << QStringLiteral("税务健康状况良好")
                        << QStringLiteral("企业税务风险整体处于较低水平，各维度综合表现达标且优良，需坚决延续现有合规管理架构，巩固税务健康的坚实基础");
    QTest::newRow("79") << 79 << QStringLiteral("税务健康状况一般")
                        << QStringLiteral("公司税务健康整体表现处于常规水平，针对成本费用的税务处理合规性及相关往来款项的税务风险防范能力，均需重点关注并进行针对性完善");
    QTest::newRow("60") << 60 << QStringLiteral("税务健康状况一般")
                        << QStringLiteral("公司税务健康整体表现处于常规水平，针对成本费用的税务处理合规性及相关往来款项的税务风险防范能力，均需重点关注并进行针对性完善");
    QTest::newRow("59") << 59 << QStringLiteral("税务健康状况较差")
                        << QStringLiteral("公司税务健康整体表现处于高风险水平，针对成本费用的税务处理合规性及相关往来款项的税务风险防范能力，均需重点关注并进行针对性完善");
}

void TaxHealthVerdictTest::VerdictAndSummary()
{
    QFETCH(int, overall);
    QFETCH(QString, verdict);
    QFETCH(QString, summary);

    FixedIndexPicker picker(99);
    const ScopedRandomPicker installed(picker);
    TaxRiskScore record = Record(overall, {0.9, 0.3, 0.2, 1, 1, 1, 1}, kGainsOff);
    TaxHealthVerdict::Write(record, {});
    QCOMPARE(record.verdict, verdict);
    QCOMPARE(record.summary, summary);
}

void TaxHealthVerdictTest::EquityAdvice_data()
{
    QTest::addColumn<TaxHealthVerdict::EquityMovement>("equity");
    QTest::addColumn<QString>("advice");

    QTest::newRow("capital and retained earnings moved")
        << TaxHealthVerdict::EquityMovement {100, 200, 0, 1}
        << QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、利润分配、增资减资等业务实质进行核查，重点排查是否存在未按规定申报个税、股息红利未缴足税款等不合规情形");
    QTest::newRow("only capital moved") << TaxHealthVerdict::EquityMovement {100, 200, 5, 5}
                                        << QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、增资减资等业务实质进行核查，重点排查是否存在未按规定申报个税、印花税等不合规情形");
    QTest::newRow("capital unchanged, retained earnings from 0 to 5 万")
        << TaxHealthVerdict::EquityMovement {1000000, 1000000, 0, 50000}
        << QStringLiteral("需关注所有者权益相关指标异常风险，建议结合利润分配资等业务实质进行核查，重点排查是否存在股息红利未缴足税款等不合规情形");
    // Exact comparison: a difference the scoring would call equal still counts.
    QTest::newRow("retained earnings differ in the last place")
        << TaxHealthVerdict::EquityMovement {1, 1, 1.0, 1.0000000000000002}
        << QStringLiteral("需关注所有者权益相关指标异常风险，建议结合利润分配资等业务实质进行核查，重点排查是否存在股息红利未缴足税款等不合规情形");
    QTest::newRow("neither moved") << TaxHealthVerdict::EquityMovement {}
                                   << QStringLiteral("需关注所有者权益相关指标异常风险，建议结合业务实质进行核查，重点排查是否存在相关不合规操作，避免引发税务核查");
}

void TaxHealthVerdictTest::EquityAdvice()
{
    QFETCH(TaxHealthVerdict::EquityMovement, equity);
    QFETCH(QString, advice);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxRiskScore record = Record(70, {1, 1, 1, 0.4, 1, 1, 1}, kGainsOff);
    TaxHealthVerdict::Write(record, equity);
    QCOMPARE(record.abnormalNotes.size(), 1);
    QCOMPARE(record.abnormalNotes.first().id, static_cast<int>(TaxDimension::OwnersEquity));
    QCOMPARE(record.abnormalNotes.first().label, QStringLiteral("所有者权益"));
    QCOMPARE(record.abnormalNotes.first().text, advice);
}

void TaxHealthVerdictTest::NotesAndDraws()
{
    // Ranked 6, 5, 4, 3, 2, 1, 0; normal 3, 2, 1, 0 and advice 6, 5, 4.
    ScriptedPicker picker({0, 0, 1, 2, 0, 0, 0, 3, 4, 5});
    const ScopedRandomPicker installed(picker);
    TaxRiskScore record = Record(100, {1, 1, 1, 1, 1, 1, 1}, kAllEvaluated);
    TaxHealthVerdict::Write(record, {});

    // {first} and {second} from single-name pools, then the summary, the
    // four normal notes and the three advice notes, each over six variants.
    QCOMPARE(picker.Bounds(), (Bounds {0, 0, 5, 5, 5, 5, 5, 5, 5, 5}));
    QCOMPARE(record.summary,
             QStringLiteral("企业整体税务风险可控性强，各维度综合表现达优良水平，需坚决维持现有合规管理机制，筑牢税务健康根基"));
    QCOMPARE(record.normalNotes.at(0).label, QStringLiteral("所有者权益"));
    QCOMPARE(record.normalNotes.at(0).text,
             QStringLiteral("所有者权益相关科目变动指标处于较合理区间，说明影响所有者权益变动的业务大概率契合实际经营实质，且个税、印花税等相关税费已按税法规定完成申报，税务风险相对较低"));
    QCOMPARE(record.normalNotes.at(3).label, QStringLiteral("税负率指标"));
    QCOMPARE(record.normalNotes.at(3).text,
             QStringLiteral("税负率相关指标处于较合理区间，表明其在税务核算、税款缴纳及合规管理等相关工作中执行规范、成效良好"));
    QCOMPARE(record.abnormalNotes.at(0).label, QStringLiteral("利润收益指标"));
    QCOMPARE(record.abnormalNotes.at(0).text,
             QStringLiteral("需警惕利润表收益类科目的隐含风险，建议依据收入确认、收益核算等业务场景推进核查，重点排查是否存在收入延迟确认、免税收益界定不合规、税款未按规定计缴等情况"));
    QCOMPARE(record.abnormalNotes.at(1).label, QStringLiteral("应交税费相关"));
    QCOMPARE(record.abnormalNotes.at(2).label, QStringLiteral("资产类"));
    QCOMPARE(record.abnormalNotes.at(2).text,
             QStringLiteral("需重视资产类科目隐含的风险，建议结合业务实质逐项核查异常情况，重点排查是否存在计税基础不准确、税前扣除不合规、资产处置税款未足额缴付等情形"));
}

void TaxHealthVerdictTest::AllFiguresZero()
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxRiskScore record;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(StatementBuilder().Unit(QStringLiteral("元")).Set(), record, 1, 0, 2, 0));
    QCOMPARE(record.overallScore, 95);
    QCOMPARE(record.verdict, QStringLiteral("税务健康状况良好"));
    QCOMPARE(IdsOf(record.normalNotes), (Ids {5, 0}));
    QCOMPARE(IdsOf(record.abnormalNotes), (Ids {2}));
    QCOMPARE(record.abnormalNotes.first().label, QStringLiteral("成本费用列支"));
    // {first} of 成本费用 over five names, {second} of 应交税费 over one.
    QCOMPARE(picker.Bounds().at(0), 4u);
    QCOMPARE(picker.Bounds().at(1), 0u);
}

QTEST_GUILESS_MAIN(TaxHealthVerdictTest)
#include "tax_risk_tax_health_verdict_test.moc"
