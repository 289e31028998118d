/*
 * Appends the closing judgement of a financial report to a paragraph the caller has already begun.
 * AppendVerdictClauses builds a short-lived VerdictWriter, whose Write tests equity first, then
 * accumulated loss, then the current business, and stops at the first verdict that settles the
 * matter. The figures steer the branches, while the concern and strength ids choose between
 * wordings and feed the improvement focus. Wording comes from pools of interchangeable Chinese
 * phrasings, and the branching code supplies the punctuation between them. Clauses are added
 * strictly in reading order, so moving a call changes the sentence.
 */
#include "textengine/rules/conclusion_verdicts.h"

#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/phrase_pool.h"

#include <cmath>

namespace {

// Phrasings in one pool must be interchangeable in grammar as well as meaning, since the callers
// add the same text before and after whichever is picked. None ends in a comma or full stop; a new
// entry that did would double the separator.
QString Pick(std::initializer_list<const char *> phrasings)
{
    return PickPhrasing<FinancialTexts>(PhrasePool(phrasings));
}

// Pools whose phrasings carry the dominant non-recurring name.
QString PickAround(const QString &name, std::initializer_list<std::pair<const char *, const char *>> frames)
{
    // The name is inserted into every frame before the pick, so the pool holds finished phrases.
    // An empty second half puts the name at the very end, as in the first frame of Q1.
    QStringList pool;
    for (const auto &frame : frames)
        pool.append(QString::fromUtf8(frame.first) + name + QString::fromUtf8(frame.second));
    return PickPhrasing<FinancialTexts>(pool);
}

// Each entry has to stand alone as the entire verdict: Write returns right after it, with no focus
// and no recommendation added. Some entries are a single sentence, others two.
QString V1()
{
    return Pick({
        "若无法在短期内实现业务突破或获得外部资本注入，极可能面临破产清算。建议管理层立即采取激进的止损和转型措施，否则生存空间将持续收窄",
        "若短期内无法实现业务突破或引入外部资本，企业很可能面临破产清算。建议管理层立即采取果断的止损与转型举措，否则生存空间将不断压缩",
        "如果无法尽快实现业务突破或获得外部资金支持，企业极有可能走向破产清算。建议管理层即刻推行止损与转型措施，否则生存空间将进一步收窄",
        "倘若短期内业务无法取得突破且未能获得外部资本注入，企业面临破产清算的可能性极大。建议管理层立即实施激进的止损和转型方案，否则生存空间将持续萎缩",
        "企业所有者权益已耗尽，亟需引入外部资本或实施彻底的业务重组，否则难以维持持续经营",
        "企业净资产已为零或为负，需尽快通过外部注资或激进改革扭转局面，否则持续经营能力堪忧",
        "企业资本已被亏损侵蚀殆尽，必须依靠外部资本注入或深度改革才能走出困境",
        "企业已无净资产支撑，需立即寻求外部资本或推行根本性改革，否则将难以为继",
        "企业自救空间有限，需果断采取激进措施，否则财务风险将持续升级",
        "企业依靠自身力量扭转困局的空间十分有限，需当机立断采取强力措施，否则财务风险将不断加剧",
        "企业自我修复能力已明显不足，必须果断推进激进调整，否则财务风险将进一步扩大",
        "企业自救余地较小，需立即采取超常规措施，否则财务状况将持续恶化",
        "企业需彻底重构收入模式，寻找新的盈利增长点，否则资不抵债的局面难以扭转",
        "企业亟需重塑营收模式，加快培育可持续的收入来源，否则财务困境将持续加深",
        "企业应从根本上重建收入结构，尽快形成稳定的现金流来源，否则生存将面临严峻挑战",
        "企业必须重新构建业务与收入模式，实现营收的实质性突破，否则难以摆脱资不抵债的困境",
        "建议投资者和债权人密切关注企业偿债能力，及时采取资产保全措施，防范损失扩大",
        "投资者与债权人应审慎评估企业风险，必要时采取保全措施，保障自身资产安全",
        "建议相关投资者和债权人提高风险警惕，尽早采取措施保护自身权益，避免资产损失",
        "投资者及债权人宜密切跟踪企业经营与偿债情况，及时通过法律手段保全资产",
    });
}

// Used both as a sentence of its own after a full stop (Write and the D1 case) and after a comma
// (weak cumulative revenue with a loss), so each phrasing has to read well in either position.
QString L3()
{
    return Pick({
        "若无法短期内改善经营，可能面临持续亏损及流动性压力",
        "若短期内经营无法改善，企业可能持续亏损并承受流动性压力",
        "如不能尽快改善经营状况，可能陷入持续亏损与流动性紧张的局面",
        "若经营状况短期内得不到改善，企业将面临持续亏损和资金链压力",
        "倘若短期内未能扭转经营局面，可能面临亏损延续及流动性风险",
        "若不能在短期内改善经营，持续亏损和流动性压力将进一步加大",
        "若经营改善迟缓，企业恐将面临持续亏损及现金流紧张的风险",
    });
}

// The clause of the smallest non-recurring tag (39 to 45) in the concern set;
// empty when it holds none.
QString NonRecurringClause(const std::set<int> &concerns, bool dependency)
{
    // Row order is the id order, because the row is found as id - 39: id 41 reads row 2. Column 0
    // says profit depends on the income, column 1 only that the income stands out. Every text
    // brings its own trailing comma, which AppendCommaUnlessThere relies on.
    static const char *const kClauses[][2] = {
        {"且盈利依赖投资收益，", "且投资收益突出，"},
        {"且盈利依赖政府补助等特定其他收益，", "且政府补助等特定其他收益表现突出，"},
        {"且盈利依赖净敞口套期收益，", "且净敞口套期收益突出，"},
        {"且盈利依赖公允价值变动收益，", "且公允价值变动收益突出，"},
        {"且盈利依赖信用减值损失转回收益，", "且信用减值损失转回收益表现突出，"},
        {"且盈利依赖资产减值损失转回收益，", "且资产减值损失转回收益表现突出，"},
        {"且盈利依赖资产处置收益，", "且资产处置收益突出，"},
    };
    // Ascending order makes the smallest id win: with 40 and 44 both present, the text for 40 is
    // returned and 44 goes unmentioned.
    for (int id = 39; id <= 45; ++id) {
        if (concerns.count(id))
            return QString::fromUtf8(kClauses[id - 39][dependency ? 0 : 1]);
    }
    return QString();
}

// Needed after NonRecurringClause, which yields either a text ending in a comma or nothing at all.
// Adding a comma blindly would double it in the first case; leaving it out would run two clauses
// together in the second.
void AppendCommaUnlessThere(QString &text)
{
    if (!text.endsWith(QStringLiteral("，")))
        text += QStringLiteral("，");
}

// Lives for one Write call. The paragraph, statements, figures and tags are held by reference and
// must outlive the object; the name and the industry are copies. Write only appends, so a second
// call would add a second verdict.
class VerdictWriter
{
public:
    VerdictWriter(QString &paragraph, const FinancialStatementSet &statements, const ConclusionFigures &figures,
                  const ConclusionTags &tags, const QString &dominantName, IndustryIndex industry)
        : m_text(paragraph), m_statements(statements), m_figures(figures), m_tags(tags), m_name(dominantName),
          m_industry(industry)
    {
    }

