/*
 * Turns a set of financial statements into the owners'-equity tax-risk text and a risk level from
 * 0 to 2. Read takes the opening and closing amounts of six lines into a Frame and sorts the
 * changed ones into small and large. EquityTaxRiskSummary then chooses one of three forms: nothing
 * changed, limited changes, or a section for each large change plus a closing. The helpers between
 * them fill placeholders and append to frame.text, so the order of the calls is the order of the
 * text.
 */
#include "textengine/taxrisk/equity_summary.h"

#include "textengine/taxrisk/equity_line_support.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <cmath>

namespace {

// Joins the last two names in a list; AppendLimitedChange draws from it once at most.
QStringList ConnectivePool()
{
    return {
        QStringLiteral("和"),
        QStringLiteral("以及"),
        QStringLiteral("及"),
    };
}

// Continues a sentence whose subject, the names of the changed lines, is already in the text. Used
// alone, it would have no subject.
QStringList LimitedChangePool()
{
    return {
        QStringLiteral("期初期末的金额产生了一定的变动，且变动幅度相对有限，从税务视角而言，其引发重大风险的概率较低。{p}但值得注意的是，即便变动金额处于较低水平，仍需对其涉及的税务合规性保持审慎态度 —— 需严格依据税收法律法规的要求，对变动事项中涉及的应税情形进行准确判定与核算，确保应纳税款足额、及时缴纳。{p}此举不仅是防范因税务处理不当导致的违规风险，更是维护企业税务信用、保障财务运营合规性的必要举措，避免因小失大，引发后续税务检查中的潜在问题"),
        QStringLiteral("期初期末金额虽有变动，但幅度较为有限，从税务层面分析，由此引发重大风险的可能性相对较低。{p}不过即便变动金额不大，仍需对其税务合规性秉持严谨态度 —— 需依据税收法规精准判断变动事项中的应税情形并完成核算，保证应纳税款按时足额缴纳。{p}这不仅是为了防范因税务处理失误导致的违规风险，更是维护企业税务信用、确保财务合规运营的关键行动，可避免因小疏忽引发后续税务检查中的隐患"),
        QStringLiteral("期初期末金额存在一定变动，且变动幅度处于可控范围，从税务角度看，产生重大风险的概率较低。{p}但需明确的是，即便变动金额较小，仍需对其税务合规性保持高度警惕 —— 要严格按照税收法律规定，准确识别和核算变动事项中的应税内容，确保税款足额、及时入库。{p}这一做法不仅能防范税务处理不当带来的违规风险，更是保障企业税务信用、维持财务运营合规的必要手段，防止因细微疏漏在后续税务检查中出现问题"),
        QStringLiteral("期初期末金额有一定变动，且变动幅度相对较小，从税务视角判断，其引发重大风险的几率较低。{p}但即便如此，对于这些变动涉及的税务合规性仍需审慎对待 —— 需依据税收法规要求，精准判定变动事项中的应税情形并做好核算，确保应纳税款按时足额缴纳。{p}这不仅是防范税务处理失误导致的违规风险，更是维护企业税务信用、保障财务合规运营的重要举措，避免因小问题引发后续税务检查中的麻烦"),
        QStringLiteral("期初期末金额存在变动，且变动幅度较为有限，从税务层面而言，发生重大风险的可能性较低。{p}但值得关注的是，即便变动金额不大，仍需对其税务合规性保持严谨态度 —— 要严格遵循税收法律法规，准确识别和核算变动事项中的应税部分，保证应纳税款足额、及时缴纳。{p}此举不仅能防范因税务处理不当产生的违规风险，更是维护企业税务信用、确保财务运营合规的必要行动，防止因小失大在后续税务检查中出现问题"),
        QStringLiteral("期初期末金额虽有一定变动，且变动幅度相对较小，从税务角度分析，引发重大风险的概率较低。{p}但即便变动金额处于较低水平，仍需对其税务合规性高度重视 —— 需依据税收法规，准确判定变动事项中的应税情形并完成核算，确保应纳税款按时足额缴纳。{p}这不仅是为了防范税务处理失误导致的违规风险，更是维护企业税务信用、保障财务合规运营的关键环节，避免因细微问题引发后续税务检查中的隐患"),
    };
}

// Used when paid-in capital opens at 0. Where {diff} appears it equals {close}, the whole amount
// being new.
QStringList FromZeroPool()
{
    return {
        QStringLiteral("实收资本从 0 增至 {close} 万，需关注印花税风险（按 “实收资本” 新增金额的万分之二点五申报缴纳），同时需核查资金来源合规性，避免因虚假出资、抽逃出资等情形引发税务机关对资金真实性及关联交易的关注，确保增资行为符合税收及工商监管要求"),
        QStringLiteral("实收资本由 0 增加到 {close} 万，要留意印花税相关风险（需按 “实收资本” 新增的 {diff} 万金额，依万分之二点五的税率申报缴税），同时应核实资金来源是否合规，防止因虚假出资、抽逃出资等情况引起税务机关对资金真实性及关联交易的核查，保障增资行为符合税收与工商监管规定"),
        QStringLiteral("实收资本从 0 增至 {close} 万时，需关注印花税方面的风险（按 “实收资本” 新增部分的万分之二点五申报缴纳税款），且要核查资金来源的合规性，避免因虚假出资、抽逃出资等情形导致税务机关关注资金真实性及关联交易，确保增资行为符合税收和工商的监管要求"),
        QStringLiteral("实收资本从 0 增加至 {close} 万，需警惕印花税风险（需就 “实收资本” 新增的 {diff} 万按万分之二点五的比例申报纳税），同时要核查资金来源是否合规，防止因虚假出资、抽逃出资等情况引发税务机关对资金真实性及关联交易的关注，保证增资行为符合税收及工商监管的相关规定"),
        QStringLiteral("实收资本由 0 增至 {close} 万，需关注印花税的缴纳风险（按 “实收资本” 新增金额的万分之二点五申报缴税），同时应核实资金来源的合规性，避免因虚假出资、抽逃出资等情形使税务机关对资金真实性及关联交易产生关注，确保增资行为符合税收与工商的监管要求"),
        QStringLiteral("实收资本从 0 增加到 {close} 万，需留意印花税风险（需按 “实收资本” 新增的 {diff} 万金额，以万分之二点五的税率申报缴纳），同时要核查资金来源是否合规，防止因虚假出资、抽逃出资等情况引发税务机关对资金真实性及关联交易的核查，保障增资行为符合税收及工商的监管规定"),
    };
}

// Used when paid-in capital closes at 0. It asks about the capital-reduction procedure and where
// the money went.
QStringList ToZeroPool()
{
    return {
        QStringLiteral("实收资本从 {open} 万降至 0，需关注减资程序的合规性，避免因未按规定履行减资公告、债务清偿或担保程序，引发税务机关对减资行为真实性的质疑；同时需核查减资资金流向，防止通过虚构减资转移利润、规避纳税义务，此外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本由 {open} 万减至 0，需重视减资程序的合规性，若未按规定完成减资公告、债务清偿或担保等流程，可能引发税务机关对减资真实性的怀疑；同时要核查减资资金的去向，防范通过虚构减资行为转移利润、逃避纳税义务，另外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("当实收资本从 {open} 万降至 0 时，应关注减资程序是否合规，避免因未依法履行减资公告、债务清偿或担保程序，导致税务机关对减资行为的真实性产生质疑；此外需核查减资资金流向，防止借助虚构减资转移利润、规避纳税，同时要确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本从 {open} 万减少到 0，需留意减资程序的合规性，若未按规定履行减资公告、债务清偿或担保等义务，可能引发税务机关对减资真实性的质疑；同时要核查减资资金的流向，防止通过虚构减资转移利润、逃避纳税义务，另外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本由 {open} 万降至 0，需关注减资程序是否符合规定，避免因未按要求完成减资公告、债务清偿或担保程序，致使税务机关对减资行为的真实性提出疑问；同时需核查减资资金的去向，防范以虚构减资方式转移利润、规避纳税，此外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本从 {open} 万减为 0，应重视减资程序的合规性，若未按规定履行减资公告、债务清偿或担保程序，可能引发税务机关对减资真实性的质疑；同时要核查减资资金流向，防止通过虚构减资转移利润、逃避纳税义务，另外还需确认是否涉及股权转让相关的印花税及所得税风险"),
    };
}

// Used for an increase in a profitable period. It differs from PlainIncreasePool by also naming a
// possible shift of profits.
QStringList IncreasePoolWithProfitTransferPool()
{
    return {
        QStringLiteral("实收资本从 {open} 万增至 {close} 万，需按新增 {diff} 万金额的万分之二点五申报缴纳印花税，防范未及时足额缴税的风险；同时应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况引发税务机关对增资真实性及潜在利润转移的关注，确保增资行为符合税收及监管要求"),
        QStringLiteral("实收资本由 {open} 万增加到 {close} 万，需就新增的 {diff} 万按万分之二点五的税率申报缴纳印花税，警惕未及时足额缴税的风险；同时应核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形引发税务机关对增资真实性及潜在利润转移的关注，确保增资行为符合税收与监管规定"),
        QStringLiteral("当实收资本从 {open} 万增至 {close} 万时，需按新增 {diff} 万金额的万分之二点五申报缴纳印花税，防范未足额、及时缴税的风险；此外应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况导致税务机关关注增资真实性及潜在利润转移，保证增资行为符合税收及监管要求"),
        QStringLiteral("实收资本从 {open} 万增至 {close} 万，需针对新增的 {diff} 万按万分之二点五申报缴纳印花税，防范未及时足额缴税的风险；同时要核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形引发税务机关对增资真实性及潜在利润转移的关注，确保增资行为符合税收及监管相关要求"),
        QStringLiteral("实收资本由 {open} 万增至 {close} 万，需就新增 {diff} 万金额按万分之二点五的比例申报缴纳印花税，警惕未及时足额缴税的风险；同时应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况引发税务机关对增资真实性及潜在利润转移的关注，保障增资行为符合税收与监管规定"),
        QStringLiteral("实收资本从 {open} 万增加至 {close} 万，需按新增 {diff} 万的万分之二点五申报缴纳印花税，防范未足额、及时缴税的风险；此外要核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形导致税务机关关注增资真实性及潜在利润转移，确保增资行为符合税收及监管要求"),
    };
}

// Used for an increase when net profit is zero or negative, so there is no profit whose transfer
// could be suspected.
QStringList PlainIncreasePool()
{
    return {
        QStringLiteral("实收资本从 {open} 万增至 {close} 万，需按新增 {diff} 万金额的万分之二点五申报缴纳印花税，防范未及时足额缴税的风险；同时应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况引发税务机关对增资真实性的关注，确保增资行为符合税收及监管要求"),
        QStringLiteral("实收资本由 {open} 万增加到 {close} 万，需就新增的 {diff} 万按万分之二点五的税率申报缴纳印花税，警惕未及时足额缴税的风险；同时应核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形引发税务机关对增资真实性的关注，确保增资行为符合税收与监管规定"),
        QStringLiteral("当实收资本从 {open} 万增至 {close} 万时，需按新增 {diff} 万金额的万分之二点五申报缴纳印花税，防范未足额、及时缴税的风险；此外应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况导致税务机关关注增资真实性，保证增资行为符合税收及监管要求"),
        QStringLiteral("实收资本从 {open} 万增至 {close} 万，需针对新增的 {diff} 万按万分之二点五申报缴纳印花税，防范未及时足额缴税的风险；同时要核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形引发税务机关对增资真实性的关注，确保增资行为符合税收及监管相关要求"),
        QStringLiteral("实收资本由 {open} 万增至 {close} 万，需就新增 {diff} 万金额按万分之二点五的比例申报缴纳印花税，警惕未及时足额缴税的风险；同时应核查增资资金来源的合规性，避免因资金虚假注入、关联方非合理出资等情况引发税务机关对增资真实性的关注，保障增资行为符合税收与监管规定"),
        QStringLiteral("实收资本从 {open} 万增加至 {close} 万，需按新增 {diff} 万的万分之二点五申报缴纳印花税，防范未足额、及时缴税的风险；此外要核查增资资金来源是否合规，防止因虚假注资、关联方非合理出资等情形导致税务机关关注增资真实性，确保增资行为符合税收及监管要求"),
    };
}

// Used for a partial reduction. It quotes both amounts and leaves out {diff}, which would be
// negative.
QStringList DecreasePool()
{
    return {
        QStringLiteral("实收资本从 {open} 万降至 {close} 万，需关注减资程序合规性，确保已按规定履行减资公告、债务清偿或担保义务，避免因程序瑕疵引发税务机关对减资真实性的质疑；同时需核查减资资金流向，防范通过非合规减资转移利润、规避纳税义务，此外还应确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本由 {open} 万减至 {close} 万，需关注减资程序是否合规，要保证按规定完成减资公告、债务清偿或担保等义务，避免因程序存在瑕疵导致税务机关对减资真实性产生质疑；同时应核查减资资金的流向，防范借助不合规减资行为转移利润、逃避纳税义务，另外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("当实收资本从 {open} 万降至 {close} 万时，应重视减资程序的合规性，确保已依法履行减资公告、债务清偿或担保义务，防止因程序问题引发税务机关对减资真实性的怀疑；同时要核查减资资金的去向，防范通过非合规减资转移利润、规避纳税，此外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本从 {open} 万减少到 {close} 万，需留意减资程序是否符合规定，要按要求履行减资公告、债务清偿或担保义务，避免因程序存在问题使税务机关对减资真实性提出质疑；同时需核查减资资金流向，防范以非合规减资方式转移利润、逃避纳税义务，另外还应确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本由 {open} 万降至 {close} 万，需关注减资程序的合规性，确保已按规定完成减资公告、债务清偿或担保等事项，避免因程序瑕疵引发税务机关对减资真实性的质疑；同时要核查减资资金的流向，防范通过不合规减资转移利润、规避纳税义务，此外还需确认是否涉及股权转让相关的印花税及所得税风险"),
        QStringLiteral("实收资本从 {open} 万减为 {close} 万，应关注减资程序是否合规，保证已按规定履行减资公告、债务清偿或担保义务，防止因程序存在疏漏导致税务机关对减资真实性产生疑问；同时需核查减资资金流向，防范借助非合规减资转移利润、逃避纳税，另外还应确认是否涉及股权转让相关的印花税及所得税风险"),
    };
}

} // namespace

namespace EquitySummary {

// Fills every field of the frame except text. Amounts stay in the unit of the statements; the
// thresholds are adapted to that unit instead.
Frame Read(const FinancialStatementSet &statements)
{
    Frame frame;
    frame.yuan = TaxRiskSupport::IsYuan(statements.unit);
    // Both values mean 30 万, as one 万 is 10,000. In yuan, a move from 1,000,000 to 1,400,000 is
    // 400,000 and counts as large.
    frame.changeThreshold = frame.yuan ? 300000.0 : 30.0;
    frame.highRiskThreshold = frame.yuan ? 3000000.0 : 300.0;
    frame.netProfit = EquityLineSupport::NetProfit(statements);
    frame.lines[PaidIn].opening = EquityLineSupport::PaidInCapital(statements, true);
    frame.lines[PaidIn].closing = EquityLineSupport::PaidInCapital(statements, false);
    // These names must follow LineIndex from CapitalReserve on. Paid-in capital is read separately
    // above, hence the i - 1 below; a new line needs an entry here, in LineName and in kLineCount.
    const char *const names[] = {"资本公积", "未分配利润", "盈余公积", "其他综合收益", "专项储备"};
    for (int i = 1; i < kLineCount; ++i) {
        frame.lines[i].opening = statements.Amount(QString::fromUtf8(names[i - 1]), true);
        frame.lines[i].closing = statements.Amount(QString::fromUtf8(names[i - 1]), false);
    }
    for (int i = 0; i < kLineCount; ++i) {
        Line &line = frame.lines[i];
        line.movement = std::fabs(line.opening - line.closing);
        // Lines that are equal within the tolerance are skipped entirely, so a rounding remainder
        // reaches neither the lists nor the largest change.
        line.changed = !TaxRiskSupport::FuzzyEqual(line.opening, line.closing);
        if (!line.changed)
            continue;
        frame.changed.push_back(i);
        // Tracks the maximum over all changed lines. As small and large are split by the same
        // strict comparison, large is empty exactly when largest does not exceed the threshold.
        if (line.movement > frame.largest)
            frame.largest = line.movement;
        (line.movement > frame.changeThreshold ? frame.large : frame.small).push_back(i);
    }
    return frame;
}

// The index is not checked and must lie between 0 and kLineCount - 1. The table follows the order
// of LineIndex.
QString LineName(int index)
{
    static const char *const names[] = {"实收资本", "资本公积", "未分配利润", "盈余公积", "其他综合收益", "专项储备"};
    return QString::fromUtf8(names[index]);
}

QString SectionEnd()
{
    return QStringLiteral("；") + TaxRiskSupport::ParagraphBreak();
}

// Works on its own copy of the list, so the caller's templates keep their placeholders. A
// placeholder that a template lacks is simply not replaced.
QStringList Filled(QStringList templates, const Frame &frame, int index)
{
    const Line &line = frame.lines[index];
    const QString open = TaxRiskSupport::WanText(frame.yuan, line.opening);
    const QString close = TaxRiskSupport::WanText(frame.yuan, line.closing);
    // Signed, unlike Line::movement: 500 to 200 gives -300. Wordings with {diff} therefore suit
    // increases.
    const QString diff = TaxRiskSupport::WanText(frame.yuan, line.closing - line.opening);
    for (QString &text : templates) {
        text.replace(QStringLiteral("{open}"), open);
        text.replace(QStringLiteral("{close}"), close);
        text.replace(QStringLiteral("{diff}"), diff);
        text.replace(QStringLiteral("{p}"), TaxRiskSupport::ParagraphBreak());
    }
    return templates;
}

// Leaves {open}, {close} and {diff} untouched; templates with amounts have to go through Filled.
QStringList WithBreaks(QStringList templates)
{
    for (QString &text : templates)
        text.replace(QStringLiteral("{p}"), TaxRiskSupport::ParagraphBreak());
    return templates;
}

// Fills the whole pool first and draws afterwards, so the chosen text needs no further work.
void AppendDrawn(Frame &frame, const QStringList &templates, int index)
{
    frame.text += TaxRiskSupport::Draw(Filled(templates, frame, index));
}

// Expects at least one entry in frame.changed to supply the subject of the sentence.
void AppendLimitedChange(Frame &frame)
{
    // The names as one subject: "甲、乙和丙", a single name alone.
    const int count = static_cast<int>(frame.changed.size());
    // The connective is drawn just before the last name. Two names give "甲和乙" with no "、" at all.
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            frame.text += i == count - 1 ? TaxRiskSupport::Draw(ConnectivePool()) : QStringLiteral("、");
        frame.text += LineName(frame.changed[static_cast<size_t>(i)]);
    }
    frame.text += TaxRiskSupport::Draw(WithBreaks(LimitedChangePool()));
}

// Appends the paid-in capital section, or nothing when the change is within the threshold.
void AppendPaidInCapital(Frame &frame)
{
    const Line &line = frame.lines[PaidIn];
    if (!(line.movement > frame.changeThreshold))
        return;
    // Zero ends are tested first because their wordings contain a literal 0. From 0 to 100 uses
    // FromZeroPool, 100 to 200 an increase pool chosen by net profit, and 200 to 100 DecreasePool.
    if (line.opening == 0.0)
        AppendDrawn(frame, FromZeroPool(), PaidIn);
    else if (line.closing == 0.0)
        AppendDrawn(frame, ToZeroPool(), PaidIn);
    else if (line.closing > line.opening)
        AppendDrawn(frame, frame.netProfit > 0.0 ? IncreasePoolWithProfitTransferPool() : PlainIncreasePool(), PaidIn);
    else
        AppendDrawn(frame, DecreasePool(), PaidIn);
    frame.text += SectionEnd();
}

} // namespace EquitySummary

// Returns the text and stores the level through riskLevel. The three unnamed integers have no
// influence on the result.
QString TaxRiskTexts::EquityTaxRiskSummary(const FinancialStatementSet &statements, int *riskLevel, int, int, int)
{
    using namespace EquitySummary;
    Frame frame = Read(statements);
    int level = 0;
    // Both the unchanged and the limited form leave the level at 0. The "<=" matches the strict
    // ">" in Read, so a largest change of exactly the threshold is still limited.
    if (frame.changed.empty()) {
        frame.text = UnchangedText();
    } else if (frame.largest <= frame.changeThreshold) {
        AppendLimitedChange(frame);
    } else {
        // Each call decides for itself whether its line deserves a section. AppendClosing must
        // stay last, since it refers to the sections above and sets the level.
        AppendPaidInCapital(frame);
        AppendCapitalReserve(frame);
        AppendRetainedEarnings(frame);
        AppendSurplusReserve(frame);
        AppendOtherComprehensiveIncome(frame);
        AppendSpecialReserve(frame);
        level = AppendClosing(frame);
    }
    // A caller that wants just the text may pass null.
    if (riskLevel)
        *riskLevel = level;
    return frame.text;
}
