// Filling: 200 builds of the labour contract after one load, against
// python-docx replacing the placeholders and saving 200 times. Reading: every
// page of a 50-page PDF drawn 1200 pixels wide through the PDF library,
// against pdftoppm -scale-to-x 1200. The external tools' times are reported
// as the counter "seconds" of their runs.
#include "library/catalog/contract_templates.h"
#include "library/library_pdf_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Both fills read this one file. QRX_SOURCE_ROOT must be defined by the build as a string literal,
// because it is joined to the path at compile time.
const QString kTemplate =
    QStringLiteral(QRX_SOURCE_ROOT "/resources/library/templates/劳动合同（算税填充模板）.docx");

// The folder is created on the first call and deleted when the program exits normally, so a file
// written by one benchmark is still there for the next.
QTemporaryDir &Work()
{
    static QTemporaryDir dir;
    return dir;
}

// mid(6) drops the first six characters of the id and keeps the rest: a six-character prefix
// followed by 12 gives 值3-12 in round 3. The round makes the values differ from one build to the
// next.
QMap<QString, QString> Values(const ContractTemplateData &data, int round)
{
    QMap<QString, QString> values;
    for (const ContractTemplateField &field : data.fields)
        values.insert(field.id, QStringLiteral("值%1-%2").arg(round).arg(field.id.mid(6)));
    return values;
}

void FillLabourContract200(benchmark::State &state)
{
    ContractTemplateData data;
    QString error;
    // Loading stays outside the timed loop. After SkipWithError the function has to return before
    // it reaches the loop.
    if (!data.Load(kTemplate, &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // One iteration is 200 builds, so the reported time is for 200 documents and includes making
    // the value maps.
    for (auto _ : state) {
        for (int round = 0; round < 200; ++round) {
            QByteArray docx;
            QStringList paragraphs;
            benchmark::DoNotOptimize(data.BuildDocument(Values(data, round), &docx, &paragraphs, &error));
        }
    }
}
BENCHMARK(FillLabourContract200)->Unit(benchmark::kMillisecond)->Iterations(3);

// Wall time in seconds, process start included: 2345 ms gives 2.345. A nonzero exit code gives -1
// instead of a time.
double RunTimed(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(600000);
    return process.exitCode() == 0 ? timer.elapsed() / 1000.0 : -1;
}

void PythonDocxLabourContract200(benchmark::State &state)
{
    // The template is opened again in each round, since replacing uses up the placeholders.
    // Counting down from 46 handles $VALUE12 before $VALUE1 could match its beginning. A
    // placeholder may be split over several runs, so the whole text goes into the first run and
    // the others are emptied.
    const QString script = QStringLiteral(
        "import sys, docx\n"
        "for r in range(200):\n"
        "    d = docx.Document(sys.argv[1])\n"
        "    for p in d.paragraphs:\n"
        "        if '$VALUE' in p.text:\n"
        "            t = p.text\n"
        "            for n in range(46, 0, -1):\n"
        "                t = t.replace('$VALUE%d' % n, '值%d-%d' % (r, n))\n"
        "            for run in p.runs[1:]:\n"
        "                run.text = ''\n"
        "            if p.runs:\n"
        "                p.runs[0].text = t\n"
        "    d.save(sys.argv[2])\n");
    for (auto _ : state) {
        const double seconds = RunTimed(QStringLiteral("/usr/bin/python3"),
                                        {QStringLiteral("-c"), script, kTemplate, Work().filePath(QStringLiteral("py.docx"))});
        // The work happens in a child process, which the benchmark's own CPU time leaves out;
        // hence the counter.
        state.counters["seconds"] = seconds;
    }
}
BENCHMARK(PythonDocxLabourContract200)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whichever benchmark asks first writes the file, and the other reuses it. The 40 text lines run
// from y = 780 down to 780 - 39 * 18 = 78, so all of them lie on the page.
QString FiftyPages()
{
    const QString path = Work().filePath(QStringLiteral("fifty.pdf"));
    if (!QFileInfo::exists(path)) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys\nfrom reportlab.pdfgen import canvas\nfrom reportlab.lib.pagesizes import A4\n"
                                     "c = canvas.Canvas(sys.argv[1], pagesize=A4)\n"
                                     "for n in range(50):\n"
                                     "    for line in range(40):\n"
                                     "        c.drawString(60, 780 - line * 18, 'page %d line %d ' % (n + 1, line) * 3)\n"
                                     "    c.rect(60, 60, 300, 120)\n"
                                     "    c.showPage()\n"
                                     "c.save()\n"),
                      path});
        python.waitForFinished(120000);
    }
    return path;
}

void RenderFiftyPages(benchmark::State &state)
{
    const QString path = FiftyPages();
    qputenv("QRX_PDFIUM_DLL_PATH", QByteArray(QRX_BIN_DIR "/libpdfium.so"));
    LibraryPdfReader reader;
    QString error;
    // Drawing the last page first keeps loading the library out of the timing and shows that page
    // 50 exists. A null image has width 0, so a failure ends here too.
    if (reader.RenderPage(path, 49, 1200, nullptr, &error).width() != 1200) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        for (int page = 0; page < 50; ++page)
            benchmark::DoNotOptimize(reader.RenderPage(path, page, 1200));
    }
}
BENCHMARK(RenderFiftyPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// A height of -1 keeps the page's proportions. pdftoppm writes an image file for each page, so its
// time includes the disk writes that RenderFiftyPages does not have.
void PdftoppmFiftyPages(benchmark::State &state)
{
    const QString path = FiftyPages();
    for (auto _ : state)
        state.counters["seconds"] = RunTimed(QStringLiteral("pdftoppm"),
                                             {QStringLiteral("-scale-to-x"), QStringLiteral("1200"),
                                              QStringLiteral("-scale-to-y"), QStringLiteral("-1"),
                                              path, Work().filePath(QStringLiteral("ppm"))});
}
BENCHMARK(PdftoppmFiftyPages)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

BENCHMARK_MAIN();