    void Write()
    {
        const ConclusionFigures &f = m_figures;
        const double np = f.netProfit.current;
        const double sigma = f.nonRecurringSum;
        // Comes before every other test, so equity of exactly 0 or below overrides profit, revenue
        // and tags alike.
        if (f.totalEquity.closing <= 0.0) {
            m_text += V1();
            return;
        }
        // Inside this block only the P1 case goes on to the business clauses; the other verdicts
        // end the paragraph. Retained earnings of exactly 0 count as no accumulated loss and skip
        // the block.
        if (f.retainedEarnings.closing < 0.0) {
            if (np < 0.0) {
                m_text += L1();
                m_text += QStringLiteral("，");
                m_text += L2();
                m_text += QStringLiteral("，同时需关注");
                m_text += Focus();
                m_text += QStringLiteral("。");
                m_text += L3();
                return;
            }
            // Separates profit that stands without the non-recurring sum from profit that rests on
            // it. With a profit of 50 and a sum of 30, 20 remains and this branch applies; with a
            // sum of 80 the remainder is -30 and the Q1 branch below takes over.
            if (np == 0.0 || (np > 0.0 && np - sigma >= 0.0)) {
                if (f.DeepAccumulatedLoss()) {
                    m_text += P2();
                    return;
                }
                m_text += P1();
                m_text += QStringLiteral("，同时需关注");
                m_text += Focus();
                m_text += QStringLiteral("，以实现可持续发展");
                // The business clauses follow as a sentence of their own.
                m_text += QStringLiteral("。");
                // On this path the profit is not negative and, if positive, covers the
                // non-recurring sum. The D1 case and NonRecurringCheck therefore cannot fire, and
                // the outcome depends on revenue and the strength tags. The focus is written a
                // second time there.
                BusinessChecks();
                return;
            }
            if (np > 0.0 && np - sigma < 0.0) {
                // Q2 speaks of the result after deducting "this" income without naming it, so it
                // must follow Q1, which names it. Q3 then repeats the same name in its warning.
                m_text += Q1();
                m_text += QStringLiteral("，");
                m_text += Q2();
                m_text += QStringLiteral("，");
                m_text += Q3();
                return;
            }
            // The tests above cover every ordinary number. Only a NaN profit or remainder gets
            // here, and the paragraph is then left as it was.
            return;
        }
        BusinessChecks();
    }

private:
    QString Focus() const
    {
        // Passes the full concern set, not the shortened choice that ChooseConclusionTags makes.
        return FinancialTexts().ImprovementFocus(m_statements, m_tags.concerns, m_industry);
    }

