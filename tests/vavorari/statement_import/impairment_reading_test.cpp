// Statements whose words leave a line's sign open, read through the real
// import: the check's one reading decides the stored figures, and the texts
// that read an impairment line's effect (ProfitSign × figure) call what the
// totals prove a loss a loss.
#include "sheet_grid.h"
#include "tests/support/test_install_tree.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement_import/statement_import.h"

#include <QtTest>

namespace {

using Rows = QList<QStringList>;

class MemoryReader : public FinancialWorkbookReader
{
public:
    SpreadsheetWorkbook workbook;

    bool ReadWorkbook(const QString &, SpreadsheetWorkbook *out, QString *) override
    {
        *out = workbook;
        return true;
    }
};

// A balance sheet whose 库存股 is printed -50.00 without 减, and added by
// 所有者权益合计.
Rows Balance()
{
    return {
        {"资产负债表", "", "", "", "", "", "", "会企01表"},
        {"编制单位：甲乙有限公司", "", "2023年12月31日", "", "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#1000", "#800", "短期借款", "31", "#500", "#400"},
        {"应收账款", "2", "#1234.5", "#100", "应付账款", "32", "#300", "#200"},
        {"流动资产合计", "3", "#2234.5", "#900", "流动负债合计", "33", "#800", "#600"},
        {"非流动资产：", "", "", "", "负债合计", "34", "#800", "#600"},
        {"固定资产", "4", "#300", "#300", "所有者权益（或股东权益）："},
        {"非流动资产合计", "5", "#300", "#300", "实收资本", "35", "#500", "#500"},
        {"", "", "", "", "未分配利润", "36", "#1284.5", "#150"},
        {"", "", "", "", "库存股", "37", "#-50", "#-50"},
        {"", "", "", "", "所有者权益（或股东权益）合计", "38", "#1734.5", "#600"},
        {"资产总计", "6", "#2534.5", "#1200", "负债和所有者权益总计", "39", "#2534.5", "#1200"},
    };
}

// A 2019-form income statement whose impairment losses are printed positive,
// bare (no 减, no remark), and subtracted by 营业利润.
Rows BareLosses2019()
{
    return {
        {"利润表", "", "", "会企02表"},
        {"编制单位：甲乙有限公司", "2023年度", "单位：元"},
        {"项目", "行次", "本期金额", "上期金额"},
        {"一、营业收入", "1", "#1000000", "#900000"},
        {"减：营业成本", "2", "#600000", "#500000"},
        {"税金及附加", "3", "#20000", "#18000"},
        {"销售费用", "4", "#50000", "#40000"},
        {"管理费用", "5", "#80000", "#70000"},
        {"研发费用", "6", "#10000", "#9000"},
        {"财务费用", "7", "#5000", "#4000"},
        {"加：其他收益", "8", "#10000", "#8000"},
        {"投资收益（损失以“－”号填列）", "9", "#30000", "#20000"},
        {"信用减值损失", "10", "#12000", "#6000"},
        {"资产减值损失", "11", "#8000", "#3000"},
        {"二、营业利润（亏损以“－”号填列）", "12", "#255000", "#278000"},
        {"加：营业外收入", "13", "#5000", "#4000"},
        {"减：营业外支出", "14", "#3000", "#2000"},
        {"三、利润总额（亏损总额以“－”号填列）", "15", "#257000", "#280000"},
        {"减：所得税费用", "16", "#64250", "#70000"},
        {"四、净利润（净亏损以“－”号填列）", "17", "#192750", "#210000"},
    };
}

// The 2018 order (the losses among what 减 subtracts, after 财务费用)
// printed with the 2019 signs: negative, and added.
Rows Order2018With2019Signs()
{
    Rows rows = BareLosses2019();
    const QStringList credit = rows.takeAt(12);
    const QStringList asset = rows.takeAt(12);
    rows.insert(10, {asset.at(0), asset.at(1), "#-8000", "#-3000"});
    rows.insert(11, {credit.at(0), credit.at(1), "#-12000", "#-6000"});
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Rows)

class ImpairmentReadingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_tree.UseOwnLocalAppData(); }
    void LossesAreLossesInEveryText_data();
    void LossesAreLossesInEveryText();

private:
    TestInstallTree m_tree;
};

void ImpairmentReadingTest::LossesAreLossesInEveryText_data()
{
    QTest::addColumn<Rows>("income");
    QTest::newRow("2019 layout, losses positive, bare, subtracted") << BareLosses2019();
    QTest::newRow("2018 order printed with 2019 signs") << Order2018With2019Signs();
}

void ImpairmentReadingTest::LossesAreLossesInEveryText()
{
    QFETCH(Rows, income);
    MemoryReader reader;
    reader.workbook.AppendSheet(SheetFromRows(QStringLiteral("资产负债表"), Balance()));
    reader.workbook.AppendSheet(SheetFromRows(QStringLiteral("利润表"), income));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({QStringLiteral("a.xlsx")}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    // No break on either statement: the statement that adds up is not accused.
    QVERIFY2(set.Notes().isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    // 库存股 stored in its form's convention, an item of the equity.
    QCOMPARE(set.Amount(QStringLiteral("库存股"), false), 50.0);
    QList<StatementItem> equity;
    set.SectionItems(equity, 2);
    QStringList names;
    for (const StatementItem &item : qAsConst(equity))
        names << item.name;
    QCOMPARE(names, (QStringList{"实收资本", "未分配利润", "库存股"}));

    const StatementFigures &figures = set.figures;
    const struct
    {
        IncomeLine line;
        const char *name;
        double current;
        double comparison;
    } losses[] = {{IncomeLine::CreditImpairmentLoss, "信用减值损失", -12000, -6000},
                  {IncomeLine::AssetImpairmentLoss, "资产减值损失", -8000, -3000}};
    const FinancialTexts texts;
    for (const auto &loss : losses) {
        const QString name = QString::fromUtf8(loss.name);
        const IncomeLineAmounts &stored = figures.Line(loss.line);
        // The effect on the profit is the loss the totals prove.
        QCOMPARE(figures.ProfitSign(loss.line) * stored.current, loss.current);
        QCOMPARE(figures.ProfitSign(loss.line) * stored.comparison, loss.comparison);
        // The income item text, as the reports ask it with the stored figures.
        for (int draw = 0; draw < 20; ++draw) {
            const QString text = texts.IncomeItemTextByName(set, name, stored.current, stored.comparison, 0, 0);
            QVERIFY2(text.contains(QStringLiteral("计提")) || text.contains(QStringLiteral("减值")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("转回")) && !text.contains(QStringLiteral("收益"))
                         && !text.contains(QStringLiteral("非经常性损益")),
                     qPrintable(text));
        }
        // The tax notes: the provision is added back, never a reversal deducted.
        QStringList risks;
        QStringList advice;
        if (loss.line == IncomeLine::CreditImpairmentLoss)
            TaxRiskTexts::ProfitItemTaxRiskCreditImpairment(set, risks, advice, 0, 0, 0);
        else
            TaxRiskTexts::ProfitItemTaxRiskAssetImpairment(set, risks, advice, 0, 0, 0);
        const QString said = (risks + advice).join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("计提")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("转回")), qPrintable(said));
    }
}

QTEST_GUILESS_MAIN(ImpairmentReadingTest)
#include "impairment_reading_test.moc"
