#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

#include <cmath>

using namespace ItemTextSupport;

namespace {

QStringList NothingChanged()
{
    return Phrases({
        "主要因为成本和收入各项指标较上期均未发生变化",
        "核心原因在于成本与收入相关指标较上一时期均未出现变动",
        "主因是成本及收入各项数据较上期均维持稳定状态",
        "主要由于成本和收入各项参数较上一周期均未产生波动",
        "关键因素是成本及收入各项指标较上期均无明显变化",
        "主因在于成本与收入相关指标较上一阶段均保持原有水平",
        "主要归因于成本和收入各项指标较上期均未出现实质性变动",
    });
}

QStringList OneRose()
{
    return Phrases({
        "主要因{X}上涨导致",
        "核心原因是{X}的增长所引发",
        "主因在于{X}的提升带来了影响",
        "主要由于{X}的上升造成了这一结果",
        "关键因素是{X}的增加导致了该情况",
        "主因系{X}的上扬引发了该变化",
        "主要归因于{X}的涨幅带来了相应结果",
    });
}

QStringList OneFell()
{
    return Phrases({
        "主要因{X}下滑导致",
        "核心原因是{X}的下降所引发",
        "主因在于{X}的缩减带来了影响",
        "主要由于{X}的下跌造成了这一结果",
        "关键因素是{X}的萎缩导致了该情况",
        "主因系{X}的走低引发了该变化",
        "主要归因于{X}的降幅带来了相应结果",
    });
}

QStringList BothRose()
{
    return Phrases({
        "主要因{X}的上涨以及同时{Y}也在上升共同造成",
        "核心原因是{X}增长与{Y}同步上升的共同作用所致",
        "主因在于{X}提升与{Y}同时攀升的双重因素叠加引发",
        "主要由于{X}上升与{Y}并行增长造成这一结果",
        "关键因素是{X}增加与{Y}同步走高的共同影响所致",
        "主因系{X}上扬与{Y}同频增长的叠加效应引发该变化",
        "主要归因于{X}涨幅与{Y}增幅的同步变动带来相应结果",
    });
}

QStringList RoseThenFell()
{
    return Phrases({
        "主要因{X}的上涨以及{Y}的下降共同叠加造成",
        "核心原因是{X}增长与{Y}降低的双重因素叠加所致",
        "主因在于{X}提升与{Y}缩减的共同作用引发",
        "主要由于{X}上升与{Y}下降的协同效应造成这一结果",
        "关键因素是{X}增加与{Y}减少的共同影响所致",
        "主因系{X}上扬与{Y}减少的叠加效应引发该变化",
        "主要归因于{X}上涨与{Y}下降的共同作用带来相应结果",
    });
}

QStringList FellThenRose()
{
    return Phrases({
        "主要因{X}的下滑以及{Y}的上升共同叠加造成",
        "核心原因是{X}下降与{Y}上升的双重作用叠加所致",
        "主因在于{X}缩减与{Y}攀升的共同作用引发",
        "主要由于{X}下跌与{Y}增长的协同影响造成这一结果",
        "关键因素是{X}下降与{Y}增长的共同影响所致",
        "主因系{X}走低与{Y}上升的叠加效应引发该变化",
        "主要归因于{X}下降与{Y}上涨的共同作用带来相应结果",
    });
}

QStringList BothFell()
{
    return Phrases({
        "主要因{X}的下滑以及同时{Y}也在下降共同造成",
        "核心原因是{X}下降与{Y}同步降低的双重因素共同作用所致",
        "主因在于{X}缩减与{Y}同时回落叠加引发",
        "主要由于{X}下跌与{Y}并行下降造成这一结果",
        "关键因素是{X}萎缩与{Y}同步走低的共同影响所致",
        "主因系{X}走低与{Y}同频下降引发该变化",
        "主要归因于{X}降幅与{Y}降幅的变动带来相应结果",
    });
}

QStringList AllZero()
{
    return Phrases({
        "可能是企业未开展实质性经营活动，或处于业务停滞、筹建期、停业清算等无收入成本发生的特殊状态造成",
        "可能因企业未开展实质性经营，或处于业务停滞、筹建、清算等无收支的特殊状态",
        "或由企业未开展经营活动，及处于筹建、停业、清算等无业务的特殊阶段所致",
        "可能源于企业经营活动停滞，或处于筹建期、清算期等无收入成本的特殊时期",
        "可能因企业无实质性经营，或处于业务停滞、筹建、清算等无收支发生的特殊阶段",
        "可能因企业未开展业务，或处于筹建、停业清算等无收入成本的特殊状态导致",
        "可能由于企业经营停滞，或处于筹建、清算等无业务发生的特殊时期造成",
    });
}

QStringList OnePositive()
{
    return Phrases({
        "主要由本期{X}为正所致",
        "核心原因在于本期{X}呈现正值",
        "主因是本期{X}处于正数状态",
        "主要由于本期{X}为正数所导致",
        "关键因素是本期{X}表现为正值",
        "主因系本期{X}呈现正数值状态",
        "主要归因于本期{X}为正的财务表现",
    });
}

QStringList OneNegative()
{
    return Phrases({
        "核心原因在于本期{X}呈现负值",
        "主因是本期{X}处于负数区间",
        "主要由于本期{X}为负数所导致",
        "关键因素是本期{X}表现为负值",
        "主因系本期{X}呈现负数值状态",
        "主要归因于本期{X}为负的财务表现",
    });
}

QStringList BothPositive()
{
    return Phrases({
        "主要由本期{X}与{Y}均为正值的叠加效应所致",
        "核心原因在于本期{X}与{Y}均为正值的协同效应",
        "主因是本期{X}与{Y}均呈正值的共同作用结果",
        "主要源于本期{X}与{Y}均为正数的叠加影响",
        "关键因素是本期{X}与{Y}均处正值区间的综合作用",
        "主因系本期{X}与{Y}均为正值的累加效应所致",
        "主要归因于本期{X}与{Y}均呈正数的共振效应",
    });
}

QStringList PositiveThenNegative()
{
    return Phrases({
        "主要由本期{X}为正，以及{Y}为负共同造成",
        "核心原因在于本期{X}为正与{Y}为负的共同作用",
        "主因是本期{X}呈正值与{Y}呈负值的双重因素叠加",
        "主要源于本期{X}为正数且{Y}为负数的共同影响",
        "关键因素是本期{X}处正值区间与{Y}处负值区间的综合作用",
        "主因系本期{X}为正与{Y}为负的逆向叠加效应所致",
        "主要归因于本期{X}呈正数及{Y}呈负数的协同结果",
    });
}

QStringList NegativeThenPositive()
{
    return Phrases({
        "核心原因在于本期{X}为负与{Y}为正的共同作用",
        "主因是本期{X}呈负值与{Y}呈正值的双重因素叠加",
        "主要源于本期{X}为负数且{Y}为正数的共同影响",
        "关键因素是本期{X}处负值区间与{Y}处正值区间的综合效应",
        "主因系本期{X}为负与{Y}为正的逆向叠加所致",
        "主要归因于本期{X}呈负数及{Y}呈正数的协同影响",
    });
}

QStringList BothNegative()
{
    return Phrases({
        "主要由本期{X}与{Y}均为负值的叠加效应所致",
        "核心原因在于本期{X}与{Y}均为负值的协同影响",
        "主因是本期{X}与{Y}均呈负值的共同作用结果",
        "主要源于本期{X}与{Y}均为负数的叠加效应",
        "关键因素是本期{X}与{Y}均处负值区间的综合效应",
        "主因系本期{X}与{Y}均为负值的累加影响所致",
        "主要归因于本期{X}与{Y}均呈负数的共振效应",
    });
}

QStringList LargeIncomeProfit()
{
    return Phrases({
        "其中{X}较高是本期净利润为正的最大贡献者",
        "{X}较高是本期净利润为正的最主要驱动因素",
        "其中{X}的规模较高是本期净利润为正的最大贡献者",
        "本期净利润为正的最大成因在于{X}维持较高水平",
        "{X}是本期净利润正值的核心贡献来源",
        "本期净利润实现正值的首要因素是{X}处于较高水平",
        "{X}大于0是本期净利润为正的主导影响因素",
        "本期净利润为正的关键因素来自{X}的贡献",
    });
}

QStringList LargeCostProfit()
{
    return Phrases({
        "其中{X}为负值，且绝对值规模较大，是本期净利润为正的最大贡献者",
        "{X}的负向绝对值较大是本期净利润为正的最主要驱动因素",
        "本期净利润为正的最大成因在于{X}呈现较大负绝对值",
        "{X}的大额负数值是本期净利润正值的核心贡献来源",
        "本期净利润实现正值的首要因素是{X}处于较大负绝对值区间",
        "{X}的较大负绝对值是本期净利润为正的主导影响因素",
        "本期净利润为正的关键推动力来自{X}的大额负值贡献",
    });
}

QStringList LargeIncomeLoss()
{
    return Phrases({
        "其中{X}为负值，且绝对值规模较大，是本期净利润为负的最大贡献者",
        "{X}的负向绝对值较大是本期净利润为负的最主要驱动因素",
        "本期净利润为负的最大成因在于{X}呈现较大负绝对值",
        "{X}的大额负数值是本期净利润负值的核心贡献来源",
        "本期净利润维持负值的首要因素是{X}处于较大负绝对值区间",
        "{X}的较大负绝对值是本期净利润为负的主导影响因素",
        "本期净利润未转正的关键因素来自{X}的大额负值影响",
    });
}

QStringList LargeCostLoss()
{
    return Phrases({
        "其中{X}较高是本期净利润为负的最大贡献者",
        "{X}的高企是本期净利润为负的最主要驱动因素",
        "本期净利润为负的最大成因在于{X}维持较高水平",
        "{X}的突出高位是本期净利润负值的核心贡献来源",
        "本期净利润陷入负值的首要因素是{X}处于较高区间",
        "{X}的较大规模是本期净利润为负的主导影响因素",
        "本期净利润未转正的关键推手来自{X}的高位运行",
    });
}

QStringList SmallIncomeProfit()
{
    return Phrases({
        "其中{X}是本期净利润为正的最大贡献者",
        "{X}是本期净利润为正的最主要驱动因素",
        "其中{X}是本期净利润为正的最大贡献者",
        "本期净利润为正的最大成因在于{X}维持一定水平",
        "{X}是本期净利润正值的核心贡献来源",
        "本期净利润实现正值的首要因素是{X}",
        "{X}大于0是本期净利润为正的主导影响因素",
        "本期净利润为正的关键因素来自{X}的贡献",
    });
}

QStringList SmallCostProfit()
{
    return Phrases({
        "其中{X}为负值，是本期净利润为正的最大贡献者",
        "{X}的负向绝对值是本期净利润为正的最主要驱动因素",
        "本期净利润为正的最大成因在于{X}呈现负值",
        "{X}的负额数值是本期净利润正值的核心贡献来源",
        "本期净利润实现正值的首要因素是{X}处于负值区间",
        "{X}的负额数值是本期净利润为正的主导影响因素",
        "本期净利润为正的关键推动力来自{X}的负值贡献",
    });
}

QStringList SmallIncomeLoss()
{
    return Phrases({
        "其中{X}为负值，是本期净利润为负的最大贡献者",
        "{X}的负向绝对值是本期净利润为负的最主要驱动因素",
        "本期净利润为负的最大成因在于{X}呈现负数",
        "{X}的负数值是本期净利润负值的核心贡献来源",
        "本期净利润维持负值的首要因素是{X}处于较大负值区间",
        "{X}的负值是本期净利润为负的主导影响因素",
        "本期净利润未转正的关键因素来自{X}的负值影响",
    });
}

QStringList SmallCostLoss()
{
    return Phrases({
        "其中{X}是本期净利润为负的最大贡献者",
        "{X}是本期净利润为负的最主要驱动因素",
        "本期净利润为负的最大成因在于{X}维持一定水平",
        "{X}是本期净利润负值的核心贡献来源",
        "本期净利润陷入负值的首要因素是{X}",
        "{X}的一定规模是本期净利润为负的主导影响因素",
        "本期净利润未转正的关键推手来自{X}的支出",
    });
}

bool DriverRaisesProfit(const FinancialStatementSet &statements, int driver, bool flag)
{
    return FinancialTexts().DriverOnIncomeSide(statements, driver) ? flag : !flag;
}

int Opposite(const FinancialStatementSet &statements, int driver, bool flag)
{
    return DriverRaisesProfit(statements, driver, flag) ? FinancialTexts::LowersProfit : FinancialTexts::RaisesProfit;
}

QStringList PairPool(bool first, bool second, bool level)
{
    if (first)
        return second ? BothRose() : RoseThenFell();
    if (second)
        return FellThenRose();
    QStringList pool = BothFell();
    if (level)   // the two falls offset each other
        pool[2] = QStringLiteral("主因在于{X}缩减与{Y}同时回落的逆向变动叠加引发");
    return pool;
}

}   // namespace

