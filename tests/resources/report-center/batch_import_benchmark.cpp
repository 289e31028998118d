// The batch import of 30 workbooks (ten statement workbooks, twenty
// 5,000-row invoice lists) as the report centre runs it, against a plain
// openpyxl read-only pass over the same files, and a re-import of the set
// with the first import's inspection cache. One run each; repeat the program
// for medians.
#include "tests/resources/report-center/batch_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// Lays out one runtime and one set of generated workbooks on first use, then times three passes
// over them. Shared() does that work before any timed loop begins, so it never counts in a result.
// The benchmarks are linked through the shared struct: the first import leaves its answer there
// and the re-import takes the inspection cache out of it. They must therefore run in the order
// they are registered, and a re-import run alone is skipped with an error.
struct Setup {
    QTemporaryDir dir;
    QString runtime;
    QString fixtures;
    QString script;
    QStringList files;
    QJsonObject firstAnswer;
    bool ok = false;
};

// The flag is set before the work starts, so a failed setup is not tried again: ok stays false and
// each benchmark reports itself as skipped.
Setup &Shared()
{
    static Setup setup;
    static bool done = false;
    if (!done) {
        done = true;
        const QString root = setup.dir.path();
        setup.runtime = root + QStringLiteral("/runtime-root");
        setup.fixtures = root + QStringLiteral("/fixtures");
        // An empty answer means the runtime was laid out; any text is the reason it was not.
        if (!LayOutReportRuntime(setup.runtime).isEmpty())
            return setup;
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/make_batch_fixtures.py"),
                      setup.fixtures, QStringLiteral("bench")});
        // Ten minutes at most for writing the workbooks. The wait also returns false when python3
        // could not be started.
        if (!python.waitForFinished(600000) || python.exitCode() != 0)
            return setup;
        // Sorted by name, so every pass gets the files in the same order.
        for (const QString &name : QDir(setup.fixtures + QStringLiteral("/bench")).entryList(QDir::Files, QDir::Name))
            setup.files << setup.fixtures + QStringLiteral("/bench/") + name;
        // QRX_BENCH_BATCH_SCRIPT names another copy of the script, so that two
        // versions can be run side by side by one build.
        const QString other = QString::fromLocal8Bit(qgetenv("QRX_BENCH_BATCH_SCRIPT"));
        setup.script = other.isEmpty() ? ExtractBatchScript(root, QStringLiteral("batch-bench.py")) : other;
        // BatchReimport expects exactly 30 reused inspections, so a set of any other size must not
        // be timed.
        setup.ok = setup.files.size() == 30 && !setup.script.isEmpty();
    }
    return setup;
}

// Each request gets its own id, staging folder and progress file, so a re-import cannot meet the
// output of the import before it. The folders lie in the shared temporary directory and go with it
// when the program ends.
QJsonObject ImportRequest(const Setup &setup)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString staging = setup.dir.path() + QStringLiteral("/run-") + id;
    QDir().mkpath(staging);
    return QJsonObject{{QStringLiteral("sources"), QJsonArray::fromStringList(setup.files)},
                       {QStringLiteral("requestId"), id},
                       {QStringLiteral("stagingParent"), staging},
                       {QStringLiteral("runtimeRoot"), setup.runtime},
                       {QStringLiteral("progressPath"), staging + QStringLiteral("/progress-") + id + QStringLiteral(".json")}};
}

void OpenpyxlReadOnlyPass(benchmark::State &state)
{
    Setup &setup = Shared();
    if (!setup.ok) {
        state.SkipWithError("fixtures or runtime missing");
        return;
    }
    for (auto _ : state) {
        QProcess python;
        // Read-only mode reads rows lazily, so the empty loop over them is what makes openpyxl
        // parse the sheets. Interpreter start and imports are part of the measured time.
        python.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral("-c"),
                                 QStringLiteral("import sys, openpyxl\n"
                                                "for path in sys.argv[1:]:\n"
                                                "    book = openpyxl.load_workbook(path, read_only=True, data_only=True)\n"
                                                "    for sheet in book.worksheets:\n"
                                                "        for row in sheet.iter_rows(values_only=True):\n"
                                                "            pass\n"
                                                "    book.close()\n")}
                         + setup.files);
        // Waits without a limit; the default of 30 seconds could cut a slow pass short.
        python.waitForFinished(-1);
        if (python.exitCode() != 0)
            state.SkipWithError("openpyxl pass failed");
    }
}

void BatchImport(benchmark::State &state)
{
    Setup &setup = Shared();
    if (!setup.ok) {
        state.SkipWithError("fixtures or runtime missing");
        return;
    }
    for (auto _ : state) {
        const BatchScriptRun run = RunBatchScript(setup.runtime, setup.script, BatchRequestLine(ImportRequest(setup)));
        if (run.exitCode != 0)
            state.SkipWithError("import failed");
        // BatchReimport reads the inspection cache from this answer.
        setup.firstAnswer = run.answer;
    }
}

void BatchReimport(benchmark::State &state)
{
    Setup &setup = Shared();
    // The answer is empty when BatchImport was filtered out or gave nothing to parse.
    if (!setup.ok || setup.firstAnswer.isEmpty()) {
        state.SkipWithError("no first import");
        return;
    }
    for (auto _ : state) {
        QJsonObject request = ImportRequest(setup);
        request.insert(QStringLiteral("inspectionCache"), setup.firstAnswer.value(QStringLiteral("inspectionCache")));
        const BatchScriptRun run = RunBatchScript(setup.runtime, setup.script, BatchRequestLine(request));
        const QJsonObject metrics = run.answer.value(QStringLiteral("inspectionMetrics")).toObject();
        // A missing metrics object reads as 0 reused, so it fails here too instead of passing as a
        // fast run.
        if (run.exitCode != 0 || metrics.value(QStringLiteral("reused")).toInt() != 30)
            state.SkipWithError("re-import did not reuse every inspection");
    }
}

}   // namespace

// Wall time is used because the work is done in a child process, whose CPU time is not counted for
// this one. Registration order is also run order, which BatchReimport depends on.
BENCHMARK(OpenpyxlReadOnlyPass)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BatchImport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BatchReimport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
