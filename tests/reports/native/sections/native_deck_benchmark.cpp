// The native tax deck, built and applied to its template, beside one cold
// Impress conversion of the written deck (a fresh profile each time).
#include "reports/native/sections/native_deck_install.h"
#include "reports/orchestration/native_tax_presentation.h"
#include "tests/reports/native/sections/deck_statements.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// What the benchmarks share: a temporary folder, removed with the struct, that holds templates,
// written deck and office profiles, along with the statements, their score and the options. The
// ready flag tells whether the templates and the score came about.
struct Setup {
    QTemporaryDir dir;
    QString templates;
    FinancialStatementSet statements = DeckStatements();
    TaxRiskScore score;
    NativePresentationOptions options;
    bool ready = false;

    Setup()
    {
        templates = dir.filePath(QStringLiteral("templates"));
        QProcess generator;
        generator.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"),
                         dir.filePath(QStringLiteral("scripted")), templates});
        // The chain stops at the first failure, so nothing is scored without templates. The script
        // gets two minutes.
        ready = generator.waitForFinished(120000) && generator.exitCode() == 0
            && TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0);
        options.industryIndex = 1;
        options.taxpayerTypeIndex = 1;
        options.enterpriseSizeIndex = 2;
        InstallNativeTaxDeckBuilders();
    }
    QString Deck() const { return dir.filePath(QStringLiteral("out/deck.pptx")); }
    bool Write() const
    {
        // The old deck goes first, so a file left from an earlier run cannot pass for a new one.
        // On the first run there is none, and the result of the removal does not matter.
        QFile::remove(Deck());
        QString error;
        return GenerateNativeTaxPresentation(templates, Deck(), statements, score, options, error);
    }
};

Setup &Shared()
{
    // Built on the first call and kept until the program ends, so the template script runs once.
    // The benchmarks call this ahead of their timed loop, which keeps that cost out of the
    // results.
    static Setup setup;
    return setup;
}

void NativeDeckBuildAndApply(benchmark::State &state)
{
    Setup &setup = Shared();
    if (!setup.ready) {
        state.SkipWithError("no templates or score");
        return;
    }
    for (auto _ : state) {
        if (!setup.Write()) {
            // After SkipWithError the loop has to be left by hand; the library does not do that
            // itself.
            state.SkipWithError("deck not written");
            return;
        }
    }
}
BENCHMARK(NativeDeckBuildAndApply)->Unit(benchmark::kMillisecond);

// The two halves: gathering the edits (texts, tables, painted charts) and
// applying them to the template.
void NativeDeckBuild(benchmark::State &state)
{
    Setup &setup = Shared();
    for (auto _ : state) {
        // New edits for each pass, otherwise the lists of one pass could carry over into the next.
        NativeTemplateEdits edits;
        QString error;
        benchmark::DoNotOptimize(BuildNativeTaxDeck(setup.statements, setup.score, setup.options, edits, error));
    }
}
BENCHMARK(NativeDeckBuild)->Unit(benchmark::kMillisecond);

void NativeDeckApply(benchmark::State &state)
{
    Setup &setup = Shared();
    NativeTemplateEdits edits;
    QString error;
    // The edits are gathered once, outside the loop, so that only removing the old deck and
    // writing the new one is timed.
    if (!setup.ready || !BuildNativeTaxDeck(setup.statements, setup.score, setup.options, edits, error)) {
        state.SkipWithError("deck not built");
        return;
    }
    for (auto _ : state) {
        QFile::remove(setup.Deck());
        benchmark::DoNotOptimize(WriteNativePresentation(setup.templates, setup.Deck(), true, 6, edits, error));
    }
}
BENCHMARK(NativeDeckApply)->Unit(benchmark::kMillisecond);

void ImpressColdConversion(benchmark::State &state)
{
    Setup &setup = Shared();
    if (!setup.ready || !setup.Write()) {
        state.SkipWithError("deck not written");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        // Each run gets a folder of its own, profile0, profile1 and so on, so the office has to
        // set up its profile anew and no run gains from the one before.
        const QString profile = setup.dir.filePath(QStringLiteral("profile%1").arg(run++));
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                      setup.dir.filePath(QStringLiteral("pdf")), setup.Deck()});
        // Start, conversion and exit of the process are all timed. A run that takes over five
        // minutes or exits with an error ends the benchmark.
        if (!office.waitForFinished(300000) || office.exitCode() != 0) {
            state.SkipWithError("soffice failed");
            return;
        }
    }
}
// The work happens in a child process, so the wall time is the figure to read; the CPU time covers
// this process only and would mislead an automatic choice of the run count. Three runs are fixed
// instead.
BENCHMARK(ImpressColdConversion)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plugin while being
    // constructed. Offscreen lets the charts be painted on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
