#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/presentation_mixing.h"
#include "scripted_test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace ScriptedTest;

namespace {

// The mixing job's limit where the test is not about it: on a machine whose
// cores are all busy the runtime's imports alone take many seconds.
constexpr int kRoomyLimitMs = 600000;

QStringList Sources(const QString &folder)
{
    QStringList sources;
    for (int code = 6; code <= 10; ++code)
        sources << QDir(folder).filePath(QStringLiteral("source-%1.pptx").arg(code));
    return sources;
}

// Each listed slide of the mixed deck: its part, its layout and master.
const char kDescribe[] =
    "import json, posixpath, sys, zipfile\n"
    "from lxml import etree\n"
    "z = zipfile.ZipFile(sys.argv[1])\n"
    "R = '{http://schemas.openxmlformats.org/package/2006/relationships}'\n"
    "P = '{http://schemas.openxmlformats.org/presentationml/2006/main}'\n"
    "O = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'\n"
    "def rels(part):\n"
    "    d, n = posixpath.split(part)\n"
    "    name = posixpath.join(d, '_rels', n + '.rels')\n"
    "    return etree.fromstring(z.read(name)).findall(R + 'Relationship') if name in z.namelist() else []\n"
    "def target(part, rel):\n"
    "    return posixpath.normpath(posixpath.join(posixpath.dirname(part), rel.get('Target')))\n"
    "pres = etree.fromstring(z.read('ppt/presentation.xml'))\n"
    "ids = {r.get('Id'): r for r in rels('ppt/presentation.xml')}\n"
    "out = {'slides': [], 'masters': [], 'external': [], 'names': z.namelist()}\n"
    "for s in pres.find(P + 'sldIdLst'):\n"
    "    part = target('ppt/presentation.xml', ids[s.get(O + 'id')])\n"
    "    layout = [target(part, r) for r in rels(part) if r.get('Type').endswith('/slideLayout')][0]\n"
    "    master = [target(layout, r) for r in rels(layout) if r.get('Type').endswith('/slideMaster')][0]\n"
    "    z.read(master)\n"
    "    out['slides'].append([part, layout, master])\n"
    "    out['external'] += [r.get('Target') for r in rels(part) if r.get('TargetMode') == 'External']\n"
    "for m in pres.find(P + 'sldMasterIdLst'):\n"
    "    out['masters'].append([m.get('id'), m.get(O + 'id'), ids[m.get(O + 'id')].get('Target')])\n"
    "print(json.dumps(out))\n";

} // namespace

class PresentationMixingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(RuntimePython()).isExecutable());
        QVERIFY(QFileInfo::exists(QDir(TemplateFolder()).filePath(QStringLiteral("cw_white.pptx"))));
    }
    void slidesTakeTurnsAmongTheThemes_data();
    void slidesTakeTurnsAmongTheThemes();
    void refusesMismatchedSources();
    void resourceIsTheModule();
};

void PresentationMixingTest::slidesTakeTurnsAmongTheThemes_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("three slides") << 3;
    QTest::newRow("seven slides") << 7;
}

