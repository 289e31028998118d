#include "smarttax/calculators/calculators.h"

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString F(double value)
{
    return QString::number(value, 'f', 2);
}

QString P(const QString &html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString Key(const QString &text)
{
    return S("<strong style=\"color:#e8e810;\">") + text + S("</strong>");
}

QString Note(const char *text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">") + S(text) + S("</span>");
}

QString Caution(const char *text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#d87819;\">") + S(text) + S("</span>");
}

QString Word(const QString &text)
{
    return S("<span style=\"font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">") + text + S("</span>");
}

const char *const kForms[] = {"货币", "债权", "房屋", "车辆", "厂房", "生产设备", "原材料", "产成品", "商标", "专利",
                              "软件著作权", "特许经营权", "非专利技术", "集成电路布图设计权", "植物新品种权", "生物医药新品种"};

QString CompanyStamp(double value)
{
    return S("<p>公司缴印花税：<strong style=\"color:#e8e810;\">") + F(value * 0.00025)
           + S("</strong> 元<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\"> (一般是在次月15日之前缴纳)</span></p>");
}

QString CompanyStampNote(double value)
{
    return S("<p>注意公司方面还是按<strong style=\"color:#e8e810;\">0.25‰</strong>缴纳印花税：<strong style=\"color:#e8e810;\">")
           + F(value * 0.00025) + S("</strong> 元</p>");
}

QString OnlyStamp()
{
    return S("<p>除印花税外，<strong style=\"color:#f4550c;\">不会涉及</strong>到其他税费</p>");
}

QString VoteCaution()
{
    return P(Caution("注意：股东以非货币财产出资，需经代表三分之二以上表决权的股东通过，并办理财产权转移手续。"));
}

QString SaleRemark()
{
    return P(Note("个人以房产出资，相当于先把房产卖给公司，再把卖房款投入公司，税费可参考“个人卖房算税”功能。"));
}

void Money(double v, QStringList &lines)
{
    lines << P(Note("公司记载资金的营业账簿，按实收资本（股本）与资本公积合计金额的 0.25‰ 缴纳印花税。")) << CompanyStamp(v)
          << OnlyStamp() << QString()
          << S("<p>个人以<strong style=\"color:#e8e810;\">“货币”</strong>形式出资，流程如下：</p>")
          << P(S("第1步：") + Note("由个人银行卡转账至公司对公账户，备注“投资款”；"))
          << P(S("第2步：") + Note("公司收款后计入“实收资本”；"))
          << P(S("第3步：") + Note("按实收资本缴纳印花税；"))
          << P(S("第4步：") + Note("在国家企业信用信息公示系统公示出资方式和实缴情况。")) << QString()
          << S("<p>实缴出资<strong style=\"color:#e8e810;\">时间</strong>要求：</p>")
          << P(Note("1）2024年7月1日起新设立的公司，须在成立之日起5年内缴足；"))
          << P(Note("2）此前设立的公司，可在2024年7月1日起3年内将出资期限调整至5年以内，即最长不超过8年；"))
          << P(Note("3）部分地区要求注册资本变更后5年内完成实缴。"));
}

void Debt(double v, QStringList &lines)
{
    lines << P(Note("债转股需签订产权转移书据，公司按 0.25‰ 缴纳印花税。")) << CompanyStamp(v) << OnlyStamp() << QString()
          << S("<p>个人通过<strong style=\"color:#e8e810;\">“债转股”</strong>形式出资，流程如下：</p>")
          << P(S("第1步：") + Note("确定转股比例和价格（可以高于净资产）；")) << P(S("第2步：") + Note("签订债转股协议；"))
          << P(S("第3步：") + Note("修改公司章程和股东名册。")) << QString() << P(Key(S("“债转股”注意事项：")))
          << P(Note("1）须经代表三分之二以上表决权的股东通过；")) << P(Note("2）须通知公司的其他债权人；"))
          << P(Note("3）破产重整中的债转股，法院会要求通知全体债权人。"))
          << P(Caution("例如：公司临近破产时才以债转股方式“实缴”出资，外部债权人很可能不予认可。"));
}

void House(double v, QStringList &lines)
{
    lines << SaleRemark() << QString() << S("<p><strong style=\"color:#e8e810;\">个人</strong>涉及到的税种如下：</p>")
          << P(S("1）个人所得税：") + Note("个人名下唯一住房且满5年的免征，否则按差额的20%缴纳；"))
          << P(S("2）增值税：") + Note("北上杭深不满2年的按5%全额缴纳，满2年的住宅免征，非住宅按5%差额缴纳；非北上杭深不满2年的按5%全额缴纳，满2年的免征；"))
          << P(S("3）印花税：") + Note("印花税按全额的") + Word(S("0.5‰")) + Note("缴纳为 ") + Key(F(v * 0.0005)) + S("元"))
          << QString() << S("<p><strong style=\"color:#e8e810;\">公司</strong>涉及到的税种如下：</p>")
          << P(S("1）印花税：") + Key(F(v * 0.00025)) + S(" 元"))
          << P(S("2）房产税：") + Note("每年按房产账面原值的70%乘以1.2%缴纳；"))
          << P(S("3）城镇土地使用税：") + Note("住宅免征；非住宅按土地等级税额（0.6元至30元）乘以占地面积按年缴纳。"))
          << VoteCaution();
}

void Vehicle(double v, QStringList &lines)
{
    lines << P(S("个人用自己的车辆出资，个人方面") + Key(S("不涉及")) + S("税费："))
          << P(S("1）增值税：") + Note("个人销售自己使用过的物品，免征增值税；"))
          << P(S("2）个人所得税：") + Note("按评估价减原值的差额缴纳20%，车辆一般是贬值的，差额为负，所以个税为0；"))
          << P(S("3）印花税：") + Note("个人书立的动产买卖合同不属于应税凭证，个人免征印花税。")) << CompanyStampNote(v) << QString()
          << P(Key(S("车辆出资的流程如下：")))
          << P(S("第1步：") + Note("股东会决议（三分之二以上表决权通过）；")) << P(S("第2步：") + Note("对车辆进行评估作价；"))
          << P(S("第3步：") + Note("签订出资协议；")) << P(S("第4步：") + Note("到车管所办理车辆过户；"))
          << P(S("第5步：") + Note("办理工商变更登记；")) << P(S("第6步：") + Note("公司计入固定资产，以后按期计提折旧。"));
}

void Factory(double v, QStringList &lines)
{
    lines << SaleRemark() << QString() << S("<p><strong style=\"color:#e8e810;\">个人</strong>涉及到的税种如下：</p>")
          << P(S("1）个人所得税：") + Note("按（收入-原值-合理费用）×20%缴纳；"))
          << P(S("2）增值税：") + Note("按全额") + Word(S("5%")) + Note("缴纳为 ") + Key(F(v / 1.05 * 0.05)) + S("元"))
          << P(S("3）土地增值税：") + Note("按增值额与扣除项目金额的比例，适用30%至60%的四级超率累进税率；"))
          << P(S("4）印花税：") + Key(F(v * 0.0005)) + S(" 元")) << QString()
          << S("<p><strong style=\"color:#e8e810;\">公司</strong>涉及到的税种如下：</p>")
          << P(S("1）印花税：") + S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">按 ")
               + Key(S("0.25‰")) + S(" 缴纳为 ") + Key(F(v * 0.00025)) + S(" 元</span>"))
          << P(S("2）契税：") + Note("按当地规定的3%至5%缴纳；")) << P(S("3）房产税：") + Note("按房产原值的70%乘以1.2%按年缴纳；"))
          << P(S("4）城镇土地使用税：") + Note("按土地等级税额乘以占地面积按年缴纳。")) << VoteCaution();
}

