// One scripted financial-condition deck job and one scripted tax-risk deck
// job (script building, the chart scripts and the deck script on the
// embedded runtime, the checks and the copy), each beside one cold Impress
// conversion of the deck it wrote.
#include "reports/scripted/legacy_presentation_job.h"
#include "textengine/financial_rules/financial_rule_runner.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

StatementItem Line(const char *name, double closing, double opening)
{
    StatementItem item;
    item.name = QString::fromUtf8(name);
    item.closing = closing;
    item.opening = opening;
    return item;
}

// A one-date balance sheet and an interim income statement in 元, laid out
// flat as the import gives them.
FinancialStatementSet Statements()
{
    FinancialStatementSet s;
    s.companyName = QStringLiteral("甲乙科技有限公司");
    s.unit = QStringLiteral("元");
    s.openingLabel = QStringLiteral("年初余额");
    s.closingLabel = QStringLiteral("期末余额");
    s.reportDate = QDate(2024, 6, 30);
    s.items << Line("货币资金", 1250000.5, 980000) << Line("应收账款", 360000, 280000) << Line("存货", 410000, 390000)
            << Line("流动资产合计", 2020000.5, 1650000) << Line("固定资产", 600000, 650000)
            << Line("无形资产", 120000, 130000) << Line("非流动资产合计", 720000, 780000)
            << Line("资产总计", 2740000.5, 2430000) << Line("短期借款", 500000, 600000)
            << Line("应付账款", 220000, 180000) << Line("应交税费", 32000, 28000)
            << Line("流动负债合计", 752000, 808000) << Line("长期借款", 300000, 300000)
            << Line("负债合计", 1052000, 1108000) << Line("实收资本(或股本)", 1000000, 1000000)
            << Line("未分配利润", 688000.5, 322000) << Line("所有者权益(或股东权益)合计", 1688000.5, 1322000)
            << Line("长期股权投资", 200000, 180000);
    StatementFigures &f = s.figures;
    f.fullYear = false;
    f.unit = QStringLiteral("元");
    f.currentLabel = QStringLiteral("本期金额");
    f.comparisonLabel = QStringLiteral("上期金额");
    f.Line(IncomeLine::Revenue) = {5000000, 4200000};
    f.Line(IncomeLine::CostOfRevenue) = {3000000, 2600000};
    f.Line(IncomeLine::SellingExpenses) = {400000, 350000};
    f.Line(IncomeLine::AdministrativeExpenses) = {600000, 520000};
    f.Line(IncomeLine::InvestmentIncome) = {80000, 60000};
    f.Line(IncomeLine::OtherIncome) = {12000, 30000};
    f.Line(IncomeLine::OperatingProfit) = {1000000, 730000};
    f.Line(IncomeLine::TotalProfit) = {1000000, 730000};
    f.Line(IncomeLine::IncomeTaxExpense) = {50000, 36500};
    f.Line(IncomeLine::NetProfit) = {950000, 693500};
    return s;
}

struct Setup {
    QTemporaryDir dir;
    FinancialStatementSet statements = Statements();
    FinancialRuleResults rules;
    TaxRiskScore score;
    LegacyPptConfig config;
    int run = 0;

    Setup()
    {
        QString error;
        RunHistoricalRules(statements, 1, rules, error);
        config.pythonPath = QStringLiteral(QRX_BIN_DIR "/runtime/python/python");
        config.templateDirectory = QStringLiteral(QRX_BIN_DIR "/templates/ppt");
    }
    QString NextDeck() { return dir.filePath(QStringLiteral("deck%1.pptx").arg(run++)); }
    bool Write(const QString &deck, bool tax = false)
    {
        QString error;
        return RunLegacyPresentationJob(statements, rules, score, 1, 1, 2, 0, config, tax ? QString() : deck,
                                        tax ? deck : QString(), error);
    }
};

Setup &Shared()
{
    static Setup setup;
    return setup;
}

void ScriptedDeckJob(benchmark::State &state, bool tax)
{
    Setup &setup = Shared();
    for (auto _ : state) {
        if (!setup.Write(setup.NextDeck(), tax)) {
            state.SkipWithError("deck not written");
            return;
        }
    }
}
BENCHMARK_CAPTURE(ScriptedDeckJob, Financial, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptedDeckJob, Tax, true)->Unit(benchmark::kMillisecond);

void ImpressColdConversion(benchmark::State &state, bool tax)
{
    Setup &setup = Shared();
    const QString deck = setup.NextDeck();
    if (!setup.Write(deck, tax)) {
        state.SkipWithError("deck not written");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        const QString profile = setup.dir.filePath(QStringLiteral("profile%1").arg(run++));
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                      setup.dir.filePath(QStringLiteral("pdf")), deck});
        if (!office.waitForFinished(300000) || office.exitCode() != 0) {
            state.SkipWithError("soffice failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(ImpressColdConversion, FinancialDeck, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImpressColdConversion, TaxDeck, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The tax deck measures its asset detail texts in the table font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
