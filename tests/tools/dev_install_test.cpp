// The development install that tools/run.sh starts the product from: laid
// out from this build by tools/dev_install.py (the path run.sh takes),
// accepted by the launcher's init-install, whose start-up self-test runs the
// desktop's update health check on the release content, and started through
// the launcher on a virtual display (Xvfb).
#include "tests/support/outside_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Names the folder below versions/ and is the id the launcher reports as active. The manifest
// check spells the name out in its file path, so a change here has to be made there too.
const QString kRelease = QStringLiteral("dev-1");
const QString kVersion = QStringLiteral("2.0.0.1218");

// exitCode stays at -1 for a program that crashed or did not finish, so a comparison with 0 fails
// without a further check.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Execute(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
            int timeoutMs = 240000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // Also false when the program could not be started, so a missing tool ends up with the same
    // message as a timeout. After kill() the second wait collects the dead process before QProcess
    // is destroyed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = "did not finish: " + program.toUtf8();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A file that cannot be opened gives an empty array. Callers then fail on a missing signature or
// text, or on a JSON object without its keys.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processes whose image is the given program.
QList<qint64> ProcessesRunning(const QString &program)
{
    QList<qint64> found;
    // /proc/<pid>/exe links to the real image, so the wanted path is resolved too before the two
    // are compared. A desktop of the same name started from another folder does not match.
    const QString wanted = QFileInfo(program).canonicalFilePath();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Entries such as /proc/self are not numbers and are passed over. A process that ends
        // during the scan has no link left to resolve and does not match.
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == wanted)
            found.append(pid);
    }
    return found;
}

// The processes of the list not started by another of them: a desktop
// starting a helper is, from fork to exec, a second process of the same
// program, and on a busy machine that moment lasts.
QList<qint64> OutermostOf(const QList<qint64> &pids)
{
    QList<qint64> outermost;
    for (const qint64 pid : pids) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        // 0 stands for a process that is gone before its status could be read; it is in no list,
        // so that process counts as outermost. With 100 and 105 in the list and 100 as the parent
        // of 105, only 100 is returned.
        qint64 parent = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("PPid:"))
                    parent = line.mid(5).trimmed().toLongLong();
        }
        if (!pids.contains(parent))
            outermost.append(pid);
    }
    return outermost;
}

QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, and the lists taken before and after a run are compared as
    // they are.
    files.sort();
    return files;
}

bool HasInstanceOnTheBus(const QString &root)
{
    // QDir::System is needed to see sockets and pipes, which a plain listing leaves out. A folder
    // that does not exist yet gives no entries and so false, which lets the caller poll while the
    // launcher is still starting.
    QDirIterator it(root + QStringLiteral("/state/instances"), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isDir())
            return true;
    }
    return false;
}

}   // namespace

// The slots share one installation, laid out in initTestCase and reached through m_root; if that
// step fails, Qt Test runs none of the tests. They run in the order of declaration, so the
// recorded state is read before the launcher has started the desktop for the first time.
class DevInstallTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void releaseCarriesItsContent();
    void stateRecordsTheInstall();
    void runtimeRunsTheReportPackages();
    void runtimeDrawsATreemap();
    void runtimeEditsATable();
    void templatesOpenInLibreOffice();
    void launcherStartsTheDesktop();
    void layOutRefusesAForeignFolder();

private:
    // An empty argument gives the program folder itself, which the check of the ini paths uses as
    // its base.
    QString Program(const QString &relative) const
    {
        return m_root + QStringLiteral("/versions/") + kRelease + QStringLiteral("/program/") + relative;
    }
    QProcessEnvironment Environment() const;

    // Removed with everything in it when the test object is destroyed, which is after
    // cleanupTestCase has made the files writable.
    QTemporaryDir m_dir;
    QString m_root;
};

QProcessEnvironment DevInstallTest::Environment() const
{
    // The key store, the desktop's settings and data stay in the test's folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("LOCALAPPDATA"), m_dir.filePath(QStringLiteral("local")));
    return environment;
}

void DevInstallTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *folder : {"config", "data", "local"})
        QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(folder))));
    m_root = m_dir.filePath(QStringLiteral("install"));
    // The tool wants the build folder, and the macro names bin/ inside it, hence the step up.
    const QString build = QFileInfo(QStringLiteral(QRX_BIN_DIR "/..")).absoluteFilePath();
    const Run run = Execute(QStringLiteral("python3"),
                            {QStringLiteral(QRX_SOURCE_ROOT "/tools/dev_install.py"), QStringLiteral("lay-out"), build,
                             QStringLiteral("--launcher"), QStringLiteral(QRX_DEV_INSTALL_LAUNCHER),
                             QStringLiteral("--root"), m_root},
                            Environment());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // On success the tool prints the root it laid out and nothing else on standard output.
    QCOMPARE(QString::fromUtf8(run.out.trimmed()), m_root);
}

void DevInstallTest::cleanupTestCase()
{
    // Protected files are read-only once placed.
    QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The path is taken from the iterator before its permissions change. Links are passed over
        // because setPermissions follows them and would alter the target, which may lie outside
        // the test's folder.
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
}

void DevInstallTest::releaseCarriesItsContent()
{
    // These must be real files in the release: a link back into the build folder would pass a
    // plain existence check, so isSymLink is tested as well.
    for (const QString &program : {QStringLiteral("deskora"), QStringLiteral("pagegleam"), QStringLiteral("billsieve"),
                                   QStringLiteral("sheetlynx"), QStringLiteral("runtime/python/python")}) {
        const QFileInfo info(Program(program));
        QVERIFY2(info.isFile() && !info.isSymLink() && info.isExecutable(), qPrintable(program));
    }
    QVERIFY(QFileInfo(Program(QStringLiteral("libpdfium.so"))).isFile());
    QVERIFY(
        ReadAll(Program(QStringLiteral("runtime/python/pyvenv.cfg"))).contains("include-system-site-packages = true"));
    for (const char *kind : {"cw", "sw"}) {
        for (const char *theme : {"commercial", "dark", "red", "green", "white"}) {
            // A .pptx is a ZIP archive, and PK 03 04 starts its first entry. The size check turns
            // away a stub that has little more than the signature. An unreadable file comes back
            // empty and fails both.
            const QByteArray deck = ReadAll(Program(QStringLiteral("templates/ppt/%1_%2.pptx").arg(kind, theme)));
            QVERIFY2(deck.startsWith("PK\x03\x04") && deck.size() > 1024, kind);
            const QByteArray native = ReadAll(Program(QStringLiteral("resources/ppt/sw_%1.pptx").arg(theme)));
            QVERIFY2(native.startsWith("PK\x03\x04") && native.size() > 1024, theme);
        }
    }

    const QJsonObject index = QJsonDocument::fromJson(ReadAll(Program(QStringLiteral("library/index.json")))).object();
    QCOMPARE(index.value(QStringLiteral("schemaVersion")).toInt(), 1);
    // The shipped library, as the build lays it beside the program.
    QVERIFY(!index.value(QStringLiteral("entries")).toArray().isEmpty());
    QVERIFY(QFileInfo(Program(QStringLiteral("library/templates/收据.docx"))).isFile());
    QVERIFY(index.value(QStringLiteral("relatedCategories")).isObject());

    // The buttons of the teaching-animation pages draw these; without them a
    // replay button is a blank square.
    for (const char *icon : {"replay.png", "question.png"}) {
        const QImage image(Program(QStringLiteral("assets/original-help/") + QLatin1String(icon)));
        QVERIFY2(!image.isNull() && image.width() >= 24 && image.height() >= 24, icon);
        // Counts the pixels that are more than half opaque. An icon that loads but is blank has
        // none, while more than an eighth is asked for: over 72 of 576 in a 24 x 24 image.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(opaque > image.width() * image.height() / 8, icon);
    }

    // The codec has to be set before the first value is read, since Qt 5 does not take an ini file
    // for UTF-8 by itself.
    QSettings legacy(Program(QStringLiteral("legacy-ppt.ini")), QSettings::IniFormat);
    legacy.setIniCodec("UTF-8");
    const QDir program(Program(QString()));
    QVERIFY(
        QFileInfo(program.absoluteFilePath(legacy.value(QStringLiteral("runtime/pythonPath")).toString())).isFile());
    QVERIFY(QFileInfo(program.absoluteFilePath(legacy.value(QStringLiteral("runtime/templateDirectory")).toString()))
                .isDir());
    QCOMPARE(legacy.value(QStringLiteral("themes/financial")).toString(), QStringLiteral("commercial"));
    QCOMPARE(legacy.value(QStringLiteral("themes/tax")).toString(), QStringLiteral("commercial"));

    // The signed manifest lists every file of the release, so the launcher
    // verifies the content too.
    const QJsonObject envelope =
        QJsonDocument::fromJson(ReadAll(m_root + QStringLiteral("/manifests/dev-1.json"))).object();
    // The envelope carries the manifest as Base64 text in "payload", so the JSON is parsed twice:
    // the envelope first, then the decoded payload. The signature itself is not checked here.
    const QJsonObject manifest =
        QJsonDocument::fromJson(QByteArray::fromBase64(envelope.value(QStringLiteral("payload")).toString().toLatin1()))
            .object();
    QStringList listed;
    for (const QJsonValue &file : manifest.value(QStringLiteral("files")).toArray())
        listed << file.toObject().value(QStringLiteral("path")).toString();
    // Paths in the manifest are relative to the release folder and begin with program/, unlike the
    // arguments of Program(), which start below it.
    for (const QString &needed :
         {QStringLiteral("program/runtime/python/python"), QStringLiteral("program/legacy-ppt.ini"),
          QStringLiteral("program/library/index.json"), QStringLiteral("program/templates/ppt/sw_dark.pptx"),
          QStringLiteral("program/assets/original-help/replay.png"),
          QStringLiteral("program/assets/original-help/question.png"),
          QStringLiteral("program/invoice-turnover-worker.py"), QStringLiteral("program/invoice-turnover-template.xlsx"),
          QStringLiteral("program/report-center-batch.py"), QStringLiteral("program/total_row_labels.json")})
        QVERIFY2(listed.contains(needed), qPrintable(needed));
}

