/*
 * Writes the findings for each type of shareholding structure as HTML: an optional card with the
 * core feature, a chapter of numbered risk cards and a table of measures. The functions receive
 * holder indexes and ratios that the classification has already chosen, so they only select
 * wording and insert numbers. Small helpers at the top produce the markup and format ratios and
 * seat numbers, which keeps the chapters alike. All output is appended to one shared list, and the
 * feature card also removes that list's last entry, so it has to come right after the overview.
 */
#include "reports/special/equity_sections.h"

#include "common/number_format.h"

#include <cmath>

namespace equity {

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Callers add the percent sign themselves, often as the first character of the next piece of text.
QString F(double x)
{
    return FormatNumberTrimmed(x);
}

// Scales x against 100. Unlike with F, callers add no percent sign after the result, so the two
// cannot be swapped without changing the text.
QString P(double x)
{
    return FormatRatioPercent(x, 100);
}

// Seats are stored from 0 and shown from 1, so seat 3 prints as 4. If the list has no entry for
// holder i, the holder's own index is used, which makes the first holder number 1.
QString S(const Seats &seats, int i)
{
    return QString::number(seats.value(i, i) + 1);
}

// Gives the full phrase for a holder. Sentences that need different words around the number, such
// as 第【4】大股东, build it from S instead.
QString Holder(const Seats &seats, int i)
{
    return U("第【") + S(seats, i) + U("】号股东");
}

// "20%+10%": the ratios of every holder but h, in input order.
QString Others(const Holders &holders, int h)
{
    QString text;
    for (int k = 0; k < holders.size(); ++k) {
        if (k != h)
            text += F(holders.at(k).ratio) + U("%+");
    }
    // The loop leaves a plus sign after the last ratio: for 70, 20 and 10 with h = 0 the text is
    // "20%+10%+" before the cut. With a single holder nothing was added and the text stays empty.
    if (text.endsWith(QLatin1Char('+')))
        text.chop(1);
    return text;
}

// The risk icon is the default for Card. The equal-split chapter passes the info icon and the
// reasonable structure the check mark, so a change here touches all other chapters.
const QString kRiskIcon = QStringLiteral("fa fa-exclamation-circle text-primary");
const QString kInfoIcon = QStringLiteral("fa fa-info-circle text-primary");
const QString kCheckIcon = QStringLiteral("fa fa-check text-primary mr-3");

// Places the feature text inside the block written just before it. The paragraph must bring its
// own closing p tag, because only the opening one is added here.
void TipCard(QStringList &html, const QString &paragraph, bool oneLine)
{
    // Drops the last entry so the card goes inside the previous block instead of after it. That
    // entry must therefore be the block's closing div alone; if it held more, that content would
    // be lost. The emptiness test is needed because removeLast() requires an element.
    if (!html.isEmpty())
        html.removeLast();
    const QString head = QStringLiteral(
        "            <div class=\"tip-card\">\n                <h5 class=\"text-warning mb-2\">结构核心特征</h5>");
    const QString para = QStringLiteral("                <p class=\"mb-0\">") + paragraph;
    // Ends two divs: the card itself and the enclosing block whose closing entry was removed
    // above.
    const QString close = QStringLiteral("            </div>\n        </div>");
    // Both forms give the same text once the list is joined with line breaks. They differ in the
    // number of list entries, one against three, which matters only to code that counts or removes
    // entries.
    if (oneLine)
        html << head + QLatin1Char('\n') + para + QLatin1Char('\n') + close;
    else
        html << head << para << close;
}

// Leaves the div open; each call needs a matching SectionEnd after its cards.
void SectionStart(QStringList &html, const QString &title)
{
    html << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h2 class=\"section-title\">") + title + QStringLiteral("</h2>");
}

void SectionEnd(QStringList &html)
{
    html << QStringLiteral("        </div>");
}

