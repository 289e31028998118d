// The recognition of 100 one-page invoices by the batch worker (one text
// worker process for the batch) against a loop of `pdftotext -bbox-layout`
// over the same files, one run each. The worker should take under half.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Fixtures {
    QTemporaryDir folder;
    QStringList files;
    QJsonArray inputs;

    // Drawing the PDFs and making the copies happens here, outside both timed loops.
    Fixtures()
    {
        QProcess maker;
        maker.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/invoicebatch/make_invoice_pdfs.py"), folder.path()});
        maker.waitForFinished(120000);
        QFile source(folder.filePath(QStringLiteral("digital-special.pdf")));
        source.open(QIODevice::ReadOnly);
        const QByteArray bytes = source.readAll();
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        // The copies are invoice-000.pdf to invoice-099.pdf with the same bytes, so one digest
        // serves all hundred inputs.
        for (int i = 0; i < 100; ++i) {
            const QString path = folder.filePath(QStringLiteral("invoice-%1.pdf").arg(i, 3, 10, QLatin1Char('0')));
            QFile copy(path);
            copy.open(QIODevice::WriteOnly);
            copy.write(bytes);
            files << path;
            inputs.append(QJsonObject {{"path", path}, {"sha256", sha}});
        }
    }
};

Fixtures &Shared()
{
    // Built on the first call and shared afterwards. Both benchmarks call this before their timing
    // loop, so neither pays for the fixtures.
    static Fixtures fixtures;
    return fixtures;
}

void WorkerRecognition(benchmark::State &state)
{
    Fixtures &fixtures = Shared();
    const QJsonObject request {{"schemaVersion", 1}, {"requestId", "1"}, {"operation", "recognize"},
                               {"inputs", fixtures.inputs}, {"runtimeDirectory", fixtures.folder.path()},
                               {"batchParser", QStringLiteral(QRX_BIN_DIR "/pagegleam")}};
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact);
    // The measured span covers the interpreter's start, its imports and the whole batch, as one
    // run costs them.
    for (auto _ : state) {
        QProcess worker;
        worker.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-B"), QStringLiteral(QRX_SOURCE_ROOT "/resources/invoicebatch/invoicebatch_worker.py")});
        worker.waitForStarted();
        worker.write(line);
        // Closing the channel gives the worker the end of its input; a reader waiting for that end
        // would otherwise sit until the timeout.
        worker.closeWriteChannel();
        worker.waitForFinished(300000);
        if (worker.exitCode() != 0)
            state.SkipWithError("the worker failed");
    }
}

void PdftotextLoop(benchmark::State &state)
{
    Fixtures &fixtures = Shared();
    for (auto _ : state) {
        for (const QString &file : fixtures.files) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), file, QStringLiteral("-")});
            text.waitForFinished(60000);
            // Reading the output and keeping it alive makes this side pay for collecting the text
            // too.
            benchmark::DoNotOptimize(text.readAllStandardOutput());
        }
    }
}

}   // namespace

// The work is done in child processes, so this process's CPU time would say little; UseRealTime
// reports wall time instead. One iteration is enough for a run over a hundred files.
BENCHMARK(WorkerRecognition)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PdftotextLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