    bool Strength(int id) const { return m_tags.strengths.count(id) > 0; }

    // Either wording would do for this test, as both columns are filled for every id; only the
    // empty result matters.
    bool AnyNonRecurringConcern() const { return !NonRecurringClause(m_tags.concerns, true).isEmpty(); }

    // Single-period figures are judged against the comparison period, cumulative ones against
    // revenueScale. The order of the tests matters: a warning that ends the paragraph has to come
    // before the milder steady, growing or falling verdicts.
    void BusinessChecks()
    {
        const ConclusionFigures &f = m_figures;
        const double np = f.netProfit.current;
        const double npBefore = f.netProfit.comparison;
        const double revenue = f.revenue.current;
        const double revenueBefore = f.revenue.comparison;
        if (!f.cumulative) {
            // All three must hold: a swing from profit to loss together with lower revenue. A
            // company that already had a loss or a zero result before goes on to RevenueFell
            // instead.
            if (npBefore > 0.0 && np < 0.0 && revenue < revenueBefore) {
                m_text += D1();
                m_text += QStringLiteral("，同时需关注");
                m_text += Focus();
                m_text += QStringLiteral("。");
                m_text += L3();
                return;
            }
            // The profit guard keeps a plain loss out of NonRecurringCheck, whose wording says
            // that a profit turns negative once the income is deducted.
            if (np > 0.0 && NonRecurringCheck())
                return;
            // Unchanged revenue counts as steady, not as a fall.
            if (revenueBefore <= revenue) {
                SteadyOrGrowing();
                return;
            }
            if (revenue < revenueBefore)
                RevenueFell();
            return;
        }
        // With a scale of 100, revenue of 79 is written up as weak, while 85 passes on to the
        // profit tests. This comes before the non-recurring check, so weak revenue takes
        // precedence over a profit that rests on such income.
        if (revenue < 0.8 * f.revenueScale) {
            m_text += W1();
            m_text += QStringLiteral("，同时需关注");
            m_text += Focus();
            m_text += QStringLiteral("，");
            // A loss ends with the warning of continued losses; a zero or positive result ends
            // with a purpose clause that completes the sentence.
            m_text += np < 0.0 ? L3() : W2();
            return;
        }
        if (np > 0.0 && NonRecurringCheck())
            return;
        SteadyOrGrowing();
    }