// Items go into the markup as they are, without escaping, so the text may contain HTML but must
// not contain stray angle brackets.
void Card(QStringList &html, const QString &title, const QStringList &items, const QString &icon = kRiskIcon)
{
    html << QStringLiteral("            <div class=\"card\">")
         << QStringLiteral("                <div class=\"card-body\">")
         << QStringLiteral("                    <h5 class=\"card-title text-primary\">") + title
            + QStringLiteral("</h5>")
         << QStringLiteral("                    <ul class=\"list-group list-group-flush\">");
    for (const QString &item : items)
        html << QStringLiteral("                        <li class=\"list-group-item\"><i class=\"") + icon
                + QStringLiteral("\"></i> ") + item + QStringLiteral("</li>");
    html << QStringLiteral("                    </ul>") << QStringLiteral("                </div>")
         << QStringLiteral("            </div>");
}

using Row = QStringList;   // direction, measure, effect

// Opens and closes a section of its own, so the risk section has to be ended before this is
// called, or the table would be nested inside it.
void MeasuresTable(QStringList &html, const QString &title, const QList<Row> &rows,
                   const QString &tableClass = QStringLiteral("table-responsive solution-table"))
{
    SectionStart(html, title);
    html << QStringLiteral("            <div class=\"") + tableClass + QStringLiteral("\">")
         << QStringLiteral("                <table class=\"table table-bordered table-hover\">")
         << QStringLiteral(
                "                    <thead><tr><th>优化方向</th><th>具体措施</th><th>预期效果</th></tr></thead>")
         << QStringLiteral("                    <tbody>");
    // The three-argument arg() fills the markers in one pass, so text inserted for one cell is
    // never searched for the next marker. A row with fewer than three entries gives empty cells,
    // because value() returns an empty string past the end.
    for (const Row &row : rows)
        html << QStringLiteral("                        <tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(row.value(0), row.value(1), row.value(2));
    html << QStringLiteral("                    </tbody>") << QStringLiteral("                </table>")
         << QStringLiteral("            </div>");
    SectionEnd(html);
}

// Shared by the two forms of the equal-split chapter, where the same card is numbered 3 or 4.
QStringList LongTermItems()
{
    return {U("结构分散、决策缓慢，投资机构望而却步，融资难度大"), U("后续增资扩股会打破均衡，易引发新的矛盾"),
            U("缺少预留股权，无法对核心人才进行股权激励")};
}

}   // namespace

// Here b is the majority holder's percentage and c the largest among the others. For 60, 25 and 15
// that is b = 60 and c = 25, the others together come to 100 - b = 40, and their split prints as
// "25%+15%". The subtraction depends on the ratios summing to 100.
bool AppendReasonableStructureVavorari(const Holders &holders, const Seats &, int majority, double b, double c,
                                       QStringList &, QStringList &html)
{
    SectionStart(html, U("二、股权结构合理性分析"));
    Card(html, U("1. 决策效率与控制权平衡"),
         {U("核心创始人持有") + P(b) + U("绝对控股权，可独立决定常规重大事项，避免决策僵局"),
          U("控制权集中但不独裁，其他股东合计持股") + P(100 - b) + U("，具备合理制衡权"),
          U("决策流程清晰，能够快速响应市场变化")},
         kCheckIcon);
    Card(html, U("2. 股权分配匹配股东价值"),
         {U("差异化的持股比例体现了核心创始人与联合创始人的不同贡献"),
          Others(holders, majority) + U("的分配方式，兼顾重要参与者与一般参与者的权益"),
          U("没有均分或过度分散的问题，股东角色定位清晰")},
         kCheckIcon);
    Card(html, U("3. 股权稳定性强，无博弈隐患"),
         {U("其他股东联合持股（") + P(100 - b) + U("）无法撼动核心控制权（") + P(b)
          + U("），避免了股东联合对抗的风险；同时单方小股东持股最大仅") + P(c)
          + U("，难以形成个人独大的制衡，股权结构稳定可控")},
         kCheckIcon);
    Card(html, U("4. 适配长期发展需求"),
         {U("控制权集中的结构更容易获得投资机构认可"),
          U("持股比例为后续融资稀释预留了空间，稀释后核心创始人仍可保持相对控股"),
          U("可通过股权转让或增资扩股灵活调整持股比例")},
         kCheckIcon);
    SectionEnd(html);
    // A different table class is passed here because these measures accompany a sound structure
    // instead of repairing one.
    MeasuresTable(html, U("三、配套优化建议（非结构性调整）"),
                  {{U("1. 预留人才激励空间"), U("由核心创始人转让5%-10%股权设立期权池"), U("吸引并留住关键人才")},
                   {U("2. 明确股东权利义务"), U("签订股东协议，约定分红、表决规则及退出条款"), U("减少日后纠纷")},
                   {U("3. 设定股权成熟机制"), U("联合创始人股权设置3-4年成熟期"), U("防止股东中途退出带走股权")},
                   {U("4. 规范融资稀释规则"), U("约定后续融资的稀释比例及优先认购权"), U("融资后控制权依然稳定")}},
                  QStringLiteral("table-responsive advantage-table"));
    return true;
}