void PresentationMixingTest::slidesTakeTurnsAmongTheThemes()
{
    QFETCH(int, count);
    QTemporaryDir dir;
    dir.setAutoRemove(false);
    QByteArray output;
    QString error;
    QVERIFY2(RunRuntime(QStringLiteral("prepare_mix_sources.py"),
                        {TemplateFolder(), QStringLiteral("cw"), QString::number(count), dir.path(),
                         QStringLiteral("link")},
                        &output, &error),
             qPrintable(error));
    BeginLegacyPptJob(dir.path());
    const QString mixed = QDir(dir.path()).filePath(QStringLiteral("mixed.pptx"));
    LegacyPptConfig config;
    config.pythonPath = RuntimePython();
    QVERIFY2(MixLegacyPresentations(config, Sources(dir.path()), mixed, error, kRoomyLimitMs), qPrintable(error));

    const QJsonObject request =
        QJsonDocument::fromJson([&] {
            QFile file(QDir(dir.path()).filePath(QStringLiteral("mix.json")));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }()).object();
    QCOMPARE(request.value(QStringLiteral("output")).toString(), mixed);
    QCOMPARE(request.value(QStringLiteral("sources")).toArray().size(), 5);

    QVERIFY2(RunRuntime(QString::fromLatin1(kDescribe), {mixed}, &output, &error), qPrintable(error));
    const QJsonObject deck = QJsonDocument::fromJson(output).object();
    const QJsonArray slides = deck.value(QStringLiteral("slides")).toArray();
    QCOMPARE(slides.size(), count);
    for (int i = 0; i < count; ++i) {
        const QString part = slides.at(i).toArray().at(0).toString();
        const QString master = slides.at(i).toArray().at(2).toString();
        if (i % 5 == 0) {
            QVERIFY2(part.startsWith(QLatin1String("ppt/slides/")), qPrintable(part));
        } else {
            const QString folder = QStringLiteral("ppt/mixed-%1/").arg(i % 5);
            QVERIFY2(part.startsWith(folder + QStringLiteral("ppt/slides/")), qPrintable(part));
            QVERIFY2(master.startsWith(folder), qPrintable(master));
        }
    }
    // Two dark slides (positions 1 and 6) share one copied layout.
    if (count == 7)
        QCOMPARE(slides.at(1).toArray().at(1).toString(), slides.at(6).toArray().at(1).toString());
    QCOMPARE(deck.value(QStringLiteral("external")).toArray(), QJsonArray {QStringLiteral("https://example.invalid/")});
    const QJsonArray masters = deck.value(QStringLiteral("masters")).toArray();
    const int used = qMin(count, 5);
    QCOMPARE(masters.size(), used);
    for (int i = 1; i < used; ++i) {
        const qint64 id = masters.at(i).toArray().at(0).toString().toLongLong();
        QCOMPARE(id, masters.at(0).toArray().at(0).toString().toLongLong() + i);
        QCOMPARE(masters.at(i).toArray().at(1).toString(), QStringLiteral("rIdMixedMaster%1").arg(id));
    }

    const QStringList pages = ImpressPages(mixed, dir.path(), &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), count);
    dir.setAutoRemove(true);
}

void PresentationMixingTest::refusesMismatchedSources()
{
    QTemporaryDir dir;
    QByteArray output;
    QString error;
    QVERIFY2(RunRuntime(QStringLiteral("prepare_mix_sources.py"),
                        {TemplateFolder(), QStringLiteral("sw"), QStringLiteral("4"), dir.path(),
                         QStringLiteral("short=9")},
                        &output, &error),
             qPrintable(error));
    BeginLegacyPptJob(dir.path());
    const QString mixed = QDir(dir.path()).filePath(QStringLiteral("mixed.pptx"));
    LegacyPptConfig config;
    config.pythonPath = RuntimePython();
    QVERIFY(!MixLegacyPresentations(config, Sources(dir.path()), mixed, error, kRoomyLimitMs));
    QVERIFY2(error.startsWith(QStringLiteral("PPT 生成失败：{\"error\": \"ValueError\", \"file\": \"mix.py\"")),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(mixed));

    QVERIFY(!MixLegacyPresentations(config, Sources(dir.path()).mid(1), mixed, error, kRoomyLimitMs));
    QVERIFY2(error.contains(QLatin1String("ValueError")), qPrintable(error));

    BeginLegacyPptJob(QDir(dir.path()).filePath(QStringLiteral("missing")));
    QVERIFY(!MixLegacyPresentations(config, Sources(dir.path()), mixed, error, kRoomyLimitMs));
    QCOMPARE(error, QStringLiteral("无法准备彩色 PPT 混配任务"));
}

void PresentationMixingTest::resourceIsTheModule()
{
    QTemporaryDir dir;
    BeginLegacyPptJob(dir.path());
    LegacyPptConfig config;
    config.pythonPath = RuntimePython();
    QString error;
    MixLegacyPresentations(config, {}, QDir(dir.path()).filePath(QStringLiteral("x.pptx")), error, kRoomyLimitMs);
    QFile mine(QStringLiteral(QRX_SOURCE_ROOT "/resources/legacy-ppt/mixpresentations.py"));
    QFile written(QDir(dir.path()).filePath(QStringLiteral("mix.py")));
    QVERIFY(mine.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), mine.readAll());
}

QTEST_GUILESS_MAIN(PresentationMixingTest)

#include "presentation_mixing_test.moc"
