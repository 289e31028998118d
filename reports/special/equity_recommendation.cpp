/*
 * Writes section 四 of the equity report, the recommended structure, from fixed share tables. Only
 * the number of holders is read from the input; their present ratios and seats have no influence.
 * Each of the three public functions picks one table and its advantage texts, then hands both to
 * AppendRecommendation, which writes the list, the advantage card and the pie script. Several
 * advantage texts quote percentages from the tables, so a changed share must be changed in both
 * places.
 */
#include "reports/special/equity_sections.h"

#include "common/report_palette.h"

namespace equity {

namespace {

// Reads the bytes of a narrow literal as UTF-8, so the literals must be compiled with a UTF-8
// execution character set.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One line of the list and one slice of the pie. The note brings its own parentheses, as it is
// printed straight after the percent sign.
struct Entry {
    QString label;   // list label; the chart label drops its parentheses
    int percent;
    QString note;
};

const char *const kPlainNote = "（参与方，享受分红权）";

// "股东B" … for the letters from..to, each with the same share.
void Plain(QList<Entry> &entries, char from, char to, int percent)
{
    // Both ends are included: 'D' to 'F' at 5 adds three holders with 15 percent together.
    for (char c = from; c <= to; ++c)
        entries << Entry {U("股东") + QLatin1Char(c), percent, U(kPlainNote)};
}

// Shares for a lead holder with 60 percent among two holders and 55 otherwise. For n from 2 to 10
// the rows add up to 100 with the pool, as in n = 6: 55 + 2 × 10 + 3 × 5 + 10. Any other n gets
// just the lead and the pool, so callers must keep n in that range.
QList<Entry> MajorityTable(int n)
{
    QList<Entry> e = {{U("控股股东（A）"), n == 2 ? 60 : 55, U("（保留相对控股权）")}};
    switch (n) {
    case 2:
        e << Entry {U("核心成员B"), 30, U("（重要参与方，具备话语权）")};
        break;
    case 3:
        e << Entry {U("核心成员B"), 25, U("（提升参与权）")};
        Plain(e, 'C', 'C', 10);
        break;
    case 4:
        e << Entry {U("核心成员B"), 20, U("（提升参与权）")};
        Plain(e, 'C', 'C', 10);
        Plain(e, 'D', 'D', 5);
        break;
    case 5:
        e << Entry {U("核心成员B"), 15, U("（提升参与权）")};
        Plain(e, 'C', 'C', 10);
        Plain(e, 'D', 'E', 5);
        break;
    case 6:
        Plain(e, 'B', 'C', 10);
        Plain(e, 'D', 'F', 5);
        break;
    case 7:
        Plain(e, 'B', 'B', 10);
        Plain(e, 'C', 'G', 5);
        break;
    case 8:
        Plain(e, 'B', 'H', 5);
        break;
    case 9:
        Plain(e, 'B', 'G', 5);
        Plain(e, 'H', 'H', 3);
        Plain(e, 'I', 'I', 2);
        break;
    case 10:
        Plain(e, 'B', 'F', 5);
        Plain(e, 'G', 'H', 3);
        Plain(e, 'I', 'J', 2);
        break;
    default:
        break;
    }
    e << Entry {U("期权池"), 10, U("（用于人才激励）")};
    return e;
}

// The lead stays at 67 for every n, so the other holders must share exactly 23 beside the pool of
// 10. For n = 7 that is 3 × 5 + 2 × 3 + 2. The advantage texts quote all three figures.
QList<Entry> AbsoluteTable(int n)
{
    QList<Entry> e = {{U("控股股东A"), 67, U("（保持绝对控股权）")}};
    switch (n) {
    case 2:
        e << Entry {U("核心成员B"), 23, U("（核心成员，具备一定话语权）")};
        break;
    case 3:
        e << Entry {U("核心成员B"), 15, U("（提升参与权）")};
        Plain(e, 'C', 'C', 8);
        break;
    case 4:
        Plain(e, 'B', 'B', 10);
        Plain(e, 'C', 'C', 8);
        Plain(e, 'D', 'D', 5);
        break;
    case 5:
        Plain(e, 'B', 'B', 8);
        Plain(e, 'C', 'E', 5);
        break;
    case 6:
        Plain(e, 'B', 'E', 5);
        Plain(e, 'F', 'F', 3);
        break;
    case 7:
        Plain(e, 'B', 'D', 5);
        Plain(e, 'E', 'F', 3);
        Plain(e, 'G', 'G', 2);
        break;
    case 8:
        Plain(e, 'B', 'C', 5);
        Plain(e, 'D', 'F', 3);
        Plain(e, 'G', 'H', 2);
        break;
    case 9:
        Plain(e, 'B', 'B', 5);
        Plain(e, 'C', 'F', 3);
        Plain(e, 'G', 'I', 2);
        break;
    case 10:
        Plain(e, 'B', 'F', 3);
        Plain(e, 'G', 'J', 2);
        break;
    default:
        break;
    }
    e << Entry {U("期权池"), 10, U("（用于人才激励）")};
    return e;
}

// With 51 for the founder and 10 for the pool, the others share 39 from three holders on, as in n
// = 10: 6 × 5 + 4 + 3 + 2. Two holders are split 60 and 30 instead.
QList<Entry> FounderTable(int n)
{
    QList<Entry> e = {{U("核心创始人A"), n == 2 ? 60 : 51, U("（绝对控股，掌握决策权）")}};
    switch (n) {
    case 2:
        e << Entry {U("联合创始人B"), 30, U("（重要参与方，具备话语权）")};
        break;
    case 3:
        e << Entry {U("联合创始人B"), 29, U("（重要参与方，具备一定话语权）")};
        Plain(e, 'C', 'C', 10);
        break;
    case 4:
        e << Entry {U("联合创始人B"), 19, U("（提升参与权）")};
        Plain(e, 'C', 'D', 10);
        break;
    case 5:
        e << Entry {U("联合创始人B"), 19, U("（提升参与权）")};
        Plain(e, 'C', 'C', 10);
        Plain(e, 'D', 'E', 5);
        break;
    case 6:
        e << Entry {U("联合创始人B"), 19, U("（提升参与权）")};
        Plain(e, 'C', 'F', 5);
        break;
    case 7:
        Plain(e, 'B', 'B', 10);
        Plain(e, 'C', 'C', 9);
        Plain(e, 'D', 'G', 5);
        break;
    case 8:
        Plain(e, 'B', 'B', 9);
        Plain(e, 'C', 'H', 5);
        break;
    case 9:
        Plain(e, 'B', 'H', 5);
        Plain(e, 'I', 'I', 4);
        break;
    case 10:
        Plain(e, 'B', 'G', 5);
        Plain(e, 'H', 'H', 4);
        Plain(e, 'I', 'I', 3);
        Plain(e, 'J', 'J', 2);
        break;
    default:
        break;
    }
    e << Entry {U("期权池"), 10, U("（用于人才激励和后续融资）")};
    return e;
}

// Drops the full-width parentheses but keeps what they enclose: 控股股东（A） becomes 控股股东A.
QString ChartLabel(QString label)
{
    label.remove(U("（")).remove(U("）"));
    return label;
}

// The script variable pie_des_html and the placeholder in the HTML must keep the same name, or the
// chart does not reach the page.
void AppendRecommendation(int n, const QString &header, const QList<Entry> &entries, const QStringList &advantages,
                          const QString &advantageIcon, QStringList &script, QStringList &html)
{
    html << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h2 class=\"section-title\">四、推荐的合理股权结构</h2>")
         << QStringLiteral("            <div class=\"card\">")
         << QStringLiteral("                <div class=\"card-header\">") + header + QStringLiteral("</div>")
         << QStringLiteral("                <ul class=\"list-group list-group-flush\">");
    QStringList data;
    for (const Entry &e : entries) {
        // QString::arg has no escape for a percent sign, and a lone one stays as text. The middle
        // sign of %2%%3 therefore survives, giving 60%（保留相对控股权） for the first row of two holders.
        html << QStringLiteral("                    <li class=\"list-group-item\">%1：%2%%3</li>")
                    .arg(e.label)
                    .arg(e.percent)
                    .arg(e.note);
        data << QStringLiteral("(\"%1\", %2)").arg(ChartLabel(e.label)).arg(e.percent);
    }
    html << QStringLiteral("                </ul>\n            </div>")
         << QStringLiteral("            <h3 class=\"mt-4\">推荐股权结构可视化</h3>")
         << QStringLiteral("            {pie_des_html}") << QStringLiteral("            <div class=\"card mt-4\">")
         << QStringLiteral("                <div class=\"card-body\">")
         << QStringLiteral("                    <h5 class=\"card-title\">推荐结构优势分析</h5>")
         << QStringLiteral("                    <ul class=\"list-group list-group-flush\">");
    for (const QString &a : advantages) {
        const QString icon = advantageIcon.isEmpty()
            ? QString()
            : QStringLiteral("<i class=\"") + advantageIcon + QStringLiteral("\"></i> ");
        html << QStringLiteral("                        <li class=\"list-group-item\">") + icon + a
                + QStringLiteral("</li>");
    }
    html << QStringLiteral("                    </ul>") << QStringLiteral("                </div>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>");