// Adds no feature card, so the overview block before it keeps its closing entry. The wording
// depends only on the number of holders, since their ratios are nearly the same.
bool AppendEqualSplitRisks(const Holders &holders, const Seats &, QStringList &, QStringList &html)
{
    const int n = holders.size();
    SectionStart(html, U("二、现有架构(均分型)核心问题"));
    Card(html, U("1. 决策僵局风险极高"),
         {QString::number(n)
          + U("方股东持股接近，易出现互相之间的对立局面，导致重大决策无法形成有效多数（通常需达51%"
              "及以上）通过，公司运营陷入停滞")},
         kInfoIcon);
    Card(html, U("2. 缺乏核心主导股东"),
         {U("没有股东拥有相对控股权，公司战略方向容易产生分歧"), U("股东意见难以统一，容易错失市场机会"),
          U("核心创始人的话语权与其实际贡献和持股不匹配")},
         kInfoIcon);
    // With two holders there is no alliance to warn about, so that card is left out and the
    // long-term card moves up to number 3.
    if (n <= 2) {
        Card(html, U("3. 长期发展受限"), LongTermItems(), kInfoIcon);
    } else {
        // Half the holders, rounded up, with the rest as the other side: three holders give 2
        // against 1, four give 2 against 2, five give 3 against 2.
        const int e = (n + 1) / 2;
        Card(html, U("3. 股东联合对抗隐患"),
             {U("任意") + QString::number(e) + U("名股东联合（接近50%及以上）可制衡另外") + QString::number(n - e)
              + U("名股东，导致股权博弈加剧")},
             kInfoIcon);
        Card(html, U("4. 长期发展受限"), LongTermItems(), kInfoIcon);
    }
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 确立核心控制股东"), U("由核心创始人持有相对控股权（51%）"), U("形成决策核心，打破僵局")},
                   {U("2. 合理分配剩余股权"), U("其余股权按出资、资源和岗位贡献分配"), U("股权与贡献相匹配")},
                   {U("3. 预留期权池"), U("预留10%作为期权池，用于人才激励和后续融资"), U("为发展预留空间")},
                   {U("4. 明确决策规则"), U("约定重大事项表决比例（如三分之二），签订股东协议"), U("决策有章可循")}});
    return true;
}

