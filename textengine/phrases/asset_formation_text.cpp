#include "textengine/phrases/narrative_phrases.h"

#include "textengine/phrases/phrase_pool.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

// The liability items that count as borrowing, matched exactly.
bool IsBorrowing(const QString &name)
{
    static const QStringList names = PhrasePool({
        "短期借款", "交易性金融负债", "以公允价值计量且其变动计入当期损益的金融负债", "应付票据", "其他应付款",
        "长期借款", "应付债券", "长期应付款", "预计负债", "衍生金融负债", "预收款项", "预收账款",
    });
    return names.contains(name);
}

double PaidInCapital(const FinancialStatementSet &statements)
{
    double capital = statements.Amount(QStringLiteral("实收资本(或股本)净额"), false);
    if (capital == 0.0)
        capital = statements.Amount(QStringLiteral("实收资本(或股本)"), false);
    if (capital == 0.0)
        capital = statements.Amount(QStringLiteral("实收资本"), false);
    return capital;
}

double Borrowing(const FinancialStatementSet &statements)
{
    QList<StatementItem> liabilities;
    statements.SectionItems(liabilities, 1);
    double borrowing = 0.0;
    for (const StatementItem &item : liabilities) {
        if (IsBorrowing(item.name))
            borrowing += item.closing;
    }
    return borrowing;
}

} // namespace

QString NarrativePhrases::AssetFormationText(const FinancialStatementSet &statements) const
{
    const double equity = PaidInCapital(statements) + statements.Amount(QStringLiteral("资本公积"), false);
    const double debt = Borrowing(statements);
    const double netProfit = statements.figures.Reported(IncomeLine::NetProfit);

    if (debt == 0.0 && equity > 0.0) {
        return PickPhrasing<NarrativePhrases>(PhrasePool({
            "通过资本投入形成资产，启动经营",
            "获得初期投入，资产从无到有",
            "通过股东注资形成资产，开启经营活动",
            "资产总额增长显著",
            "通过资本注入形成资产，启动运营",
            "通过投入资本形成资产，开始经营",
            "借助资本注入形成资产，开启经营活动",
            "以资本投入构建资产，启动运营进程",
            "通过资本投入转化为资产，开启经营运作",
        }));
    }
    if (debt > 0.0 && equity > 0.0) {
        return PickPhrasing<NarrativePhrases>(PhrasePool({
            "以权益性投入与债务性融资相结合的方式形成经营性资产",
            "采用权益性资本注入与债务性融资并举的方式构建经营性资产",
            "以股权投入结合债权融资的形式形成经营性资产",
            "通过权益性资金投入与债务性举债相结合的途径形成经营性资产",
            "借助股权资本注入和债务融资双渠道构建经营性资产",
            "以权益性投入搭配债务性融资的方式转化为经营性资产",
            "通过股权资金投入与债务举债结合的模式形成经营性资产",
        }));
    }
    if (equity == 0.0 && debt > 0.0) {
        return PickPhrasing<NarrativePhrases>(PhrasePool({
            "完全以债务融资（举债）途径构建资产",
            "纯粹通过债务融资（举债）方式构建资产",
            "完全依托债务性举债途径形成资产",
            "以全债务融资（借款）模式构建资产",
            "通过举债（债务融资）渠道完成资产构建",
            "全凭债务性融资（借款）方式形成资产",
            "单纯以举债（债务融资）途径构建资产",
        }));
    }
    if (netProfit > 0.0) {
        return PickPhrasing<NarrativePhrases>(PhrasePool({
            "通过经营活动直接积累资产",
            "依托经营活动直接实现资产积累",
            "通过日常经营活动直接完成资产累积",
            "借助经营活动直接达成资产的积累",
            "以经营活动为基础直接进行资产积累",
            "凭借经营活动直接实现资产的累积",
            "通过经营活动的开展直接积累资产",
        }));
    }
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "通过资源或权力转化等方式形成资产",
        "借助资源或权利转化途径形成资产",
        "通过资源与权利转换方式构建资产",
        "以资源及权利转化模式形成资产",
        "依托资源或权利转化渠道生成资产",
        "运用资源与权利转化手段构建资产",
        "凭借资源或权利转化路径形成资产",
    }));
}