    // Reached only for single-period figures with lower revenue, after the D1 case and
    // NonRecurringCheck have declined. A loss here therefore means the comparison result was not a
    // profit either.
    void RevenueFell()
    {
        const ConclusionFigures &f = m_figures;
        const double np = f.netProfit.current;
        const double npBefore = f.netProfit.comparison;
        // The absolute value keeps the ratio positive when the comparison revenue is negative: a
        // move from -100 to -150 gives 50 / 100 = 0.5.
        const double decline = (f.revenue.comparison - f.revenue.current) / std::fabs(f.revenue.comparison);
        const bool costUp = f.cost.current > f.cost.comparison;
        // The four expense lines are compared as one total, so a rise in one can be cancelled by a
        // fall in another: selling up 10 and research down 15 counts as no growth.
        const double expenses = f.sellingExpenses.current + f.administrativeExpenses.current
            + f.financeExpenses.current + f.researchExpenses.current;
        const double expensesBefore = f.sellingExpenses.comparison + f.administrativeExpenses.comparison
            + f.financeExpenses.comparison + f.researchExpenses.comparison;
        const bool expensesUp = expenses > expensesBefore;
        QString closing;
        // Costs are blamed only when profit fell and costs or expenses rose. If profit held up, or
        // fell with neither of them growing, the text describes the size of the revenue decline
        // instead.
        if (npBefore <= np || (npBefore > np && !costUp && !expensesUp)) {
            // The same 0.25 limit selects the description here and the advice below, and the two
            // must stay paired. From 100 to 75 is exactly 0.25 and gives D2 with D4; from 100 to
            // 70 gives D3 with D5.
            m_text += decline <= 0.25 ? D2() : D3();
            if (np > 0.0)
                m_text += NonRecurringClause(m_tags.concerns, true);
            AppendCommaUnlessThere(m_text);
            closing = decline <= 0.25 ? D4() : D5();
        } else if (costUp && expensesUp) {
            // The cost cases add no lead-in, because the CostPool sentence already mentions the
            // falling revenue.
            closing = CostPool(0);
        } else if (costUp) {
            closing = CostPool(1);
        } else {
            closing = CostPool(2);
        }
        m_text += closing;
        m_text += QStringLiteral("，同时需关注");
        m_text += Focus();
        m_text += QStringLiteral("，");
        // A result of 0 is no loss: no profit yet.
        m_text += np < 0.0    ? QStringLiteral("以扭转当前的亏损局面")
                  : np == 0.0 ? QStringLiteral("以扭转当前无盈利的局面")
                              : QStringLiteral("以实现可持续发展");
    }

    // True when the paragraph ended here.
    bool NonRecurringCheck()
    {
        const ConclusionFigures &f = m_figures;
        const double gap = f.netProfit.current - f.nonRecurringSum;
        // Written as a negated comparison so that a NaN gap also returns false and the caller
        // carries on with its other tests.
        if (!(gap < 0.0))
            return false;
        m_text += R1();
        m_text += QStringLiteral("。");
        // Splits the shortfall by depth. Beyond the limit the verdict is final and carries no
        // focus; between the limit and 0 the R5 text follows, with the focus and a closing aim.
        if (gap < f.Amount(-30.0)) {
            // Each kind of period has its own yardstick. For a single period with comparison
            // revenue of 100, 60 counts as shrinking and 75 does not.
            const bool shrinking =
                (!f.cumulative && f.revenue.current < 0.7 * f.revenue.comparison)
                || (f.cumulative && f.revenue.current < 0.5 * f.revenueScale);
            if (!shrinking) {
                m_text += R2();
            } else {
                const double capital = f.paidInCapital.closing + f.capitalReserve.closing;
                const double capitalBefore = f.paidInCapital.opening + f.capitalReserve.opening;
                // Capital is paid-in capital plus capital reserve, so a transfer between the two
                // is no reduction. Only a total below the opening one selects R4; an equal or
                // higher total gives R3.
                m_text += capitalBefore > capital ? R4() : R3();
            }
            return true;
        }
        m_text += R5();
        m_text += QStringLiteral("，同时需关注");
        m_text += Focus();
        m_text += QStringLiteral("，确保生存优先");
        return true;
    }

    void SteadyOrGrowing()
    {
        const ConclusionFigures &f = m_figures;
        const double np = f.netProfit.current;
        // Strength 13 counts as growth only together with a profit, whereas 11 or 12 is enough
        // alone. With 13 as the only one of the three, a profit of 5 leads to the growth wording
        // and a result of 0 leads to S1.
        if (!Strength(11) && !Strength(12) && (!Strength(13) || np <= 0.0)) {
            m_text += np <= 0.0 ? S1() : S2();
            m_text += QStringLiteral("，同时需关注");
            m_text += Focus();
            m_text += QStringLiteral("，以实现可持续发展");
            return;
        }
        // The expansion warning G2 is left out only when strength 12 is absent and no
        // non-recurring concern was found. Strength 12 without such a concern gives G1, a comma,
        // then G2, the comma coming from AppendCommaUnlessThere.
        if (!Strength(12) && !AnyNonRecurringConcern()) {
            m_text += G1();
            m_text += QStringLiteral("，");
        } else {
            m_text += G1();
            m_text += NonRecurringClause(m_tags.concerns, false);
            AppendCommaUnlessThere(m_text);
            m_text += G2();
            m_text += QStringLiteral("，");
        }
        m_text += QStringLiteral("另需同时关注");
        m_text += Focus();
        m_text += QStringLiteral("，");
        // Advice to expand further (G3) is withheld under strength 12, where G2 has just urged
        // balance between pace and financial safety.
        if (Strength(12)) {
            m_text += QStringLiteral("以实现可持续发展");
        } else {
            m_text += G3();
            m_text += QStringLiteral("，实现可持续增长");
        }
    }

