/*
 * Explains where a change in cash came from by comparing its size with four possible drivers:
 * non-recurring assets, financing debt, contributed capital, and profit or loss. ChooseDriver
 * returns a position in a driver list, and a switch turns that position into a pool of sentences.
 * CashJumpSource draws on finished sentences; CashChangeSource branches into a fall or a rise and
 * assembles its sentences from lead, word and reason. For rises, a possible sale above book value
 * is tested before the switch and overrides the chosen driver.
 */
#include "textengine/asset_texts/cash_change_attribution.h"

#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

using namespace ItemTextSupport;

namespace {

// One possible explanation of the move; it applies only when its own
// movement goes the way that explains the change.
struct Driver
{
    // The field order matters, as drivers are written as brace lists. With default values in the
    // struct, that form needs C++14 or later.
    bool applies = false;
    // Above 0 whenever the driver applies; otherwise it may be 0 or negative, and ChooseDriver
    // does not read it.
    double amount = 0.0;
};

struct DriverChoice
{
    int chosen = -1;          // position in the driver list, -1 for none
    // Drivers that were not chosen count too, so the sum can be well above the change itself.
    double explained = 0.0;   // sum of all applicable amounts
};

// A driver that covers the change beats one that falls short; the largest
// overshoot wins among those that cover it, the smallest shortfall among
// the others; ties go to the earlier driver and an exact match is passed over.
DriverChoice ChooseDriver(double change, const QVector<Driver> &drivers)
{
    // For a change of 100 and amounts of 60, 130 and 180, the first is taken with a shortfall of
    // 40, the second replaces it with an overshoot of 30, and the third wins with 80; the sum is
    // 370. With 60 and 90 alone, 90 wins.
    DriverChoice choice;
    double excess = 0.0;
    double shortfall = 1e10;
    for (int i = 0; i < drivers.size(); ++i) {
        const Driver &driver = drivers.at(i);
        if (!driver.applies)
            continue;
        // Added before the comparison, so an exact match counts towards the explained sum although
        // it is not chosen.
        choice.explained += driver.amount;
        const double a = driver.amount;
        // The strict comparison leaves a tie with the earlier driver. Once the excess is above 0
        // the other branch is closed, so a later driver that falls short cannot displace one that
        // covers the change.
        if (a > change && a - change > excess) {
            choice.chosen = i;
            excess = a - change;
        } else if (excess == 0.0 && a < change && change - a < shortfall) {
            choice.chosen = i;
            shortfall = change - a;
        }
    }
    return choice;
}

// Measures a move in one direction only; swapping the arguments measures a fall. With opening 100
// and closing 70, passing closing first gives an applicable 30, while passing opening first gives
// a driver that does not apply.
Driver RiseOf(double from, double to)
{
    return Driver{to > from, to - from};
}

// Assumes a sale above book value when non-recurring assets fell, yet all applicable drivers
// together explain less than 75 percent of the rise. For a rise of 100, a sum of 60 qualifies and
// 80 does not. The first comparison must stay in front: the sum is not negative, so the division
// is reached only with a change above 0.
bool PremiumDisposal(double change, const DriverChoice &choice, const CashFigures &f)
{
    return change > choice.explained && choice.explained / change < 0.75
           && f.nonRecurringOpening > f.nonRecurringClosing;
}

// The word number counts from 1 and must stay within 1 to 10, the length of both arrays. Several
// moderate words state a change of over 30 percent, which is not tested here, so the caller has to
// know it before passing strong as false.
QString DecreaseWord(int k, bool strong)
{
    static const char *const kStrong[] = {"大幅减少", "大幅减少", "大幅下降", "下降幅度显著",
                                          "大规模减少", "减少幅度明显", "大幅度减少", "显著下滑",
                                          "下跌幅度显著", "大肆减少"};
    static const char *const kModerate[] = {"一定程度下降", "一定程度降低", "一定程度减少",
                                            "下降幅度超30%", "一定规模减少", "下跌幅度超30%",
                                            "减少幅度超30%", "一定程度下滑", "一定程度下滑",
                                            "减少幅度超30%"};
    // The words are plain char literals decoded as UTF-8, so the compiler has to store them in
    // that encoding.
    return QString::fromUtf8(strong ? kStrong[k - 1] : kModerate[k - 1]);
}

// Only 8 words exist here, so a number list written for decreases, which may go up to 10, cannot
// be reused for an increase.
QString IncreaseWord(int k, bool strong)
{
    static const char *const kStrong[] = {"大幅增加", "大幅上涨", "大幅上升", "大规模上涨",
                                          "上涨幅度显著", "上涨幅度明显", "大幅度增加",
                                          "上升幅度显著"};
    static const char *const kModerate[] = {"一定程度上涨", "一定程度上升", "一定程度增加",
                                            "一定规模上涨", "增加幅度超30%", "上涨幅度超30%",
                                            "上升幅度超30%", "一定程度增长"};
    return QString::fromUtf8(strong ? kStrong[k - 1] : kModerate[k - 1]);
}

// Phrasings of the form lead + word k + reason, one per reason.
QStringList Worded(const QStringList &leads, const QVector<int> &words, const QStringList &reasons,
                   bool strong, bool increase)
{
    // The reasons set the size of the pool. Leads and word numbers are matched to them by position
    // and need at least as many entries; surplus leads are ignored, which lets one list of 10
    // serve the decrease pools of 7 to 9 reasons.
    QStringList pool;
    for (int i = 0; i < reasons.size(); ++i) {
        const QString word = increase ? IncreaseWord(words.at(i), strong)
                                      : DecreaseWord(words.at(i), strong);
        // Nothing is put between the parts, so a reason carries its own punctuation. The lead
        // "货币资金", strong decrease word 3 and a reason that starts with a comma give "货币资金大幅下降，"
        // and then the reason.
        pool.append(leads.at(i) + word + reasons.at(i));
    }
    return pool;
}

QStringList Repeated(const char *lead, int count)
{
    QStringList leads;
    for (int i = 0; i < count; ++i)
        leads.append(QString::fromUtf8(lead));
    return leads;
}

// The six Jump pools hold whole sentences that already speak of strong growth, so they take
// neither a lead nor a strength.
QStringList JumpShareholders()
{
    return Phrases({
        "货币资金期末大幅增长，主要依赖股东资本投入",
        "货币资金的大幅增长主要来自股东追加投入的资本",
        "货币资金大幅增加，资金来源以股东增资为主",
        "股东资本注入是货币资金期末大幅增长的主要原因",
        "货币资金期末显著增长，主要得益于股东投入资本",
        "货币资金的大幅增长依赖股东增资扩股带来的资金",
        "货币资金期末激增，主要由股东资本投入推动",
        "货币资金大幅上升，资金主要来源于股东的资本投入",
        "货币资金的大幅增长以股东注资为主，经营积累贡献有限",
        "股东增资带来的资金流入是货币资金大幅增长的主因",
        "货币资金期末大幅增长，主要系股东追加资本投入所致",
    });
}

QStringList JumpRevenue()
{
    return Phrases({
        "货币资金的大幅增长主要来自于营业收入，体现出企业具备较强的自主经营 “造血” 能力",
        "货币资金的大幅增长主要源于经营盈利，企业自主经营 “造血” 能力较强",
        "货币资金大幅增加主要依靠营业收入的积累，体现出较强的内生资金创造能力",
        "经营活动带来的收入是货币资金大幅增长的主要来源，企业 “造血” 能力突出",
        "货币资金的大幅增长来自当期经营盈利，说明企业具备较强的自我积累能力",
        "货币资金期末大幅增长，主要得益于营业收入转化的经营现金流入",
        "货币资金的显著增长主要由经营利润推动，体现出可持续的自主经营能力",
        "货币资金大幅上升源自主营业务的盈利积累，企业自主 “造血” 功能较强",
        "货币资金的大幅增长以经营所得为主，资金来源具有较好的可持续性",
        "营业收入形成的盈利是货币资金大幅增长的主因，体现出较强的经营 “造血” 能力",
        "货币资金的大幅增长主要依靠经营积累，说明企业业务具备较强的现金创造能力",
    });
}

QStringList JumpBorrowing()
{
    return Phrases({
        "企业货币资金的大幅增长，高度依赖负债项目的融资活动，说明企业经营活动现金流自给能力不足或处于主动融资扩张阶段",
        "货币资金的大幅增长主要来自新增借款等负债融资，企业经营现金流自给能力不足或正处于融资扩张阶段",
        "货币资金大幅增加主要依靠负债融资，说明经营资金自给不足或企业在主动举债扩张",
        "负债项目的融资流入是货币资金大幅增长的主要来源，需关注后续偿债安排",
        "货币资金期末大幅增长，高度依赖举借债务，经营活动自我造血能力偏弱",
        "货币资金的大幅增长以债务融资为主，反映企业处于主动融资扩张阶段或经营资金缺口较大",
        "货币资金显著增长源于负债规模扩大，说明企业资金需求主要通过外部借贷满足",
        "货币资金大幅上升主要由新增负债推动，企业经营现金流尚不足以支撑自身资金需要",
        "企业货币资金的大幅增长依赖负债融资活动，偿债压力可能随之上升",
        "货币资金的大幅增长主要来自融资性负债，表明企业正借助外部资金扩大经营或弥补资金缺口",
        "新增负债融资是货币资金大幅增长的主因，说明企业资金来源对债务依赖较高",
    });
}

QStringList JumpDisposal()
{
    return Phrases({
        "货币资金的大幅增长依赖非经常性资产处置，说明企业或通过资产变现短期改善资金状况",
        "货币资金的大幅增长主要来自非经常性资产的处置变现，资金改善具有短期性",
        "货币资金大幅增加源于处置投资或长期资产，说明企业通过资产变现补充资金",
        "非经常性资产处置收回的资金是货币资金大幅增长的主要来源，可持续性有限",
        "货币资金期末大幅增长，主要依赖出售长期资产或投资，属于短期资金改善",
        "货币资金的大幅增长依靠资产变现实现，说明企业或在收缩资产规模以缓解资金压力",
        "货币资金显著增长来自非经常性资产处置，并非经营积累，需关注后续资金来源",
        "货币资金大幅上升主要由资产处置收入推动，企业或借助资产变现短期改善资金状况",
        "货币资金的大幅增长以处置非经常性资产为主，反映企业通过盘活存量资产筹集资金",
        "资产处置带来的现金流入是货币资金大幅增长的主因，资金改善不具持续性",
        "货币资金的大幅增长依赖长期资产或投资的变现，说明企业短期内通过处置资产改善资金状况",
    });
}

// Chosen through PremiumDisposal and not through a driver position.
QStringList JumpPremium()
{
    return Phrases({
        "货币资金的大幅增长可能依赖资产溢价处置所获回报，表明企业通过非经常性资产价值释放实现资金规模扩张，反映出其当期收益对资产处置溢价的阶段性依赖",
        "货币资金的大幅增长可能来自资产的溢价处置，企业借助非经常性资产增值实现资金扩张，当期收益对处置溢价存在阶段性依赖",
        "货币资金大幅增加或源于资产溢价出售所获收益，资金扩张依赖非经常性资产价值释放",
        "资产溢价处置的回报可能是货币资金大幅增长的主要来源，反映出当期资金对处置收益的阶段性依赖",
        "货币资金期末大幅增长，可能得益于资产高于账面价值的处置收入，属于非经常性的资金扩张",
        "货币资金的大幅增长可能依靠资产溢价变现，说明企业通过释放资产增值实现资金规模扩大",
        "货币资金显著增长或来自资产处置溢价，资金增长超出账面资产减少额，具有阶段性特征",
        "货币资金大幅上升可能由资产溢价处置推动，企业当期资金扩张对非经常性收益依赖较高",
        "货币资金的大幅增长或依赖处置资产获得的溢价回报，该类收益难以持续",
        "资产溢价处置所获回报可能是货币资金大幅增长的主因，反映出资金来源的阶段性与偶发性",
        "货币资金的大幅增长可能源于资产溢价处置，表明企业借助非经常性资产价值释放扩大了资金规模",
    });
}

// The fallback for a rise with no chosen driver, hence the list of unusual causes.
QStringList JumpSpecial()
{
    return Phrases({
        "货币资金的大幅增长可能源于非经营性往来款、政府补助、金融资产赎回、偶发赔偿款或会计重分类等特殊情形",
        "货币资金的大幅增长或来自非经营性往来款、政府补助、金融资产赎回等特殊事项",
        "货币资金大幅增加可能由政府补助、偶发赔偿款、往来款收回或会计重分类等特殊情形引起",
        "货币资金期末大幅增长，难以由经营、融资或资产处置解释，可能涉及非经营性往来款或政府补助等特殊情形",
        "货币资金的大幅增长可能源于金融资产赎回、偶发赔偿款或非经营性资金往来等特殊因素",
        "货币资金显著增长或系非经营性往来款、政府补助、会计重分类等特殊情形所致",
        "货币资金大幅上升可能来自偶发性收入或资金往来，如政府补助、赔偿款、金融资产赎回等",
        "货币资金的大幅增长或与非经营性往来、政府补助及会计科目重分类等特殊事项有关",
        "货币资金期末激增，可能源于非经营性往来款、偶发赔偿款或金融资产赎回等特殊情形",
        "货币资金的大幅增长可能由特殊情形引起，如非经营性往来款、政府补助、金融资产赎回或会计重分类",
        "货币资金大幅增长或来自特殊资金流入，如政府补助、偶发赔偿款、非经营性往来款等",
    });
}

// Explains a fall by what took the money: growing non-recurring assets, shrinking debt, shrinking
// capital or a loss. The case numbers are positions in the driver list, so inserting or moving a
// driver means changing the switch as well; the same order settles ties.
QString DecreaseText(const CashFigures &f, bool strong)
{
    // Opening minus closing keeps the change positive, which it must be to compare with the driver
    // amounts.
    const double change = f.opening - f.closing;
    const QVector<Driver> drivers = {
        RiseOf(f.nonRecurringOpening, f.nonRecurringClosing),    // investment
        RiseOf(f.financingClosing, f.financingOpening),          // repayment
        RiseOf(f.contributedClosing, f.contributedOpening),      // capital reduction
        Driver{f.netProfit < 0.0, -f.netProfit},                 // loss
    };
    const DriverChoice choice = ChooseDriver(change, drivers);
    const QStringList lead = Repeated("货币资金", 10);
    const QVector<int> oneToEight = {1, 2, 3, 4, 5, 6, 7, 8};
    switch (choice.chosen) {
    case 0:
        // Nine reasons need nine word numbers; 8 is the one left out.
        return Pick(Worded(lead, {1, 2, 3, 4, 5, 6, 7, 9, 10}, Phrases({
            "，并伴随非经常性资产价值的增加，通常表明企业可能进行了资产投资、并购或资产置换等特殊交易，导致资产结构发生短期调整",
            "，同时非经常性资产增加，说明企业可能将资金投向长期资产、对外投资或并购项目",
            "，并伴随长期资产或投资规模扩大，通常表明企业进行了资产购置或对外投资",
            "，同期非经常性资产价值上升，企业或通过投资、并购等交易调整资产结构",
            "，且非经常性资产同步增加，表明资金主要用于资产投资或资产置换",
            "，伴随投资类及长期资产增加，说明企业可能开展了并购或扩张性投资",
            "，同时长期资产显著增加，通常表明企业将现金转化为固定资产、无形资产或对外投资",
            "，并伴随非经常性资产增加，或系企业进行资产投资、并购等特殊交易导致资金流出",
            "，同期非经常性资产价值增加，说明资金主要流向资产投资或资产置换，资产结构短期调整",
        }), strong, false));
    case 1:
        return Pick(Worded(lead, oneToEight, Phrases({
            "，且伴随负债大幅减少，说明企业进行了一定的债务偿还",
            "，同时融资性负债明显减少，表明企业动用资金偿还了到期债务",
            "，并伴随借款等负债下降，说明资金主要用于偿还债务",
            "，同期负债规模收缩，通常表明企业进行了债务偿还以降低财务杠杆",
            "，且融资性负债同步减少，企业或在主动偿还借款、压降负债",
            "，伴随负债减少，说明企业将资金用于归还借款或其他融资性负债",
            "，同时负债显著下降，表明企业偿还了部分债务，偿债压力有所缓解",
            "的同时负债显著减少，一般表明企业进行了债务偿还操作以降低负债规模",
        }), strong, false));
    case 2: {
        // Retained earnings that moved by neither column's profit point to a
        // distribution as well.
        const bool distribution =
            !FuzzyEqual(f.undistributedClosing, f.undistributedOpening + f.netProfitSecondColumn)
            && !FuzzyEqual(f.undistributedClosing, f.undistributedOpening + f.netProfitFirstColumn);
        // With opening retained earnings of 100 and profits of 20 and 15 in the two columns, a
        // closing figure of 120 or 115 is explained by profit, and only a capital withdrawal is
        // named. A closing figure of 60 fits neither, so the sentence mentions dividends as well.
        if (distribution) {
            return Pick(Worded(lead, oneToEight, Phrases({
                "，伴随所有者权益同步大幅减少，通常表明企业可能因减资退股或过度分红等导致资本退出或净资产损耗",
                "，同时所有者权益明显下降，可能系减资退股或向股东分配利润导致资本流出",
                "，并伴随所有者权益减少，通常表明企业发生减资或大额分红，净资产随之损耗",
                "，同期股东权益收缩，企业或因减资、退股或超额分红导致资金流出",
                "，且所有者权益同步减少，说明资金可能通过减资或分红方式流向股东",
                "，伴随所有者权益下降，可能由减资退股或过度分红引起资本退出",
                "，同时所有者权益大幅减少，通常表明股东撤回投资或企业进行了较大额度的利润分配",
                "伴随所有者权益骤降，多因减资或分红导致净资产减少",
            }), strong, false));
        }
        return Pick(Worded(lead, oneToEight, Phrases({
            "，伴随所有者权益同步大幅减少，通常表明企业因减资退股导致资本退出",
            "，同时所有者权益明显下降，可能系股东减资退股导致资本流出",
            "，并伴随所有者权益减少，通常表明企业发生了减资，资本随之退出",
            "，同期股东权益收缩，企业或因减资、退股导致资金流出",
            "，且所有者权益同步减少，说明资金可能通过减资方式返还股东",
            "，伴随所有者权益下降，可能由股东撤资或减资引起资本退出",
            "，同时所有者权益大幅减少，通常表明股东撤回了部分投资",
            "伴随所有者权益骤降，多因减资导致净资产减少",
        }), strong, false));
    }
    case 3:
        return Pick(Worded(lead, {1, 2, 3, 4, 5, 6, 7}, Phrases({
            "，可能是企业经营亏损导致现金流下滑所致",
            "，或因企业经营亏损消耗了资金",
            "，可能与当期经营亏损导致的现金流出有关",
            "，主要或系经营亏损侵蚀现金储备所致",
            "，可能由企业亏损经营、现金流入不足引起",
            "，或是经营亏损导致资金持续流出的结果",
            "，可能反映企业经营亏损带来的现金流压力",
        }), strong, false));
    // Taken when the choice stayed at -1, for instance because no driver applies.
    default:
        return Pick(Worded(lead, {1, 2, 3, 4, 5, 6, 7}, Phrases({
            "，可能由非货币性资产交换补价、税费罚款支出、金融资产赎回、委托贷款等特殊经营、投资或筹资活动导致",
            "，或由税费罚款支出、委托贷款、非货币性资产交换补价等特殊事项引起",
            "，可能与委托贷款、金融资产购买或税费罚款等特殊经营、投资及筹资活动有关",
            "，或系非货币性资产交换补价、偶发性支出或委托贷款等特殊情形所致",
            "，可能源于税费罚款、委托贷款、非经营性往来款支付等特殊活动",
            "，或因非货币性资产交换补价、金融资产购买、委托贷款等特殊投资或筹资活动导致",
            "，可能由偶发性支出、税费罚款或非经营性资金往来等特殊情形引起",
        }), strong, false));
    }
}

// Explains a rise with the drivers turned the other way: shrinking assets, growing debt, growing
// capital or a profit. CashJumpSource uses the same four in another order, so the case numbers do
// not carry over: 0 is asset disposal here and shareholders there. Ties can fall differently for
// the same reason.
QString IncreaseText(const CashFigures &f, bool strong)
{
    const double change = f.closing - f.opening;
    const QVector<Driver> drivers = {
        RiseOf(f.nonRecurringClosing, f.nonRecurringOpening),   // asset disposal
        RiseOf(f.financingOpening, f.financingClosing),         // borrowing
        RiseOf(f.contributedOpening, f.contributedClosing),     // capital injection
        Driver{f.netProfit > 0.0, f.netProfit},                 // operating improvement
    };
    const DriverChoice choice = ChooseDriver(change, drivers);
    const QStringList lead = Repeated("货币资金", 8);
    const QVector<int> words = {1, 2, 3, 5, 4, 6, 7, 8};
    // Has to come before the switch. The fall in non-recurring assets that it requires also makes
    // the disposal driver apply, so the switch would otherwise name an ordinary source.
    if (PremiumDisposal(change, choice, f)) {
        // This lead ends in "的" and the reasons start without a comma, unlike most pools below.
        // Eleven reasons outnumber the 8 increase words, so numbers 1 to 4 are repeated.
        return Pick(Worded(Repeated("货币资金的", 11), {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}, Phrases({
            "可能依赖资产溢价处置所获回报，表明企业通过非经常性资产价值释放实现资金规模扩张，反映出其当期收益对资产处置溢价的阶段性依赖",
            "或来自资产的溢价处置，资金扩张依赖非经常性资产价值释放",
            "可能源于资产溢价出售所获收益，当期资金对处置溢价存在阶段性依赖",
            "或依赖处置资产获得的溢价回报，该类资金来源难以持续",
            "可能得益于资产高于账面价值的处置收入，属于非经常性的资金扩张",
            "或由资产溢价处置推动，反映企业通过释放资产增值扩大资金规模",
            "可能依靠资产溢价变现实现，资金增长超出资产账面减少额",
            "或来自非经常性资产的溢价变现，当期资金扩张具有阶段性特征",
            "可能源于资产溢价处置所获回报，资金来源的偶发性较强",
            "或依赖资产处置溢价，说明企业借助非经常性资产价值释放实现资金扩张",
            "可能来自资产溢价处置收益，反映出资金规模扩张对处置溢价的阶段性依赖",
        }), strong, true));
    }
    switch (choice.chosen) {
    case 0:
        return Pick(Worded(lead, words, Phrases({
            "，但相关其他资产大幅减少，通常表明企业通过处置资产实现变现或优化资产结构",
            "，同时非经常性资产减少，说明企业通过出售长期资产或投资回笼资金",
            "，并伴随长期资产或投资下降，通常表明企业处置资产实现了变现",
            "，同期非经常性资产减少，企业或通过资产变现优化资产结构",
            "，而相关长期资产同步减少，表明资金主要来自资产处置",
            "，伴随投资类及长期资产减少，说明企业可能出售了部分资产以补充资金",
            "，同时非经常性资产显著下降，通常表明企业通过处置资产获取现金",
            "，但长期资产规模收缩，或系企业处置资产变现、调整资产结构所致",
        }), strong, true));
    case 1:
        return Pick(Worded(lead, words, Phrases({
            "，并伴随负债同步大幅增加，通常表明企业通过举借债务扩大资金规模",
            "，同时融资性负债明显增加，说明资金主要来自新增借款",
            "，并伴随借款等负债上升，通常表明企业通过债务融资补充资金",
            "，同期负债规模扩大，企业或在主动举债以扩充资金",
            "，且融资性负债同步增加，表明资金增长依赖外部借贷",
            "，伴随负债增加，说明企业通过借款或其他融资性负债筹集资金",
            "，同时负债显著上升，通常表明企业借助债务融资扩大了资金规模",
            "，而融资性负债同步走高，或系企业新增借款所致，需关注偿债压力",
        }), strong, true));
    case 2:
        return Pick(Worded(lead, words, Phrases({
            "，并伴随所有者权益同步增加，通常表明企业通过增资扩股等权益性资金注入实现资金规模扩大",
            "，同时实收资本及资本公积增加，说明资金主要来自股东注资",
            "，并伴随所有者权益上升，通常表明股东追加了投资",
            "，同期股东投入增加，企业或通过增资扩股扩充资金",
            "，且所有者权益同步增加，表明资金增长来自权益性资金注入",
            "，伴随股东资本投入增加，说明企业通过增资方式筹集资金",
            "，同时所有者权益显著增加，通常表明企业获得了股东的资本注入",
            "，而股东投入资本同步增长，或系增资扩股带来的资金流入所致",
        }), strong, true));
    case 3:
        return Pick(Worded(lead, {1, 2, 3, 5, 4, 6, 7}, Phrases({
            "，或是企业经营改善导致现金流增长所致",
            "，可能得益于经营盈利带来的现金流入",
            "，或因企业经营状况改善、盈利积累增加",
            "，可能与当期经营盈利带动现金流改善有关",
            "，主要或系经营活动创造的现金增加所致",
            "，可能反映企业盈利能力提升带来的现金积累",
            "，或是经营效益好转、回款增加的结果",
        }), strong, true));
    default: {
        QStringList leads = Repeated("货币资金", 6);
        // The first reason runs on without a comma, so its lead takes "的"; the other five begin
        // with a comma and keep the plain lead.
        leads[0] = QStringLiteral("货币资金的");
        return Pick(Worded(leads, {1, 2, 3, 4, 1, 2}, Phrases({
            "可能源于非经营性往来款、政府补助、金融资产赎回、偶发赔偿款或会计重分类等特殊情形",
            "，或来自政府补助、非经营性往来款等特殊资金流入",
            "，可能与金融资产赎回、偶发赔偿款或会计重分类等特殊情形有关",
            "，或系非经营性往来款、政府补助等特殊事项所致",
            "，可能源于偶发性收入、金融资产赎回或往来款收回等特殊情形",
            "，或由会计重分类、政府补助、赔偿款等特殊因素引起",
        }), strong, true));
    }
    }
}

} // namespace