// h is the index of a holder with at least 95 percent, and all numbers derive from that one ratio:
// 96 leaves 4 for everybody else.
bool AppendHoardingRisks(const Holders &holders, const Seats &, int h, QStringList &, QStringList &html)
{
    const int n = holders.size();
    const double rh = holders.at(h).ratio;
    // Both variants begin with the percent sign that belongs to the ratio before them. With two
    // holders the rest is one person's share, so the word for "together" is left out.
    const QString x = n == 2 ? U("%，完全掌控公司所有权和决策权，小股东持股比例极低（仅")
                             : U("%，完全掌控公司所有权和决策权，小股东持股比例极低（合计仅");
    TipCard(html, U("控股股东持股比例高达") + F(rh) + x + F(100 - rh) + U("%），属于典型的“吃独食型”股权结构。</p>"),
            false);
    SectionStart(html, U("二、吃独食型股权结构核心风险"));
    Card(html, U("1. 小股东权益无法保障"),
         {U("小股东无法影响表决结果，沦为“象征性股东”"), U("小股东的知情权和参与权被弱化"),
          U("控股股东可通过关联交易转移利润")});
    Card(html, U("2. 决策独裁与经营风险"),
         {U("控股股东可决定包括修改章程、解散公司在内的一切事项"), U("决策缺乏制约，失误无人纠正"),
          U("小股东只能被动接受")});
    Card(html, U("3. 团队稳定性极差"),
         {U("小股东不满情绪累积"), U("核心人员容易流失"), U("没有可用于激励新员工的有效股权")});
    Card(html, U("4. 长期发展与融资障碍"),
         {U("投资机构对“一股独大”心存顾虑"), U("股权没有稀释空间"), U("难以引入互补资源")});
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 降低控股股东比例"), U("将控股股东持股降至67%-70%，仍保持绝对控股，其余转让给核心成员"),
                    U("在保持控制的同时形成有效参与")},
                   {U("2. 提升关键成员股权"),
                    n <= 4 ? U("根据贡献度将核心成员股权提升至10%及以上，形成有效参与")
                           : U("根据贡献度将剩余股权向其他股东分配，形成有效参与"),
                    U("增强团队归属感，激发核心成员积极性")},
                   {U("3. 设立期权池"), U("预留10%期权池用于人才激励"), U("吸引后续人才")},
                   {U("4. 完善治理结构"), U("完善股东会、董事会议事规则，增加保护小股东的条款"), U("降低独断风险")}});
    return true;
}

// d is the holder at 67 percent or more. Holders at 95 and above were taken by the hoarding type
// before, unless this function is called from somewhere else.
bool AppendDictatorshipRisks(const Holders &holders, const Seats &, int d, QStringList &, QStringList &html)
{
    const int n = holders.size();
    const double rd = holders.at(d).ratio;
    const QString y = n == 2 ? U("%（达到67%绝对控股权线以上），可独立决定所有重大事项；其他股东仅持股")
                             : U("%（达到67%绝对控股权线以上），可独立决定所有重大事项；其他股东合计持股");
    TipCard(html,
            U("控股股东持股") + F(rd) + y + F(100 - rd) + U("%，无法形成有效制衡，属于典型的“独裁型”股权结构。</p>"),
            false);
    SectionStart(html, U("二、独裁型股权结构核心风险"));
    const QString others = Others(holders, d);
    Card(html, U("1. 决策机制失衡，缺乏有效制衡"),
         {U("控股股东可单独决定修改章程、增减注册资本、合并或分立等重大事项"),
          n > 2
              ? U("其他股东（") + others + U("=") + F(100 - rd) + U("%）即使联合也无法否决控股股东提案，表决权形同虚设")
              : U("其他股东（") + others + U("）无法否决控股股东提案，表决权形同虚设"),
          U("易导致决策专断，忽视其他股东意见和公司整体利益")});
    Card(html, U("2. 中小股东参与感缺失"),
         {U("中小股东对公司经营缺乏实际影响力"), U("中小股东权益保护薄弱"), U("持股比例与实际贡献不匹配")});
    Card(html, U("3. 长期发展动力不足"), {U("股权过度集中使其他股东缺少话语权，外部人才也难以获得股权激励")});
    QStringList governance = {U("控股股东可能通过关联交易损害公司利益")};
    // Adds the line about small holders once, at the first ratio below 10, and the break prevents
    // repeats. A holder with exactly 10 does not trigger it.
    for (const EquityShareholder &holder : holders) {
        if (holder.ratio < 10) {
            governance << U("小股东维权成本高（持股未达10%难以提起股东代表诉讼）");
            break;
        }
    }
    // Appended after the loop so that it stays the last item whether or not the line about small
    // holders was added.
    governance << U("股权结构僵化，难以通过融资或人才引进优化治理");
    Card(html, U("4. 潜在的治理风险"), governance);
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 适度降低控股比例"), U("将控股股东持股降至51%-55%，保留相对控股权"), U("形成必要的制衡")},
                   {U("2. 提升核心成员话语权"),
                    n > 5 ? U("其他股东股权相加值提升至25%-30%，使其具备重大事项协商权")
                          : U("将主要联合股东股权提升至更高水平，使其具备重大事项协商权"),
                    U("增强核心成员参与感，激发资源投入积极性")},
                   {U("3. 设立人才激励池"), U("预留10%股权由控股股东代持或通过持股平台持有"), U("吸引和留住人才")},
                   {U("4. 完善治理规则"), U("章程约定关键人事任免、重大投资需过半数股东同意"), U("决策更加审慎")}});
    return true;
}

