/*
 * Appends two blocks of report HTML to a list of strings owned by the caller: an analysis of
 * strengths and weaknesses for the kinds of shareholder present, and a fixed comparison of the GP
 * and LP roles. The first block counts the holders by kind, and those counts decide which sections
 * appear, while the paragraphs inside them are constant text. Its sections share one layout
 * helper, which calls another for the two columns. The second block ignores the holders and goes
 * in as a single string. Both entry points return true on every path and keep no state between
 * calls.
 */
#include "reports/special/equity_sections.h"

namespace equity {

namespace {

// Decodes the bytes as UTF-8, so the compiler must store narrow literals in UTF-8 for the Chinese
// text to come out right.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

using Item = QPair<QString, QString>;   // bold title, paragraph

// Writes one column and closes its own div, so calls can follow one another directly. Titles and
// paragraphs are inserted without escaping, which lets a paragraph carry markup, as the dividend
// text with its coloured strong tag does. An ampersand or angle bracket meant as plain text must
// therefore arrive as an entity.
void Column(QStringList &html, const QString &cls, const QString &titleClass, const QString &icon, const QString &title,
            const QList<Item> &items)
{
    // The + operator binds tighter than <<, so each joined run becomes one list entry. A column
    // with four items adds seven entries: two to open, four for the items and one to close.
    html << QStringLiteral("                    <div class=\"") + cls + QStringLiteral("\">")
         << QStringLiteral("                        <h5 class=\"") + titleClass + QStringLiteral("\"><i class=\"")
            + icon + QStringLiteral("\"></i> ") + title + QStringLiteral("</h5>");
    for (const Item &item : items)
        html << QStringLiteral("                        <div class=\"vavorari-item\"><strong>") + item.first
                + QStringLiteral("</strong><p>") + item.second + QStringLiteral("</p></div>");
    html << QStringLiteral("                    </div>");
}

// Builds one complete section: heading is its title, header is the banner inside the analysis box,
// and pros and cons fill the two columns. The divs are opened and closed by separate appends, so
// the order of the statements is what sets the nesting.
void IdentitySection(QStringList &html, const QString &heading, const QString &header, const QList<Item> &pros,
                     const QList<Item> &cons, const QString &tip, const QString &tipHeadingClass)
{
    html << QStringLiteral("        <div class=\"section mt-4\">")
         << QStringLiteral("            <h2 class=\"section-title\">") + heading + QStringLiteral("</h2>")
         << QStringLiteral("            <div class=\"shareholder-analysis\">")
         << QStringLiteral("                <div class=\"shareholder-analysis-header\">") + header
            + QStringLiteral("</div>")
         << QStringLiteral("                <div class=\"shareholder-pros-cons\">");
    Column(html, QStringLiteral("shareholder-pros"), QStringLiteral("pros-title"),
           QStringLiteral("fa fa-plus-circle text-success"), U("主要优势"), pros);
    Column(html, QStringLiteral("shareholder-cons"), QStringLiteral("cons-title"),
           QStringLiteral("fa fa-minus-circle text-danger"), U("主要劣势"), cons);
    // Closes the column wrapper and the analysis box but leaves the outer section open, so that
    // the tip card lands below the box and still inside the section.
    html << QStringLiteral("                </div>") << QStringLiteral("            </div>");
    // An empty tip drops the whole card with its heading; the natural-person section relies on
    // this.
    if (!tip.isEmpty())
        html << QStringLiteral("            <div class=\"tip-card mt-4\">")
             << QStringLiteral("                <h5 class=\"") + tipHeadingClass + QStringLiteral("\">适用建议</h5>")
             << QStringLiteral("                <p class=\"mb-0\">") + tip + QStringLiteral("</p>")
             << QStringLiteral("            </div>");
    html << QStringLiteral("        </div>");
}

// Class for the tip heading. The limited-company section passes its own value without mb-2, so a
// change here does not reach it.
const QString kTipHeading = QStringLiteral("text-warning mb-2");

}   // namespace

// Adds up to three sections, in a fixed order that does not depend on the order of the holders.
// Two natural persons, one limited company, one sole proprietorship and one partnership give three
// sections, because the last two kinds share one. With no holders nothing is appended and the
// result is still true. Share ratios play no part.
bool AppendHolderIdentityVavorari(const Holders &holders, const Seats &, QStringList &, QStringList &html)
{
    int np = 0, lc = 0, sp = 0, pt = 0;
    for (const EquityShareholder &h : holders) {
        switch (h.kind) {
        case ShareholderKind::NaturalPerson:
            ++np;
            break;
        case ShareholderKind::LimitedCompany:
            ++lc;
            break;
        case ShareholderKind::SoleProprietorship:
            ++sp;
            break;
        case ShareholderKind::Partnership:
            ++pt;
            break;
        // A kind outside the four is left uncounted, so it adds no section and does not fail the
        // call.
        default:
            break;
        }
    }
    // Only the count in the heading is computed. The percentages and examples in the paragraphs
    // are literals, including the 51%×51%=26.01% one, and do not reflect the actual holders.
    if (np > 0)
        IdentitySection(
            html, U("自然人（") + QString::number(np) + U("人）作为股东的优劣势分析"),
            U("自然人股东（个人直接持股）的核心特征评价"),
            {{U("模式简单，操作成本低"), U("无需设立中间主体，直接以个人名义登记持股，适合快速起步")},
             {U("深度参与公司治理"), U("直接行使表决权，直接提名董事")},
             {U("利润分配直接，流程简化"), U("分红缴纳股息红利个人所得税后直接进入个人账户")},
             {U("退出机制相对灵活"), U("除章程另有约定外，可通过协议直接转让股权")}},
            {{U("公司人格否认风险高"), U("个人与公司财产或业务混同的，法院可能否认公司法人人格，由股东承担连带责任")},
             {U("税务负担相对较重"),
              U("分红和股权转让所得需缴纳20%个人所得税，而公司股东取得的居民企业分红可<strong "
                "style=\"color:#a61037\">分红免税</strong>")},
             {U("个人信用与公司风险绑定"), U("公司失信时股东（尤其是担任法定代表人的）可能被列为失信人")},
             {U("财富隔离难度大"), U("婚姻财产分割和个人债务可能波及股权；可借助信托、持股平台进行隔离")},
             {U("难以实现股权杠杆效应"),
              U("例：某人持有A公司51%股权，A公司持有B公司51%股权，则此人以51%×51%=26.01%"
                "的权益即可控制B公司；个人直接持股无法实现这种放大")}},
            QString(), kTipHeading);
    if (lc > 0)
        IdentitySection(html, U("有限公司（") + QString::number(lc) + U("方）作为持股股东的优劣势分析"),
                        U("有限公司作为持股股东（法人持股）的核心特征评价"),
                        {{U("分红免税优惠，降低税负成本"),
                          U("根据《企业所得税法》，居民企业之间的股息红利免征企业所得税，而自然人需缴纳20%")},
                         {U("便于实现股权杠杆，放大控制权"),
                          U("例：注册资本1000万元的公司持有B公司51%股权，再以B公司股权质押融资5000万元投资C公司")},
                         {U("股权稳定性强，便于长期规划"), U("股东个人变动不直接影响目标公司股权，利于长期布局")}},
                        {{U("法人人格否认风险，双层责任牵连"), U("持股公司与目标公司混同经营的，可能承担连带责任")},
                         {U("股权转让所得的税务风险复杂"),
                          U("转让所得先缴纳25%企业所得税，再分配给个人时缴纳20%个人所得税，存在双重征税")},
                         {U("公司治理层级增加，决策效率降低"), U("例：目标公司增资需先经持股公司股东会决议")},
                         {U("初始设立与维护成本较高"), U("需承担注册、年报、记账和审计等费用")}},
                        U("适合持股比例约30%以上、长期持有、有税务筹划需求或以公司作为投资平台的情形；短期投资或仅有2-"
                          "3名股东的，自然人直接持股更灵活。"),
                        QStringLiteral("text-warning"));
    // The mixed case has to be tested first: with one holder of each kind, the sp > 0 branch would
    // otherwise win and the partnership text would be lost. The 5%-35% tax scale is spelled out in
    // all three branches, so an edit to it must be repeated in each.
    if (sp > 0 && pt > 0) {
        IdentitySection(
            html,
            U("个人独资企业（") + QString::number(sp) + U("方）与合伙企业（") + QString::number(pt)
                + U("方）股东的优劣势分析"),
            U("个人独资企业与合伙企业作为股东的核心特征评价"),
            {{U("合伙企业可实现控制权与收益权分离"),
              U("GP即使只出资1%甚至0.1%，也能控制合伙企业及其表决权，LP仅分享收益")},
             {U("税务处理灵活性较高"),
              U("“先分后税”，不缴纳企业所得税，由投资人缴纳经营所得个人所得税，未分配时可递延")},
             {U("股权管理集中化"), U("例：5名核心员工通过一个合伙企业持股，由一名GP统一行使表决权")}},
            {{U("股权转让税负较高"),
              U("按经营所得5%-35%超额累进税率纳税，年应纳税所得额超过50万元部分适用35%，而自然人为20%")},
             {U("个人独资企业风险传导性强"), U("投资人承担无限责任，企业失信会波及投资人")},
             {U("个人独资企业难以实现股权杠杆"), U("金融机构很少接受其股权质押")},
             {U("合伙企业治理存在隐性风险"), U("GP与LP之间易生纠纷；除另有约定外，份额转让需全体合伙人同意")}},
            U("需要集中控制权时（如核心团队持股平台）优先选择合伙企业，并明确GP与LP的权利；个人独资企业仅适用于小额、低"
              "风险投资；涉及大额转让或杠杆时宜选择有限公司。"),
            kTipHeading);
    } else if (sp > 0) {
        IdentitySection(html, U("个人独资企业（") + QString::number(sp) + U("方）作为股东的优劣势分析"),
                        U("个人独资企业作为股东的核心特征评价"),
                        {{U("股权架构简单，决策链条短"), U("投资人一人决策，效率高")},
                         {U("税务处理环节少，便于收益归集"), U("不缴纳企业所得税，分红并入经营所得")},
                         {U("设立与维护成本较低"), U("无实缴资本要求，账务简单")}},
                        {{U("股权转让税负较高"), U("按5%-35%超额累进税率纳税，50万元以上部分适用35%，而自然人为20%")},
                         {U("信用风险与投资人深度绑定"), U("企业失信直接影响投资人")},
                         {U("难以实现股权杠杆效应"), U("难以以其股权融资放大控制")},
                         {U("风险隔离能力弱"), U("投资人的个人财产（如房产、存款）需对企业债务承担无限责任")}},
                        U("适合短期、小额、低风险或过渡性持股；其他情形建议优先选择有限公司或合伙企业。"), kTipHeading);
    } else if (pt > 0) {
        IdentitySection(html, U("合伙企业作为股东的优劣势分析"), U("合伙企业作为股东的核心特征评价"),
                        {{U("控制权与收益权灵活分离"), U("GP出资1%或更少即可掌握控制权")},
                         {U("税务穿透性，避免双重征税"),
                          U("“先分后税”；自然人合伙人按5%-35%经营所得纳税，法人合伙人并入企业所得税")},
                         {U("股权集中管理，简化股东结构"), U("例：10名员工通过一个合伙企业持有5%股权")},
                         {U("收益分配机制灵活"), U("出资1%的GP可约定获得20%的收益")}},
                        {{U("股权转让税负较高且复杂"), U("按5%-35%纳税，容易适用35%的最高税率，而自然人为20%")},
                         {U("GP承担无限连带责任风险"), U("合伙企业资不抵债时GP以个人财产承担责任")},
                         {U("股权流动性受限，退出成本高"), U("除另有约定外，转让需其他合伙人一致同意；上市锁定期更长")},
                         {U("治理结构依赖协议约定，易生纠纷"), U("合伙协议约定不清时容易产生争议")}},
                        U("适合作为核心团队持股平台或承接陆续进入的外部投资人；纯财务投资、重视退出灵活性或法人投资者，"
                          "有限公司可能更合适；一份周密的合伙协议是关键。"),
                        kTipHeading);
    }
    return true;
}

// Appends the same text whoever the holders are, so deciding whether it belongs in a report is up
// to the caller.
bool AppendPartnershipRoles(const Holders &, const Seats &, QStringList &, QStringList &html)
{
    // Ends each row with a newline because the rows are joined into one string here, not added as
    // separate list entries.
    auto feature = [](const QString &title, const QString &desc) {
        return QStringLiteral("                        <div class=\"feature-item\"><div class=\"feature-title\">")
            + title + QStringLiteral("</div><div class=\"feature-desc\">") + desc + QStringLiteral("</div></div>\n");
    };
    // Four divs are still open at the end of this literal: section, container, content and GP
    // card. The pieces added below close them, so none can be moved or dropped alone.
    QString e = QStringLiteral(
        "        <div class=\"section mt-6\">\n"
        "            <h2 class=\"section-title\">合伙企业中GP与LP的角色定位及核心特征</h2>\n"
        "            <div class=\"gp-lp-container\">\n"
        "                <div class=\"gp-lp-header\">普通合伙人（GP）与有限合伙人（LP）的权责划分与风险特征</div>\n"
        "                <div class=\"gp-lp-content\">\n"
        "                    <div class=\"gp-card\">\n"
        "                        <span class=\"role-badge gp-badge\">普通合伙人（General Partner, GP）</span>\n");
    e += feature(U("法律定位与责任边界"),
                 U("合伙企业的核心管理者，可以是自然人或法人；合伙企业财产不足以清偿债务时，承担<span "
                   "class=\"risk-highlight\">无限连带责任</span>"));
    e += feature(U("核心权力与管理职能"), U("拥有全面的经营管理权，负责召集并主持合伙人会议"));
    e += feature(U("典型优势"), U("以较小出资（通常1%-5%）掌握控制权，并可获得约20%的超额收益分成"));
    e += feature(U("潜在风险与挑战"), U("风险敞口无限，可能面临LP诉讼，需投入大量时间，退出较复杂"));
    // Closes the GP card and opens the LP card beside it, within the same content div.
    e += QStringLiteral(
        "                    </div>\n"
        "                    <div class=\"lp-card\">\n"
        "                        <span class=\"role-badge lp-badge\">有限合伙人（Limited Partner, LP）</span>\n");
    e += feature(U("法律定位与责任边界"), U("仅以认缴出资额为限承担责任，不参与日常经营管理"));
    e += feature(U("核心权利与参与边界"),
                 U("享有收益权、知情权和建议权；参与经营管理的LP可能被认定为“事实GP”而丧失有限责任保护"));
    e += feature(U("典型优势"), U("风险有限，获取被动收益，约定锁定期后可转让份额"));
    e += feature(U("潜在风险与挑战"), U("依赖GP的管理能力，存在信息不对称，份额转让需GP同意"));
    // Ends the LP card and the content div, which places the synergy box under both cards but
    // inside the container.
    e += QStringLiteral("                    </div>\n"
                        "                </div>\n"
                        "                <div class=\"synergy-box\">\n"
                        "                    <div class=\"synergy-title\"><i class=\"fa fa-handshake-o\"></i> "
                        "GP与LP的协同关键</div>\n");
    e += U("                    <p><span class=\"risk-highlight\">合伙协议</span>需明确三项核心条款：① "
           "权利划分（GP的投资决策权限、LP的否决事项清单）；"
           "② 分配规则（基础收益比例、超额收益分成的触发条件）；③ 退出与制衡（更换GP的条件、LP份额转让的限制）。"
           "以此平衡管理效率与风险控制。</p>\n");
    // Closes the synergy box, the container and the section. The last line has no newline, like
    // the entries the other sections add.
    e += QStringLiteral("                </div>\n"
                        "            </div>\n"
                        "        </div>");
    html << e;
    return true;
}

}   // namespace equity
