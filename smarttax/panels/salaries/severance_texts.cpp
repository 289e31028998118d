#include "smarttax/panels/salaries/severance_texts.h"

#include "library/content/published_content_registry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace SeveranceUi {
namespace {

// Key terms and the verdict's money words, in the calculator's dark-page
// colours like every result text; the views recolour them.
QString Term(const char *text)
{
    return QStringLiteral("<strong style='color:#e8e810;font-size:17px'>%1</strong>").arg(QString::fromUtf8(text));
}

QString Money(const char *text)
{
    return QStringLiteral("<strong style='color:#f4550c;font-size:17px'>%1</strong>").arg(QString::fromUtf8(text));
}

QString P(const QString &text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

const QString kSpacer = QStringLiteral("<p></p>");

QStringList BuiltInNotes()
{
    QStringList notes;
    notes << P(U("主动辞职是指员工出于") + Term("主动") + U("意愿，提出解除劳动合同。")) + kSpacer + P(U("注意："))
            + P(U("1. 应提前") + Term("30天") + U("以书面形式通知用人单位；"))
            + P(U("2. 试用期内应提前") + Term("3天") + U("通知用人单位。")) + kSpacer
            + P(U("员工主动辞职离开，用人单位") + Money("无需") + U("支付经济补偿金。"));
    notes << P(U("被动辞职是指员工因用人单位或外部原因") + Term("被迫") + U("提出解除劳动合同。")) + kSpacer
            + P(U("举例：")) + P(U("1. 公司架构调整，员工所在部门被裁撤，员工") + Term("被动") + U("离开；"))
            + P(U("2. 员工多次未完成考核目标，经警告后仍被") + Term("辞退") + U("；"))
            + P(U("3. 用人单位未及时足额支付劳动报酬，即拖欠") + Term("工资") + U("；"))
            + P(U("4. 用人单位未依法为员工缴纳") + Term("社会保险") + U("；"))
            + P(U("5. 用人单位未按照劳动合同约定提供") + Term("劳动条件。")) + kSpacer
            + P(U("员工被迫辞职离开，用人单位需") + Money("支付补偿金N") + U("。"));
    notes << P(U("协商解除是指用人单位与员工在") + Term("平等自愿、协商一致") + U("的基础上解除劳动合同。")) + kSpacer
            + P(U("用人单位提出协商解除，可") + Term("3步走") + U("："))
            + P(Term("发起协商") + U("：用人单位向员工说明解除劳动合同的意向和理由；"))
            + P(Term("协商要点") + U("：双方就离职时间、工作交接、补偿金额等达成一致；"))
            + P(Term("达成协议") + U("：签订书面解除协议，写明各项约定。")) + kSpacer
            + P(U("由用人单位提出协商解除，用人单位需") + Money("支付补偿金N") + U("。"));
    notes << P(U("员工提出协商解除是指员工") + Term("主动") + U("提出，与用人单位协商一致后解除劳动合同。")) + kSpacer
            + P(U("员工可") + Term("2步走") + U("："))
            + P(Term("明确意图") + U("：员工向用人单位说明离职的意愿和期望的离职时间；"))
            + P(Term("有效沟通") + U("：双方就工作交接和离职安排充分沟通，并书面确认。")) + kSpacer
            + P(U("由员工提出协商解除，用人单位") + Money("无需") + U("支付经济补偿金。"));
    notes << P(U("过错性辞退是指员工存在法定过错，用人单位可随时解除劳动合同，共") + Term("6种") + U("情形："))
            + P(U("1. ") + Term("试用期内不符合录用条件") + U("：试用期间被证明不符合录用条件；"))
            + P(U("2. ") + Term("严重违纪") + U("：严重违反用人单位依法制定的规章制度；"))
            + P(U("3. ") + Term("严重失职、营私舞弊") + U("：给用人单位造成重大损害；"))
            + P(U("4. ") + Term("兼职")
                + U("：同时与其他单位建立劳动关系，对完成本单位工作造成严重影响，或经单位提出拒不改正；"))
            + P(U("5. 以") + Term("欺诈胁迫手段") + U("或者") + Term("趁人之危")
                + U("，使用人单位在违背真实意思的情况下订立或变更劳动合同，致使合同无效；"))
            + P(U("6. 被依法追究") + Term("刑事责任") + U("。")) + kSpacer
            + P(U("员工因过错被辞退，用人单位") + Money("无需") + U("支付经济补偿金。"));
    notes << P(U("非过错性辞退是指员工没有过错，但出现法定情形，用人单位提前通知后解除劳动合同，共") + Term("3种")
               + U("情形："))
            + P(U("1. 员工患病或非因工负伤，规定的医疗期满后") + Term("不能从事原工作") + U("，")
                + Term("也不能从事另行安排的工作") + U("；"))
            + P(U("2. 员工") + Term("不能胜任工作") + U("，经过培训或者调整工作岗位后") + Term("仍无法胜任") + U("；"))
            + P(U("3. 订立合同时依据的客观情况发生重大变化，致使合同无法履行，经协商")
                + Term("未能就变更劳动合同内容达成协议") + U("。"))
            + kSpacer + P(U("员工被非过错性辞退，用人单位需") + Money("支付补偿金N+1") + U("。"));
    const auto warn = [](const char *before, const char *warning, const char *after) {
        return QStringLiteral(
                   "<p><span style='font-size:14px;color:#01c5e0'>%1<span style='color:#f4550c'>%2</span>%3</span></p>")
            .arg(QString::fromUtf8(before), QString::fromUtf8(warning), QString::fromUtf8(after));
    };
    notes << P(U("经济性裁员是指用人单位因经营原因依法定程序裁减人员，共") + Term("4种") + U("情形："))
            + P(U("1. 依照企业破产法规定进行重整，即濒临") + Term("破产") + U("；或生产") + Term("经营困难") + U("；"))
            + P(U("2. 企业转产、重大技术革新或者经营方式调整，经变更劳动合同后，仍需裁减人员；"))
            + P(U("3. 订立合同时依据的客观经济情况发生重大变化，致使合同无法履行；"))
            + P(U("4. 以上情形须履行法定程序：提前三十日向工会或者全体职工说明情况，听取意见，并向劳动行政部门报告。"))
            + kSpacer + P(U("员工因经济性裁员离开，用人单位需") + Money("支付补偿金N") + U("。")) + kSpacer
            + QStringLiteral("<p><strong style='color:#e3dfdc'>注意</strong></p>")
            + warn("1. 企业破产后，拖欠的工资、社会保险费用和法定补偿金，", "依然要", "依法清偿；")
            + warn("2. 破产清算完毕后仍未清偿的部分，", "可以不用偿还", "；")
            + warn("3. 股东、高管恶意逃避债务的，会被列为", "失信人", "；")
            + warn("4. 被列为失信人后，其高消费、出行、任职等将受到限制。", "", "");
    return notes;
}

QList<RegionAverageWage> BuiltInWages()
{
    static const struct {
        const char *name;
        double wage;
    } rows[] = {{"北京", 11937},   {"天津", 8540},  {"河北", 6678},   {"山西", 6997},  {"内蒙古", 8179},
                {"辽宁", 7264},    {"吉林", 7322},  {"黑龙江", 7570}, {"上海", 12434}, {"江苏", 8254},
                {"浙江", 8432.83}, {"安徽", 7185},  {"福建", 7535},   {"江西", 6525},  {"山东", 7506},
                {"河南", 6385},    {"湖北", 7496},  {"湖南", 6787},   {"广东", 8807},  {"深圳", 14553.33},
                {"广西", 6905},    {"海南", 8188},  {"重庆", 7339},   {"四川", 7646},  {"贵州", 7324.5},
                {"云南", 7263},    {"西藏", 11777}, {"陕西", 7750},   {"甘肃", 7338},  {"青海", 8816},
                {"宁夏", 8258},    {"新疆", 8448}};
    QList<RegionAverageWage> wages;
    for (const auto &row : rows)
        wages << RegionAverageWage {QString::fromUtf8(row.name), row.wage};
    return wages;
}

}   // namespace

QStringList DepartureNotes()
{
    const QString key = QStringLiteral("severance-notes");
    if (!PublishedContentRegistry::Governs(key))
        return BuiltInNotes();
    QStringList notes;
    for (const QJsonValue &note : PublishedContentRegistry::ReadObject(key).value(QStringLiteral("notes")).toArray())
        notes << note.toString();
    return notes;
}

QList<RegionAverageWage> AverageWages()
{
    const QString key = QStringLiteral("average-wage");
    if (!PublishedContentRegistry::Governs(key))
        return BuiltInWages();
    QList<RegionAverageWage> wages;
    for (const QJsonValue &entry :
         PublishedContentRegistry::ReadObject(key).value(QStringLiteral("entries")).toArray()) {
        const QJsonObject object = entry.toObject();
        wages << RegionAverageWage {object.value(QStringLiteral("name")).toString(),
                                    object.value(QStringLiteral("value")).toDouble()};
    }
    return wages;
}

}   // namespace SeveranceUi