QString FormHeading(const QString &form)
{
    return S("<p>个人用自己的<strong style=\"color:#e8e810;\">") + form + S("</strong>出资的，涉及的税费：</p>");
}

void Steps(const QString &form, const char *account, QStringList &lines)
{
    lines << S("<p>") + form + S("出资的流程如下：</p>")
          << P(S("第1步：") + Note("股东会就") + Word(form) + Note("出资作出决议（三分之二以上表决权通过）；"))
          << P(S("第2步：") + Note("对") + Word(form) + Note("进行评估作价；"))
          << P(S("第3步：") + Note("办理") + Word(form) + Note("的交付和权属转移；"))
          << P(S("第4步：") + Note("办理工商变更登记；"))
          << P(S("第5步：") + Note("公司将") + Word(form) + Note("计入企业资产：借记“") + Word(S(account)) + Note("”，贷记“实收资本”")
               + Note(QString::fromUtf8(account) == QStringLiteral("固定资产") ? "，以后按期计提折旧。" : "，以后按期摊销。"));
}

} // namespace

void AssessContributionProcess(const QString &form, const CalculatorValues &values, QStringList &lines)
{
    const double v = values.value(QStringLiteral("capitalValue"));
    lines << FormHeading(form)
          << P(S("1）增值税：") + Note("使用过的") + Word(form) + Note("免征；全新的") + Word(form) + Note("按1%缴纳，即 ")
               + Key(F(v / 1.01 * 0.01)) + S(" 元"))
          << P(S("2）个人所得税：") + Note("按（收入-原值-合理费用）×20%缴纳，一般为0，只有评估价超过原值的部分才需缴纳；"))
          << P(S("3）印花税：") + Note("个人书立的动产买卖合同不属于应税凭证，个人免征印花税。")) << CompanyStampNote(v) << QString();
    Steps(form, "固定资产", lines);
}