void DevInstallTest::stateRecordsTheInstall()
{
    Run run = Execute(m_root + QStringLiteral("/Tarvic2.0"), {QStringLiteral("status")}, Environment());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject state = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(state.value(QStringLiteral("active")).toObject().value(QStringLiteral("id")).toString(), kRelease);
    QCOMPARE(state.value(QStringLiteral("notice")).toString(), QStringLiteral("installed"));
    QVERIFY(state.value(QStringLiteral("rejected")).toArray().isEmpty());
    run = Execute(m_root + QStringLiteral("/Tarvic2.0"), {QStringLiteral("installed-version")}, Environment());
    QCOMPARE(run.exitCode, 0);
    // Compared without trimming: the launcher must print the bare version, with no newline after
    // it.
    QCOMPARE(QString::fromUtf8(run.out), kVersion);
    // The check init-install ran, once more by hand.
    QProcessEnvironment headless = Environment();
    // The health check starts the desktop program, and the offscreen platform lets it run without
    // a display.
    headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run = Execute(Program(QStringLiteral("deskora")), {QStringLiteral("--update-health-check"), kVersion}, headless);
    QVERIFY2(run.exitCode == 0,
             qPrintable(QStringLiteral("health check %1: %2").arg(run.exitCode).arg(QString::fromUtf8(run.err))));
}