// Names the main source of a sharp rise. Neither its direction nor its size is tested here, though
// the sentences speak of large growth, so the caller must have established the jump. For a rise of
// 100 with capital up by 40 and a profit of 120, the profit covers the rise and the revenue text
// is used.
QString CashJumpSource(const CashFigures &f)
{
    const double change = f.closing - f.opening;
    // Shareholders stand first and so win a tie. Positions 0 to 3 are the case numbers below.
    const QVector<Driver> drivers = {
        RiseOf(f.contributedOpening, f.contributedClosing),     // shareholders
        Driver{f.netProfit > 0.0, f.netProfit},                 // revenue
        RiseOf(f.financingOpening, f.financingClosing),         // borrowing
        RiseOf(f.nonRecurringClosing, f.nonRecurringOpening),   // asset disposal
    };
    const DriverChoice choice = ChooseDriver(change, drivers);
    if (PremiumDisposal(change, choice, f))
        return Pick(JumpPremium());
    switch (choice.chosen) {
    case 0: return Pick(JumpShareholders());
    case 1: return Pick(JumpRevenue());
    case 2: return Pick(JumpBorrowing());
    case 3: return Pick(JumpDisposal());
    default: return Pick(JumpSpecial());
    }
}

// The balances alone decide between the two texts, while the strong flag affects only the choice
// of words, not the reason. Equal balances take the increase path with a change of 0, where
// PremiumDisposal stops before its division; the wording would still speak of a rise, so call this
// only for balances that differ.
QString CashChangeSource(const CashFigures &figures, bool strong)
{
    if (figures.closing < figures.opening)
        return DecreaseText(figures, strong);
    return IncreaseText(figures, strong);
}