void AssessIntangibleContribution(const QString &form, const CalculatorValues &values, QStringList &lines)
{
    const double v = values.value(QStringLiteral("capitalValue"));
    static const QStringList deferred{S("专利"), S("软件著作权"), S("集成电路布图设计权"), S("植物新品种权"), S("生物医药新品种")};
    lines << FormHeading(form)
          << P(S("1）增值税：") + Note("按1%缴纳，即 ") + Key(F(v / 1.01 * 0.01)) + S(" 元") + Note("（很多地区对此免征）"))
          << P(S("2）个人所得税：") + Note("按（收入-原值-合理费用）×20%缴纳；一次性缴税有困难的，可报送分期缴税计划，在5年内缴足。"));
    if (deferred.contains(form))
        lines << P(Caution("根据《财政部 国家税务总局关于完善股权激励和技术入股有关所得税政策的通知》（财税〔2016〕101 号），以")
                   + Word(form) + Caution("出资的，个人所得税可递延至转让股权时缴纳。"));
    lines << P(S("3）印花税：") + Note("按产权转移书据 0.5‰ 缴纳，即 ") + Key(F(v * 0.0005)) + S(" 元")) << CompanyStampNote(v)
          << QString();
    Steps(form, "无形资产", lines);
}

void CalculateCapitalAssessment(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const auto kind = values.constFind(QStringLiteral("capitalKind"));
    const int index = kind == values.constEnd() ? 0 : static_cast<int>(kind.value());
    const double v = values.value(QStringLiteral("capitalValue"));
    if (v == 0 && index <= 3) {
        error = S("请输入出资价值");
        return;
    }
    lines.clear();
    switch (index) {
    case 0:
        return Money(v, lines);
    case 1:
        return Debt(v, lines);
    case 2:
        return House(v, lines);
    case 3:
        return Vehicle(v, lines);
    case 4:
        return Factory(v, lines);
    case 5:
    case 6:
    case 7:
        return AssessContributionProcess(S(kForms[index]), values, lines);
    default:
        if (index >= 8 && index <= 15)
            AssessIntangibleContribution(S(kForms[index]), values, lines);
        return;
    }
}

} // namespace smarttax