// The runtime the product starts isolated (-I) still sees Debian's packages,
// its own presentation module, which opens, edits and saves a template, and
// the Chinese fonts under the family names the chart scripts ask for.
void DevInstallTest::runtimeRunsTheReportPackages()
{
    const QString output = m_dir.filePath(QStringLiteral("edited.pptx"));
    // Takes the template as its first argument and the output as its second. It replaces each run
    // reading '1' on the first slide, saves, and opens the result again, so the text printed at
    // the end has been through the file. The assertions on title, colours and shapes tie the
    // script to this template: a changed deck can fail here with the runtime intact.
    const QString script = QStringLiteral(
        "import sys, matplotlib\n"
        "matplotlib.use('Agg')\n"
        "import matplotlib.pyplot, numpy, lxml.etree, PIL.Image\n"
        "from pptx import Presentation\n"
        "from pptx.util import Pt\n"
        "from pptx.dml.color import RGBColor\n"
        "prs = Presentation(sys.argv[1])\n"
        "texts = [s.text_frame.text for s in prs.slides[0].shapes if s.has_text_frame]\n"
        "assert texts[3] == '税务风险评估报告', texts\n"
        "for shape in prs.slides[0].shapes:\n"
        "    for paragraph in shape.text_frame.paragraphs if shape.has_text_frame else []:\n"
        "        for run in paragraph.runs:\n"
        "            if run.text.strip() == '1':\n"
        "                run.text = '测试有限公司'\n"
        "                run.font.size = Pt(20)\n"
        "                run.font.color.rgb = RGBColor(0xC0, 0, 0)\n"
        "title = prs.slides[0].shapes[2].text_frame.paragraphs[0].runs[0]\n"
        "assert str(title.font.color.rgb) == '7B1113' and title.font.bold is False and title.font.size == Pt(28)\n"
        "plain = prs.slides[0].shapes.add_textbox(0, 0, 914400, 457200).text_frame.paragraphs[0].add_run()\n"
        "assert plain.font.color.type is None\n"
        "try:\n"
        "    plain.font.color.rgb\n"
        "    raise SystemExit('a run without a colour has no RGB colour')\n"
        "except AttributeError:\n"
        "    pass\n"
        "from pptx.enum.shapes import MSO_SHAPE, MSO_SHAPE_TYPE\n"
        "band = prs.slides[0].shapes[0]\n"
        "assert band.shape_type == MSO_SHAPE.RECTANGLE and len(band.adjustments) == 0\n"
        "box = prs.slides[1].shapes.add_shape(MSO_SHAPE.ROUNDED_RECTANGLE, 0, 0, 914400, 457200)\n"
        "assert box.shape_type == MSO_SHAPE_TYPE.AUTO_SHAPE and box.adjustments[0] > 0\n"
        "prs.save(sys.argv[2])\n"
        "again = Presentation(sys.argv[2])\n"
        "from matplotlib import font_manager\n"
        "fonts = {font_manager.findfont(font_manager.FontProperties(family=f), fallback_to_default=False)\n"
        "         for f in ('Microsoft YaHei', 'SimHei')}\n"
        "assert all('CJK' in f or 'wqy' in f for f in fonts), fonts\n"
        "print(len(again.slides), [s.text_frame.text for s in again.slides[0].shapes if s.has_text_frame][1])\n");
    // Must be taken before the interpreter runs, as it is what the folder is compared with at the
    // end.
    const QStringList before = FilesBelow(Program(QStringLiteral("runtime")));
    // -I makes Python ignore its environment variables and the user's own packages, so only what
    // the runtime brings or refers to is found. -B stops it from writing bytecode, which would
    // alter the release folder.
    const Run run = Execute(Program(QStringLiteral("runtime/python/python")),
                            {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-c"), script,
                             Program(QStringLiteral("templates/ppt/sw_red.pptx")), output},
                            Environment());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The slide count, then the second text on the first slide, which held the '1' before the
    // edit.
    QCOMPARE(QString::fromUtf8(run.out.trimmed()), QStringLiteral("106 测试有限公司"));
    // The modules come compiled: nothing was written into the release folder.
    QCOMPARE(FilesBelow(Program(QStringLiteral("runtime"))), before);
}