QString FinancialTexts::NetProfitChangeCause(const FinancialStatementSet &statements, IndustryIndex /*industry*/) const
{
    const StatementFigures &figures = statements.figures;
    const IncomeLineAmounts &net = figures.Line(IncomeLine::NetProfit);
    int first = 0;
    int second = 0;
    QStringList pool;
    if (figures.HasComparisonPeriod()) {
        const double a = net.current;
        const double b = net.comparison;
        bool rose1 = false;
        bool rose2 = false;
        if (FuzzyEqual(a, b)) {
            first = LargestDriverByChange(statements, Any, 0, rose1);
            if (first == 0) {
                pool = NothingChanged();
            } else {
                second = LargestDriverByChange(statements, Opposite(statements, first, rose1), first, rose2);
                pool = second == 0 ? (rose1 ? OneRose() : OneFell()) : PairPool(rose1, rose2, true);
            }
        } else {
            const int direction = b > a ? LowersProfit : FinancialTexts::RaisesProfit;
            first = LargestDriverByChange(statements, direction, 0, rose1);
            if (first == 0)
                return QString();   // the move came from no driver line
            second = LargestDriverByChange(statements, direction, first, rose2);
            pool = second == 0 ? (rose1 ? OneRose() : OneFell()) : PairPool(rose1, rose2, false);
        }
    } else {
        const double n = figures.Reported(IncomeLine::NetProfit);
        bool positive1 = false;
        bool positive2 = false;
        double amount = 0.0;
        if (n == 0.0) {
            first = LargestDriverByValue(statements, Any, positive1, amount, 0);
            if (first == 0) {
                pool = AllZero();
            } else {
                double ignored = 0.0;
                second =
                    LargestDriverByValue(statements, Opposite(statements, first, positive1), positive2, ignored, 0);
                if (second == 0)
                    pool = positive1 ? OnePositive() : OneNegative();
                else if (positive1)
                    pool = positive2 ? BothPositive() : PositiveThenNegative();
                else
                    pool = positive2 ? NegativeThenPositive() : BothNegative();
            }
        } else {
            const int direction = n > 0.0 ? FinancialTexts::RaisesProfit : LowersProfit;
            first = LargestDriverByValue(statements, direction, positive1, amount, 0);
            if (first == 0)
                return QString();   // no driver line carries the result
            const double threshold = IsYuan(statements.unit) ? 10000.0 : 1.0;
            const bool large = std::fabs(amount) > threshold;
            const bool income = DriverOnIncomeSide(statements, first);
            if (n > 0.0) {
                pool = large ? (income ? LargeIncomeProfit() : LargeCostProfit())
                             : (income ? SmallIncomeProfit() : SmallCostProfit());
            } else {
                pool = large ? (income ? LargeIncomeLoss() : LargeCostLoss())
                             : (income ? SmallIncomeLoss() : SmallCostLoss());
            }
        }
    }
    QString text = Pick(pool);
    text.replace(QStringLiteral("{X}"), IncomeItemNameByIndex(first));
    text.replace(QStringLiteral("{Y}"), IncomeItemNameByIndex(second));
    return text;
}
