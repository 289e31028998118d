/*
 * Writes the closing chapter of the equity report, a set of cards that each describe one method of
 * adjusting the shareholding. AppendImplementationAdvice looks at the structure flags and the
 * number of holders, picks card letters, and passes them to Card, which supplies the wording to
 * MethodCard for the markup. Two groups of flags can ask for the same card, so a set of letters
 * already written keeps each card to one appearance.
 */
#include "reports/special/equity_sections.h"

#include <QSet>

namespace equity {

namespace {

// Decodes at run time, so the literals passed in must be stored as UTF-8 bytes.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void MethodCard(QStringList &html, const QString &icon, const QString &title, const QString &logic, const QString &use,
                const QStringList &points)
{
    html << QStringLiteral("            <div class=\"implementation-card\">")
         << QStringLiteral("                <h5 class=\"text-success mb-3\"><i class=\"") + icon
            + QStringLiteral("\"></i> ") + title + QStringLiteral("</h5>")
         << QStringLiteral("                <ul class=\"list-group list-group-flush\">")
         << QStringLiteral("                    <li class=\"list-group-item\"><strong>核心逻辑</strong>：") + logic
            + QStringLiteral("</li>")
         << QStringLiteral("                    <li class=\"list-group-item\"><strong>适用场景</strong>：") + use
            + QStringLiteral("</li>");
    // The points are gathered into a single list item, each after its own line break, and the item
    // is closed only after the loop. An empty list would leave just the label.
    QString pointText = QStringLiteral("                    <li class=\"list-group-item\"><strong>操作要点</strong>：");
    for (const QString &p : points)
        pointText += QStringLiteral("<br>- ") + p;
    html << pointText + QStringLiteral("</li>") << QStringLiteral("                </ul>")
         << QStringLiteral("            </div>");
}

void Card(QStringList &html, char card)
{
    switch (card) {
    case 'A':
        MethodCard(html, QStringLiteral("fa fa-handshake-o"), U("方法介绍：表决权与收益权分离（无需变更股权比例）"),
                   U("股东通过协议将表决权委托给核心股东，同时保留或获得更多收益权（如更高的分红比例、增值权），在集中"
                     "控制权的同时保障经济利益"),
                   U("持股比例无法调整（分歧较大）或需要尽快稳定控制权的情形"),
                   {U("明确委托范围（全部事项或重大决策等特定事项）及期限（永久或可续期）"),
                    U("约定补偿方式（额外分红比例、业绩奖励等）"), U("协议经公证并写入公司章程")});
        break;
    case 'B':
        MethodCard(html, QStringLiteral("fa fa-users"), U("方法介绍：股东联盟机制（解决分散化问题）"),
                   U("通过一致行动协议和表决权联盟，把分散的表决权集中到以核心团队为中心的稳定决策主体"),
                   U("股东人数多且分散，或需要抵御敌意联合的情形"),
                   {U("明确牵头方（通常为最大股东）及决策规则（“少数服从多数”或“跟随牵头方”）"), U("约定违约责任"),
                    U("期限与战略周期匹配，一般为3至10年")});
        break;
    case 'C':
        MethodCard(html, QStringLiteral("fa fa-building"), U("方法介绍：股权架构整合（长期治理优化）"),
                   U("设立持股平台（有限合伙或有限公司）归集小股东股权，由核心方管理（如担任GP），实现集中管理、按比例"
                     "分享收益"),
                   U("股东人数较多（5名及以上）、持股分散、需要预留激励空间的情形"),
                   {U("选择平台类型（集中控制选有限合伙，更重合规选有限公司）"),
                    U("确定平台内部收益分配（按原持股比例或约定比例）"), U("办理股权变更登记")});
        break;
    // Letter D has no case of its own and is handled here, so any unknown letter would also print
    // the dynamic adjustment card.
    default:
        MethodCard(html, QStringLiteral("fa fa-balance-scale"), U("方法介绍：动态股权调整（结合企业发展阶段）"),
                   U("通过增资扩股和股权转让分阶段调整持股，避免一次性调整的阻力，匹配不同发展阶段"),
                   U("尤其适用于需要资金或人才的成长期企业"),
                   {U("制定阶梯式方案（数年内多次增资，关键股东每次按约定比例提高持股）"),
                    U("约定优先认购权，避免核心股东被稀释"), U("转让价格与不断提升的估值挂钩")});
        break;
    }
}

}   // namespace

bool AppendImplementationAdvice(const Holders &holders, const Seats &, const StructureFlags &flags, QStringList &,
                                QStringList &html)
{
    const int n = holders.size();
    html << QStringLiteral(
        "        <div class=\"section\">\n            <h2 class=\"section-title\">五、股权结构调整实施方法建议</h2>");
    // Lives for one call only, so each report starts with no cards written.
    QSet<char> written;
    auto write = [&](char card) {
        if (written.contains(card))
            return;
        written.insert(card);
        Card(html, card);
    };
    // Any one of these flags gives the same cards. Card C is added from six holders up: with five
    // the result is A and D, with six A, C and D.
    if (flags.equalSplit || flags.hoarding || flags.dictatorship || flags.vetoStandoff || flags.swingHostage
        || flags.noMajority) {
        write('A');
        if (n > 5)
            write('C');
        write('D');
    }
    // Scattered holdings have no holder at 51 or more, so noMajority is normally set too and the
    // block above has already run. With four holders that block writes A and D, this one adds B
    // and C, and the second request for D is dropped.
    if (flags.scattered) {
        write('B');
        write('C');
        write('D');
    }
    html << QStringLiteral("        </div>");
    return true;
}

}   // namespace equity