// The treemap the financial indicator chart draws: the runtime's squarify
// lays out the published example (sizes 6 6 4 3 2 2 1 in 6 x 4) row by row,
// and the chart renders its Chinese labels in the families it asks for.
void DevInstallTest::runtimeDrawsATreemap()
{
    const QString picture = m_dir.filePath(QStringLiteral("treemap.png"));
    const QString script = QStringLiteral(
        "import sys, squarify, numpy as np\n"
        "import matplotlib\n"
        "matplotlib.use('Agg')\n"
        "import matplotlib.pyplot as plt\n"
        "rects = squarify.squarify(squarify.normalize_sizes([6, 6, 4, 3, 2, 2, 1], 6, 4), 0, 0, 6, 4)\n"
        "print(' '.join('%g,%g,%g,%g' % tuple(round(r[k], 3) for k in ('x', 'y', 'dx', 'dy')) for r in rects))\n"
        "plt.rcParams['font.family'] = ['Microsoft YaHei', 'SimHei']\n"
        "plt.rcParams['axes.unicode_minus'] = False\n"
        "plt.figure(figsize=(16.1, 9.1), dpi=100)\n"
        "sizes = list(np.log1p(np.array([18.5, 52.3, 7.1, 3.0]) + 0.1))\n"
        "squarify.plot(sizes=sizes, label=['盈利能力指标\\n净利率：18.5%', '偿债能力指标\\n资产负债率：52.3%',\n"
        "              '营运能力指标\\n存货周转率：7.1', '发展能力指标\\n营业收入增长率：3.0'],\n"
        "              color=[(0.2, 0.4, 0.8), (0.8, 0.3, 0.2), (0.2, 0.6, 0.3), (0.5, 0.3, 0.7)], alpha=0.9,\n"
        "              text_kwargs={'fontsize': 14, 'color': 'white'})\n"
        "plt.axis('off')\n"
        "plt.title('财务指标矩形树图', fontsize=18, fontweight='bold', pad=20)\n"
        "plt.tight_layout()\n"
        "plt.savefig(sys.argv[1], bbox_inches='tight', transparent=True)\n"
        "plt.close()\n");
    const Run run =
        Execute(Program(QStringLiteral("runtime/python/python")),
                {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-c"), script, picture}, Environment());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The sizes add up to 24, the area of 6 x 4, so they are areas already. 6 + 6 fill a column 12
    // / 4 = 3 wide. In the 3 x 4 left, 4 + 3 take a row 7 / 3 = 2.333 high, 1.714 and 1.286 wide.
    // 2, 2 and 1 share the last 1.667 of height with widths of 1.2, 1.2 and 0.6.
    QCOMPARE(run.out.trimmed(),
             QByteArray("0,0,3,2 0,2,3,2 3,0,1.714,2.333 4.714,0,1.286,2.333 3,2.333,1.2,1.667 "
                        "4.2,2.333,1.2,1.667 5.4,2.333,0.6,1.667"));
    // Matplotlib only warns about a missing glyph or font and still exits with 0, so the error
    // output has to be searched.
    QVERIFY2(!run.err.contains("missing from current font") && !run.err.contains("findfont"), run.err.constData());
    QVERIFY(ReadAll(picture).startsWith("\x89PNG"));
}

void DevInstallTest::runtimeEditsATable()
{
    const Run run =
        Execute(Program(QStringLiteral("runtime/python/python")),
                {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral(QRX_TEST_SOURCE_DIR "/edit_table.py"),
                 Program(QStringLiteral("templates/ppt/cw_green.pptx")), m_dir.filePath(QStringLiteral("table.pptx"))},
                Environment());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The output starts with 4 2, and the eight cell texts that follow, joined by bars, fill four
    // rows of two.
    QCOMPARE(QString::fromUtf8(run.out.trimmed()),
             QStringLiteral("4 2 项目|金额|货币资金|1,200.00|应收账款|800.50|存货|300.00 0.5 True FF0000"));
}

void DevInstallTest::templatesOpenInLibreOffice()
{
    const QString out = m_dir.filePath(QStringLiteral("pdf"));
    // A profile of its own keeps the conversion apart from a LibreOffice already running for the
    // user, which would otherwise take over the call, and leaves the user's settings alone.
    QStringList arguments {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("office")),
                           QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"),
                           QStringLiteral("pdf"),
                           QStringLiteral("--outdir"),
                           out};
    const QStringList decks = QDir(Program(QStringLiteral("templates/ppt"))).entryList({QStringLiteral("*.pptx")});
    // Two kinds in five themes. The count also guards the loops below, which would pass without a
    // single deck.
    QCOMPARE(decks.size(), 10);
    for (const QString &deck : decks)
        arguments << Program(QStringLiteral("templates/ppt/") + deck);
    const Run converted = Execute(QStringLiteral("soffice"), arguments, Environment());
    QVERIFY2(converted.exitCode == 0, converted.err.constData());
    for (const QString &deck : decks) {
        const QString pdf = out + QLatin1Char('/') + QFileInfo(deck).completeBaseName() + QStringLiteral(".pdf");
        // The system's Python is named by its full path, as pypdf is asked of the machine and not
        // of the release. If soffice exits with 0 but leaves a deck out, opening the missing PDF
        // fails here.
        const Run pages =
            Execute(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sys, pypdf; print(len(pypdf.PdfReader(sys.argv[1]).pages))"), pdf},
                    Environment());
        QVERIFY2(pages.exitCode == 0, pages.err.constData());
        // One page per slide: 106 is also the slide count the runtime test reads from an sw_ deck.
        QCOMPARE(pages.out.trimmed(), deck.startsWith(QLatin1String("cw_")) ? QByteArray("39") : QByteArray("106"));
    }
}

void DevInstallTest::launcherStartsTheDesktop()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QFAIL("Xvfb is not installed (Debian package xvfb)");
    // -displayfd: the server takes a free display and names it, so tests
    // running side by side never race for one.
    QProcess server;
    // Descriptor 1 is standard output, where the test reads the display number.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
    QByteArray display;
    // The number can arrive in pieces, so each poll adds what is new and only the newline marks it
    // as complete. Without that wait, 12 could be taken for 1.
    QTRY_VERIFY_WITH_TIMEOUT((display += server.readAllStandardOutput()).contains('\n'), 20000);

    QProcessEnvironment environment = Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));   // the desktop's own window on the virtual display
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display.trimmed()));
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString desktop = Program(QStringLiteral("deskora"));
    // The desktop runs in its own process group: a failed check must not leave it behind.
    const auto stopDesktops = qScopeGuard([&] {
        for (const qint64 pid : ProcessesRunning(desktop))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    });
    launcher.start(m_root + QStringLiteral("/Tarvic2.0"), {QStringLiteral("launch")});
    QVERIFY(launcher.waitForStarted());

    // The desktop of the release runs and has joined the installation's bus.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessesRunning(desktop).isEmpty() && HasInstanceOnTheBus(m_root), 90000);
    // The launcher stays for as long as the desktop runs; it does not start it and leave.
    QCOMPARE(launcher.state(), QProcess::Running);
    const QList<qint64> running = OutermostOf(ProcessesRunning(desktop));
    QCOMPARE(running.size(), 1);
    // The signal goes to the desktop, not to the launcher, which has to notice the end by itself
    // and finish. SIGTERM lets the desktop shut down, unlike the SIGKILL of the guard.
    QCOMPARE(::kill(static_cast<pid_t>(running.first()), SIGTERM), 0);
    QVERIFY(WaitForOutsideProgram(launcher));
    QVERIFY(ProcessesRunning(desktop).isEmpty());
    server.terminate();
    QVERIFY(server.waitForFinished());

    // Asked again after the desktop has ended: a start stopped in this way must not make the
    // launcher reject the release or switch to another.
    const Run status = Execute(m_root + QStringLiteral("/Tarvic2.0"), {QStringLiteral("status")}, Environment());
    QCOMPARE(status.exitCode, 0);
    const QJsonObject state = QJsonDocument::fromJson(status.out).object();
    QCOMPARE(state.value(QStringLiteral("active")).toObject().value(QStringLiteral("id")).toString(), kRelease);
    QVERIFY(state.value(QStringLiteral("rejected")).toArray().isEmpty());
}