    // Eleven colours cover the largest table, ten holders and the pool.
    QString c[11];
    PickElevenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]);
    QStringList colors;
    for (int i = 0; i < entries.size() && i < 11; ++i)
        colors << c[i];
    // The title counts holders without the pool, so the pie has one slice more than n.
    AppendPieScript(script, QStringLiteral("data_des_pie"), data, QStringLiteral("des_custom_formatter"),
                    QStringLiteral("pie_des"), QStringLiteral("优化后%1方股东股权结构").arg(n),
                    QStringLiteral("优化后%1方股东股权结构（含10%期权池）").arg(n), QStringLiteral("28%"), colors);
}

const QString kLightbulb = QStringLiteral("fa fa-lightbulb-o text-primary");

}   // namespace

bool AppendMajorityRecommendation(const Holders &holders, const Seats &, QStringList &script, QStringList &html)
{
    const int n = holders.size();
    // The 60 or 55 in the first text repeats the choice made in MajorityTable. The wording changes
    // at n = 6 because from there on the table has no 核心成员B, only plain holders.
    AppendRecommendation(
        n, U("优化后股权比例推荐（") + QString::number(n) + U("方+期权池）"), MajorityTable(n),
        {U("控股股东") + (n == 2 ? U("60%") : U("55%")) + U("保持相对控股权，可主导日常决策但无法单方决定重大事项"),
         n < 6 ? U(
             "其他核心成员持股有一定分量，具备实质话语权，形成有效协商机制，但未达34%的重大事项否决线，防止股权博弈")
               : U("其他股东合计持股有一定分量，具备一定话语权，形成有效协商机制，但未达34%"
                   "的重大事项否决线，防止股权博弈"),
         U("10%期权池解决人才激励问题，增强团队稳定性"), U("股权结构兼顾控制权与制衡性，符合现代公司治理原则"),
         U("保留核心创始人的主导地位，同时防止其出现一家过大的独裁现象")},
        kLightbulb, script, html);
    return true;
}

