// The workbook script's load of a 1000-employee x 40-column workbook: the
// spreadsheet worker's fast path against the openpyxl path (a runtime
// folder without the worker). Not run by CI.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Lays out four temporary folders that last as long as the object: the generated workbooks, a
// runtime holding the spreadsheet worker, a runtime left empty, and the script with its table. The
// macros must expand to string literals, since they are joined to the paths beside them at compile
// time.
struct Fixture {
    QTemporaryDir files;
    QTemporaryDir fast;
    QTemporaryDir full;
    QTemporaryDir worker;   // the script as the panel lays it out, beside the row labels' table
    Fixture()
    {
        QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/payslips/payslip_worker.py"),
                    worker.filePath(QStringLiteral("payslip_worker.py")));
        QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/common/total_row_labels.json"),
                    worker.filePath(QStringLiteral("total_row_labels.json")));
        QProcess maker;
        maker.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QRX_SOURCE_ROOT "/tests/payslips/make_payslip_workbooks.py"),
                     QStringLiteral("--large"), files.path()});
        maker.waitForFinished(120000);
        QFile::link(QStringLiteral(QRX_BIN_DIR "/sheetlynx"), fast.filePath(QStringLiteral("sheetlynx")));
    }
};

Fixture &Files()
{
    // Built on the first call. Both benchmarks reach it while working out Load's runtime argument,
    // so generating the large workbook falls before the timed loop.
    static Fixture fixture;
    return fixture;
}

void Load(benchmark::State &state, const QString &runtime)
{
    // The paths are put into the JSON text without escaping, so a quote or backslash in a
    // temporary folder's name would break the request.
    const QByteArray request = QStringLiteral("{\"operation\":\"load\",\"runtime\":\"%1\",\"path\":\"%2\"}")
                                   .arg(runtime, Files().files.filePath(QStringLiteral("large.xlsx")))
                                   .toUtf8();
    // One iteration is a whole child process: interpreter start, imports, the load and the
    // answer's transfer.
    for (auto _ : state) {
        QProcess worker;
        worker.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-B"), Files().worker.filePath(QStringLiteral("payslip_worker.py"))});
        worker.write(request);
        worker.closeWriteChannel();
        worker.waitForFinished(120000);
        const QByteArray output = worker.readAllStandardOutput();
        // The prefix includes the space after the colon, so the answer's JSON spacing matters
        // here.
        if (!output.startsWith("{\"ok\": true"))
            state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(output.size());
    }
}

void BM_LoadFastPath(benchmark::State &state)
{
    Load(state, Files().fast.path());
}

void BM_LoadFullPath(benchmark::State &state)
{
    Load(state, Files().full.path());
}

BENCHMARK(BM_LoadFastPath)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadFullPath)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