    QString L1() const
    {
        return Pick({"整体财务状况形势严峻", "整体财务状况不容乐观", "整体财务形势严峻", "整体财务状况面临严峻挑战",
                     "整体财务状况堪忧", "整体财务局面紧张", "整体财务状况陷入困境", "整体财务形势不容乐观"});
    }
    QString L2() const
    {
        return Pick({"需紧迫解决主业竞争力不足的问题", "亟需解决主营业务竞争力不足的问题", "需尽快提升主业竞争力",
                     "亟待解决核心业务竞争力薄弱的问题", "需着力破解主业竞争力不足的困境", "需紧迫提升主营业务的市场竞争力",
                     "亟需扭转主业竞争力偏弱的局面", "需尽快补齐主业竞争力短板"});
    }
    QString P1() const
    {
        return Pick({
            "建议将当期净利润优先用于弥补以前年度亏损，夯实盈利基础以改善财务状况",
            "建议优先以当期净利润弥补以前年度亏损，夯实盈利基础、改善财务状况",
            "宜将本期盈利优先用于弥补历史亏损，巩固盈利基础以改善财务结构",
            "建议当期利润优先弥补累计亏损，进一步夯实盈利根基，改善整体财务状况",
            "应优先以本期净利润填补以前年度亏损，稳固盈利基础，逐步改善财务状况",
            "建议将当期实现的净利润优先用于弥补亏损，夯实盈利基础，推动财务状况好转",
            "宜优先使用当期净利润弥补往年亏损，增强盈利基础，从而改善财务状况",
        });
    }
    QString P2() const
    {
        return Pick({
            "尽管本期盈利，但若无法在短期内实现业务突破或获得外部资本注入，极可能面临破产清算。建议管理层立即采取激进的转型措施，否则生存空间将收窄",
            "虽然本期实现盈利，但若短期内无法实现业务突破或引入外部资本，企业仍很可能面临破产清算。建议管理层立即推行激进的转型举措，否则生存空间将进一步收窄",
            "尽管当期有所盈利，但累计亏损严重，若不能尽快实现业务突破或获得外部资本注入，极可能走向破产清算。建议管理层立即采取激进的转型措施，否则生存空间将收窄",
            "本期虽已盈利，但若短期内业务无法突破、外部资本无法注入，企业仍面临较大的破产清算风险。建议管理层即刻实施转型举措，否则生存空间将持续压缩",
            "尽管本期实现盈利，但历史亏损过重，若无法在短期内取得业务突破或外部资金支持，极可能面临破产清算。建议管理层立即采取激进的转型措施，否则生存空间将不断收窄",
            "虽然当期实现盈利，但若无法尽快实现业务突破或获得外部资本注入，企业仍可能面临破产清算。建议管理层果断推进激进转型，否则生存空间将收窄",
        });
    }
    // The name may fall in the middle or at the end of the phrase. This text is used only when the
    // non-recurring sum exceeds a positive profit, so that sum is itself above zero.
    QString Q1() const
    {
        return PickAround(m_name, {{"尽管本期盈利但主要依赖于", ""},
                                   {"本期虽实现盈利，但主要依靠", "支撑"},
                                   {"尽管当期有盈利，却主要依赖", "贡献"},
                                   {"本期盈利虽已达成，但主要依托", "实现"},
                                   {"尽管当期实现盈利，然其主要来源为", ""},
                                   {"本期虽有盈利表现，但核心依赖", "拉动"},
                                   {"尽管当期盈利达标，却主要依靠", "贡献"},
                                   {"本期盈利虽已实现，但主要依赖于", "的支撑"},
                                   {"尽管当期有盈利进账，但其主要构成是", ""}});
    }
    QString Q2() const
    {
        return Pick({"扣除之后其实处于亏损状态", "扣除后实际处于亏损状态", "剔除这部分收益后实则亏损",
                     "扣除该部分收益后其实仍为亏损", "剔除之后实际上处于亏损状态", "扣除相关收益后主业实则亏损",
                     "剔除后企业实际仍在亏损", "扣除之后经营实质上是亏损的"});
    }
    QString Q3() const
    {
        return PickAround(m_name,
                          {{"需警惕", "耗尽后的再度亏损风险，建议优先通过业务重组或战略并购实现可持续发展"},
                           {"需警惕", "消耗殆尽后再度陷入亏损的风险，建议优先借助业务重组或战略并购实现可持续发展"},
                           {"要提防", "耗尽后再次出现亏损的可能，建议优先通过业务重组或战略并购达成可持续发展"},
                           {"需警惕", "用尽后重新陷入亏损的风险，建议优先以业务重组或战略并购的方式实现可持续发展"},
                           {"要提防", "消耗完毕后再度亏损的隐患，建议优先通过业务重组或战略并购推动可持续发展"},
                           {"需警惕", "不可持续带来的再度亏损风险，建议优先借助业务重组或战略并购增强持续经营能力"},
                           {"要提防", "减少后业绩再度转亏的风险，建议优先通过业务重组或战略并购实现可持续发展"},
                           {"需警惕", "耗尽后利润再次转负的风险，建议优先通过业务重组或战略并购夯实主业"},
                           {"要提防", "难以为继时再度亏损的风险，建议优先借助业务重组或战略并购实现可持续发展"}});
    }
    QString D1() const
    {
        return Pick({"需紧迫解决主业竞争力下滑的问题", "亟需解决主营业务竞争力下滑的问题", "需尽快扭转主业竞争力下降的趋势",
                     "亟待解决核心业务竞争力减弱的问题", "需着力遏制主业竞争力下滑的势头", "需紧迫应对主营业务竞争力下降的挑战",
                     "亟需扭转主业竞争力持续下滑的局面", "需尽快解决主业竞争力走弱的问题"});
    }
    QString D2() const
    {
        return Pick({"核心业务呈现下滑态势", "主营业务有所下滑", "核心业务出现下滑", "主业呈现小幅下滑态势",
                     "核心业务规模有所收缩", "主营业务呈下行趋势", "核心业务表现有所走弱", "主业收入有所回落",
                     "核心业务呈现回落态势", "主营业务出现一定程度的下滑"});
    }
    QString D3() const
    {
        return Pick({"主业衰退趋势明显", "主营业务明显衰退", "核心业务大幅下滑", "主业呈现明显萎缩态势", "核心业务衰退迹象显著",
                     "主营业务大幅萎缩", "主业下滑幅度较大", "核心业务呈明显衰退趋势", "主营业务收入大幅下降"});
    }
    QString D4() const
    {
        return Pick({"需巩固主业基本盘", "需稳固主营业务基本盘", "应夯实主业根基", "需稳住核心业务基本盘", "应巩固主营业务根基",
                     "需筑牢主业基础", "应稳固核心业务基础", "需守住主业基本盘", "应着力巩固主营业务", "需夯实核心业务基础",
                     "应稳定主业经营基本面"});
    }
    QString D5() const
    {
        return Pick({"需果断推进主业改革或战略调整", "需果断实施主营业务改革或战略转型", "应尽快推动主业变革或战略调整",
                     "需坚决推进核心业务改革或战略重塑", "应果断调整主业发展战略", "需加快推进主营业务转型或战略调整",
                     "应果断实施业务重组或战略转向", "需大力推进主业改革与战略优化", "应及时推动核心业务变革或战略调整",
                     "需果断启动主业改革或战略转型", "应坚决推进主营业务调整或战略重构"});
    }
    // 0: costs and expenses grew, 1: costs, 2: expenses.
    QString CostPool(int kind) const
    {
        static const char *const kSubjects[] = {"成本费用", "成本", "费用"};
        static const char *const kFrames[][2] = {
            {"需警惕营收下滑和", "增长对盈利能力的侵蚀，应注重夯实主业根基"},
            {"需警惕营收下降与", "上升对盈利能力的双重侵蚀，应着力夯实主业根基"},
            {"应警惕收入下滑叠加", "增长对利润的侵蚀，注重巩固主业基础"},
            {"需防范营收减少和", "攀升对盈利能力的削弱，应注重夯实主营业务"},
            {"需关注营收下滑与", "增加对盈利空间的挤压，应注重稳固主业根基"},
            {"应警惕营收萎缩和", "上涨对盈利能力的侵蚀，着力夯实主业基础"},
            {"需警惕收入下降及", "增长侵蚀盈利，应注重强化主业根基"},
        };
        // Kind 1 with the first frame gives "需警惕营收下滑和成本增长对盈利能力的侵蚀，应注重夯实主业根基". A new frame has to
        // read correctly with all three subjects.
        QStringList pool;
        for (const auto &frame : kFrames)
            pool.append(QString::fromUtf8(frame[0]) + QString::fromUtf8(kSubjects[kind]) + QString::fromUtf8(frame[1]));
        return PickPhrasing<FinancialTexts>(pool);
    }
    QString W1() const
    {
        return Pick({"需优先解决收入端疲软问题", "需优先解决营收疲软的问题", "应优先改善收入端表现", "需首先扭转收入规模偏小的局面",
                     "应优先提振营业收入", "需优先破解收入增长乏力的难题", "应首先解决营收规模不足的问题", "需优先扩大收入规模",
                     "应优先解决收入端增长动力不足的问题"});
    }
    QString W2() const
    {
        return Pick({"以实现良性健康发展", "以实现健康可持续发展", "以推动企业良性发展", "以实现稳健健康发展", "以促进企业健康成长",
                     "以实现可持续的良性发展", "以保障企业健康发展", "以推动经营良性循环", "以实现高质量发展",
                     "以促进企业稳健发展", "以实现长期健康发展"});
    }
    QString R1() const
    {
        // The first half of each frame opens a full-width bracket that the second half closes, so
        // the halves have to be edited as a pair.
        return PickAround(m_name, {{"扣除掉非经常性收益（主要指", "）后净利润其实为负数"},
                                   {"剔除非经常性收益（主要是", "）后，净利润实际为负数"},
                                   {"扣除非经常性收益（核心为", "）后，净利润实则为负数"},
                                   {"剔除掉非经常性收益（主要指", "）后，净利润其实是负数"},
                                   {"扣除非经常性收益（主要为", "）后，净利润实际处于负数状态"},
                                   {"剔除非经常性收益（核心是", "）后，净利润实则为负数"},
                                   {"扣除掉非经常性收益（主要指", "）后，净利润其实为负"}});
    }
    QString R2() const
    {
        return Pick({
            "主业规模有限、利润结构畸形，企业财务状况已相当严峻，需立即采取根本性措施扭转局面。若缺乏有效干预，大概率走向破产清算",
            "主业规模偏小、利润结构失衡，企业财务状况已相当严峻，需立即采取根本性措施扭转局面。若缺乏有效干预，很可能走向破产清算",
            "主营业务规模有限且利润结构畸形，财务状况已十分严峻，需立即采取根本性举措扭转局面。若无有效干预，大概率走向破产清算",
            "主业体量有限、利润依赖非经常性收益，企业财务状况相当严峻，需马上采取根本性措施扭转局面。若缺乏有效干预，大概率面临破产清算",
            "主业规模不足、利润结构畸形，企业财务状况已相当危急，需立即采取根本性措施扭转颓势。若缺乏有效干预，极可能走向破产清算",
            "主业规模有限、利润结构不合理，企业财务状况已相当严峻，需立即从根本上扭转局面。若缺乏有效干预，大概率走向破产清算",
        });
    }
    QString R3() const
    {
        return Pick({
            "主业大幅萎缩、利润结构畸形，企业财务状况已濒临崩溃，需立即采取根本性措施扭转局面。若缺乏有效干预，大概率走向破产清算",
            "主业大幅收缩、利润结构失衡，企业财务状况已濒临崩溃，需立即采取根本性措施扭转局面。若缺乏有效干预，很可能走向破产清算",
            "主营业务大幅萎缩且利润结构畸形，财务状况已近崩溃边缘，需立即采取根本性举措扭转局面。若无有效干预，大概率走向破产清算",
            "主业急剧萎缩、利润依赖非经常性收益，企业财务状况濒临崩溃，需马上采取根本性措施扭转局面。若缺乏有效干预，大概率面临破产清算",
            "主业严重萎缩、利润结构畸形，企业财务状况已岌岌可危，需立即采取根本性措施扭转颓势。若缺乏有效干预，极可能走向破产清算",
            "主业大幅萎缩、利润结构不合理，企业财务状况已濒临崩溃，需立即从根本上扭转局面。若缺乏有效干预，大概率走向破产清算",
        });
    }
    QString R4() const
    {
        return Pick({
            "主业大幅萎缩、资本缩水、利润结构畸形，企业财务状况已濒临崩溃，需立即采取根本性措施扭转局面。若缺乏有效干预，大概率走向破产清算",
            "主业大幅收缩、资本缩水、利润结构失衡，企业财务状况已濒临崩溃，需立即采取根本性措施扭转局面。若缺乏有效干预，很可能走向破产清算",
            "主营业务大幅萎缩、资本减少且利润结构畸形，财务状况已近崩溃边缘，需立即采取根本性举措扭转局面。若无有效干预，大概率走向破产清算",
            "主业急剧萎缩、资本缩减、利润依赖非经常性收益，企业财务状况濒临崩溃，需马上采取根本性措施扭转局面。若缺乏有效干预，大概率面临破产清算",
            "主业严重萎缩、资本缩水、利润结构畸形，企业财务状况已岌岌可危，需立即采取根本性措施扭转颓势。若缺乏有效干预，极可能走向破产清算",
            "主业大幅萎缩、资本金缩水、利润结构不合理，企业财务状况已濒临崩溃，需立即从根本上扭转局面。若缺乏有效干预，大概率走向破产清算",
        });
    }
    QString R5() const
    {
        return Pick({"企业财务状况已十分严峻，需立即采取根本性措施扭转局面", "企业财务状况相当严峻，需立即采取根本性举措扭转局面",
                     "企业财务形势已十分严峻，需马上采取根本性措施扭转颓势", "企业财务状况不容乐观，需立即从根本上扭转局面",
                     "企业财务状况已较为严峻，需尽快采取根本性措施加以扭转", "企业财务状况已十分危急，需立即采取实质性措施扭转局面",
                     "企业财务形势严峻，需立即推行根本性改革以扭转局面", "企业财务状况十分严峻，亟需采取根本性措施扭转不利局面",
                     "企业财务状况已然严峻，需立即采取根本性措施扭转困局"});
    }
    QString S1() const
    {
        return Pick({"短期需巩固主业基本盘", "短期内需稳固主营业务基本盘", "短期应夯实主业根基", "短期需稳住核心业务基本盘"});
    }
    QString S2() const
    {
        return Pick({"主业较为稳健", "主营业务较为稳健", "主业经营总体平稳", "核心业务表现稳健", "主业运行较为平稳",
                     "主营业务总体稳健", "核心业务经营稳定"});
    }
    QString G1() const
    {
        return Pick({"主业增长较为稳健", "主营业务增长稳健", "主业保持稳健增长", "核心业务增长态势良好", "主业实现稳步增长",
                     "主营业务呈稳健增长态势"});
    }
    QString G2() const
    {
        return Pick({"企业处于快速发展期，需兼顾扩张节奏与财务安全性", "企业正处于快速成长期，需平衡扩张速度与财务安全",
                     "企业处于高速发展阶段，应兼顾扩张节奏与财务稳健", "企业正值快速扩张期，需统筹发展速度与财务风险",
                     "企业处于快速发展期，应在扩张中守住财务安全底线"});
    }
    QString G3() const
    {
        return Pick({"中长期可依托财务健康度适度拓展业务规模", "中长期可凭借良好的财务状况适度扩大业务规模",
                     "中长期可依托稳健的财务基础稳步拓展业务", "中长期可借助财务健康优势适度扩张业务规模",
                     "中长期可在保持财务健康的前提下适度拓展业务", "中长期可依托财务稳健性逐步扩大经营规模",
                     "中长期可利用良好的财务基础适度开拓新业务"});
    }

    QString &m_text;
    const FinancialStatementSet &m_statements;
    const ConclusionFigures &m_figures;
    const ConclusionTags &m_tags;
    // Held by value, unlike the references above, so the Q1, Q3 and R1 texts all use one
    // unchanging name.
    const QString m_name;
    const IndustryIndex m_industry;
};

} // namespace

void AppendVerdictClauses(QString &paragraph, const FinancialStatementSet &statements, const ConclusionFigures &figures,
                          const ConclusionTags &tags, const QString &dominantName, IndustryIndex industry)
{
    // The temporary is gone at the end of this statement, so its references never outlast the
    // arguments. The appended text has no final full stop; ending the paragraph is left to the
    // caller.
    VerdictWriter(paragraph, statements, figures, tags, dominantName, industry).Write();
}