bool AppendAbsoluteControlRecommendation(const Holders &holders, const Seats &, QStringList &script, QStringList &html)
{
    const int n = holders.size();
    // With two holders the 23 percent belongs to one person; from three on it is a combined
    // figure, hence the two wordings.
    AppendRecommendation(
        n, U("优化后股权比例推荐（") + QString::number(n) + U("方+期权池）"), AbsoluteTable(n),
        {U("控股股东67%仍掌握重大事项决策权，保障战略稳定"),
         n == 2 ? U("其他成员持股23%，具备参与感和话语权") : U("其他成员合计持股23%，具备参与感和话语权"),
         U("预留10%期权池，解决人才激励问题"), U("股权分配兼顾控制权与团队激励，平衡短期稳定与长期发展"),
         U("治理结构更完善，易获得外部资源支持")},
        kLightbulb, script, html);
    return true;
}

bool AppendFounderRecommendation(const Holders &holders, const Seats &, QStringList &script, QStringList &html)
{
    const int n = holders.size();
    // The texts number themselves, so the icon is left empty. The second one names the 34 percent
    // bound for the single other holder with 30, and the 51 percent bound for the others' joint
    // 39.
    AppendRecommendation(
        n, QString::number(n) + U("方合伙最优股权比例推荐（含10%期权池）"), FounderTable(n),
        {U("1. 核心创始人") + (n == 2 ? U("60%") : U("51%")) + U("绝对控股，确保决策效率和战略一致性"),
         n < 3 ? U("2. 其他股东（小于34%）无法撼动核心控制权") : U("2. 任意其他股东联合（小于51%）无法撼动核心控制权"),
         U("3. 预留10%期权池，为公司人才激励和后续融资预留空间"), U("4. 结构清晰稳定，易被外部投资机构认可")},
        QString(), script, html);
    return true;
}

}   // namespace equity
