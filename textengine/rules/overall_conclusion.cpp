/*
 * Writes the overall conclusion on a company's finances. OverallConclusion tests four special
 * situations in a fixed order, and the first match returns a ready sentence: a new company, a
 * collapse, a deep accumulated loss with a current loss, and such a loss with a profit owed to
 * non-recurring items. Otherwise it finds characteristic tags, quotes the chosen ones in an
 * opening sentence and passes the paragraph on to AppendVerdictClauses. The helpers share one
 * ConclusionFigures object built at the start.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/phrase_pool.h"
#include "textengine/rules/conclusion_figures.h"
#include "textengine/rules/conclusion_tags.h"
#include "textengine/rules/conclusion_verdicts.h"
#include "vavorari/statement/statement_period_label.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

QString Pick(std::initializer_list<const char *> phrasings)
{
    return PickPhrasing<FinancialTexts>(PhrasePool(phrasings));
}

// Grades a new company by its closing retained earnings in three bands: above f.Amount(1.0), zero
// or below, and the small profit in between. The last return relies on both earlier tests having
// failed.
QString NewEnterpriseVerdict(const ConclusionFigures &f)
{
    const double retained = f.retainedEarnings.closing;
    if (retained > f.Amount(1.0)) {
        return Pick({
            "该企业开业不久便实现盈利，说明其商业模式具备可行性与潜力，后续应着力扩大这一优势",
            "企业成立初期即实现盈利，表明其商业模式可行且具备发展潜力，后续应持续巩固并扩大优势",
            "新设企业短期内便取得盈利，说明商业模式得到初步验证，后续宜加大投入、扩大领先优势",
            "该企业开业伊始即实现盈利，显示其商业模式切实可行，后续应着力放大这一先发优势",
            "企业起步阶段便已盈利，反映其商业模式具有可行性和成长潜力，后续需进一步扩大经营成果",
            "新开业企业迅速实现盈利，表明其业务模式具备市场认可度，后续应乘势扩大经营规模",
            "该企业成立不久即实现盈利，说明商业模式可行，后续应巩固并扩大这一优势",
            "企业开业即盈利，体现其商业模式的可行性与潜力，后续应聚焦核心业务、持续扩大优势",
            "新设企业在短时间内实现盈利，说明其商业模式经受住了初步检验，后续应着力扩大这一优势",
            "该企业开业后较快实现盈利，表明其经营模式具备可行性，后续宜稳步扩张、放大盈利优势",
            "企业初创期即取得盈利，显示商业模式具备潜力，后续应加快布局以扩大竞争优势",
            "该企业开业不久就已盈利，说明商业模式初步成功，后续应围绕核心优势持续发力",
            "新开业企业实现盈利，表明其商业模式可行且潜力可期，后续应着力巩固并扩大这一优势",
            "企业起步即盈利，反映其商业模式具备可复制性与发展潜力，后续应抓住机遇扩大优势",
        });
    }
    if (retained <= 0.0) {
        return Pick({
            "该企业处于创业起步阶段，短期需解决收入从 “零” 到 “一” 的突破，中长期需构建可持续的成本收入结构。"
            "若无法在未来一段时间内实现业务落地，可能因资金耗尽而终止运营。建议管理层聚焦核心业务场景，快速迭代商业模式，"
            "同时优化资金使用效率，确保生存优先",
            "该企业尚处于初创阶段，短期内需实现收入从 “零” 到 “一” 的突破，中长期需建立可持续的成本收入结构。"
            "若未来一段时间内业务无法落地，可能因资金耗尽而被迫终止经营。建议管理层聚焦核心业务，快速验证商业模式，"
            "同时提高资金使用效率，确保企业生存",
            "该企业处于创业起步期，尚未形成稳定收入，需尽快打通业务变现路径并构建可持续的成本收入结构。"
            "若业务迟迟无法落地，可能因资金枯竭而停止运营。建议管理层集中资源于核心场景，快速迭代商业模式，"
            "并严控资金支出，以生存为先",
            "该企业仍在创业初期，收入尚未起步，短期需实现业务落地，中长期需形成可持续的盈利结构。"
            "若无法在一定期限内取得突破，可能因资金耗尽而终止运营。建议管理层聚焦核心业务，加快商业模式迭代，"
            "同时优化资金使用效率，优先保障生存",
        });
    }
    return Pick({
        "新开业企业仅获少量盈利，说明其商业模式初步可行但盈利能力尚弱，处于经营起步阶段",
        "企业开业后仅实现微利，表明商业模式初步可行，但盈利能力仍较薄弱，尚处起步阶段",
        "新设企业盈利规模较小，说明其商业模式具备一定可行性，但盈利能力有待提升，仍处经营初期",
        "该企业开业后取得少量盈利，显示商业模式初见成效，但盈利基础尚不牢固，处于起步阶段",
    });
}

// The general phrasings fit each route into this verdict. Those that deny the company any
// investment value join them when equity is below zero; equity of exactly 0 can lead here too but
// keeps the general ones, since one of the added texts states that debts exceed assets.
QString CollapseVerdict(const ConclusionFigures &f)
{
    QStringList pool = PhrasePool({
        "该企业当前财务状况已严重恶化，任何投资或合作需谨慎评估法律风险及重启可行性",
        "该企业财务状况已急剧恶化，任何投资或合作均需审慎评估法律风险与重整可行性",
        "企业当前财务状况严重恶化，开展投资或合作前须充分评估法律风险及业务重启的可能性",
        "该企业财务已陷入严重困境，任何投资或合作都应谨慎评估潜在法律风险和重启可行性",
        "企业财务状况已深度恶化，投资或合作需审慎权衡法律风险及恢复经营的可行性",
        "该企业财务状况濒临崩溃，任何投资或合作需谨慎评估法律责任风险及重启经营的可行性",
    });
    if (f.totalEquity.closing < 0.0) {
        pool += PhrasePool({
            "该企业已无投资价值，任何合作或借贷需规避法律风险，优先通过司法途径解决债务纠纷",
            "该企业已丧失投资价值，开展合作或借贷须防范法律风险，宜优先借助司法途径处理债务纠纷",
            "企业已资不抵债、无投资价值，任何合作或借贷应规避法律风险，债务纠纷宜优先通过司法途径解决",
            "该企业已不具备投资价值，合作或借贷需审慎规避法律风险，优先依法通过司法程序解决债务问题",
            "企业已无投资价值可言，任何合作或借贷须注意规避法律风险，优先以司法途径化解债务纠纷",
            "该企业已失去投资价值，如需合作或借贷应规避法律风险，并优先通过司法途径解决债务争议",
        });
    }
    return PickPhrasing<FinancialTexts>(pool);
}

QString SelfRescueVerdict()
{
    return Pick({
        "企业自救空间有限，需果断采取激进措施，否则财务风险将持续升级",
        "企业自救余地有限，须果断采取强力举措，否则财务风险将不断加剧",
        "企业自我挽救的空间已十分有限，需果断推行激进改革，否则财务风险将持续扩大",
        "企业自救空间较小，必须果断采取激进措施扭转局面，否则财务风险将进一步升级",
        "企业自救能力有限，需当机立断采取激进措施，否则财务风险将持续恶化",
        "企业可供自救的空间有限，需果断实施激进调整，否则财务风险将不断攀升",
    });
}

// Relative comparison: the gap may be at most one part in 10^12 of the smaller magnitude. Near
// 1000000 that allows about 0.000001; if one side is 0, the other must be exactly 0 as well.
bool FuzzyEqual(double x, double y)
{
    return std::fabs(x - y) * 1e12 <= std::min(std::fabs(x), std::fabs(y));
}

// The positive non-recurring lines, largest first, until they cover the net
// profit; each line is named once, also when two hold the same amount.
QString GoingConcernNames(const ConclusionFigures &f)
{
    std::vector<double> values;
    for (const ConclusionFigures::Line &line : f.nonRecurring) {
        if (line.current > 0.0)
            values.push_back(line.current);
    }
    std::sort(values.begin(), values.end(), [](double a, double b) { return a > b; });
    // Marks lines already listed, so that equal amounts find different lines. With lines of 60, 30
    // and 30 and a net profit of 100, the second 30 skips the marked line and names the next one.
    std::vector<bool> named(ConclusionFigures::kNonRecurringCount, false);
    QString names;
    double sum = 0.0;
    for (double value : values) {
        for (size_t i = 0; i < named.size(); ++i) {
            if (!named[i] && FuzzyEqual(value, f.nonRecurring[i].current)) {
                named[i] = true;
                names += QString::fromUtf8(ConclusionFigures::NonRecurringNames()[i]) + QStringLiteral("、");
                break;
            }
        }
        // The sum is tested after the line is named, so the line that reaches the net profit is
        // included: for 60, 50 and 30 against 100, the first two are named (110) and the third is
        // not.
        sum += value;
        if (sum >= f.netProfit.current)
            break;
    }
    if (names.endsWith(QStringLiteral("、")))
        names.chop(1);
    return names;
}

QString GoingConcernWarning(const ConclusionFigures &f)
{
    static const char *const kFrames[][2] = {
        {"若缺乏持续经营能力，需警惕", "耗尽后的再度亏损风险，建议优先通过业务重组或战略并购实现可持续发展"},
        {"若企业缺乏持续经营能力，需警惕", "消耗殆尽后再度陷入亏损的风险，建议优先借助业务重组或战略并购实现可持续发展"},
        {"倘若企业不具备持续经营的能力，要留意", "耗尽后再次出现亏损的可能性，建议优先通过业务重组或战略并购达成可持续发展目标"},
        {"若缺乏持续经营的基础，需防范", "用尽后再度亏损的风险，建议优先以业务重组或战略并购的方式实现可持续发展"},
        {"要是企业没有持续经营能力，需警惕", "消耗完毕后再次亏损的风险，建议优先通过业务重组或战略并购推动可持续发展"},
        {"若企业持续经营能力不足，要注意", "耗尽后再度亏损的隐患，建议优先借助业务重组或战略并购实现可持续发展"},
    };
    const QString names = GoingConcernNames(f);
    QStringList pool;
    for (const auto &frame : kFrames)
        pool.append(QString::fromUtf8(frame[0]) + names + QString::fromUtf8(frame[1]));
    return PickPhrasing<FinancialTexts>(pool);
}

QString PeriodLabel(const FinancialStatementSet &s)
{
    return StatementPeriodLabel(s);
}

// The line with the largest positive current amount, the first on a tie;
// empty when none is positive.
QString DominantNonRecurringName(const ConclusionFigures &f)
{
    QString name;
    double level = 0.0;
    for (int i = 0; i < ConclusionFigures::kNonRecurringCount; ++i) {
        const double value = f.nonRecurring[static_cast<size_t>(i)].current;
        if (value > level) {
            level = value;
            name = QString::fromUtf8(ConclusionFigures::NonRecurringNames()[static_cast<size_t>(i)]);
        }
    }
    return name;
}

} // namespace

QString FinancialTexts::OverallConclusion(const FinancialStatementSet &statements, IndustryIndex industry) const
{
    const ConclusionFigures f(statements, industry);
    const double netProfit = f.netProfit.current;

    // Has to come first: a new company with a loss and no equity would otherwise meet the collapse
    // test below.
    if (f.cash.opening == 0.0 && f.paidInCapital.opening == 0.0 && f.retainedEarnings.opening == 0.0)
        return NewEnterpriseVerdict(f);
    // A collapse needs a current loss plus one of three signs: cash used up during the period,
    // paid-in capital gone during the period, or equity at zero or below. The opening > 0
    // conditions keep a balance that was empty from the start from counting as used up.
    if (netProfit < 0.0
        && ((f.cash.opening > 0.0 && f.cash.closing <= 0.0)
            || (f.paidInCapital.closing <= 0.0 && f.paidInCapital.opening > 0.0) || f.totalEquity.closing <= 0.0))
        return CollapseVerdict(f);
    if (f.DeepAccumulatedLoss() && netProfit < 0.0)
        return SelfRescueVerdict();
    // Matches a profit that non-recurring items alone hold above zero: a net profit of 100 with
    // 130 of such items leaves -30. A net profit of exactly 0 fits neither this test nor the one
    // above and goes on to the tags.
    if (f.DeepAccumulatedLoss() && netProfit > 0.0 && netProfit - f.nonRecurringSum < 0.0)
        return GoingConcernWarning(f);

    const ConclusionTags tags = FindConclusionTags(f);
    const std::vector<int> chosen = ChooseConclusionTags(tags);
    // Callers must accept an empty string: with no chosen tag there is nothing to quote.
    if (chosen.empty()) {
        qDebug() << "未提取到企业的任何特点";
        return QString();
    }
    const QString label = PeriodLabel(statements);
    QStringList openings = PhrasePool({"企业当前财务状况呈现", "企业财务状况呈现", "该企业当前财务状况呈现"});
    openings << QStringLiteral("企业") + label + QStringLiteral("的财务状况呈现")
             << label + QStringLiteral("该企业的财务状况呈现");
    QString paragraph = PickPhrasing<FinancialTexts>(openings);
    paragraph += QStringLiteral("“");
    for (int id : chosen)
        paragraph += CharacteristicTag(statements, id, industry) + QStringLiteral("，");
    if (paragraph.endsWith(QStringLiteral("，")))
        paragraph.chop(1);
    paragraph += QStringLiteral("”的特点，");
    // Receives the full tag set, not just the chosen ids, so the clauses can draw on tags that the
    // opening sentence leaves out.
    AppendVerdictClauses(paragraph, statements, f, tags, DominantNonRecurringName(f), industry);
    return paragraph;
}