// m holds 51 percent or more and v at least 34 but less than 51, as in 55, 35 and 10. Together
// they have at least 85, so the remaining holders share 15 at most.
bool AppendVetoStandoffRisks(const Holders &holders, const Seats &seats, int m, int v, QStringList &, QStringList &html)
{
    const int n = holders.size();
    // Formatted once, since both ratios recur in several sentences and must read the same in each.
    const QString rm = F(holders.at(m).ratio), rv = F(holders.at(v).ratio);
    TipCard(html,
            U("大股东持股") + rm + U("%（相对控股权），第【") + S(seats, v) + U("】号股东持股") + rv
                + U("%（达到重大事项否决权线及以上）。此结构因34%"
                    "的否决权设计，易引发持续股权博弈，属于典型“博弈型”股权结构。</p>"),
            true);
    SectionStart(html, U("二、博弈型股权结构核心风险"));
    Card(html, U("1. 重大事项否决权导致决策僵局"),
         {Holder(seats, v) + U("持股") + rv
              + U("%，可单独否决需三分之二以上表决权通过的重大事项（如修改章程、增减资等）"),
          U("第【") + S(seats, m) + U("】大股东的") + rm + U("%无法对抗") + rv
              + U("%的否决权，双方意见对立时重大决策完全停滞"),
          U("日常经营与重大决策割裂，公司战略难以连贯执行")});
    QStringList contest = {Holder(seats, v) + U("可利用否决权与大股东长期对抗，争夺公司控制权")};
    // Swing votes need somebody besides the two opponents, so this line and the fourth card below
    // appear only from three holders on.
    if (n > 2)
        contest << U("其他股东容易成为“摇摆票”，易引发双方拉拢或利益输送");
    contest << U("精力消耗于内部博弈，忽视市场机会与业务发展");
    Card(html, U("2. 股权博弈常态化，内耗严重"), contest);
    Card(html, U("3. 公司治理稳定性极差"), {U("管理层分裂，供应商和客户心存顾虑，投资机构望而却步")});
    if (n > 2)
        Card(
            html, U("4. 关键少数股东绑架风险"),
            {U("其他小股东可能利用“关键票”地位索取超额利益"),
             Holder(seats, v) + U("与其他小股东联合，可进一步制衡第【") + S(seats, m) + U("】号大股东的") + rm + U("%"),
             U("股权结构僵化，难以通过协商调整打破博弈僵局")});
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 打破否决权平衡"),
                    U("调整第【") + S(seats, v)
                        + U("】号股东持股至33%以下（如30%），使其丧失单独否决权（可优先考虑）；或将大股东增持至67%"
                            "以上（如70%），掌握绝对控股权（注容易形成独裁）"),
                    U("消除单一股东否决权，避免决策僵局")},
                   {U("2. 重构股权梯度"), U("形成清晰的持股梯度"), U("权责分明")},
                   {U("3. 引入缓冲机制"), U("预留10%期权池，由中立的持股平台管理"), U("缓和股东对立")},
                   {U("4. 约定决策规则"), U("建立协商和争议解决机制，限制否决权的行使"), U("减少僵局")}});
    return true;
}

