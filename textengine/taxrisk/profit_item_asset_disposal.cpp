#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

namespace {

enum class AssetScope { Both, FixedOnly, IntangiblesOnly, Neither };

struct Phrasing
{
    QString opening;
    QString ending;  // the 万 form
};

QStringList AmountPool(const QList<Phrasing> &phrasings, const QString &amount, bool yuanForm)
{
    QStringList pool;
    for (const Phrasing &phrasing : phrasings)
        pool.append(phrasing.opening + amount + (yuanForm ? YuanEnding(phrasing.ending) : phrasing.ending));
    return pool;
}

QStringList AccrualPool()
{
    return {
        QStringLiteral("会计上可能按权责发生制分期确认收益，但税法通常规定在资产所有权转移时一次性确认收入，可能导致纳税义务提前，未及时申报则产生滞纳金和罚款"),
        QStringLiteral("会计上可能按权责发生制分期确认收益，但税法一般规定在资产所有权转移时一次性确认收入，可能造成纳税义务预先，未及时申报则产生滞纳金和罚款"),
        QStringLiteral("会计上有可能按权责发生制分期认定收益，然而税法通常规定在资产所有权转移时一次性认定收入，或将导致纳税义务预先，未及时申报则产生滞纳金和罚款"),
        QStringLiteral("会计上有可能按权责发生制分期认定收益，然而税法通常规定在资产所有权转移时一次性认定收入，有可能导致纳税义务提前，未及时申报则产生滞纳金和罚款"),
        QStringLiteral("会计上可能按权责发生制分期确认收益，但税收法规通常要求在资产所有权转移时一次性确认收入，可能导致纳税义务提前，未尽早申报则产生滞纳金和罚款"),
        QStringLiteral("会计上可能按权责发生制分期确认收益，但税收法规一般要求在资产所有权转移时一次性确认收入，可能造成纳税义务提前，未尽早申报则产生滞纳金和罚款"),
    };
}

QStringList TaxBasisPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("处置收益 "), QStringLiteral(" 万的计算依赖于资产的计税基础（原值-已税前扣除的折旧/摊销）；错误计算此基础（如多提折旧）会虚增收益，导致多缴税；或少计收益，导致偷税风险")},
        {QString(), QStringLiteral(" 万处置收益的计算依赖于资产的计税基础（原值-已税前扣除的折旧/摊销）；若错误计算此基础（如多提折旧），会虚增收益而多缴税，或少计收益而引发偷税风险")},
        {QStringLiteral("计算 "), QStringLiteral(" 万处置收益时需依据资产的计税基础（原值-已税前扣除的折旧/摊销）；该基础一旦算错（如多提折旧），既可能虚增收益导致多缴税，也可能少计收益导致偷税风险")},
        {QString(), QStringLiteral(" 万的处置收益取决于资产计税基础（原值-已税前扣除的折旧/摊销）的准确性；错误计算该基础（如多提折旧）会虚增收益、造成多缴税，或少计收益、带来偷税风险")},
        {QStringLiteral("计算 "), QStringLiteral(" 万处置收益所依据的是资产的计税基础（原值-已税前扣除的折旧/摊销）；此基础计算有误（如多提折旧）会虚增收益、导致多缴税，或少计收益、导致偷税风险")},
        {QString(), QStringLiteral(" 万处置收益以资产的计税基础（原值-已税前扣除的折旧/摊销）为计算依据；错算该基础（如多提折旧）将虚增收益而多缴税，或少计收益而产生偷税风险")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList DisposalVatPool()
{
    return {
        QStringLiteral("处置资产可能涉及增值税（如销售使用过的固定资产）、印花税等；未按规定开具发票或未准确计算、申报缴纳相关税款，会引发增值税和附加税的税务风险"),
        QStringLiteral("处置资产可能牵涉增值税（例如销售使用过的固定资产）、印花税等；未依照规定开具发票或未准确计算、申报并缴纳相关税款，会引起增值税和附加税的税务风险"),
        QStringLiteral("处置资产有可能牵涉增值税（如销售使用过的固定资产）、印花税等；未按照规定开具发票或未准确计算、申报并缴纳相关税款，会引发增值税和附加税的税务风险"),
        QStringLiteral("处置资产有可能涉及增值税（如销售使用过的固定资产）、印花税等；未按照规定开具发票或未正确计算、申报缴纳有关税款，会引发增值税和附加税的税务风险"),
        QStringLiteral("处置资产可能涉及增值税（如销售使用过的固定资产）、印花税等；未按相关要求开具发票或未正确计算、申报缴纳有关税款，会引发增值税和附加税的税务风险"),
        QStringLiteral("处置资产可能涉及增值税（例如销售使用过的固定资产）、印花税等；未按要求开具发票或未准确计算、申报缴纳相关税款，会引起增值税和附加税的税务风险"),
    };
}

QStringList SmallMicroIncomeTaxPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该收益 "), QStringLiteral(" 万应并入应纳税所得额缴纳企业所得税，误用优惠税率（如误以为享受小微优惠而忽略此部分收入）或错误适用政策（如本应正常纳税的资产误按免税处理）会导致计算错误")},
        {QStringLiteral("该 "), QStringLiteral(" 万处置收益应计入应纳税所得额缴纳企业所得税，若误用优惠税率（如误以为享受小微优惠而忽略此部分收入）或错误适用政策（如将本应正常纳税的资产误按免税处理），会造成计算错误")},
        {QStringLiteral("这 "), QStringLiteral(" 万收益须并入应纳税所得额计缴企业所得税，误用优惠税率（如误认为可享受小微优惠而遗漏此部分收入）或错误适用政策（如本应正常纳税的资产被误按免税处理）都会导致计算错误")},
        {QStringLiteral("该 "), QStringLiteral(" 万收益应并入应纳税所得额缴纳企业所得税，若误以为享受小微优惠而忽略此部分收入、误用优惠税率，或错误适用政策（如本应正常纳税的资产误按免税处理），将导致计算错误")},
        {QStringLiteral("这 "), QStringLiteral(" 万处置收益需并入应纳税所得额缴纳企业所得税，误用优惠税率（如误以为适用小微优惠而未将此部分收入计入）或错误适用政策（如应正常纳税的资产误按免税处理）会引起计算错误")},
        {QStringLiteral("该 "), QStringLiteral(" 万收益应全额并入应纳税所得额缴纳企业所得税，误用优惠税率（如误以为享受小微优惠而漏计此部分收入）或错误适用政策（如本应正常纳税的资产误按免税处理）均会导致计算错误")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList PlainIncomeTaxPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该收益 "), QStringLiteral(" 万应并入应纳税所得额缴纳企业所得税，误用优惠税率或错误适用政策（如本应正常纳税的资产误按免税处理）会导致计算错误")},
        {QStringLiteral("这 "), QStringLiteral(" 万收益须并入应纳税所得额缴纳企业所得税，误用优惠税率或错误适用政策（如本应正常纳税的资产误按免税处理）都会导致计算错误")},
        {QStringLiteral("该 "), QStringLiteral(" 万处置收益应计入应纳税所得额缴纳企业所得税，若误用优惠税率或错误适用政策（如将本应正常纳税的资产误按免税处理），会造成计算错误")},
        {QString(), QStringLiteral(" 万处置收益应并入应纳税所得额计缴企业所得税，误用优惠税率或错误适用政策（如本应正常纳税的资产误按免税处理）均会导致计算错误")},
        {QStringLiteral("该 "), QStringLiteral(" 万收益需并入应纳税所得额缴纳企业所得税，一旦误用优惠税率或错误适用政策（如应正常纳税的资产误按免税处理），将引起计算错误")},
        {QStringLiteral("这 "), QStringLiteral(" 万收益应全额并入应纳税所得额缴纳企业所得税，误用优惠税率或错误适用政策（如本应正常纳税的资产被误按免税处理）会导致计算错误")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList MissingDocumentsPool()
{
    return {
        QStringLiteral("缺乏完整的资产购置发票、折旧计算表、评估报告、交易合同等证明文件，无法向税务机关证明处置成本和收益的准确性，在稽查时可能被纳税调增并处罚"),
        QStringLiteral("缺乏完整的资产购置发票、折旧计算表、评估报告、交易合同等证明文件，无法向税务部门证明处置成本和收益的准确性，在稽查时可能被纳税调增并处罚"),
        QStringLiteral("缺乏齐全的资产购置发票、折旧计算表、评估报告、交易合同等证明文件，无法向税务主管部门证明处置成本和收益的准确性，在检查时有可能被纳税调增并处罚"),
        QStringLiteral("缺乏齐全的资产购置发票、折旧计算表、评估报告、交易合同等佐证文件，无法向税务主管部门佐证处置成本和收益的正确性，在检查时有可能被纳税调增并处罚"),
        QStringLiteral("缺乏完整的资产购置发票、折旧计算表、评估报告、交易合同等佐证文件，无法向税务机关佐证处置成本和收益的正确性，在稽查时可能被纳税调增并处罚"),
        QStringLiteral("缺乏齐全的资产购置发票、折旧计算表、评估报告、交易合同等证明文件，无法向税务部门证明处置成本和收益的准确性，在检查时有可能被纳税调增并处罚"),
    };
}

QStringList CostRecheckAdvicePool()
{
    return {
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，准确计算税法认可的资产成本"),
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需要符合税法规定），保证成本的税前扣除凭证齐全，准确计算税法认可的资产成本"),
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，正确计算税法认可的资产成本"),
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需要符合税法规定），保证成本的税前扣除凭证齐全，正确计算税法认可的资产成本"),
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税收法规要求），确保成本的税前扣除凭证齐全，正确计算税收法规认可的资产成本"),
        QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税收法规要求），确保成本的税前扣除凭证齐全，准确计算税收法规认可的资产成本"),
    };
}

// Written for a small-scale taxpayer; a general taxpayer reads 一般纳税人.
QStringList VatTreatmentAdvicePool(AssetScope scope, bool generalTaxpayer)
{
    static const QList<QStringList> pools = {
        {
            QStringLiteral("判断该收益是销售固定资产、无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判该收益是销售固定资产、无形资产还是其他资产，并依据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报并缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售固定资产、无形资产还是其他资产，并依据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报并缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售固定资产、无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判断此收益是销售固定资产、无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判此收益是销售固定资产、无形资产还是其他资产，并根据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
        },
        {
            QStringLiteral("判断该收益是销售固定资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判该收益是销售固定资产还是其他资产，并依据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报并缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售固定资产还是其他资产，并依据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报并缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售固定资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判断此收益是销售固定资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判此收益是销售固定资产还是其他资产，并根据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
        },
        {
            QStringLiteral("判断该收益是销售无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判该收益是销售无形资产还是其他资产，并依据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报并缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售无形资产还是其他资产，并依据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报并缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益是销售无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判断此收益是销售无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判此收益是销售无形资产还是其他资产，并根据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
        },
        {
            QStringLiteral("判断该收益对应的资产类型，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判该收益对应的资产类型，并依据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报并缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益对应的资产类型，并依据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报并缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判定该收益对应的资产类型，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如有可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("判断此收益对应的资产类型，并根据资产类别和纳税人身份（如当前的小规模纳税人），正确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
            QStringLiteral("研判此收益对应的资产类型，并根据资产类别和纳税人身份（例如当前的小规模纳税人），准确计算并申报缴纳增值税（例如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
        },
    };
    QStringList pool = pools.at(static_cast<int>(scope));
    if (generalTaxpayer)
        pool.replaceInStrings(QStringLiteral("小规模纳税人"), QStringLiteral("一般纳税人"));
    return pool;
}

QStringList EvidenceChainAdvicePool()
{
    return {
        QStringLiteral("系统整理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务机关证明交易的真实性、价格的公允性及成本计算的准确性"),
        QStringLiteral("系统梳理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务部门证明交易的真实程度、价格的公允性及成本计算的准确性"),
        QStringLiteral("系统梳理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务主管部门证明交易的真实程度、价格的公允性及成本计算的准确性"),
        QStringLiteral("全面整理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务主管部门佐证交易的真实性、价格的公允性及成本计算的正确性"),
        QStringLiteral("全面整理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务机关佐证交易的真实性、价格的公允性和成本计算的正确性"),
        QStringLiteral("系统整理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务部门证明交易的真实性、价格的公允性和成本计算的准确性"),
    };
}

QString ScopeAssets(AssetScope scope)
{
    switch (scope) {
    case AssetScope::Both: return QStringLiteral("固定资产、无形资产等资产");
    case AssetScope::FixedOnly: return QStringLiteral("固定资产等资产");
    case AssetScope::IntangiblesOnly: return QStringLiteral("无形资产等资产");
    case AssetScope::Neither: break;
    }
    return QStringLiteral("相关资产");
}

// The endings name the assets as 相关资产; the scope puts its own words there.
QStringList LossAmountPool(const QString &amount, bool large, bool yuanForm, AssetScope scope)
{
    static const QStringList smallEndings = {
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险可控"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险处于可控状态"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险总体可控"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对数额风险尚在可控范围"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额偏小，占绝对数额风险基本可控"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额偏小，占绝对金额风险基本可控"),
    };
    static const QStringList largeEndings = {
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较大，需关注该金额规模对应的风险"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较大，应关注该金额规模对应的风险"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额较大，需要关注该金额规模对应的风险"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额偏大，需要关注此金额规模对应的风险"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额偏大，需关注此金额规模对应的风险"),
        QStringLiteral(" 万元（损失），主要核算相关资产处置产生的利得或损失，金额偏大，应关注此金额规模对应的风险"),
    };
    QStringList pool;
    const QStringList &endings = large ? largeEndings : smallEndings;
    for (int i = 0; i < endings.size(); ++i) {
        QString ending = yuanForm ? YuanEnding(endings.at(i)) : endings.at(i);
        ending.replace(QStringLiteral("相关资产"), ScopeAssets(scope));
        const QString opening = i == 2 ? QStringLiteral("资产处置收益体现为 ") : QStringLiteral("资产处置收益为 ");
        pool.append(opening + amount + ending);
    }
    return pool;
}

QStringList LowPricePool()
{
    return {
        QStringLiteral("税务机关会重点关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
        QStringLiteral("税务部门会重点关注资产处置价格是否显著偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
        QStringLiteral("税务主管部门会重点关注资产处置价格是否显著偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
        QStringLiteral("税务主管部门会重点关注资产处置价格是否真正明显偏低且无正当理由，如果被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
        QStringLiteral("税务机关会着重关注资产处置价格是否真正明显偏低且无正当理由，如果被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可此亏损的税前扣除"),
        QStringLiteral("税务部门会着重关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可此亏损的税前扣除"),
    };
}

QStringList BookLossPool()
{
    return {
        QStringLiteral("会计亏损是基于资产的账面价值计算的，但税法则要求使用计税基础（原值-税法允许扣除的折旧额）来计算转让所得；错误计算计税基础会导致亏损金额不准确，从而产生风险"),
        QStringLiteral("会计亏损是基于资产的账面价值计算的，但税法则要求使用计税基础（原值-税法允许扣除的折旧额）来计算转让所得；错误计算计税基础会造成亏损金额不准确，从而产生风险"),
        QStringLiteral("会计亏损是基于资产的账面价值计算的，然而税法则要求使用计税基础（原值-税法允许扣除的折旧额）来计算转让所得；错误计算计税基础会导致亏损金额不准确，从而产生风险"),
        QStringLiteral("会计亏损是基于资产的账面价值计算的，然而税法则要求使用计税基础（原值-税法允许扣除的折旧额）来计算转让所得；错误计算计税基础会导致亏损金额不正确，从而产生风险"),
        QStringLiteral("会计亏损是基于资产的账面价值计算的，但税收法规则要求使用计税基础（原值-税收法规允许扣除的折旧额）来计算转让所得；错误计算计税基础会导致亏损金额不正确，进而产生风险"),
        QStringLiteral("会计亏损是基于资产的账面价值计算的，但税收法规则要求使用计税基础（原值-税收法规允许扣除的折旧额）来计算转让所得；错误计算计税基础会造成亏损金额不准确，从而产生风险"),
    };
}

QStringList LossEvidencePool()
{
    return {
        QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除"),
        QStringLiteral("缺乏充分证据（例如评估报告、交易合同、资金流水等）来证明处置行为的真实程度和价格的公允性，税务部门可能直接否定该笔亏损，不允许税前扣除"),
        QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实程度和价格的公允性，税务主管部门有可能直接否定该笔亏损，不允许税前扣除"),
        QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来佐证处置行为的真实性和价格的公允性，税务主管部门有可能直接否定该笔亏损，不允许税前扣除"),
        QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来佐证处置行为的真实性和价格的公允性，税务机关可能直接否定此笔亏损，不允许税前扣除"),
        QStringLiteral("缺乏充分证据（例如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务部门可能直接否定此笔亏损，不允许税前扣除"),
    };
}

QStringList SpecialFilingPool()
{
    return {
        QStringLiteral("对于较大的资产损失，税法可能要求进行专项申报备案而非清单申报；若企业未履行必要的备案程序，即使损失真实，也可能无法税前扣除"),
        QStringLiteral("对于较大的资产损失，税法有可能要求进行专项申报备案而非清单申报；若企业未履行必要的备案程序，即使损失真实，也有可能无法税前扣除"),
        QStringLiteral("对于较大的资产损失，税法可能要求进行专项申报备案而非清单申报；如果公司未履行必要的备案程序，即使损失真实，也可能无法税前扣除"),
        QStringLiteral("对于较大的资产损失，税法有可能要求进行专项申报备案而非清单申报；如果公司未履行必要的备案程序，即使损失真实，也有可能无法税前扣除"),
        QStringLiteral("对于偏大的资产损失，税收法规可能要求进行专项申报备案而非清单申报；如果公司未履行必要的备案程序，即使损失真实，也可能无法税前扣除"),
        QStringLiteral("对于偏大的资产损失，税收法规可能要求进行专项申报备案而非清单申报；若企业未履行必要的备案程序，即使损失真实，也可能无法税前扣除"),
    };
}

QStringList ValuationEvidenceAdvicePool()
{
    return {
        QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"),
        QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务部门纳税调整"),
        QStringLiteral("积极准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务主管部门纳税调整"),
        QStringLiteral("积极准备第三方资产评估报告、市场同类资产价格信息等证据，佐证处置价格并非人为操纵的低价，尤其是关联交易，以防止被税务主管部门纳税调整"),
        QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，佐证处置价格并非人为操纵的低价，尤其是关联交易，以防止被税务机关纳税调整"),
        QStringLiteral("积极准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务部门纳税调整"),
    };
}

QStringList TaxCostRecheckAdvicePool()
{
    return {
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础"),
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，保证计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础"),
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础正确无误，这是确定税务上认可的实际亏损额的基础"),
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，保证计算的计税基础正确无误，这是确定税务上认可的实际亏损额的基础"),
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）和历年已税前扣除的折旧额，确保计算的计税基础正确无误，这是确定税务上认可的实际亏损额的基础"),
        QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）和历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础"),
    };
}

QStringList DisposalFileAdvicePool()
{
    return {
        QStringLiteral("系统整理并保留资产处置协议、付款凭证、资产评估报告、资产状态证明（如技术鉴定、报废说明）及内部审批文件等全套资料，以备税务机关核查"),
        QStringLiteral("系统梳理并保留资产处置协议、付款凭证、资产评估报告、资产状态证明（例如技术鉴定、报废说明）及内部审批文件等全套材料，以备税务部门检查"),
        QStringLiteral("系统梳理并保留资产处置协议、付款凭证、资产评估报告、资产状态证明（如技术鉴定、报废说明）及内部审批文件等全套资料，以备税务主管部门检查"),
        QStringLiteral("全面整理并保留资产处置协议、付款凭证、资产评估报告、资产状态佐证（如技术鉴定、报废说明）及内部审批文件等全套资料，以备税务主管部门核查"),
        QStringLiteral("全面整理并保留资产处置协议、付款凭证、资产评估报告、资产状态佐证（如技术鉴定、报废说明）和内部审批文件等全套资料，以备税务机关核查"),
        QStringLiteral("系统整理并保留资产处置协议、付款凭证、资产评估报告、资产状态证明（例如技术鉴定、报废说明）和内部审批文件等全套材料，以备税务部门核查"),
    };
}

QStringList LossVatAdvicePool()
{
    return {
        QStringLiteral("即使处置产生亏损，也可能涉及增值税、印花税等纳税义务；需按资产类型和规定计算、申报并缴纳相关税款，避免产生新的风险"),
        QStringLiteral("即使处置产生亏损，也可能牵涉增值税、印花税等纳税义务；需按资产类型和规定计算、申报并缴纳相关税款，避免产生新的风险"),
        QStringLiteral("即使处置产生亏损，也有可能牵涉增值税、印花税等纳税义务；需要按资产类型和规定计算、申报并缴纳相关税款，避免产生新的风险"),
        QStringLiteral("即使处置产生亏损，也有可能涉及增值税、印花税等纳税义务；需要按资产类型和规定计算、申报并缴纳有关税款，防止产生新的风险"),
        QStringLiteral("即使处置产生亏损，也可能涉及增值税、印花税等纳税义务；需按资产类型和要求计算、申报并缴纳有关税款，防止产生新的风险"),
        QStringLiteral("即使处置产生亏损，也可能涉及增值税、印花税等纳税义务；需按资产类型和要求计算、申报并缴纳相关税款，避免产生新的风险"),
    };
}

// The first non-zero of the names a fixed-asset line goes by.
double FixedAssets(const FinancialStatementSet &statements, bool opening)
{
    for (const char *name : {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}) {
        const double value = statements.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            return value;
    }
    return 0.0;
}

AssetScope HeldAssets(const FinancialStatementSet &statements)
{
    const bool fixed = FixedAssets(statements, true) != 0.0 || FixedAssets(statements, false) != 0.0;
    const QString intangibles = QStringLiteral("无形资产");
    const bool intangible = statements.Amount(intangibles, true) != 0.0 || statements.Amount(intangibles, false) != 0.0;
    if (fixed && intangible)
        return AssetScope::Both;
    if (fixed)
        return AssetScope::FixedOnly;
    return intangible ? AssetScope::IntangiblesOnly : AssetScope::Neither;
}

} // namespace

void TaxRiskTexts::ProfitItemTaxRiskAssetDisposal(const FinancialStatementSet &statements, QStringList &risks,
                                                  QStringList &advice, IndustryIndex, int taxpayerType,
                                                  int enterpriseSize)
{
    const StatementFigures &figures = statements.figures;
    const double amount = ReportingValue(figures, IncomeLine::AssetDisposalGain);
    const bool yuan = IsYuan(figures.unit);
    const AssetScope scope = HeldAssets(statements);

    if (amount > 0.0) {
        const bool yuanForm = UsesYuanForm(yuan, amount);
        const QString amountText = FormAmount(yuan, amount);
        AppendDrawn(risks, CoinIsOne() ? TaxBasisPool(amountText, yuanForm) : AccrualPool());
        if (CoinIsOne())
            AppendDrawn(risks, DisposalVatPool());
        else if (enterpriseSize == 0)
            AppendDrawn(risks, SmallMicroIncomeTaxPool(amountText, yuanForm));
        else
            AppendDrawn(risks, PlainIncomeTaxPool(amountText, yuanForm));
        if (!CoinIsOne())
            AppendDrawn(risks, MissingDocumentsPool());
        AppendDrawn(advice, CostRecheckAdvicePool());
        AppendDrawn(advice, VatTreatmentAdvicePool(scope, taxpayerType == 1));
        if (!CoinIsOne())
            AppendDrawn(advice, EvidenceChainAdvicePool());
        return;
    }

    // A large loss has only the 万 form.
    const bool large = amount < -SizeLimit(yuan);
    const bool yuanForm = !large && UsesYuanForm(yuan, amount);
    const QString amountText = FormatAmount(yuanForm ? amount : InWan(yuan, amount));
    AppendDrawn(risks, LossAmountPool(amountText, large, yuanForm, scope));
    const int r = PickIndex(2);
    AppendDrawn(risks, r == 0 ? LowPricePool() : r == 1 ? BookLossPool() : LossEvidencePool());
    const bool specialFiling = !CoinIsOne() && large;
    if (specialFiling)
        AppendDrawn(risks, SpecialFilingPool());
    else if (r != 2)
        AppendDrawn(risks, LossEvidencePool());
    AppendDrawn(advice, ValuationEvidenceAdvicePool());
    const int s = PickIndex(2);
    AppendDrawn(advice, s == 0 ? TaxCostRecheckAdvicePool() : s == 1 ? DisposalFileAdvicePool() : LossVatAdvicePool());
}
