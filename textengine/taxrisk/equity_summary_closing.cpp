/*
 * Writes three sections of an owners'-equity tax-risk text (surplus reserve, other comprehensive
 * income, special reserve), the closing paragraph that sets the risk level, and the text for
 * equity that did not move. The functions share one Frame: they read its amounts, thresholds and
 * index lists and append to its text, so Read must have filled it first. A section picks a pool of
 * interchangeable wordings by the direction of the change and by whether an end of it is zero or
 * negative, then has one wording drawn. The closing has to run after the sections, because its
 * phrases point back at what was written above.
 */
#include "textengine/taxrisk/equity_summary.h"

#include "textengine/taxrisk/tax_risk_support.h"

#include <algorithm>

namespace {

// Used when the surplus reserve opens at exactly 0. The zero is written into the wording, so
// {close} is the one amount to fill in.
QStringList PoolSRAPool()
{
    return {
        QStringLiteral("盈余公积从期初 0 增至期末 {close} 万，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积通常为 10%）提取，避免以未纳税利润或虚增利润计提导致税基计算错误；同时需关注提取过程是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积期初为 0、期末为 {close} 万，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积一般为 10%）提取，避免以未纳税利润或虚增利润计提导致税基计算错误；同时需关注提取是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 0 增至期末 {close} 万时，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积通常为 10%）提取，避免以未纳税利润或虚增利润计提导致税基计算错误；同时需关注提取过程是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积期初为 0、期末为 {close} 万，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积一般为 10%）提取，避免以未纳税利润或虚增利润计提造成税基计算错误；同时需关注提取是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 0 增至期末 {close} 万，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积通常为 10%）提取，避免以未纳税利润或虚增利润计提导致税基计算错误；同时需关注提取过程是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积期初为 0、期末为 {close} 万，需核查其形成的合规性，确认是否以税后净利润为基数按规定比例（法定盈余公积一般为 10%）提取，避免以未纳税利润或虚增利润计提导致税基计算错误；同时需关注提取是否符合《公司法》等规定，防范因财务处理不合规间接引发税务机关对利润真实性及纳税情况的核查风险"),
    };
}

// Used when the surplus reserve falls to exactly 0 while paid-in capital grew. It names conversion
// into capital as a possible cause, with the stamp duty and the individual shareholders' income
// tax that may follow.
QStringList PoolSRB1Pool()
{
    return {
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万变为期末 0，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 0，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因是否合规，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免借助虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 0，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形（如转增资本需按规定缴纳印花税，涉及个人股东时可能涉及个人所得税）导致，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
    };
}

// Used when the surplus reserve falls to 0 without a rise in paid-in capital. Conversion into
// capital is left out of the possible causes, since the capital figures do not point to it;
// covering losses remains.
QStringList PoolSRB2Pool()
{
    return {
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因的合规性，确认是否因弥补亏损等法定情形导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因的合规性，确认是否因弥补亏损等法定情形造成，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万变为期末 0，需核查减少原因是否合规，确认是否因弥补亏损等法定情形导致，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 0，需核查减少原因的合规性，确认是否因弥补亏损等法定情形导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此产生的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 0，需核查减少原因是否合规，确认是否因弥补亏损等法定情形导致，避免借助虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 0，需核查减少原因的合规性，确认是否因弥补亏损等法定情形造成，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
    };
}

// Used for a rise between two nonzero amounts. Both {open} and {close} are filled in, and the
// questions are about the added part.
QStringList PoolSRCPool()
{
    return {
        QStringLiteral("盈余公积从期初 {open} 万增至期末 {close} 万，需核查增长部分的合规性，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 {open} 万增至期末 {close} 万，需核查增长部分的合规性，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 {open} 万增至期末 {close} 万，需核查增长部分的合规性，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 {close} 万，需核查增长部分的合规性，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 {open} 万增至期末 {close} 万，需核查增长部分是否合规，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
        QStringLiteral("盈余公积从期初 {open} 万变为期末 {close} 万，需核查增长部分的合规性，确认是否以税后净利润为基数按规定比例提取，避免以未缴足税款的利润或虚增利润计提导致税基核算错误，同时需关注提取过程是否符合相关法规，防范因财务处理不合规引发税务机关对利润真实性及纳税情况的核查风险"),
    };
}

// Used for a partial fall while paid-in capital grew, for example surplus reserve 200 to 100 with
// capital 500 to 600. As in the fall to zero, conversion into capital is offered as a cause.
QStringList PoolSRD1Pool()
{
    return {
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因是否合规，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免借助虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万变为期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损、转增资本等法定情形导致（如转增资本涉及涉税义务需按规定处理），避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
    };
}

// Used for a partial fall with paid-in capital level or lower. Covering losses is the one ordinary
// cause it names.
QStringList PoolSRD2Pool()
{
    return {
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损情形导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损情形导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因是否合规，确认是否因弥补亏损情形导致，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损情形导致，避免通过虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此产生的纳税调整或处罚风险"),
        QStringLiteral("盈余公积从期初 {open} 万降至期末 {close} 万，需核查减少原因的合规性，确认是否因弥补亏损情形导致，避免借助虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
        QStringLiteral("盈余公积期初 {open} 万、期末 {close} 万，需核查减少原因是否合规，确认是否因弥补亏损情形导致，避免以虚构用途或关联方非合理转移等方式违规转出以规避纳税，防范税务机关对资金流向真实性及涉税处理合规性的质疑，以及由此引发的纳税调整或处罚风险"),
    };
}

// Used for a rise that ends above zero; the opening amount may be negative, zero or positive. Some
// wordings give {diff} and others {open} and {close}, so the caller has to fill all three.
QStringList PoolOCIC1Pool()
{
    return {
        QStringLiteral("其他综合收益本期增加 {diff} 万，需关注该变动是否涉及未按规定确认应税所得、递延税项处理不当（如未及时计提或转回递延所得税资产 / 负债），以及是否存在将应税收益违规计入其他综合收益以规避当期纳税的风险"),
        QStringLiteral("其他综合收益从期初 {open} 万增至期末 {close} 万，要留意是否存在未合规确认应税所得、递延税项处理有误（如递延所得税资产 / 负债未及时计提或转回），以及将应税收益违规计入该项目以逃避当期纳税的问题"),
        QStringLiteral("其他综合收益本期增长 {diff} 万，需警惕是否有未按规定确认应税收入、递延税项处理不当（比如递延所得税资产 / 负债未适时计提或转回），或是把应税收益违规归入其中以规避当期缴税的情况"),
        QStringLiteral("其他综合收益期初 {open} 万、期末 {close} 万，其变动需关注是否存在应税所得确认不合规、递延税项处理有误（如未及时对递延所得税资产 / 负债进行计提或转回），以及违规将应税收益计入该项目来逃避当期纳税的风险"),
        QStringLiteral("其他综合收益本期增加 {diff} 万，要注意是否存在未依规确认应税所得、递延税项处理不当（例如递延所得税资产 / 负债未及时计提或转回），还有将应税收益违规计入该项目以规避当期纳税的可能性"),
        QStringLiteral("其他综合收益从 {open} 万增至 {close} 万，需关注是否存在应税所得确认不规范、递延税项处理有误（如递延所得税资产 / 负债未及时计提或转回），以及违规把应税收益计入该项目以逃避当期纳税的风险"),
    };
}

// Used for a rise that still ends below zero, such as -100 to -40. The wordings hold no
// placeholders, so the reader sees the direction and the sign but no amounts.
QStringList PoolOCIC2Pool()
{
    return {
        QStringLiteral("其他综合收益期末上涨但仍为负数，需关注该变动是否涉及应税所得部分转回未合规处理、递延所得税调整不当，或存在通过此变动隐瞒实际应税收益以规避纳税的风险"),
        QStringLiteral("其他综合收益期末上涨却仍为负数，要留意该变动是否存在应税所得部分转回处理不合规、递延所得税调整有误，或是借此变动隐瞒实际应税收益以逃避纳税的情况"),
        QStringLiteral("其他综合收益期末虽上涨但依旧为负数，需关注其变动是否涉及应税所得部分转回未按规定处理、递延所得税调整不当，以及是否存在利用该变动掩盖实际应税收益以规避纳税的风险"),
        QStringLiteral("其他综合收益期末上涨但仍处负数区间，应警惕该变动是否存在应税所得部分转回处理不规范、递延所得税调整有误，或是通过此变动隐瞒实际应税收益以逃避纳税的可能性"),
        QStringLiteral("其他综合收益期末有所上涨却仍为负数，需关注该变动是否涉及应税所得部分转回未合规处理、递延所得税调整不当，以及借该变动隐瞒实际应税收益以规避纳税的问题"),
        QStringLiteral("其他综合收益期末上涨但依旧是负数，要关注其变动是否存在应税所得部分转回处理不合规、递延所得税调整有误，或是存在利用此变动掩盖实际应税收益以逃避纳税的风险"),
    };
}

// Used for a rise that ends at exactly 0, which means the opening amount was negative. The
// wordings state that negative opening in words, without a figure.
QStringList PoolOCIC3Pool()
{
    return {
        QStringLiteral("其他综合收益从期初负数变为期末 0，需关注该变动是否涉及应税所得转回未合规处理、递延所得税调整不当，或存在通过该变动隐瞒应税收益以规避纳税的风险"),
        QStringLiteral("其他综合收益期初为负、期末清零，要留意其变动是否存在应税所得转回处理不合规、递延所得税调整有误，或是借该变动隐瞒应税收益以逃避纳税的情况"),
        QStringLiteral("其他综合收益从期初负数转为期末 0，需关注该变动是否涉及应税所得转回未按规定处理、递延所得税调整不当，以及是否存在利用此变动掩盖应税收益以规避纳税的风险"),
        QStringLiteral("其他综合收益期初为负、期末变为 0，应警惕其变动是否存在应税所得转回处理不规范、递延所得税调整有误，或是通过该变动隐瞒应税收益以逃避纳税的可能性"),
        QStringLiteral("其他综合收益从期初负数到期末 0 的变动，需关注是否存在应税所得转回处理不合规、递延所得税调整不当，以及借该变动隐瞒应税收益以规避纳税的问题"),
        QStringLiteral("其他综合收益期初负数、期末清零，要关注该变动是否涉及应税所得转回未合规处理、递延所得税调整有误，或是存在利用此变动掩盖应税收益以逃避纳税的风险"),
    };
}

// Used for a fall that still ends above zero, so both amounts are positive and can be quoted side
// by side.
QStringList PoolOCID1Pool()
{
    return {
        QStringLiteral("其他综合收益从期初 {open} 万降至期末 {close} 万，需关注该减少是否涉及应税损失确认不合规、递延所得税资产 / 负债转回处理不当，或存在通过该变动虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益由期初 {open} 万降至期末 {close} 万，需关注其减少是否存在应税损失确认不合规、递延所得税资产 / 负债转回处理有误，或借该变动虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益期初 {open} 万、期末 {close} 万的下降，要留意是否涉及应税损失确认不规范、递延所得税资产 / 负债转回处理不当，以及是否存在通过该变动虚增可抵扣损失以少缴税款的情况"),
        QStringLiteral("其他综合收益从 {open} 万降至 {close} 万，需关注该减少是否存在应税损失确认不合规、递延所得税资产 / 负债转回处理有误，或是利用此变动虚增可抵扣损失以少缴税款的可能性"),
        QStringLiteral("其他综合收益期末 {close} 万较期初 {open} 万下降，应关注该变动是否涉及应税损失确认不合规、递延所得税资产 / 负债转回处理不当，以及是否存在借其虚增可抵扣损失以少缴税款的问题"),
        QStringLiteral("其他综合收益期初 {open} 万降至期末 {close} 万，需警惕其减少是否存在应税损失确认不规范、递延所得税资产 / 负债转回处理有误，或是通过该变动虚增可抵扣损失以少缴税款的风险"),
    };
}

// Used for a fall that ends below zero. The opening amount may have any sign here, and no amounts
// are quoted.
QStringList PoolOCID2Pool()
{
    return {
        QStringLiteral("其他综合收益期末较期初下降且为负数，需关注该变动是否涉及应税损失确认不合规、递延所得税调整不当，或存在通过此变动虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益期末较期初下降且呈负数，需关注该变动是否存在应税损失确认不合规、递延所得税调整有误，或借其虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益期末比期初下降且为负数，要留意该变动是否涉及应税损失确认不规范、递延所得税调整不当，以及是否存在利用此变动虚增可抵扣损失以少缴税款的情况"),
        QStringLiteral("其他综合收益期末较期初下降且处于负数区间，应警惕该变动是否存在应税损失确认不合规、递延所得税调整有误，或是通过此变动虚增可抵扣损失以少缴税款的可能性"),
        QStringLiteral("其他综合收益期末较期初下降并为负数，需关注该变动是否涉及应税损失确认不合规、递延所得税调整不当，以及借其虚增可抵扣损失以少缴税款的问题"),
        QStringLiteral("其他综合收益期末比期初下降且依旧为负数，要关注该变动是否存在应税损失确认不规范、递延所得税调整有误，或是存在利用此变动虚增可抵扣损失以少缴税款的风险"),
    };
}

// Used for a fall to exactly 0, which means the opening amount was positive. The closing zero is
// part of the wording, leaving {open} to fill.
QStringList PoolOCID3Pool()
{
    return {
        QStringLiteral("其他综合收益从期初 {open} 万降至期末 0，需关注该清零变动是否涉及应税损失确认不合规、递延所得税资产 / 负债转回处理不当，或存在通过该变动虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益由期初 {open} 万降至期末 0，需关注该清零变动是否存在应税损失确认不合规、递延所得税资产 / 负债转回处理有误，或借其虚增可抵扣损失以少缴税款的风险"),
        QStringLiteral("其他综合收益期初 {open} 万、期末清零，要留意该变动是否涉及应税损失确认不规范、递延所得税资产 / 负债转回处理不当，以及是否存在通过其虚增可抵扣损失以少缴税款的情况"),
        QStringLiteral("其他综合收益从 {open} 万降至 0，需关注该清零变动是否存在应税损失确认不合规、递延所得税资产 / 负债转回处理有误，或是利用此变动虚增可抵扣损失以少缴税款的可能性"),
        QStringLiteral("其他综合收益期末 0 较期初 {open} 万清零，应关注该变动是否涉及应税损失确认不合规、递延所得税资产 / 负债转回处理不当，以及是否存在借其虚增可抵扣损失以少缴税款的问题"),
        QStringLiteral("其他综合收益期初 {open} 万降至期末 0，需警惕该清零变动是否存在应税损失确认不规范、递延所得税资产 / 负债转回处理有误，或是通过其虚增可抵扣损失以少缴税款的风险"),
    };
}

// Used when the special reserve opens at 0. The whole closing amount is new, so the wordings ask
// about improper pre-tax deduction and inflated cost.
QStringList PoolSPAPool()
{
    return {
        QStringLiteral("专项储备期初为 0、期末 {close} 万，需关注该新增额是否存在税前违规扣除、未按规定区分应税与非应税支出，或通过该项目虚增成本以少缴税款的风险"),
        QStringLiteral("专项储备从期初 0 增至期末 {close} 万，需关注该新增部分是否存在税前违规扣除、应税与非应税支出划分不合规，或借该项目虚增成本以少缴税款的风险"),
        QStringLiteral("专项储备期初为 0、期末达 {close} 万，要留意其新增额是否涉及税前违规扣除、未按规定区分应税与非应税支出，以及是否存在利用该项目虚增成本以少缴税款的情况"),
        QStringLiteral("专项储备期末 {close} 万较期初 0 的新增，需关注是否存在税前违规扣除、应税与非应税支出划分不规范，或通过该项目虚增成本以少缴税款的可能性"),
        QStringLiteral("专项储备期初 0、期末 {close} 万的变动，应警惕其新增额是否存在税前违规扣除、应税与非应税支出区分不当，以及借该项目虚增成本以少缴税款的问题"),
        QStringLiteral("专项储备从期初 0 增至期末 {close} 万，需关注该新增部分是否涉及税前违规扣除、未合规区分应税与非应税支出，或是存在利用该项目虚增成本以少缴税款的风险"),
    };
}

// Used when the special reserve closes at 0. The concern turns from new cost to spending that was
// already deducted and might be deducted a second time.
QStringList PoolSPBPool()
{
    return {
        QStringLiteral("专项储备期初 {open} 万、期末为 0，需关注该清零是否存在已税前扣除的支出重复扣除、费用化处理不合规，或通过该变动虚减应税所得以少缴税款的风险"),
        QStringLiteral("专项储备从期初 {open} 万降至期末 0，需关注该清零是否存在已税前扣除的支出重复扣除、费用化处理不合规，或借该变动虚减应税所得以少缴税款的风险"),
        QStringLiteral("专项储备期初 {open} 万、期末清零，要留意其变动是否涉及已税前扣除的支出重复扣除、费用化处理不规范，以及是否存在利用该变动虚减应税所得以少缴税款的情况"),
        QStringLiteral("专项储备期末 0 较期初 {open} 万的清零，需关注是否存在已税前扣除的支出重复扣除、费用化处理不当，或通过该变动虚减应税所得以少缴税款的可能性"),
        QStringLiteral("专项储备期初 {open} 万、期末为 0 的变动，应警惕是否存在已税前扣除的支出重复扣除、费用化处理不合规，以及借该变动虚减应税所得以少缴税款的问题"),
        QStringLiteral("专项储备从 {open} 万降至 0，需关注该清零是否涉及已税前扣除的支出重复扣除、费用化处理不规范，或是存在利用此变动虚减应税所得以少缴税款的风险"),
    };
}

// Used for a rise from a nonzero opening amount. The concerns are close to those for a reserve
// that starts at 0, but both amounts are quoted.
QStringList PoolSPCPool()
{
    return {
        QStringLiteral("专项储备从期初 {open} 万增至期末 {close} 万，需关注新增部分是否存在税前违规扣除、支出性质划分不合规，或通过该项目虚增成本以少缴税款的风险"),
        QStringLiteral("专项储备从期初 {open} 万上涨至期末 {close} 万，需关注新增金额是否存在税前违规扣除、支出性质划分不规范，或借该项目虚增成本以少缴税款的风险"),
        QStringLiteral("专项储备期初 {open} 万、期末 {close} 万的增长，要留意新增部分是否涉及税前违规扣除、支出性质划分不合规，以及是否存在利用该项目虚增成本以少缴税款的情况"),
        QStringLiteral("专项储备期末 {close} 万较期初 {open} 万的增加，需关注是否存在税前违规扣除、支出性质划分不当，或通过该项目虚增成本以少缴税款的可能性"),
        QStringLiteral("专项储备从 {open} 万增至 {close} 万，需关注新增部分是否涉及税前违规扣除、支出性质划分不合规，以及借该项目虚增成本以少缴税款的问题"),
        QStringLiteral("专项储备期初 {open} 万、期末涨至 {close} 万，要关注新增金额是否存在税前违规扣除、支出性质划分不规范，或是存在利用该项目虚增成本以少缴税款的风险"),
    };
}

// Used for a fall that does not end at 0. It quotes {open} and {close} and not {diff}, because
// {diff} is closing minus opening and would be negative here.
QStringList PoolSPDPool()
{
    return {
        QStringLiteral("专项储备从期初 {open} 万降至期末 {close} 万，需关注减少部分是否存在已税前扣除支出重复扣除、费用化处理不合规，或通过该变动虚减应税所得以少缴税款的风险"),
        QStringLiteral("专项储备从期初 {open} 万降至期末 {close} 万，需关注减少部分是否存在已税前扣除支出重复扣除、费用化处理不规范，或借该变动虚减应税所得以少缴税款的风险"),
        QStringLiteral("专项储备期初 {open} 万、期末 {close} 万的下降，要留意减少部分是否涉及已税前扣除支出重复扣除、费用化处理不合规，以及是否存在利用该变动虚减应税所得以少缴税款的情况"),
        QStringLiteral("专项储备期末 {close} 万较期初 {open} 万的减少，需关注是否存在已税前扣除支出重复扣除、费用化处理不当，或通过该变动虚减应税所得以少缴税款的可能性"),
        QStringLiteral("专项储备从 {open} 万降至 {close} 万，需关注减少部分是否涉及已税前扣除支出重复扣除、费用化处理不合规，以及借该变动虚减应税所得以少缴税款的问题"),
        QStringLiteral("专项储备期初 {open} 万、期末跌至 {close} 万，要关注减少部分是否存在已税前扣除支出重复扣除、费用化处理不规范，或是存在利用该变动虚减应税所得以少缴税款的风险"),
    };
}

// First half of the closing sentence when small changes were listed just before it. The wordings
// say "这些" because the names stand directly in front; each ends in a comma so that the PoolCLCPool
// phrase can follow.
QStringList PoolCLAPool()
{
    return {
        QStringLiteral("这些既可能源于正常经营决策，"),
        QStringLiteral("这些变动既可能是日常经营中的合理决策所致，"),
        QStringLiteral("这些变动既可能源于常规业务运营中的正常安排，"),
        QStringLiteral("这些既可能是常态化经营管理中的合理调整，"),
        QStringLiteral("这些变化既可能出自日常经营活动中的合规决策，"),
        QStringLiteral("这些变动既可能是常规经营进程中的正常操作引发，"),
    };
}

// First half of the closing sentence when there are no small changes and one line changed a lot.
// It has to name its subject, "以上科目", since no list precedes it.
QStringList PoolCLB1Pool()
{
    return {
        QStringLiteral("以上科目的大额变动，既可能源于正常经营决策，"),
        QStringLiteral("以上科目的大额变动，既可能是日常经营中的合理决策所致，"),
        QStringLiteral("以上科目的大额变动，既可能源于常规业务运营中的正常安排，"),
        QStringLiteral("以上科目的大额变动，既可能是常态化经营管理中的合理调整，"),
        QStringLiteral("以上科目的大额变动，既可能出自日常经营活动中的合规决策，"),
        QStringLiteral("以上科目的大额变动，既可能是常规经营进程中的正常操作引发，"),
    };
}

// Counterpart of PoolCLB1Pool for two or more large changes; "以上相关科目" takes the place of "以上科目".
QStringList PoolCLB2Pool()
{
    return {
        QStringLiteral("以上相关科目的大额变动，既可能源于正常经营决策，"),
        QStringLiteral("以上相关科目的大额变动，既可能是日常经营中的合理决策所致，"),
        QStringLiteral("以上相关科目的大额变动，既可能源于常规业务运营中的正常安排，"),
        QStringLiteral("以上相关科目的大额变动，既可能是常态化经营管理中的合理调整，"),
        QStringLiteral("以上相关科目的大额变动，既可能出自日常经营活动中的合规决策，"),
        QStringLiteral("以上相关科目的大额变动，既可能是常规经营进程中的正常操作引发，"),
    };
}

// Bridge from the ordinary explanation to the hidden ones. It ends without punctuation because the
// list of possible causes is its object and follows at once.
QStringList PoolCLCPool()
{
    return {
        QStringLiteral("也可能隐含"),
        QStringLiteral("也可能潜藏"),
        QStringLiteral("也可能暗含"),
        QStringLiteral("也可能隐藏"),
        QStringLiteral("也可能包藏"),
        QStringLiteral("也可能蕴含"),
    };
}

// Cause phrase for a large change in paid-in capital or capital reserve. Like the other PoolCLK
// phrases it ends in "、", which lets any selection be chained; AppendClosing strips the last one.
QStringList PoolCLK1Pool()
{
    return {
        QStringLiteral("股权调整和资本运作、"),
        QStringLiteral("股权结构调整与资本运营、"),
        QStringLiteral("股权配置变动与资本运作活动、"),
        QStringLiteral("股权架构调整与资本筹划、"),
        QStringLiteral("股权关系变动与资本运作行为、"),
        QStringLiteral("股权布局调整与资本运营操作、"),
    };
}

// Cause phrase for a large change in retained earnings that close above zero, where a change in
// profit distribution is a plausible reason.
QStringList PoolCLK3APool()
{
    return {
        QStringLiteral("利润分配政策调整、"),
        QStringLiteral("股利分配方案变动、"),
        QStringLiteral("利润分配策略调整、"),
        QStringLiteral("分红计划重大变更、"),
        QStringLiteral("利润分配安排调整、"),
    };
}

// Cause phrase for a large change in retained earnings that close at zero or below. It speaks of
// corrected errors, impairment, losses or excessive distribution instead of dividend policy.
QStringList PoolCLK3BPool()
{
    return {
        QStringLiteral("前期损益追溯更正、"),
        QStringLiteral("战略减值、"),
        QStringLiteral("经营溃败、"),
        QStringLiteral("前期错账、"),
        QStringLiteral("超额分配、"),
    };
}

// Cause phrase for a large fall in surplus reserve with growing paid-in capital: conversion into
// capital or covering a loss. The pools differ in length, so code that draws from them must not
// count on six entries.
QStringList PoolCLK4APool()
{
    return {
        QStringLiteral("资本转增或亏损弥补、"),
        QStringLiteral("转增股本或弥补亏空、"),
        QStringLiteral("股本转增或亏空弥补、"),
        QStringLiteral("转增资本或亏空填补、"),
    };
}

// Cause phrase for a large fall in surplus reserve that growing capital cannot account for: losses
// written off or special spending.
QStringList PoolCLK4BPool()
{
    return {
        QStringLiteral("核销损失或特殊支出、"),
        QStringLiteral("冲销损失或非常规支出、"),
        QStringLiteral("核销亏损或特殊开销、"),
        QStringLiteral("冲减损失或非日常支出、"),
        QStringLiteral("核销损失或专项支出、"),
        QStringLiteral("冲销亏空或特殊耗费、"),
    };
}

// Cause phrase for a large rise in surplus reserve: more set aside than the required share, or a
// late top-up.
QStringList PoolCLK4CPool()
{
    return {
        QStringLiteral("超额计提或补提公积、"),
        QStringLiteral("超比例计提或补计公积、"),
        QStringLiteral("超额提取或补提盈余、"),
        QStringLiteral("超量计提或补计盈余、"),
        QStringLiteral("超额计取或补提公积、"),
        QStringLiteral("超比例提取或补计盈余、"),
    };
}

// Cause phrase for a large change in other comprehensive income. One pool serves rises and falls,
// as the wordings speak of fluctuation or adjustment without a direction. The first six concern
// financial assets and currency translation, the rest hedging and long-term equity investments.
QStringList PoolCLK5Pool()
{
    return {
        QStringLiteral("金融资产估值波动或外币报表折算调整、"),
        QStringLiteral("金融资产公允价值变动或外币报表折算差额调整、"),
        QStringLiteral("金融工具估值变动或外币财务报表折算调整、"),
        QStringLiteral("金融资产价值波动或外币报表折算额变动、"),
        QStringLiteral("金融工具公允价值波动或外币报表折算差异调整、"),
        QStringLiteral("金融资产估值调整或外币财务报表折算变动、"),
        QStringLiteral("套期工具损益变动或长期股权投资其他收益调整、"),
        QStringLiteral("套期工具损益波动或长期股权投资其他收益变动、"),
        QStringLiteral("套期工具收益变动或长期股权投资其他综合收益调整、"),
        QStringLiteral("套期工具损益调整或长期股权投资其他收益波动、"),
        QStringLiteral("套期工具公允价值变动或长期股权投资其他权益变动调整、"),
        QStringLiteral("套期工具损益异动或长期股权投资其他收益额调整、"),
    };
}

// Cause phrase for a large change in the special reserve. Safety-fund accruals and disaster
// write-offs share the pool, and neither wording depends on the direction.
QStringList PoolCLK6Pool()
{
    return {
        QStringLiteral("安全生产费用计提调整、"),
        QStringLiteral("灾害损失核销调整、"),
        QStringLiteral("安全生产费计提额度调整、"),
        QStringLiteral("安全费用计提标准变动、"),
        QStringLiteral("安全生产资金计提金额调整、"),
        QStringLiteral("安全储备计提比例变更、"),
        QStringLiteral("专项安全费用计提数额变动、"),
        QStringLiteral("灾害损失核销变动、"),
        QStringLiteral("灾害损失冲销调整、"),
        QStringLiteral("灾损核销额度变动、"),
        QStringLiteral("灾害损失核销金额调整、"),
        QStringLiteral("灾损冲销数额变动、"),
    };
}

// Advice for level 2. Unlike PoolCLLPool it says that the sums involved are large and asks for
// particular attention to tax compliance. It ends in a comma because a PoolCLE phrase completes
// the sentence.
QStringList PoolCLHPool()
{
    return {
        QStringLiteral("企业应全面梳理变动的成因、路径及核算依据，确保严格遵循会计准则及相关法律法规，同时由于涉及金额较大，需特别关注税务方面的合规风险，避免因处理不当引发补税、罚款等问题，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业需系统排查变动的原因、传导路径及核算凭据，保证严格恪守会计准则及相关法律法规，同时因涉及金额较大，要格外留意税务方面的合规风险，防止因处理不妥引发补税、罚款等状况，此外还应完善内控机制，借助分级审批、凭证审核等方式保障数据真实准确，并按时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
        QStringLiteral("企业要全面清查变动的缘由、途径及核算依据，确保严格遵守会计准则及相关法律法规，同时由于涉及金额较大，需重点关注税务方面的合规风险，避免因处理失当引发补税、罚款等问题，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业应全面梳理变动的成因、路径及核算依据，确保严格遵循会计准则及相关法律法规，同时因涉及金额较大，要特别关注税务方面的合规风险，防止因处理不当引发补税、罚款等问题，此外还应完善内控机制，借助分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
        QStringLiteral("企业需全面梳理变动的原因、路径及核算凭据，保证严格恪守会计准则及相关法律法规，同时由于涉及金额较大，需格外留意税务方面的合规风险，避免因处理不妥引发补税、罚款等状况，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并按时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业要全面排查变动的成因、途径及核算依据，确保严格遵守会计准则及相关法律法规，同时因涉及金额较大，需重点留意税务方面的合规风险，防止因处理失当引发补税、罚款等问题，此外还应完善内控机制，借助分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
    };
}

// Advice for level 1: the same structure as PoolCLHPool without the remark about large sums. It
// also needs a PoolCLE phrase after it.
QStringList PoolCLLPool()
{
    return {
        QStringLiteral("企业应全面梳理变动的成因、路径及核算依据，确保严格遵循会计准则及相关法律法规，同时需关注税务方面的合规风险，避免因处理不当引发补税、罚款等问题，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业需系统梳理变动的原因、路径及核算凭据，保证严格遵守会计准则及相关法律法规，同时要关注税务合规风险，防止因处理不妥引发补税、罚款等情况，此外还应完善内控机制，通过分级审批、凭证审核等确保数据真实准确，并及时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
        QStringLiteral("企业要全面核查变动的成因、途径及核算依据，确保切实遵循会计准则及相关法律法规，同时需留意税务方面的合规风险，避免因处理失当导致补税、罚款等问题，此外还应健全内控体系，借助分级审批、凭证审核等保障数据真实准确，并按时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业应全面厘清变动的缘由、路径及核算依据，严格遵循会计准则及相关法律法规，同时要关注税务合规风险，防止因处理不当引发补税、罚款等后果，此外还应完善内控机制，通过分级审批、凭证审核等确保数据真实准确，并及时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
        QStringLiteral("企业需全面梳理变动的成因、途径及核算凭据，确保严格恪守会计准则及相关法律法规，同时需重视税务方面的合规风险，避免因处理不妥产生补税、罚款等问题，此外还应健全内控机制，借助分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，"),
        QStringLiteral("企业要系统排查变动的原因、路径及核算依据，保证严格遵守会计准则及相关法律法规，同时需关注税务合规风险，防止因处理失当引发补税、罚款等状况，此外还应完善内控体系，通过分级审批、凭证审核等确保数据真实准确，并按时向相关方履行信息披露义务，以规避法律、声誉及经营风险，"),
    };
}

// Last words of the closing when paid-in capital or capital reserve changed; they speak of lawful
// capital operations. No final punctuation is included, so the finished text ends without a full
// stop.
QStringList PoolCLE1Pool()
{
    return {
        QStringLiteral("确保资本运作合法有序"),
        QStringLiteral("保障资本运作合规有序"),
        QStringLiteral("确保资本运营合法规范"),
        QStringLiteral("保障资本运作依法有序开展"),
        QStringLiteral("确保资本运营合乎法规且有序进行"),
        QStringLiteral("保障资本运作在合法框架内有序推进"),
    };
}

// Last words of the closing when neither capital line changed; they speak of operations in
// general.
QStringList PoolCLE2Pool()
{
    return {
        QStringLiteral("确保各项操作合规有序"),
        QStringLiteral("保障各项操作合规有序开展"),
        QStringLiteral("确保各类操作合乎规范且有序进行"),
        QStringLiteral("保障各项操作在合规框架内有序推进"),
        QStringLiteral("确保所有操作合规且井然有序"),
        QStringLiteral("保障各类操作合规并按序开展"),
    };
}

// Complete texts for equity in which no line changed. The {p} marker splits the present finding
// from the advice for later changes and must be replaced before the text is shown.
QStringList PoolUNCHPool()
{
    return {
        QStringLiteral("当前所有者权益各相关科目均未发生变动，基于此，与所有者权益相关的税务风险在现阶段处于较低水平。{p}后续若所有者权益项下的具体科目出现变动，则需针对发生变动的科目，重点关注其在税务处理层面可能引发的潜在风险，并及时采取应对措施"),
        QStringLiteral("鉴于所有者权益各科目当前均无变动，与之相关的税务风险在当前阶段相对较低。{p}若后续所有者权益下的具体科目发生变动，需聚焦于这些变动科目，密切留意其在税务处理中可能产生的潜在风险，并做好应对准备"),
        QStringLiteral("由于所有者权益相关科目目前未出现任何变动，现阶段与所有者权益相关的税务风险处于较低状态。{p}一旦后续所有者权益项下的特定科目有所变动，应针对变动科目，着重关注其在税务处理方面可能引发的风险，并及时采取应对行动"),
        QStringLiteral("就目前情况而言，所有者权益各科目均保持稳定未变，这使得相关税务风险在当前处于较低水平。{p}若后续所有者权益中的具体科目发生变动，需针对这些变动的科目，重点关注其税务处理可能带来的潜在风险，并适时采取应对举措"),
        QStringLiteral("因所有者权益各相关科目当前均无变动，与所有者权益相关的税务风险在现阶段处于较低程度。{p}后续若所有者权益项下的具体科目出现变动，则要针对变动科目，密切关注其在税务处理过程中可能产生的风险，并及时应对"),
        QStringLiteral("当前所有者权益各科目均未发生变动，由此可知，现阶段与所有者权益相关的税务风险较低。{p}若后续所有者权益中的具体科目发生变动，需针对变动的科目，重点关注其在税务处理上可能引发的潜在风险，并做好相应的应对工作"),
    };
}

} // namespace

namespace EquitySummary {

// Appends the surplus-reserve section, or nothing when the change is within the threshold. Besides
// its own line it reads paid-in capital, which decides between the two variants of each falling
// case.
void AppendSurplusReserve(Frame &frame)
{
    const Line &line = frame.lines[SurplusReserve];
    // The comparison is strict, as in Read: with a threshold of 30, a change of exactly 30 gets no
    // section and counts as small. The negated form also returns early should the movement be NaN.
    if (!(line.movement > frame.changeThreshold))
        return;
    // Any rise counts here, without a threshold. Capital going from 100 to 105 is enough to select
    // the wording about conversion into capital when the surplus reserve falls.
    const bool capitalGrew = frame.lines[PaidIn].closing > frame.lines[PaidIn].opening;
    // The zero cases come first because their wordings contain a literal 0. Both ends cannot be
    // zero, as the movement has already exceeded a positive threshold; for the same reason the
    // "<=" below never meets equal amounts. Example: 80 to 0 with capital up takes PoolSRB1Pool,
    // 80 to 20 takes PoolSRD1Pool, and 20 to 80 takes PoolSRCPool.
    if (line.opening == 0.0)
        AppendDrawn(frame, PoolSRAPool(), SurplusReserve);
    else if (line.closing == 0.0)
        AppendDrawn(frame, capitalGrew ? PoolSRB1Pool() : PoolSRB2Pool(), SurplusReserve);
    else if (line.closing <= line.opening)
        AppendDrawn(frame, capitalGrew ? PoolSRD1Pool() : PoolSRD2Pool(), SurplusReserve);
    else
        AppendDrawn(frame, PoolSRCPool(), SurplusReserve);
    frame.text += SectionEnd();
}

// Appends the section on other comprehensive income. This line can be negative in normal use, so
// the cases go by direction and then by the sign of the closing amount, not by a zero opening as
// in the two reserve sections.
void AppendOtherComprehensiveIncome(Frame &frame)
{
    const Line &line = frame.lines[OtherComprehensive];
    if (!(line.movement > frame.changeThreshold))
        return;
    QStringList pool;
    // Six cases from two questions. For example, -100 to -40 is a rise ending below zero
    // (PoolOCIC2Pool), -50 to 0 is a rise to zero (PoolOCIC3Pool), and 60 to -10 is a fall ending
    // below zero (PoolOCID2Pool). The else branch means a real fall, since equal amounts were
    // turned away by the threshold test.
    if (line.closing > line.opening)
        pool = line.closing > 0.0 ? PoolOCIC1Pool() : line.closing < 0.0 ? PoolOCIC2Pool() : PoolOCIC3Pool();
    else
        pool = line.closing > 0.0 ? PoolOCID1Pool() : line.closing < 0.0 ? PoolOCID2Pool() : PoolOCID3Pool();
    // Filling is needed for the pools that quote amounts; for those without placeholders the
    // replacement changes nothing, so one call serves all six.
    AppendDrawn(frame, pool, OtherComprehensive);
    frame.text += SectionEnd();
}

// Appends the special-reserve section with the same order of cases as the surplus reserve, but
// without looking at paid-in capital.
void AppendSpecialReserve(Frame &frame)
{
    const Line &line = frame.lines[SpecialReserve];
    if (!(line.movement > frame.changeThreshold))
        return;
    // The tests are for exact zero. An opening of 0 wins whatever the closing amount is, and a
    // tiny nonzero opening goes on to the general cases, where it is quoted as an amount.
    if (line.opening == 0.0)
        AppendDrawn(frame, PoolSPAPool(), SpecialReserve);
    else if (line.closing == 0.0)
        AppendDrawn(frame, PoolSPBPool(), SpecialReserve);
    else if (line.closing <= line.opening)
        AppendDrawn(frame, PoolSPDPool(), SpecialReserve);
    else
        AppendDrawn(frame, PoolSPCPool(), SpecialReserve);
    frame.text += SectionEnd();
}

// Builds the closing paragraph as one long sentence: what else changed, the ordinary explanation,
// the possible hidden causes, then the advice. It expects at least one index in frame.large, which
// the caller ensures by coming here only when the largest change exceeds the threshold; without
// one the list of causes would be empty. The phrases are drawn unfilled, so their pools must not
// contain placeholders.
int AppendClosing(Frame &frame)
{
    using TaxRiskSupport::Draw;
    QString &text = frame.text;
    // Drops one list separator from the end of the text. "、" is a single QChar, so chop(1) removes
    // exactly that, and a text that ends otherwise is left alone.
    const auto removeTrailingComma = [&text] {
        if (text.endsWith(QStringLiteral("、")))
            text.chop(1);
    };
    // The small changes have had no section of their own, so this is where they are named. With
    // capital reserve and special reserve small, the text reads "除此之外，还有资本公积、专项储备的小幅变动，".
    if (!frame.small.empty()) {
        text += QStringLiteral("除此之外，还有");
        for (int index : frame.small)
            text += LineName(index) + QStringLiteral("、");
        // The loop leaves a separator after the last name; it has to go before "的小幅变动" is
        // attached.
        removeTrailingComma();
        text += QStringLiteral("的小幅变动，");
        text += Draw(PoolCLAPool());
    } else {
        // With no small changes, frame.large must hold the lines the wording refers to; its size
        // selects the phrase for one line or for several.
        text += Draw(frame.large.size() == 1 ? PoolCLB1Pool() : PoolCLB2Pool());
    }
    text += Draw(PoolCLCPool());

    // A linear search is enough, as frame.large holds at most one entry per line.
    const auto isLarge = [&frame](int index) {
        return std::find(frame.large.begin(), frame.large.end(), index) != frame.large.end();
    };
    // The two capital lines share one phrase. The "||" keeps it from appearing twice when both
    // changed a lot.
    if (isLarge(PaidIn) || isLarge(CapitalReserve))
        text += Draw(PoolCLK1Pool());
    // The sign of the closing balance decides, not the direction: a fall from 500 to 100 still
    // draws from the dividend pool, while a closing of exactly 0 goes to the other one.
    if (isLarge(RetainedEarnings))
        text += Draw(frame.lines[RetainedEarnings].closing > 0.0 ? PoolCLK3APool() : PoolCLK3BPool());
    if (isLarge(SurplusReserve)) {
        const Line &surplus = frame.lines[SurplusReserve];
        const bool fell = surplus.opening > surplus.closing;
        // The same test as in AppendSurplusReserve. The two must stay alike, or the closing could
        // blame a conversion into capital that the section above did not mention.
        const bool capitalGrew = frame.lines[PaidIn].closing > frame.lines[PaidIn].opening;
        // Surplus reserve 200 to 100 with capital 500 to 600 gives PoolCLK4APool; the same fall
        // with level capital gives PoolCLK4BPool; a rise gives PoolCLK4CPool whatever capital did.
        text += Draw(fell && capitalGrew ? PoolCLK4APool() : fell ? PoolCLK4BPool() : PoolCLK4CPool());
    }
    if (isLarge(OtherComprehensive))
        text += Draw(PoolCLK5Pool());
    if (isLarge(SpecialReserve))
        text += Draw(PoolCLK6Pool());
    // Each cause phrase ends in "、", and which one comes last depends on the data. Stripping it
    // here turns "利润分配政策调整、" into "利润分配政策调整等深层行为；".
    removeTrailingComma();
    text += QStringLiteral("等深层行为；");

    // The level follows the single largest change, not the sum. In units of 万, two changes of 200
    // each stay at level 1, exactly 300 is still level 1, and 301 gives level 2.
    const int level = frame.largest > frame.highRiskThreshold ? 2 : 1;
    text += Draw(level == 2 ? PoolCLHPool() : PoolCLLPool());
    // This asks for any change, small ones included, whereas the cause phrase above asks for a
    // large one. A capital change of 5 万 adds no capital cause but still selects the ending about
    // capital operations.
    const bool capitalMoved = frame.lines[PaidIn].changed || frame.lines[CapitalReserve].changed;
    text += Draw(capitalMoved ? PoolCLE1Pool() : PoolCLE2Pool());
    return level;
}

// Needs no Frame because the wordings carry no amounts. WithBreaks has to run before the text is
// returned, or the {p} marker would remain visible.
QString UnchangedText()
{
    return TaxRiskSupport::Draw(WithBreaks(PoolUNCHPool()));
}

} // namespace EquitySummary