// k is the swing holder and partners lists those with whom k reaches at least 51. The
// classification supplies two or more partners, so at least one of the two groups formed below has
// entries and the sentences always have a subject.
bool AppendSwingHostageRisks(const Holders &holders, const Seats &seats, int k, const QList<int> &partners,
                             QStringList &, QStringList &html)
{
    const double rk = holders.at(k).ratio;
    QList<int> a, b;
    // Splits the partners by what the alliance achieves: 67 or more goes to a, the rest to b. With
    // k at 40 and partners at 35 and 25, the sums are 75 and 65, so the first goes to a and the
    // second to b. The parentheses choose the list before << appends to it.
    for (int p : partners)
        (rk + holders.at(p).ratio >= 67 ? a : b) << p;
    // Lists alliances with their arithmetic, for example 与第【2】号股东联合（40%+35%=75%）. The first entry
    // starts with 与 and later ones with 或.
    auto deals = [&](const QList<int> &list) {
        QStringList entries;
        for (int i = 0; i < list.size(); ++i) {
            const double rp = holders.at(list.at(i)).ratio;
            entries << (i == 0 ? U("与") : U("或")) + Holder(seats, list.at(i)) + U("联合（") + F(rk) + U("%+") + F(rp)
                    + U("%=") + F(rk + rp) + U("%）");
        }
        return entries.join(U("、"));
    };
    // Gives the holders only. The first entry has no leading word because the sentences using it
    // already end in 与.
    auto names = [&](const QList<int> &list) {
        QStringList entries;
        for (int i = 0; i < list.size(); ++i)
            entries << (i == 0 ? QString() : U("或")) + Holder(seats, list.at(i));
        return entries.join(U("、"));
    };

    // The sentence grows from optional parts: alliances reaching 67 first, then those reaching 51,
    // with a linking phrase only when both exist. It stays grammatical with either group missing.
    QString tip = Holder(seats, k) + U("持股") + F(rk) + U("%，虽未达相对控股（51%），但可通过");
    if (!a.isEmpty()) {
        tip += deals(a) + U("形成超三分之二的绝对表决权，");
        if (!b.isEmpty())
            tip += U("还可通过");
    }
    if (!b.isEmpty())
        tip += deals(b) + U("形成超50%的相对控股比例，");
    tip += U("单独绑架剩余股东，属于典型“绑架型”股权结构。</p>");
    TipCard(html, tip, false);

    QString first = Holder(seats, k) + U("可选择性与");
    if (!a.isEmpty()) {
        first += names(a) + U("联合形成超67%的绝对表决权，从而可单独决定修改章程、解散公司等重大事项；");
        if (!b.isEmpty())
            first += U("还可通过选择与");
    }
    if (!b.isEmpty())
        first += names(b) + U("联合形成超51%的相对控制权，直接决定公司决策方向；");
    // Each optional part ends in a semicolon, and the last one would be left hanging at the end of
    // the list item. The full-width sign is one QChar, so chop(1) removes exactly that.
    if (first.endsWith(U("；")))
        first.chop(1);

    SectionStart(html, U("二、绑架型股权结构核心风险"));
    Card(html, U("1. 联合绑架机制常态化"),
         {first,
          U("一旦") + Holder(seats, k)
              + U("选择与上面的任意股东联合，被排除的其他股东则完全丧失话语权，权益被实质性绑架"),
          Holder(seats, k) + U("可通过“分化拉拢”策略，长期掌控实际控制权")});
    Card(html, U("2. 股东关系脆弱，信任危机频发"),
         {U("股东之间相互猜疑，合作关系脆弱"), Holder(seats, k) + U("的“摇摆联合”策略加剧股东间不信任，破坏合作基础"),
          U("被排除的小股东可能采取提起知情权诉讼等极端措施")});
    Card(html, U("3. 决策效率低下与战略动荡"),
         {U("重大决策需依赖") + Holder(seats, k)
          + U("与其中一方的临时联合，导致决策周期长、成本高；且随着联合对象变化，公司战略易出现反复摇摆，损害长期发展。"
              "例如：")
          + Holder(seats, k) + U("联合某一个股东通过的项目，可能在后续联合另外一个股东时被否决或调整。")});
    Card(html, U("4. 资本运作与融资障碍"),
         {U("投资机构担心联合博弈影响投资安全"), U("股权质押和转让难以达成一致"), U("核心人才缺乏安全感")});
    SectionEnd(html);

    QString measure = U("调整第【") + S(seats, k);
    QString effect;
    // The limit named in the measure follows the groups. 49, 26 and 25 gives 75 and 74, so only 67
    // is mentioned. 30, 30, 25 and 15 gives 60 and 55, so only 51. 40, 35 and 25 falls in both
    // groups and mentions both limits.
    if (b.isEmpty()) {
        measure += U("】号股东的比例，使其与任何一方联合均不超过67%，消除绝对控股权");
        effect = U("避免单一股东通过联合掌控绝对表决权");
    } else if (!a.isEmpty()) {
        measure += U("】号股东的比例，使其与任何一方联合均不超过67%或51%，消除控股权");
        effect = U("避免单一股东通过联合掌控表决权");
    } else {
        measure += U("】号股东的比例，使其与任何一方联合均不超过51%，消除相对控股权");
        effect = U("避免单一股东通过联合掌控相对表决权");
    }
    MeasuresTable(
        html, U("三、股权结构优化解决方案"),
        {{U("1. 打破联合绑架基础"), measure, effect},
         {U("2. 构建稳定制衡结构"), U("采用梯度分配，形成明确的主导股东"), U("股权关系稳定")},
         {U("3. 设立缓冲机制"), U("预留10%期权池，由最大股东代持"), U("减少临时联合的筹码")},
         {U("4. 固化决策规则"), U("章程约定重大事项需全体股东三分之二以上同意，限制临时联盟"), U("决策稳定可预期")}});
    return true;
}