void DevInstallTest::layOutRefusesAForeignFolder()
{
    const QString foreign = m_dir.filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(foreign));
    QFile keep(foreign + QStringLiteral("/keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("mine") == 4);
    // Closing writes out the buffered text, so the tool finds the complete file.
    keep.close();
    const Run run =
        Execute(QStringLiteral("python3"),
                {QStringLiteral(QRX_SOURCE_ROOT "/tools/dev_install.py"), QStringLiteral("lay-out"),
                 QFileInfo(QStringLiteral(QRX_BIN_DIR "/..")).absoluteFilePath(), QStringLiteral("--launcher"),
                 QStringLiteral(QRX_DEV_INSTALL_LAUNCHER), QStringLiteral("--root"), foreign},
                Environment());
    // Exactly 1, not merely non-zero, and the message is checked too, so that a crash of the
    // script for another reason does not pass as the refusal. The file is read last to show that
    // nothing was overwritten before the tool gave up.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("holds no installation"), run.err.constData());
    QCOMPARE(ReadAll(foreign + QStringLiteral("/keep.txt")), QByteArray("mine"));
}

// A core application is enough even for the icon check, as QImage needs no GUI application; the
// desktop's windows belong to other processes.
QTEST_GUILESS_MAIN(DevInstallTest)
#include "dev_install_test.moc"