// maxRatio comes from the classification, which picks this type only when every ratio is below 34,
// so the fixed phrase about the blocking line stays true. A caller passing other holders would
// make the text contradict its own numbers.
bool AppendScatteredRisks(const Holders &holders, const Seats &, double maxRatio, QStringList &, QStringList &html)
{
    const QString n = QString::number(holders.size());
    TipCard(html,
            n + U("名股东持股比例分散（最高") + F(maxRatio)
                + U("%，均低于34%否决权线），无绝对或相对控股股东；任何重大决策需多名股东联合（合计超67%"
                    "）才能通过，易形成“议而不决”的散沙状态，属于典型“散沙型”股权结构。</p>"),
            true);
    SectionStart(html, U("二、散沙型股权结构核心风险"));
    // The two voting levels in these items are fixed text; only the largest ratio and the number
    // of holders change from report to report.
    Card(html, U("1. 重大决策陷入僵局"),
         {U("修改章程、增减资本等事项需67%以上表决权，必须多名股东达成一致"),
          U("第一大股东仅") + F(maxRatio) + U("%，无法主导决策，易因少数股东反对导致议案流产"),
          U("日常经营决策（需50%以上）也可能因股东意见分歧而停滞")});
    Card(html, U("2. 股东利益碎片化，内耗严重"),
         {n + U("名股东诉求差异大（如短期套现、长期发展、控制权争夺等），难以形成战略共识"),
          U("股东之间容易形成小团体"), U("无人对经营结果真正负责")});
    Card(html, U("3. 治理结构失效，管理混乱"), {U("管理层缺乏监督或被多方牵制，关键岗位频繁变动，员工流失")});
    Card(html, U("4. 融资与资本化障碍"),
         {U("投资机构回避没有实际控制人的公司"), U("上市或并购审核会质疑分散的治理结构"),
          U("股权质押和转让需要众多股东同意")});
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 确立核心主导股东"), U("通过股权转让使最大股东持股超过51%"), U("形成决策核心")},
                   {U("2. 精简股东数量"), U("通过持股平台合并小股东"), U("简化股东结构")},
                   {U("3. 引入期权池缓冲"), U("预留10%期权池，由核心股东代持"), U("为人才激励预留空间")},
                   {U("4. 完善委托投票机制"), U("小股东将表决权委托给核心股东，保留收益权"), U("集中表决权")}});
    return true;
}

// The index of the largest holder is worked out here, because the classification passes on only
// ratios and the indexes of other roles.
bool AppendDisputedControlRisks(const Holders &holders, const Seats &seats, QStringList &, QStringList &html)
{
    // Starts from the first holder, so the list must not be empty. The strict comparison keeps the
    // earlier holder on a tie: 40, 40 and 20 would select index 0.
    int l = 0;
    for (int i = 1; i < holders.size(); ++i) {
        if (holders.at(i).ratio > holders.at(l).ratio)
            l = i;
    }
    // A typical case is 40 with six holders at 10: no pair reaches 51, so there is no swing
    // holder, and 40 is too large for the scattered type.
    const QString rl = F(holders.at(l).ratio);
    TipCard(html,
            Holder(seats, l) + U("持股") + rl
                + U("%（未超51%相对控股权），其余股东持股分散。关键风险在于：其他股东可联合起来对抗第【") + S(seats, l)
                + U("】号股东，导致控制权归属模糊，形成持续争议，属于典型“争议型”股权结构。</p>"),
            true);
    SectionStart(html, U("二、争议型股权结构核心风险"));
    Card(html, U("1. 控制权归属模糊，对抗常态化"),
         {Holder(seats, l) + U("虽为最大持股方，但") + rl + U("%无法单独通过重大决策（需50%以上），需依赖小股东支持"),
          U("其他股东如有多名联合，股份相加后可接近或超过第【") + S(seats, l) + U("】号股东的") + rl
              + U("%，形成有效对抗"),
          U("控制权之争可能蔓延到董事会，导致公司分裂")});
    Card(html, U("2. 决策依赖临时联盟，稳定性极差"),
         {Holder(seats, l) + U("需持续拉拢其他小股东才能通过日常决策，协商成本极高"),
          U("小股东以支持换取特殊分红或职位"), U("联盟随时可能破裂")});
    Card(html, U("3. 重大事项易被少数股东绑架"),
         {U("修改章程、增减资等需67%以上表决权的事项，第【") + S(seats, l)
          + U("】号股东需联合多名股东才能通过，任何参与方反对均可否决议案；而其他股东若联合达34%"
              "，可直接行使否决权，进一步加剧决策僵局。")});
    Card(html, U("4. 资本运作与战略落地障碍"),
         {U("投资机构回避存在控制权争议的公司"), U("战略难以落地"), U("股东退出困难")});
    SectionEnd(html);
    MeasuresTable(html, U("三、股权结构优化解决方案"),
                  {{U("1. 明确控制权主体"), U("最大股东通过受让或增资使持股超过51%"), U("控制权清晰")},
                   {U("2. 整合分散股权"), U("合并小股东，直接持股股东控制在4-5名"), U("减少对抗力量")},
                   {U("3. 设立缓冲机制"), U("预留10%期权池，由最大股东代持"), U("增加调节空间")},
                   {U("4. 固化支持联盟"), U("与核心小股东签订一致行动协议"), U("形成稳定多数")}});
    return true;
}

}   // namespace equity
